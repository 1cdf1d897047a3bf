#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/CompetitionTeam.h"

class AnimationController;

namespace engine {
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlCompetitionTeamSuperBonusTrackSimple;
class ControlTeamCompetitionSymbolCharacter;
class ControlUserProfile;

// One team up close in the team choice: its symbol character, its bonus content in short, the titles its
// best ranking bands win and its reward picture, with the ways to its rank rewards and reward summary.
class ControlCompetitionTeamDetail : public engine::Component {
public:
    static constexpr std::string_view AnimationClip = "CTR_COMPETITIONTEAM_DETAIL";
    static constexpr float FadeDuration = 0.3f;

    // Shows the team with that id; the choose button then chooses it.
    engine::Task<void> SetupAsync(int32_t teamID);
    engine::Task<void> DoAnimationOpen();
    engine::Task<void> DoAnimationHide();
    void OnClickShowRankingRewardDetail();
    void OnClickShowTeamRewardSimple();

    engine::Ref<::AnimationController> AnimationControllerDetail;
    engine::Ref<CButton> ButtonShowRankingRewardDetail;
    engine::Ref<CButton> ButtonShowTeamRewardSimple;
    engine::Ref<CImage> ImageTeamReward;
    // One block a ranking band, best band first.
    std::vector<engine::Ref<UI::ControlUserProfile>> ControlUserFrofileList;
    engine::Ref<UI::ControlTeamCompetitionSymbolCharacter> ControlTeamCompetitionSymbolCharacter;
    engine::Ref<UI::ControlCompetitionTeamSuperBonusTrackSimple> ControlCompetitionTeamSuperBonusTrackSimple;
    std::optional<Models::CompetitionTeam> CurrentCompetitionTeam;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadBandTitlesAsync(int32_t teamID);
    engine::Task<void> LoadRewardPictureAsync(std::string teamKey);
};

}  // namespace Tonvale::UI
