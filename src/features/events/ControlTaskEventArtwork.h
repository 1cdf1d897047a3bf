/*
 * Holds the colours and sprites of one task event as plain public data with no behaviour of its
 * own.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
// A declaration is enough here, since a shared_ptr member can be declared on an incomplete type.
class Sprite;
}

namespace Tonvale::UI {

// The artwork of one task event, on its template "taskevent_{key}": the popup reads its sprites and colours.
class ControlEventMissionImage : public engine::Component {
public:
    // These defaults stand unless replaced: black for the outlines, white for the progress and
    // remaining-time texts.
    engine::Color ColorOneMissionTitleOutline = engine::Color::Black();
    engine::Color ColorDoubleMissionLeftTitleOutline = engine::Color::Black();
    engine::Color ColorDoubleMissionRightTitleOutline = engine::Color::Black();
    engine::Color ColorProgressFontOutLine = engine::Color::Black();
    engine::Color ColorProgressText = engine::Color::White();
    engine::Color ColorRemainTime = engine::Color::White();

    // The sprites start empty, so a reader has to expect a null pointer for one that was not set.
    std::shared_ptr<engine::Sprite> SpriteMainFrame;
    std::shared_ptr<engine::Sprite> SpriteGoalBox;
    std::shared_ptr<engine::Sprite> SpriteProgressBar;
    std::shared_ptr<engine::Sprite> SpriteProgressBackground;
    std::shared_ptr<engine::Sprite> SpriteOneMissionScroll;
    std::shared_ptr<engine::Sprite> SpriteDoubleMissionScrollLeft;
    std::shared_ptr<engine::Sprite> SpriteDoubleMissionScrollRight;
    std::shared_ptr<engine::Sprite> SpriteTitleKO;
    std::shared_ptr<engine::Sprite> SpriteTitleEN;
    std::shared_ptr<engine::Sprite> SpriteTitleJP;
};

}  // namespace Tonvale::UI
