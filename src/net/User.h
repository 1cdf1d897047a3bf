#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Reactive.h"

namespace engine {
class Text;
}

namespace Tonvale {

namespace Models {
class Achievement;
class AdPlayRotationSong;
class Album;
class AlbumLampCondition;
class AlbumOpenCondition;
class AlbumPlayConstraint;
class AllPlayerCoopPointGatheringEvent;
class AllPlayerCoopPointGatheringEventInfo;
class AquaLevelReachCount;
class AstralBoost;
class BattlePass;
class BattlePassMission;
class BattlePassRewardItem;
class ChallengeRecord;
class CharacterAwaken;
class CharacterConnection;
class CharacterCostSystem;
class CharacterFavoriteSong;
class CharacterLevelSystem;
class CharacterRewardSystem;
class CharacterStory;
class CompetitionTeam;
class CompetitionTeamMission;
class CompetitionTeamPointReward;
class CompetitionTeamRankingReward;
class ConstellationCharacter;
class DarkAreaRecord;
class DarkMoon;
class DarkMoonAstralBoost;
class EventBanner;
class Gacha;
class GachaAccumulativeItem;
class GachaBonusItem;
class GachaGradePercentage;
class GachaItem;
class GachaStepUp;
class IngameActionByPlayType;
class Item;
class ItemObtainCondition;
class JsonReader;
class LabMission;
class LabProduct;
class LocalizationEntry;
class Map;
class Mission;
class Notice;
class Pack;
class PlaySkinInfo;
class PerformerHurdleMission;
class PerformerLevel;
class Product;
class ProductBundle;
class ProductGroup;
class RandomBoxPercentage;
class RandomProductPercentage;
class RewardItem;
class Skill;
class Sticker;
class SubscriptionRotateSong;
class TaskEvent;
class TaskEventMission;
class TaskEventRenewedMissionCycle;
class TaskEventReward;
class TeamCompetitionEvent;
class TeamCompetitionEventInfo;
class TeamCompetitionEventMission;
class TeamCompetitionEventRankingInfo;
class Track;
class UpdatedUserItem;
class UserAlbum;
class UserBattlePassMission;
class UserBattlePassRewardItem;
class UserCharacterAwaken;
class UserCompetitionTeamPointReward;
class UserConstellationCharacter;
class UserDarkMoon;
class UserGacha;
class UserGachaAccumulativeItem;
class UserItem;
class UserLabMission;
class UserLabProduct;
class UserMembershipRecord;
class UserMission;
class UserOpenContents;
class UserPerformerHurdleMission;
class UserPerformerLevelReward;
class UserPlaySkin;
class UserProduct;
class UserProfile;
class UserStickerInfo;
class UserSuperBonusTrack;
class UserTaskEventMission;
class UserTaskEventReward;
class UserTeamCompetitionEvent;
class UserTeamCompetitionEventMission;
class UserZoveChapter;
class UserZovePart;
class UserZoveStage;
class ZoveChapter;
class ZovePart;
class ZoveStage;
enum class ItemCategoryType : int32_t;
enum class ProfileItemType : int32_t;
}  // namespace Models

namespace Api {
class ApiDarkMoonAll;
}

// How the account signed in.
enum class LoginSocialPlatform : int32_t { SUPER = 0, GOOGLE = 1, GAMECENTER = 2, LOCAL = 3, NONE = 4 };

// Permission flags of an account.
enum class UserPermission : uint8_t { SUPER = 1, NORMAL = 2, GUEST = 4 };

// A server collection: empty handle until its first fill. Writers assign a new list, never change
// one in place, so a reader that kept the handle keeps a stable snapshot.
template <class T>
using Collection = std::shared_ptr<const std::vector<T>>;

// The first element of a collection that satisfies `matches`; null for an unfilled collection or no match.
template <class T, class Predicate>
const T* FirstOf(const Collection<T>& list, Predicate matches) {
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(), matches);
    return found == list->end() ? nullptr : &*found;
}

// The client's mirror of the signed-in account and of every server table it keeps in memory.
// Its tasks keep it alive while they run, so a User that a new sign-in replaced in Global finishes them.
class User : public std::enable_shared_from_this<User> {
public:
    // How a prompt, a copy or a refresh that a caller waits for ended: succeeded, and the text to show.
    using OnEnd = std::function<void(bool succeeded, const std::string& message)>;
    using ActionFinish = std::function<void(bool succeeded)>;

    // Platform LOCAL.
    User();
    explicit User(Tonvale::LoginSocialPlatform loginSocialPlatform);
    explicit User(bool isGuest);
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    ~User();

    // A copy of `list` without the first element whose key field equals the record's, with the record
    // appended at the end.
    template <class T, class Key>
    static Collection<T> Upserted(const Collection<T>& list, T record, Key T::*key) {
        auto copy = list ? std::make_shared<std::vector<T>>(*list) : std::make_shared<std::vector<T>>();
        UpsertInPlace(*copy, std::move(record), key);
        return copy;
    }
    // The same on a list of the caller's own.
    template <class T, class Key>
    static void UpsertInPlace(std::vector<T>& list, T record, Key T::*key) {
        const auto same = std::find_if(list.begin(), list.end(), [&](const T& element) { return element.*key == record.*key; });
        if (same != list.end()) list.erase(same);
        list.push_back(std::move(record));
    }

    // Observers hear of a new profile only when it is a different object; publish a copy to redraw.
    const std::shared_ptr<Models::UserProfile>& Profile() const { return profile.Value(); }
    void SetProfile(std::shared_ptr<Models::UserProfile> value) { profile.SetValue(std::move(value)); }
    // The current profile at once (an empty handle before the first), then every different one.
    engine::Observable<std::shared_ptr<Models::UserProfile>> UserProfileChangedAsObservable() const {
        return profile.AsObservable();
    }

    const Collection<Models::UserMission>& UserMissions() const { return userMissions.Value(); }
    void SetUserMissions(Collection<Models::UserMission> value) { userMissions.SetValue(std::move(value)); }
    engine::Observable<Collection<Models::UserMission>> UserMissionChangedAsObservable() const {
        return userMissions.AsObservable();
    }

    // Queries. They read the collections only (a collection not filled yet counts as empty), take the
    // first match in list order and never fail: a missing record gives 0, -1, false or an empty list.

    // Holdings and energy. A guest holds nothing.
    int64_t GetItemAmount(std::string_view itemKey) const;
    // The play energy with regeneration since its renewal, up to the maximum; a holding above the
    // maximum stays as it is.
    int64_t GetVeziraDovova() const;
    // Seconds since 1970-01-01 00:00:00 UTC, or 0.
    int64_t GetItemRenewedDate(std::string_view itemKey) const;
    // The display name of the first item with that key; none for a guest, before the catalogue and the
    // holdings are there, or for an unknown key.
    std::optional<std::string> GetItemName(std::string_view itemKey) const;
    // The id of the first item with that key, or -1.
    int64_t GetItemIDFromKey(std::string_view itemKey) const;
    void InitUserData();

    // Unlocks. A deleted holding is locked, a periodic one open only within its dates (both included).
    // A guest's offline holdings count the same.
    bool GetItemUnlocked(int64_t itemID) const;
    bool GetItemUnlocked(std::string_view itemKey) const;
    std::vector<Models::UserItem> GetUserItemsCategory(Models::ItemCategoryType itemCategory) const;
    std::vector<Models::Item> GetItemsUnlockCategory(Models::ItemCategoryType itemCategory) const;
    // Any holding (in any state) of an item keyed "story.<packKey>...".
    bool GetStoryUnlock(std::string_view packKey) const;
    bool GetPackUnlock(int64_t packID) const;
    bool GetPackUnlock(std::string_view packItemKey) const;
    // Some pack of that key, ignoring case, is released.
    bool PackReleased(std::string_view packItemKey) const;
    bool GetTrackUnlock(int64_t trackID) const;
    bool GetMapUnlock(int64_t mapID) const;
    // The same for a chart of this user's list, without looking it up by its id.
    bool GetMapUnlock(const Models::Map& map) const;
    bool GetLabProductUnlock(int64_t labProductID) const;
    bool GetProductUnlocked(int64_t productPK) const;

    // Records.
    int64_t GetBestRate(int64_t mapID, bool isLunaticMode) const;
    int64_t GetBestScore(int64_t mapID, bool isLunaticMode) const;
    // An empty record when there is none.
    Models::ChallengeRecord GetRecord(int64_t packID, int64_t trackID, int64_t mapID) const;
    // No stored record of the chart, or one with a lower rate (the score is not compared).
    bool CheckIsNewRecord(const Models::ChallengeRecord& challengeRecord) const;

    // Account.
    bool IsPlayListFavoriteTrack(int64_t trackID) const;
    bool HasPermission(UserPermission permission) const;
    bool HasUserNickName() const { return UserState != 0; }
    // False only for a named account with its own id and password.
    bool HasUserEmail() const { return !(UserState == 1 && AccountLinked); }

    // Sign-in and start-up synchronisation. Every task works on this User, which is Global's during a
    // sign-in; none throws, and the outcome is in IsGuest, Message and IsLoginAttemptFinished.

    // The stored token's account, signed in and synchronised, or a guest.
    engine::Task<void> TryLogin();
    engine::Task<void> SetUserAsGuest();
    // The nickname "Guest" and the guest profile.
    engine::Task<void> LoadUserProfile();
    engine::Task<void> SetNicknameAsync(OnEnd onEnd);
    engine::Task<void> SetUserEmail(OnEnd onEnd);
    // Copies the initial information into this User and publishes its MetaData; a failed reply copies
    // nothing.
    engine::Task<void> UpdateInitialInfo(OnEnd onEnd = nullptr);
    // The current dark moons, when the reply has at least one released; otherwise nothing changes.
    engine::Task<void> UpdateDarMoonAfterLogin();
    // The server's text patch over the built-in tables; nothing without a file name or on a failure.
    engine::Task<void> UpdateLocalizationEntry();

    // The offline catalogue: the app's packaged data files in place of the catalogue requests. A file
    // that cannot be read or parsed is logged and leaves its member as it was.
    engine::Task<void> ProgressOffline();
    engine::Task<void> LoadItems();
    engine::Task<void> LoadProducts();
    engine::Task<void> LoadUserItems();
    engine::Task<void> LoadMaps();
    // In title order; equal titles keep the file's order.
    engine::Task<void> LoadTracks();
    engine::Task<void> LoadPacks();
    // Fetches each track's preview audio, cover and first chart that are not stored yet, one after the
    // other, counting the three files of every track in the login scene's status line.
    engine::Task<void> DownloadPreviews(engine::Ref<engine::Text> status);
    // The stored name of a track's chart of one mode.
    static std::string ChartStoreName(int64_t trackID, int32_t mode);

    // Refresh tasks: one request each, whose reply replaces the members only when it succeeded.
    engine::Task<void> UpdateAchievements();
    engine::Task<void> UpdateConstellations();
    engine::Task<void> UpdateDarkAreaRecords();
    engine::Task<void> UpdateGacha();
    engine::Task<void> UpdateItems();
    engine::Task<void> UpdateLabs();
    // The best records only; the lunatic ones stay.
    engine::Task<void> UpdateMapRecords();
    engine::Task<void> UpdateMaps();
    engine::Task<void> UpdateMissions();
    engine::Task<void> UpdateZove();
    engine::Task<void> UpdatePacks();
    engine::Task<void> UpdatePlayListFavorites();
    engine::Task<void> UpdateProducts();
    // In title order; equal titles keep the reply's order.
    engine::Task<void> UpdateTracks();
    engine::Task<void> UpdateUserVeziraDovova();
    engine::Task<void> UpdateUserItems();
    engine::Task<void> UpdateUserLabMissions();
    // A failure is shown in an alert, and the task ends once it has closed.
    engine::Task<void> UpdateUserMembershipAsync();
    engine::Task<void> UpdateUserPlayDeco();
    engine::Task<void> UpdateUserPlaySkin();
    engine::Task<void> UpdateUserProducts();
    engine::Task<void> UpdateTaskEvent(int32_t taskEventID);
    // The player's missions arrive with the reply's common keys; `onEnd` hears the outcome.
    engine::Task<void> UpdateUserMissions(OnEnd onEnd = nullptr);
    // The preset writers: on success the server's preset takes the slot `index` of its list. The play-skin
    // writer answers whether the server stored the preset, and its message when it did not.
    engine::Task<std::pair<bool, std::string>> UpdateUserPlaySkinPreset(Models::PlaySkinInfo playSkinInfo, int32_t index);
    // `onEnd` hears whether the sticker layout was stored and the server's message.
    engine::Task<void> UpddateUserPlayDecoPreset(std::string userPlayDeco, int32_t presetIndex, OnEnd onEnd = nullptr);
    // The cool-down refreshes: a record younger than its cool-down is kept and reported as true; a failure
    // is shown in an alert and reported as false once it has closed.
    engine::Task<void> RefreshTeamCompetitionEventInfo(ActionFinish actionFinish);
    engine::Task<void> RefreshCompetitionTeamRankingInfo(ActionFinish actionFinish);
    engine::Task<void> UpdateAllPlayerCoopPointGatheringEventInfo(int32_t eventID, ActionFinish actionFinish = nullptr);
    // Only one at a time: a call while one runs ends at once.
    engine::Task<void> RefreshUserData();
    engine::Task<void> RefreshUserDateAsync();
    // The dark-moon scene's refresh; no released dark moon or a failure is shown and reported as false.
    engine::Task<void> UpdateDarkMoonAsync(ActionFinish actionFinish);
    // End at once.
    engine::Task<void> UpdateAll();
    engine::Task<void> UpdateDarkMoonRankingAsync();

    // Favourites, achievement notices and account prompts.

    // On success the id joins the favourites (also when it is there already) or its first occurrence
    // leaves them; a failure changes nothing and is written to the trace only.
    engine::Task<void> PlayListFavoritesAdd(int64_t trackID);
    engine::Task<void> PlayListFavoritesRemove(int64_t trackID);
    // Upserts each achievement and queues its banner, in the order given, without waiting for them.
    engine::Task<void> GetAchievement(std::vector<Models::Achievement> achievedList);
    // Asks whether to sign in; on yes opens the login popup without waiting for it.
    engine::Task<void> FunctionNeedLogin();
    // Test-server tools: they end at once in the store build.
    engine::Task<void> AddUserItem(std::string key, int32_t amount);
    engine::Task<void> UnReleaseItem(std::string key);

    // Appliers: the write side for what a reply carried. Each assigns its collection once, at its end,
    // so a record that fails to read (a RecordReadError) leaves the collection as it was.

    // Plain setters.
    void UpdateNotices(std::vector<Models::Notice> notices);
    void UpdateUserProducts(std::vector<Models::UserProduct> userProducts);
    void UpdateUserAlbums(std::vector<Models::UserAlbum> userAlbums);
    void UpdateUserMembershipRecords(std::vector<Models::UserMembershipRecord> records);
    void UpdateDarkAreaRecord(std::shared_ptr<Models::DarkAreaRecord> record) { DarkAreaBestRecord = std::move(record); }
    void UpdateUserAdSawCount(int32_t count) { AdSawCount = count; }
    void SetAttendanceReceived(bool received) { IsAttendanceReceived = received; }
    void UpdateCompetitionTeamRankingInfo(const Models::JsonReader& node);
    // Stamps the record with the time it was applied.
    void UpdateTeamCompetitionEventInfo(std::shared_ptr<Models::TeamCompetitionEventInfo> info);
    // An absent, null or non-text id becomes the empty string.
    void SetSocialId(const Models::JsonReader& node);
    // Empty catalogue, product, holding, chart, track and pack lists, before the offline files load.
    void SetOfflineData();

    // Upserts: the first element with the record's key leaves, the record joins at the end.
    void UpdateAchievement(Models::Achievement achievement);
    // Keyed by the item's id, not the holding's.
    void UpdateUserItem(Models::UserItem userItem);
    void UpdateUserItem(const Models::UpdatedUserItem& updatedUserItem);
    void UpdateBestRecord(Models::ChallengeRecord record);
    void UpdateLunaticBestRecord(Models::ChallengeRecord record);
    void UpdateUserGacha(Models::UserGacha userGacha);
    void UpdateUserBattlePassRewardItem(Models::UserBattlePassRewardItem item);
    void UpdateUserCharaccterAwaken(Models::UserCharacterAwaken awaken);
    void UpdateUserConstellationCharacter(Models::UserConstellationCharacter character);
    void UpdateUserLabProduct(Models::UserLabProduct labProduct);
    void UpdateTaskEvent(Models::TaskEvent taskEvent);
    void UpdateUserTaskeventRewardItem(Models::UserTaskEventReward reward);
    void UpdateUserAlbum(Models::UserAlbum album);
    void UpdateUserPerformerLevelReward(Models::UserPerformerLevelReward reward);
    // The two team-reward upserts change the team-event information, and nothing while there is none.
    void UpdateUserCompetitionTeamMissionReward(const Models::JsonReader& node);
    void UpdateUserCompetitionTeamPointReward(Models::UserCompetitionTeamPointReward reward);
    // Appended, nothing removed.
    void UpdateUserOpenContents(Models::UserOpenContents openContents);

    // Array appliers: the array replaces the collection; an element whose old counterpart went from
    // proceeding (0) to reward (1) raises a top banner, in array order, before the new list is assigned.
    // A non-array leaves the collection alone.
    //
    // An unfilled mission list is first published empty, so its observers hear twice.
    void UpdateUserMissions(const Models::JsonReader& array);
    void UpdateUserBattlePassMissions(const Models::JsonReader& array);
    void UpdateUserTeamCompetitionEventMissions(const Models::JsonReader& array);
    // A hurdle mission that left 0 for any state sets IsHurdleMissionClear.
    void UpdateUserPerformerHurdleMissions(const Models::JsonReader& array);
    void UpdateUserSuperBonusTracks(const Models::JsonReader& array);

    // Team competition and profile.

    // Stores the record; the point rewards of my team that the new points passed raise banners.
    void UpdateUserTeamCompetitionEvent(const Models::JsonReader& node);
    // Adds a play's points to my team record and to my row in my team's ranking list.
    void RefreshMyRank(int64_t addTeamCompetitionPoint);
    // Changes one decoration and republishes a copy of the profile, so every observer redraws.
    void ChangeProfileItem(Models::ProfileItemType profileItemType, const std::string& key);
    // In place, without republishing.
    void UpdateUserNickname(const std::string& nickname);

    // Identity, link and login state.
    bool NoticeShown = false;
    Tonvale::LoginSocialPlatform LoginSocialPlatform = Tonvale::LoginSocialPlatform::LOCAL;
    bool IsGuest = false;
    // The initial information has been applied; only then do the keys that any reply may carry apply.
    bool isReadyToReceiveInfo = false;
    // While the sign-in copies the initial information, and whether its last request failed on the network.
    bool signingIn = false;
    bool initialInfoNetworkFailure = false;
    bool IsLoginAttemptFinished = false;
    std::string Token;
    int64_t ID = 0;
    std::string Account;
    std::string Email;
    bool AccountLinked = false;
    bool GoogleLinked = false;
    bool GameCenterLinked = false;
    std::string GoogleSocialId;
    std::string GameCenterSocialId;
    bool LobbyEventOpend = false;
    uint8_t Permission = 0;
    std::string NickName;
    std::string Message;
    // 0 until a nickname is chosen, then 1.
    int32_t UserState = 0;
    bool isMissionResearchable = false;
    bool isZoveStageRecallable = false;
    bool isZoveStageClearEffect = false;
    bool isNewFriendRequest = false;
    bool IsUserDataRefreshing = false;
    engine::DateTime DarkareAstralBonusResetTime;
    std::shared_ptr<Models::DarkAreaRecord> DarkAreaBestRecord;
    int64_t PerformerLastEXP = 0;
    bool IsHurdleMissionClear = false;
    int32_t AdSawCount = 0;
    bool IsAttendanceReceived = false;
    bool IsDarkMoonThumbReleased = false;
    bool IsDarkMoonMultiReleased = false;

    // Server collections.
    Collection<Models::Item> Items;
    Collection<Models::Achievement> Achievements;
    Collection<Models::UserItem> UserItems;
    Collection<Models::ChallengeRecord> BestMapRecords;
    Collection<Models::ChallengeRecord> BestLunaticMapRecords;
    Collection<Models::Mission> Missions;
    Collection<Models::Track> Tracks;
    Collection<Models::Pack> Packs;
    Collection<Models::Product> Products;
    Collection<Models::UserProduct> UserProducts;
    Collection<Models::Map> Maps;
    Collection<Models::LabProduct> LabProducts;
    Collection<Models::LabMission> LabMissions;
    Collection<Models::UserLabProduct> UserLabProducts;
    Collection<Models::UserLabMission> UserLabMissions;
    Collection<Models::ZoveChapter> ZoveChapters;
    Collection<Models::UserZoveChapter> UserZoveChapters;
    Collection<Models::ZovePart> ZoveParts;
    Collection<Models::UserZovePart> UserZoveParts;
    Collection<Models::ZoveStage> ZoveStages;
    Collection<Models::UserZoveStage> UserZoveStages;
    Collection<Models::ConstellationCharacter> ConstellationCharacters;
    Collection<Models::CharacterAwaken> CharacterAwakens;
    Collection<Models::CharacterConnection> CharacterConnections;
    Collection<Models::CharacterStory> CharacterStories;
    Collection<Models::Skill> Skills;
    Collection<Models::UserConstellationCharacter> UserConstellationCharacters;
    Collection<Models::UserCharacterAwaken> UserCharacterAwakens;
    Collection<Models::CharacterRewardSystem> CharacterRewardSystems;
    Collection<Models::CharacterLevelSystem> CharacterLevelSystems;
    Collection<Models::CharacterCostSystem> CharacterCostSystems;
    Collection<Models::CharacterFavoriteSong> CharacterFavoriteSongs;
    Collection<int64_t> PlayListFavorites;
    Collection<Models::EventBanner> EventBanners;
    Collection<Models::BattlePass> BattlePasses;
    Collection<Models::BattlePassRewardItem> BattlePassRewardItems;
    Collection<Models::BattlePassMission> BattlePassMissions;
    Collection<Models::UserBattlePassRewardItem> UserBattlePassRewardItems;
    Collection<Models::Gacha> Gachas;
    Collection<Models::GachaGradePercentage> GachaGradePercentages;
    Collection<Models::GachaItem> Gachaitems;
    Collection<Models::GachaBonusItem> GachaBonusItems;
    Collection<Models::GachaAccumulativeItem> GachaAccumulativeItems;
    Collection<Models::GachaStepUp> GachaStepUps;
    Collection<Models::UserGachaAccumulativeItem> UserGachaAccumulativeItems;
    Collection<Models::UserGacha> UserGachas;
    Collection<Models::TaskEvent> TaskEvents;
    Collection<Models::TaskEventMission> TaskEventMissions;
    Collection<Models::UserTaskEventMission> UserTaskEventMissions;
    Collection<Models::TaskEventReward> TaskEventRewards;
    Collection<Models::UserTaskEventReward> UserTaskEventRewards;
    Collection<Models::ItemObtainCondition> ItemObtainConditions;
    Collection<Models::Sticker> Stickers;
    Collection<Models::Album> Albums;
    Collection<Models::AlbumOpenCondition> AlbumOpenConditions;
    Collection<Models::AlbumPlayConstraint> AlbumPlayConstraints;
    Collection<Models::AlbumLampCondition> AlbumLampConditions;
    Collection<Models::UserAlbum> UserAlbums;
    Collection<Models::UserOpenContents> UserOpenContents;
    Collection<Models::AquaLevelReachCount> AquaLevelReachCounts;
    Collection<Models::RewardItem> SubscriptionRemainItems;
    Collection<Models::AllPlayerCoopPointGatheringEvent> AllPlayerCoopPointGatheringEvents;
    Collection<Models::RandomProductPercentage> RandomProductPercentages;
    Collection<Models::LocalizationEntry> LocalizationEntrys;
    Collection<Models::IngameActionByPlayType> IngameActionByPlayTypes;
    Collection<Models::ProductGroup> ProductGroups;
    Collection<Models::PerformerLevel> PerformerLevels;
    Collection<Models::PerformerHurdleMission> PerformerHurdleMissions;
    Collection<Models::RandomBoxPercentage> RandomBoxPercentages;
    Collection<Models::DarkMoonAstralBoost> DarkMoonAstralBoosts;
    Collection<Models::ProductBundle> ProductBundles;
    Collection<Models::AstralBoost> AstralBoosts;
    Collection<Models::UserMembershipRecord> UserMembershipRecords;
    Collection<Models::TeamCompetitionEventMission> TeamCompetitionEventMissions;
    Collection<Models::CompetitionTeam> CompetitionTeams;
    Collection<Models::CompetitionTeamPointReward> CompetitionTeamPointRewards;
    Collection<Models::CompetitionTeamRankingReward> CompetitionTeamRankingRewards;
    Collection<Models::CompetitionTeamMission> CompetitionTeamMissions;
    Collection<Models::UserPerformerLevelReward> UserPerformerLevelRewards;
    Collection<Models::UserPerformerHurdleMission> UserPerformerHurdleMissions;
    Collection<Models::UserBattlePassMission> UserBattlePassMissions;
    Collection<Models::UserSuperBonusTrack> UserSuperBonusTracks;
    Collection<Models::UserTeamCompetitionEventMission> UserTeamCompetitionEventMissions;
    Collection<Models::Notice> Notices;

    // The two preset lists, whose slots the preset writers replace in place.
    std::shared_ptr<std::vector<Models::UserPlaySkin>> UserPlaySkinList;
    std::shared_ptr<std::vector<Models::UserStickerInfo>> UserStickerInfo;

    // Single records; empty handles until filled.
    std::shared_ptr<Models::TaskEventRenewedMissionCycle> TaskEventRenewedMissionCycle;
    std::shared_ptr<Models::AdPlayRotationSong> AdPlayRotationSong;
    std::shared_ptr<Models::SubscriptionRotateSong> SubscriptionRotateSong;
    std::shared_ptr<Models::TeamCompetitionEvent> TeamCompetitionEvent;
    std::shared_ptr<Models::AllPlayerCoopPointGatheringEventInfo> AllPlayerCoopPointGatheringEventInfo;
    std::shared_ptr<Models::TeamCompetitionEventInfo> TeamCompetitionEventInfo;
    std::shared_ptr<Models::UserTeamCompetitionEvent> UserTeamCompetitionEvent;
    std::shared_ptr<Models::TeamCompetitionEventRankingInfo> TeamCompetitionEventRankingInfo;
    std::shared_ptr<Models::DarkMoon> DarkMoonThumb;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonThumb;
    std::shared_ptr<Models::DarkMoon> DarkMoonMulti;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonMulti;
    std::string PackIconAtlasFilename;
    std::string LocalizationEntryFilename;

    // The catalogue item of `key` and the holding of an item id: the first of each, from an index
    // built once per list (the top bar asks every frame).
    const Models::Item* ItemOfKey(std::string_view key) const;
    const Models::UserItem* HoldingOf(int64_t itemID) const;
    // The first pack and the first track of an id, the same way: the song list asks for each row's.
    const Models::Pack* PackOf(int64_t packID) const;
    const Models::Track* TrackOf(int64_t trackID) const;

private:
    struct ItemLookup;
    // Whether the first item of `itemKey` is unlocked; none when no item has the key.
    std::optional<bool> KeyUnlock(std::string_view itemKey) const;
    static Collection<Models::Track> SortedByTitle(std::vector<Models::Track> tracks);
    // The six dark-moon members from a reply.
    void SetDarkMoons(const Api::ApiDarkMoonAll& reply);

    engine::ReactiveProperty<std::shared_ptr<Models::UserProfile>> profile;
    engine::ReactiveProperty<Collection<Models::UserMission>> userMissions;
    mutable std::shared_ptr<ItemLookup> itemLookup;
};

}  // namespace Tonvale
