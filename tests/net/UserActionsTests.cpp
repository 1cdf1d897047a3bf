/*
 * Runs the signed-in user's actions against a scripted server: favourites, achievements, the login
 * question and the test-server item tools. A test scripts replies by method and path where it
 * needs them, runs the action as a task, and then checks the user's lists, the recorded requests,
 * the log or the popups and toasts. The fixture supplies a fresh user for each test and clears the
 * static banner queue afterwards. The two tests that look at popups or toast items call StartGame
 * first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "features/lobby/signin/PopupLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/Achievement.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/ApiTestKit.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using apitest::Reply;
using Tonvale::Models::Achievement;
using Tonvale::Models::ToastTopMessageAchievementInfo;
using Tonvale::UI::PopupManager;
using Tonvale::UI::ToastTopMessageManager;

// Goes through the JSON constructor, the node helper taking just the three fields the tests care
// about.
Achievement ActionAchievement(int64_t id, const char* key, int64_t current) {
    return Achievement(tests::ParsedJson(tests::nodes::Achievement({{"pk", id}, {"key", key}, {"current", current}})));
}

// A null body with status 500, which stands for the server's refusal in these tests.
tests::ScriptedReply ActionRefusal() {
    tests::ScriptedReply reply = Reply(nullptr);
    reply.Status = 500;
    return reply;
}

class UserActions : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
    }
    // The banner queue is static, so banners left here would show up in the next test.
    void TearDown() override {
        ToastTopMessageManager::Reset();
        ApiTest::TearDown();
    }
    // Puts a new list in place instead of editing the current one: the lists are const behind a
    // shared pointer, and whoever holds the old pointer keeps the old contents.
    void Favorites(std::vector<int64_t> ids) {
        user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>(std::move(ids));
    }
    // A missing list reads as an empty one here; look at the pointer itself where the difference
    // matters.
    std::vector<int64_t> Favorites() const {
        return user->PlayListFavorites ? *user->PlayListFavorites : std::vector<int64_t>{};
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(UserActions, FavouriteRequestsArePostsOfTheTrackWithTheToken) {
    server.On("POST", "/api/userfavorite/42/add", Reply(nullptr));
    server.On("POST", "/api/userfavorite/42/remove", Reply(nullptr));
    ASSERT_TRUE(RunTask(user->PlayListFavoritesAdd(42)));
    ASSERT_TRUE(RunTask(user->PlayListFavoritesRemove(42)));
    const auto requests = server.Requests();
    // A wrong count ends the test here, because requests[0] and requests[1] are read below.
    ASSERT_EQ(requests.size(), 2u);
    for (const tests::RecordedRequest& sent : requests) {
        EXPECT_EQ(sent.Method, "POST");
        // The track id travels in the path alone, so the form stays empty.
        EXPECT_TRUE(sent.FormFields.empty());
        EXPECT_EQ(sent.Header("Custom-UserToken"), "tok");
    }
    EXPECT_EQ(requests[0].Path, "/api/userfavorite/42/add");
    EXPECT_EQ(requests[1].Path, "/api/userfavorite/42/remove");
}

// An accepted add appends the id (also a second time); a refused one changes nothing.
TEST_F(UserActions, AddedFavouriteJoinsOnlyWhenTheServerAccepts) {
    server.On("POST", "/api/userfavorite/5/add", ActionRefusal());
    server.On("POST", "/api/userfavorite/6/add", Reply(nullptr));
    Favorites({6});
    // This pointer serves two checks: after the refusal the user must still hold this very list,
    // not an equal copy, and after the accepted add its contents must still be {6}.
    const auto before = user->PlayListFavorites;
    // The task itself succeeds in spite of the 500; the refusal shows only in the log and in the
    // unchanged list.
    ASSERT_TRUE(RunTask(user->PlayListFavoritesAdd(5)));
    EXPECT_FALSE(user->IsPlayListFavoriteTrack(5));
    EXPECT_EQ(user->PlayListFavorites, before);
    EXPECT_NE(log.find("failed"), std::string::npos) << log;

    ASSERT_TRUE(RunTask(user->PlayListFavoritesAdd(6)));
    EXPECT_EQ(Favorites(), (std::vector<int64_t>{6, 6}));
    EXPECT_EQ(*before, std::vector<int64_t>{6});  // a new list, the old one untouched

    // An add also works with no list at all: null becomes {6}.
    user->PlayListFavorites = nullptr;
    ASSERT_TRUE(RunTask(user->PlayListFavoritesAdd(6)));
    EXPECT_EQ(Favorites(), std::vector<int64_t>{6});
    EXPECT_TRUE(user->IsPlayListFavoriteTrack(6));
}

// An accepted remove takes the first occurrence only; an absent id or a refusal changes nothing.
TEST_F(UserActions, RemovedFavouriteLeavesOnlyWhenPresentAndAccepted) {
    server.On("POST", "/api/userfavorite/3/remove", Reply(nullptr));
    server.On("POST", "/api/userfavorite/9/remove", Reply(nullptr));
    server.On("POST", "/api/userfavorite/4/remove", ActionRefusal());
    Favorites({3, 4, 3});
    // Id 9 is accepted by the server but absent from the list, while id 4 below is in the list but
    // refused, so each reason for changing nothing is tried alone.
    ASSERT_TRUE(RunTask(user->PlayListFavoritesRemove(9)));
    EXPECT_EQ(Favorites(), (std::vector<int64_t>{3, 4, 3}));
    ASSERT_TRUE(RunTask(user->PlayListFavoritesRemove(4)));
    EXPECT_EQ(Favorites(), (std::vector<int64_t>{3, 4, 3}));
    ASSERT_TRUE(RunTask(user->PlayListFavoritesRemove(3)));
    // Taking the first 3 out of {3, 4, 3} leaves {4, 3}, which is why track 3 still counts as a
    // favourite.
    EXPECT_EQ(Favorites(), (std::vector<int64_t>{4, 3}));
    EXPECT_TRUE(user->IsPlayListFavoriteTrack(3));
}

// Each achievement is upserted and queues its banner, in the order given; none shows nothing.
TEST_F(UserActions, AchievementsAreUpsertedAndAnnouncedInOrder) {
    user->Achievements = std::make_shared<const std::vector<Achievement>>(
        std::vector<Achievement>{ActionAchievement(1, "play.10", 2), ActionAchievement(2, "play.50", 2)});
    ASSERT_TRUE(RunTask(user->GetAchievement({})));
    EXPECT_TRUE(ToastTopMessageManager::ToastTopMessageInfoList().empty());
    EXPECT_EQ(user->Achievements->size(), 2u);

    // Id 1 is known, so its old entry goes and the new one joins the end: ids 1, 2 become 2, 1,
    // and the unknown id 3 then makes 2, 1, 3.
    ASSERT_TRUE(RunTask(user->GetAchievement({ActionAchievement(1, "play.10", 10), ActionAchievement(3, "play.100", 100)})));
    ASSERT_EQ(user->Achievements->size(), 3u);
    EXPECT_EQ(user->Achievements->at(0).AchievementID, 2);
    EXPECT_EQ(user->Achievements->at(1).AchievementID, 1);
    EXPECT_EQ(user->Achievements->at(1).Current, 10);
    EXPECT_EQ(user->Achievements->at(2).AchievementID, 3);
    const auto& queue = ToastTopMessageManager::ToastTopMessageInfoList();
    ASSERT_EQ(queue.size(), 2u);
    const std::vector<std::string> keys = {"play.10", "play.100"};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // The queue holds pointers to a base type, so the cast also proves that the entry is an
        // achievement banner.
        const auto* info = dynamic_cast<const ToastTopMessageAchievementInfo*>(queue[i].get());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->AchievementKey, keys[i]);
        // The expected text comes from a throwaway achievement with the same key but another id
        // and progress, so the message has to follow from the key.
        EXPECT_EQ(info->Message, ActionAchievement(9, keys[i].c_str(), 0).AchievementName());
    }
}

// The question, then the login popup on yes only.
TEST_F(UserActions, NeedLoginOpensTheLoginPopupOnYes) {
    StartGame();
    struct Case {
        const char* button;
        bool opens;
    };
    // The no case runs first, since the yes case leaves the login popup open and would spoil the
    // check that no opens nothing.
    for (const Case c : {Case{"ButtonNo", false}, Case{"ButtonYes", true}}) {
        SCOPED_TRACE(c.button);
        bool ended = false;
        // The task is started and left running, because this same test has to tap the button that
        // answers it; the flag tells when it has ended.
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->FunctionNeedLogin(), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 60));
        auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
        EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("global.needlogin"));
        ASSERT_TRUE(host.Tap(std::string("Root/Canvas/PopupManager/POPUP.yesNo/Panel/") + c.button));
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 120));
        // A few more steps after the end, so that a login popup, wanted or not, has time to appear
        // before the check.
        host.Step(3);
        EXPECT_EQ(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(), c.opens);
    }
}

// The store build has no test-server tools: nothing is sent and nothing shown.
TEST_F(UserActions, TestServerItemToolsDoNothingInTheStoreBuild) {
    StartGame();
    // The user knows the item and holds one of it, so the silence checked below cannot be put down
    // to an unknown key.
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::vector<Tonvale::Models::Item>{
        Tonvale::Models::Item(tests::ParsedJson(tests::nodes::Item({{"pk", 12}, {"key", "icon.a"}})))});
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::vector<Tonvale::Models::UserItem>{
        Tonvale::Models::UserItem(tests::ParsedJson(nlohmann::json{{"pk", 1}, {"ItemPk", 12}, {"amount", 1}}))});
    ASSERT_TRUE(RunTask(user->AddUserItem("icon.a", 3)));
    ASSERT_TRUE(RunTask(user->UnReleaseItem("icon.a")));
    host.Step();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Tonvale::UI::ToastMessageManager::Instance->CurrentToastItemCount, 0);
}

}  // namespace
