#!/usr/bin/env bash
# ESLint, with tests/web/eslint.config.mjs, over the project's JavaScript: the
# browser page and its service worker, the core's glue, and the scripts that
# drive and measure the page. Any finding fails. `make lint` and `make test`
# both run it; the browser tests' npm packages bring ESLint.
set -euo pipefail
cd "$(dirname "$0")/.."
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs \
    web/page web/page/sw.js.in web/core tests/web tests/web_core bench/web scripts
