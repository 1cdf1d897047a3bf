#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/scenes/SceneRoot.h"
#include "models/play/PlayType.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace VodiVoza::UI {
class SceneParameters;
}

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::Models {
class Map;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class ControlAdPlayListDifficultyMode;
class ControlAdPlayListReady;
class ControlAstralBoost;
class ControlCharacterBase;
class ControlOptionCharming;
class ControlOptionGamePatternMode;
class ControlOptionGameRestrictionMode;
class ControlOptionNoteSpeed;
class ControlPlayCustomizationShortCut;
class ControlPopupGlobalPlayOption2UI;
class ControlUserPlaySkin;
class IGlobalPlayOption;
class PopupAdPlayOption;

struct PopupAdPlayOptionArgs : VodiVoza::IPopupArgs<PopupAdPlayOption> {
    PopupAdPlayOptionArgs(std::shared_ptr<const Models::Track> track, int32_t mode, IGlobalPlayOption* globalPlayOption)
        : Track(std::move(track)), mode(mode), GlobalPlayOption(globalPlayOption) {}
    std::shared_ptr<const Models::Track> Track;
    // The difficulty mode to open at.
    int32_t mode = 0;
    IGlobalPlayOption* GlobalPlayOption = nullptr;
};

// The option popup of an ad play: the track row, the difficulty selector, the play options and the ready
// panel. Its start checks the rotation and the ad cap, the costs, shows a rewarded ad, and only when the
// reward arrives tests the rotation again and opens the play on the server, always as an ad play.
class PopupAdPlayOption : public Popup, public VodiVoza::IPopupSetupAsync<PopupAdPlayOption> {
public:
    static constexpr std::string_view TypeName = "PopupAdPlayOption";
    // The step between the slide animations.
    static constexpr float waitForSeconds = 0.05f;
    static constexpr float CharacterFadeDuration = 0.5f;

    enum class AnimationUIType : int32_t { SCENE_PLAYLIST_RIGHT = 0, CTR_BACKBUTTON = 1, END = 2 };
    static std::string AnimationUIName(AnimationUIType type);

    std::string PopupTitle() const override { return "play_option"; }
    // Removes the popup once it may end, runs the closing sequence when idle, else ignores the request.
    void Close() override;
    // Takes the arguments and starts the set-up task; ends at once.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAdPlayOption>> popupArgs) override;
    // The start button: the rotation, the cap and the chart, then the costs and the rewarded ad.
    virtual void ClickGameStart();
    // After the reward: the rotation again, the audio, "/api/adplay/start" and the play scene.
    engine::Task<void> AdPlayStartAsync();

    void OnClickChangeDifficultyMode(int32_t mode);
    void OnClickChangeFingerMode();
    void OnClickChangeLunatic();
    void OnClickSuggestionOption();
    void RefreshReadyCost();
    void RefreshUserPlayOption();

    // The template's widgets.
    engine::Ref<Tonvale::UI::ControlPopupGlobalPlayOption2UI> UI;
    engine::Ref<Tonvale::UI::ControlOptionCharming> ControlOptionCharming;
    engine::Ref<Tonvale::UI::ControlOptionNoteSpeed> ControlOptionNoteSpeed;
    engine::Ref<Tonvale::UI::ControlOptionGamePatternMode> ControlOptionPatternMode;
    engine::Ref<Tonvale::UI::ControlOptionGameRestrictionMode> ControlOptionGameRestictionMode;
    engine::Ref<Tonvale::UI::ControlUserPlaySkin> ControlUserPlaySkin;
    engine::Ref<Tonvale::UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutSticker;
    engine::Ref<Tonvale::UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutDetail;
    engine::Ref<Tonvale::UI::ControlAdPlayListReady> ControlAdPlayListReady;
    engine::Ref<Tonvale::UI::ControlAdPlayListDifficultyMode> ControlAdPlayListDifficultyMode;
    engine::Ref<Tonvale::UI::ControlAstralBoost> ControlAstralBoost;
    engine::Ref<Tonvale::UI::ControlCharacterBase> ControlCharacter;
    // The popup's own source for the track preview.
    engine::Ref<engine::AudioSource> audioSource;

    // The popup's state.
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    int32_t currentDifficultiMode = 0;
    bool isBgmPlaying = false;
    bool isPreviewPlaying = false;
    IGlobalPlayOption* GlobalPlayOption = nullptr;
    bool lunaticMode = false;
    std::shared_ptr<Models::Map> targetMap;
    Tonvale::SceneRoot sceneRoot = Tonvale::SceneRoot::SCENE_PLAYLIST;
    Models::PlayType playType = Models::PlayType::AD_PLAY;
    std::shared_ptr<VodiVoza::UI::SceneParameters> param;
    bool IsEnd = false;
    bool EscControl = false;

protected:
    // Binds the buttons and puts the slide animations at the start of their clips.
    void Awake() override;

private:
    engine::Task<void> SetupOptionAsync(std::shared_ptr<const Models::Track> track, Models::PlayType playType,
                                        IGlobalPlayOption* ibasicplay);
    engine::Task<void> SetCharacter();
    engine::Task<void> InitOptionUIAsync();
    // The costs, the first-play tutorial and the rewarded ad.
    engine::Task<void> CostCheckAsync();
    engine::Task<void> LunaticAsync();
    engine::Task<void> SuggestionOptionAsync();
    engine::Task<void> CloseAction();
    void SetPreventTouch(bool on);
    void RefreshTrackRow();
    // The opener is still there to be asked.
    bool IsOpenerAlive() const;

    engine::Ref<engine::Object> openerObject;
    bool openerIsObject = false;
};

}  // namespace Tonvale::UI
