/*
 * Writes server replies into the User's collections. A collection is updated by assigning a new
 * const list, so code holding an earlier one keeps reading unchanged data, and the indexed lookups
 * see from the new pointer that they are stale. Single records go through an upsert on an
 * identifying field; mission arrays are rebuilt and compared with the old records to announce
 * progress. The team competition objects work differently: their lists and points are edited in
 * place, and team rewards are dropped until the event information has been set.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "frame/localisation/L.h"
#include "frame/routes/Routes.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/util/Log.h"
#include "models/account/UserOpenContents.h"
#include "models/account/UserProfile.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/CompetitionTeamRankingInfo.h"
#include "models/events/RankingTeamCompetitionEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserCompetitionTeamMission.h"
#include "models/events/UserCompetitionTeamPointReward.h"
#include "models/events/UserTaskEventReward.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UpdatedUserItem.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/Mission.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "models/notices/Notice.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"

namespace Tonvale {

namespace {

using Models::JsonReader;
using UI::ToastTopMessageManager;

// Takes over the vector without copying its records when the caller moves it in. The list cannot
// be changed through the resulting pointer, so an update means assigning another one.
template <class T>
Collection<T> Shared(std::vector<T> list) {
    return std::make_shared<const std::vector<T>>(std::move(list));
}

template <class T, class Key>
const T* FindBy(const Collection<T>& list, Key T::*key, const Key& value) {
    return FirstOf(list, [&](const T& element) { return element.*key == value; });
}

// The records of a reply's array, in order, each beside its old counterpart (by `id`) for `react`.
// Nothing is assigned here, so a record that fails to read leaves the caller's collection alone.
template <class T, class Id, class React>
Collection<T> Replaced(const Collection<T>& current, const JsonReader& array, Id T::*id, React react) {
    std::vector<T> list;
    list.reserve(array.Size());
    for (const JsonReader& element : array.Each()) {
        // Read first, because its id is what finds the old record. A record with no old
        // counterpart is stored without a reaction, so a load into an empty list reacts to
        // nothing. A record the array leaves out is gone from the result.
        T record{element};
        const T* old = FindBy(current, id, record.*id);
        if (old != nullptr) react(*old, record);
        list.push_back(std::move(record));
    }
    return Shared(std::move(list));
}

// True for the step from 0 to 1 alone. From 0 straight to 2 gives false, and so does 1 to 1, which
// keeps a repeated reply from announcing the same mission twice. The casts let one template serve
// the state enums of different mission types.
template <class State>
bool BecameReward(State before, State after) {
    return static_cast<int32_t>(before) == 0 && static_cast<int32_t>(after) == 1;
}

bool IsArray(const JsonReader& array, std::string_view what) {
    if (array.IsArray()) return true;
    Log::Warning("{0}: not an array, left as it was", what);
    return false;
}

}  // namespace

// ---- Plain setters ----

void User::UpdateNotices(std::vector<Models::Notice> notices) { Notices = Shared(std::move(notices)); }

void User::UpdateUserProducts(std::vector<Models::UserProduct> userProducts) {
    UserProducts = Shared(std::move(userProducts));
}

void User::UpdateUserAlbums(std::vector<Models::UserAlbum> userAlbums) { UserAlbums = Shared(std::move(userAlbums)); }

void User::UpdateUserMembershipRecords(std::vector<Models::UserMembershipRecord> records) {
    UserMembershipRecords = Shared(std::move(records));
}

// The new object is built before the assignment, so a node that throws while being read keeps the
// old ranking. It is not const, because RefreshMyRank later changes a row inside it.
void User::UpdateCompetitionTeamRankingInfo(const JsonReader& node) {
    TeamCompetitionEventRankingInfo = std::make_shared<Models::TeamCompetitionEventRankingInfo>(node);
}

// Stamps the information with the current UTC time as it is stored. Null is accepted and clears
// the member, after which the team reward updates below are dropped with a warning.
void User::UpdateTeamCompetitionEventInfo(std::shared_ptr<Models::TeamCompetitionEventInfo> info) {
    if (info) info->LastUpdateTime = engine::Clock::UtcNow();
    TeamCompetitionEventInfo = std::move(info);
}

void User::SetSocialId(const JsonReader& node) {
    GoogleSocialId = node.TextOr("googleSocialId");
    GameCenterSocialId = node.TextOr("gamecenterSocialId");
}

// Fills these members with empty lists rather than null, so a check such as the one for Items
// passes and the search finds nothing. If this runs before ProgressOffline, a data file that
// cannot be read leaves its list empty, not null.
void User::SetOfflineData() {
    Items = Shared<Models::Item>({});
    Products = Shared<Models::Product>({});
    UserItems = Shared<Models::UserItem>({});
    Maps = Shared<Models::Map>({});
    Tracks = Shared<Models::Track>({});
    Packs = Shared<Models::Pack>({});
}

// ---- Upserts ----

void User::UpdateAchievement(Models::Achievement achievement) {
    Achievements = Upserted(Achievements, std::move(achievement), &Models::Achievement::AchievementID);
}

// Matched by ItemID, the same field HoldingOf looks up. Assigning the new list changes the pointer
// that KeyUnlock and HoldingOf compare, and that makes them rebuild their indexes.
void User::UpdateUserItem(Models::UserItem userItem) {
    UserItems = Upserted(UserItems, std::move(userItem), &Models::UserItem::ItemID);
}

// The amounts of the record are for the caller's reward display; only the holding is kept.
void User::UpdateUserItem(const Models::UpdatedUserItem& updatedUserItem) { UpdateUserItem(updatedUserItem.UserItem); }

// The record is passed on without comparing its rate with the one held for the map, so the caller
// decides whether it is better. CheckIsNewRecord has to be asked before this call, because
// afterwards it would compare the record with itself.
void User::UpdateBestRecord(Models::ChallengeRecord record) {
    BestMapRecords = Upserted(BestMapRecords, std::move(record), &Models::ChallengeRecord::MapID);
}

// Kept apart from the normal records because both are matched by MapID and would overwrite each
// other in one list.
void User::UpdateLunaticBestRecord(Models::ChallengeRecord record) {
    BestLunaticMapRecords = Upserted(BestLunaticMapRecords, std::move(record), &Models::ChallengeRecord::MapID);
}

void User::UpdateUserGacha(Models::UserGacha userGacha) {
    UserGachas = Upserted(UserGachas, std::move(userGacha), &Models::UserGacha::ID);
}

void User::UpdateUserBattlePassRewardItem(Models::UserBattlePassRewardItem item) {
    UserBattlePassRewardItems = Upserted(UserBattlePassRewardItems, std::move(item), &Models::UserBattlePassRewardItem::ID);
}

void User::UpdateUserCharaccterAwaken(Models::UserCharacterAwaken awaken) {
    UserCharacterAwakens = Upserted(UserCharacterAwakens, std::move(awaken), &Models::UserCharacterAwaken::ID);
}

void User::UpdateUserConstellationCharacter(Models::UserConstellationCharacter character) {
    UserConstellationCharacters =
        Upserted(UserConstellationCharacters, std::move(character), &Models::UserConstellationCharacter::ID);
}

// Matched by UserLabProductID, whereas GetLabProductUnlock searches the same list by LabProductID.
void User::UpdateUserLabProduct(Models::UserLabProduct labProduct) {
    UserLabProducts = Upserted(UserLabProducts, std::move(labProduct), &Models::UserLabProduct::UserLabProductID);
}

void User::UpdateTaskEvent(Models::TaskEvent taskEvent) {
    TaskEvents = Upserted(TaskEvents, std::move(taskEvent), &Models::TaskEvent::ID);
}

void User::UpdateUserTaskeventRewardItem(Models::UserTaskEventReward reward) {
    UserTaskEventRewards = Upserted(UserTaskEventRewards, std::move(reward), &Models::UserTaskEventReward::ID);
}

void User::UpdateUserAlbum(Models::UserAlbum album) {
    UserAlbums = Upserted(UserAlbums, std::move(album), &Models::UserAlbum::AlbumID);
}

void User::UpdateUserPerformerLevelReward(Models::UserPerformerLevelReward reward) {
    UserPerformerLevelRewards =
        Upserted(UserPerformerLevelRewards, std::move(reward), &Models::UserPerformerLevelReward::ID);
}

// The reward is noted inside the event information, so that has to be set first; without it the
// record is logged and dropped.
void User::UpdateUserCompetitionTeamMissionReward(const JsonReader& node) {
    Models::UserCompetitionTeamMission mission{node};
    if (!TeamCompetitionEventInfo) {
        Log::Warning("team mission reward {0} before the team event information", mission.CompetitionTeamMissionID);
        return;
    }
    // Changes the vector inside the shared event information, so everyone holding that object sees
    // the reward at once.
    UpsertInPlace(TeamCompetitionEventInfo->UserCompetitionTeamMissions, std::move(mission),
                  &Models::UserCompetitionTeamMission::CompetitionTeamMissionID);
}

void User::UpdateUserCompetitionTeamPointReward(Models::UserCompetitionTeamPointReward reward) {
    if (!TeamCompetitionEventInfo) {
        Log::Warning("team point reward {0} before the team event information", reward.CompetitionTeamPointRewardID);
        return;
    }
    UpsertInPlace(TeamCompetitionEventInfo->UserCompetitionTeamPointRewards, std::move(reward),
                  &Models::UserCompetitionTeamPointReward::CompetitionTeamPointRewardID);
}

// Adds the record at the end of a copy without looking for an earlier one, unlike the upserts
// above. A null member starts from an empty list.
void User::UpdateUserOpenContents(Models::UserOpenContents openContents) {
    auto copy = UserOpenContents ? *UserOpenContents : std::vector<Models::UserOpenContents>();
    copy.push_back(std::move(openContents));
    UserOpenContents = Shared(std::move(copy));
}

// ---- Array appliers ----

void User::UpdateUserMissions(const JsonReader& array) {
    if (!IsArray(array, "usermissions")) return;
    // Gives the comparison a list to search on the first reply; as it is empty, that load stores
    // the missions without toasts.
    if (!UserMissions()) SetUserMissions(Shared<Models::UserMission>({}));
    auto missions = Replaced(UserMissions(), array, &Models::UserMission::UserMissionID,
                             [this](const Models::UserMission& old, const Models::UserMission& now) {
                                 if (!BecameReward(old.MissionState, now.MissionState)) return;
                                 // The title comes from the mission catalogue, which has to be
                                 // filled before this reply for the toast to appear. A mission the
                                 // catalogue lacks is still stored, just not announced.
                                 const Models::Mission* mission = FindBy(Missions, &Models::Mission::MissionID, now.MissionID);
                                 if (mission == nullptr) return;
                                 // Any type other than WEEKLY is announced as a daily mission.
                                 const auto type = mission->MissionType == Models::MissionType::WEEKLY
                                                       ? Models::ToastTopMessageType::WEEKLY_MISSION
                                                       : Models::ToastTopMessageType::DAILY_MISSION;
                                 ToastTopMessageManager::AddAndShowToastTopMessage(
                                     std::make_shared<Models::ToastTopMessageInfo>(mission->Title(), type));
                             });
    // Stored after the reactions have run, so the old list stays in place while they do.
    SetUserMissions(std::move(missions));
}

void User::UpdateUserBattlePassMissions(const JsonReader& array) {
    if (!IsArray(array, "userBattlePassMissions")) return;
    if (!UserBattlePassMissions) UserBattlePassMissions = Shared<Models::UserBattlePassMission>({});
    UserBattlePassMissions = Replaced(
        UserBattlePassMissions, array, &Models::UserBattlePassMission::ID,
        [this](const Models::UserBattlePassMission& old, const Models::UserBattlePassMission& now) {
            if (!BecameReward(old.State, now.State)) return;
            const Models::BattlePassMission* mission =
                FindBy(BattlePassMissions, &Models::BattlePassMission::ID, now.BattlePassMissionID);
            if (mission == nullptr) return;
            ToastTopMessageManager::AddAndShowToastTopMessage(
                std::make_shared<Models::ToastTopMessageBattlePassMissionInfo>(mission->Title(), mission->ID));
        });
}

void User::UpdateUserTeamCompetitionEventMissions(const JsonReader& array) {
    if (!IsArray(array, "userTeamCompetitionEventMissions")) return;
    if (!UserTeamCompetitionEventMissions)
        UserTeamCompetitionEventMissions = Shared<Models::UserTeamCompetitionEventMission>({});
    // Old and new records are paired by the catalogue mission's id, so the same field also finds
    // the title for the toast.
    UserTeamCompetitionEventMissions = Replaced(
        UserTeamCompetitionEventMissions, array, &Models::UserTeamCompetitionEventMission::TeamCompetitionEventMissionID,
        [this](const Models::UserTeamCompetitionEventMission& old, const Models::UserTeamCompetitionEventMission& now) {
            if (!BecameReward(old.State, now.State)) return;
            const Models::TeamCompetitionEventMission* mission = FindBy(
                TeamCompetitionEventMissions, &Models::TeamCompetitionEventMission::ID, now.TeamCompetitionEventMissionID);
            if (mission == nullptr) return;
            ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<Models::ToastTopMessageInfo>(
                mission->Title(), Models::ToastTopMessageType::TEAMCOMPETITION_MISSION));
        });
}

void User::UpdateUserPerformerHurdleMissions(const JsonReader& array) {
    if (!IsArray(array, "userPerformerHurdleMissions")) return;
    if (!UserPerformerHurdleMissions) UserPerformerHurdleMissions = Shared<Models::UserPerformerHurdleMission>({});
    // Raises a flag instead of a toast, and on any step away from 0: 0 to 2 counts here, though
    // BecameReward would reject it. The flag is not lowered here when no mission has changed.
    UserPerformerHurdleMissions =
        Replaced(UserPerformerHurdleMissions, array, &Models::UserPerformerHurdleMission::ID,
                 [this](const Models::UserPerformerHurdleMission& old, const Models::UserPerformerHurdleMission& now) {
                     if (static_cast<int32_t>(old.State) == 0 && static_cast<int32_t>(now.State) != 0)
                         IsHurdleMissionClear = true;
                 });
}

// Old records play no part, so there is no comparison. The list is filled locally first, and a
// record that throws while being read leaves the member as it was.
void User::UpdateUserSuperBonusTracks(const JsonReader& array) {
    if (!IsArray(array, "userSuperBonusTracks")) return;
    std::vector<Models::UserSuperBonusTrack> tracks;
    tracks.reserve(array.Size());
    for (const JsonReader& element : array.Each()) tracks.emplace_back(element);
    UserSuperBonusTracks = Shared(std::move(tracks));
}

// ---- Team competition and profile ----

void User::UpdateUserTeamCompetitionEvent(const JsonReader& node) {
    auto record = std::make_shared<Models::UserTeamCompetitionEvent>(node);
    // The rewards are those of the old record's team and points, so ask before replacing it.
    if (UserTeamCompetitionEvent) {
        // With the next reward at 1000 and a new Point of 2500, the rewards between those two are
        // announced; with 900 there is no toast. The first record has no predecessor and is stored
        // silently.
        const auto next = Routes::NextCompetitionTeamPointReward();
        if (next && record->Point >= next->RequiredPoint) {
            for (const auto& reward :
                 Routes::TeamPointRewardsBetween(next->RequiredPoint, record->Point))
                ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<Models::ToastTopMessageInfo>(
                    L::Get("toasttopmessage.teamcompetition_point", reward.RequiredPoint),
                    Models::ToastTopMessageType::TEAMCOMPETITION_POINT));
        }
    }
    UserTeamCompetitionEvent = std::move(record);
}

// Adds points to the local record and copies the new total into the player's ranking row, so both
// agree without asking the server. With 120 points and 30 added, both read 150. Without a ranking,
// the record alone is changed.
void User::RefreshMyRank(int64_t addTeamCompetitionPoint) {
    if (!UserTeamCompetitionEvent) return;
    UserTeamCompetitionEvent->Point += addTeamCompetitionPoint;
    if (!TeamCompetitionEventRankingInfo) return;
    // My row is in the list of my team: the second list unless I chose the event's first team.
    auto& ranking = TeamCompetitionEventRankingInfo->CompetitionTeamRanking;
    const bool secondTeam =
        TeamCompetitionEvent && UserTeamCompetitionEvent->SelectedTeamID != TeamCompetitionEvent->CompetitionTeam1ID;
    auto& rows = secondTeam ? ranking.Team2Rankings : ranking.Team1Rankings;
    // Rows are matched by nickname, so NickName has to equal the name in the ranking; with no
    // match the ranking stays as it is. The row gets its new points but keeps its place in the
    // list.
    const auto mine = std::find_if(rows.begin(), rows.end(),
                                   [this](const Models::RankingTeamCompetitionEvent& row) { return row.NickName == NickName; });
    if (mine != rows.end()) mine->Point = UserTeamCompetitionEvent->Point;
}

// Edits the field for the given type and passes SetProfile a clone, a different object from the
// one just edited. A type not listed changes no field but still goes through SetProfile. Without a
// profile nothing happens.
void User::ChangeProfileItem(Models::ProfileItemType profileItemType, const std::string& key) {
    const auto& profile = Profile();
    if (!profile) return;
    switch (profileItemType) {
        case Models::ProfileItemType::PROFILE_ICON: profile->IconKey = key; break;
        case Models::ProfileItemType::PROFILE_TITLE: profile->TitleKey = key; break;
        case Models::ProfileItemType::PROFILE_BORDER: profile->IconBorderKey = key; break;
        case Models::ProfileItemType::PROFILE_BACKGROUND: profile->BackgroundKey = key; break;
        case Models::ProfileItemType::PROFILE_CHARACTER: profile->CharacterSkinKey = key; break;
    }
    SetProfile(profile->GetClone());
}

// The name is kept twice, in the profile and in NickName. NickName is set even without a profile,
// and RefreshMyRank finds the player's ranking row by it.
void User::UpdateUserNickname(const std::string& nickname) {
    if (const auto& profile = Profile()) profile->Nickname = nickname;
    NickName = nickname;
}

}  // namespace Tonvale
