/*
 * Builds mail records as JSON, wraps them in scripted server replies, and gives mail tests a
 * signed-in player who can tap controls. A test builds its mail nodes first and passes them to a
 * list or single-mail reply. The fixture's server keeps the requests it got, which a test can then
 * count by method and path.
 */
#include "features/lobby/mail/MailTestKit.h"

namespace mailtest {

nlohmann::json MailNode(int64_t pk, int32_t state, const std::vector<std::pair<std::string, int64_t>>& items,
                        const std::vector<std::pair<std::string, int64_t>>& packs) {
    // An explicit array keeps a mail without rewards at [] in the JSON, where a default-made json
    // value would be null.
    nlohmann::json itemRewards = nlohmann::json::array();
    for (const auto& [key, value] : items) itemRewards.push_back({{"key", key}, {"value", value}});
    nlohmann::json packRewards = nlohmann::json::array();
    for (const auto& [key, value] : packs) packRewards.push_back({{"title", key}, {"value", value}});
    // The title holds a backslash and an n as two characters, not a line break.
    return {{"pk", pk}, {"title", "Mail " + std::to_string(pk) + "\\nsecond line"}, {"description", "Body of " + std::to_string(pk)},
            {"state", state}, {"when", "2025.05.05 12:00"}, {"itemRewards", itemRewards}, {"packRewards", packRewards}};
}

tests::ScriptedReply MailListReply(const std::vector<nlohmann::json>& mails) {
    return apitest::Reply({{"userMailBoxes", mails}});
}

tests::ScriptedReply OneMailReply(const nlohmann::json& mail) { return apitest::Reply({{"userMailBox", mail}}); }

tests::ScriptedReply FailedReply(const std::string& message, int status) {
    // The status goes out both as the HTTP status and as the body's state.
    return tests::ScriptedReply{status, nlohmann::json{{"state", status}, {"message", message}, {"data", nullptr}}.dump(),
                                "application/json"};
}

void MailTest::SetUp() {
    ApiTest::SetUp();
    StartGame();
    SwitchTo<frametest::SceneAlpha>();
    user = SignedInUser();
    std::vector<Tonvale::Models::Item> items;
    items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", 2}, {"key", "fragment"}})));
    items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", 9}, {"key", "cosmicticket.month"}})));
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
}

void MailTest::Tap(const engine::Component& control) {
    host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
    host.Step(2);
}

size_t MailTest::Requests(const std::string& method, const std::string& path) const {
    size_t count = 0;
    for (const auto& request : server.Requests())
        if (request.Method == method && request.Path == path) ++count;
    return count;
}

}  // namespace mailtest
