#!/usr/bin/env bash
# Installs what is missing, builds the release build (the game and the stand-in server's sample content) and
# runs the game. Unless a server is named (--server URL, or TONVALE_SERVER_URL), it starts the stand-in server
# on a free loopback port first, runs the game against it and stops it when the game ends; the server's log
# goes to build/release/server.log. A window when a display is there, otherwise headless; extra arguments go
# to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh --game
cmake --preset release >/dev/null
cmake --build --preset release
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    args=(--headless "${args[@]}")
fi

server_named=false
for arg in "${args[@]}"; do
    if [ "$arg" = "--server" ]; then server_named=true; fi
done
if [ -n "${TONVALE_SERVER_URL:-}" ]; then server_named=true; fi

if [ "$server_named" = false ]; then
    log="$root/build/release/server.log"
    # Its standard input is a pipe this script holds: should the script die, the server ends too.
    exec 3> >(exec node server/main.js --content build/release/server-content --port 0 --stop-with-stdin >"$log" 2>&1)
    server_pid=$!
    trap 'exec 3>&-; kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
    url=""
    for _ in $(seq 1 300); do
        url="$(sed -n "s/^tonvale stand-in server on //p" "$log" 2>/dev/null | head -n 1)"
        if [ -n "$url" ] || ! kill -0 "$server_pid" 2>/dev/null; then break; fi
        sleep 0.1
    done
    if [ -z "$url" ]; then
        echo "run-game: the stand-in server did not start; its log:" >&2
        cat "$log" >&2
        exit 1
    fi
    echo "run-game: stand-in server on $url (log: $log)"
    args=(--server "$url" "${args[@]}")
fi
build/release/src/game --content "$root/content" "${args[@]}" 3>&-
