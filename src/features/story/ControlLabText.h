#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// One entry of the lab story's log: types itself with keyboard clicks, marks its end and waits up to
// three seconds, or for a tap, before the next entry. A tap while typing speeds the typing up.
class ControlLabText : public engine::Component {
public:
    static constexpr float SecondsPerCharacter = 0.05f;
    static constexpr float AccelTimeScale = 5.0f;
    static constexpr float NextWait = 3.0f;
    static constexpr float NextWaitStep = 0.1f;
    static constexpr float MinimumHeight = 36.0f;
    static constexpr int32_t KeyboardSoundCount = 6;
    static constexpr std::string_view KeyboardSounds[KeyboardSoundCount] = {
        "sfx/sfx_keyboard_a", "sfx/sfx_keyboard_b", "sfx/sfx_keyboard_c",
        "sfx/sfx_keyboard_d", "sfx/sfx_keyboard_e", "sfx/sfx_keyboard_f"};

    // `prePosition` heads the entry (the speaker's name, or empty); `back` is its text.
    void Setup(std::string prePosition, std::string back);
    // Types the entry, shows the marker and waits for a tap or three seconds.
    engine::Task<void> Play();
    // Stops the typing and the sounds and releases the subscriptions.
    void DestroyAction();

    engine::Ref<CRichText> TMPUISelf;
    // The whole entry without tags, laid out where the typing ends: it places the marker.
    engine::Ref<CRichText> TMPUIHidden;
    engine::Ref<CButton> ButtonAccel;
    engine::Ref<engine::Image> IamgeMarker;
    engine::Ref<engine::RectTransform> RectSelf;

    std::string contentString;
    bool play = false;
    bool doNext = false;
    // The keyboard sound played last (0 to 5).
    int32_t previousSound = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAccel();
    void PlaceMarker();
    engine::Task<void> KeyboardSoundLoop();

    engine::Tween typing;
    engine::TaskHandle keyboardTask;
    engine::Subscription TextDisposable;
    engine::Subscription SFXDisposable;
};

}  // namespace Tonvale::UI
