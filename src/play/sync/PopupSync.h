#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Color.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/util/CONSTANTS.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class ControlSyncButton;
class PopupSync;

struct PopupSyncArgs : VodiVoza::IPopupArgs<PopupSync> {};

enum class SyncMode : int32_t { NONE = 0, VISUAL_SYNC = 1 };

// The audio offset calibration: a metronome loops every two seconds with its beat one second in, the
// player taps along four times, and a weighted running estimate becomes "Sync". The result can be
// fine-tuned before it is saved. Music and preview pause while it is open.
class PopupSync : public Popup, public VodiVoza::IPopupSetupAsync<PopupSync> {
public:
    static constexpr std::string_view TypeName = "PopupSync";
    static constexpr int32_t TapCount = 4;
    // The metronome's loop and where its beat lies in it, in seconds.
    static constexpr float LoopSeconds = 2.0f;
    static constexpr float BeatSeconds = 1.0f;
    static constexpr float FlashSeconds = 0.5f;
    static constexpr float MinSync = -1.0f;
    static constexpr float MaxSync = 0.0f;
    static constexpr engine::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

    std::string PopupTitle() const override { return "setting_detail_sync"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSync>> popupArgs) override;

    // Keeps `value` within -1 .. 0.
    void SetSyncValue(float value);

    // The offset a tap `seconds` into the loop measures: 0 on the beat, negative when late.
    static float TapResult(float seconds);
    // How much the tap after `taken` taps moves the estimate: 1, 0.75, 0.5, 0.25, then 0.
    static float TapWeight(int32_t taken);
    // The value label: the distance from the default in whole milliseconds, cut toward zero.
    static std::string SyncLabel(float value);
    // The visual view's label of a phase in seconds: milliseconds, late ones past the loop's middle negative.
    static std::string VisualSyncLabel(float phase);

    void OnTap();
    void OnTapVisualSync();
    void OnClickRetry();
    // Fine-tuning by `delta` seconds.
    void OnClickSync(float delta);
    void OnClickOk();
    void OnClickCancel();
    void OnClickChangeModeVisualSync();

    engine::ReactiveProperty<float> sync{CONSTANTS::SYNC_DEFAULT_VALUE};
    engine::ReactiveProperty<int32_t> step{0};
    float prevTime = 0.0f;
    SyncMode currentSyncMode = SyncMode::NONE;
    bool bgmState = false;
    bool previewState = false;
    // A note of the visual view is on its way; nothing launches one yet.
    bool visualNoteInFlight = false;

    engine::Ref<engine::AudioSource> Metronome;
    engine::Ref<ControlSyncButton> ButtonTap;
    std::vector<engine::Ref<engine::GameObject>> ImageHit;
    engine::Ref<engine::Image> ImageTap;
    engine::Ref<engine::Image> ImageHighlight;
    engine::Ref<engine::Text> TextStep;
    engine::Ref<engine::Text> TextSync;
    engine::Ref<engine::GameObject> Set;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::GameObject> ButtonDetails;
    engine::Ref<engine::GameObject> Guide;
    engine::Ref<engine::Button> ButtonRetry;
    engine::Ref<engine::Button> ButtonRetry2;
    engine::Ref<engine::Button> ButtonOk;
    engine::Ref<engine::Button> ButtonCancel;
    engine::Ref<engine::Button> ButtonSyncP1;
    engine::Ref<engine::Button> ButtonSyncP5;
    engine::Ref<engine::Button> ButtonSyncP10;
    engine::Ref<engine::Button> ButtonSyncM1;
    engine::Ref<engine::Button> ButtonSyncM5;
    engine::Ref<engine::Button> ButtonSyncM10;
    engine::Ref<engine::Button> ButtonChangeModeVisualSync;
    engine::Ref<ControlSyncButton> ButtonVisualSync;
    engine::Ref<engine::Text> TextVisualSync;
    engine::Ref<engine::GameObject> RectUI;
    engine::Ref<engine::GameObject> RectVisualSync;

protected:
    void OnEnable() override { lowLatency.Hold(true); }
    void OnDisable() override { lowLatency.Hold(false); }
    void Update() override;
    void OnDestroy() override;

private:
    // The taps are timed against the metronome as play times them against the music.
    engine::LowLatencyAudio lowLatency;
    void Bind();
    void ShowStep(int32_t value);
    void ShowSync(float value);
    static void Flash(engine::Image& image);
    bool audioTaken = false;
};

}  // namespace Tonvale::UI
