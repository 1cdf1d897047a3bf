#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
scripts/check-layers.sh
scripts/check-test-waits.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
cd build/asan
# Held shared while the tests run: a build beside them waits with relinking the libraries they load.
exec flock --shared suite.lock ctest --output-on-failure -j"$(nproc)"
