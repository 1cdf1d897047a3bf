/*
 * Presses the favourite button against a scripted HTTP server and checks two things after each
 * press: which request went out, and what the user's favourites list holds. The fixture starts the
 * game, signs a user in with track 7 as the sole favourite and builds the button under the UI
 * root. Each test then runs a press to its end with RunTask before it looks at the results.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/songs/panels/ControlPlayListFavorite.h"
#include "frame/popups/PopupManager.h"
#include "net/ApiTestKit.h"
#include "net/User.h"

namespace {

using Tonvale::UI::ControlPlayListFavorite;
using Tonvale::UI::PopupManager;

class FavoriteButton : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // Drops whatever the start of the game requested, so that the request counts in the tests
        // start from zero.
        server.ClearRequests();
        user = SignedInUser();
        user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>(std::vector<int64_t>{7});
        engine::Build("Favorite", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            button = &object.AddComponent<ControlPlayListFavorite>();
        }, root.Get());
    }
    std::vector<int64_t> Favorites() const { return *user->PlayListFavorites; }

    std::shared_ptr<Tonvale::User> user;
    ControlPlayListFavorite* button = nullptr;
};

TEST_F(FavoriteButton, APressAddsATrackThatIsNoFavouriteAndRemovesOneThatIs) {
    server.On("POST", "/api/userfavorite/9/add", apitest::Reply(nullptr));
    server.On("POST", "/api/userfavorite/7/remove", apitest::Reply(nullptr));
    ASSERT_TRUE(RunTask(button->OnClickPlayListFavorite(9)));
    EXPECT_EQ(server.LastRequest().Path, "/api/userfavorite/9/add");
    EXPECT_EQ(Favorites(), (std::vector<int64_t>{7, 9}));
    EXPECT_TRUE(user->IsPlayListFavoriteTrack(9));
    // Track 7 is in the starting list, so the same call now takes the remove path and {7, 9}
    // becomes {9}.
    ASSERT_TRUE(RunTask(button->OnClickPlayListFavorite(7)));
    EXPECT_EQ(server.LastRequest().Path, "/api/userfavorite/7/remove");
    EXPECT_EQ(Favorites(), std::vector<int64_t>{9});
}

TEST_F(FavoriteButton, ARefusedRequestKeepsTheServersList) {
    server.On("POST", "/api/userfavorite/7/remove",
              tests::ScriptedReply{400, nlohmann::json{{"state", 400}, {"message", "no"}, {"data", nullptr}}.dump(), "application/json"});
    ASSERT_TRUE(RunTask(button->OnClickPlayListFavorite(7)));
    // One request means that the refusal was not retried; track 7 stays because the server did not
    // accept its removal.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(Favorites(), std::vector<int64_t>{7});
}

TEST_F(FavoriteButton, AGuestGetsTheLoginPopupAndNoRequest) {
    user->IsGuest = true;
    ASSERT_TRUE(RunTask(button->OnClickPlayListFavorite(9)));
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_NE(dynamic_cast<Tonvale::UI::PopupLogin2*>(PopupManager::GetCurrentPopup()), nullptr);
    EXPECT_EQ(Favorites(), std::vector<int64_t>{7});
}

}  // namespace
