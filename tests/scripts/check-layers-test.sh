#!/usr/bin/env bash
# The layer check passes on the repository and fails, naming the file and line, on a copy with includes
# added against the table; the routes' sources may include features, their header may not; a record
# includes only the engine, the platform, records and the routes' headers; a feature reaches another only
# through its interface or a listed older include, and a listed one that is gone fails. A folder of more
# than 60 files fails, naming the folder and its count, unless it is on the script's temporary list, which
# fails in turn on a listed folder back under the limit.
set -euo pipefail
repo="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

"$repo/scripts/check-layers.sh" "$repo"

cp -r "$repo/docs" "$repo/src" "$scratch/"
mkdir "$scratch/scripts"
cp "$repo/scripts/layers-exceptions.txt" "$scratch/scripts/"
"$repo/scripts/check-layers.sh" "$scratch"

# A feature reaches another through its helpers, scenes, popups and types.
printf '#include "features/shop/ProductHelper.h"\n#include "features/songs/ScenePlayList.h"\n#include "features/shop/PopupShopManager.h"\n' \
    >> "$scratch/src/features/lobby/SceneLobby.cpp"
"$repo/scripts/check-layers.sh" "$scratch"

printf '#include "features/songs/ScenePlayList.h"\n' >> "$scratch/src/frame/routes/SceneRoutes.cpp"
"$repo/scripts/check-layers.sh" "$scratch"

# A record asks the frame through the routes' headers; a folder of 60 files is within the limit.
printf '#include "frame/routes/RecordRoutes.h"\n#include "engine/core/Logger.h"\n#include "platform/JsonText.h"\n' \
    >> "$scratch/src/models/items/StickerItem.cpp"
mkdir "$scratch/src/ui/crowded"
for i in $(seq 1 60); do : > "$scratch/src/ui/crowded/Part$i.h"; done
"$repo/scripts/check-layers.sh" "$scratch"

line=$(( $(wc -l < "$scratch/src/net/User.h") + 1 ))
printf '#include "features/lobby/SceneLobby.h"\n' >> "$scratch/src/net/User.h"
printf '#include "features/songs/ScenePlayList.h"\n' >> "$scratch/src/frame/routes/Routes.h"
printf '#include "play/field/IngameLogic.h"\n' >> "$scratch/src/models/album/Album.cpp"
printf '#include "frame/util/Log.h"\n' >> "$scratch/src/models/items/StickerItem.cpp"
printf '#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"\n' >> "$scratch/src/models/events/RankingTeamCompetitionEvent.h"
printf '#include "net/User.h"\n' >> "$scratch/src/models/notices/Mail.cpp"
: > "$scratch/src/ui/crowded/Part61.h"
printf '#include "net/User.h"\n' >> "$scratch/src/engine/core/Task.h"
printf '#include "play/scene/SceneGamePlay.h"\n' >> "$scratch/src/play/field/IngameLogic.cpp"
printf '#include "features/songs/ControlPlayListItem.h"\n' >> "$scratch/src/features/lobby/SceneLobby.cpp"
printf 'features/lobby/SceneLobby.cpp -> features/story/ControlGone.h\n' >> "$scratch/scripts/layers-exceptions.txt"
if out="$("$repo/scripts/check-layers.sh" "$scratch" 2>&1)"; then
    echo "check-layers passed a tree with includes against the table" >&2
    exit 1
fi
for expected in "src/net/User.h:$line: includes \"features/lobby/SceneLobby.h\" (layer 6) from layer 4" \
    'src/frame/routes/Routes.h:' 'src/models/album/Album.cpp:' 'src/engine/core/Task.h:' \
    'src/models/items/StickerItem.cpp:' 'includes "frame/util/Log.h" (layer 4) from layer 3' \
    'src/models/events/RankingTeamCompetitionEvent.h:' 'src/models/notices/Mail.cpp:' \
    'src/ui/crowded: holds 61 files directly, more than 60' 'check-layers: 1 folder(s) against the limit of 60 files' \
    'src/play/field/IngameLogic.cpp:' \
    'src/features/lobby/SceneLobby.cpp:' 'includes "features/songs/ControlPlayListItem.h", which is not an interface of features/songs' \
    '"features/lobby/SceneLobby.cpp -> features/story/ControlGone.h" is gone' 'check-layers: 10 include(s) against'; do
    if ! printf '%s\n' "$out" | grep -qF "$expected"; then
        printf 'missing from the report: %s\n%s\n' "$expected" "$out" >&2
        exit 1
    fi
done

# A table that cannot be read is an error, not a pass.
sed -i 's/<!-- layers -->//' "$scratch/docs/architecture.md"
if "$repo/scripts/check-layers.sh" "$scratch" >/dev/null 2>&1; then
    echo "check-layers passed without a layer table" >&2
    exit 1
fi
echo "check-layers: the table holds, each include against it is named, and so is each folder over the limit"
