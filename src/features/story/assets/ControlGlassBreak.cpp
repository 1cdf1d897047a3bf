/*
 * Shows one sprite of SpriteGlasses at a time: the first from Awake on, then whichever index a
 * "set" row gives. SetStage does the range check for both script rows and direct callers.
 */
#include "features/story/assets/ControlGlassBreak.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptNumbers.h"
#include "frame/util/Log.h"

namespace Tonvale::UI {

void ControlGlassBreak::Awake() {
    if (ImageMain && !SpriteGlasses.empty()) ImageMain->SetSprite(SpriteGlasses.front());
}

engine::Task<void> ControlGlassBreak::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    if (row.AssetAction.value_or(std::string()) != SET) co_return;
    // A value that is no number counts as outside the stages.
    SetStage(ScriptInteger(row.AssetActionValue1.value_or(std::string())).value_or(-1));
}

bool ControlGlassBreak::SetStage(int32_t index) {
    // With 4 sprites the valid indices are 0 to 3, so 4 is refused, as is the -1 that stands for
    // an unreadable value.
    if (index < 0 || index >= static_cast<int32_t>(SpriteGlasses.size())) {
        Log::Warning("잘못된 입력입니다");
        return false;
    }
    if (ImageMain) ImageMain->SetSprite(SpriteGlasses[static_cast<size_t>(index)]);
    return true;
}

}  // namespace Tonvale::UI
