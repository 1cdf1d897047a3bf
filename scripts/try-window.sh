#!/usr/bin/env bash
# Tries the main road as a new player would, in a real window on a virtual X display: scripts/run-game.sh
# under Xvfb, driven with xdotool at the places of the 1280 x 720 window (a new account signed up, the
# prologue and home guide passed, free play, the option popup's start, the lane keys during the play,
# Escape as the back key), with a screenshot after each step in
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

# type TEXT into the field at X Y
type_into() {
    click "$1" "$2"
    sleep 0.4
    xdotool type --delay 50 "$3"
}
account="try$(date +%s)"
wait_seconds 12
shot title
# The intro skipped with a touch and its Skip button.
click 640 360
wait_seconds 3
click 1200 50
wait_seconds 3
shot sign-in
# A new account: sign in with an ID, the sign-up tab, ID, password twice, create.
click 640 470
wait_seconds 2
click 760 190
wait_seconds 1
type_into 640 260 "$account"
type_into 640 330 "Passw0rd77"
type_into 640 400 "Passw0rd77"
shot sign-up
click 640 500
wait_seconds 3
type_into 640 330 "Newbie"
click 640 470
wait_seconds 3
# The e-mail check: both boxes, the address, the code the stand-in server logs instead of mailing it.
click 382 160
click 382 210
type_into 550 290 "$account@example.com"
click 910 290
wait_seconds 2
code="$(sed -n "s/.*($account@example.com): \([0-9]*\).*/\1/p" "$root/build/release/server.log" | tail -n 1)"
type_into 550 400 "$code"
shot e-mail
click 910 400
wait_seconds 6
# The prologue (it shows nothing yet): the back key, then its Skip corner.
shot prologue
key Escape
wait_seconds 2
key Escape
wait_seconds 2
click 1200 50
wait_seconds 3
shot home
# The home guide skipped, then free play: the option popup of the first track.
click 840 580
wait_seconds 2
click 1180 650
wait_seconds 5
shot options
# Start; no tutorial; download the track; OK; start again.
click 1080 560
wait_seconds 3
click 770 490
wait_seconds 3
click 510 490
wait_seconds 8
click 640 490
wait_seconds 2
click 1080 560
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
