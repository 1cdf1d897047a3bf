#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class AudioClip;
class AudioSource;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class PopupCrazy;

struct PopupCrazyArgs : VodiVoza::IPopupArgs<PopupCrazy> {
    explicit PopupCrazyArgs(std::string content = {}) : Content(std::move(content)) {}
    std::string Content;
};

// The April-fools show: a music show of tweened characters, cued from the start of the music. The cue lists,
// the offset and the pictures are the template's; without cues the show only starts its clip and music.
class PopupCrazy : public Popup, public VodiVoza::IPopupSetupAsync<PopupCrazy> {
public:
    static constexpr std::string_view TypeName = "PopupCrazy";
    static constexpr std::string_view ClipName = "CTR_CRAZY";

    // Cue records; every time is in seconds from the start of the music.
    struct ActionDuration {
        float Duration = 0.0f;
    };
    struct VoskCrazy {
        float Duration = 0.0f;
        int32_t Height = 0;
    };
    struct VoskFace {
        float Duration = 0.0f;
    };
    struct SakuraSize {
        float Duration = 0.0f;
        engine::Vector2 Size{1.0f, 1.0f};
    };
    struct EarlyRotaion {
        float Duration = 0.0f;
        float Rotation = 0.0f;
        float RotateDuration = 0.0f;
        engine::Vector2 Position{0.0f, 0.0f};
    };

    std::string PopupTitle() const override { return "Crazy"; }
    // Pauses the background music (the popup leaves it paused) and resets the stage.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCrazy>> popupArgs) override;

    // The stage before the show: the play button, the characters' places, the backgrounds' split, the
    // clip at its start and every group stopped.
    void Reset();
    // What the play button does: reset, hide the button, play the clip and begin the show.
    void PlayShow();
    bool IsShowRunning() const { return showStarted; }

    engine::Ref<AnimationController> AnimationMain;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> Music;
    // The built-in music taken when the show starts without a clip of its own.
    std::string MusicPath;
    std::array<engine::Ref<engine::RectTransform>, 4> ImageBG;
    std::array<engine::Ref<engine::RectTransform>, 4> RectCharacters;
    engine::Ref<CImage> Vosk;
    engine::Ref<engine::RectTransform> VoskPivot;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteVoskFace;
    engine::Ref<CImage> Sakura;
    engine::Ref<CImage> SakuraWave;
    engine::Ref<CImage> Early;
    engine::Ref<CImage> ggon;
    // Where the cues stand against the music, in seconds.
    float sync = 0.0f;
    // The face group's pops stop after the entry at this position.
    int32_t Test = 0;
    std::vector<ActionDuration> ActionList;
    std::vector<VoskCrazy> VoskCrazyList;
    std::vector<VoskFace> VoskFaceList;
    std::vector<SakuraSize> SakuraSizeList;
    std::vector<EarlyRotaion> EarlyRotationList;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartMusic();
    void BuildCueGroups();
    void Pop(int32_t height);
    void ShowFace(size_t index);
    void SakuraCue();
    void EarlyCue();
    void FinaleCue();
    void StopGroups();
    void PlaceEarly();
    // Where a cue stands in a group built now, so that it fires `duration` seconds after the music
    // starts; a cue already past fires as the group starts.
    float CueTime(float duration) const;

    engine::Tween faceGroup, popGroup, actionGroup, earlyGroup, sakuraGroup, ggonGroup;
    // The delayed half of the show's start (the music or the groups, by the sign of `sync`).
    engine::Tween showStart;
    bool showStarted = false;
    // When the music starts (or started), on the scaled clock the tweens run on.
    double musicStartsAt = 0.0;
};

}  // namespace Tonvale::UI
