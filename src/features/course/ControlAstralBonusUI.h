#pragma once

#include <functional>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// The astral bonus of course draws: a countdown to the end of the bonus period, the plays left before the
// larger bonus table applies, its information button and the astral injector's switch. The course scene
// and the option popup each have one; the two are independent.
class ControlAstralBonusUI : public engine::Component {
public:
    // Restarts the countdown from the user's reset time, asking the server for the next one once the
    // period is over, and draws the blocks and the injector.
    engine::Task<void> InitAstralBonus();
    // True while the countdown does not run.
    bool GetRemainTimeIsEnd() const { return !AstralBonusCountDownStart; }
    bool IsInjectUse() const { return isInjectOn; }
    void SetAstralBonusInject(std::function<void(bool)> callback) { ActionInject = std::move(callback); }
    // Switching on without an injector held only alerts.
    void ChangeAstralInjectState(bool onOff, bool isSound);
    engine::Task<void> ShowPopupAstralBonusInfo();

    // "{hours}:{mm}:{ss}", the hours uncapped.
    static std::string CountDownText(double seconds);

    engine::Ref<engine::GameObject> RectAstralBonus;
    engine::Ref<engine::GameObject> RectOverAstralBonus;
    engine::Ref<CRichText> TextAstralBonusCount;
    engine::Ref<CRichText> TextRemainTime;
    engine::Ref<CButton> ButtonAstralBonusInfo;
    engine::Ref<engine::GameObject> RectAstralInject;
    engine::Ref<CButton> ButtonAstralInject;
    engine::Ref<engine::Image> ImageInjectBgOn;
    engine::Ref<engine::Image> ImageAstralInjectorOn;
    engine::Ref<CRichText> TextInjectState;

    std::function<void(bool)> ActionInject;
    double AstralBonusCountRemainingTime = 0.0;
    bool AstralBonusCountDownStart = false;
    bool isInjectOn = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBonusBlocks();
    void InjectAnimation(bool on, bool isSound);
    void SetCountDownText();

    engine::Sequence seqAstralInjector;
};

}  // namespace Tonvale::UI
