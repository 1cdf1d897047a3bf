#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need, and the npm packages of the
# stand-in server and of the test servers from their lock files. With --game only what building and running
# the game and the stand-in server needs (scripts/run-game.sh): no test frameworks, no test servers.
# Idempotent: prints nothing and touches nothing when all is installed.
set -euo pipefail

game_only=false
if [ "${1:-}" = "--game" ]; then game_only=true; fi

packages=(
    cmake ninja-build pkgconf g++ git lld
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev libvorbis-dev libsoxr-dev
    libcurl4-openssl-dev libboost-dev libssl-dev zlib1g-dev libpcre2-dev libsqlite3-dev
    nlohmann-json3-dev libsimdjson-dev libdeflate-dev libicu-dev libmimalloc-dev
    ca-certificates fonts-noto-core fonts-noto-cjk
)
if [ "$game_only" = false ]; then
    # clang and libFuzzer build the fuzz targets (scripts/fuzz-check.sh, the fuzz presets); xvfb and x11-utils
    # (xwininfo) give the window test its X display without a window manager (about 6 MB installed); libsamplerate the
    # resampler benchmark's baseline.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang libclang-rt-14-dev xvfb x11-utils libsamplerate0-dev)
fi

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

# npm packages from a committed lock file, again only when the lock changed.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
npm_install() {
    local folder="$1"
    if [ -f "$folder/package-lock.json" ]; then
        if [ ! -d "$folder/node_modules" ] || [ "$folder/package-lock.json" -nt "$folder/node_modules" ]; then
            (cd "$folder" && npm ci --silent --no-audit --no-fund >/dev/null)
            touch "$folder/node_modules"
        fi
    fi
}
npm_install "$root/server"
if [ "$game_only" = false ]; then
    npm_install "$root/tests/fixtures"
fi
