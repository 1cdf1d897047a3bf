#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "features/story/player/ControlScriptItem2.h"

namespace Tonvale::UI {

// An object of the story stage that "asset" rows show, drive and hide: the story player places it in a
// stage slot under its file name, runs Show, then the rows' commands, then Hide before destroying it.
class ControlStoryAsset : public engine::Component {
public:
    // "show" runs Show, "hide" runs Hide, any other word ends at once. Subclasses run this first, then
    // match their own words exactly; a word no branch knows does nothing.
    virtual engine::Task<void> AssetAction(ControlScriptItem2 row);
    // Makes the asset appear; the base ends at once.
    virtual engine::Task<void> Show(ControlScriptItem2 row);
    // The asset's last animation before it is destroyed; the base ends at once.
    virtual engine::Task<void> Hide(ControlScriptItem2 row);
};

}  // namespace Tonvale::UI
