#!/usr/bin/env bash
# Walks the main road (the end-to-end test) and keeps a picture of each scene it passes:
# build/<preset>/screenshots/road-NN-<scene>.png, and the road in Korean and in Japanese as road-ko-NN-<scene>.png and
# road-jp-NN-<scene>.png, and the road's screens at three window sizes as look-<width>x<height>-NN-<screen>.png. With
# --docs the README's pictures (the title, home, song list, options, play and result of the road, the sign-in and pause
# at 1280 x 720, the home in the phone-shaped window, the Korean home and the Japanese options) and the theme's sheet
# are copied to docs/ as well. The preset is the first argument (default: asan, as the
# release preset builds no tests).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset=asan
docs=0
for argument in "$@"; do
    case "$argument" in
        --docs) docs=1 ;;
        -*) echo "usage: scripts/road-screenshots.sh [preset] [--docs]" >&2; exit 2 ;;
        *) preset="$argument" ;;
    esac
done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target e2e_tests
rm -f "build/$preset/screenshots"/road-*.png "build/$preset/screenshots"/look-*.png
(cd "build/$preset" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./tests/e2e_tests --gtest_brief=1)
cmake --build --preset "$preset" --target ui_tests
(cd "build/$preset" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./tests/ui_tests --gtest_brief=1 --gtest_filter='ThemeSheet.*:ThemePictures.*')
ls "build/$preset/screenshots"/road-*.png "build/$preset/screenshots"/look-*.png
if [ "$docs" = 1 ]; then
    shots="build/$preset/screenshots"
    mkdir -p docs/screenshots docs/look
    for name in road-02-touch-to-start road-03-home road-04-songs road-05-options road-06-play road-07-result road-ko-03-home \
        road-jp-05-options; do
        cp "$shots/$name.png" docs/screenshots/
    done
    cp "$shots/look-1280x720-02-signin.png" docs/screenshots/look-01-signin.png
    cp "$shots/look-1280x720-10-pause.png" docs/screenshots/look-02-pause.png
    cp "$shots/look-2340x1080-04-home.png" docs/screenshots/look-03-home-2340x1080.png
    cp "$shots/look-sheet.png" "$shots/look-pictures.png" docs/look/
fi
