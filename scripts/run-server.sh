#!/usr/bin/env bash
# Runs the stand-in server alone, in the foreground: installs what is missing, writes the sample content
# (the release build's sample_content target) and starts the server; its arguments go to the server
# (--port N, --data DIR, --reset; `node server/main.js --help`). Ctrl+C stops it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh --game
cmake --preset release >/dev/null
cmake --build --preset release --target sample_content
exec node server/main.js --content build/release/server-content "$@"
