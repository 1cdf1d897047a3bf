#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/TeamCompetitionEnums.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class TeamCompetitionEvent;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAddressableImageLoader;
class ControlCompetitionTeamDetail;
class ControlItem;
class ControlPreventTouch;
class ControlTeamCompetitionBackground;
class ControlTeamCompetitionSymbolCharacter;
class ControlTeamCompetitionTitle;

class PopupTeamCompetitionEventSelectTeam;
struct PopupTeamCompetitionEventSelectTeamArgs : VodiVoza::IPopupArgs<PopupTeamCompetitionEventSelectTeam> {};

// The team choice: both teams staged face to face after a timed introduction, either team's detail,
// and the choice sent from the detail after a question. It closes only once a team is chosen.
class PopupTeamCompetitionEventSelectTeam : public Popup, public VodiVoza::IPopupSetupAsync<PopupTeamCompetitionEventSelectTeam> {
public:
    static constexpr std::string_view TypeName = "PopupTeamCompetitionEventSelectTeam";
    static constexpr float HalfSecond = 0.5f;
    static constexpr float FastDuration = 0.25f;
    static constexpr float TitlePositionY = 270.0f;
    static constexpr float TitleScale = 0.75f;
    static constexpr float BottomUIPositionY = 120.0f;
    static constexpr float MaxBonusRewardSize = 30.0f;
    // The share of the music volume while the introduction plays.
    static constexpr float IntroductionMusicShare = 0.25f;

    std::string PopupTitle() const override { return "team_competition_event_select_team"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTeamCompetitionEventSelectTeam>> popupArgs) override;
    // The back key does nothing: a team has to be chosen.
    void ClosePopup() override {}

    void OnClickShowDetail(int32_t teamID);
    void OnClickDetailBack();
    void OnClickSelectTeam();
    engine::Task<void> ShowDetailAsync(int32_t teamID);
    engine::Task<void> BackFromDetailAsync();
    engine::Task<void> SelectTeamAsync();
    // The introduction has ended and the selection waits for the player.
    bool IsIntroductionDone() const { return introductionDone; }

    engine::Ref<ControlPreventTouch> ControlPrevnetTouch;
    engine::Ref<engine::RectTransform> RectBackground;
    engine::Ref<engine::RectTransform> RectTitle;
    engine::Ref<engine::RectTransform> RectTitleHide;
    engine::Ref<engine::RectTransform> RectBottomHide;
    engine::Ref<CImage> ImageLight;
    engine::Ref<CImage> ImageVersus;
    engine::Ref<CImage> ImageShadow;
    engine::Ref<engine::RectTransform> RectSelectUI;
    engine::Ref<ControlTeamCompetitionSymbolCharacter> ControlTeamCompetitionSymbolCharacterTeam1;
    engine::Ref<ControlTeamCompetitionSymbolCharacter> ControlTeamCompetitionSymbolCharacterTeam2;
    engine::Ref<CButton> ButtonShowDetailTeam1;
    engine::Ref<CButton> ButtonShowDetailTeam2;
    engine::Ref<engine::RectTransform> RectHelpTeam1;
    engine::Ref<engine::RectTransform> RectHelpTeam2;
    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderRecommendTeam1Reward;
    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderRecommendTeam2Reward;
    engine::Ref<CRichText> TextRecommendTeam1Reward;
    engine::Ref<CRichText> TextRecommendTeam2Reward;
    engine::Ref<engine::RectTransform> RectTeam1Info;
    engine::Ref<engine::RectTransform> RectTeam2Info;
    engine::Ref<engine::RectTransform> RectBottomRewardUI;
    engine::Ref<ControlItem> ControlItemWinReward;
    engine::Ref<UI::ControlCompetitionTeamDetail> ControlCompetitionTeamDetail;
    engine::Ref<CButton> ButtonDetailBack;
    engine::Ref<CButton> ButtonSelectTeam;

    std::shared_ptr<const Models::TeamCompetitionEvent> currentTeamCompetitionEvent;
    engine::Ref<ControlTeamCompetitionBackground> controlTeamCompetitionBackground;
    engine::Ref<ControlTeamCompetitionTitle> controlTeamCompetitionTitle;

protected:
    void Awake() override;

private:
    void Prepare();
    void SetupRecommendBonusItem();
    engine::Task<void> LoadBackgroundAsync();
    engine::Task<void> LoadTitleAsync();
    engine::Task<void> DoAnimationOpen();
    // The three groups, the title and the shadow and versus marks toward the selection (shown) or away.
    engine::Task<void> MoveSelection(bool shown);
    void SetBubbles(bool on);
    void SetPreventTouch(bool on);

    bool introductionDone = false;
};

}  // namespace Tonvale::UI
