#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale {
class MetaData;
}

namespace Tonvale::Api {

// The one request that fills every catalogue table, the player's own records, the profile and the
// server's game constants. Its reply's data is read into the properties below, one per key; the caller
// copies them into User, publishes MetaData and then applies the reply's piggy-backed keys with
// InitDefaultResponse.
//
// Before a successful reply every property is none. A required key that is absent or of the wrong kind,
// a record that does not read, or a reply with a success status that is no envelope fails the response
// with the network-error text; the caller then keeps User as it was.
class ApiGetInitialInfo : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/initialinfo";
    static constexpr int32_t TimeoutSeconds = 30;
    // A catalogue of this many rows or more (items, holdings, best records, charts and tracks) is read on
    // three threads: below it, starting them would cost more than they save.
    static constexpr std::size_t RowsReadAtOnce = 2000;

    explicit ApiGetInitialInfo(const std::string& token);

    // Reads the keys of the reply's data into the properties, the optional keys after "userfavorites".
    void SetInitialinfo();
    // MetaData from the data's "metadata" object.
    void SetMetadata();
    // Applies the piggy-backed keys of the reply envelope to the current User, also while it is not
    // ready to receive them yet (during sign-in). A key whose records do not read is skipped.
    void InitDefaultResponse() const;

    // Required keys, in reading order.
    Collection<Models::Item> Items;
    // Without deleted holdings.
    Collection<Models::UserItem> UserItems;
    // At most one record per chart: its best score.
    Collection<Models::ChallengeRecord> MapRecords;
    Collection<Models::ChallengeRecord> LunaticMapRecords;
    Collection<Models::Map> Maps;
    Collection<Models::Track> Tracks;
    Collection<Models::Pack> Packs;
    Collection<Models::Product> Products;
    Collection<Models::UserProduct> UserProducts;
    std::shared_ptr<Models::UserProfile> UserProfile;
    Collection<Models::UserPlaySkin> UserPlaySkins;
    Collection<Models::UserStickerInfo> UserStickerInfo;
    Collection<Models::Achievement> Achievements;
    Collection<Models::Mission> Missions;
    Collection<Models::LabProduct> LabProducts;
    Collection<Models::UserLabProduct> UserLabProducts;
    Collection<Models::LabMission> LabMissions;
    Collection<Models::UserLabMission> UserLabMissions;
    // None when the reply has no best record.
    std::shared_ptr<Models::DarkAreaRecord> DarkAreaBestRecord;
    Collection<Models::ZoveChapter> ZoveChapters;
    Collection<Models::UserZoveChapter> UserZoveChapters;
    Collection<Models::ZovePart> ZoveParts;
    Collection<Models::UserZovePart> UserZoveParts;
    Collection<Models::ZoveStage> ZoveStages;
    Collection<Models::UserZoveStage> UserZoveStages;
    // Track ids.
    Collection<int64_t> PlayListFavorites;

    // Optional keys, in reading order: an absent key gives an empty list or the default noted.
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
    Collection<Models::EventBanner> EventBanners;
    Collection<Models::TaskEvent> TaskEvents;
    Collection<Models::ItemObtainCondition> ItemObtainConditions;
    Collection<Models::Gacha> Gachas;
    Collection<Models::GachaGradePercentage> GachaGradePercentages;
    Collection<Models::GachaItem> Gachaitems;
    Collection<Models::GachaBonusItem> GachaBonusItems;
    Collection<Models::GachaAccumulativeItem> GachaAccumulativeItems;
    Collection<Models::GachaStepUp> GachaStepUps;
    Collection<Models::UserGacha> UserGachas;
    Collection<Models::BattlePass> BattlePasses;
    Collection<Models::BattlePassRewardItem> BattlePassRewardItems;
    Collection<Models::UserBattlePassRewardItem> UserBattlePassRewardItems;
    Collection<Models::Sticker> Stickers;
    Collection<Models::Album> Albums;
    Collection<Models::UserAlbum> UserAlbums;
    Collection<Models::AlbumOpenCondition> AlbumOpenCondition;
    Collection<Models::AlbumPlayConstraint> AlbumPlayConstraint;
    Collection<Models::AlbumLampCondition> AlbumLampCondition;
    Collection<Models::UserOpenContents> UserOpenContents;
    // The thumb record first, then the multi-finger one, each only when the reply has it.
    Collection<Models::AquaLevelReachCount> AquaLevelReachCounts;
    // Absent: an empty rotation ending now.
    std::shared_ptr<Models::AdPlayRotationSong> AdPlayRotationSong;
    // Absent: CONSTANTS::AdNotCheckMaxCount.
    int32_t AdSawCount = 0;
    // Absent: an empty rotation.
    std::shared_ptr<Models::SubscriptionRotateSong> SubscriptionRotateSong;
    Collection<Models::RewardItem> SubscriptionRemainItems;
    Collection<Models::AllPlayerCoopPointGatheringEvent> AllPlayerCoopPointGatheringEvent;
    Collection<Models::RandomProductPercentage> RandomProductPercentages;
    Collection<Models::BattlePassMission> BattlePassMissions;
    Collection<Models::AstralBoost> AstralBoosts;
    Collection<Models::UserMembershipRecord> UserMembershipRecords;
    // Absent: none.
    std::shared_ptr<Models::TeamCompetitionEvent> TeamCompetitionEvent;
    Collection<Models::TeamCompetitionEventMission> TeamCompetitionEventMissions;
    Collection<Models::CompetitionTeam> CompetitionTeams;
    Collection<Models::CompetitionTeamPointReward> CompetitionTeamPointRewards;
    Collection<Models::CompetitionTeamRankingReward> CompetitionTeamRankingRewards;
    Collection<Models::CompetitionTeamMission> CompetitionTeamMissions;
    Collection<Models::LocalizationEntry> LocalizationEntrys;
    Collection<Models::IngameActionByPlayType> IngameActionByPlayTypes;
    Collection<Models::ProductGroup> ProductGroups;
    Collection<Models::PerformerLevel> PerformerLevels;
    Collection<Models::UserPerformerLevelReward> UserPerformerLevelRewards;
    Collection<Models::PerformerHurdleMission> PerformerHurdleMissions;
    Collection<Models::RandomBoxPercentage> RandomBoxPercentages;
    Collection<Models::DarkMoonAstralBoost> DarkMoonAstralBoosts;
    Collection<Models::ProductBundle> ProductBundles;
    // Absent or null: empty, which means no download.
    std::string PackIconAtlasFilename;
    std::string LocalizationEntryFilename;
    bool IsAttendanceReceived = false;

    // No key fills it: the gacha request does, later.
    Collection<Models::UserGachaAccumulativeItem> UserGachaAccumulativeItems;

    std::shared_ptr<Tonvale::MetaData> MetaData;

protected:
    engine::Task<void> Finished() override;

private:
    // The keys of SetInitialinfo in groups, in reading order, each in its own unit (ApiGetInitialInfo*.cpp).
    // The first three read the catalogue: each writes lists of its own, so they may run at once.
    void ReadItemKeys(const Models::JsonReader& data);
    void ReadChartKeys(const Models::JsonReader& data);
    void ReadShopKeys(const Models::JsonReader& data);
    void ReadProgressKeys(const Models::JsonReader& data);
    void ReadCharacterKeys(const Models::JsonReader& data);
    void ReadAlbumKeys(const Models::JsonReader& data);
    void ReadEventKeys(const Models::JsonReader& data);
};

}  // namespace Tonvale::Api
