/*
 * Opens the result scene with chosen play data and checks its experience card, its look on a
 * captured picture, and the character beside it. The first fixture gives the user a character with
 * level thresholds; the second builds on it and registers templates whose pictures and tags tell
 * which character and expression are shown. A test fills a parameter bag, opens the scene, waits
 * for the reveal and then reads the controls. The experience before the play lives in the user and
 * the experience after it in the bag, so both must be set before the scene opens.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"

#include "frame/localisation/L.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/story/characters/CharacterBrambul.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/play/Exp.h"
#include "play/result/ControlExperience.h"
#include "play/result/ControlExperoenceItem.h"
#include "play/result/ResultSceneKit.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using resulttest::Logic;
using Tonvale::IngameEndState;
using Tonvale::UI::SceneResult3;

// A player who wears the skin of one character whose current step has seven levels of 100 each.
class ResultExperience : public resulttest::ResultSceneTest {
protected:
    // The records form a chain from the profile to the card: the profile's characterKey finds item
    // 40, the item's root key finds the constellation character, and the records numbered 1 give
    // its awakening and thresholds. A break in the chain leaves the card without a character.
    void SetUp() override {
        ResultSceneTest::SetUp();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 40, "key": "character.mira", "category": 0, "rootCharacterKey": "rootcharacter.mira"}])", tests::nodes::Item);
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(
            tests::ParsedJson(tests::nodes::UserProfile({{"characterKey", "character.mira"}}))));
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(R"([{"pk": 1}])",
                                                                                                   tests::nodes::ConstellationCharacter);
        user->CharacterAwakens = tests::nodes::Records<Tonvale::Models::CharacterAwaken>(R"([{"pk": 1}])", tests::nodes::CharacterAwaken);
        user->UserConstellationCharacters = tests::nodes::Records<Tonvale::Models::UserConstellationCharacter>(
            R"([{"pk": 1, "currentReverse": 0}])", tests::nodes::UserConstellationCharacter);
        // The values are running totals, not the cost of each level: 650 has passed six of them,
        // so it means level 6 and half of the way from 600 to 700.
        user->CharacterLevelSystems = tests::nodes::Records<Tonvale::Models::CharacterLevelSystem>(
            R"([{"pk": 1, "levelExps0": [100, 200, 300, 400, 500, 600, 700]}])", tests::nodes::CharacterLevelSystem);
    }

    // The character had `before` before the play and has `after` now.
    std::shared_ptr<Tonvale::Models::Exp> Gain(int before, int after) {
        // Stores the experience before the play in the user and returns the one after it for the
        // bag. Call it before Open, since the scene needs both values.
        user->UserCharacterAwakens = tests::nodes::Records<Tonvale::Models::UserCharacterAwaken>(
            ("[{\"pk\": 1, \"currentExp0\": " + std::to_string(before) + "}]").c_str(), tests::nodes::UserCharacterAwaken);
        // The whole difference goes in as the default part and the bonuses are zero, so the card's
        // text is simply after less before: 650 - 150 gives "EXP+500".
        auto node = tests::nodes::Exp({{"userCharacterAwaken", tests::nodes::UserCharacterAwaken({{"currentExp0", after}})},
                                       {"default", after - before}, {"rankBonus", 0}, {"skillBonus", 0}, {"favoriteBonus", 0},
                                       {"serverEventBonus", 0}, {"systemBonus", 0}, {"astralBoostBonus", 0}});
        return std::make_shared<Tonvale::Models::Exp>(tests::ParsedJson(node));
    }

    // Steps until the card shows the final gain.
    bool Settle(Tonvale::UI::ControlExperoenceItem& card, const std::string& finalText) {
        // Only the exact final text ends the wait, so a number still counting up does not. The
        // result is false when 1500 steps are not enough.
        return StepUntil([&] { return card.TextExp->GetText() == finalText; }, 1500);
    }
};

// From 150 to 650 the gain passes 200, 300, 400, 500 and 600. The bar pops at the first three and
// then goes straight to level 6.
TEST_F(ResultExperience, AGainAcrossFiveThresholdsPopsThreeTimesThenJumpsToTheFinalLevel) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("exp", Gain(150, 650));
    SceneResult3& scene = Open(bag);
    auto& card = *scene.ControlExperience->Item;
    ASSERT_TRUE(Reveal(scene));
    EXPECT_TRUE(scene.ControlExperience->GetGameObject().ActiveSelf());
    EXPECT_EQ(card.characterBeforeExp, 150);
    EXPECT_EQ(card.characterLastExp, 650);
    EXPECT_EQ(card.characterLevel, 6);
    ASSERT_TRUE(Settle(card, "EXP+500"));
    EXPECT_EQ(card.LevelUpCount, 3) << "200, 300 and 400 pop; the rest is a jump";
    // The bar shows the share of the current level: (650 - 600) / 100 is 0.5, and the percent text
    // must agree with it.
    EXPECT_NEAR(card.ImageExp->FillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(card.TextPercent->GetText(), "50%");
    EXPECT_TRUE(scene.ControlExperience->IsFadeIn) << "the panel slid in";
}

// Both 610 and 650 lie between 600 and 700, so no threshold is passed and no level-up may be
// counted. The bar ends at the same 0.5 as after the long gain, since only the final value decides
// it.
TEST_F(ResultExperience, AGainWithinOneLevelFillsAtOneWidthASecondAndNeverPassesTheAfterValue) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("exp", Gain(610, 650));
    SceneResult3& scene = Open(bag);
    auto& card = *scene.ControlExperience->Item;
    ASSERT_TRUE(Reveal(scene));
    ASSERT_TRUE(Settle(card, "EXP+40"));
    EXPECT_EQ(card.LevelUpCount, 0);
    EXPECT_NEAR(card.ImageExp->FillAmount(), 0.5f, 1e-4f);
}

// Tells two kinds of absence apart: without an "exp" entry the whole panel is off, while an entry
// for a character that cannot be found turns off the card.
TEST_F(ResultExperience, NoExperienceHidesThePanelAndAnUnknownCharacterHidesTheCard) {
    SceneResult3& scene = Open(Bag(IngameEndState::CLEAR, Logic(100, 900000.0)));
    ASSERT_TRUE(Reveal(scene));
    EXPECT_FALSE(scene.ControlExperience->GetGameObject().ActiveSelf());

    // The item still points to rootcharacter.mira, so a constellation character with another root
    // key no longer matches it.
    user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
        R"([{"pk": 1, "rootCharacterKey": "rootcharacter.other"}])", tests::nodes::ConstellationCharacter);
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("exp", Gain(150, 650));
    SceneResult3& second = Open(bag);
    ASSERT_TRUE(Reveal(second));
    EXPECT_FALSE(second.ControlExperience->Item->GetGameObject().ActiveSelf());
}

// Renders a full-combo result, saves it and reads single pixels back, so it notices an element
// that is active but not drawn as expected.
TEST_F(ResultExperience, ScreenshotOfAClearedResult) {
    Tonvale::UserConfigs::ClearCount.SetValue(4);
    auto bag = Bag(IngameEndState::FULLCOMBO_CLEAR, Logic(812, 987654.9, 0, 812));
    bag->AddData("newRecord", true).AddData("lastRate", int64_t{980000}).AddData("hp", 1.0f).AddData("exp", Gain(150, 650));
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(Reveal(scene));
    host.Step(30);
    const std::string path = tests::TestFolders::Root() + "/result-screen.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/result-screen.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // Takes the colour at a point given as fractions of the object's screen rectangle, which keeps
    // the checks independent of its position and size. Pixels are cut to whole numbers: a left
    // edge of 100 and a width of 201 at 0.5 give 200.5, so pixel 200.
    const auto colourAt = [&](const engine::GameObject& object, float fx, float fy) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        return shot->GetPixel(static_cast<int32_t>(rect.x + rect.width * fx), static_cast<int32_t>(rect.y + rect.height * fy));
    };
    // The full-combo ribbon shows in its colour, mint, beside its word.
    const engine::Color clear = colourAt(scene.ImageResults[5]->GetGameObject(), 0.14f, 0.5f);
    // High green alone would also fit white; the low red in the next check is what makes it mint.
    EXPECT_GT(clear.g, 0.7f) << "the full-combo ribbon shows";
    EXPECT_LT(clear.r, 0.5f);
    const auto* word = scene.ImageResults[5]->GetGameObject().GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->GetText(), Tonvale::L::Get("result.state.fullcombo"));
    // The point lies at nine tenths of the bar's width, so it has the bar's colour only if the bar
    // is nearly full, as hp 1.0 requires.
    const engine::Color hp = colourAt(scene.SliderHP->GetGameObject(), 0.9f, 0.5f);
    EXPECT_GT(hp.g, 0.5f) << "a full HP bar in the normal gradient";
    const engine::Color record = colourAt(scene.ImageNewRecord->GetGameObject(), 0.5f, 0.5f);
    EXPECT_GT(record.r, 0.9f) << "the new-record mark";
}

// The same player, with character templates of their own; each instance is tagged with its key.
class ResultCharacter : public ResultExperience {
protected:
    // Registers the templates before a test opens its scene, so that the scene can create the
    // characters by key.
    void SetUp() override {
        ResultExperience::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // One picture an expression, each its own, so the expression shown can be read off the sprite.
        for (int i = 0; i < 10; ++i)
            pictures.push_back(engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {255, 255, 255, 255})));
        // The list is copied into the function at this point, so the pictures must already exist.
        // The copies share the same sprites, which lets ShownExpression compare pointers later.
        const auto pictured = [shown = pictures](Tonvale::UI::ControlCharacterImage& view) {
            view.ImageMain = &view.GetGameObject().AddComponent<engine::Image>();
            view.SpriteCharacters = shown;
        };
        for (const char* key : {"character.oruna", "character.mira"}) {
            registry.Register(key, [key, pictured](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                pictured(root.AddComponent<Tonvale::UI::ControlCharacterImage>());
                // The tests read this tag to learn which template the scene chose.
                root.tag = key;
            });
        }
        // The collaboration character has a class of its own but takes the same pictures, since it
        // is also a character image.
        registry.Register("character.brambul", [pictured](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            pictured(root.AddComponent<Tonvale::UI::CharacterBrambul>());
            root.tag = "character.brambul";
        });
    }
    // Gives the index of the picture on show, which is the number of the expression, or -1 if the
    // sprite is none of the registered ones.
    int32_t ShownExpression(Tonvale::UI::ControlCharacterBase& view) const {
        auto& image = dynamic_cast<Tonvale::UI::ControlCharacterImage&>(view);
        for (size_t i = 0; i < pictures.size(); ++i)
            if (image.ImageMain->GetSprite() == pictures[i]) return static_cast<int32_t>(i);
        return -1;
    }
    float Alpha(Tonvale::UI::ControlCharacterBase& view) const {
        return dynamic_cast<Tonvale::UI::ControlCharacterImage&>(view).ImageMain->color.a;
    }
    // The position in this list is the expression's number, so the order must stay as it was
    // filled.
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

// Runs the same perfect result for different players. A guest and a player without the skin get
// expression 0, and the April Fools flag turns the best expression into the sad one.
TEST_F(ResultCharacter, ThePlayersCharacterFadesInWithTheExpressionOfTheResult) {
    struct Case {
        bool guest;
        bool fools;
        bool withSkin;
        const char* tag;
        int32_t emotion;
    };
    const Case cases[] = {
        {false, false, true, "character.mira", 7},  // the best rank's expression of an awakened character
        {false, true, true, "character.mira", SceneResult3::CharacterSadIndex},
        {true, false, true, "character.mira", 0},
        {false, false, false, "character.oruna", 0},
    };
    for (const Case& c : cases) {
        user->IsGuest = c.guest;
        // Emptying the items breaks the link from the profile's key to the skin, so
        // character.oruna appears instead. The items are not put back, so a case without the skin
        // has to come last.
        if (!c.withSkin) user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>();
        auto bag = Bag(IngameEndState::PERFECT_CLEAR, Logic(300, 1000000.0));
        bag->AddData("isAprilFoolsDay", c.fools);
        SceneResult3& scene = Open(bag);
        // The character can arrive some frames after the scene opens, so it must be awaited before
        // its tag and picture are read.
        ASSERT_TRUE(StepUntil([&] { return scene.ControlCharacter.Get() != nullptr; }, 300)) << c.tag;
        EXPECT_EQ(scene.ControlCharacter->GetGameObject().tag, c.tag);
        EXPECT_EQ(ShownExpression(*scene.ControlCharacter), c.emotion) << c.tag << " guest " << c.guest << " fools " << c.fools;
        EXPECT_EQ(Alpha(*scene.ControlCharacter), 0.0f) << "it waits invisible for the reveal";
        ASSERT_TRUE(Reveal(scene));
        EXPECT_EQ(Alpha(*scene.ControlCharacter), 1.0f) << "the reveal fades it in";
        EXPECT_FALSE(scene.RectBrambul) << "no collaboration character outside the event";
        EXPECT_FALSE(Shown(scene.ImageBlind->GetGameObject()));
    }
}

// Checks the order of the event play: the character is created hidden, the reveal ends with the
// blind still up, and the blind goes only later, when the character is visible.
TEST_F(ResultCharacter, TheEventPlayBringsInTheCollaborationCharacterAndLiftsTheBlindAfterItsSequence) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0), Tonvale::Models::PlayType::EVENT_PLAY);
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(StepUntil([&] { return scene.RectBrambul.Get() != nullptr; }, 300));
    EXPECT_EQ(scene.RectBrambul->GetGameObject().tag, "character.brambul");
    EXPECT_FALSE(Shown(scene.RectBrambul->GetGameObject())) << "hidden until its sequence";
    EXPECT_GE(scene.BrambulIndex, 0);
    EXPECT_LE(scene.BrambulIndex, 4);
    ASSERT_TRUE(Reveal(scene));
    EXPECT_TRUE(Shown(scene.ImageBlind->GetGameObject())) << "the sequence keeps the blind";
    // The end of the reveal does not end the sequence, so the blind needs a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return !Shown(scene.ImageBlind->GetGameObject()); }, 600));
    EXPECT_TRUE(Shown(scene.RectBrambul->GetGameObject()));
}

}  // namespace
