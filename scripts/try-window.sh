#!/usr/bin/env bash
# Walks the main road as a new player would, in a real window on a virtual X display: scripts/run-game.sh
# under Xvfb with fresh data folders (no stored account, every first-time step still due), driven with
# xdotool at the places of the 1280 x 720 window: the title, a new account signed up (ID, nickname, the
# e-mail code), the home scene's first steps, free play's song list, the option popup's start, the play with
# the lane keys, the result and its OK, the song list again. After
# each step it takes a screenshot, build/release/try-window/NN-<step>.png; a stage counts as reached when
# the stand-in server's log holds the request it sends, or when a control of its screen shows at its place
# (the colour of one point); the walk stops at the first stage not reached and says how far it got. The
# game's log is in build/release/try-window/game.log, the server's in build/release/server.log.
# Not run by CI. Needs sudo for the X packages when they are missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
missing=()
for tool in Xvfb xdotool xwd xdpyinfo xwdtopnm pnmtopng; do
    if ! command -v "$tool" >/dev/null; then missing+=("$tool"); fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo_or_root=()
    if [ "$(id -u)" != 0 ]; then sudo_or_root=(sudo); fi
    "${sudo_or_root[@]}" apt-get install -y xvfb xdotool x11-apps x11-utils netpbm >/dev/null
fi

out="$root/build/release/try-window"
server_log="$root/build/release/server.log"
mkdir -p "$out"
rm -rf "$out"/*.png "$out/data" "$out/cache"
display=":${TRY_WINDOW_DISPLAY:-97}"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=""
# The road's stages in order; each is reached when its check passes.
stages=(title sign-up nickname e-mail home song-list options play-start play result song-list-again)
reached=""
report() {
    local last="${reached:-nothing}" next="" i
    for i in "${!stages[@]}"; do
        if [ "${stages[$i]}" = "$last" ] && [ $((i + 1)) -lt "${#stages[@]}" ]; then next="${stages[$((i + 1))]}"; fi
    done
    if [ -z "$reached" ]; then next="${stages[0]}"; fi
    if [ -z "$next" ]; then
        echo "try-window: the whole road was walked (${stages[*]})"
    else
        echo "try-window: reached '$last'; '$next' was not reached (screenshots in $out)"
    fi
}
cleanup() {
    local status=$?
    report
    if [ -n "$game_pid" ]; then kill -- "-$game_pid" 2>/dev/null || kill "$game_pid" 2>/dev/null || true; fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    exit "$status"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 1 50); do
    if xdpyinfo >/dev/null 2>&1; then break; fi
    sleep 0.1
done

# The release build first, at the machine's share of jobs, so that run-game.sh only starts the game.
cmake --preset release >/dev/null
nice cmake --build --preset release -j"${TRY_WINDOW_JOBS:-3}" >"$out/build.log"

# Its own process group, so that the game, the server and the script are ended together; its own data
# folders, so that it starts as a new player.
rm -f "$server_log"
setsid env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" XDG_DATA_HOME="$out/data" XDG_CACHE_HOME="$out/cache" \
    scripts/run-game.sh >"$out/game.log" 2>&1 &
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
alive() {
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "try-window: the game ended; its log:" >&2
        tail -n 40 "$out/game.log" >&2
        exit 1
    fi
}
wait_seconds() {
    sleep "$1"
    alive
}
# type TEXT into the field at X Y
type_into() {
    click "$1" "$2"
    sleep 0.4
    xdotool type --delay 50 "$3"
}
# Waits up to SECONDS for a line of the server's log that matches PATTERN (extended grep).
server_saw() {
    local pattern="$1" seconds="$2" i
    for i in $(seq 1 $((seconds * 10))); do
        if grep -q -E "$pattern" "$server_log" 2>/dev/null; then return 0; fi
        sleep 0.1
        if [ $((i % 10)) = 0 ]; then alive; fi
    done
    return 1
}
# The colour of the screen's point X Y as "R G B".
pixel() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$1" -top "$2" -width 1 -height 1 | pnmtoplainpnm |
        tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
# True when the point X Y is brighter than LEVEL (the sum of its three channels): not under a blinder.
bright() {
    local rgb
    read -r -a rgb <<<"$(pixel "$1" "$2")"
    [ $((rgb[0] + rgb[1] + rgb[2])) -gt "$3" ]
}
# Clicks X Y while that point is brighter than LEVEL (the control is there), at most five times; the
# walk stops when it is still there after them.
press_while_shown() {
    local i
    for i in 1 2 3 4 5; do
        if ! bright "$1" "$2" "$3"; then return 0; fi
        click "$1" "$2"
        wait_seconds 2
    done
    if bright "$1" "$2" "$3"; then
        echo "try-window: $4 does not go away" >&2
        shot "$4-stuck"
        exit 1
    fi
}
# STAGE is reached when the point X Y is brighter than LEVEL (a control of that screen is there and not
# covered); otherwise the walk stops there.
expect_shown() {
    if bright "$2" "$3" "$4"; then
        reached="$1"
        echo "try-window: $1: ok"
    else
        echo "try-window: $1: the point $2 $3 is $(pixel "$2" "$3"), not brighter than $4" >&2
        shot "$1-failed"
        exit 1
    fi
}
# STAGE is reached when the server saw PATTERN within SECONDS; otherwise the walk stops there.
expect_stage() {
    local stage="$1" pattern="$2" seconds="$3"
    if server_saw "$pattern" "$seconds"; then
        reached="$stage"
        echo "try-window: $stage: ok"
    else
        echo "try-window: $stage: the server never saw /${pattern}/ within ${seconds} s" >&2
        shot "$stage-failed"
        exit 1
    fi
}

account="try$(date +%s)"
for _ in $(seq 1 600); do
    if xdotool search --onlyvisible --name '.*' >/dev/null 2>&1; then break; fi
    wait_seconds 0.1
done
if ! xdotool search --onlyvisible --name '.*' >/dev/null 2>&1; then
    echo "try-window: no game window after a minute" >&2
    exit 1
fi
reached=title
wait_seconds 8
shot title
# The intro skipped with a touch and its Skip button; the login popup opens by itself.
click 640 360
wait_seconds 2
click 1200 50
wait_seconds 3
shot sign-in
# A new account: sign in with an ID, the sign-up tab, ID, password twice, create.
click 640 470
wait_seconds 2
shot log-in-tab
click 760 190
wait_seconds 1
type_into 640 260 "$account"
type_into 640 330 "Passw0rd77"
type_into 640 400 "Passw0rd77"
shot sign-up
click 640 500
expect_stage sign-up "POST /api/auth/signup 200" 15
wait_seconds 3
shot nickname
type_into 640 330 "Newbie"
click 640 470
expect_stage nickname "POST /api/user/profile/update/nickname 200" 15
wait_seconds 3
# The e-mail check: both boxes, the address, the code the stand-in server logs instead of mailing it.
shot e-mail-empty
click 382 160
click 382 210
type_into 550 290 "$account@example.com"
click 910 290
server_saw "POST /api/user/email/send/code 200" 15 || true
wait_seconds 1
code="$(sed -n "s/.*($account@example.com): \([0-9]*\).*/\1/p" "$server_log" | tail -n 1)"
type_into 550 400 "$code"
shot e-mail
click 910 400
expect_stage e-mail "POST /api/user/email/verify/code 200" 15
# The home scene's first entry: the prologue (no story rows in the sample content: it closes by
# itself), the timing calibration (the back key closes it), the home tutorial (its Skip), the team
# competition's choice of a team, then the notices of the sign-in.
expect_stage home "POST /api/prologue/achieve 200" 30
wait_seconds 3
shot calibration
key Escape
wait_seconds 2
shot home-tutorial
# Its Skip, then the question's yes.
click 840 440
wait_seconds 2
shot tutorial-skip
click 510 490
wait_seconds 3
# The team competition's opening, then its guide: its Next (a blue button) on each page; then the team
# to join.
wait_seconds 6
shot team-guide
press_while_shown 1020 600 300 team-guide
shot team-guide-end
click 840 600
wait_seconds 3
shot team-select
# The recommended team's page.
click 970 575
wait_seconds 3
shot team-page
click 310 679
wait_seconds 3
shot team-chosen
click 510 490
wait_seconds 4
shot team-joined
click 640 490
wait_seconds 4
# The notices' close button (a mauve square).
shot notices
wait_seconds 3
press_while_shown 1150 90 250 notices
shot home
# Free play: the song list (its READY button, bottom right).
click 1180 650
wait_seconds 4
shot song-list
# The first visit asks how the player holds the device (THUMB or MULTI) before any play: THUMB, OK.
if bright 420 320 300; then
    click 420 320
    wait_seconds 1
    shot finger-mode
    click 640 630
    wait_seconds 3
fi
expect_shown song-list 960 590 450
# The option popup of the first track.
click 1180 650
wait_seconds 4
shot options
# The option popup's start button, a blue box at the bottom right.
expect_shown options 1000 540 450
# Start; no tutorial; download the track; OK; start again.
click 1000 540
wait_seconds 3
shot start-question
click 770 490
wait_seconds 3
click 510 490
wait_seconds 8
shot downloaded
click 640 490
wait_seconds 2
click 1000 540
expect_stage play-start "POST /api/play/start 200" 20
wait_seconds 4
shot play-start
if bright 420 320 300; then echo "try-window: play-start: a question (THUMB / MULTI) is open over the play" >&2; fi
# The lane keys of the default layout, pressed in turn, until the play ends (or three minutes pass).
# The back key does nothing on the play scene; its pause is the scouter's button.
lanes=(d f j k l)
for i in $(seq 1 720); do
    key "${lanes[$((i % 5))]}"
    sleep 0.25
    if [ $((i % 40)) = 0 ]; then shot "play-$i"; fi
    if grep -q -E "POST /api/play/end" "$server_log"; then break; fi
    if [ $((i % 8)) = 0 ]; then alive; fi
done
expect_stage play "POST /api/play/end 200" 5
wait_seconds 8
shot result
# The result's OK button, bottom right, uncovered; when something covers it, the back key once.
if ! bright 1140 680 250; then
    echo "try-window: result: the OK button is covered ($(pixel 1140 680)); Escape"
    key Escape
    wait_seconds 2
    shot result-after-escape
fi
expect_shown result 1140 680 250
click 1140 680
wait_seconds 5
shot song-list-again
# The song list's READY button, a blue box at the bottom right.
expect_shown song-list-again 960 590 450
grep -i -E "error|warning" "$out/game.log" | sort | uniq -c | sort -rn | head -n 20 || true
