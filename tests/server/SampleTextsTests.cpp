// Every item, skill and character of the stand-in server's sample world has its name and description in
// each of the five languages, from the shipped tables and the text patch the server serves.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/localisation/L.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "net/ApiGetInitialInfo.h"
#include "net/ApiGetLocalizationEntry.h"
#include "net/User.h"
#include "net/characters/ApiConstellationGet.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::L;

// Its tests share one server, each with an account of its own.
class StandInSampleTexts : public StandInServerTest {
protected:
    StandInSampleTexts() { shareTheServer = true; }

    // Reads the shipped tables in `language`, then the server's patch over them, as the sign-in does.
    void ReadTexts(const std::string& language, const platform::Bytes& patch) {
        L::SetLanguage(language);
        ASSERT_TRUE(RunTask(L::RefreshLocalizationAsync()));
        ASSERT_TRUE(StepUntil([] { return L::IsInitialized(); }));
        L::UpdateLocalziationEntry(patch);
    }
};

TEST_F(StandInSampleTexts, EveryItemSkillAndCharacterOfTheSampleHasItsTextsInEveryLanguage) {
    StartGame();
    const std::string token = SignUp();
    ASSERT_FALSE(token.empty());
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_FALSE(info.LocalizationEntryFilename.empty());
    Tonvale::Api::ApiGetLocalizationEntry patch(info.LocalizationEntryFilename, std::nullopt);
    ASSERT_TRUE(Run(patch));
    ASSERT_TRUE(patch.LocalizationEntryData);
    Tonvale::Api::ApiConstellationGet constellation(token);
    Expect(constellation);
    ASSERT_TRUE(constellation.Skills && constellation.ConstellationCharacters);
    ASSERT_FALSE(constellation.Skills->empty());

    // The keys the screens read for the sample's items, packs, tracks, skills and characters.
    std::vector<std::string> keys;
    const nlohmann::json catalogue = standin::SampleCatalogue();
    for (const char* list : {"items", "packs"})
        for (const auto& entry : catalogue[list]) {
            const std::string key = entry["key"];
            keys.push_back("item.name." + key);
            keys.push_back("item.description." + key);
        }
    for (const auto& track : catalogue["tracks"]) keys.push_back("item.name." + track["key"].get<std::string>());
    for (const Tonvale::Models::Skill& skill : *constellation.Skills) {
        keys.push_back("skill.title." + std::to_string(skill.ID));
        keys.push_back("skill.description." + std::to_string(skill.ID));
    }
    for (const Tonvale::Models::ConstellationCharacter& character : *constellation.ConstellationCharacters) {
        const std::string& root = character.RootCharacterKey;
        keys.push_back("profile." + root.substr(root.find('.') + 1) + ".title");
    }

    std::map<std::string, std::string> english;
    std::vector<std::string> problems;
    for (const std::string language : {"en", "ko", "jp", "zh-chs", "zh-cht"}) {
        ReadTexts(language, *patch.LocalizationEntryData);
        std::vector<std::string> texts;
        for (const std::string& key : keys) texts.push_back(L::Get(key));
        // A skill's effect as its screens say it, filled with its value.
        for (const Tonvale::Models::Skill& skill : *constellation.Skills) texts.push_back(skill.EffectDescription());
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string where = language + " " + (i < keys.size() ? keys[i] : "the effect of skill " + std::to_string(i - keys.size()));
            const std::string& text = texts[i];
            if (text.empty() || text.starts_with("None ") || text.starts_with("?")) problems.push_back(where + ": no text (" + text + ")");
            else if (language == "en") english[where.substr(3)] = text;
            else if (english[where.substr(language.size() + 1)] == text) problems.push_back(where + ": the English text \"" + text + "\"");
        }
    }
    ReadTexts("en", *patch.LocalizationEntryData);
    std::string all;
    for (const std::string& problem : problems) all += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

// The profile editor finds a skin's character by the root key that the root item and its skins all carry.
TEST_F(StandInSampleTexts, EveryCharacterSkinFindsItsRootCharacterByTheKeyBothCarry) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    ASSERT_TRUE(user && user->Items);
    using Tonvale::Models::ItemCategoryType;
    int skins = 0;
    for (const Tonvale::Models::Item& skin : *user->Items) {
        if (skin.Category != ItemCategoryType::CHARACTER_SKIN) continue;
        ++skins;
        const Tonvale::Models::Item* root = Tonvale::FirstOf(user->Items, [&](const Tonvale::Models::Item& entry) {
            return entry.Category == ItemCategoryType::ROOT_CHARACTER && entry.RootCharacterKey == skin.RootCharacterKey;
        });
        ASSERT_NE(root, nullptr) << skin.Key;
        EXPECT_EQ(root->Key, skin.RootCharacterKey) << skin.Key;
    }
    EXPECT_GE(skins, 3);
}

}  // namespace
