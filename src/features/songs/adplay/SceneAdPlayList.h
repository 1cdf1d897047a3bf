#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "play/options/IGlobalPlayOption.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class Text;
}

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI {

class ControlAdPlayListDifficultyMode;
class ControlAdPlayListItem;
class ControlAdPlayListReady;
class ControlAdPlayListScrollView;
class ControlAdPlayListTrackInfo;
class ControlAdPlayListTutorial;
class ControlPlayListFavorite;
class ControlPlayListFavoriteCharacters;
class ControlPlayListRanking;
class ControlPlayListSort;
class ControlPreventTouch;
class ControlScenePlayListUI;

// The full-screen list of the ad-play rotation: its tracks in one difficulty mode, the track panel, the
// difficulty and finger-mode selector, the ready panel, rankings, favourites and the time left of the
// rotation. A stale rotation is fetched again when it opens; a tap on an ad chart opens the ad-play options.
class SceneAdPlayList : public VodiVoza::UI::Scene, public IScrollbarAction, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneAdPlayList";
    enum class AnimationUiType : int32_t { SCENE_PLAYLIST_LEFT = 0, SCENE_PLAYLIST_RIGHT = 1, CTR_BACKBUTTON = 2 };
    static constexpr float TicInterval = 0.1f;
    static std::string AnimationUiName(AnimationUiType type);

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "ad_playlist"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    // Leaves as the back button does, once the list takes taps.
    void OnBackKey() override;

    // The list's scroll bar.
    void ActionPointDown() override;
    void ActionPointUp() override;
    void ActionDrag(float value) override;
    // The scene hides itself behind the ad-play options and comes back when they close without a play.
    engine::Task<void> AnimationBeforOpen() override;
    engine::Task<void> PlayOptionCloseAction() override;

    void OnClickChangeDifficultyMode(int32_t mode);
    void OnClickChangeFingerMode();
    void OnClickButtonLunatic();
    void OnClickRanking();
    void OnClickPlayListFavorite();
    void OnClickButtonBack();
    // The list's callbacks.
    void ActionScrollEnd(std::shared_ptr<PlayListTrack> row);
    void ActionOnClickPlayListItem(ControlAdPlayListItem& item);
    void ActionScrollTic();
    // The ready panel's start and a tap on the selection.
    void OnClickReady(std::shared_ptr<PlayListTrack> row);
    // "scene.adplaylist.remaintime" with the days, hours, minutes and seconds left.
    std::string RemainTimeText() const;

    engine::Ref<engine::Text> TextRemainTime;
    engine::Ref<UI::ControlAdPlayListTutorial> ControlAdPlayListTutorial;
    engine::Ref<UI::ControlScenePlayListUI> UI;
    engine::Ref<UI::ControlAdPlayListScrollView> ControlAdPlayListScrollView;
    engine::Ref<UI::ControlPlayListFavoriteCharacters> ControlPlayListFavoriteCharacters;
    engine::Ref<UI::ControlAdPlayListTrackInfo> ControlAdPlayListTrackInfo;
    engine::Ref<UI::ControlPlayListRanking> ControlPlayListRanking;
    engine::Ref<UI::ControlPlayListSort> ControlPlayListSort;
    engine::Ref<UI::ControlPlayListFavorite> ControlPlayListFavorite;
    engine::Ref<UI::ControlAdPlayListDifficultyMode> ControlAdPlayListDifficultyMode;
    engine::Ref<UI::ControlAdPlayListReady> ControlAdPlayListReady;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;

    int32_t targetTrackID = -1;
    int32_t currentDifficultyMode = 0;
    bool isLunatic = false;
    double remainTime = 0.0;
    std::string remainTextFormat;
    float time = 0.0f;
    float startNormalized = 0.0f;

private:
    engine::Task<void> SetupAsync();
    void BindControls();
    engine::Task<void> PlayUiClips(float speed);
    void SetBlock(bool on);
    bool IsBlocked() const;
    int64_t CurrentTrackID() const;
    void RefilterAndScroll(int64_t trackID, int32_t mode);
    void SetParticlesFast();
    void SetParticlesNormalSpeed();
    engine::Task<void> ReadyAsync(std::shared_ptr<PlayListTrack> row);
    engine::Task<void> ScrollToItemAsync(int32_t index);
    engine::Task<void> ChangeDifficultyModeAsync(int32_t mode);
    engine::Task<void> LunaticAsync();
    engine::Task<void> EmptyListAsync();
    engine::Task<void> FavoriteAsync();
    engine::Task<void> BackAsync();
};

}  // namespace Tonvale::UI
