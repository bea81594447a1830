#!/usr/bin/env bash
# Runs the browser test on the page scripts/web.sh built: puppeteer-core from npm (once), Debian's
# Chromium. Usage: tests/web/run.sh [BUILD_WEB]
set -euo pipefail
cd "$(dirname "$0")"
build=$(cd "${1:-../../build-web}" && pwd)
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error
# Only Debian's Chromium runs here: puppeteer-core downloads no browser.
node journey.js "$build/page" "$build/test"
