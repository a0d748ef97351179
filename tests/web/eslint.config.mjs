// ESLint over the project's JavaScript: the browser page's modules and its
// service worker, the core's glue, and the scripts that drive and measure the
// page in Chromium and node. scripts/eslint.sh runs it over them.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['web/page/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    // Configured into sw.js: a classic script of the service worker's scope.
    files: ['web/page/sw.js.in'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Put before the core's module by emscripten: module code, at its top.
    files: ['web/core/node_names.js'],
    languageOptions: { sourceType: 'module', globals: globals.node },
    // The names it defines are for the code that follows it in the module.
    rules: { 'no-unused-vars': ['error', { varsIgnorePattern: '^(runsOnNode|require|__dirname)$' }] },
  },
  {
    // Put inside the core's factory, where node_names.js and emscripten's
    // Module are in scope.
    files: ['web/core/node_wasm.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { Module: 'writable', runsOnNode: 'readonly', require: 'readonly', __dirname: 'readonly' },
    },
  },
  {
    files: ['tests/**/*.mjs', 'bench/**/*.mjs', 'scripts/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
  {
    ignores: ['**/node_modules/**', 'build*/**'],
  },
];
