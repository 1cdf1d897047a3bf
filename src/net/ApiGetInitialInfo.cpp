#include "net/ApiGetInitialInfo.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/json/JsonReader.h"
#include "models/account/UserOpenContents.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/catalogue/AstralBoost.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/LocalizationEntry.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/RandomBoxPercentage.h"
#include "models/gacha/UserGacha.h"
#include "models/gacha/UserGachaAccumulativeItem.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "models/items/Sticker.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/Mission.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "models/notices/EventBanner.h"
#include "models/play/IngameActionByPlayType.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/ProductGroup.h"
#include "models/shop/RandomProductPercentage.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/MetaData.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

template <class T>
Collection<T> InitialInfoShared(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A required key: present, an array, and every element a record.
template <class T>
Collection<T> InitialInfoList(const JsonReader& data, std::string_view key) {
    return InitialInfoShared(data.Records<T>(key));
}

// An optional key: anything but an array gives an empty list.
template <class T>
Collection<T> InitialInfoOptionalList(const JsonReader& data, std::string_view key) {
    return InitialInfoShared(data.OptionalRecords<T>(key));
}

// An optional object: none when absent; present, it must be an object that reads.
template <class T>
std::shared_ptr<T> InitialInfoOptionalObject(const JsonReader& data, std::string_view key) {
    if (!data.Contains(key)) return nullptr;
    if (!data.HasObject(key)) JsonReader::Fail(key, "is not an object");
    return std::make_shared<T>(data.Record<T>(key));
}

// One record per chart: the highest score, and of equal scores the one that stands last. The records
// kept stay in reply order, as when each chart's other records are removed where its first one stands.
std::vector<Models::ChallengeRecord> BestRecordPerMap(std::vector<Models::ChallengeRecord> records) {
    std::unordered_map<int64_t, size_t> best;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto [kept, first] = best.try_emplace(records[i].MapID, i);
        if (!first && records[i].Score >= records[kept->second].Score) kept->second = i;
    }
    std::vector<Models::ChallengeRecord> reduced;
    reduced.reserve(best.size());
    for (size_t i = 0; i < records.size(); ++i)
        if (best[records[i].MapID] == i) reduced.push_back(std::move(records[i]));
    return reduced;
}

Collection<Models::ChallengeRecord> InitialInfoBestRecords(const JsonReader& data, std::string_view key) {
    return InitialInfoShared(BestRecordPerMap(data.Records<Models::ChallengeRecord>(key)));
}

Collection<Models::UserItem> InitialInfoHoldings(const JsonReader& data) {
    std::vector<Models::UserItem> holdings = data.Records<Models::UserItem>("useritems");
    std::erase_if(holdings, [](const Models::UserItem& holding) { return holding.State == Models::UserItemState::DELETED; });
    return InitialInfoShared(std::move(holdings));
}

Collection<int64_t> InitialInfoFavorites(const JsonReader& data) {
    if (!data.HasArray("userfavorites")) JsonReader::Fail("userfavorites", "is not an array");
    std::vector<int64_t> trackIds;
    const std::vector<JsonReader> elements = data.Elements("userfavorites");
    for (size_t i = 0; i < elements.size(); ++i) {
        const JsonReader& element = elements[i];
        trackIds.push_back(JsonReader::Scoped("userfavorites[" + std::to_string(i) + "]", [&] { return element.Long("TrackPk"); }));
    }
    return InitialInfoShared(std::move(trackIds));
}

Collection<Models::AquaLevelReachCount> InitialInfoAquaLevels(const JsonReader& data) {
    std::vector<Models::AquaLevelReachCount> counts;
    for (const std::string_view key : {"thumbAquaLevelReachCount", "multiAquaLevelReachCount"})
        if (const auto count = InitialInfoOptionalObject<Models::AquaLevelReachCount>(data, key)) counts.push_back(*count);
    return InitialInfoShared(std::move(counts));
}

// A piggy-backed array or object: applied only when present and of that kind; a record of it that does
// not read skips this key alone.
template <class Apply>
void InitialInfoApplyKey(const JsonReader& body, std::string_view key, bool isArray, Apply apply) {
    if (!(isArray ? body.HasArray(key) : body.HasObject(key))) return;
    try {
        apply(body.Child(key));
    } catch (const Models::RecordReadError& error) {
        Log::Error("initial information: \"" + std::string(key) + "\" not applied: " + error.what());
    }
}

// Every record of the array is built before the first is upserted.
template <class Record>
void InitialInfoUpsertEach(const JsonReader& body, std::string_view key, User& user, void (User::*upsert)(Record)) {
    InitialInfoApplyKey(body, key, true, [&](const JsonReader& array) {
        std::vector<Record> records = array.RecordsOf<Record>(key);
        for (Record& record : records) (user.*upsert)(std::move(record));
    });
}

}  // namespace

ApiGetInitialInfo::ApiGetInitialInfo(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiGetInitialInfo::Finished() {
    if (!CheckSucceeded(*Response)) co_return;
    SetInitialinfo();
    SetMetadata();
}

void ApiGetInitialInfo::SetInitialinfo() {
    if (!Response) return;
    const JsonReader data(Response->Data());
    Items = InitialInfoList<Models::Item>(data, "items");
    UserItems = InitialInfoHoldings(data);
    MapRecords = InitialInfoBestRecords(data, "bestRecords");
    LunaticMapRecords = InitialInfoBestRecords(data, "lunaticBestRecords");
    Maps = InitialInfoList<Models::Map>(data, "maps");
    Tracks = InitialInfoList<Models::Track>(data, "tracks");
    Packs = InitialInfoList<Models::Pack>(data, "packs");
    Products = InitialInfoList<Models::Product>(data, "products");
    UserProducts = InitialInfoList<Models::UserProduct>(data, "userproducts");
    if (!data.HasObject("userProfile")) JsonReader::Fail("userProfile", "is not an object");
    UserProfile = std::make_shared<Models::UserProfile>(data.Record<Models::UserProfile>("userProfile"));
    UserPlaySkins = InitialInfoList<Models::UserPlaySkin>(data, "userPlaySkins");
    UserStickerInfo = InitialInfoList<Models::UserStickerInfo>(data, "userPlayDecos");
    Achievements = InitialInfoList<Models::Achievement>(data, "achievements");
    Missions = InitialInfoList<Models::Mission>(data, "missions");
    LabProducts = InitialInfoList<Models::LabProduct>(data, "labProducts");
    UserLabProducts = InitialInfoList<Models::UserLabProduct>(data, "userLabProducts");
    LabMissions = InitialInfoList<Models::LabMission>(data, "labMissions");
    UserLabMissions = InitialInfoList<Models::UserLabMission>(data, "userLabMissions");
    DarkAreaBestRecord = InitialInfoOptionalObject<Models::DarkAreaRecord>(data, "darkAreaBestRecord");
    ZoveChapters = InitialInfoList<Models::ZoveChapter>(data, "zoveChapters");
    UserZoveChapters = InitialInfoList<Models::UserZoveChapter>(data, "userZoveChapters");
    ZoveParts = InitialInfoList<Models::ZovePart>(data, "zoveParts");
    UserZoveParts = InitialInfoList<Models::UserZovePart>(data, "userZoveParts");
    ZoveStages = InitialInfoList<Models::ZoveStage>(data, "zoveStages");
    UserZoveStages = InitialInfoList<Models::UserZoveStage>(data, "userZoveStages");
    PlayListFavorites = InitialInfoFavorites(data);

    ConstellationCharacters = InitialInfoOptionalList<Models::ConstellationCharacter>(data, "constellCharacters");
    CharacterAwakens = InitialInfoOptionalList<Models::CharacterAwaken>(data, "characterAwakens");
    CharacterConnections = InitialInfoOptionalList<Models::CharacterConnection>(data, "characterConnections");
    CharacterStories = InitialInfoOptionalList<Models::CharacterStory>(data, "characterStories");
    Skills = InitialInfoOptionalList<Models::Skill>(data, "skills");
    UserConstellationCharacters = InitialInfoOptionalList<Models::UserConstellationCharacter>(data, "userConstellCharacters");
    UserCharacterAwakens = InitialInfoOptionalList<Models::UserCharacterAwaken>(data, "userCharacterAwakens");
    CharacterRewardSystems = InitialInfoOptionalList<Models::CharacterRewardSystem>(data, "characterRewardSystems");
    CharacterLevelSystems = InitialInfoOptionalList<Models::CharacterLevelSystem>(data, "characterLevelSystems");
    CharacterCostSystems = InitialInfoOptionalList<Models::CharacterCostSystem>(data, "characterCostSystems");
    CharacterFavoriteSongs = InitialInfoOptionalList<Models::CharacterFavoriteSong>(data, "characterFavoriteSongs");
    EventBanners = InitialInfoOptionalList<Models::EventBanner>(data, "eventBanners");
    TaskEvents = InitialInfoOptionalList<Models::TaskEvent>(data, "taskEvents");
    ItemObtainConditions = InitialInfoOptionalList<Models::ItemObtainCondition>(data, "itemObtainConditions");
    Gachas = InitialInfoOptionalList<Models::Gacha>(data, "gachas");
    GachaGradePercentages = InitialInfoOptionalList<Models::GachaGradePercentage>(data, "gachaGradePercentages");
    Gachaitems = InitialInfoOptionalList<Models::GachaItem>(data, "gachaItems");
    GachaBonusItems = InitialInfoOptionalList<Models::GachaBonusItem>(data, "gachaBonusItems");
    GachaAccumulativeItems = InitialInfoOptionalList<Models::GachaAccumulativeItem>(data, "gachaAccumulativeItems");
    GachaStepUps = InitialInfoOptionalList<Models::GachaStepUp>(data, "gachaStepUps");
    UserGachas = InitialInfoOptionalList<Models::UserGacha>(data, "userGachas");
    BattlePasses = InitialInfoOptionalList<Models::BattlePass>(data, "battlePasses");
    BattlePassRewardItems = InitialInfoOptionalList<Models::BattlePassRewardItem>(data, "battlePassRewardItems");
    UserBattlePassRewardItems = InitialInfoOptionalList<Models::UserBattlePassRewardItem>(data, "userBattlePassRewardItems");
    Stickers = InitialInfoOptionalList<Models::Sticker>(data, "stickers");
    Albums = InitialInfoOptionalList<Models::Album>(data, "albums");
    UserAlbums = InitialInfoOptionalList<Models::UserAlbum>(data, "userAlbums");
    AlbumOpenCondition = InitialInfoOptionalList<Models::AlbumOpenCondition>(data, "albumOpenConditions");
    AlbumPlayConstraint = InitialInfoOptionalList<Models::AlbumPlayConstraint>(data, "albumPlayConstraints");
    AlbumLampCondition = InitialInfoOptionalList<Models::AlbumLampCondition>(data, "albumLampConditions");
    UserOpenContents = InitialInfoOptionalList<Models::UserOpenContents>(data, "userOpenContents");
    AquaLevelReachCounts = InitialInfoAquaLevels(data);
    AdPlayRotationSong = InitialInfoOptionalObject<Models::AdPlayRotationSong>(data, "adPlayRotationSong");
    if (!AdPlayRotationSong) AdPlayRotationSong = std::make_shared<Models::AdPlayRotationSong>();
    AdSawCount = data.Int("adSawCount", CONSTANTS::AdNotCheckMaxCount);
    SubscriptionRotateSong = InitialInfoOptionalObject<Models::SubscriptionRotateSong>(data, "subscriptionRotateSong");
    if (!SubscriptionRotateSong) SubscriptionRotateSong = std::make_shared<Models::SubscriptionRotateSong>();
    SubscriptionRemainItems = InitialInfoOptionalList<Models::RewardItem>(data, "subscriptionRemainItems");
    AllPlayerCoopPointGatheringEvent =
        InitialInfoOptionalList<Models::AllPlayerCoopPointGatheringEvent>(data, "allPlayerCoopPointGatheringEvents");
    RandomProductPercentages = InitialInfoOptionalList<Models::RandomProductPercentage>(data, "randomProductPercentages");
    BattlePassMissions = InitialInfoOptionalList<Models::BattlePassMission>(data, "battlePassMissions");
    AstralBoosts = InitialInfoOptionalList<Models::AstralBoost>(data, "astralBoosts");
    UserMembershipRecords = InitialInfoOptionalList<Models::UserMembershipRecord>(data, "userMemberships");
    TeamCompetitionEvent = InitialInfoOptionalObject<Models::TeamCompetitionEvent>(data, "teamCompetitionEvent");
    TeamCompetitionEventMissions = InitialInfoOptionalList<Models::TeamCompetitionEventMission>(data, "teamCompetitionEventMissions");
    CompetitionTeams = InitialInfoOptionalList<Models::CompetitionTeam>(data, "competitionTeams");
    CompetitionTeamPointRewards = InitialInfoOptionalList<Models::CompetitionTeamPointReward>(data, "competitionTeamPointRewards");
    CompetitionTeamRankingRewards =
        InitialInfoOptionalList<Models::CompetitionTeamRankingReward>(data, "competitionTeamRankingRewards");
    CompetitionTeamMissions = InitialInfoOptionalList<Models::CompetitionTeamMission>(data, "competitionTeamMissions");
    LocalizationEntrys = InitialInfoOptionalList<Models::LocalizationEntry>(data, "localizationEntries");
    IngameActionByPlayTypes = InitialInfoOptionalList<Models::IngameActionByPlayType>(data, "ingameActionByPlayTypes");
    ProductGroups = InitialInfoOptionalList<Models::ProductGroup>(data, "productGroups");
    PerformerLevels = InitialInfoOptionalList<Models::PerformerLevel>(data, "performerLevels");
    UserPerformerLevelRewards = InitialInfoOptionalList<Models::UserPerformerLevelReward>(data, "userPerformerLevelRewards");
    PerformerHurdleMissions = InitialInfoOptionalList<Models::PerformerHurdleMission>(data, "performerHurdleMissions");
    RandomBoxPercentages = InitialInfoOptionalList<Models::RandomBoxPercentage>(data, "randomBoxPercentages");
    DarkMoonAstralBoosts = InitialInfoOptionalList<Models::DarkMoonAstralBoost>(data, "darkmoonAstralBoosts");
    ProductBundles = InitialInfoOptionalList<Models::ProductBundle>(data, "productBundles");
    PackIconAtlasFilename = data.TextOrEmpty("packIconAtlasFilename");
    LocalizationEntryFilename = data.TextOrEmpty("localizationEntryFilename");
    IsAttendanceReceived = data.Bool("attendanceReceived", false);
}

void ApiGetInitialInfo::SetMetadata() {
    if (!Response) return;
    const JsonReader data(Response->Data());
    if (!data.HasObject("metadata")) JsonReader::Fail("metadata", "is not an object");
    std::string error;
    std::optional<Tonvale::MetaData> metaData = Tonvale::MetaData::FromJson(data.Child("metadata"), &error);
    if (!metaData) throw Models::RecordReadError("metadata", error);
    MetaData = std::make_shared<Tonvale::MetaData>(std::move(*metaData));
}

void ApiGetInitialInfo::InitDefaultResponse() const {
    const auto user = Global::User();
    if (!user || !Response || !Response->IsSucceed || !Response->BodyJson().HasNode()) return;
    const JsonReader body = Response->BodyJson();
    if (const auto& profile = user->Profile()) profile->UnreadMailCount = body.LongOr("unreadMailCount", 0);
    const auto apply = [&](std::string_view key, bool isArray, void (User::*applier)(const JsonReader&)) {
        InitialInfoApplyKey(body, key, isArray, [&](const JsonReader& node) { ((*user).*applier)(node); });
    };
    apply("usermissions", true, &User::UpdateUserMissions);
    apply("userBattlePassMissions", true, &User::UpdateUserBattlePassMissions);
    if (const JsonReader request = (*Response)["newFriendRequest"]; request.IsBool())
        user->isNewFriendRequest = body.BoolOr("newFriendRequest");
    InitialInfoUpsertEach(body, "newConstellCharacters", *user, &User::UpdateUserConstellationCharacter);
    InitialInfoUpsertEach(body, "newCharacterAwakens", *user, &User::UpdateUserCharaccterAwaken);
    apply("userTeamCompetitionEvent", false, &User::UpdateUserTeamCompetitionEvent);
    apply("userSuperBonusTracks", true, &User::UpdateUserSuperBonusTracks);
    apply("userTeamCompetitionEventMissions", true, &User::UpdateUserTeamCompetitionEventMissions);
    apply("userPerformerHurdleMissions", true, &User::UpdateUserPerformerHurdleMissions);
}

}  // namespace Tonvale::Api
