/*
 * Routes "show" and "hide" rows to the virtual Show and Hide, which do nothing by default, and
 * ignores other actions, leaving those to overrides that call this first.
 */
#include "features/story/assets/ControlStoryAsset.h"

#include "features/story/player/ScriptString.h"

namespace Tonvale::UI {

engine::Task<void> ControlStoryAsset::AssetAction(ControlScriptItem2 row) {
    if (row.AssetAction == ScriptString::SHOW) {
        auto show = Show(std::move(row));
        co_await show;
    } else if (row.AssetAction == ScriptString::HIDE) {
        auto hide = Hide(std::move(row));
        co_await hide;
    }
}

engine::Task<void> ControlStoryAsset::Show(ControlScriptItem2 /*row*/) { co_return; }

engine::Task<void> ControlStoryAsset::Hide(ControlScriptItem2 /*row*/) { co_return; }

}  // namespace Tonvale::UI
