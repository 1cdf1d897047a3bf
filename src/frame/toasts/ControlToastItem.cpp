/*
 * Plays a toast by tweening the item's height and the colours of its graphics. A normal toast is
 * one sequence of fade-in, stay and fade-out; the arrow toasts share a fade-in and a fade-out
 * sequence, and the after text is set or counted between them. Finished sequences are kept and
 * restarted for the next toast, so each toast begins with InitToast. Coroutines that use the item
 * after a wait hold a Ref to it and check that first, because the item can be destroyed meanwhile.
 */
#include "frame/toasts/ControlToastItem.h"

#include <cmath>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/toasts/ToastMessageManager.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

constexpr float kToastAfterPopScale = 1.5f;

void ShowToastPanel(const engine::Ref<engine::RectTransform>& panel, bool shown) {
    if (panel) panel->GetGameObject().SetActive(shown);
}

// Joins a colour tween of `graphic` at `at` seconds, when the graphic is there.
template <class G>
void InsertToastColor(engine::Sequence& sequence, float at, const engine::Ref<G>& graphic, engine::Color color,
                      float duration) {
    if (graphic) sequence.Insert(at, engine::tweens::ColorTo(*graphic, color, duration));
}

// The k-th counted integer: rounded towards the start, so the last step lands on the end value.
int32_t ToastCountedInt(int32_t beforeValue, float step, int32_t k) {
    // From 10 to 100 in 13 steps, `step` is about 6.92: k = 1 gives 16.92, shown as 16, and k = 12
    // gives 93.08, shown as 93. Falling from 100 to 10, k = 1 gives 93.08, shown as 94.
    const float value = static_cast<float>(beforeValue) + static_cast<float>(k) * step;
    return static_cast<int32_t>(step > 0.0f ? std::floor(value) : std::ceil(value));
}

}  // namespace

void ControlToastItem::InitToast() {
    ShowToastPanel(RectNormal, false);
    ShowToastPanel(RectValue, false);
    GetTransform().SetLocalPosition({0.0f, FadePositionY, 0.0f});
    if (TextNormal) TextNormal->color = ColorClear;
    if (ImageBG) ImageBG->color = ColorClear;
    if (TextValueTitle) TextValueTitle->color = ColorClear;
    if (TextBefore) TextBefore->color = ColorClear;
    if (TextAfter) TextAfter->color = ColorClear;
    if (ImageArrow) ImageArrow->color = ColorClear;
}

engine::Task<void> ControlToastItem::ToastMessageNormal(std::string title, float delay) {
    engine::Ref<ControlToastItem> self = this;
    InitToast();
    if (TextNormal) TextNormal->SetText(std::move(title));
    // A negative delay selects the default stay of 2 s. It is replaced before the comparison
    // below, so -1 and 2 replay the same sequence.
    if (delay < 0.0f) delay = DelayInterval;
    ShowToastPanel(RectNormal, true);
    // The stay time is fixed in the sequence's insert positions, so a kept sequence fits only the
    // delay it was built for. For another delay it is killed first, so that two sequences never
    // move the same graphics.
    if (seqNormal.IsActive() && delay == LastDelay) {
        seqNormal.Restart();
    } else {
        LastDelay = delay;
        seqNormal.Kill();
        seqNormal = engine::tweens::NewSequence();
        engine::Transform& transform = GetTransform();
        seqNormal.Insert(0.0f, engine::tweens::LocalMoveY(transform, 0.0f, FadeInterval));
        InsertToastColor(seqNormal, 0.0f, ImageBG, engine::Color::White(), FadeInterval);
        InsertToastColor(seqNormal, 0.0f, TextNormal, engine::Color::White(), FadeInterval);
        // With a delay of 2 the item fades in from 0 to 0.2 s, starts to leave at 2.2 s, and its
        // panel is hidden at 2.4 s.
        const float fadeOutAt = delay + FadeInterval;
        seqNormal.Insert(fadeOutAt, engine::tweens::LocalMoveY(transform, -FadePositionY, FadeInterval));
        InsertToastColor(seqNormal, fadeOutAt, ImageBG, ColorClear, FadeInterval);
        InsertToastColor(seqNormal, fadeOutAt, TextNormal, ColorClear, FadeInterval);
        // The callback captures its own Ref to the panel, so it does not need `this`.
        engine::Ref<engine::RectTransform> panel = RectNormal;
        seqNormal.InsertCallback(fadeOutAt + FadeInterval, [panel] { ShowToastPanel(panel, false); });
        // A finished sequence must stay alive, or the IsActive test above would fail and each
        // toast would build a new one.
        seqNormal.SetAutoKill(false);
    }
    auto played = seqNormal.WaitForCompletion();
    co_await played;
    if (!self) co_return;
    ToastMessageManager::ToastEnqueue(*this);
}

engine::Task<void> ControlToastItem::ShowArrowStart(std::string title, std::string beforeText) {
    InitToast();
    ShowToastPanel(RectValue, true);
    if (TextValueTitle) TextValueTitle->SetText(std::move(title));
    if (TextBefore) TextBefore->SetText(std::move(beforeText));
    // Clears the number left by the previous toast, which would otherwise fade in with the rest.
    SetTextAfter("");
    co_await ToastFadeIn();
}

engine::Task<void> ControlToastItem::ShowArrowEnd(std::string afterText, float delay) {
    SetTextAfter(std::move(afterText));
    // Must be set before the fade-out starts, since its first tween shrinks the text from this
    // size back to 1.
    if (TextAfter) TextAfter->GetTransform().SetLocalScale({kToastAfterPopScale, kToastAfterPopScale, kToastAfterPopScale});
    co_await ToastFadeOut(delay);
}

void ControlToastItem::SetTextAfter(std::string text) {
    if (TextAfter) TextAfter->SetText(std::move(text));
}

engine::Task<void> ControlToastItem::ToastMessageText(std::string title, std::string before, std::string after, float delay) {
    engine::Ref<ControlToastItem> self = this;
    co_await ShowArrowStart(std::move(title), std::move(before));
    if (!self) co_return;
    co_await ShowArrowEnd(std::move(after), delay);
}

engine::Task<void> ControlToastItem::ToastMessageFloat(std::string title, std::string before, std::string after,
                                                       float beforeValue, float afterValue, std::string decimalPoint,
                                                       float delay) {
    engine::Ref<ControlToastItem> self = this;
    co_await ShowArrowStart(std::move(title), engine::Format(before, beforeValue));
    if (!self) co_return;
    const float step = (afterValue - beforeValue) / static_cast<float>(IntervalCount);
    float value = beforeValue;
    // Shows 12 intermediate values, 0.05 s apart, so counting takes about 0.6 s. From 0 to 26 the
    // step is 2 and the loop shows 2, 4 and so on up to 24.
    for (int32_t k = 1; k < IntervalCount; ++k) {
        value += step;
        SetTextAfter(engine::Format(after, engine::ToString(value, decimalPoint)));
        co_await engine::Delay(WaitInterval);
        if (!self) co_return;
    }
    // The end value is formatted from `afterValue` itself, so rounding errors summed up in `value`
    // do not reach the final number.
    co_await ShowArrowEnd(engine::Format(after, engine::ToString(afterValue, decimalPoint)), delay);
}

engine::Task<void> ControlToastItem::ToastMessageInt(std::string title, std::string before, std::string after,
                                                     int32_t beforeValue, int32_t afterValue, float delay) {
    engine::Ref<ControlToastItem> self = this;
    co_await ShowArrowStart(std::move(title), engine::Format(before, beforeValue));
    if (!self) co_return;
    // The subtraction is done in int32_t before the cast, so the difference between the two values
    // must fit in that type.
    const float step = static_cast<float>(afterValue - beforeValue) / static_cast<float>(IntervalCount);
    for (int32_t k = 1; k < IntervalCount; ++k) {
        SetTextAfter(engine::Format(after, ToastCountedInt(beforeValue, step, k)));
        co_await engine::Delay(WaitInterval);
        if (!self) co_return;
    }
    co_await ShowArrowEnd(engine::Format(after, afterValue), delay);
}

engine::Task<void> ControlToastItem::ToastFadeIn() {
    // Nothing in this sequence depends on the toast's arguments, so it is built once and replayed
    // for every arrow toast.
    if (seqValueFadeIn.IsActive()) {
        seqValueFadeIn.Restart();
    } else {
        seqValueFadeIn = engine::tweens::NewSequence();
        seqValueFadeIn.Insert(0.0f, engine::tweens::LocalMoveY(GetTransform(), 0.0f, FadeInterval));
        const engine::Color white = engine::Color::White();
        InsertToastColor(seqValueFadeIn, 0.0f, ImageBG, white, FadeInterval);
        InsertToastColor(seqValueFadeIn, 0.0f, TextValueTitle, white, FadeInterval);
        InsertToastColor(seqValueFadeIn, 0.0f, TextBefore, white, FadeInterval);
        InsertToastColor(seqValueFadeIn, 0.0f, TextAfter, white, FadeInterval);
        InsertToastColor(seqValueFadeIn, 0.0f, ImageArrow, white, FadeInterval);
        seqValueFadeIn.SetAutoKill(false);
    }
    auto faded = seqValueFadeIn.WaitForCompletion();
    co_await faded;
}

engine::Task<void> ControlToastItem::ToastFadeOut(float /*delay*/) {
    engine::Ref<ControlToastItem> self = this;
    if (seqValueFadeOut.IsActive()) {
        seqValueFadeOut.Restart();
    } else {
        seqValueFadeOut = engine::tweens::NewSequence();
        if (TextAfter) seqValueFadeOut.Insert(0.0f, engine::tweens::Scale(TextAfter->GetTransform(), 1.0f, FadeInterval));
        // The pop ends at 0.2 s and the 2 s stay follows, so the graphics start to leave at 2.2 s
        // and are transparent at 2.4 s. No callback hides RectValue; the next InitToast does that.
        const float fadeOutAt = FadeInterval + DelayInterval;
        seqValueFadeOut.Insert(fadeOutAt, engine::tweens::LocalMoveY(GetTransform(), -FadePositionY, FadeInterval));
        InsertToastColor(seqValueFadeOut, fadeOutAt, ImageBG, ColorClear, FadeInterval);
        InsertToastColor(seqValueFadeOut, fadeOutAt, TextValueTitle, ColorClear, FadeInterval);
        InsertToastColor(seqValueFadeOut, fadeOutAt, TextBefore, ColorClear, FadeInterval);
        InsertToastColor(seqValueFadeOut, fadeOutAt, TextAfter, ColorClear, FadeInterval);
        InsertToastColor(seqValueFadeOut, fadeOutAt, ImageArrow, ColorClear, FadeInterval);
        seqValueFadeOut.SetAutoKill(false);
    }
    auto faded = seqValueFadeOut.WaitForCompletion();
    co_await faded;
    if (!self) co_return;
    // Comes last because the manager may reuse the item once it is back in the pool.
    ToastMessageManager::ToastEnqueue(*this);
}

// With auto-kill off, finishing does not remove the sequences, so they are killed here before
// their targets go away.
void ControlToastItem::OnDestroy() {
    seqNormal.Kill();
    seqValueFadeIn.Kill();
    seqValueFadeOut.Kill();
}

}  // namespace Tonvale::UI
