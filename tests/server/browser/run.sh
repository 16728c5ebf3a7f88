#!/usr/bin/env bash
# Runs the operator console's browser tests: installs playwright-core from the lock file when
# needed (no browser download: the system's chromium is driven), then node's test runner.
#   run.sh SERVER-BINARY SCREENSHOT-DIR
# Exits 77 (skipped) when node, npm or chromium is missing.
set -euo pipefail
cd "${0%/*}"

for tool in node npm chromium; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipping the console browser tests: no $tool on PATH (scripts/install-deps installs it)"
    exit 77
  fi
done
if [ ! -f node_modules/playwright-core/package.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null
fi
PELMORA_SERVER_BIN="$1" SCREENSHOT_DIR="$2" CHROMIUM="$(command -v chromium)" node --test console.test.mjs
