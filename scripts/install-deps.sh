#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Idempotent: prints nothing and touches nothing when all is installed.
set -euo pipefail

packages=(
    cmake ninja-build pkgconf g++ git lld
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
    libcurl4-openssl-dev libboost-dev libssl-dev zlib1g-dev libpcre2-dev libsqlite3-dev
    nlohmann-json3-dev libsimdjson-dev libdeflate-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    ca-certificates fonts-noto-core fonts-noto-cjk
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# The machine's own Node.js conflicts with Debian's npm: install them only when node is absent.
if ! command -v node >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "install-deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The test servers' npm packages, from the committed lock file.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fixtures="$root/tests/fixtures"
if [ -f "$fixtures/package-lock.json" ]; then
    if [ ! -d "$fixtures/node_modules" ] || [ "$fixtures/package-lock.json" -nt "$fixtures/node_modules" ]; then
        (cd "$fixtures" && npm ci --silent --no-audit --no-fund >/dev/null)
        touch "$fixtures/node_modules"
    fi
fi
