#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/scenes/SceneRoot.h"
#include "models/items/RewardItem.h"
#include "models/play/CourseTrack.h"
#include "models/play/PlayType.h"

namespace engine {
class AudioSource;
class GameObject;
class Object;
class Texture;
}  // namespace engine

namespace VodiVoza::UI {
class SceneParameters;
}

namespace Tonvale {
class PlayListTrack;
class SocketPlayWithFriend;
}

namespace Tonvale::Models {
class DarkMoon;
class Map;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class ControlAstralBoost;
class ControlCharacterBase;
class ControlEmoticonList;
class ControlPlayWithFriendPlayListUser;
class ControlOptionCharming;
class ControlOptionGamePatternMode;
class ControlOptionGameRestrictionMode;
class ControlOptionNoteSpeed;
class ControlPlayListDifficultyMode;
class ControlPlayCustomizationShortCut;
class ControlPlayListReady;
class ControlPopupGlobalPlayOption2UI;
class ControlUserPlaySkin;
class IGlobalPlayOption;
class PopupGlobalPlayOption2;
class ScenePlayList;

struct PopupGlobalPlayOption2Args : VodiVoza::IPopupArgs<PopupGlobalPlayOption2> {
    using AddParamBag = std::shared_ptr<const VodiVoza::UI::SceneParameters>;

    // The restriction mode given by the opener.
    PopupGlobalPlayOption2Args(int32_t fixRestrictionMode, std::shared_ptr<const Models::Track> track, int32_t mode,
                               Models::PlayType playType, IGlobalPlayOption* globalPlayOption, SceneRoot sceneRoot,
                               std::optional<Models::RewardItem> price, AddParamBag addParam);
    // The player chooses the restriction mode.
    PopupGlobalPlayOption2Args(std::shared_ptr<const Models::Track> track, int32_t mode, Models::PlayType playType,
                               IGlobalPlayOption* globalPlayOption, SceneRoot sceneRoot,
                               std::optional<Models::RewardItem> price, AddParamBag addParam);
    // As above, keeping the song-select scene (the exhibition build).
    PopupGlobalPlayOption2Args(engine::Ref<ScenePlayList> scenePlayList, std::shared_ptr<const Models::Track> track,
                               int32_t mode, Models::PlayType playType, IGlobalPlayOption* globalPlayOption,
                               SceneRoot sceneRoot, std::optional<Models::RewardItem> price, AddParamBag addParam);
    // A course of those packs: no track, the course's rule set.
    PopupGlobalPlayOption2Args(std::vector<std::string> sendList, int32_t mode, Models::PlayType playType,
                               IGlobalPlayOption* globalPlayOption, SceneRoot sceneRoot,
                               std::optional<Models::RewardItem> price, AddParamBag addParam);
    // A dark-moon stage: 0 to 3 the default stages, from 4 on the special stage.
    PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t stageNum,
                               IGlobalPlayOption* globalPlayOption, std::optional<Models::RewardItem> price);
    // A dark-moon random play of the chart with that ID, at the default stage price.
    PopupGlobalPlayOption2Args(std::shared_ptr<const Models::DarkMoon> darkMoon, int64_t mapID,
                               IGlobalPlayOption* globalPlayOption);

    std::shared_ptr<const Models::Track> Track;
    int32_t mode = 0;
    Models::PlayType PlayType = Models::PlayType::FREE_PLAY;
    IGlobalPlayOption* GlobalPlayOption = nullptr;
    // Set by no constructor.
    std::shared_ptr<Models::Map> Map;
    std::optional<Models::RewardItem> PriceItem;
    AddParamBag AddParam;
    // -1 when the player may choose; above 0 fixes the restriction mode.
    int32_t FixRestrictionMode = -1;
    Tonvale::SceneRoot SceneRoot = Tonvale::SceneRoot::NONE;
    engine::Ref<Tonvale::UI::ScenePlayList> ScenePlaylist;
    std::vector<std::string> SendList;
    std::shared_ptr<const Models::DarkMoon> DarkMoon;
    bool IsDarkMoonRandomPlay = false;
};

// The popup before every single-track play, course and play with a friend: the chart and difficulty, the
// finger and lunatic modes, the play options, the play's cost on the ready panel, the track's preview and
// the player's character. Every option change is saved by the widget or chooser that makes it; the popup
// saves only the lunatic mode.
class PopupGlobalPlayOption2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupGlobalPlayOption2> {
public:
    static constexpr std::string_view TypeName = "PopupGlobalPlayOption2";
    // The step between the popup's UI animations.
    static constexpr float waitForSeconds = 0.05f;
    static constexpr float CharacterFadeDuration = 0.5f;

    enum class AnimationUIType : int32_t { SCENE_PLAYLIST_RIGHT = 0, CTR_BACKBUTTON = 1, END = 2 };
    static std::string AnimationUIName(AnimationUIType type);

    std::string PopupTitle() const override { return "play_option"; }
    // Copies the arguments and starts the set-up task; ends at once.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGlobalPlayOption2>> popupArgs) override;
    // The back key: closes at once once the popup is ending, else runs the closing unless it is ignored.
    void ClosePopup() override;

    // The ready button: checks the chart and, when the start may go on, runs the start.
    virtual void ClickGameStart();
    // The tutorial offer, the event-play offer, then the start.
    engine::Task<void> GameStartAsync();
    // The start of a normal play, ending in the scene switch or in a reported failure.
    engine::Task<void> GameStart();
    // The start of the seasonal event play.
    engine::Task<void> AprilFoolsPlay();
    // The first of the user's charts of the current track at that mode, or none.
    void SetTargetMap(int32_t mode);
    // The play switched to another track by a character skill.
    void SetOtherTrackAndMap(int64_t trackPk);
    // Whether the play scene may offer a retry.
    bool IsCanRetry() const;

    void OnClickBack();
    void OnClickChangeDifficultyMode(int32_t mode);
    void OnClickChangeFingerMode();
    void OnClickChangeLunatic();
    // Opens the option presets and refreshes the note speed when they have closed.
    void OnClickSuggestionOption();
    // Rebuilds the ready panel's cost list; also the astral boost toggle's refresh.
    void RefreshReadyCost();
    // After a customisation panel or the note-skin preview: the note speed and the note-skin preview.
    void RefreshUserPlayOption();

    // ---- Course start ----
    engine::Task<void> DarkAreaStartAsync();
    engine::Task<void> DarkAreaStart();
    engine::Task<void> LoadSlotMachineCoverResourcePool(std::vector<Models::CourseTrack> courseTracks);
    engine::Task<void> LoadCover(std::string fileName);
    // Whether the draw may be asked for: the injector or the draw's price is held; false after its
    // not-enough popup.
    engine::Task<bool> CanDrawCourse(bool injectorOn);

    // ---- Friend room ----
    void InitPlayWithFriend();
    engine::Task<void> InitPlayWithFriendUIAsync();
    void PlayWithFriendReady();
    engine::Task<void> PlayWithFriendSetReadyAsync();
    void PlayWithFriendSetCancelReady();
    void EmitPlayReady();
    engine::Task<void> PlayWithFriendEmitPlay();
    // Every room event while the popup is open.
    void OnResponse(const std::string& name, const std::string& payload);
    engine::Task<void> StartPlayWithFrined(std::string startInfo);
    engine::Task<void> EmitPlayStart();
    engine::Task<void> DuplicatedConnectedAsync();
    void ShowEmoticonSpeechBubble(const std::string& emoticonKey);
    void SetFriendReady();
    void SetFriendCancelReady();
    void SetFriendSelectedDifficultyMode(int32_t mode);
    void ChangeDifficultyModePlayWithFriendHost(int32_t mode);
    void ChangeDifficultyModePlayWithFriendGuest(int32_t mode);
    void ChangeFingerModePlayWithFriend();
    void ClosePopupPlayWithFriend();
    engine::Task<void> CloseActionPlayWithFriend();

    bool IsCanUseAstralBoost() const;
    // A course is open while its pack list is not empty.
    bool IsDarkareaMode() const { return !sendList.empty(); }
    bool IsFixRestrictionMode() const { return fixRestrictionMode > 0; }
    bool IsDarkMoon() const { return playType == Models::PlayType::DARKMOON; }
    bool IsTrialTicket() const { return playType == Models::PlayType::TRIALTICKET; }
    bool IsFestival() const;
    bool IsVovirePlay() const;
    bool IsBasicPlay() const;

    // The template's widgets.
    engine::Ref<Tonvale::UI::ControlPopupGlobalPlayOption2UI> UI;
    engine::Ref<Tonvale::UI::ControlOptionCharming> ControlOptionCharming;
    engine::Ref<Tonvale::UI::ControlOptionNoteSpeed> ControlOptionNoteSpeed;
    engine::Ref<Tonvale::UI::ControlOptionGamePatternMode> ControlOptionPatternMode;
    engine::Ref<Tonvale::UI::ControlOptionGameRestrictionMode> ControlOptionGameRestictionMode;
    engine::Ref<Tonvale::UI::ControlPlayListReady> ControlPlayListReady;
    engine::Ref<Tonvale::UI::ControlPlayListDifficultyMode> ControlPlayListDifficultyMode;
    engine::Ref<Tonvale::UI::ControlAstralBoost> ControlAstralBoost;
    // The note-skin preview and the shortcuts to the sticker and the play-field detail panels.
    engine::Ref<Tonvale::UI::ControlUserPlaySkin> ControlUserPlaySkin;
    engine::Ref<Tonvale::UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutSticker;
    engine::Ref<Tonvale::UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutDetail;
    engine::Ref<Tonvale::UI::ControlCharacterBase> ControlCharacter;

    // The popup's state.
    Models::PlayType playType = Models::PlayType::FREE_PLAY;
    Tonvale::SceneRoot sceneRoot = Tonvale::SceneRoot::NONE;
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    int32_t currentDifficultiMode = 0;
    int32_t fixRestrictionMode = -1;
    bool lunaticMode = false;
    std::shared_ptr<Models::Map> targetMap;
    std::optional<Models::RewardItem> playCost;
    std::shared_ptr<VodiVoza::UI::SceneParameters> param;
    std::shared_ptr<const VodiVoza::UI::SceneParameters> addParam;
    std::vector<std::string> sendList;
    std::map<std::string, std::shared_ptr<engine::Texture>> TexturePoolDarkArea;
    std::shared_ptr<const Models::DarkMoon> darkMoon;
    bool isDarkMoonRandomPlay = false;
    IGlobalPlayOption* GlobalPlayOption = nullptr;
    engine::Ref<Tonvale::UI::ScenePlayList> scenePlayList;
    bool isBgmPlaying = false;
    bool isPreviewPlaying = false;
    engine::Ref<engine::AudioSource> audioSource;
    bool IsEnd = false;
    bool EscControl = false;
    bool isPlayWithFriend = false;
    std::shared_ptr<engine::Texture> texture2DAPIDownloadImage;
    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;
    engine::Ref<Tonvale::UI::ControlPlayWithFriendPlayListUser> ControlPlayWithFriendPlayListUserMe;
    engine::Ref<Tonvale::UI::ControlPlayWithFriendPlayListUser> ControlPlayWithFriendPlayListUserFriend;
    engine::Ref<Tonvale::UI::ControlEmoticonList> ControlEmoticonList;
    // Shown only in a room; the covers over the options while this player is ready; the cover over the
    // customisation shortcuts.
    std::vector<engine::Ref<engine::GameObject>> ObjectsPlayWithFriend;
    std::vector<engine::Ref<engine::GameObject>> ObjectsReadyCover;
    engine::Ref<engine::GameObject> ObjectCustomizationCover;

protected:
    // Binds the buttons and puts the UI animations at the start of their clips.
    void Awake() override;

private:
    engine::Task<void> SetupOptionAsync(std::shared_ptr<const Models::Track> track, Models::PlayType playType,
                                        IGlobalPlayOption* ibasicplay, std::optional<Models::RewardItem> price,
                                        std::shared_ptr<const VodiVoza::UI::SceneParameters> extraParam);
    engine::Task<void> PlayPreviewAudio(std::string fileName);
    void InitPlayList();
    void InitPerformerTutorial();
    void InitDarkareaUI();
    void InitDarkMoonUI();
    engine::Task<void> InitOptionUIAsync();
    engine::Task<void> SetCharacter();
    engine::Task<void> CloseAction();
    void PauseTrack();
    engine::Task<void> LunaticAsync();
    engine::Task<void> SuggestionOptionAsync();
    // The touch blocker of the popup's UI.
    void SetPreventTouch(bool on);
    // The map of the current track at its current mode, or none.
    const Models::Map* CurrentChart() const;
    bool IsSpecialStageChart() const;
    // The opener is still there to be asked.
    bool IsOpenerAlive() const;

    // Set when the opener is an engine object: its liveness.
    engine::Ref<engine::Object> openerObject;
    bool openerIsObject = false;
};

}  // namespace Tonvale::UI
