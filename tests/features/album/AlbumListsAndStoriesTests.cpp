// The album's lamp texts and rewards, the per-account saved lists, the lobby badge, the challenge stories
// and the random dialogue groups.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/story/player/PopupStory2.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "ui/kit/widgets/CButton.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/UserAlbum.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace Tonvale {
namespace {

using Helper::ReziAlbumHelper;
using nlohmann::json;
namespace nodes = tests::nodes;

// Each row must arrive as "key,text", because the header written here declares just those two
// columns. L::Add is given a pointer and a length, so the table has to stay alive for the whole
// call, which the local string ensures.
void AddAlbumRows(const std::vector<std::string>& rows) {
    std::string table = "key,en\n";
    for (const std::string& row : rows) table += row + "\n";
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
}

// Account 77 with albums 5 (released), 6 (released, hidden), 9 (unreleased) and 12 (released, temporary
// within its dates), keys "album.k{id}"; the player holds a record of album 5 only when asked.
class AlbumLists : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The game's start-up reads the text tables.
        StartGame();
        // Each of these settings holds one text with an entry per account ID. They are emptied so
        // that account 77 starts every test without an unlock list, shown albums or retry marks.
        UserConfigs::AlbumUnlockList.SetValue(std::string());
        UserConfigs::AlbumShown.SetValue(std::string());
        UserConfigs::AlbumRetryVersusRezi.SetValue(std::string());
        user = Account(77);
        Global::SetUser(user);
    }
    void TearDown() override {
        // A test may install a sink that writes to one of its own local vectors. That vector is
        // gone once the test body returns, so the sink is removed before the base class winds down
        // and possibly logs an error.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    // Builds an account without making it the current one, so a test can create a second player
    // with the same catalogue and switch between the two through Global::SetUser. Accounts made
    // here differ in their ID alone and start with no album records.
    static std::shared_ptr<User> Account(int64_t id) {
        auto account = std::make_shared<User>();
        account->ID = id;
        // Album 9 counts as unreleased through its explicit state 0, while the others leave the
        // state to the builder. Album 12's dates run from 2000 to 2999, so its being open does not
        // hinge on the day the tests run.
        account->Albums = nodes::Records<Models::Album>(R"([
            {"pk": 5, "albumKey": "album.k5", "isTemporary": false},
            {"pk": 6, "albumKey": "album.k6", "isTemporary": false, "isHidden": true},
            {"pk": 9, "albumKey": "album.k9", "isTemporary": false, "state": 0},
            {"pk": 12, "albumKey": "album.k12", "startDate": "2000-01-01T00:00:00Z", "endDate": "2999-01-01T00:00:00Z"}
        ])", nodes::Album);
        account->UserAlbums = nodes::Records<Models::UserAlbum>("[]", nodes::UserAlbum);
        return account;
    }

    // The ID must be in the catalogue, since the search result is dereferenced directly. The
    // lookup goes through the fixture's own user even while another account is current, which
    // works because both accounts carry the same albums.
    const Models::Album& AlbumOf(int32_t id) const { return *FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == id; }); }

    // Replaces the player's whole record list with the given JSON array rather than adding to it,
    // so "[]" means that no album has a record.
    void Records(const std::string& records) { user->UserAlbums = nodes::Records<Models::UserAlbum>(records.c_str(), nodes::UserAlbum); }

    // Account 77, held here so that a test can make another account current and later switch back
    // with the same data.
    std::shared_ptr<User> user;
};

// The two numbers are the bounds of the lamp range. When the second is below the first, as in 2 to
// 0 or 0 to -1, nothing is newly lit and the list is empty. An upper bound beyond the album's
// lamps, as in 2 to 5, is cut off at the last lamp.
TEST_F(AlbumLists, LampRewardsAreThoseOfTheNewlyLitLamps) {
    const Models::Album& album = AlbumOf(5);
    const auto two = ReziAlbumHelper::GetLampRewradList(album, 1, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Key(), "fragment");
    EXPECT_EQ(two[0].Value, 20);
    EXPECT_EQ(two[1].Key(), "icon.album");
    EXPECT_TRUE(ReziAlbumHelper::GetLampRewradList(album, 2, 0).empty());
    EXPECT_TRUE(ReziAlbumHelper::GetLampRewradList(album, 0, -1).empty());
    EXPECT_EQ(ReziAlbumHelper::GetLampRewradList(album, 2, 5).size(), 1u) << "the list stops at the last lamp";
}

TEST_F(AlbumLists, LampConditionTextsFillTheirValues) {
    struct LampCase { const char* key; int value; std::string expected; };
    // Values are stored as whole numbers and scaled for display. A speed of 1500 is divided by
    // 1000 and shown as "1.5" without trailing zeros, while a rate of 985000 is divided by 10000
    // and keeps two decimals, "98.50". Miss counts and scores go in unchanged. The value 3 of
    // allperfect_all is ignored, as its text takes none.
    const LampCase cases[] = {
        {"clear_default", 0, L::Get("rezi_album.lamp.condition.clear_default")},
        {"allperfect_all", 3, L::Get("rezi_album.lamp.condition.allperfect_all")},
        {"miss_count", 4, L::Get("rezi_album.lamp.condition.miss_count", 4)},
        {"score_over", 900000, L::Get("rezi_album.lamp.condition.score_over", 900000)},
        {"speed_over", 1500, L::Get("rezi_album.lamp.condition.speed_over", "1.5")},
        {"rate_over", 985000, L::Get("rezi_album.lamp.condition.rate_over", "98.50")},
        {"unknown_goal", 1, ""},
    };
    std::vector<std::string> errors;
    // Installed after the expected texts were looked up, so errors are counted from the loop
    // alone. The sink writes to the local vector by reference and is taken out again in TearDown.
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.key);
        const Models::AlbumLampCondition condition(tests::ParsedJson(nodes::AlbumCondition({{"conditionKey", c.key}, {"conditionValue", c.value}})));
        EXPECT_EQ(ReziAlbumHelper::GetAlbumLampConditionString(condition), c.expected);
    }
    EXPECT_EQ(errors.size(), 1u) << "only the unknown key is an error";
    // The cases compare one L::Get result with another, which would also agree if the text itself
    // were wrong. This line pins the real English wording, including the percent sign after the
    // filled value.
    EXPECT_EQ(L::Get("rezi_album.lamp.condition.rate_over", "98.50"), "Reach a rate of 98.50% or more");
}

// Saving {5, 5, 9} stores [5,5]: the unreleased album 9 is dropped, yet the repeated 5 stays, so
// the list must not be treated as a set.
TEST_F(AlbumLists, TheUnlockListKeepsReleasedAlbumsWithRepeatsAndIsReadOnceAndCleared) {
    ReziAlbumHelper::SaveUnlockAlbumIDs({5, 5, 9});
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDList(), (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::AlbumUnlockList, "77"), std::optional<std::string>("[5,5]"));
    // The first call returns the list and empties it, so the second finds nothing. Clearing writes
    // an empty entry instead of removing the account's key, hence CheckData still reports it.
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDListAndClear(), (std::vector<int32_t>{5, 5}));
    EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDListAndClear().empty());
    EXPECT_TRUE(UserConfigs::CheckData(UserConfigs::AlbumUnlockList, "77")) << "an empty entry stays behind";

    // Text that cannot be parsed reads as an empty list and does not block later saves. The next
    // save replaces it, leaving just album 12.
    UserConfigs::SaveData(UserConfigs::AlbumUnlockList, "77", "{not a list");
    EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDList().empty());
    ReziAlbumHelper::SaveUnlockAlbumIDs({12});
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDList(), (std::vector<int32_t>{12})) << "a list that does not read starts afresh";
}

// The accounts share one setting, so a save must rewrite its own entry and carry the other one
// over. Account 78 saves and then clears its unlock list, after which account 77 must still read
// {5}. The shown lists are kept apart in the same way: album 12 is shown for 78 but not for 77.
TEST_F(AlbumLists, TwoAccountsListsSurviveEachOthersSaves) {
    ReziAlbumHelper::SaveUnlockAlbumIDs({5});
    ReziAlbumHelper::SaveAlbumShown(AlbumOf(5));
    auto other = Account(78);
    Global::SetUser(other);
    EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDList().empty());
    ReziAlbumHelper::SaveUnlockAlbumIDs({12});
    // The album object comes from account 77's catalogue, but the save is filed under whichever
    // account is current, here 78.
    ReziAlbumHelper::SaveAlbumShown(AlbumOf(12));
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDListAndClear(), (std::vector<int32_t>{12}));

    Global::SetUser(user);
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDList(), (std::vector<int32_t>{5}));
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumShown(AlbumOf(5)));
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumShown(AlbumOf(12)));
    Global::SetUser(other);
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumShown(AlbumOf(12)));
    EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDList().empty());
}

// Album 5 comes first in the saved list but is not hidden, so the search has to pass over it to
// reach album 6. With nothing saved there is no hidden unlock.
TEST_F(AlbumLists, HiddenUnlocksAreReleasedHiddenAlbumsOfTheList) {
    EXPECT_FALSE(ReziAlbumHelper::IsHiddenAlbumUnlock());
    ReziAlbumHelper::SaveUnlockAlbumIDs({5, 6});
    EXPECT_TRUE(ReziAlbumHelper::IsHiddenAlbumUnlock());
    ASSERT_TRUE(ReziAlbumHelper::GetHiddenAlbumFromUnlockList());
    EXPECT_EQ(ReziAlbumHelper::GetHiddenAlbumFromUnlockList()->AlbumID, 6);
}

// A hidden album without a record counts as shown, so it is not presented as new before the player
// has unlocked it. Once a record exists, a hidden album follows the same rule as the others: a
// score above zero or a saved key makes it shown.
TEST_F(AlbumLists, AnAlbumIsShownWhenHiddenWithoutRecordPlayedOrInTheList) {
    struct ShownCase { int32_t album; const char* records; bool saved; bool shown; };
    const ShownCase cases[] = {
        {6, "[]", false, true},                                      // hidden, not unlocked
        {6, R"([{"AlbumPk": 6, "totalScore": 0}])", false, false},    // hidden, unlocked, unplayed
        {5, R"([{"AlbumPk": 5, "totalScore": 10}])", false, true},    // played
        {5, R"([{"AlbumPk": 5, "totalScore": 0}])", false, false},
        {5, R"([{"AlbumPk": 5, "totalScore": 0}])", true, true},      // brought into view
        {5, "[]", false, false},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.album) + " " + c.records);
        // Cleared for every case because the row that saves album 5 comes right before one that
        // expects album 5 not to be shown.
        UserConfigs::AlbumShown.SetValue(std::string());
        Records(c.records);
        if (c.saved) ReziAlbumHelper::SaveAlbumShown(AlbumOf(c.album));
        EXPECT_EQ(ReziAlbumHelper::IsAlbumShown(AlbumOf(c.album)), c.shown);
    }
    ReziAlbumHelper::SaveAlbumShown(AlbumOf(5));
    // This list stores album keys as text, unlike the unlock list, which stores numeric IDs.
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::AlbumShown, "77"), std::optional<std::string>(R"(["album.k5"])")) << "no key twice";
}

// With no records, albums 5 and 12 both light the badge. The guest check is made while they are
// still pending, so its false result comes from the guest flag. Saving album 5 leaves 12 to keep
// the badge lit, and saving 12 puts it out.
TEST_F(AlbumLists, TheLobbyBadgeShowsAReleasedAlbumNotYetShownButNeverForAGuest) {
    Records("[]");
    EXPECT_TRUE(ReziAlbumHelper::IsShowLobbyStageModeAlarm()) << "albums 5 and 12 are released and not shown";
    user->IsGuest = true;
    EXPECT_FALSE(ReziAlbumHelper::IsShowLobbyStageModeAlarm());
    user->IsGuest = false;
    ReziAlbumHelper::SaveAlbumShown(AlbumOf(5));
    EXPECT_TRUE(ReziAlbumHelper::IsShowLobbyStageModeAlarm());
    ReziAlbumHelper::SaveAlbumShown(AlbumOf(12));
    EXPECT_FALSE(ReziAlbumHelper::IsShowLobbyStageModeAlarm()) << "the unreleased album 9 and the hidden album 6 never light it";
}

// Album 12 is refused for being temporary although it is within its dates. An ID missing from the
// catalogue, such as 404, gives false instead of failing.
TEST_F(AlbumLists, TheNewAlbumAnnouncementNamesCatalogueAlbumsThatAreNotTemporary) {
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumShowNewAlbum(5));
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumShowNewAlbum(12));
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumShowNewAlbum(404));
}

TEST_F(AlbumLists, ADialogueGroupIsOneWholeNumberedGroup) {
    std::vector<std::string> rows;
    // Numbers up to 11 are needed because "probe_1" is also the beginning of "probe_10" and
    // "probe_11". Matching groups on the bare prefix would mix their rows.
    for (int group = 0; group <= 11; ++group)
        rows.push_back("lanaalbum.random.probe_" + std::to_string(group) + ".0.go.parallel.dialogue.none.rezi,line " + std::to_string(group));
    // Gives group 1 a second row, so a draw of that group has to return two keys while the other
    // groups return one.
    rows.push_back("lanaalbum.random.probe_1.1.go.parallel.dialogue.none.rezi,line 1b");
    AddAlbumRows(rows);
    std::set<std::string> drawn;
    // The draw is random, so it is repeated often enough to meet all 12 groups. If each group is
    // equally likely, the chance that a particular one is missed in 200 draws is (11/12)^200,
    // about 3 in 100 million.
    for (int i = 0; i < 200; ++i) {
        const std::vector<std::string> keys = ReziAlbumHelper::GetRandomDialogueList("probe");
        ASSERT_FALSE(keys.empty());
        // Cutting at ".0.go" relies on the group's row 0 coming first in the returned list. The
        // dot added in the next check keeps "probe_1." from matching a key of "probe_10".
        const std::string group = keys.front().substr(0, keys.front().find(".0.go"));
        for (const std::string& key : keys) EXPECT_EQ(key.rfind(group + ".", 0), 0u) << key << " drawn with " << group;
        if (group == "lanaalbum.random.probe_1") {
            EXPECT_EQ(keys.size(), 2u);
        }
        drawn.insert(group);
    }
    EXPECT_EQ(drawn.size(), 12u) << "every group is drawn";
    EXPECT_TRUE(ReziAlbumHelper::GetRandomDialogueList("nowhere").empty());
}

// The stories a challenge album's run opens and closes with.
class AlbumStories : public AlbumLists {
protected:
    // The base set-up has to run first, since it creates the user whose catalogue is replaced
    // below.
    void SetUp() override {
        AlbumLists::SetUp();
        // Each story is one row that waits for a tap.
        std::vector<std::string> rows;
        // The number in a story's name matches an album's difficulty: album 3 with difficulty 10
        // ends with 10_end, and albums 1 and 2 with difficulty 12 use the 12 stories.
        for (const char* story : {"10_end", "11_start", "11_end", "12_start", "12_retry_start", "12_end"})
            rows.push_back(std::string("lanaalbum.challenge.") + story + ".0.stop.await.sleep.1,-");
        AddAlbumRows(rows);
        // Albums 1 and 2 differ only in their finger side. Album 4 has the same difficulty but
        // type 0, which makes it an ordinary album. A mapCount of 2 means that progress 2 is
        // cleared, while 0 and 1 are not.
        user->Albums = nodes::Records<Models::Album>(R"([
            {"pk": 1, "type": 1, "difficulty": 12, "finger": 0, "mapCount": 2, "isTemporary": false},
            {"pk": 2, "type": 1, "difficulty": 12, "finger": 1, "mapCount": 2, "isTemporary": false},
            {"pk": 3, "type": 1, "difficulty": 10, "mapCount": 2, "isTemporary": false},
            {"pk": 4, "type": 0, "difficulty": 12, "mapCount": 2, "isTemporary": false}
        ])", nodes::Album);
    }

    // The story keys opened while the task ran.
    std::vector<std::string> StoriesOf(engine::Task<void> task) {
        // Set by the Flagging wrapper when the task finishes. The loop below ends on it, or after
        // 600 frames, so a story that never closes fails the expectation instead of hanging the
        // test.
        bool ended = false;
        VodiVoza::LoomTask::RunTask(frametest::Flagging(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        std::vector<std::string> stories;
        for (int frame = 0; frame < 600 && !ended; ++frame) {
            host.Step();
            auto* story = UI::PopupManager::GetPopupFromOpenPopup<UI::PopupStory2>();
            if (story == nullptr || !story->isProgressing) continue;
            // The same popup can be seen over several frames, so a key is added only when it
            // differs from the last one. The same story played twice in a row would therefore
            // appear once.
            if (stories.empty() || stories.back() != story->StoryKey) stories.push_back(story->StoryKey);
            // Stands in for the player's tap. Each story row waits for it, so without this call
            // the task would not finish.
            story->ButtonProgress->onClick.Invoke();
        }
        EXPECT_TRUE(ended);
        return stories;
    }
    using Stories = std::vector<std::string>;
};

// Progress 0 and 1 are both short of the two maps, so either album may open with a story. The
// first start plays 12_start and leaves a mark, and later starts find the mark and play
// 12_retry_start. The mark belongs to the finger side, so album 1 does not use up album 2's
// opening.
TEST_F(AlbumStories, AVersusAlbumOpensWithItsFirstStoryOncePerFingerSide) {
    Records(R"([{"AlbumPk": 1, "progress": 0}, {"AlbumPk": 2, "progress": 1}])");
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumStart(1)), Stories{"lanaalbum.challenge.12_start"});
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumStart(1)), Stories{"lanaalbum.challenge.12_retry_start"});
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumStart(2)), Stories{"lanaalbum.challenge.12_start"}) << "the multi-finger side has its own";
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumStart(2)), Stories{"lanaalbum.challenge.12_retry_start"});
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::AlbumRetryVersusRezi, "77"),
              std::optional<std::string>(R"(["reziAlbumChallengeVersusThumb","reziAlbumChallengeVersusMulti"])"));
}

TEST_F(AlbumStories, ClearedOrOrdinaryAlbumsStartAndEndWithoutAStory) {
    Records(R"([{"AlbumPk": 1, "progress": 2}, {"AlbumPk": 3, "progress": 0}, {"AlbumPk": 4, "progress": 0}])");
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumStart(1)).empty());
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumStart(3)).empty()) << "the last trial has no opening";
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumStart(4)).empty());
    // A start that plays no opening must leave no retry mark, or a later first attempt would get
    // the retry story.
    EXPECT_FALSE(UserConfigs::CheckData(UserConfigs::AlbumRetryVersusRezi, "77"));
}

TEST_F(AlbumStories, TheClosingStoryFollowsTheFirstRunEndedWhileNotCleared) {
    // Builds the player's record as it stood before the run. The fixture holds no album records,
    // so the closing story is decided by this argument: progress 0 or 1 gives a story, while
    // progress 2 or no record gives none.
    const auto before = [](int32_t album, int32_t progress) {
        return std::optional<Models::UserAlbum>(Models::UserAlbum(tests::ParsedJson(nodes::UserAlbum({{"AlbumPk", album}, {"progress", progress}}))));
    };
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumChallengeEnd(3, before(3, 0))), Stories{"lanaalbum.challenge.10_end"});
    EXPECT_EQ(StoriesOf(ReziAlbumHelper::ReziAlbumChallengeEnd(1, before(1, 1))), Stories{"lanaalbum.challenge.12_end"});
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumChallengeEnd(1, before(1, 2))).empty()) << "cleared before this run";
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumChallengeEnd(1, std::nullopt)).empty());
    EXPECT_TRUE(StoriesOf(ReziAlbumHelper::ReziAlbumChallengeEnd(4, before(4, 0))).empty()) << "no challenge album";
}

}  // namespace
}  // namespace Tonvale
