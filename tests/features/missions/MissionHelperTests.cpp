// The mission categories: which can be moved to, the words of their titles, where a move goes with the
// settings it presets, and the reward alarms behind the mission badges.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PopupMission2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/album/Album.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/missions/Mission.h"
#include "models/missions/MissionTitle.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::Helper::MissionHelper;
using Tonvale::Models::MissionCategory;
using Tonvale::UI::PopupManager;
namespace nodes = tests::nodes;

MissionCategory Category(int32_t value) { return static_cast<MissionCategory>(value); }

// Every member of the category enumeration, and integers that name none.
const std::vector<int32_t> kMembers = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  15,  16,  17,
                                       18, 19, 20, 21, 22, 23, 101, 102, 111, 112, 113, 114, 121, 122, 123, 124, 125, 126};
const std::vector<int32_t> kNonMembers = {24, 99, 100, 115, 127, -1};

std::vector<int32_t> AllValues() {
    std::vector<int32_t> values = kMembers;
    values.insert(values.end(), kNonMembers.begin(), kNonMembers.end());
    return values;
}

bool Among(int32_t value, std::initializer_list<int32_t> list) {
    for (const int32_t entry : list)
        if (entry == value) return true;
    return false;
}

TEST(MissionCategoryTable, OnlyTheDailyAndWeeklyClearsAndThePassExperienceCannotBeMovedTo) {
    for (const int32_t value : AllValues()) {
        SCOPED_TRACE(value);
        EXPECT_EQ(MissionHelper::IsMissionCanMoveToMissions(Category(value)), !Among(value, {12, 20, 21}));
    }
}

TEST(MissionCategoryTable, AmountsHaveNoCountWordAndEveryOtherValueCountsTimes) {
    for (const int32_t value : AllValues()) {
        SCOPED_TRACE(value);
        const bool amount = Among(value, {9, 10, 11, 13, 14, 21, 22});
        EXPECT_EQ(MissionHelper::GetMissionCountNameFromMissionCategory(Category(value)), amount ? std::string() : L::Get("word.time"));
    }
    EXPECT_FALSE(L::Get("word.time").empty());
}

TEST(MissionCategoryTable, TheActionTextIsTheCategorysOwnOnlyWhereItHasOne) {
    for (const int32_t value : AllValues()) {
        SCOPED_TRACE(value);
        const bool own = (value >= 8 && value <= 15) || (value >= 20 && value <= 22) || value == 101 || value == 102 ||
                         (value >= 111 && value <= 114) || (value >= 121 && value <= 126);
        EXPECT_EQ(MissionHelper::GetActionNameFromMissionCategory(Category(value)),
                  L::Get(engine::Format("mission.action.{0}", own ? value : 0)));
    }
}

class MissionTargets : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SignIn();
    }
    void SignIn() {
        user = SignedInUser();
        user->Tracks = nodes::Records<Tonvale::Models::Track>(R"([{"pk": 9, "title": "Moonrise", "PackPk": 4}, {"pk": 10, "title": "", "PackPk": 4},
                                                                 {"pk": 11, "title": "Tidewater", "PackPk": 5}])",
                                                              nodes::Track);
        user->Packs = nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 4, "title": "Harbour"}, {"pk": 6, "title": "Empty"}])", nodes::Pack);
    }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(MissionTargets, TheTargetNamesTheTrackPackAlbumOrDifficultyOrTellsWhatIsMissing) {
    struct Case {
        int32_t category;
        int64_t target;
        std::string text;
    };
    const Case cases[] = {
        {3, 9, "Moonrise"},
        {3, 77, "err CLEAR_APPOINTED_SONG 77"},
        {3, 10, "err CLEAR_APPOINTED_SONG 10"},  // untitled
        {17, 0, "NORMAL"},
        {17, 2, "HARD+"},
        {17, 5, "CHAOS"},
        {17, 7, "COSMOS"},
        {17, 8, "err CLEAR_APPOINTED_DIFFICULTY_COUNT 8"},
        {18, 4, L::Get("popup.mission.missionpack", "Harbour")},
        {18, 5, "err CLEAR_APPOINTED_PACK 5"},
        {19, 3, "err CLEAR_APPOINTED_ALBUM_COUNT 3"},
        {8, 9, ""},
        {15, 9, ""},
        {20, 9, ""},
        {21, 9, ""},
        {101, 9, ""},
        {126, 9, ""},
        {0, 9, L::Get("mission.target.0")},
        {22, 9, L::Get("mission.target.22")},
        {23, 9, L::Get("mission.target.23")},
        {99, 9, L::Get("mission.target.99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} {1}", c.category, c.target));
        EXPECT_EQ(MissionHelper::GetTargetNameFromMissionCategory(Category(c.category), c.target), c.text);
    }
    EXPECT_NE(L::Get("popup.mission.missionpack", "Harbour").find("Harbour"), std::string::npos);
}

TEST_F(MissionTargets, AMissionTitleJoinsTargetActionAndGoalWithItsCountWord) {
    const Tonvale::Models::Mission amount(tests::ParsedJson(nodes::Mission({{"category", 9}, {"goal", 300}})));
    UserConfigs::Language.SetValue("en");
    EXPECT_EQ(amount.Title(), engine::Format(" {0} 300", L::Get("mission.action.9")));
    const Tonvale::Models::Mission song(tests::ParsedJson(nodes::Mission({{"category", 3}, {"TrackPk", 9}, {"goal", 2}})));
    EXPECT_EQ(song.Title(), engine::Format("Moonrise {0} 2 {1}", L::Get("mission.action.0"), L::Get("word.time")));
}

// A move switches scenes after writing the settings that song selection reads when it opens.
class MissionMoves : public MissionTargets {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        SignIn();
        ResetSettings();
    }
    static void ResetSettings() {
        UserConfigs::GameMode.SetValue(0);
        UserConfigs::RestrictionMode.SetValue(0);
        UserConfigs::PlayListDifficultyMode.SetValue(3);
        UserConfigs::PlayListThumb.SetValue(false);
        UserConfigs::PlayListMainCategoryType.SetValue(2);
        UserConfigs::PlayListFilterKey.SetValue("pack.harbour");
        UserConfigs::PlayListLastTrackID.SetValue(9);
    }
    struct Settings {
        int32_t gameMode, restrictionMode, difficulty;
        bool thumb;
        int32_t category;
        std::string filter;
        int32_t lastTrack;
        bool operator==(const Settings&) const = default;
    };
    static Settings Read() {
        return {UserConfigs::GameMode.Value(), UserConfigs::RestrictionMode.Value(), UserConfigs::PlayListDifficultyMode.Value(),
                UserConfigs::PlayListThumb.Value(), UserConfigs::PlayListMainCategoryType.Value(), UserConfigs::PlayListFilterKey.Value(),
                UserConfigs::PlayListLastTrackID.Value()};
    }
    static inline const Settings kBefore{0, 0, 3, false, 2, "pack.harbour", 9};
};

TEST_F(MissionMoves, EachCategoryPresetsOnlyItsOwnSettings) {
    struct Case {
        int32_t category;
        int64_t target;
        Settings after;
    };
    const Case cases[] = {
        {0, 0, kBefore},
        {4, 0, {1, 0, 3, false, 2, "pack.harbour", 9}},
        {6, 0, {0, 1, 3, false, 2, "pack.harbour", 9}},
        {16, 0, {0, 3, 3, false, 2, "pack.harbour", 9}},
        {15, 0, {0, 0, 0, false, 7, "ADPLAY", -1}},
        {17, 5, {0, 0, 5, false, 0, "oruna", -1}},
        {17, 6, {0, 0, 6, true, 0, "oruna", -1}},
        {17, 1, {0, 0, 1, true, 0, "oruna", -1}},
        {17, 8, kBefore},
        {17, -1, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} {1}", c.category, c.target));
        ResetSettings();
        MissionHelper::MoveToMissions(Category(c.category), c.target);
        EXPECT_EQ(Read(), c.after);
    }
}

TEST_F(MissionMoves, ADifficultyOutsideTheModesAndAPackWithoutTrackStillOpenSongSelectionWithALogLine) {
    MissionHelper::MoveToMissions(MissionCategory::CLEAR_APPOINTED_DIFFICULTY_COUNT, 12);
    EXPECT_NE(log.find("difficulty 12 is no mode"), std::string::npos);
    EXPECT_EQ(Read(), kBefore);
    log.clear();
    MissionHelper::MoveToMissions(MissionCategory::CLEAR_APPOINTED_PACK, 6);
    EXPECT_NE(log.find("pack 6 has no track"), std::string::npos);
}

TEST_F(MissionMoves, AMoveLeavesForTheAlbumAndClosesThePopups) {
    PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("open"), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(2);
    ASSERT_EQ(PopupManager::Count(), 1);
    MissionHelper::MoveToMissions(MissionCategory::CONSUME_ENERGY, 4);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_TRUE(StepUntil([] { return VodiVoza::UI::SceneManager::GetCurrentScene() != nullptr && !Current<frametest::SceneAlpha>(); }));
    EXPECT_TRUE(Current<Tonvale::UI::SceneReziAlbum>());
}

TEST_F(MissionMoves, TheTeamMoveOpensAMissionPopupOnTheTeamTabAboveAndClosesNothing) {
    PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("open"), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(2);
    MissionHelper::MoveToMissions(MissionCategory::TEAMCOMPETITION_MISSION_CLEAR, 0);
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 2; }));
    auto* popup = dynamic_cast<Tonvale::UI::PopupMission2*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(popup);
    host.Step(2);
    EXPECT_EQ(popup->missionTabType, Tonvale::MissionTabType::TEAMCOMPETITIONEVENT);
    EXPECT_TRUE(Current<frametest::SceneAlpha>());
}

TEST_F(MissionMoves, ACategoryWithoutAPlaceLogsAndStays) {
    for (const int32_t value : {12, 20, 21, 99}) {
        SCOPED_TRACE(value);
        log.clear();
        MissionHelper::MoveToMissions(Category(value), 0);
        host.Step(3);
        EXPECT_NE(log.find("no place to go for missions of category " + Tonvale::Models::MissionCategoryName(value)), std::string::npos);
        EXPECT_TRUE(Current<frametest::SceneAlpha>());
    }
}

class MissionAlarms : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
        user->Missions = nodes::Records<Tonvale::Models::Mission>(R"([{"pk": 1, "periodType": 0}, {"pk": 2, "periodType": 1}])", nodes::Mission);
        user->IsAttendanceReceived = true;
    }
    void Periodic(const char* records) { user->SetUserMissions(nodes::Records<Tonvale::Models::UserMission>(records, nodes::UserMission)); }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(MissionAlarms, ARewardWithoutItsMissionRaisesOnlyTheGeneralPeriodicAlarm) {
    EXPECT_FALSE(MissionHelper::IsPeriodicMissionAlarmOn()) << "no list yet";
    Periodic(R"([{"pk": 7, "MissionPk": 3, "state": 1}, {"pk": 8, "MissionPk": 1, "state": 0}, {"pk": 9, "MissionPk": 2, "state": 2}])");
    EXPECT_TRUE(MissionHelper::IsPeriodicMissionAlarmOn());
    EXPECT_FALSE(MissionHelper::IsPeriodicDailyMissionAlarmOn());
    EXPECT_FALSE(MissionHelper::IsPeriodicWeeklyMissionAlarmOn());
    EXPECT_TRUE(MissionHelper::IsLobbyMissionAlarmOn());
    Periodic(R"([{"pk": 9, "MissionPk": 2, "state": 1}])");
    EXPECT_FALSE(MissionHelper::IsPeriodicDailyMissionAlarmOn());
    EXPECT_TRUE(MissionHelper::IsPeriodicWeeklyMissionAlarmOn());
}

TEST_F(MissionAlarms, ThePassAndTeamRecordsWaitingRaiseTheirAlarmsAndAGuestSeesNone) {
    EXPECT_FALSE(MissionHelper::IsLobbyMissionAlarmOn());
    user->UserBattlePassMissions = nodes::Records<Tonvale::Models::UserBattlePassMission>(R"([{"state": 1}])", nodes::UserBattlePassMission);
    EXPECT_TRUE(MissionHelper::IsBattlePassMissionAlarmOn());
    EXPECT_TRUE(MissionHelper::IsLobbyMissionAlarmOn());
    user->UserBattlePassMissions = nodes::Records<Tonvale::Models::UserBattlePassMission>(R"([{"state": 2}])", nodes::UserBattlePassMission);
    user->UserTeamCompetitionEventMissions =
        nodes::Records<Tonvale::Models::UserTeamCompetitionEventMission>(R"([{"state": 1}])", nodes::UserTeamCompetitionEventMission);
    EXPECT_FALSE(MissionHelper::IsBattlePassMissionAlarmOn());
    EXPECT_TRUE(MissionHelper::IsTeamCompetitionMissionAlarmOn());
    EXPECT_TRUE(MissionHelper::IsLobbyMissionAlarmOn());
    user->IsGuest = true;
    EXPECT_FALSE(MissionHelper::IsLobbyMissionAlarmOn());
}

}  // namespace
