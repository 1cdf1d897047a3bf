#include "models/RecordFixtures.h"

#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models::Testing {

std::shared_ptr<User> SignIn() {
    auto user = std::make_shared<User>();
    Global::SetUser(user);
    return user;
}

nlohmann::json ItemNode(int64_t pk, const std::string& key) { return tests::nodes::Item({{"pk", pk}, {"key", key}}); }

nlohmann::json HoldingNode(int64_t pk, int64_t itemPk) { return tests::nodes::Holding({{"pk", pk}, {"ItemPk", itemPk}}); }

}  // namespace Tonvale::Models::Testing
