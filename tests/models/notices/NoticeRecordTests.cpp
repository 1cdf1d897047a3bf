/*
 * Checks the banner, notice, mail, emoticon and toast records: which keys they need, which have
 * defaults, and how mail texts are turned into what is shown. Most tests build a record from a
 * complete node with a few keys changed or erased, and expect RecordReadError where a required key
 * is gone. Mail keeps its texts as sent and converts them in separate getters, so the mail tests
 * compare the stored and the shown forms. Toast messages are made directly from their
 * constructors, without JSON.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/notices/Emoticon.h"
#include "models/notices/EventBanner.h"
#include "models/notices/Mail.h"
#include "models/notices/Notice.h"
#include "models/notices/NoticeBannerBase.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// Gives a complete, valid mail with the changes laid over it. Only top-level keys are merged, so a
// changed reward list replaces the whole list. A change cannot remove a key; tests that need one
// missing erase it from the result.
Json MailNode(const Json& changes) {
    Json node = {{"pk", 11}, {"title", "Hello"}, {"description", "Body"}, {"state", 1}, {"when", "3 days ago"},
                 {"itemRewards", Json::array({{{"key", "fragment"}, {"value", 100}}})}, {"packRewards", Json::array({{{"title", "pack.first"}, {"value", 1}}})}};
    // MailNode({}) arrives here as a JSON null, not an empty object, and update() throws on
    // anything but an object. The check lets such a call return the node unchanged.
    if (changes.is_object()) node.update(changes);
    return node;
}

TEST(EventBanner, ReadsItsTapActionAndWindow) {
    const EventBanner banner = Build<EventBanner>(nodes::EventBanner({{"state", 257}, {"type", 2}, {"actionType", 15}}));
    EXPECT_EQ(banner.State, StateType::RELEASED) << "the low 8 bits of the state";
    EXPECT_EQ(banner.NoticeBannerType, NoticeBannerType::CUSTOM_PREFAB);
    EXPECT_EQ(banner.NoticeBannerActionType, NoticeBannerActionType::TARGET_GACHA);
    EXPECT_EQ(banner.ActionTargetID, 5);
    EXPECT_EQ(banner.FileName, "banner.png");
    EXPECT_EQ(banner.HyperLink, "https://example.com/event");
    EXPECT_EQ(banner.OpenDate, engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(banner.PrefabKey, "banner.custom");
    EXPECT_TRUE(banner.IsShowRemainTime);

    // These four keys may be missing from a banner. The last check reads the same node as the
    // shared base record, which has to apply the same default for its target.
    Json bare = nodes::EventBanner({});
    for (const char* key : {"targetID", "fileName", "hyperlink", "prefabKey"}) bare.erase(key);
    const EventBanner plain = Build<EventBanner>(bare);
    EXPECT_EQ(plain.ActionTargetID, 0);
    EXPECT_EQ(plain.FileName, "");
    EXPECT_EQ(plain.HyperLink, "");
    EXPECT_EQ(plain.PrefabKey, "");
    EXPECT_EQ(Build<NoticeBannerBase>(bare).ActionTargetID, 0);
}

TEST(Notice, ReadsItsTitlesAndBody) {
    // A notice is read from a banner node with its own keys added. The targetID that gives a
    // banner its action target does not fill TargetID here, which stays 0.
    Json node = nodes::EventBanner({{"title", "Update"}, {"title_en", "Update EN"}, {"category", 1}, {"textContent", "text"}});
    const Notice notice = Build<Notice>(node);
    EXPECT_EQ(notice.Title, "Update");
    EXPECT_EQ(notice.Title_EN, "Update EN");
    EXPECT_EQ(notice.NoticeShowType, NoticeShowType::NOTICE);
    EXPECT_EQ(notice.Content, "text");
    EXPECT_EQ(notice.State, StateType::RELEASED);
    EXPECT_EQ(notice.TargetID, 0) << "not sent";
    node.erase("textContent");
    EXPECT_EQ(Build<Notice>(node).Content, "");
    // The body text is already gone from this node, but the read just above succeeded without it,
    // so the failure can only come from title_en.
    node.erase("title_en");
    EXPECT_THROW(Build<Notice>(node), RecordReadError);
}

TEST(Mail, ReadsItsRewardListsWhichAreRequired) {
    const Mail mail = Build<Mail>(MailNode({}));
    EXPECT_EQ(mail.MailID(), 11);
    EXPECT_EQ(mail.State, MailState::REWARD_REMAIN);
    ASSERT_EQ(mail.RewardItems().size(), 1u);
    EXPECT_EQ(mail.RewardItems()[0].Value, 100);
    ASSERT_EQ(mail.RewardPacks().size(), 1u);
    // A pack reward carries its key under "title", not under "key" as an item reward does.
    EXPECT_EQ(mail.RewardPacks()[0].Key(), "pack.first");

    // Empty lists are valid and mean a mail without rewards. Only a list that is missing or null,
    // as in the loop below, fails the read.
    const Mail empty = Build<Mail>(MailNode({{"itemRewards", Json::array()}, {"packRewards", Json::array()}}));
    EXPECT_TRUE(empty.RewardItems().empty());
    EXPECT_TRUE(empty.RewardPacks().empty());
    for (const char* key : {"itemRewards", "packRewards"}) {
        SCOPED_TRACE(key);
        Json without = MailNode({});
        without.erase(key);
        EXPECT_THROW(Build<Mail>(without), RecordReadError);
        EXPECT_THROW(Build<Mail>(MailNode({{key, nullptr}})), RecordReadError);
    }
    Json withoutWhen = MailNode({});
    withoutWhen.erase("when");
    // Unlike the reward lists, the time text may be missing without failing the mail.
    EXPECT_EQ(Build<Mail>(withoutWhen).When(), "");
}

TEST(Mail, TextsTurnLineMarksAndTranslateSpans) {
    const Testing::LocalisedTexts texts("mail.thanks,Thank you\nmail.gift,a gift\n");
    struct Case {
        const char* sent;
        const char* shown;
    };
    // The sent texts are raw strings, so \n there is a backslash and an n, and in the shown texts
    // it is a real line break. A lone backslash at the end stays as it is. A translate span is
    // replaced by the text for its key, several spans may stand in one text, and an unknown key
    // shows as "None " plus the key.
    const Case cases[] = {
        {R"(First\nSecond)", "First\nSecond"},
        {R"(\n\n)", "\n\n"},
        {R"(a\\nb)", "a\\\nb"},  // the pair of a backslash and n, wherever it stands
        {R"(ends with \)", R"(ends with \)"},
        {"<translate>mail.thanks</translate>!", "Thank you!"},
        {R"(<translate>mail.thanks</translate>\n<translate>mail.gift</translate>)", "Thank you\na gift"},
        {"<translate>mail.unknown</translate>", "None mail.unknown"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // Title and description get the same input because both getters must convert in the same
        // way.
        const Mail mail = Build<Mail>(MailNode({{"title", c.sent}, {"description", c.sent}}));
        EXPECT_EQ(mail.GetTitle(), c.shown);
        EXPECT_EQ(mail.GetDescription(), c.shown);
        EXPECT_EQ(mail.Title(), c.sent) << "the stored text stays as sent";
    }
}

TEST(Mail, WhenIsCutAtTheFirstDot) {
    // The first dot ends the text even when more follow, so "3.5.1" gives "3". Its usual work is
    // to drop the fraction of a second, and a text without a dot passes through whole.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-06-01 10:00:00.1234567", "2024-06-01 10:00:00"}, {"3.5.1", "3"}, {"no dot", "no dot"}, {".lead", ""}, {"", ""}};
    for (const auto& [when, shown] : cases) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Build<Mail>(MailNode({{"when", when}})).GetWhen(), shown);
    }
}

TEST(Emoticon, ReadsItsItemKey) {
    const Emoticon emoticon = Build<Emoticon>(nodes::Emoticon({{"pk", 3}}));
    EXPECT_EQ(emoticon.EmoticonID, 3);
    EXPECT_EQ(emoticon.EmoticionItemKey, "emoticon.smile");
}

// The plain message takes its type from the caller, while the two derived kinds set their own and
// take only the message and what it refers to. They cannot be made with a type that disagrees with
// their contents.
TEST(ToastTopMessageInfo, KindsCarryTheirOwnType) {
    const ToastTopMessageInfo plain("m", ToastTopMessageType::WEEKLY_MISSION);
    EXPECT_EQ(plain.ToastTopMessageType, ToastTopMessageType::WEEKLY_MISSION);
    const ToastTopMessageAchievementInfo achievement("a", "play.100");
    EXPECT_EQ(achievement.ToastTopMessageType, ToastTopMessageType::ACHIVEMENT);
    EXPECT_EQ(achievement.AchievementKey, "play.100");
    const ToastTopMessageBattlePassMissionInfo mission("b", 7);
    EXPECT_EQ(mission.ToastTopMessageType, ToastTopMessageType::BATTLEPASSMISSION);
    EXPECT_EQ(mission.BattlePassMissionID, 7);
}

}  // namespace
}  // namespace Tonvale::Models
