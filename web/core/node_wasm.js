// Placed at the start of the core's factory. Under node the .wasm beside the
// module is read from the disk: the loader would fetch it, and node's fetch
// reads no files.
if (runsOnNode && !Module['wasmBinary']) {
  Module['wasmBinary'] = require('node:fs').readFileSync(__dirname + '/drubin_core.wasm');
}
