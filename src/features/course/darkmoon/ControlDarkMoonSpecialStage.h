#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;

// The card of the special stage: a moon that fills as default stages reach the required rate, and the
// chart's cover once all four have; its best rate and score, its clear count and its chart's badge.
class ControlDarkMoonSpecialStage : public engine::Component {
public:
    engine::Task<void> SetupAsync(std::shared_ptr<const Models::DarkMoon> darkMoon);
    void RefreshUI();
    // Turns the card to its unlocked face; the staging build's look at a locked special stage.
    void CheatShowAlbum();

    engine::Ref<engine::GameObject> RectMoon;
    engine::Ref<CImage> ImageMoon;
    // By the number of qualifying default stages, 0 to 3.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteStepList;
    engine::Ref<engine::GameObject> RectAlbum;
    engine::Ref<engine::RawImage> ImageCover;
    // The scene binds it to its special-stage action.
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextBestRate;
    engine::Ref<CRichText> TextBestScore;
    engine::Ref<CRichText> TextClearCount;
    // The chart badge, placed and set through DifficultyMarkHelper.
    engine::Ref<engine::Component> ControlDifficultyMark;

    std::shared_ptr<const Models::DarkMoon> currentDarkMoon;
    int64_t mapID = 0;
};

}  // namespace Tonvale::UI
