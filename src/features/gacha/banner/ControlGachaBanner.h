#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/gacha/Gacha.h"

class AnimationController;

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlGachaButton;
class ControlGachaMainBannerBase;
class ControlGachaSubBanner;

// The lottery scene's banner panel while no draw runs: a tab for each open lottery, the selected one's
// main banner, its time left, the star-bit balance and per-draw lines, the rates button and the draw
// buttons. It reads User only and reports a tab choice to the scene.
class ControlGachaBanner : public engine::Component {
public:
    enum class AnimationType : int32_t { CTR_GACHA_SUBBANNER = 0, CTR_GACHA_BOTTOMUI = 1, CTR_GACHA_TOPRIGHT = 2 };
    static std::string AnimationName(AnimationType type);
    static constexpr float AnimationGap = 0.1f;

    // Once, before the first rebuild: the tab callback, the hidden poses and the time pattern.
    void InitBanner(std::function<void(const Models::Gacha&)> actionSelectGacha);
    // Rebuilds tabs and banners from the open lotteries, one after the other, and selects the lottery
    // shown before, the target, or the first.
    engine::Task<void> RefreshGachaBanner();
    engine::Task<void> AddSubBanner(Models::Gacha gacha);
    engine::Task<void> AddMainBanner(Models::Gacha gacha);
    void SetGachaBanner(const Models::Gacha& gacha);
    void SetSubBannerUI(ControlGachaSubBanner& subBanner);
    // Redraws time, lines and buttons of the selected tab; without one the buttons and the time stay hidden.
    void RefreshBannerUI();
    void RefreshButtonUI();
    // The selected lottery; none while no lottery is open.
    const Models::Gacha* GetCurrentGacha() const { return CurrentGacha ? &*CurrentGacha : nullptr; }
    engine::Task<void> ShowCurrentGachaDetail();
    void SetTargetGachaID(int32_t id) { TargetGachaID = id; }
    engine::Task<void> AnimationFadeIn(std::function<void()> onFinish = nullptr);
    engine::Task<void> AnimationFadeOut();

    void SubBannerFadeAnimation(bool onOff);
    void MainBannerFadeAnimation(bool isOn);
    void LoadMainBannerUI();
    void RefreshUIBottom();
    void SetMainGachaBanner(const Models::Gacha& gacha);
    void SetMainGachaUI(const Models::Gacha& gacha);
    void ShowRemainTimeUI();
    void SetUI();

    engine::Ref<engine::RectTransform> RectMain;
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    engine::Ref<engine::RectTransform> RectMainBanner;
    engine::Ref<engine::RectTransform> RectRemainTime;
    engine::Ref<CRichText> TextRemainTime;
    engine::Ref<CButton> ButtonGachaDetail;
    std::vector<engine::Ref<ControlGachaMainBannerBase>> ControlGachaMainBannerList;
    engine::Ref<ControlGachaMainBannerBase> currentControlGachaMainBanner;
    double currentBannerRemainingTime = 0.0;
    bool isRemainCountDownStart = false;
    std::string remainStringFormat;
    engine::Ref<engine::ScrollRect> ScrollSubBanner;
    std::vector<engine::Ref<ControlGachaSubBanner>> ControlGachaSubBannerList;
    engine::Ref<ControlGachaSubBanner> SelectedGachaBanner;
    engine::Ref<ControlGachaButton> ControlGachaButtonDrawOen;
    engine::Ref<ControlGachaButton> ControlGachaButtonDrawTen;
    engine::Ref<ControlGachaButton> ControlGachaButtonStepUp;
    engine::Ref<engine::Image> ImageStarBit;
    engine::Ref<CRichText> TextStarBit;
    engine::Ref<engine::RectTransform> RectDefaultStarBit;
    engine::Ref<CRichText> TextDefaultStarBit;
    engine::Ref<engine::RectTransform> RectDefaultStardust;
    engine::Ref<CRichText> TextDefaultStardust;
    std::function<void(const Models::Gacha&)> actionSelectGacha;
    std::optional<Models::Gacha> CurrentGacha;
    // The lottery to select after the next rebuild; -1 for none.
    int32_t TargetGachaID = -1;

protected:
    void Update() override;

private:
    void HideLotteryUI();
    // The countdown's text; at 0 or below it stops at all zeros.
    void WriteRemainTime();
};

}  // namespace Tonvale::UI
