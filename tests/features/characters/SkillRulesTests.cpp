/*
 * Checks how a worn character's skill turns into rule numbers, description texts and rows on
 * screen. The tests put a skill on the global user, call a Setup or lookup that reads it back
 * through that user, and then compare the numbers held in static fields. Those fields outlive a
 * single call and a single test, so the fixture resets them first and several tests rely on values
 * left by an earlier step. Text tests load a small table whose entries separate their arguments
 * with bars, while record tests build a Skill straight from JSON. The last test drives the row
 * control with templates made in code, without a scene.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/characters/CharacterTestKit.h"
#include "features/characters/ControllInfoSkillItem.h"
#include "features/characters/SceneDarkAreaSkillHelper.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "features/characters/SceneZuzuLabSkillHelper.h"
#include "features/characters/SkillManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/SkillConditionKey.h"
#include "models/characters/SkillEffectValues.h"
#include "models/characters/Skills.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/WornSkill.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Json = nlohmann::json;
using Tonvale::SceneDarkAreaSkillHelper;
using Tonvale::SceneGamePlaySkillHelper;
using Tonvale::SceneZuzuLabSkillHelper;
using Tonvale::SkillManager;
using Tonvale::Models::Skill;

Json Pair(const char* valueType, int32_t value) { return {{"valueType", valueType}, {"value", value}}; }

// Reading happens in the constructor: a condition node that lacks what its key needs throws from
// here, not later when a text is asked for. The other fields are fixed, so a test varies just the
// key and its parameters.
Skill SkillOf(const char* conditionKey, const Json& conditionObj) {
    return Skill(tests::ParsedJson(Json{{"pk", 5},
                                        {"skillItemKey", "skill.x"},
                                        {"isPassive", 0},
                                        {"sourceItemKey", "rootcharacter.x"},
                                        {"conditionKey", conditionKey},
                                        {"conditionObj", conditionObj}}));
}

// Each argument shows between bars, so the tests see what went where.
constexpr std::string_view skillTexts =
    "skill.effectdescription.play.gauge_recovery.gauge_hp,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.play.restriction_to_bonus,\"{0}|{1}|{2}\"\n"
    "skill.effectdescription.play.mode_to_bonus,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.darkmoonplay.darkmoon_bonus_money,\"{0}|{1}|{2}|{3}|{4}\"\n"
    "skill.effectdescription.play.character_favorite_song_to_bonus,\"{0}|{1}|{2}\"\n"
    "skill.effectdescription.play.mix_random,mixed\n"
    "skill.valuetype.percent,{0}%\n"
    "skill.increase,up\n"
    "skill.decrease,down\n"
    "skill.appearPercentage.100,always\n"
    "skill.appearPercentage.veryhigh,very often\n"
    "skill.appearPercentage.high,often\n"
    "skill.appearPercentage.common,sometimes\n"
    "skill.appearPercentage.low,rarely\n"
    "skill.appearPercentage.verylow,very rarely\n"
    "skill.appearPercentage.zero,never\n"
    "skill.darkmoonstage.laststage,last stage\n"
    "skill.darkmoonstage.any,any stage\n"
    "scene.lanaalbum.thumbmode,thumb\n"
    "scene.lanaalbum.multifingermode,multi\n"
    "word.fragment,Fragment\n"
    "word.risk,Risk\n"
    "word.allcomboline,AC\n"
    "word.allperfectline,AP\n"
    "rootcharacter.mira,Mira\n";

class SkillRules : public charactertest::CharacterRules {
protected:
    void SetUp() override {
        CharacterRules::SetUp();
        // The helpers keep their numbers in statics, and Setup leaves them alone when it finds no
        // matching skill. Without these resets a value such as a 10 percent discount from one test
        // would still be there in the next, and results would depend on test order.
        SceneGamePlaySkillHelper::Reset();
        SceneDarkAreaSkillHelper::Reset();
        SceneZuzuLabSkillHelper::Reset();
    }
};

TEST_F(SkillRules, TheWornCharactersSkillCountsOnlyWhileItsItemIsHeld) {
    tests::WearSkill("play.mix_random", Json::object(), false);
    EXPECT_TRUE(SkillManager::GetCurrentEffectiveSkills().empty());
    EXPECT_FALSE(SkillManager::CheckSkillActivationBySkillConditionKey("play.mix_random"));
    EXPECT_FALSE(SkillManager::CheckSkillActivationBySkillItemKey("skill.skilled"));

    // Same skill and same key as above; the held flag alone turns the empty list into one entry.
    tests::WearSkill("play.mix_random", Json::object(), true);
    ASSERT_EQ(SkillManager::GetCurrentEffectiveSkills().size(), 1u) << "the first skill of the character counts";
    EXPECT_TRUE(SkillManager::CheckSkillActivationBySkillConditionKey("play.mix_random"));
    EXPECT_FALSE(SkillManager::CheckSkillActivationBySkillConditionKey("play.combo_visual_multiply"));
    EXPECT_TRUE(SkillManager::CheckSkillActivationBySkillItemKey("skill.skilled"));
    EXPECT_EQ(SkillManager::GetCurrentEffectiveSkillsByCondition("play.mix_random").size(), 1u);
    EXPECT_TRUE(SkillManager::GetCurrentEffectiveSkillsByCondition("play.none").empty());

    // Another skin: another character, without a skill.
    auto profile = user->Profile()->GetClone();
    // The skin is changed on a clone and takes effect through SetProfile. The skill is still among
    // the user's skills, so the lookup has to start from the skin's character and not from the
    // list of skills alone.
    profile->CharacterSkinKey = "character.mira_party";
    user->SetProfile(profile);
    EXPECT_FALSE(SkillManager::CheckSkillActivationBySkillConditionKey("play.mix_random"));
    profile = user->Profile()->GetClone();
    profile->CharacterSkinKey = "character.unknown";
    user->SetProfile(profile);
    EXPECT_TRUE(SkillManager::GetCurrentEffectiveSkills().empty()) << "a skin not in the catalogue";
    user->Skills = nullptr;
    EXPECT_TRUE(SkillManager::GetCurrentEffectiveSkills().empty());
}

TEST_F(SkillRules, TheHoldersStartNeutralAndTakeOnlyASkillTheyFind) {
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::MaxHpValue, 1.0f);
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::HpRecoveryIncrease, 1.0f);
    EXPECT_EQ(SceneGamePlaySkillHelper::ComboMultiply, 1);
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountPercent, 0);
    // With a discount of 0 the price comes back unchanged, so callers can ask for it before Setup
    // has run.
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountedPrice(155), 155);

    // Percentages become factors around 1: 50 gives 1 + 50/100 = 1.5 for recovery, and -20 gives 1
    // - 20/100 = 0.8 for the maximum. The sign is part of the data, so a negative value lowers the
    // factor.
    tests::WearSkill("play.gauge_recovery.gauge_hp", {{"gauge_recovery", Pair("percent", 50)}, {"gauge_hp", Pair("percent", -20)}});
    Tonvale::Models::Skills report;
    report.character = Tonvale::Models::SkillTriggered(false, "skill.skilled", 1, 0);
    // Setup takes the item key from the report and looks that skill up among the user's skills;
    // the report itself carries none of the numbers.
    SceneGamePlaySkillHelper::Setup(report);
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::HpRecoveryIncrease, 1.5f);
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::MaxHpValue, 0.8f);
    EXPECT_EQ(SceneGamePlaySkillHelper::ComboMultiply, 1);

    // Reports without a character, or naming no skill of the user, keep the last numbers.
    SceneGamePlaySkillHelper::Setup(Tonvale::Models::Skills());
    SceneGamePlaySkillHelper::Setup(std::nullopt);
    // An item key the user does not have is not an error. Setup returns with 0.8 still in place,
    // so clearing old numbers is the job of Reset.
    report.character = Tonvale::Models::SkillTriggered(false, "skill.unknown", 1, 0);
    SceneGamePlaySkillHelper::Setup(report);
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::MaxHpValue, 0.8f);

    // Any skill of the user, not only the effective one.
    user->Skills = nullptr;
    // The user's skills were dropped just before, so the key skill.skilled now leads to this skill
    // and not to the gauge skill of the earlier step. The held flag is false, which would hide it
    // from the effective skills, yet Setup still finds it by the report's key.
    tests::WearSkill("play.combo_visual_multiply", {{"combo_visual_multiply", Pair("multiply", 3)}}, false);
    report.character = Tonvale::Models::SkillTriggered(false, "skill.skilled", 1, 0);
    SceneGamePlaySkillHelper::Setup(report);
    EXPECT_EQ(SceneGamePlaySkillHelper::ComboMultiply, 3);
    // Setup writes just the numbers that belong to the found skill's key. A combo skill has no
    // gauge values, so the 0.8 from the earlier skill stays beside the new multiplier of 3.
    EXPECT_FLOAT_EQ(SceneGamePlaySkillHelper::MaxHpValue, 0.8f);

    // The same report gave 3 a moment ago. After Reset, a guest stays at the neutral 1, which
    // shows that the guest flag stops Setup before it applies the skill.
    user->IsGuest = true;
    SceneGamePlaySkillHelper::Reset();
    SceneGamePlaySkillHelper::Setup(report);
    EXPECT_EQ(SceneGamePlaySkillHelper::ComboMultiply, 1);
}

TEST_F(SkillRules, TheLabAndCourseNumbersComeFromTheEffectiveSkill) {
    tests::WearSkill("rozezuz.all_cost_discount_except_vizi_help", {{"all_cost_discount_except_vizi_help", Pair("percent", 10)}});
    SceneZuzuLabSkillHelper::Setup();
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountPercent, 10);
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountedPrice(100), 90);
    // Rounding shows here: 10 percent off 155 is 139.5, and the expected price is 140, so the half
    // is not cut off the final price.
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountedPrice(155), 140);
    SceneDarkAreaSkillHelper::Setup();
    EXPECT_EQ(SceneDarkAreaSkillHelper::DarkExtensionPlusPercentValue, 0) << "another key";

    user->Skills = nullptr;
    tests::WearSkill("darkarea.dark_extension_percentage", {{"dark_extension_percentage", Pair("percent", 15)}});
    SceneDarkAreaSkillHelper::Setup();
    EXPECT_EQ(SceneDarkAreaSkillHelper::ValueType, "percent");
    EXPECT_EQ(SceneDarkAreaSkillHelper::DarkExtensionPlusPercentValue, 15);
    // The worn skill is now the dark area one, so this Setup finds nothing for the lab and leaves
    // the earlier 10 untouched.
    SceneZuzuLabSkillHelper::Setup();
    EXPECT_EQ(SceneZuzuLabSkillHelper::DiscountPercent, 10) << "kept from the last lab visit";
}

TEST_F(SkillRules, ChanceWords) {
    Texts(skillTexts);
    // Both sides of each border are listed, because a shifted comparison would fail just there.
    // The bands are 100 alone, 51 to 99, 31 to 50, 21 to 30, 6 to 20 and 1 to 5. Zero, negative
    // numbers and anything above 100 share the last word, so 101 is not treated as certain.
    const std::pair<int32_t, const char*> cases[] = {{100, "always"}, {99, "very often"}, {51, "very often"}, {50, "often"},
                                                     {31, "often"},   {30, "sometimes"},  {21, "sometimes"},  {20, "rarely"},
                                                     {6, "rarely"},   {5, "very rarely"}, {1, "very rarely"}, {0, "never"},
                                                     {-3, "never"},   {101, "never"}};
    for (const auto& [percentage, word] : cases) EXPECT_EQ(Skill::GetAppearPercentage(percentage), word) << percentage;
}

TEST_F(SkillRules, EffectTextsTakeTheirArgumentsInOrder) {
    Texts(skillTexts);
    struct Case {
        const char* key;
        Json conditionObj;
        const char* text;
    };
    // Modes with 0 are left out, and the names and amounts of the rest are joined in the same
    // order: hard 20 and chaos 30 give "HARD / CHAOS" and "20% / 30%". The chance of 40 falls in
    // the band of "often". The value 99 is there to show that it does not reach the text.
    const Json mode = {{"normalValue", 0},     {"hardValue", 20},       {"hardPlusValue", 0},     {"abyssValue", 0},
                       {"shardValue", 0},      {"shardPlusValue", 0},   {"chaosValue", 30},       {"cosmosValue", 0},
                       {"moneyType", "fragment"}, {"appearPercentage", 40}, {"valueType", "percent"}, {"value", 99}};
    // The gauge text shows sizes without a sign: -20 becomes "20%" and its direction moves to the
    // word "down". In the restriction rows a zero means the restriction is not in play, so all
    // zeros leave the name and amount blank while the money word stays. For the moon rows, "any"
    // gives a blank stage and finger, and the value is a string that goes in as written, "1.5x"
    // included. Keys without a known text give an empty string.
    const Case cases[] = {
        {"play.gauge_recovery.gauge_hp", {{"gauge_recovery", Pair("percent", 50)}, {"gauge_hp", Pair("percent", -20)}}, "50%|20%|up|down"},
        {"play.restriction_to_bonus",
         {{"restriction_to_bonus", {{"moneyType", "fragment"}, {"valueType", "percent"}, {"riskValue", 0}, {"ACValue", 7}, {"APValue", 0}}}},
         "AC|Fragment|7%"},
        {"play.restriction_to_bonus",
         {{"restriction_to_bonus", {{"moneyType", "fragment"}, {"valueType", "percent"}, {"riskValue", 0}, {"ACValue", 0}, {"APValue", 0}}}},
         "|Fragment|"},
        {"play.mode_to_bonus", {{"mode_to_bonus", mode}}, "HARD / CHAOS|often|Fragment|20% / 30%"},
        {"darkmoonplay.darkmoon_bonus_money",
         {{"darkmoon_bonus_money",
           {{"stageType", "any"}, {"fingerType", "any"}, {"appearPercentage", 5}, {"moneyType", "fragment"}, {"value", "1.5x"}}}},
         "||very rarely|Fragment|1.5x"},
        {"darkmoonplay.darkmoon_bonus_money",
         {{"darkmoon_bonus_money",
           {{"stageType", "lastStage"}, {"fingerType", "thumb"}, {"appearPercentage", 100}, {"moneyType", "fragment"}, {"value", "2"}}}},
         "last stage|thumb|always|Fragment|2"},
        {"play.character_favorite_song_to_bonus",
         {{"character_favorite_song_to_bonus", {{"rootCharacterKey", "rootcharacter.mira"}, {"moneyType", "fragment"}, {"valueType", "percent"}, {"value", 4}}}},
         "Mira|Fragment|4%"},
        {"play.mix_random", Json::object(), "mixed"},
        {"play.not_a_key", Json::object(), ""},
        {"END ", Json::object(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Skill skill = SkillOf(c.key, c.conditionObj);
        EXPECT_EQ(skill.GetEffectDescription(), c.text);
        // The second accessor has to agree with the first, so a change to how the text is made
        // must reach both.
        EXPECT_EQ(skill.EffectDescription(), c.text);
    }
    // Unknown input ends differently in the two lookups: a stage falls back to the "any stage"
    // text, a finger mode to an empty string.
    EXPECT_EQ(Skill::GetDarkMoonStageType("elsewhere"), "any stage");
    EXPECT_EQ(Skill::GetFingerMode("multi"), "multi");
    EXPECT_EQ(Skill::GetFingerMode("other"), "");
}

TEST_F(SkillRules, TheConditionKeyChoosesTheEffectRecord) {
    // The two value types differ on purpose. With "percent" in both, a record that read the type
    // from the wrong node would still pass.
    const Skill hp = SkillOf("play.gauge_recovery.gauge_hp", {{"gauge_recovery", Pair("percent", 50)}, {"gauge_hp", Pair("flat", -20)}});
    // The pointer is borrowed from hp, which has to outlive each use of record.
    const auto* record = dynamic_cast<const VodiVoza::UI::LowHpHighRecoverySkillEffectValue*>(hp.SkillEffectValue.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->HpRecoveryIncreaseValue, 50);
    EXPECT_EQ(record->HpMaxValueType, "flat");
    // The record keeps the sign; it is dropped only when the description is written.
    EXPECT_EQ(record->HpMaxValue, -20);
    // A key of no parameters reads nothing, even without a condition node.
    const Skill plain(tests::ParsedJson(
        Json{{"pk", 1}, {"skillItemKey", "s"}, {"isPassive", 1}, {"sourceItemKey", "r"}, {"conditionKey", "play.riskclear_to_bonus"}}));
    // Keys without parameters and unknown keys still get a record, so SkillEffectValue is not null
    // in either case.
    EXPECT_NE(dynamic_cast<const VodiVoza::UI::SkillEffectValue*>(plain.SkillEffectValue.get()), nullptr);
    EXPECT_TRUE(plain.IsPassive);
    // Keys compare exactly: a key in another case is not known.
    const Skill other = SkillOf("PLAY.GAUGE_RECOVERY.GAUGE_HP", Json::object());
    EXPECT_NE(dynamic_cast<const VodiVoza::UI::SkillEffectValue*>(other.SkillEffectValue.get()), nullptr);
    // A key of parameters without its member fails the record.
    EXPECT_THROW(SkillOf("play.combo_visual_multiply", Json::object()), Tonvale::Models::RecordReadError);
    // The trailing space is part of the constant, and the effect text cases above use the same
    // spelling. Trimming it would break the exact comparison of keys.
    EXPECT_EQ(Tonvale::Models::SkillConditionKey::END, "END ");
}

using Tonvale::UI::ControllInfoSkillItem;
using Tonvale::UI::CRichText;

// A row template as a panel's template builds it: a text on its own object, hidden.
engine::Ref<CRichText> RowTemplate(engine::GameObject& parent, const char* name) {
    // The row is built by registering a recipe under the name and then instantiating it, so the
    // control gets a template of the same kind a panel would give it. The templates hang under the
    // parent passed in, not under the content node, and so stay out of its child count.
    engine::TemplateRegistry::Main().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<CRichText>();
    });
    auto row = engine::TemplateRegistry::Main().Instantiate(name, &parent);
    row->SetActive(false);
    return row->GetComponent<CRichText>();
}

// Collects the texts of visible rows in list order, skipping empty references and hidden rows. A
// list may therefore hold more rows than it shows, which matters for rows kept for reuse.
std::vector<std::string> Shown(const std::vector<engine::Ref<CRichText>>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows)
        if (row && row->GetGameObject().ActiveSelf()) texts.push_back(row->GetText());
    return texts;
}

TEST_F(SkillRules, TheSkillRowShowsTitleDescriptionAndEffectOfTheCharactersSkill) {
    Texts(std::string(skillTexts) + "scene.constellation.skill,Skill\nskill.title.91,Encore\nskill.description.91,Plays on\n");
    tests::WearSkill("play.mix_random");
    auto root = engine::GameObject::CreateUI("InfoSkill");
    auto& info = root->AddComponent<ControllInfoSkillItem>();
    auto content = engine::GameObject::CreateUI("Content", root.Get());
    // Content, the layout and the templates are all wired before the first InitInfoSkill, as that
    // call creates the rows from them.
    info.Content = engine::RectTransformOf(*content);
    info.RectRebuildLayout = &content->AddComponent<Tonvale::UI::RectRebuildLayout>();
    info.TemplateTitle = RowTemplate(*root, "Title");
    info.TemplateDescription = RowTemplate(*root, "Description");
    info.TemplateEffectDescription = RowTemplate(*root, "Effect");
    // The root key ties this record to the character whose skill was just worn; the pk plays no
    // part in the expected texts.
    auto skilled = charactertest::Records<Tonvale::Models::ConstellationCharacter>({{{"pk", 9}, {"rootCharacterKey", "rootcharacter.skilled"}}},
                                                                                  tests::nodes::ConstellationCharacter);
    // The second round repeats the same call. If rows were made anew each time, the title list
    // would grow to 2 and the content to 6 children instead of staying at 1 and 3.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        info.InitInfoSkill(skilled->front(), Tonvale::UI::InfoSkillType::SKIN_EFFECT);
        // The title joins the heading word and the skill's own title with a colon: "Skill" and
        // "Encore" give "Skill: Encore".
        EXPECT_EQ(Shown(info.TitleList), std::vector<std::string>{"Skill: Encore"});
        EXPECT_EQ(Shown(info.DescriptionList), std::vector<std::string>{"Plays on"});
        EXPECT_EQ(Shown(info.EffectDescriptionList), std::vector<std::string>{"mixed"});
        EXPECT_EQ(info.TitleList.size(), 1u) << "rows are reused";
        EXPECT_EQ(content->ChildCount(), 3);
    }
    // One entry for each row after two calls, so filling the control again must not add the same
    // rows to the layout a second time.
    EXPECT_EQ(info.RectRebuildLayout->RectRebuild.size(), 3u);
    // A character without a skill shows no title and no description.
    info.InitInfoSkill(user->ConstellationCharacters->front(), Tonvale::UI::InfoSkillType::NORMAL_SKILL);
    // Checked through Shown and not by list size, since leftover rows may stay in the list as long
    // as they are hidden.
    EXPECT_TRUE(Shown(info.TitleList).empty());
    EXPECT_TRUE(Shown(info.DescriptionList).empty());
    engine::Destroy(root.Get());
}

}  // namespace
