#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/User.h"
#include "support/ParsedJson.h"

namespace charactertest {

// Records of complete nodes whose members `elements` override.
template <class T>
Tonvale::Collection<T> Records(std::initializer_list<nlohmann::json> elements, nlohmann::json (*complete)(const nlohmann::json&)) {
    std::vector<T> records;
    for (const nlohmann::json& element : elements) records.emplace_back(tests::ParsedJson(complete(element)));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A signed-in player (id 77) with three characters: mira (pk 1, owned at awakening 1, reverse 0, with
// the awakenings 0 and 1, the second the one that counts), zove (pk 2, owned) and lyra (pk 3, not
// owned). Awakening 1 of mira levels by [100, 300, 600] in reverse step 0, costs 5 "characterpiece.mira"
// and shows a skill reward at its third step.
class CharacterRules : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // mira's exp in reverse step 0 of awakening 1.
    void SetMiraExp(int32_t exp);
    // mira's owned entry at this awakening and reverse step.
    void SetMira(int32_t currentAwaken, int32_t currentReverse);
    // The player holds `amount` of the item (9 "characterpiece.mira", 10 "story.mira.item").
    void Hold(int64_t itemPk, int64_t amount);
    // Localisation rows "key,en" for the test.
    void Texts(std::string_view rows);

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> texts;
};

}  // namespace charactertest
