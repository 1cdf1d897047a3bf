/*
 * Puts a signed-in player with a small lottery catalogue into a running game and gives tests the
 * means to open the gacha scene, tap its controls and read the results. SetUp fills the user's
 * record lists; a test replaces the ones it cares about, then calls Open, which keeps the scene
 * pointer that Banner and SelectedID depend on. Server traffic is handled from both ends:
 * DrawReply builds an answer for a draw, and Sent counts the requests made. Popups appear some
 * frames after their cause, so WaitFor steps the game until one is on top.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/banner/ControlGachaBanner.h"
#include "features/gacha/banner/ControlGachaButton.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/util/Util.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeEventService.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace gachatest {

using Json = nlohmann::json;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneGacha;
namespace nodes = tests::nodes;
namespace Models = Tonvale::Models;

// A lottery record paid with the sample's ticket, giving the sample's star bits and stardust.
inline Json Lottery(const Json& fields) {
    Json node = nodes::Gacha({{"drawTicketKey", "gachaticket.basic"}, {"starBitItemKey", "starbit.default"}, {"stardustItemKey", "stardust.default"}});
    // The given fields are written last and so win over the defaults, which lets a record name
    // another ticket or item.
    for (const auto& [key, value] : fields.items()) node[key] = value;
    return node;
}

// Takes a null pointer as not shown. An active object under an inactive parent is not shown
// either.
inline bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

// A signed-in player at noon on 5 May 2025 with the catalogue items of the lotteries: "gacha.basic" (1),
// "gacha.event" (2) and "gacha.closed" (3, closed since 2024), all paid in fragments or their tickets.
class GachaScene : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // Fixed before the game starts, so that time left and open dates come out the same on
        // every run.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        events = std::make_shared<platform::FakeEventService>();
        platform::DeviceServices::SetEvents(events);
        // The event lottery uses the standing lottery's tab and banner.
        auto& registry = engine::TemplateRegistry::Main();
        // The banner's parts are looked up by a prefix and the lottery's key. Without these two
        // entries gacha.event would have no templates of its own.
        for (const char* kind : {"gacha_subbanner.", "gacha_mainbanner."})
            registry.Register(std::string(kind) + "gacha.event", *registry.Find(std::string(kind) + "gacha.basic"));
        StartGame();
        // An empty scene to start from; banner tests also hang hand-built objects under it.
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->Items = nodes::Records<Models::Item>(
            R"([{"pk": 1, "key": "fragment"}, {"pk": 2, "key": "gachaticket.basic"}, {"pk": 3, "key": "starbit.default"},
                {"pk": 4, "key": "stardust.default"}, {"pk": 5, "key": "candy"}])",
            nodes::Item);
        user->Gachas = nodes::Records<Models::Gacha>(
            R"([{"pk": 1, "key": "gacha.basic", "order": 0}, {"pk": 2, "key": "gacha.event", "order": 1},
                {"pk": 3, "key": "gacha.closed", "order": 2, "isTemporary": true}])",
            Lottery);
        // Both prizes belong to lottery 1, and their keys "a" and "b" are the ones DrawReply hands
        // out.
        user->Gachaitems = nodes::Records<Models::GachaItem>(
            R"([{"pk": 1, "key": "b", "grade": 1, "itemKey": "candy", "itemAmount": 1, "GachaPk": 1},
                {"pk": 2, "key": "a", "grade": 2, "itemKey": "candy", "itemAmount": 2, "GachaPk": 1}])",
            nodes::GachaItem);
        Hold(0, 0);
    }
    void TearDown() override {
        // The clock is shared by the whole process, so a fixed time would leak into later tests.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Replaces all holdings rather than adding to them. ItemPk 1 and 2 are the fragment and the
    // basic ticket of SetUp's items. A count of zero still leaves a record, with amount 0.
    void Hold(int64_t fragments, int64_t tickets) {
        user->UserItems = nodes::Records<Models::UserItem>(
            ("[{\"pk\": 1, \"ItemPk\": 1, \"amount\": " + std::to_string(fragments) + "}, {\"pk\": 2, \"ItemPk\": 2, \"amount\": " +
             std::to_string(tickets) + "}]")
                .c_str(),
            nodes::Holding);
    }

    // Opens the scene with those parameters and steps until its opening has ended.
    SceneGacha* Open(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
        SwitchTo<SceneGacha>(std::move(parameters));
        scene = Current<SceneGacha>();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null returned; callers assert on the scene themselves.
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return scene->isInitialized; }));
        host.StepSeconds(0.5);
        return scene;
    }
    static std::shared_ptr<VodiVoza::UI::SceneParameters> Parameter(const char* key, int32_t value) {
        auto parameters = VodiVoza::UI::SceneParameters::Create();
        parameters->AddData(key, value);
        return parameters;
    }
    // Needs a scene, so it may be called only after Open has succeeded.
    Tonvale::UI::ControlGachaBanner& Banner() { return *scene->ControlGachaBanner; }
    int32_t SelectedID() {
        const Models::Gacha* gacha = Banner().GetCurrentGacha();
        // -1 stands for no selection, as no record here uses it as a pk.
        return gacha ? gacha->ID : -1;
    }
    void Tap(engine::Component& control) {
        // Goes through screen input at the control's centre, so something lying over the control
        // can catch the tap.
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    template <class T>
    static T* Top() {
        // Gives null both when no popup is open and when the top one is of another type.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    template <class T>
    T* WaitFor() {
        // The outcome of the wait is not checked here. The top popup is read again after two more
        // steps, and a caller must be ready for null.
        StepUntil([] { return Top<T>() != nullptr; });
        host.Step(2);
        return Top<T>();
    }
    size_t Sent(const std::string& method, const std::string& path) const {
        size_t count = 0;
        // Counts every matching request since the server began recording, so a test that wants one
        // action's requests compares before and after.
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    // A reply of `count` prizes of the lottery.
    static tests::ScriptedReply DrawReply(int count, int gachaPk = 1) {
        Json infos = Json::array();
        // Prizes alternate from "b": three draws give b, a, b.
        for (int i = 0; i < count; ++i) infos.push_back({{"gachaItemKey", i % 2 ? "a" : "b"}, {"amount", 1}, {"isStarBit", false}});
        Json data = {{"userGacha", nodes::UserGacha({{"pk", 9}, {"drawCount", count}, {"stepUpCount", 0}, {"GachaPk", gachaPk}})},
                     {"bonusSimpleItems", Json::array()}};
        // A single draw answers with one object under its own key; other counts, zero included,
        // answer with an array under the plural key.
        if (count == 1)
            data["selectedGachaItemInfo"] = infos[0];
        else
            data["selectedGachaItemInfos"] = infos;
        return apitest::Reply(data);
    }

    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<platform::FakeEventService> events;
    // Not owned. Null until Open finds the scene, and stale once the game has left it.
    SceneGacha* scene = nullptr;
};

}  // namespace gachatest
