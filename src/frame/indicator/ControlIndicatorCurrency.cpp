#include "frame/indicator/ControlIndicatorCurrency.h"

#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

void ShowCurrencyPiece(const engine::Ref<engine::GameObject>& piece, VodiVoza::UI::IndicatorFlags flags,
                       VodiVoza::UI::IndicatorFlags bit) {
    if (engine::GameObject* object = piece.Get()) object->SetActive(VodiVoza::UI::HasFlag(flags, bit));
}

}  // namespace

void ControlIndicatorCurrency::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    using VodiVoza::UI::IndicatorFlags;
    GetGameObject().SetActive(VodiVoza::UI::HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR));
    ShowCurrencyPiece(ControlCurrencyEnergyGreen, indicatorFlags, IndicatorFlags::CURRENCY_ENERGY_INDICATOR);
    ShowCurrencyPiece(ControlCurrencyDarkmatter, indicatorFlags, IndicatorFlags::VISIBLE_CURRENCY_DARK_MATTER_INDICATOR);
    ShowCurrencyPiece(ControlCurrencyFragment, indicatorFlags, IndicatorFlags::VISIBLE_CURRENCY_FRAGMENT_INDICATOR);
    ShowCurrencyPiece(ControlCurrencyVeziraDovova, indicatorFlags, IndicatorFlags::VISIBLE_CURRENCY_ASTRAL_MELODY_INDICATOR);
    ShowCurrencyPiece(RectSetting, indicatorFlags, IndicatorFlags::VISIBLE_SETTING);
}

engine::Task<void> ControlIndicatorCurrency::PlayCurrencyFade(float speed) {
    AnimationController* animation = AnimationCurrency.Get();
    if (!animation) co_return;
    co_await animation->Play(speed, "", true, nullptr);
}

bool ControlIndicatorCurrency::FadePlaying() {
    AnimationController* animation = AnimationCurrency.Get();
    return animation && animation->IsPlaying();
}

engine::Task<void> ControlIndicatorCurrency::AnimateFadeIn() { return PlayCurrencyFade(1.0f); }

engine::Task<void> ControlIndicatorCurrency::AnimateFadeOut() { return PlayCurrencyFade(-1.0f); }

}  // namespace Tonvale::UI
