/*
 * Packs the result of an ad play into an encrypted form and turns the reply into rewards to
 * present. The constructor only records whether the encryption worked; it does not stop the
 * request. Finished runs in two halves: it first reads all the parts it needs from the reply, then
 * waits for the mission notice and the achievements before it publishes the item list and team
 * points.
 */
#include "net/play/SafeApiADPlayEnd.h"

#include <memory>

#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "models/play/AdPlayEndData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/play/PlayEndSteps.h"

namespace Tonvale::Api {

SafeApiADPlayEnd::SafeApiADPlayEnd(GameMode gameMode, RestrictionMode restrictionMode, int64_t trackID, int64_t mapID, int32_t mode,
                                   int64_t rate, IngameEndState endState, int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2,
                                   std::optional<std::string> playToken, const std::optional<Models::Skills>& triggeredSkills, float hp,
                                   const std::string& pubKey, const std::string& token, int64_t score, EventType eventType,
                                   int32_t eventID)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, true) {
    ShowsLoading = true;
    // EndForm may give no body; that becomes an empty optional below, which AddEncryptedBody logs
    // and answers with false.
    const std::optional<Models::AdPlayEndData> body = Models::AdPlayEndData::EndForm(
        gameMode, restrictionMode, trackID, mapID, mode, static_cast<double>(rate), endState, gradeCount0, gradeCount1, gradeCount2,
        static_cast<int32_t>(score), eventType, eventID, std::move(playToken), Models::Skills::ToJson(triggeredSkills), hp);
    bodyBuilt = PlayEndSteps::AddEncryptedBody(*this, body ? std::optional(body->ToJson()) : std::nullopt, pubKey);
}

engine::Task<void> SafeApiADPlayEnd::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const std::shared_ptr<User> user = Global::User();

    // The whole reply is read before anything is kept, so a key that does not read changes nothing.
    const bool missionResearchable = data.Bool("isMissionResearchable", false);
    std::optional<std::vector<Models::Achievement>> achieved = PlayEndSteps::ReadAchievements(data);
    PlayEndSteps::UpdatedItems items = PlayEndSteps::ReadUpdatedItems(data, user.get(), false);
    // Must come before `achieved` is moved away further down. It keeps a reward told by an
    // achievement notice from being shown a second time.
    if (achieved) PlayEndSteps::DeductAchievementRewards(items.shown, *achieved, user.get());
    std::optional<Models::ItemAmount> teamPoint = PlayEndSteps::ReadTeamCompetitionPoint(data);
    // Last: reading the experience also stores the character's new awakening record.
    Exp = PlayEndSteps::ReadExp(data);

    if (missionResearchable) {
        // Only the refresh needs a user; the notice is shown without one too.
        if (user) co_await user->UpdateUserLabMissions();
        auto notice = Routes::ShowMissionResearchable();
        co_await notice;
    }
    if (user && achieved && !achieved->empty()) co_await user->GetAchievement(std::move(*achieved));
    // Set after the waits above, so the list is still empty while the notice or the achievements
    // are in progress.
    UpdatedUserItems = std::move(items.shown);
    TeamCompetitionPoint = teamPoint;
    PlayEndSteps::ApplyTeamCompetitionPoint(user.get(), TeamCompetitionPoint);
}

}  // namespace Tonvale::Api
