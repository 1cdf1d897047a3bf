#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/PlayListTypes.h"
#include "frame/scenes/Scene.h"
#include "models/play/PlayType.h"
#include "play/options/IGlobalPlayOption.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class Text;
}

namespace Tonvale {
class PlayListTrack;
class SocketPlayWithFriend;
}

namespace Tonvale::UI {

class ControlLobbyPerformerLevel;
class ControlPlayListDifficultyMode;
class ControlPlayListFavorite;
class ControlPlayListFavoriteCharacters;
class ControlPlayListFilter;
class ControlPlayListItem;
class ControlPlayListRanking;
class ControlPlayListReady;
class ControlPlayListScrollView;
class ControlPlayListSort;
class ControlPlayListTrackInfo;
class ControlEmoticonList;
class ControlPlayWithFriendGuestDifficulty;
class ControlPlayWithFriendPlayListUser;
class ControlPreventTouch;
class ControlWaitAlert;
class ControlScenePlayListUI;
class ControlScrollHandler;
class ControlStepTutorial;

// The song-select scene: it restores the list's settings and wires the list, the category filter, the
// difficulty and finger-mode bar, lunatic mode, the track information, rankings, favourites and the
// sort button; every choice is saved in the settings at once.
class ScenePlayList : public VodiVoza::UI::Scene, public IScrollbarAction, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "ScenePlayList";

    enum class ViewState : int32_t { NONE = 0, PLAY_LIST = 1, GUIDE = 2, CATEGROY = 3, PLAYOPTION = 4 };
    enum class AnimationUiType : int32_t { SCENE_PLAYLIST_LEFT = 0, SCENE_PLAYLIST_RIGHT = 1, CTR_BACKBUTTON = 2 };

    static constexpr float StartCountDown = 90.0f;
    static constexpr float TicInterval = 0.1f;
    static constexpr std::string_view categoryFavorite = "FAVORITES";

    static std::string AnimationUiName(AnimationUiType type);

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "play_list"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}

    // The list's scroll bar.
    void ActionPointDown() override;
    void ActionPointUp() override;
    void ActionDrag(float value) override;

    void OnClickButtonBack();
    void OnClickChangeDifficultyMode(int32_t mode);
    void OnClickChangeFingerMode();
    void OnClickButtonLunatic();
    void OnClickRanking();
    void OnClickPlayListFavorite();
    void OnClickReady(std::shared_ptr<PlayListTrack> row);
    void OnClickBuyMembership();
    // The membership shop, or the login popup for a guest.
    engine::Task<void> ShowPopupSusbscriptionShop();
    // The obtain flow of what locks the list's current track in the list's current mode.
    engine::Task<void> UnlockCurrentPlayListTrack();
    engine::Task<void> UnlockDarkMoon(std::string mapItemKey);
    // The pre-play options of the current row, awaited until they close.
    engine::Task<void> PopupGlobalOption(Models::PlayType playType);
    engine::Task<void> PopupADPlayOption(std::shared_ptr<PlayListTrack> row);
    // The scene hides itself behind an option popup and comes back when it closes without a play.
    engine::Task<void> AnimationBeforOpen() override;
    engine::Task<void> PlayOptionCloseAction() override;
    void OnClickFavoriteSongCancel();
    void OnClickTutorial();
    void OnClickShowCategory();
    // After popups that may change unlocks or memberships.
    void RefreshUI();
    void RefreshPlayListSort();
    void RefreshPlaylistToFavoriteTrack(int64_t trackID);
    void RefreshPlayListToTarget(int64_t trackID);
    void SetScrollFromCategory(Tonvale::PlayListMainCategoryType category, std::string filterKey);
    void CloseCategory();
    // The first visit's answer: switches the finger set only when it differs from the stored one.
    void SetFingerModeToTutorial(bool isThumb);
    float GetCurrentCountDown() const { return CurrentCountDown; }
    bool GetCountDownOver() const { return CountDownOver; }

    // ---- Friend room (ScenePlayListFriend.cpp) ----
    // Every room event while the scene is in front.
    void OnResponse(const std::string& name, const std::string& payload);
    // The guest follows the host's track.
    void SetHostSelectedTrack(int64_t trackID);
    void SetFriendSelectedDifficultyMode(int32_t mode);
    void ReadyPlayWithFriend();
    void SetPlayWithFriendReady();
    void SetPlayWithFriendReadyCancel();
    // Both cards back to choosing, nothing sent.
    void SetAllCancelReady();
    engine::Task<void> EmitEnterPlayReadyAsync();
    engine::Task<void> PlayWithFriendEnergyRequestAsync();
    void EnergyRequestReject();
    void CanNotPlayNotEnoughEnergy();
    void SetWaitResponseFriend();
    void SetPlayWithFriendCost(std::string key, int64_t value);
    engine::Task<void> PlayWithFriendPlayOption();
    engine::Task<void> PlayWithFriendBackAsync();
    engine::Task<void> DuplicatedConnectedAsync();
    void ShowEmoticonSpeechBubble(const std::string& key);
    void OnClickBackPlayWithFriend();
    bool IsReadyOverlayShown() const;

    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;
    // The guest's row of the host's track.
    std::shared_ptr<PlayListTrack> playWithFriendPlayListTrack;
    engine::Ref<UI::ControlPlayWithFriendPlayListUser> ControlPlayWithFriendPlayListUserMe;
    engine::Ref<UI::ControlPlayWithFriendPlayListUser> ControlPlayWithFriendPlayListUserFriend;
    engine::Ref<UI::ControlPlayWithFriendGuestDifficulty> ControlPlayWithFriendGuestDifficulty;
    engine::Ref<UI::ControlEmoticonList> ControlEmoticonList;
    engine::Ref<UI::ControlWaitAlert> ControlWaitAlert;
    // Shown only in a room; hidden in a room; shown only to a room's host.
    std::vector<engine::Ref<engine::GameObject>> ObjectsPlayWithFriend;
    std::vector<engine::Ref<engine::GameObject>> ObjectsHideInPlayWithFriend;
    std::vector<engine::Ref<engine::GameObject>> ObjectsHostOnly;
    // The cover into which the ready panel and the emoticon list move while this player is ready.
    engine::Ref<engine::GameObject> ObjectReadyOverlay;

    // The list's callbacks.
    void ActionScrollEnd(std::shared_ptr<PlayListTrack> row);
    void ActionOnClickPlayListItem(ControlPlayListItem& item);
    void ActionScrollTic();

    engine::Ref<UI::ControlScenePlayListUI> ControlScenePlayListUI;
    engine::Ref<UI::ControlPlayListScrollView> ControlPlayListScrollView;
    engine::Ref<UI::ControlPlayListFilter> ControlPlayListFilter;
    engine::Ref<UI::ControlPlayListDifficultyMode> ControlPlayListDifficultyMode;
    engine::Ref<UI::ControlPlayListFavoriteCharacters> ControlPlayListFavoriteCharacters;
    engine::Ref<UI::ControlPlayListReady> ControlPlayListReady;
    engine::Ref<UI::ControlPlayListTrackInfo> ControlPlayListTrackInfo;
    engine::Ref<UI::ControlPlayListRanking> ControlPlayListRanking;
    engine::Ref<UI::ControlPlayListFavorite> ControlPlayListFavorite;
    engine::Ref<UI::ControlPlayListSort> ControlPlayListSort;
    // The event-banner carousel (EventBannerHelper::BuildViewer).
    engine::Ref<engine::Component> ControlEventBannerViewer;
    engine::Ref<ControlLobbyPerformerLevel> ControlPerformerLevel;
    engine::Ref<ControlStepTutorial> TutorialPlayer;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<UI::ControlScrollHandler> ControlScrollHandler;
    engine::Ref<engine::Text> TextCountDown;

    int32_t targetTrackID = -1;
    int32_t currentDifficultyMode = 0;
    bool isLunatic = false;
    bool isPlayWithFriend = false;
    float time = 0.0f;
    float listScrollVelocity = 0.0f;
    bool isListScrollMove = false;
    float startNormalized = 0.0f;
    ViewState CurrentViewState = ViewState::NONE;
    bool isFestival = false;
    // The kiosk visitor's answers, handed on to the play (exhibition build).
    bool stepDoRhythmGameValue = false;
    int32_t stepWhatRhythmGameValue = 0;
    int32_t stepDetailGameValue = 0;
    float CountDownStart = StartCountDown;
    float CurrentCountDown = StartCountDown;
    bool CountDownOver = false;

private:
    engine::Task<void> SetupAsync();
    void InitPlayWithFriendUI();
    engine::Task<void> InitPlayWithFriendAsync();
    void ActionScrollEndPlayWithFriend(const std::shared_ptr<PlayListTrack>& row);
    // The ready panel and the emoticon list into the ready overlay (true) or back.
    void MoveIntoReadyOverlay(bool into);
    engine::Task<void> PlayOptionCloseActionPlayWithFriend();
    engine::Ref<engine::Transform> readyPanelParent;
    engine::Ref<engine::Transform> emoticonListParent;
    engine::Task<void> InitPlayListModule();
    void BindControls();
    engine::Task<void> PlayUiClips(float speed);
    // The backdrop's particles of the current look at ten times their speed, or back at normal speed.
    void SetParticlesFast(bool isLoop);
    void SetParticlesNormalSpeed();
    engine::Task<void> ReturnToList();
    void SetBlock(bool on);
    bool IsBlocked() const;
    // The list shows its settings again, filtered and sorted, centred on that track in that mode.
    void RefilterAndScroll(int64_t trackID, int32_t mode);
    int64_t CurrentTrackID() const;
    void SetCategoryTitle(Tonvale::PlayListMainCategoryType category, std::string_view filterKey);
    void RefreshCategoryShine();
    void ChangeDifficultyMode(int32_t mode);
    void ChangeFingerMode();
    engine::Task<void> ChangeDifficultyModeAsync(int32_t mode);
    engine::Task<void> LunaticAsync();
    engine::Task<void> OpenCategoryAsync();
    engine::Task<void> CloseCategoryAsync();
    engine::Task<void> EmptyListAsync();
    void SetCategoryAllFallBack();
    engine::Task<void> FavoriteAsync();
    engine::Task<void> TutorialAsync();
    engine::Task<void> BackAsync();
    engine::Task<void> ScrollToItemAsync(int32_t index);
    // The play button's route by the chart's lock.
    engine::Task<void> ReadyAsync(std::shared_ptr<PlayListTrack> row);
    void OnClickUnlockTrack();
    // Scrolls by the wheel's velocity until it has died down; nothing runs it each frame.
    void UpdateListScrollVelocity(float deltaTime);
};

}  // namespace Tonvale::UI
