#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/RankingTeamCompetitionEvent.h"

class AnimationController;

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class TeamCompetitionEvent;
class TeamCompetitionEventInfo;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlCompetitionTeamMissionManager;
class ControlLoading;
class ControlPreventTouch;
class ControlTeamCompetitionBackground;
class ControlTeamCompetitionRankingItem;
class ControlTeamCompetitionResult;
class ControlTeamCompetitionSymbolCharacter;
class ControlTeamCompetitionTitle;
class ControlTeamCompetitionUserProgress;

class PopupTeamCompetitionEvent;
struct PopupTeamCompetitionEventArgs : VodiVoza::IPopupArgs<PopupTeamCompetitionEvent> {};

// The team competition's home: period, the player's team, points and next reward, win or defeat, the
// top three, the team missions and the ways to the rankings, bonus tracks, point rewards and the song
// list. A new day's standing or the final result plays first. Only its own buttons close it.
class PopupTeamCompetitionEvent : public Popup, public VodiVoza::IPopupSetupAsync<PopupTeamCompetitionEvent> {
public:
    static constexpr std::string_view TypeName = "PopupTeamCompetitionEvent";
    static constexpr float HalfSecond = 0.5f;
    static constexpr float CharacterFadeDuration = 0.3f;

    enum class AnimationUIType : int32_t { CTR_TEAMCOMPETITIONEVENT_UI = 0, CTR_BACKBUTTON = 1 };
    static std::string_view AnimationUIName(AnimationUIType type);

    // The top three with the player's own row given the player's latest points (found by user id),
    // highest points first.
    static std::vector<Models::RankingTeamCompetitionEvent> TopThree(std::vector<Models::RankingTeamCompetitionEvent> rows, int64_t userID,
                                                                     int64_t points);

    std::string PopupTitle() const override { return "team_competition_event"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTeamCompetitionEvent>> popupArgs) override;
    // The back key does nothing here.
    void ClosePopup() override {}

    void OnClickGoToPlay();
    void OnClickMoreRank();
    void OnClickTeamBonus();
    void OnClickPointReward();
    void OnClickClosePopup();
    void OnClickGuide();
    engine::Task<void> DoAnimationClose();
    // The opening has ended and the popup waits for the player.
    bool IsOpened() const { return opened; }

    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    engine::Ref<engine::RectTransform> RectTitle;
    engine::Ref<engine::RectTransform> RectBackground;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<CRichText> TextPeriod;
    engine::Ref<CRichText> TextPeriodShadow;
    engine::Ref<CImage> ImageTeamIcon;
    engine::Ref<UI::ControlTeamCompetitionUserProgress> ControlTeamCompetitionUserProgress;
    engine::Ref<engine::RectTransform> RectPointAlarm;
    engine::Ref<engine::RectTransform> RectWin;
    engine::Ref<engine::RectTransform> RectDefeat;
    engine::Ref<engine::RectTransform> RectPlay;
    std::vector<engine::Ref<ControlTeamCompetitionRankingItem>> ControlTeamCompetitionRankingItemList;
    engine::Ref<UI::ControlCompetitionTeamMissionManager> ControlCompetitionTeamMissionManager;
    engine::Ref<UI::ControlTeamCompetitionSymbolCharacter> ControlTeamCompetitionSymbolCharacter;
    engine::Ref<UI::ControlTeamCompetitionResult> ControlTeamCompetitionResult;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CButton> ButtonGoToPlay;
    engine::Ref<CButton> ButtonMoreRank;
    engine::Ref<CButton> ButtonTeamBonus;
    engine::Ref<CButton> ButtonPointReward;
    engine::Ref<CButton> ButtonClosePopup;
    engine::Ref<CButton> ButtonGuide;

    std::shared_ptr<const Models::TeamCompetitionEvent> currentTeamCompetitionEvent;
    std::shared_ptr<const Models::TeamCompetitionEventInfo> teamCompetitionEventInfo;
    engine::Ref<ControlTeamCompetitionTitle> controlTeamCompetitionTitle;
    engine::Ref<ControlTeamCompetitionBackground> controlTeamCompetitionBackground;

protected:
    void Awake() override;

private:
    void FillScreen();
    void RefreshPoints();
    engine::Task<void> LoadDecorationAsync();
    engine::Task<void> LoadTitleAsync();
    engine::Task<void> LoadBackgroundAsync();
    engine::Task<void> LoadTeamIconAsync(std::string teamKey);
    // The standing or final result when due; false when the popup closed instead of opening.
    engine::Task<bool> PresentResultAsync();
    engine::Task<void> DoAnimationOpen();
    engine::Task<void> PointRewardAsync();
    void SetPreventTouch(bool on);
    void SetLoading(bool on);

    bool opened = false;
    bool closing = false;
};

}  // namespace Tonvale::UI
