#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "frame/popups/PopupManager.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

// A signed-in player on a probe scene, a loopback server answering the mail requests, and mail nodes.
namespace mailtest {

// MailState as sent.
constexpr int32_t kNotRead = 0;
constexpr int32_t kRewardRemain = 1;
constexpr int32_t kReadAll = 2;

// A mail node as the server sends it; `items` and `packs` are (key, count) lines.
inline nlohmann::json MailNode(int64_t pk, int32_t state, const std::vector<std::pair<std::string, int64_t>>& items = {},
                               const std::vector<std::pair<std::string, int64_t>>& packs = {}) {
    nlohmann::json itemRewards = nlohmann::json::array();
    for (const auto& [key, value] : items) itemRewards.push_back({{"key", key}, {"value", value}});
    nlohmann::json packRewards = nlohmann::json::array();
    for (const auto& [key, value] : packs) packRewards.push_back({{"title", key}, {"value", value}});
    return {{"pk", pk}, {"title", "Mail " + std::to_string(pk) + "\\nsecond line"}, {"description", "Body of " + std::to_string(pk)},
            {"state", state}, {"when", "2025.05.05 12:00"}, {"itemRewards", itemRewards}, {"packRewards", packRewards}};
}

inline tests::ScriptedReply MailListReply(const std::vector<nlohmann::json>& mails) {
    return apitest::Reply({{"userMailBoxes", mails}});
}

inline tests::ScriptedReply OneMailReply(const nlohmann::json& mail) { return apitest::Reply({{"userMailBox", mail}}); }

inline tests::ScriptedReply FailedReply(const std::string& message, int status = 400) {
    return tests::ScriptedReply{status, nlohmann::json{{"state", status}, {"message", message}, {"data", nullptr}}.dump(),
                                "application/json"};
}

class MailTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        std::vector<Tonvale::Models::Item> items;
        items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", 2}, {"key", "fragment"}})));
        items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", 9}, {"key", "cosmicticket.month"}})));
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
    }

    // A finger down and up on the control's centre: the click lands with the second frame.
    void Tap(const engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }

    template <class T>
    static T* Open() {
        return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<T>();
    }

    size_t Requests(const std::string& method, const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
};

}  // namespace mailtest
