#!/usr/bin/env bash
# Regenerates the built-in placeholder sounds under content/ (committed; run after changing the list).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -I "$root/tests" -I "$root/src" "$root/scripts/SynthAudioContent.cpp" "$root/tests/engine/audio/AudioFixtures.cpp" \
    "$root/src/tools/content/OggVorbisEncoder.cpp" \
    $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o "$work/synth"
"$work/synth" "$root/content"
