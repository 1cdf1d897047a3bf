#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace Tonvale::UI {

// One opening of the play screen.
class ControlGamePlayOpeningItemBase : public engine::Component {
public:
    virtual engine::Task<void> PlayOpening() = 0;
};

// An opening that is one clip: shown, played from its first frame to its end, hidden.
class ControlGamePlayOpeningAnimation : public ControlGamePlayOpeningItemBase {
public:
    engine::Task<void> PlayOpening() override;

    // Its current clip is the opening.
    engine::Ref<::AnimationController> AnimationOpening;

protected:
    // The clip alone, for the kinds that play a sound first.
    engine::Task<void> PlayAnimation();
};

// The clip, preceded by a sound effect.
class ControlGamePlayAstralLinkInOpening : public ControlGamePlayOpeningAnimation {
public:
    static constexpr std::string_view OpeningSfx = "sfx/sfx_playlinkin";
    engine::Task<void> PlayOpening() override;
};

class ControlGamePlayLunaticOpening : public ControlGamePlayOpeningAnimation {
public:
    static constexpr std::string_view OpeningSfx = "sfx/sfx_lunatic";
    engine::Task<void> PlayOpening() override;
};

class ControlGamePlayReziAlbumOpening : public ControlGamePlayOpeningAnimation {
public:
    static constexpr std::string_view OpeningSfx = "sfx/sfx_lanastrial";
    engine::Task<void> PlayOpening() override;
};

}  // namespace Tonvale::UI
