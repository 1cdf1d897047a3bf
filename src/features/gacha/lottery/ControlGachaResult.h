#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/items/RewardItem.h"

class AnimationController;

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlGachaCardResult;
class ControlPreventTouch;

// The drawn prizes as cards after the spin: one large card that glides to the centre and opens, or a
// fan of cards brought forward one by one (a tap goes on, the skip jumps to the next unopened SS card or
// to the end), then a grid and the bottom bar with the draw-again box; closing sends the cards off.
class ControlGachaResult : public engine::Component {
public:
    enum class AnimationType : int32_t { CTR_GACHA_RESULTUI = 0 };
    static std::string_view ClipName(AnimationType type);

    static constexpr float GachaOneScale = 2.0f;
    static constexpr float GachaTenScale = 1.2f;
    static constexpr float GachaOneLocalY = 30.0f;

    engine::Task<void> InitAsync(Models::Gacha gacha, std::vector<Models::SelectedGachaItemInfo> results,
                                 std::vector<Models::RewardItem> gachaBonusItemList, Tonvale::GachaVariableType gachaVariableType);
    void InitUI(bool active);
    engine::Task<void> OneCardResultAsync();
    engine::Task<void> TenCardResultAsync();
    // Every card in its grid place, revealed at once.
    void SetTenCardResultAll();
    // The whole-draw skip: cards put in place, then revealed by SetOpenCard.
    void SetOneCard();
    void SetTenCard();
    void SetOpenCard();
    engine::Task<void> OpenBottomUI();
    engine::Task<void> CloseResultUI();

    void OnClickTenCardFocusSkip();
    void OnClickAllAnimationSkip();
    engine::Task<void> SkipAllAnimation();
    // Kills every kept sequence without completing it and stops every kept task.
    void KillAllAction();

    engine::Task<void> DoFocusTenCardAsync();
    engine::Task<void> WaitSkipButton();
    engine::Task<void> AnimationTenCardMoveCircle();
    engine::Task<void> AnimationFocusCard(int32_t cardIndex);
    engine::Task<void> AnimationOpenFocusCardResult(int32_t focusIndex);
    engine::Task<void> OpenCardResultAsync(int32_t index);
    engine::Task<void> MoveFocusCardResult(int32_t index);
    engine::Task<void> OneCardMove();
    engine::Task<void> MoveCenterOneCard();
    engine::Task<void> AnimationScreenFadeIn();
    engine::Task<void> AnimationScreenFadeOut();
    engine::Task<void> AllCardReset(std::function<void()> onfinish);
    engine::Task<void> MoveCardReset(int32_t index, std::function<void()> onFinish);
    engine::Task<void> FadeOnOffUI(float speed, bool waitAnimation);

    // Part i plays the clip of AnimationType member i.
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    // As many as a ten-draw yields results.
    std::vector<engine::Ref<ControlGachaCardResult>> ControlGachaCardResultList;
    // The grid places, one per card.
    std::vector<engine::Ref<engine::RectTransform>> RectCardPivot;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectStartPivot;
    engine::Ref<engine::RectTransform> RectCardMain;
    engine::Ref<engine::RectTransform> RectRetryOne;
    engine::Ref<engine::RectTransform> RectRetryTen;
    engine::Ref<engine::RectTransform> RectTenCardFocusSkip;
    engine::Ref<CButton> ButtonTenCardFocusSkip;
    engine::Ref<engine::RectTransform> RectResultSkip;
    engine::Ref<CButton> ButtonSkipAllAnimation;
    engine::Ref<engine::Image> ImageFade;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    int32_t OpenCardCount = 0;
    std::vector<Models::SelectedGachaItemInfo> resultList;
    std::vector<engine::Sequence> seqList;
    std::vector<engine::TaskHandle> coroutinList;
    std::optional<Models::Gacha> currentGacha;
    bool isTenCardMoveCircle = false;
    bool isTenCardFocusEnd = false;
    bool isResultAnimationEnd = false;
    int32_t cardFocusIndex = 0;
    static constexpr double waitAnimationTime = 0.1;

protected:
    void Awake() override;

private:
    engine::Sequence& NewKeptSequence();
    engine::TaskHandle Keep(engine::Task<void> task);
    ControlGachaCardResult* Card(int32_t index) const;
    int32_t ResultCount() const { return static_cast<int32_t>(resultList.size()); }
    void SetRetryBoxes();
    static engine::Task<void> PlayPart(engine::Ref<::AnimationController> part, float speed, std::shared_ptr<int32_t> finished);
};

}  // namespace Tonvale::UI
