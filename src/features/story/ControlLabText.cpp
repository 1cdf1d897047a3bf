/*
 * Types one log entry and paces the log. Setup has to come first, since it fills contentString and
 * lays out the hidden copy that Play and PlaceMarker measure. The flag play is true while the
 * entry types: it keeps the keyboard loop running and decides what a tap means, while doNext
 * carries a later tap from OnAccel into Play's waiting loop.
 */
#include "features/story/ControlLabText.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Typewriter.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kLabNoBreakSpace = "\u00A0";

std::string LabNoBreakSpaces(std::string text) {
    std::string out;
    // A no-break space takes two bytes in UTF-8, so each space adds one: 100 bytes with 20 spaces
    // become 120, within the 125 reserved.
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        if (c == ' ')
            out += kLabNoBreakSpace;
        else
            out += c;
    }
    return out;
}

// Code points, tags included.
int32_t LabCharacterCount(std::string_view text) {
    int32_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte no-break space
    // counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void ControlLabText::Awake() {
    if (ButtonAccel) TextDisposable = ButtonAccel->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnAccel(); });
}

void ControlLabText::Setup(std::string prePosition, std::string back) {
    if (TMPUISelf) TMPUISelf->SetText("");
    contentString = LabNoBreakSpaces(std::move(prePosition) + std::move(back));
    if (TMPUIHidden) TMPUIHidden->SetText(Util::RemoveRichText(contentString));
    // The row is as tall as the whole entry from the start, so the log does not jump while it types.
    if (RectSelf && TMPUIHidden)
        RectSelf->SetSizeDelta({RectSelf->SizeDelta().x, std::max(MinimumHeight, TMPUIHidden->PreferredHeight() + 6.0f)});
    if (IamgeMarker) IamgeMarker->GetGameObject().SetActive(false);
}

void ControlLabText::OnAccel() {
    // While typing, a tap makes the tween five times as fast, so 40 characters take 0.4 seconds
    // instead of 2. After that it ends the wait.
    if (play)
        typing.SetTimeScale(AccelTimeScale);
    else
        doNext = true;
}

engine::Task<void> ControlLabText::Play() {
    engine::Ref<ControlLabText> self = this;
    // Must be set before the keyboard loop starts, because the loop ends when it finds play false.
    play = true;
    doNext = false;
    // An earlier loop would otherwise click alongside the new one.
    if (keyboardTask.IsValid()) keyboardTask.Stop();
    keyboardTask = StartTask(KeyboardSoundLoop());
    SFXDisposable = engine::Subscription([self] {
        if (self && self->keyboardTask.IsValid()) self->keyboardTask.Stop();
    });
    if (TMPUISelf) {
        const float duration = SecondsPerCharacter * static_cast<float>(LabCharacterCount(contentString));
        typing = engine::tweens::TypeText(*TMPUISelf, contentString, duration).SetEase(engine::Ease::Linear);
        auto typed = typing.WaitForCompletion();
        co_await typed;
        if (!self) co_return;
    }
    PlaceMarker();
    play = false;
    float waited = 0.0f;
    // The tap is polled every 0.1 seconds, so it is noticed within about one step; without a tap
    // some 30 steps pass.
    while (!doNext && waited < NextWait) {
        co_await engine::Delay(NextWaitStep);
        if (!self) co_return;
        waited += NextWaitStep;
    }
    if (IamgeMarker) IamgeMarker->GetGameObject().SetActive(false);
}

void ControlLabText::PlaceMarker() {
    if (!IamgeMarker) return;
    if (TMPUIHidden) {
        const engine::Vector2 last = TMPUIHidden->LastCharacterPosition();
        const float width = TMPUIHidden->LastCharacterWidth();
        const float line = static_cast<float>(TMPUIHidden->ShownFontSize());
        // At font size 24 the marker sits 12 to the right of the last character's end and 16.8
        // below its position. These are the hidden text's coordinates, so the marker has to be its
        // child.
        if (engine::RectTransform* marker = engine::RectTransformOf(IamgeMarker->GetGameObject()))
            marker->SetLocalPosition({last.x + width + line * 0.5f, last.y - line * 0.7f, 0.0f});
    }
    IamgeMarker->GetGameObject().SetActive(true);
}

// Clicks on the keyboard while the entry types, never the same key twice in a row.
engine::Task<void> ControlLabText::KeyboardSoundLoop() {
    engine::Ref<ControlLabText> self = this;
    while (self && self->play) {
        int32_t next = engine::Random::Range(0, KeyboardSoundCount - 1);
        // Leaves out the previous sound by shifting the draws from it upwards: with previousSound
        // 2, draws 0 and 1 stay, while 2, 3 and 4 become 3, 4 and 5.
        if (next >= self->previousSound) ++next;
        self->previousSound = next;
        const int32_t frame = engine::Time::FrameCount();
        auto click = VodiVoza::UI::SceneManager::PlaySfxAsync(std::string(KeyboardSounds[next]), engine::Random::Range(0.8f, 1.2f),
                                                              engine::Random::Range(0.06f, 0.18f));
        co_await click;
        // Without sound (muted, or a missing clip) the next click still waits for a new frame.
        if (engine::Time::FrameCount() == frame) co_await engine::NextFrame();
    }
}

void ControlLabText::DestroyAction() {
    // Closing the popup calls this for the current entry and OnDestroy calls it again, so each
    // step has to bear repeating.
    TextDisposable.Dispose();
    SFXDisposable.Dispose();
    typing.Kill();
    if (keyboardTask.IsValid()) keyboardTask.Stop();
    keyboardTask = engine::TaskHandle();
    play = false;
}

void ControlLabText::OnDestroy() { DestroyAction(); }

}  // namespace Tonvale::UI
