#!/usr/bin/env bash
# Copies the picture of each subsystem's main screen that docs/screens.md shows from the pictures a test run left
# in build/<preset>/screenshots/ (run scripts/run-tests.sh, or ctest in build/<preset>, first) to docs/screens/.
# The preset is the first argument (default: asan). Fails, naming it, when a picture is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shots="$root/build/${1:-asan}/screenshots"
pictures=(
    look-1280x720-03-notices.png look-1280x720-02-signin.png look-sheet.png road-06-play.png road-07-result.png
    road-04-songs.png road-03-home.png look-1280x720-06-settings.png walk-story-05-story-choice.png
    walk-characters-01-collection.png walk-lottery-03-lottery-ten.png walk-shop-01-currency.png
    pack-detail-tracks-1280x720.png walk-missions-01-missions.png walk-events-01-task-event.png
    walk-course-04-result-board.png walk-album-03-album-result.png walk-lab-01-lab.png walk-room-02-friend-result.png
    developer-scene.png
)
missing=0
for picture in "${pictures[@]}"; do
    [ -f "$shots/$picture" ] || { echo "missing: $shots/$picture" >&2; missing=1; }
done
[ "$missing" = 0 ] || exit 1
mkdir -p "$root/docs/screens"
for picture in "${pictures[@]}"; do cp "$shots/$picture" "$root/docs/screens/$picture"; done
echo "${#pictures[@]} pictures in docs/screens/"
