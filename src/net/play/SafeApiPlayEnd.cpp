/*
 * Encrypts a single-track play's result at construction and, when the reply comes, reads only the
 * parts that suit the end state sent with it. Finished fills locals first, moves them into the
 * public fields, and then runs the steps that change the User or show popups. Those steps run one
 * after another, each awaited: the research-lab completion or the Zove update, then the
 * achievements, then the follow-up flags. The User is held by shared pointer throughout, since it
 * must outlive these waits.
 */
#include "net/play/SafeApiPlayEnd.h"

#include <memory>

#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "models/lab/LabMission.h"
#include "models/missions/Achievement.h"
#include "models/play/PlayEndData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/play/PlayEndSteps.h"

namespace Tonvale::Api {

namespace {

// Relies on the numeric order of IngameEndState: CLEAR and every value above it count as cleared.
// A new state placed above CLEAR would be given rewards and records as well.
bool IsClearOrBetter(IngameEndState endState) { return endState >= IngameEndState::CLEAR; }

// A research-lab play that completed its research: the profile's mission moves on, the player is told,
// and the story of the completed mission plays.
engine::Task<void> CompleteLabResearch(std::shared_ptr<User> user, int64_t nextMissionID) {
    const auto& profile = user->Profile();
    if (!profile) co_return;
    // The old ID has to be read before the profile is overwritten below. If the profile holds 12
    // and the next mission is 15, the profile moves to 15 while the story shown is that of 12.
    const int64_t completedID = profile->OnResearchLabMissionPkOrZero;
    const Models::LabMission* found =
        FirstOf(user->LabMissions, [&](const Models::LabMission& mission) { return mission.LabMissionID == completedID; });
    // A copy is kept because the pointer leads into the User's mission list, which may change
    // while the popup is awaited.
    std::optional<Models::LabMission> completed;
    if (found != nullptr) completed = *found;
    // The profile moves on before the first wait, so code that runs while the alert is up already
    // sees the next mission.
    profile->OnResearchLabMissionPkOrZero = nextMissionID;
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("scene.rozezuz.labproduct.completeresearch")),
                                                                  true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    if (!completed) {
        Log::Warning("play end: the completed lab mission {0} is not in the catalogue; no story is shown", completedID);
        co_return;
    }
    // The story comes after the awaited alert, so the two popups are not started together.
    co_await Util::ShowStoryPopup(*completed);
}

}  // namespace

SafeApiPlayEnd::SafeApiPlayEnd(int64_t trackID, Models::PlayType playType, double rate, int32_t gradeCount0, int32_t gradeCount1,
                               int32_t gradeCount2, int32_t missCount, int32_t maxCombo, int32_t score, IngameEndState endState,
                               float hp, std::optional<std::string> playToken, bool isDead, const std::string& pubKey,
                               const std::optional<Models::Skills>& triggeredSkills, bool isDarmoonThumb, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false), PlayType(playType), endState(endState), trackID(trackID) {
    ShowsLoading = true;
    const Models::PlayEndData body(rate, gradeCount0, gradeCount1, gradeCount2, missCount, maxCombo, score, endState, hp,
                                   std::move(playToken), isDead, Models::Skills::ToJson(triggeredSkills), isDarmoonThumb);
    // Encryption happens once, here. On failure only bodyBuilt tells of it, through IsBodyBuilt.
    bodyBuilt = PlayEndSteps::AddEncryptedBody(*this, body.ToJson(), pubKey);
}

engine::Task<void> SafeApiPlayEnd::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const std::shared_ptr<User> user = Global::User();

    // The whole reply is read before anything is kept, so a key that does not read changes nothing.
    std::optional<std::string> playToken;
    std::optional<Models::Skills> retrySkills;
    PlayEndSteps::UpdatedItems items;
    std::optional<Models::ItemAmount> teamPoint;
    std::optional<Models::ChallengeRecord> bestRecord;
    bool isNewRecord = false;
    std::vector<Models::UnlockedChart> unlockedCharts;
    std::optional<int64_t> nextLabMissionID;
    std::optional<Models::AstralRating> astralRating;
    std::optional<Models::Skills> endSkills;
    std::optional<std::vector<Models::Achievement>> achieved;

    // The locals above start empty and each branch fills only its own. A retry gets a token and
    // skills, a failed play gets achievements, and a clear gets achievements and all the rest.
    if (endState == IngameEndState::RETRY) {
        // A reply without a token still retries; the next play then starts without one.
        playToken = data.OptionalText("playToken");
        retrySkills = data.OptionalRecord<Models::Skills>("skills");
    } else {
        achieved = PlayEndSteps::ReadAchievements(data);
        if (IsClearOrBetter(endState)) {
            items = PlayEndSteps::ReadUpdatedItems(data, user.get(), true);
            // The achievements are compared against the shown items while both are still in
            // locals; the list is moved away into GetAchievement later.
            if (achieved) PlayEndSteps::DeductAchievementRewards(items.shown, *achieved, user.get());
            teamPoint = PlayEndSteps::ReadTeamCompetitionPoint(data);
            bestRecord = data.OptionalRecord<Models::ChallengeRecord>("bestRecord");
            // The server decides whether this is a new record, whereas the course end compares the
            // totals itself.
            isNewRecord = data.Bool("isNewRecord", false);
            unlockedCharts = data.OptionalRecords<Models::UnlockedChart>("unlockedCharts");
            // The next mission's ID is read only for a submitted lab mission, and then without a
            // default. An empty nextLabMissionID therefore means that no research was completed,
            // which is what the step below tests.
            if (PlayType == Models::PlayType::ROZEZUZ_CURATION && data.Bool("isLabMissionSubmitted", false))
                nextLabMissionID = data.Long("onResearchLabMissionPkOrZero");
            astralRating = Models::AstralRating(data);
            endSkills = data.OptionalRecord<Models::Skills>("skills");
        }
    }
    const PlayEndSteps::FollowUpFlags flags = PlayEndSteps::ReadFollowUpFlags(data);
    // Last: reading the experience also stores the character's new awakening record.
    std::optional<Models::Exp> exp = PlayEndSteps::ReadExp(data);

    // Every result field is assigned, also those this end state did not read. After a retry, for
    // example, BestRecord and UpdatedUserItems are empty.
    PlayToken = std::move(playToken);
    RetryTriggeredSkills = std::move(retrySkills);
    UpdatedUserItems = std::move(items.shown);
    UpdatedUserItemMaps = std::move(items.maps);
    TeamCompetitionPoint = teamPoint;
    BestRecord = std::move(bestRecord);
    IsNewRecord = isNewRecord;
    UnlockedCharts = std::move(unlockedCharts);
    AstralRating = astralRating;
    EndTriggeredSkills = std::move(endSkills);
    Exp = std::move(exp);

    if (IsClearOrBetter(endState)) {
        PlayEndSteps::ApplyTeamCompetitionPoint(user.get(), TeamCompetitionPoint);
        // The next ID is tested for presence, not for its value, so an ID of 0 still completes the
        // current research.
        if (user && nextLabMissionID) co_await CompleteLabResearch(user, *nextLabMissionID);
        if (user && PlayType == Models::PlayType::ZOVE_CURATION) co_await user->UpdateZove();
    }
    // Unlike the steps above, this also runs for a failed play, which can earn achievements too;
    // after a retry the list was never read.
    if (user && achieved) co_await user->GetAchievement(std::move(*achieved));
    PlayEndSteps::ApplyFollowUpFlags(user.get(), flags);
}

}  // namespace Tonvale::Api
