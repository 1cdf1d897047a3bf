#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tests {

// Makes the current user (a signed-in one, made when there is none) wear "character.skilled", whose
// character grants a skill of the condition key read from `conditionObj`; the user holds the skill's item
// when `owned`. The records join the user's lists, so what a test gave the user before stays.
void WearSkill(std::string_view conditionKey, const nlohmann::json& conditionObj = nlohmann::json::object(), bool owned = true);

}  // namespace tests
