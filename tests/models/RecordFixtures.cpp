/*
 * Builds the shared state that record tests need, namely texts, a signed-in user and small JSON
 * nodes.
 */
#include "models/RecordFixtures.h"

#include <nlohmann/json.hpp>

#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models::Testing {

LocalisedTexts::LocalisedTexts(std::string_view rows) : holder(engine::GameObject::Create("Texts")) {
    holder->AddComponent<ScriptManager>();
    // The header row names the columns, so callers pass bare rows; the bytes live until the
    // constructor returns.
    const std::string table = "key,en\n" + std::string(rows);
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
}

// The published user is also returned, so a test can fill its lists afterwards.
std::shared_ptr<User> SignIn() {
    auto user = std::make_shared<User>();
    Global::SetUser(user);
    return user;
}

nlohmann::json ItemNode(int64_t pk, const std::string& key) { return tests::nodes::Item({{"pk", pk}, {"key", key}}); }

nlohmann::json HoldingNode(int64_t pk, int64_t itemPk) { return tests::nodes::Holding({{"pk", pk}, {"ItemPk", itemPk}}); }

}  // namespace Tonvale::Models::Testing
