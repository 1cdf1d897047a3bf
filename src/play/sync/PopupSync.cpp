/*
 * Measures how far a player's taps lie from a looping metronome's beat and saves the offset. Two
 * reactive properties carry the state: taps and buttons change step and sync, and ShowStep and
 * ShowSync, subscribed in SetupAsync, redraw from them. Update turns the metronome's time into a
 * phase that wraps on the shifted beat and flashes the highlight there. OnClickOk writes the
 * result to UserConfigs, and OnDestroy gives back the audio that SetupAsync paused.
 */
#include "play/sync/PopupSync.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/sync/ControlSyncButton.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

constexpr engine::Vector3 kSyncFlashScale{2.0f, 2.0f, 1.0f};
// Each frame the flash images move this share of the way to their full size.
constexpr float kSyncScaleShare = 0.1f;
// A wrap of the phase this early in the clip is the clip's start, not a beat.
constexpr float kSyncEarliestBeat = 0.02f;
constexpr float kSyncVisualPopDrop = 20.0f;
constexpr float kSyncVisualPopSeconds = 0.1f;

// Hands the subscription to the owner and drops the event's arguments, so pointer taps and button
// clicks bind alike. An empty widget reference is skipped.
template <class Widget, class... Args>
void SyncBind(engine::Component& owner, const engine::Ref<Widget>& widget, engine::UiEvent<Args...> Widget::*event,
              std::function<void()> action) {
    if (widget) owner.AddSubscription(ListenTo(*widget, (*widget).*event, [action](const Args&...) { action(); }));
}

void SyncShow(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Closes a tenth of the remaining gap per call, so x goes 1, 1.1, 1.19 and nears 2 ever more
// slowly, until Flash sets it back to 1.
void SyncGrowToward(engine::Image* image) {
    if (image == nullptr) return;
    engine::Transform& transform = image->GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(scale + (kSyncFlashScale - scale) * kSyncScaleShare);
}

}  // namespace

// fmod folds the time into one loop: a tap at 1.08 s gives -0.08. One at 0.95 s gives 0.05, which
// SetSyncValue cuts to 0 if it is the first tap.
float PopupSync::TapResult(float seconds) { return BeatSeconds - std::fmod(seconds, LoopSeconds); }

float PopupSync::TapWeight(int32_t taken) { return std::clamp(1.0f - 0.25f * static_cast<float>(taken), 0.0f, 1.0f); }

std::string PopupSync::SyncLabel(float value) {
    const float milliseconds = (value - CONSTANTS::SYNC_DEFAULT_VALUE) * 1000.0f;
    return engine::Format("{0}ms", static_cast<int32_t>(milliseconds));
}

std::string PopupSync::VisualSyncLabel(float phase) {
    int32_t milliseconds = static_cast<int32_t>(phase * 1000.0f);
    // A phase in the loop's second half counts back from the next beat: 1.95 s gives 1950, then
    // -50, while 0.25 s stays 250.
    if (milliseconds > 1000) milliseconds -= 2000;
    return engine::Format("{0}ms", milliseconds);
}

void PopupSync::SetSyncValue(float value) { sync.SetValue(std::clamp(value, MinSync, MaxSync)); }

engine::Task<void> PopupSync::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSync>>) {
    UserConfigs::IsFirstSync.SetValue(false);
    // Both states are read before the pauses, while they still tell what was playing; OnDestroy
    // resumes by them.
    bgmState = SceneManager::GetBGMState();
    previewState = SceneManager::IsPreviewPlaying();
    SceneManager::SetBgmPause(true);
    SceneManager::SetPreviewPause(true);
    audioTaken = true;

    sync.SetValue(CONSTANTS::SYNC_DEFAULT_VALUE);
    AddSubscription(step.Subscribe([this](int32_t value) { ShowStep(value); }));
    AddSubscription(sync.Subscribe([this](float value) { ShowSync(value); }));
    Bind();
    if (ImageTap) {
        ImageTap->color = CLEAR;
        ImageTap->GetTransform().SetLocalScale(engine::Vector3::One());
    }

    const float stored = UserConfigs::Sync.Value();
    // A stored value other than the default skips the measuring: a step of TapCount makes ShowStep
    // open the result view, and the stored value passes the same clamp as a tap.
    if (stored != CONSTANTS::SYNC_DEFAULT_VALUE) {
        step.SetValue(TapCount);
        SetSyncValue(stored);
    }
    co_return;
}

void PopupSync::Bind() {
    SyncBind(*this, ButtonTap, &ControlSyncButton::OnTap, [this] { OnTap(); });
    SyncBind(*this, ButtonVisualSync, &ControlSyncButton::OnTap, [this] { OnTapVisualSync(); });
    SyncBind(*this, ButtonRetry, &engine::Button::onClick, [this] { OnClickRetry(); });
    SyncBind(*this, ButtonRetry2, &engine::Button::onClick, [this] { OnClickRetry(); });
    SyncBind(*this, ButtonSyncP1, &engine::Button::onClick, [this] { OnClickSync(0.001f); });
    SyncBind(*this, ButtonSyncP5, &engine::Button::onClick, [this] { OnClickSync(0.005f); });
    SyncBind(*this, ButtonSyncP10, &engine::Button::onClick, [this] { OnClickSync(0.01f); });
    SyncBind(*this, ButtonSyncM1, &engine::Button::onClick, [this] { OnClickSync(-0.001f); });
    SyncBind(*this, ButtonSyncM5, &engine::Button::onClick, [this] { OnClickSync(-0.005f); });
    SyncBind(*this, ButtonSyncM10, &engine::Button::onClick, [this] { OnClickSync(-0.01f); });
    SyncBind(*this, ButtonOk, &engine::Button::onClick, [this] { OnClickOk(); });
    SyncBind(*this, ButtonCancel, &engine::Button::onClick, [this] { OnClickCancel(); });
    SyncBind(*this, ButtonChangeModeVisualSync, &engine::Button::onClick, [this] { OnClickChangeModeVisualSync(); });
}

void PopupSync::ShowStep(int32_t value) {
    for (std::size_t i = 0; i < ImageHit.size(); ++i) SyncShow(ImageHit[i], static_cast<int32_t>(i) < value);
    const bool measuring = value < TapCount;
    SyncShow(Set, measuring);
    SyncShow(Check, !measuring);
    SyncShow(ButtonDetails, !measuring);
    // Step 0 also resets the estimate, which OnClickRetry relies on.
    if (value <= 0) {
        sync.SetValue(CONSTANTS::SYNC_DEFAULT_VALUE);
        if (TextStep) TextStep->SetText("TOUCH");
    } else if (measuring && TextStep) {
        TextStep->SetText(std::to_string(TapCount - value));
    }
}

void PopupSync::ShowSync(float value) {
    if (TextSync) TextSync->SetText(SyncLabel(value));
}

void PopupSync::Flash(engine::Image& image) {
    // An earlier fade must end first, or it would go on changing the colour of the new flash.
    // CLEAR is white too, so only the alpha fades; the growth comes from Update.
    engine::TweenManager::Kill(image);
    image.color = engine::Color::White();
    engine::tweens::ColorTo(image, CLEAR, FlashSeconds);
    image.GetTransform().SetLocalScale(engine::Vector3::One());
}

void PopupSync::Update() {
    Popup::Update();
    if (Metronome) {
        const float t = Metronome->Time();
        // Adding 1 puts the wrap on the beat and keeps the sum from going negative, since sync is
        // no lower than -1. With a sync of -0.08 the wrap comes at 1.08 s, where such a tap fell.
        const float phase = std::fmod(t + sync.Value() + 1.0f, LoopSeconds);
        if (phase < prevTime && t > kSyncEarliestBeat && ImageHighlight) Flash(*ImageHighlight);
        prevTime = phase;
    }
    SyncGrowToward(ImageHighlight.Get());
    SyncGrowToward(ImageTap.Get());
}

void PopupSync::OnTap() {
    const float t = Metronome ? Metronome->Time() : 0.0f;
    const float res = TapResult(t);
    // The weight must be read before step goes up. The first tap, at weight 1, replaces the
    // default outright; if it gave -0.08 and the second measures -0.12, the estimate becomes -0.08
    // - 0.04 * 0.75 = -0.11.
    const float weight = TapWeight(step.Value());
    const float current = sync.Value();
    SetSyncValue(current + (res - current) * weight);
    step.SetValue(step.Value() + 1);
    if (ImageTap) Flash(*ImageTap);
}

void PopupSync::OnTapVisualSync() {
    if (!visualNoteInFlight || !TextVisualSync) return;
    TextVisualSync->SetText(VisualSyncLabel(prevTime));
    engine::RectTransform* rect = engine::RectTransformOf(TextVisualSync->GetGameObject());
    if (rect == nullptr) return;
    engine::TweenManager::Kill(*rect);
    const engine::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({place.x, place.y - kSyncVisualPopDrop});
    rect->SetLocalScale({0.8f, 0.8f, 1.0f});
    engine::Sequence pop = engine::tweens::NewSequence();
    pop.Insert(0.0f, engine::tweens::AnchorPos(*rect, place, kSyncVisualPopSeconds));
    pop.Insert(0.0f, engine::tweens::Scale(*rect, 1.2f, kSyncVisualPopSeconds));
    pop.Insert(kSyncVisualPopSeconds, engine::tweens::Scale(*rect, 1.0f, kSyncVisualPopSeconds));
}

void PopupSync::OnClickRetry() {
    SyncShow(Guide, false);
    step.SetValue(0);
}

void PopupSync::OnClickSync(float delta) { SetSyncValue(sync.Value() + delta); }

void PopupSync::OnClickOk() {
    const float value = sync.Value();
    UserConfigs::Sync.SetValue(value);
    // The test takes the whole saved offset, not its distance from the default that SyncLabel
    // shows.
    if (std::fabs(value) > CONSTANTS::SYNC_CHARMING_END_ABSOLUTE_VALUE) UserConfigs::PlaySe.SetValue(0.0f);
    Close();
}

// The stored setting stays as it was, since sync is the popup's own value until OnClickOk.
void PopupSync::OnClickCancel() { Close(); }

void PopupSync::OnClickChangeModeVisualSync() {
    currentSyncMode = SyncMode::VISUAL_SYNC;
    SyncShow(RectUI, false);
    SyncShow(RectVisualSync, true);
}

void PopupSync::OnDestroy() {
    // The flag keeps a popup that never ran SetupAsync from resuming anything, and clearing it
    // lets the resume happen once. Music or preview whose state was false at the start is left
    // alone.
    if (audioTaken) {
        audioTaken = false;
        if (bgmState) SceneManager::SetBgmPause(false);
        if (previewState) SceneManager::SetPreviewPause(false);
    }
    Popup::OnDestroy();
}

}  // namespace Tonvale::UI
