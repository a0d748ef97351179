// Placed before the core's ES module code. Under node, the loader uses the
// CommonJS names `require` and `__dirname`, which an ES module lacks; in a
// browser both stay undefined and the import below never runs.
const runsOnNode = typeof process == 'object' && typeof process.versions == 'object' &&
    typeof process.versions.node == 'string';
const require = runsOnNode ? (await import('node:module')).createRequire(import.meta.url) : undefined;
const __dirname = runsOnNode ? require('node:path').dirname(require('node:url').fileURLToPath(import.meta.url)) : undefined;
