#pragma once

#include <nlohmann/json_fwd.hpp>

// Complete JSON nodes of the server's records, with every member the record requires; `fields`
// replace or add members ({"key": "sfx.a"}).
namespace tests::nodes {

nlohmann::json Item(const nlohmann::json& fields);
nlohmann::json Holding(const nlohmann::json& fields);
nlohmann::json Pack(const nlohmann::json& fields);
nlohmann::json Track(const nlohmann::json& fields);
nlohmann::json Map(const nlohmann::json& fields);
nlohmann::json UserProduct(const nlohmann::json& fields);
// A changed holding: `holding` replaces members of the nested "userItem", `fields` those of the element.
nlohmann::json UpdatedUserItem(const nlohmann::json& holding, const nlohmann::json& fields);

}  // namespace tests::nodes
