#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "features/gacha/banner/ControlGachaMainBanner.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class CButton;
class ControlGachaBonusItem;
class ControlGachaStepUpItem;

// Pages side by side, one shown at a time; the next slides in from the right every 5 s while the banner
// is active and its timer is not held.
class ControlGachaMainBannerAutoScroll : public ControlGachaMainBannerBase {
public:
    static constexpr float AutoScrollInterval = 5.0f;
    static constexpr float RectMoveDuration = 1.0f;
    static constexpr float FadeDuration = 0.5f;

    void Setup() override;
    void FadeInAnimation() override;
    void FadeOutAnimation() override;
    // Page 0 in place, the others waiting at the right; the timer at 0.
    void ScrollAutoInit();
    void MoveNextRect();
    // A move by hand: ignored while a page moves, else restarts the timer.
    void ForceMoveNextRect();
    void ScrollingRect();
    // While set, the page timer stands still.
    void SetPreventScollTime(bool onOff) { preventScrollTime = onOff; }

    int32_t CurrentRectIndex() const { return currentRectIndex; }
    float CurrentScrollTime() const { return currentScrollTime; }
    bool IsMoveAnimation() const { return isMoveAnimation; }

    std::vector<engine::Ref<engine::RectTransform>> RectScrollList;
    engine::Ref<CButton> ButtonNextMove;
    engine::Ref<engine::RectTransform> RectAutoScrollMain;
    engine::Ref<engine::RectTransform> RectFront;
    engine::Ref<engine::Image> ImageBG;

protected:
    void Awake() override;
    void Update() override;

    bool preventScrollTime = false;

private:
    int32_t currentRectIndex = 0;
    float currentScrollTime = 0.0f;
    bool isMoveAnimation = false;
    engine::Sequence sequenceMove;
    engine::Sequence sequenceFade;
};

// Idol characters with their bonus stickers; the pages stand still while a sticker preview is open.
class ControlGachaMainBannerIdol : public ControlGachaMainBannerAutoScroll {
public:
    static constexpr std::array<std::string_view, 4> BonusItemKeys{
        "playdeco.iris_idol_sign_meeting", "playdeco.zove_idol_sign_meeting", "playdeco.rezi_idol_sign_meeting",
        "playdeco.libera_idol_sign_meeting"};
    static constexpr std::array<std::string_view, 4> IdolItemKeys2{
        "character.iris_idol_twilight", "character.zove_idol_twilight", "character.rezi_idol_twilight", "character.libera_idol_twilight"};

    void Setup() override;
    // Sticker i shows the bonus record of BonusItemKeys[i], or hides without one.
    void SetBonusItemUI();
    // Title i (and its second text) shows the name of IdolItemKeys2[i].
    void SetIdolUI();
    void ShowPreviewBonusItem(bool onOff) { preventScrollTime = onOff; }

    // Character views.
    std::vector<engine::Ref<engine::Component>> CharacterList;
    std::vector<engine::Ref<ControlGachaBonusItem>> ControlGachaBonusItemList;
    std::vector<engine::Ref<CRichText>> TextTitleList;
    std::vector<engine::Ref<CRichText>> TextTitleTickList;
};

// The steps of a step-up lottery, the done ones marked, the track scrolled to the player's step.
class ControlGachaMainBannerStepUp : public ControlGachaMainBannerAutoScroll {
public:
    static constexpr float ScrollNormalizedDuration = 0.1f;

    void Setup() override;

    engine::Ref<engine::ScrollRect> ScollStepUp;
    std::vector<engine::Ref<ControlGachaStepUpItem>> ControlGachaStepUpItemList;
};

class ControlGachaMainBannerIdolStepUp : public ControlGachaMainBannerStepUp {
public:
    void Setup() override;

    // Character views.
    std::vector<engine::Ref<engine::Component>> CharacterList;
};

}  // namespace Tonvale::UI
