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
nlohmann::json MailNode(int64_t pk, int32_t state, const std::vector<std::pair<std::string, int64_t>>& items = {},
                        const std::vector<std::pair<std::string, int64_t>>& packs = {});

tests::ScriptedReply MailListReply(const std::vector<nlohmann::json>& mails);

tests::ScriptedReply OneMailReply(const nlohmann::json& mail);

tests::ScriptedReply FailedReply(const std::string& message, int status = 400);

class MailTest : public apitest::ApiTest {
protected:
    void SetUp() override;

    // A finger down and up on the control's centre: the click lands with the second frame.
    void Tap(const engine::Component& control);

    template <class T>
    static T* Open() {
        return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<T>();
    }

    size_t Requests(const std::string& method, const std::string& path) const;

    std::shared_ptr<Tonvale::User> user;
};

}  // namespace mailtest
