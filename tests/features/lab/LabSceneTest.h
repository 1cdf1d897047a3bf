/*
 * Gives the lab scene tests a running game with a signed-in player, a fixed clock and canned
 * server replies. SetUp fills the player's records and the lab reply before a test calls Open,
 * which switches to the lab and waits until it is ready. Tests then tap controls, answer popups
 * and look at the scene, the user and the requests the server received. A test that needs another
 * answer from the server calls LabReply again before the step that reads it.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/ControlLabProductItem.h"
#include "features/lab/ControlProductPackTrackItem.h"
#include "features/lab/SceneZuzuLab.h"
#include "engine/ui/Image.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/AsyncTestKit.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace labtest {

using apitest::Reply;
using Json = nlohmann::json;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneZuzuLab;
using LabState = SceneZuzuLab::LabState;
namespace nodes = tests::nodes;

// The dates lie far on both sides of the fixed clock in 2025, so the product is on offer in every
// test.
inline Json LabProductNode(int pk, const char* key, int order, int pack) {
    return nodes::LabProduct({{"pk", pk}, {"key", key}, {"order", order}, {"PackPk", pack}, {"requiredPackPk", 1}, {"state", 2},
                              {"openDate", "2024-01-01T00:00:00Z"}, {"closeDate", "2099-12-31T00:00:00Z"}, {"price", 300},
                              {"hasLinkedMelody", false}});
}

// Both missions hang on pack 3, so they belong to product 12 and product 13 has none.
inline Json LabMissionNode(int pk, int order, int price) {
    return nodes::LabMission({{"pk", pk}, {"PackPk", 3}, {"order", order}, {"price", price}, {"moneyType", "fragment"}, {"hasCuration", false}});
}

// A negative state leaves that mission's record out. MissionRecords(1, 0) gives mission 21 state 1
// and mission 22 state 0, while MissionRecords(-1, -1) gives an empty array: research never
// started.
inline Json MissionRecords(int first, int second) {
    Json records = Json::array();
    if (first >= 0) records.push_back(nodes::UserLabMission({{"pk", 1}, {"LabMissionPk", 21}, {"state", first}}));
    if (second >= 0) records.push_back(nodes::UserLabMission({{"pk", 2}, {"LabMissionPk", 22}, {"state", second}}));
    return records;
}

// A player who owns pack 1 (the research's required pack) and 1000 fragments; the lab offers "Open Sea"
// (product 12, pack 3, two missions) and a second product (13, pack 4).
class LabScene : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The clock is fixed before the game starts, so nothing in a test depends on the real
        // date.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        // The game waits on another scene, so that Open makes a real switch into the lab.
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->Items = nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 101, "key": "pack.one"}, {"pk": 103, "key": "pack.sample_open_sea"}, {"pk": 104, "key": "pack.second"},
                {"pk": 200, "key": "fragment"}])",
            nodes::Item);
        user->UserItems = nodes::Records<Tonvale::Models::UserItem>(
            R"([{"pk": 1, "ItemPk": 101}, {"pk": 2, "ItemPk": 200, "amount": 1000}])", nodes::Holding);
        user->Packs = nodes::Records<Tonvale::Models::Pack>(
            R"([{"pk": 1, "packItemKey": "pack.one"}, {"pk": 3, "packItemKey": "pack.sample_open_sea", "title": "Open Sea"},
                {"pk": 4, "packItemKey": "pack.second"}])",
            nodes::Pack);
        user->Tracks = nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 31, "PackPk": 3, "title": "Tide"}, {"pk": 32, "PackPk": 3, "title": "Current"}])", nodes::Track);
        LabReply(MissionRecords(-1, -1));
        const std::string texts = "key,en\nlabproduct.name.pack.second,Second Tide\n";
        Tonvale::L::Add({reinterpret_cast<const uint8_t*>(texts.data()), texts.size()});
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Both addresses give the same mission records, so the full read and the later refresh agree.
    // Product 13 has order 1: an openSeaOrder of 0 puts "Open Sea" before it, and 2 puts it
    // behind.
    void LabReply(const Json& userLabMissions, int openSeaOrder = 0) {
        server.On("GET", "/api/lab",
                  Reply({{"labProducts", {LabProductNode(12, "pack.sample_open_sea", openSeaOrder, 3), LabProductNode(13, "pack.second", 1, 4)}},
                         {"userLabProducts", Json::array()},
                         {"labMissions", {LabMissionNode(21, 0, 100), LabMissionNode(22, 1, 150)}},
                         {"userLabMissions", userLabMissions}}));
        server.On("GET", "/api/lab/userlabmission", Reply({{"userLabMissions", userLabMissions}}));
    }

    // Returns null after a recorded failure if the lab isn't the current scene, so callers assert
    // the result before they use it.
    SceneZuzuLab* Open(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
        SwitchTo<SceneZuzuLab>(std::move(parameters));
        auto* lab = Current<SceneZuzuLab>();
        EXPECT_NE(lab, nullptr);
        if (!lab) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return lab->IsOpened; }));
        // The views' fade-in ends.
        host.StepSeconds(0.4);
        return lab;
    }
    // Presses the centre of the control on the screen instead of calling its handler, then steps
    // two frames for the scene to react.
    void Tap(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // Null when no popup is open and also when the current one is of another type, so it can serve
    // as a wait condition.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // A failed wait ends this helper only; the calling test records the failure and carries on.
    void Answer(bool yes) {
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 120));
        auto* question = Top<Tonvale::UI::PopupYesNo>();
        Tap(yes ? *question->ButtonYes : *question->ButtonNo);
    }
    // Looks through the recorded requests for an exact method and path. It tells neither how often
    // nor in which order they came.
    bool Sent(const std::string& method, const std::string& path) const {
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) return true;
        return false;
    }
    std::shared_ptr<engine::Texture> Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        // With the environment variable set, a second copy is kept outside the test folder; its
        // result isn't checked.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path);
    }

    // The signed-in user itself, so tests read here what the scene changed in the profile.
    std::shared_ptr<Tonvale::User> user;
};

}  // namespace labtest
