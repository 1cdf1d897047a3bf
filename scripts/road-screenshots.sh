#!/usr/bin/env bash
# Walks the main road (the end-to-end test) and keeps a picture of each scene it passes:
# build/<preset>/screenshots/road-NN-<scene>.png, and the road in Korean and in Japanese as road-ko-NN-<scene>.png and
# road-jp-NN-<scene>.png. With --docs the home, song list, options, play and result pictures, the Korean home and the
# Japanese options are copied to docs/screenshots/ as well. The preset is the first argument (default: asan, as the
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
rm -f "build/$preset/screenshots"/road-*.png
(cd "build/$preset" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./tests/e2e_tests --gtest_brief=1)
ls "build/$preset/screenshots"/road-*.png
if [ "$docs" = 1 ]; then
    mkdir -p docs/screenshots
    for name in road-03-home road-04-songs road-05-options road-06-play road-07-result road-ko-03-home road-jp-05-options; do
        cp "build/$preset/screenshots/$name.png" docs/screenshots/
    done
fi
