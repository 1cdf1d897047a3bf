/*
 * Runs the bonus panel on two tracks. InitAstralBonus sets the seconds left and
 * AstralBonusCountDownStart, then Update lowers the number each frame and prints it until it
 * reaches zero. The injector switch goes through ChangeAstralInjectState, which keeps isInjectOn,
 * the pictures and the bonus blocks in step. The tracks meet at the end of InitAstralBonus, which
 * applies the switch again or, when no countdown could start, turns it off. Widgets are tested
 * before use, so a layout may leave some of them unset.
 */
#include "features/course/ControlAstralBonusUI.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "features/course/AstralBonusHelper.h"
#include "features/songs/astral/PopupAstralBoost.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkareaNextResetTimeGet.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::AstralBonusHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {
constexpr float kInjectTweenSeconds = 0.3f;
}  // namespace

// Drops the fraction and treats a negative span as 0. For 3725.9 seconds whole is 3725, which
// gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
std::string ControlAstralBonusUI::CountDownText(double seconds) {
    const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return engine::Format("{0}:{1:D2}:{2:D2}", whole / 3600, (whole / 60) % 60, whole % 60);
}

void ControlAstralBonusUI::Awake() {
    if (ButtonAstralBonusInfo)
        AddSubscription(ListenTo(*ButtonAstralBonusInfo, ButtonAstralBonusInfo->onClick,
                                 [this] { VodiVoza::LoomTaskExtension::Run(ShowPopupAstralBonusInfo(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
    if (ButtonAstralInject)
        AddSubscription(ListenTo(*ButtonAstralInject, ButtonAstralInject->onClick, [this] { ChangeAstralInjectState(!isInjectOn, true); }));
}

void ControlAstralBonusUI::OnDestroy() { seqAstralInjector.Kill(); }

engine::Task<void> ControlAstralBonusUI::InitAstralBonus() {
    engine::Ref<ControlAstralBonusUI> self(*this);
    AstralBonusCountDownStart = false;
    const engine::DateTime reference = engine::Clock::UtcNow();
    const std::shared_ptr<User> user = Global::User();
    // Without a user the span is 0 and the request below is skipped too, so the method ends in the
    // branch that clears the panel.
    const double span = user ? (user->DarkareAstralBonusResetTime - reference).TotalSeconds() : 0.0;
    if (span > 0) {
        AstralBonusCountRemainingTime = span;
        AstralBonusCountDownStart = true;
    } else if (user) {
        Api::ApiDarkareaNextResetTimeGet request(user->Token);
        co_await request.Send();
        // The widget may be destroyed while the request is under way, so its members may be
        // touched again only after this test.
        if (!self) co_return;
        // Fetched again because the new reset time is read from the global user, not from the
        // response object.
        const std::shared_ptr<User> after = Global::User();
        if (request.Response && request.Response->IsSucceed && after) {
            AstralBonusCountRemainingTime = (after->DarkareAstralBonusResetTime - reference).TotalSeconds();
            AstralBonusCountDownStart = true;
        } else {
            AstralBonusCountRemainingTime = 0;
        }
    }
    // Reached without a user or after a failed request. Going through ChangeAstralInjectState,
    // instead of only hiding the object, also tells ActionInject that the injector is off.
    if (!AstralBonusCountDownStart) {
        if (TextRemainTime) TextRemainTime->SetText("");
        ChangeAstralInjectState(false, false);
        if (RectAstralInject) RectAstralInject->SetActive(false);
        co_return;
    }
    SetCountDownText();
    const bool over = AstralBonusHelper::GetIsBonusOverUI();
    if (RectAstralBonus) RectAstralBonus->SetActive(!over);
    if (RectOverAstralBonus) RectOverAstralBonus->SetActive(over);
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!over && metaData && TextAstralBonusCount) {
        // A missing profile counts as no plays. With a threshold of 10 and 3 plays the text ends
        // in 7/10.
        const int32_t played = user && user->Profile() ? user->Profile()->DarkAreaPlayCount : 0;
        TextAstralBonusCount->SetText(engine::Format("ASTRAL BONUS {0}/{1}", metaData->AstralThreshold - played, metaData->AstralThreshold));
    }
    // Has to follow the block switches above: a successful change ends in ShowBonusBlocks, which
    // hides both blocks again while the injector is on.
    ChangeAstralInjectState(isInjectOn, false);
}

void ControlAstralBonusUI::Update() {
    if (!AstralBonusCountDownStart) return;
    AstralBonusCountRemainingTime -= engine::Time::DeltaTime();
    // Clamping to 0 lets the text below be written one last time as 0:00:00; with the flag
    // cleared, the next frame returns at once.
    if (AstralBonusCountRemainingTime <= 0) {
        AstralBonusCountRemainingTime = 0;
        AstralBonusCountDownStart = false;
    }
    SetCountDownText();
}

void ControlAstralBonusUI::SetCountDownText() {
    if (TextRemainTime) TextRemainTime->SetText(CountDownText(AstralBonusCountRemainingTime));
}

void ControlAstralBonusUI::ChangeAstralInjectState(bool onOff, bool isSound) {
    const std::shared_ptr<User> user = Global::User();
    // A refusal returns before anything changes, so the callback is not called and isInjectOn
    // keeps its value. Switching off needs no item.
    if (onOff && (!user || user->GetItemAmount(AstralBonusHelper::ItemAstralInjectKey) < 1)) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.darkarea.noinjector")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    // The callback runs before isInjectOn changes, so it must go by its argument: IsInjectUse
    // still returns the old state here.
    if (ActionInject) ActionInject(onOff);
    isInjectOn = onOff;
    if (RectAstralInject) RectAstralInject->SetActive(onOff);
    InjectAnimation(onOff, isSound);
    ShowBonusBlocks();
}

void ControlAstralBonusUI::ShowBonusBlocks() {
    const bool over = AstralBonusHelper::GetIsBonusOverUI();
    if (RectAstralBonus) RectAstralBonus->SetActive(!isInjectOn && !over);
    if (RectOverAstralBonus) RectOverAstralBonus->SetActive(!isInjectOn && over);
}

void ControlAstralBonusUI::InjectAnimation(bool on, bool isSound) {
    if (on) {
        if (isSound) SceneManager::PlaySfx("sfx/sfx_da_inject");
        if (seqAstralInjector) {
            seqAstralInjector.Restart();
        } else {
            // Killed in OnDestroy, so its steps may hold the widget itself.
            seqAstralInjector = engine::tweens::NewSequence();
            // A finished sequence has to stay alive, because later switches restart, pause and
            // rewind this same one instead of building another.
            seqAstralInjector.SetAutoKill(false);
            seqAstralInjector.Insert(0, engine::tweens::To<float>([this] { return ImageInjectBgOn ? ImageInjectBgOn->FillAmount() : 1.0f; },
                                                                  [this](float v) { if (ImageInjectBgOn) ImageInjectBgOn->SetFillAmount(v); }, 1.0f,
                                                                  kInjectTweenSeconds));
            seqAstralInjector.Insert(0, engine::tweens::To<engine::Color>(
                                            [this] { return ImageAstralInjectorOn ? ImageAstralInjectorOn->color : engine::Color::White(); },
                                            [this](engine::Color c) { if (ImageAstralInjectorOn) ImageAstralInjectorOn->color = c; },
                                            engine::Color::White(), kInjectTweenSeconds));
            seqAstralInjector.SetTarget(*this);
        }
        if (TextInjectState) TextInjectState->SetText("ON");
        return;
    }
    if (isSound) {
        SceneManager::StopSfx("sfx/sfx_da_inject");
        SceneManager::PlaySfx("sfx/sfx_da_unsel");
    }
    // Paused first so that a tween still running cannot write over the values set below. Those
    // values are set directly because no sequence exists before the first switch-on.
    if (seqAstralInjector) {
        seqAstralInjector.Pause();
        seqAstralInjector.Rewind();
    }
    if (ImageInjectBgOn) ImageInjectBgOn->SetFillAmount(0);
    if (ImageAstralInjectorOn) ImageAstralInjectorOn->color = Util::ColorTransparentWhite;
    if (TextInjectState) TextInjectState->SetText("OFF");
}

engine::Task<void> ControlAstralBonusUI::ShowPopupAstralBonusInfo() {
    auto popup = PopupManager::ShowPopupAsync<PopupAstralBonus>(PopupAstralBonusArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

}  // namespace Tonvale::UI
