#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "frame/scenes/Scene.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/items/RewardItem.h"

class AnimationController;

namespace engine {
class RandomGenerator;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class ControlGachaBanner;
class ControlGachaMain;
class ControlGachaResult;
class ControlGachaUI;
class ControlPreventTouch;

// The lottery: the banner panel of the open lotteries, one or ten draws paid with the selected lottery's
// ticket or currency, the draw's presentation (the spin, then the cards), the rates, the trade shop and
// the way home. The server decides every draw; the scene asks, confirms, sends and shows.
//
// Parameters (both optional 32-bit integers): "gachaID", the lottery to select when it is open;
// "tradeShopTargetID", above 0 opens the trade shop at that product once the scene is ready.
class SceneGacha : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneGacha";
    enum class AnimationType : int32_t { CTR_BACKBUTTON = 0 };
    static std::string AnimationName(AnimationType type);
    static constexpr float AnimationGap = 0.1f;
    // The music during a draw, as a share of the player's music volume.
    static constexpr float DrawBgmShare = 0.25f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR; }
    std::string SceneTitle() const override { return "gacha"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    // The back key leaves as the back button does, while that button takes taps.
    void OnBackKey() override;
    void RefreshScene() override;

    void RefreshCurrentGacha();
    // The tab callback: selects the lottery and refreshes the ticket slot.
    void OnClickSelectGacha(const Models::Gacha& gacha);
    // Ends the running presentation at once: every card open, then the reveals and the result buttons.
    void SkipGacha();

    engine::Task<void> GachaDrawOne(bool isRetry);
    engine::Task<void> GachaDrawTen(bool isRetry);
    // The step-up draw is not offered: it ends at once.
    engine::Task<void> GachaStepUp();
    engine::Task<void> GachaAsync(std::vector<Models::SelectedGachaItemInfo> prizes, std::vector<Models::RewardItem> bonuses);
    engine::Task<void> ResultClose();
    engine::Task<void> OpenTradeShop();
    engine::Task<void> BackToHome();
    // Scene fade: each part at `speed` (1 shows, -1 hides), 0.1 s apart.
    engine::Task<void> AnimationFadeUI(float speed, bool wait);
    // A new order drawn one prize at a time from the shared generator (or `random`); fewer than 2 stay.
    static void ShuffleGachaResult(std::vector<Models::SelectedGachaItemInfo>& prizes, engine::RandomGenerator* random = nullptr);
    // "GachaFreeOne"/"GachaFreeTen" for "gacha.basic", else "GachaOne"/"GachaTen".
    static std::string AnalyticsEventKey(const Models::Gacha& gacha, bool isTen);

    // The template's parts.
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    engine::Ref<ControlGachaUI> UI;
    engine::Ref<UI::ControlGachaBanner> ControlGachaBanner;
    engine::Ref<UI::ControlGachaMain> ControlGachaMain;
    engine::Ref<UI::ControlGachaResult> ControlGachaResult;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<engine::UiEffect> BlurEffect;
    engine::Vector3 VecFocus{1.03f, 1.03f, 1.0f};

    bool isGachaEnd = false;
    bool isFocus = false;
    int32_t tradeShopTargetID = 0;
    bool isInitialized = false;
    std::vector<Models::SelectedGachaItemInfo> gachaCardResultList;
    std::vector<Models::RewardItem> gachaBonusItemList;

protected:
    void Awake() override;

private:
    engine::Task<void> SetupAsync();
    engine::Task<void> RefreshBannerAsync();
    void RefreshTicketSlot();
    engine::Task<void> GachaDraw(bool isTen, bool isRetry);
    engine::Task<void> GachaAnimation();
    engine::Task<void> GachaAnimationSpin();
    engine::Task<void> RunChild(engine::Task<void> task);
    engine::Task<void> FocusOn();
    engine::Task<void> FocusOff();
    void SetPreventTouch(bool onOff);
    void Bind(engine::Component* button, std::string sound, std::function<engine::Task<void>()> action);

    std::vector<engine::TaskHandle> childTaskList;
    engine::TaskHandle presentationTask;
};

}  // namespace Tonvale::UI
