#!/usr/bin/env bash
# Tries the main road as a new player would, in a real window on a virtual X display: scripts/run-game.sh
# under Xvfb, driven with xdotool (touch to start, the home's free play, the song list's ready buttons, the
# lane keys during the play, Escape as the back key), with a screenshot after each step in
# build/release/try-window/NN-<step>.png and the game's log in build/release/try-window/game.log.
# Not run by CI. Needs sudo for the X packages.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
sudo_or_root=()
if [ "$(id -u)" != 0 ]; then sudo_or_root=(sudo); fi
"${sudo_or_root[@]}" apt-get install -y xvfb xdotool x11-apps netpbm >/dev/null

out="$root/build/release/try-window"
mkdir -p "$out"
rm -f "$out"/*.png
display=":${TRY_WINDOW_DISPLAY:-97}"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then kill -- "-$game_pid" 2>/dev/null || kill "$game_pid" 2>/dev/null || true; fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 1 50); do
    if xdpyinfo >/dev/null 2>&1 || [ -e "/tmp/.X11-unix/X${display#:}" ]; then break; fi
    sleep 0.1
done

# The release build first, at the machine's share of jobs, so that run-game.sh only starts the game.
cmake --preset release >/dev/null
nice cmake --build --preset release -j"${TRY_WINDOW_JOBS:-3}" >"$out/build.log"

# Its own process group, so that the game, the server and the script are ended together.
setsid env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" scripts/run-game.sh >"$out/game.log" 2>&1 &
game_pid=$!

step=0
shot() {
    step=$((step + 1))
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$(printf '%02d' "$step")-$1.png"
}
# A click at a point of the 1280 x 720 screen.
click() {
    xdotool mousemove "$1" "$2" click 1
}
key() {
    xdotool key --clearmodifiers "$@"
}
wait_seconds() {
    sleep "$1"
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "try-window: the game ended; its log:" >&2
        tail -n 40 "$out/game.log" >&2
        exit 1
    fi
}

wait_seconds 15
shot title
# The intro skipped, then touch to start (a new account signs in as a guest on the way).
click 640 360
wait_seconds 3
shot title-skipped
click 640 600
wait_seconds 8
shot after-touch-to-start
# The day's notices and events closed with the back key.
for _ in 1 2 3 4 5; do
    key Escape
    wait_seconds 1.5
done
shot home
# Home to the song list: the free-play button.
click "${TRY_FREE_PLAY_X:-1000}" "${TRY_FREE_PLAY_Y:-420}"
wait_seconds 5
shot songs
# The current row's ready button, then the option popup's.
click "${TRY_READY_X:-1130}" "${TRY_READY_Y:-650}"
wait_seconds 3
shot options
click "${TRY_READY_X:-1130}" "${TRY_READY_Y:-650}"
wait_seconds 6
shot play-start
# The lane keys of the default layout, pressed in turn through the play.
lanes=(d f j k l)
for i in $(seq 1 40); do
    key "${lanes[$((i % 5))]}"
    sleep 0.25
    if [ $((i % 10)) = 0 ]; then shot "play-$i"; fi
done
# Escape: the pause menu.
key Escape
wait_seconds 1.5
shot pause
grep -i -E "audio|sync|position|play" "$out/game.log" | tail -n 20 || true
echo "try-window: screenshots in $out"
