#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/items/RewardItem.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlLoading;
class CRichText;

// One bonus sticker of the idol banner: its preview picture, fitted to an 85-unit box, greyed with an
// "owned" mark once the player has it. A press opens the sticker's preview.
class ControlGachaBonusItem : public engine::Component {
public:
    static constexpr float MaxImageSize = 85.0f;

    // Loads the picture under the spinner, fits its box and marks ownership; `actionShowPreviewPopup`
    // hears true when a preview opens and false when it closes.
    engine::Task<void> SetUpGachaBonusItem(Models::RewardItem rewardItem, std::function<void(bool)> actionShowPreviewPopup);
    engine::Task<void> ShowPreviewRewardItem();
    // The box that fits a picture of w x h pixels: its longer side is MaxImageSize.
    static engine::Vector2 FittedBox(float w, float h);

    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectItemGet;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Color ColorUnlocked{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    void Awake() override;

private:
    std::optional<Models::RewardItem> rewardItem;
    std::function<void(bool)> actionShowPreviewPopup;
};

// One step of the step-up banner's track.
class ControlGachaStepUpItem : public engine::Component {
public:
    // "STEP{index + 1}", with the done mark when `isGet`.
    void Setup(int32_t index, bool isGet);

    engine::Ref<engine::RectTransform> RectStepUpEnd;
    engine::Ref<CRichText> TextStepUp;
};

}  // namespace Tonvale::UI
