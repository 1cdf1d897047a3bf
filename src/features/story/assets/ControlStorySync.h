#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

class AnimationController;

namespace Tonvale::UI {

class Rotate;

// The sync calibration inside a story: taps against a metronome measure the offset, buttons fine-tune
// it, and saving stores it in "Sync" and ends the wait that any command row starts. The music and the
// preview stay paused while it exists.
class ControlStorySync : public ControlStoryAsset {
public:
    static constexpr int32_t TapCount = 4;

    engine::Ref<engine::GameObject> RectTap;
    engine::Ref<engine::GameObject> RectSync;
    // Clicks when the pointer goes down on it.
    engine::Ref<engine::Button> ButtonTap;
    // Plays a two-second loop with its click one second in; its time is the measuring clock.
    engine::Ref<engine::AudioSource> Metronome;
    engine::Ref<engine::Button> ButtonRetry;
    engine::Ref<engine::Button> ButtonRetry2;
    engine::Ref<engine::Button> ButtonSave;
    engine::Ref<engine::Button> ButtonSyncP1;
    engine::Ref<engine::Button> ButtonSyncP5;
    engine::Ref<engine::Button> ButtonSyncP10;
    engine::Ref<engine::Button> ButtonSyncM1;
    engine::Ref<engine::Button> ButtonSyncM5;
    engine::Ref<engine::Button> ButtonSyncM10;
    engine::Ref<engine::Text> TextSync;
    engine::ReactiveProperty<int32_t> step{0};
    // Seconds, in single precision; negative when the taps come after the click.
    engine::ReactiveProperty<float> sync{-0.1f};
    bool bgmState = false;
    bool previewState = false;
    bool syncEnd = false;

    // Any command waits until the offset has been saved.
    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    void OnTap();
    void OnClickRetry();
    void OnClickRetry2();
    void OnClickSync(float delta);
    void OnClickSave();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPanels(bool measuring);
    void GiveBackMusic();
    bool audioTaken = false;
    // The taps are timed against the metronome as play times them against the music.
    engine::LowLatencyAudio lowLatency;
};

// The gear frame: its gears wind back and spin up when it is enabled, and it plays its closing clip
// when hidden.
class ControlGearUI : public engine::Component {
public:
    enum class AnimationClip { CTR_GEAR_UI = 0, CTR_GEAR_UI_HIDE = 1 };
    static constexpr std::string_view CTR_GEAR_UI = "CTR_GEAR_UI";
    static constexpr std::string_view CTR_GEAR_UI_HIDE = "CTR_GEAR_UI_HIDE";
    static constexpr float SpinUpDuration = 2.0f;

    std::vector<engine::Ref<Rotate>> RotateDeco;
    engine::Ref<AnimationController> AnimationGear;

    void AnimEvent();
    void RotateDecoEvent(int32_t index);
    engine::Task<void> GearHide();

protected:
    void OnEnable() override;
};

// The gear frame as a story asset: it fills its slot on show and plays the gears' closing on hide.
class ControlStoryGearUI : public ControlStoryAsset {
public:
    engine::Ref<UI::ControlGearUI> ControlGearUI;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> Hide(ControlScriptItem2 row) override;
};

}  // namespace Tonvale::UI
