/*
 * Works the developer scene's item buttons against a loopback server and checks the requests that
 * arrive. The fixture gives a signed-in user one item and one holding of it, answers both item
 * routes and opens the scene. A test fills the input fields, taps a button and steps frames until
 * the scene's Inspector has finished, then reads the recorded posts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/InputField.h"
#include "features/developer/DeveloperTemplates.h"
#include "features/developer/OrunaManager.h"
#include "features/developer/SceneDeveloper.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using Tonvale::UI::SceneDeveloper;

constexpr const char* kPanel = "Root/Canvas/SceneManager/SCENE.developer/Ground/Panel/";

// The developer scene of the test-server build, over a signed-in test account.
class DeveloperScene : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::Util::isTestServer = true;
        Tonvale::UI::RegisterDeveloperTemplates(engine::TemplateRegistry::Main());
        StartGame();
        user = SignedInUser();
        // The typed key sfx.bell belongs to item 41, and that number must appear in the request
        // paths. The holding has its own key, 5, which must not be sent in its place.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 41, "key": "sfx.bell", "category": 303, "state": 1}])",
                                                                  tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 5, "ItemPk": 41, "state": 0}])", tests::nodes::Holding);
        server.On("POST", "/api/useritem/create/41", apitest::Reply(nlohmann::json::object()));
        server.On("POST", "/api/useritem/delete/41", apitest::Reply(nlohmann::json::object()));
        SwitchTo<SceneDeveloper>();
        scene = Current<SceneDeveloper>();
        ASSERT_NE(scene, nullptr);
    }
    // Keeps only the posts, in the order they arrived, so other requests to the same server do not
    // disturb the counts.
    std::vector<tests::RecordedRequest> Posts() const {
        std::vector<tests::RecordedRequest> posts;
        for (const auto& request : server.Requests())
            if (request.Method == "POST") posts.push_back(request);
        return posts;
    }

    std::shared_ptr<Tonvale::User> user;
    SceneDeveloper* scene = nullptr;
};

TEST_F(DeveloperScene, TheGrantButtonSendsTheItemAndAmountOfTheFieldsOnce) {
    scene->InputItemKey->SetText("sfx.bell");
    scene->InputItemAmount->SetText("3");
    ASSERT_TRUE(host.Tap(std::string(kPanel) + "ButtonAddItem"));
    ASSERT_TRUE(host.Tap(std::string(kPanel) + "ButtonAddItem"));  // while the first runs: nothing
    // Both conditions are needed: the post is recorded before its reply has been handled, and a
    // tap made while the flag is still set does nothing.
    ASSERT_TRUE(StepUntil([this] { return !Posts().empty() && !scene->Inspector->IsCoroutinStart; }));
    // A few more frames give a wrongly started second request time to arrive before the posts are
    // counted.
    host.Step(5);
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].Path, "/api/useritem/create/41");
    EXPECT_EQ(Posts()[0].Field("amount"), "3");
    EXPECT_EQ(scene->Inspector->itemKey, "sfx.bell");
    EXPECT_EQ(scene->Inspector->itemAmount, 3);
    EXPECT_TRUE(scene->Inspector->IsShowOption());

    host.StepSeconds(5.0);  // the grant's toast blocks taps while it shows
    ASSERT_TRUE(host.Tap(std::string(kPanel) + "ButtonDeleteItem"));
    ASSERT_TRUE(StepUntil([this] { return Posts().size() == 2 && !scene->Inspector->IsCoroutinStart; }));
    EXPECT_EQ(Posts()[1].Path, "/api/useritem/delete/41");
}

// The account becomes a guest only after the scene is open, so the check has to happen at the tap.
TEST_F(DeveloperScene, AGuestsItemActionsSendNothing) {
    user->IsGuest = true;
    scene->InputItemKey->SetText("sfx.bell");
    scene->InputItemAmount->SetText("1");
    ASSERT_TRUE(host.Tap(std::string(kPanel) + "ButtonAddItem"));
    ASSERT_TRUE(host.Tap(std::string(kPanel) + "ButtonCheckAssets"));
    // Nothing is expected to arrive, so there is no condition to wait for and a fixed number of
    // frames is stepped.
    host.Step(10);
    EXPECT_TRUE(Posts().empty());
    EXPECT_NE(log.find("로그인 해주세요"), std::string::npos);
}

TEST_F(DeveloperScene, TheScreen) {
    scene->InputItemKey->SetText("sfx.bell");
    scene->InputItemAmount->SetText("3");
    host.Step(3);
    const std::string path = tests::TestFolders::Root() + "/developer-scene.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The extra copy is made only when the variable is set; the checked picture goes to the test
    // folder either way.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/developer-scene.png");
}

}  // namespace
