/*
 * Drives the top-banner queue of the game frame in virtual time and reads back what is on screen,
 * how long it stays, which sound it plays and which errors it logs. The fixture starts the game,
 * fetches the manager, caches two sound clips and signs in an empty user; the tests then queue
 * infos, step the host and look at the views. The queue is a static list of the manager and a
 * banner stays in it until its show is over, so an empty list is the sign that the next banner
 * will start at once.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "frame/toasts/ControlToastTopMessageAchievement.h"
#include "frame/toasts/ControlToastTopMessageBattlePassMission.h"
#include "frame/toasts/ControlToastTopMessageDefault.h"
#include "frame/toasts/ToastTestKit.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/util/Global.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePassMission.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::Models::ToastTopMessageAchievementInfo;
using Tonvale::Models::ToastTopMessageBattlePassMissionInfo;
using Tonvale::Models::ToastTopMessageInfo;
using Tonvale::Models::ToastTopMessageType;
using Tonvale::UI::ControlToastTopMessageDefault;
using Tonvale::UI::ToastTopMessageManager;
using toasttest::kToastSlack;

class TopBanners : public toasttest::ToastTest {
protected:
    // The base set-up starts the game, so the manager can only be fetched after it. A failed
    // ASSERT here makes gtest skip the test body, which uses the pointer without checking it.
    void SetUp() override {
        ToastTest::SetUp();
        manager = ToastTopMessageManager::Instance.Get();
        ASSERT_TRUE(manager);
        // A cached clip carries its path as its name, so Played() returns these same strings.
        CacheSfx("sfx/sfx_prof_button");
        CacheSfx("sfx/sfx_reward_misc");
        // The user starts without achievements or missions; a test that needs them fills the lists
        // before it queues the banner.
        user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
    }
    // Finds the view by its kind and casts it to the class asked for. A kind without a view
    // throws, and so does a view of another class (std::bad_cast from the reference cast), so a
    // test never goes on with a wrong view.
    template <class View = ControlToastTopMessageDefault>
    View& ViewOf(ToastTopMessageType type) const {
        for (auto& [kind, view] : manager->ToastTopMessageViews)
            if (kind == type) return dynamic_cast<View&>(*view);
        throw std::runtime_error("no view");
    }
    // The message of the banner on screen, or "" when none is.
    std::string Showing() const {
        for (auto& [kind, view] : manager->ToastTopMessageViews) {
            // The pointer cast gives null for a view of an unrelated class, which is then passed
            // over; the first active banner decides the answer.
            auto* banner = dynamic_cast<ControlToastTopMessageDefault*>(view.Get());
            if (banner && banner->GetGameObject().ActiveSelf()) return banner->TextMessage->text();
        }
        return "";
    }
    // The errors besides the reward icons, which the test content lacks.
    std::vector<std::string> BannerErrors() const {
        std::vector<std::string> result;
        // Only lines that name a path under sprite/itemicon/ are left out, so an error about a
        // missing achievement or mission still counts.
        for (const std::string& line : errors)
            if (line.find("sprite/itemicon/") == std::string::npos) result.push_back(line);
        return result;
    }
    // Serves the kinds that need no more than a message. Achievement and battle-pass banners need
    // an info class that also carries a key or an id, so the tests build those themselves.
    static void Add(const char* message, ToastTopMessageType type) {
        ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageInfo>(message, type));
    }

    ToastTopMessageManager* manager = nullptr;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(TopBanners, EveryKindHasItsViewHiddenAtStart) {
    for (const auto type : {ToastTopMessageType::DEFAULT, ToastTopMessageType::DAILY_MISSION, ToastTopMessageType::WEEKLY_MISSION,
                            ToastTopMessageType::TEAMCOMPETITION_POINT, ToastTopMessageType::TEAMCOMPETITION_MISSION}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(ViewOf(type).GetGameObject().ActiveSelf());
    }
    // These two kinds have view classes of their own, so the cast in ViewOf checks the class along
    // with the hidden state.
    EXPECT_FALSE((ViewOf<Tonvale::UI::ControlToastTopMessageAchievement>(ToastTopMessageType::ACHIVEMENT).GetGameObject().ActiveSelf()));
    EXPECT_FALSE((ViewOf<Tonvale::UI::ControlToastTopMessageBattlePassMission>(ToastTopMessageType::BATTLEPASSMISSION)
                      .GetGameObject()
                      .ActiveSelf()));
}

// Three banners added in one frame show one after another, 3 s each (0.5 s in from 200 units up,
// 2 s still, 0.5 s out), in the order added; the view of a kind is reused.
TEST_F(TopBanners, BannersShowOneAtATimeInArrivalOrder) {
    Add("one", ToastTopMessageType::DAILY_MISSION);
    Add("two", ToastTopMessageType::WEEKLY_MISSION);
    Add("three", ToastTopMessageType::DAILY_MISSION);
    // Virtual time moves only when the host steps, so the start taken after the three calls is
    // also the moment the first banner began.
    const double start = engine::TestHost::Now();
    // "one" and "three" are of the same kind and share this root, so its position is followed for
    // both.
    engine::RectTransform& daily = *ViewOf(ToastTopMessageType::DAILY_MISSION).RectMessageRoot;
    EXPECT_EQ(Showing(), "one");
    EXPECT_FLOAT_EQ(daily.LocalPosition().y, ControlToastTopMessageDefault::InitStartPositionY);
    // 0.6 s is past the slide-in of 0.5 s. The next 1.8 s lead to 2.4 s, just short of 2.5 s where
    // the slide-out begins, so the banner must still stand at 0.
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(daily.LocalPosition().y, 0.0f);
    host.StepSeconds(1.8);
    EXPECT_FLOAT_EQ(daily.LocalPosition().y, 0.0f);
    // The banner on screen still counts: at 2.4 s none of the three has left the list.
    EXPECT_EQ(ToastTopMessageManager::ToastTopMessageInfoList().size(), 3u);
    std::vector<std::pair<std::string, double>> shown = {{"one", 0.0}};
    // Notes the time of each change of text. Frames without a banner are passed over, and the
    // limit of 12 s ends the loop if the queue stalls.
    while (!ToastTopMessageManager::ToastTopMessageInfoList().empty() && engine::TestHost::Now() - start < 12.0) {
        host.Step();
        const std::string now = Showing();
        if (!now.empty() && now != shown.back().first) shown.emplace_back(now, engine::TestHost::Now() - start);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].first, "two");
    // The slack grows with each banner because every handover may add a part of a frame: about
    // 0.04 s here, 0.08 s for the third start and 0.125 s for the end at 9 s.
    EXPECT_NEAR(shown[1].second, 3.0, kToastSlack);
    EXPECT_EQ(shown[2].first, "three");
    EXPECT_NEAR(shown[2].second, 6.0, 2 * kToastSlack);
    EXPECT_NEAR(engine::TestHost::Now() - start, 9.0, 3 * kToastSlack);
    EXPECT_EQ(Showing(), "");
    EXPECT_FLOAT_EQ(daily.LocalPosition().y, ControlToastTopMessageDefault::InitStartPositionY);
}

// A banner added while another shows waits for it; one added after the queue emptied starts at once.
TEST_F(TopBanners, LateBannerWaitsAndOneAfterTheQueueStartsAtOnce) {
    Add("first", ToastTopMessageType::TEAMCOMPETITION_POINT);
    host.StepSeconds(1.0);
    Add("waiting", ToastTopMessageType::TEAMCOMPETITION_MISSION);
    EXPECT_EQ(Showing(), "first");
    // 1.0 + 2.1 = 3.1 s, just past the first banner's 3 s; another 3.1 s gives 6.2 s, past the end
    // of both.
    host.StepSeconds(2.1);
    EXPECT_EQ(Showing(), "waiting");
    host.StepSeconds(3.1);
    EXPECT_TRUE(ToastTopMessageManager::ToastTopMessageInfoList().empty());
    // No frame is stepped before the check, so an idle queue has to show the banner within the
    // call itself.
    Add("again", ToastTopMessageType::DEFAULT);
    EXPECT_EQ(Showing(), "again");
}

// The achievement banner plays its own sound; every other kind the profile button's.
TEST_F(TopBanners, AchievementBannerHasItsOwnSound) {
    struct Case {
        ToastTopMessageType type;
        const char* sound;
    };
    for (const Case c : {Case{ToastTopMessageType::ACHIVEMENT, "sfx/sfx_reward_misc"},
                         Case{ToastTopMessageType::DAILY_MISSION, "sfx/sfx_prof_button"},
                         Case{ToastTopMessageType::BATTLEPASSMISSION, "sfx/sfx_prof_button"},
                         Case{ToastTopMessageType::TEAMCOMPETITION_POINT, "sfx/sfx_prof_button"}}) {
        SCOPED_TRACE(c.sound);
        // Stops whatever still sounds, so that the second call reports this case's banner alone.
        Played();
        if (c.type == ToastTopMessageType::ACHIVEMENT)
            ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageAchievementInfo>("a", "play.100"));
        else if (c.type == ToastTopMessageType::BATTLEPASSMISSION)
            ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageBattlePassMissionInfo>("b", 7));
        else
            Add("m", c.type);
        // Comparing the whole list also proves that no second effect plays along.
        EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
        // The queue must run empty before the next case, whose banner would otherwise wait and be
        // silent when Played() looks. At 60 frames a second 400 frames are about 6.7 s, ample for
        // one banner of 3 s.
        ASSERT_TRUE(host.StepUntil([] { return ToastTopMessageManager::ToastTopMessageInfoList().empty(); }, 400));
    }
}

// A kind without a view is logged and dropped, and the next banner shows.
TEST_F(TopBanners, KindWithoutAViewIsDroppedAndTheQueueGoesOn) {
    // 99 and 98 have no view. The first drop must leave the list empty within the call, and after
    // the second the valid banner must start without a step.
    Add("orphan", static_cast<ToastTopMessageType>(99));
    EXPECT_TRUE(ToastTopMessageManager::ToastTopMessageInfoList().empty());
    Add("lost", static_cast<ToastTopMessageType>(98));
    Add("next", ToastTopMessageType::WEEKLY_MISSION);
    EXPECT_EQ(Showing(), "next");
    ASSERT_EQ(errors.size(), 2u);
    // The line ends with the number of the kind, which tells the two drops apart and fixes their
    // order.
    EXPECT_EQ(errors[0], "프리팹이 없습니다 99");
    EXPECT_EQ(errors[1], "프리팹이 없습니다 98");
}

// The achievement view shows the user's progress and first reward beside the slide-in; an unknown
// key is logged and the banner still comes and goes.
TEST_F(TopBanners, AchievementViewLoadsTheUsersAchievement) {
    // The view looks the achievement up by its key in this list, so the list has to be in place
    // before the banner is queued.
    user->Achievements = std::make_shared<const std::vector<Tonvale::Models::Achievement>>(std::vector<Tonvale::Models::Achievement>{
        Tonvale::Models::Achievement(tests::ParsedJson(tests::nodes::Achievement({{"key", "play.100"}, {"current", 40}, {"goal", 100}})))});
    auto& view = ViewOf<Tonvale::UI::ControlToastTopMessageAchievement>(ToastTopMessageType::ACHIVEMENT);
    ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageAchievementInfo>("Hundred plays", "play.100"));
    // One frame gives the loading that runs beside the slide-in the chance to fill the view.
    host.Step();
    EXPECT_EQ(view.achievementKey, "play.100");
    EXPECT_EQ(view.TextMessage->text(), "Hundred plays");
    EXPECT_EQ(view.TextProgress->text(), user->Achievements->at(0).Condition() + " (40/100)");
    EXPECT_EQ(view.ItemReward->RewardItemKey(), "fragment");
    // The first banner has to be gone, or "Unknown" would wait behind it and Showing() would still
    // give the old text.
    ASSERT_TRUE(host.StepUntil([] { return ToastTopMessageManager::ToastTopMessageInfoList().empty(); }, 400));
    EXPECT_TRUE(BannerErrors().empty());

    ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageAchievementInfo>("Unknown", "play.999"));
    EXPECT_EQ(Showing(), "Unknown");
    // The errors are never cleared, but none had been counted up to here, so this single line
    // stems from the unknown key.
    EXPECT_EQ(BannerErrors(), std::vector<std::string>{"해당 업적이 없습니다 play.999"});
    EXPECT_TRUE(host.StepUntil([] { return ToastTopMessageManager::ToastTopMessageInfoList().empty(); }, 400));
}

// The battle-pass view takes the mission's title and shows its experience; an unknown id is logged
// and the banner keeps its own message.
TEST_F(TopBanners, BattlePassViewLoadsTheUsersMission) {
    user->BattlePassMissions = std::make_shared<const std::vector<Tonvale::Models::BattlePassMission>>(
        std::vector<Tonvale::Models::BattlePassMission>{Tonvale::Models::BattlePassMission(
            tests::ParsedJson(tests::nodes::BattlePassMission({{"pk", 7}, {"rewardEXP", 250}})))});
    auto& view = ViewOf<Tonvale::UI::ControlToastTopMessageBattlePassMission>(ToastTopMessageType::BATTLEPASSMISSION);
    // The mission with id 7 exists, so its own title has to replace "sent title".
    ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageBattlePassMissionInfo>("sent title", 7));
    host.Step();
    EXPECT_EQ(view.battlePassMissionID, 7);
    EXPECT_EQ(view.TextMessage->text(), user->BattlePassMissions->at(0).Title());
    EXPECT_EQ(view.ControlItem->RewardItemKey(), "battlepassexp.global");
    ASSERT_TRUE(host.StepUntil([] { return ToastTopMessageManager::ToastTopMessageInfoList().empty(); }, 400));

    // Id 8 is not in the user's list, so there is no title to take over and the sent message
    // stays.
    ToastTopMessageManager::AddAndShowToastTopMessage(std::make_shared<ToastTopMessageBattlePassMissionInfo>("kept", 8));
    EXPECT_EQ(Showing(), "kept");
    EXPECT_EQ(BannerErrors(), std::vector<std::string>{"해당 배틀패스 미션이 없습니다 8"});
}

}  // namespace
