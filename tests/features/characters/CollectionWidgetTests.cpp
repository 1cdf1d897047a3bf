// The collection screen's widgets on a small host: the progress panel and its reverse animation, the
// reward rows, the large character view, the character list, the info panel with its story and
// connection entries, and a look at the panel beside a character.

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ControlReverseUI.h"
#include "features/characters/collection/CollectionTemplates.h"
#include "features/characters/collection/ControlCollectionCharacter.h"
#include "features/characters/collection/ControlCollectionInfo.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/AsyncTestKit.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/LooksFinished.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

namespace nodes = tests::nodes;
using namespace Tonvale;
using UI::CollectionTabType;
using Json = nlohmann::json;

// A null component counts as not shown, so callers can pass a widget's optional part without
// checking it first.
bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveSelf(); }

std::string TextOf(const engine::Ref<UI::CRichText>& text) { return text ? text->GetText() : std::string("<none>"); }

// The player (77) owns oruna (awakening 0, reverse 1, 250 exp of [100, 300, 600]) and zove (reverse 0,
// no exp); zuzu is not owned. oruna's skill shows at her third reverse step.
class CollectionWidgets : public apitest::ApiTest {
protected:
    // The order matters: the user exists only after sign-in, and its tables must be in place
    // before SetOruna writes the player's records into it. The tables refer to one another by pk,
    // so a changed pk has to be changed in the rows that name it too.
    void SetUp() override {
        ApiTest::SetUp();
        // A fixed surface keeps positions and pictures the same on each machine. The capture tests
        // put this size in their file names.
        engine::Screen::SetSurface(1280, 720, 96.0f);
        // An empty handler, so a resolution request made during a test leaves the surface at the
        // size set above.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        // The tables added by Texts have a single language column, "en", so the language must
        // match it for those rows to be found.
        UserConfigs::Language.SetValue("en");
        user = SignedInUser();
        // The last argument is the character the player wears. It is why oruna has the
        // representative mark in the view and the list while zove, though owned, has none.
        user->SetProfile(std::make_shared<Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character.oruna"));
        // Each character has two items that share a rootCharacterKey: the character itself
        // (category 404) and its root (410). The background and the story item serve the reward
        // and story tests.
        user->Items = nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "character.oruna", "category": 404, "rootCharacterKey": "rootcharacter.oruna"},
            {"pk": 2, "key": "rootcharacter.oruna", "category": 410, "rootCharacterKey": "rootcharacter.oruna"},
            {"pk": 3, "key": "character.zove", "category": 404, "rootCharacterKey": "rootcharacter.zove"},
            {"pk": 4, "key": "rootcharacter.zove", "category": 410, "rootCharacterKey": "rootcharacter.zove"},
            {"pk": 5, "key": "character.zuzu", "category": 404, "rootCharacterKey": "rootcharacter.zuzu"},
            {"pk": 6, "key": "rootcharacter.zuzu", "category": 410, "rootCharacterKey": "rootcharacter.zuzu"},
            {"pk": 7, "key": "background.sky", "category": 0},
            {"pk": 8, "key": "oruna.story.3", "category": 0}])", nodes::Item);
        // The player holds no items, so a story that an item could also open stays locked until
        // its goals are met.
        user->UserItems = std::make_shared<const std::vector<Models::UserItem>>();
        user->Tracks = nodes::Records<Models::Track>(R"([{"pk": 40, "title": "Lantern Tide", "trackItemKey": "track.lantern"}])", nodes::Track);
        // Tests pick characters by their position here: Character(0) is oruna, Character(1) zove
        // and Character(2) zuzu. Adding or moving a row shifts those indexes.
        user->ConstellationCharacters = nodes::Records<Models::ConstellationCharacter>(R"([
            {"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "releasedAwaken": 1, "element": 3},
            {"pk": 2, "rootCharacterKey": "rootcharacter.zove", "defaultCharacterKey": "character.zove", "releasedAwaken": 1, "element": 1},
            {"pk": 3, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "releasedAwaken": 1, "element": 2}])",
            nodes::ConstellationCharacter);
        // The pks 10 and 20 are what SetOruna's records point to, and 300 and 301 lead to the
        // reward rows below. There is no row for zuzu, which suits a character without progress.
        user->CharacterAwakens = nodes::Records<Models::CharacterAwaken>(R"([
            {"pk": 10, "rootCharacterKey": "rootcharacter.oruna", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 1,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 300},
            {"pk": 20, "rootCharacterKey": "rootcharacter.zove", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 2,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 301}])", nodes::CharacterAwaken);
        // The four lists are equal, so an exp value gives the same level whichever step it belongs
        // to. With 250 exp the threshold 100 is passed and 300 is not, which makes level 1.
        user->CharacterLevelSystems = nodes::Records<Models::CharacterLevelSystem>(
            R"([{"pk": 100, "levelExps0": [100, 300, 600], "levelExps1": [100, 300, 600], "levelExps2": [100, 300, 600], "levelExps3": [100, 300, 600]}])",
            nodes::CharacterLevelSystem);
        // The skill is a reward of oruna's third step, and that is where the skill test's required
        // step of 3 comes from. Moving it to another rewardsForShow list changes that test's
        // expected lock text.
        user->CharacterRewardSystems = nodes::Records<Models::CharacterRewardSystem>(R"([
            {"pk": 300, "rewardsForShow1": [{"key": "fragment", "value": 10}], "rewardsForShow2": [{"key": "fragment", "value": 10}],
             "rewardsForShow3": [{"key": "skill.oruna.stage", "value": 1}]},
            {"pk": 301, "rewardsForShow1": [{"key": "fragment", "value": 10}]}])", nodes::CharacterRewardSystem);
        // skillItemKey matches the reward above, and pk 91 is the number in the skill.title,
        // skill.description and skill.effectdescription text keys added below.
        user->Skills = nodes::Records<Models::Skill>(
            R"([{"pk": 91, "skillItemKey": "skill.oruna.stage", "isPassive": 1, "sourceItemKey": "rootcharacter.oruna", "conditionKey": "none"}])");
        // Awakening 0, reverse 1 and 250 exp are the starting point; tests that need another state
        // call SetOruna again.
        SetOruna(0, 1, 250);
        Texts("item.name.character.zove,Zove\nitem.name.character.zuzu,Zuzu\nitem.name.background.sky,Night Sky\n"
              "skill.title.91,Encore\nskill.description.91,More stars after a full combo.\n"
              "skill.effectdescription.91,+10% stars\n");
    }

    // oruna's awakening, reverse step and exp in that step.
    void SetOruna(int32_t awaken, int32_t reverse, int32_t exp) {
        // The whole table is replaced, so zove's unchanged record has to be written again each
        // time. Doubled braces are literal JSON braces for Format; {0} and {1} take the numbers. A
        // widget built earlier shows the new state after it is refreshed.
        user->UserConstellationCharacters = nodes::Records<Models::UserConstellationCharacter>(
            engine::Format(R"([{{"pk": 1, "ConstellCharacterPk": 1, "characterKey": "character.oruna", "currentAwaken": {0}, "currentReverse": {1}}},
                               {{"pk": 2, "ConstellCharacterPk": 2, "characterKey": "character.zove", "currentAwaken": 0, "currentReverse": 0}}])",
                           awaken, reverse).c_str(),
            nodes::UserConstellationCharacter);
        // The step number becomes part of the field name: SetOruna(0, 1, 250) writes
        // "currentExp1": 250. Exp therefore belongs to one step, and zove's record names none.
        user->UserCharacterAwakens = nodes::Records<Models::UserCharacterAwaken>(
            engine::Format(R"([{{"pk": 1, "CharacterAwakenPk": 10, "currentExp{0}": {1}}}, {{"pk": 2, "CharacterAwakenPk": 20}}])", reverse, exp).c_str(),
            nodes::UserCharacterAwaken);
    }

    // Adds the header line, so callers pass just "key,text" rows, each ended by a line break. A
    // text with a comma in it would need care, since the comma separates the columns.
    static void Texts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }

    // The reference points into the user's table and lasts only as long as that table does; a test
    // that replaces ConstellationCharacters must fetch it again.
    const Models::ConstellationCharacter& Character(size_t index) const { return (*user->ConstellationCharacters)[index]; }

    // Builds a widget from its template in the current scene and hands back its component. The
    // builder must put a T on the root object, because the result of GetComponent is dereferenced
    // unchecked. The scene has to be current already, which SetUp sees to.
    template <class T>
    T& Make(const char* name, T& (*build)(engine::GameObject&), engine::Vector2 at = {0, 0}) {
        engine::GameObject& scene = Current<frametest::SceneAlpha>()->GetGameObject();
        // The wrapping lambda drops the reference the builder returns, so builders with different
        // return types can all be passed to Build.
        engine::Ref<engine::GameObject> object = engine::Build(name, [build](engine::GameObject& root) { build(root); }, &scene);
        if (auto* rect = engine::RectTransformOf(*object)) rect->SetAnchoredPosition(at);
        return *object->GetComponent<T>();
    }

    // Tests name just the fields that matter to them. The fields go through the record helper and
    // the JSON parser, so the model is made from parsed data and not filled in by hand.
    static Models::CharacterStory Story(const Json& fields) { return Models::CharacterStory(tests::ParsedJson(nodes::CharacterStory(fields))); }
    static Models::CharacterConnection Connection(const Json& fields) {
        return Models::CharacterConnection(tests::ParsedJson(nodes::CharacterConnection(fields)));
    }

    // The screen as a picture, kept in the screenshots folder when the run names one.
    static bool Capture(const std::string& name) {
        // The first picture goes to the test folder and is the one that counts: it must be written
        // and then load again as a texture for the result to be true.
        const std::string path = tests::TestFolders::Root() + "/" + name;
        if (!engine::ScreenCapture::CaptureScreenshot(path)) return false;
        // The extra copy is a convenience for looking at the pictures; its result is ignored, so a
        // folder that cannot be written does not fail the test.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path) != nullptr;
    }

    // Set in SetUp. Tests swap its tables in the middle of a test and then refresh a widget to see
    // the change.
    std::shared_ptr<User> user;
};

// ---- Reverse rewards ----

TEST_F(CollectionWidgets, ARewardRowNamesItsStepWithOrdinals) {
    // At awakening 0 the title names the reverse step alone; from awakening 1 on it names both.
    struct Case {
        int32_t awaken, reverseIndex;
        std::string expected;
    };
    // The reverse step is a zero-based index while the awakening is used as it is: {2, 1} reads
    // "2nd" awakening, "2nd" step, and {1, 2} reads "1st" awakening, "3rd" step.
    const Case cases[] = {
        {0, 0, L::Get("scene.constellation.reversestep", "1st")},
        {2, 1, L::Get("scene.constellation.awakenreversestep", "2nd", "2nd")},
        {1, 2, L::Get("scene.constellation.awakenreversestep", "1st", "3rd")},
    };
    for (const Case& c : cases) {
        auto& row = Make<UI::ControlReverseRewardItem>("Row", UI::BuildControlReverseRewardItem);
        ASSERT_TRUE(RunTask(row.SetupAsync({Models::RewardItem("fragment", 1)}, c.awaken, c.reverseIndex)));
        EXPECT_EQ(TextOf(row.TextTitle), c.expected) << c.awaken << "/" << c.reverseIndex;
    }
    // Both sides of the comparison above come from L::Get, so they would agree even if the text
    // were missing. This makes sure that the ordinal really appears in it.
    EXPECT_NE(cases[0].expected.find("1st"), std::string::npos);
}

// Each slot ends in a line break, and filler breaks follow until three lines are counted, which
// keeps rows of different length equally tall.
TEST_F(CollectionWidgets, ARewardRowHasALinePerRewardAndFillsToThreeLines) {
    const std::string green = "-" + L::Get("word.energy.green") + ": 30";
    const std::string dark = "-" + L::Get("word.darkmatter") + ": 5";
    auto& two = Make<UI::ControlReverseRewardItem>("Two", UI::BuildControlReverseRewardItem);
    ASSERT_TRUE(RunTask(two.SetupAsync({Models::RewardItem("energy.green", 30), Models::RewardItem("darkmatter", 5)}, 0, 0)));
    // Two slots give two breaks and one filler makes three.
    EXPECT_EQ(TextOf(two.TextInfo), green + "\n" + dark + "\n\n");
    EXPECT_EQ(two.CTR_ItemList.size(), 2u);

    auto& one = Make<UI::ControlReverseRewardItem>("One", UI::BuildControlReverseRewardItem);
    ASSERT_TRUE(RunTask(one.SetupAsync({Models::RewardItem("energy.green", 30)}, 0, 0)));
    // One slot gives one break, and two fillers bring it to three again.
    EXPECT_EQ(TextOf(one.TextInfo), green + "\n\n\n");

    // A kind without a description keeps its slot and its line break, with no text.
    auto& odd = Make<UI::ControlReverseRewardItem>("Odd", UI::BuildControlReverseRewardItem);
    ASSERT_TRUE(RunTask(odd.SetupAsync({Models::RewardItem("energy.green", 30), Models::RewardItem("mystery.box", 1)}, 0, 0)));
    // The unknown kind adds an empty line: one break after the green line, one for the empty slot
    // and one filler.
    EXPECT_EQ(TextOf(odd.TextInfo), green + "\n" + "\n\n");
    EXPECT_EQ(odd.CTR_ItemList.size(), 2u);

    // Refilled with fewer rewards, the hidden slots still count for the filler lines.
    ASSERT_TRUE(RunTask(two.SetupAsync({Models::RewardItem("energy.green", 30)}, 0, 0)));
    // Two breaks this time, not three: one for the remaining reward and one filler, because the
    // filler is counted from the two slots in the list and not from the single reward.
    EXPECT_EQ(TextOf(two.TextInfo), green + "\n\n");
    // The spare slot stays in the list and is hidden, ready for the next refill.
    EXPECT_FALSE(Shown(two.CTR_ItemList[1].Get()));
}

// Three forms are covered: an amount after the word for currencies, the bare word for stories and
// connections, and the item's own name for backgrounds and tracks.
TEST_F(CollectionWidgets, EachRewardKindHasItsDescription) {
    struct Case {
        const char* key;
        int64_t value;
        std::optional<std::string> expected;
    };
    // "Night Sky" comes from the text row item.name.background.sky, whereas "Lantern Tide" is the
    // title of the Track record whose trackItemKey matches. An unknown kind yields nullopt, which
    // is not the same as an empty text.
    const Case cases[] = {
        {"energy.green", 30, "-" + L::Get("word.energy.green") + ": 30"},
        {"veziradovova", 2, "-" + L::Get("word.veziradovova") + ": 2"},
        {"fragment.soft", 12, "-" + L::Get("word.fragmen") + ": 12"},
        {"story.oruna.2", 1, "-" + L::Get("word.story")},
        {"connection.oruna-zove", 1, "-" + L::Get("scene.constellation.destiny")},
        {"background.sky", 1, "-" + L::Get("item_focus.background", "Night Sky")},
        {"track.lantern", 1, "-" + L::Get("item_focus.track", "Lantern Tide")},
        {"mystery.box", 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::ControlReverseRewardItem::AddDescription(Models::RewardItem(c.key, c.value)), c.expected) << c.key;
}

// ---- Progress panel ----

TEST_F(CollectionWidgets, ThePanelShowsTheStepsProgressOrNothingForACharacterNotOwned) {
    auto& panel = Make<UI::ControlCollectionReverse>("Reverse", UI::BuildControlCollectionReverse);
    panel.RefreshReverse(Character(0));
    // 250 exp of [100, 300, 600]: level 1, 150 of the 200 to the next.
    EXPECT_EQ(TextOf(panel.TextLevel), "Lv 1");
    EXPECT_EQ(TextOf(panel.TextExpPercent), "75%");
    // The bar is 215 wide when full, so 75% is a width of 161.25.
    EXPECT_FLOAT_EQ(panel.ImageExp->GetRectTransform()->SizeDelta().x, 0.75f * 215.0f);
    // Stars count from index 0: one finished reverse lights star 0 and leaves star 1 dark.
    EXPECT_TRUE(Shown(panel.ImageReverseList[0].Get()));
    EXPECT_FALSE(Shown(panel.ImageReverseList[1].Get()));

    SetOruna(0, 1, 600);  // full: ready for the next step
    // The panel remembers the character it was given, so RefreshUI reads the new records without
    // another RefreshReverse. At 600 exp the last threshold is reached and the bar is full.
    panel.RefresUI();
    EXPECT_EQ(TextOf(panel.TextExpPercent), "100%");
    EXPECT_FLOAT_EQ(panel.ImageExp->GetRectTransform()->SizeDelta().x, 215.0f);

    // Coming straight from a full bar, this shows that the earlier level, width and stars are
    // cleared for a character without records, not merely left unset.
    panel.RefreshReverse(Character(2));
    EXPECT_EQ(TextOf(panel.TextLevel), "Lv 0");
    EXPECT_EQ(TextOf(panel.TextExpPercent), "0%");
    EXPECT_FLOAT_EQ(panel.ImageExp->GetRectTransform()->SizeDelta().x, 0.0f);
    for (const auto& star : panel.ImageReverseList) EXPECT_FALSE(Shown(star.Get()));
    EXPECT_FALSE(Shown(panel.RectCanReverse.Get()));
}

TEST_F(CollectionWidgets, TheReverseAnimationDrainsTheBarIntoTheStarAndShowsZeroBeforeTheBurst) {
    // 500 exp passes the thresholds 100 and 300 but not 600, which gives the level 2 asserted
    // before the animation starts.
    SetOruna(0, 1, 500);
    auto& panel = Make<UI::ControlCollectionReverse>("Reverse", UI::BuildControlCollectionReverse);
    panel.RefreshReverse(Character(0));
    ASSERT_EQ(panel.currentLevel, 2);
    std::vector<std::string> levels;
    bool done = false;
    // Run starts the animation without waiting for it, so the loop below can look at the panel
    // between frames; the flag tells when it has ended.
    engine::Run(frametest::Flagging(panel.AnimationReverse(1), &done));
    const double started = engine::Time::TimeSinceStartAsDouble();
    // A negative value means that the empty bar has not been seen yet, so only the first such
    // moment is kept.
    double drained = -1;
    ASSERT_TRUE(StepUntil([&] {
        levels.push_back(TextOf(panel.TextLevel));
        // Text and bar must both be at zero in the same frame, so a percentage that reaches 0%
        // ahead of the bar does not stop the clock early.
        if (drained < 0 && TextOf(panel.TextExpPercent) == "0%" && panel.ImageExp->GetRectTransform()->SizeDelta().x == 0.0f)
            drained = engine::Time::TimeSinceStartAsDouble() - started;
        return done;
    }));
    // The bar drains at 0.45 a second, the level counting down with it.
    EXPECT_NEAR(drained, 1.0 / 0.45, 0.1);
    // The first sample is taken after a step, by when the level has already gone from 2 to 1.
    EXPECT_EQ(levels.front(), "Lv 1");
    EXPECT_EQ(levels.back(), "Lv 0");
    // With one reverse finished, the star being filled is the second one, index 1.
    EXPECT_TRUE(Shown(panel.ImageReverseList[1].Get()));
    // One orb a tenth of a second, each lighting the star a little more on arrival.
    EXPECT_GE(panel.ControlExpEnergyList.size(), 20u);
    EXPECT_LE(panel.ControlExpEnergyList.size(), 24u);
    EXPECT_GT(panel.ImageReverseList[1]->color.a, 0.9f);
    EXPECT_LE(panel.UIEffectList[1]->colorFactor, 0.0f);
    // The whole animation lasts at least two seconds longer than the drain, about 4.22 seconds in
    // all, so the star's burst is part of what the caller waits for.
    EXPECT_GE(engine::Time::TimeSinceStartAsDouble() - started, 1.0 / 0.45 + 2.0);
}

// ---- Character view ----

TEST_F(CollectionWidgets, SwitchingToAnotherCharacterAndBackReusesTheFirstView) {
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter);
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    // Kept so that the object can be compared after two switches; by then the view's own
    // controlCharacter has changed.
    const auto first = view.controlCharacter;
    ASSERT_NE(Story::CharacterViewHelper::ObjectOf(first), nullptr);
    EXPECT_EQ(view.GetCharacterSkinKey(), "character.oruna");
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(1))));
    EXPECT_EQ(view.GetCharacterSkinKey(), "character.zove");
    // The old character is hidden and not destroyed, which is what makes its reuse possible.
    EXPECT_FALSE(Story::CharacterViewHelper::ObjectOf(first)->ActiveSelf());
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    // Three refreshes leave two entries, since the third found oruna already there. The next check
    // compares the objects themselves, because a second view of the same skin would look alike.
    EXPECT_EQ(view.characterList.size(), 2u);
    EXPECT_EQ(Story::CharacterViewHelper::ObjectOf(view.controlCharacter), Story::CharacterViewHelper::ObjectOf(first));
    EXPECT_TRUE(Story::CharacterViewHelper::ObjectOf(first)->ActiveSelf());
    EXPECT_FALSE(view.isLockCharacter);
    EXPECT_TRUE(Shown(view.RectRepresentative.Get()));
}

TEST_F(CollectionWidgets, ACharacterNotOwnedFadesInDarkIgnoresTapsAndNamesNoRouteWithoutOne) {
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter);
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(2))));
    EXPECT_EQ(view.GetCharacterSkinKey(), "character.zuzu") << "the root key's skin when not owned";
    // Half a second lets the fade-in finish; sampled earlier, the colour would still be on its
    // way.
    host.StepSeconds(0.5);
    // A locked character ends at a quarter of full brightness in each channel but fully opaque, so
    // it reads as a dark figure and not a transparent one.
    const engine::Color colour = Story::CharacterViewHelper::CharacterAndDecorationColor(view.controlCharacter);
    EXPECT_NEAR(colour.r, 0.25f, 0.01f);
    EXPECT_NEAR(colour.g, 0.25f, 0.01f);
    EXPECT_NEAR(colour.b, 0.25f, 0.01f);
    EXPECT_NEAR(colour.a, 1.0f, 0.01f);
    EXPECT_TRUE(view.isLockCharacter);
    EXPECT_TRUE(Shown(view.RectLock.Get()));
    EXPECT_FALSE(Shown(view.RectRepresentative.Get()));
    // No obtain place can be followed here, so the button says so.
    EXPECT_EQ(TextOf(view.TextObtainCharacter), L::Get("popup.userprofile.cannotobtain"));

    // A line is added for zuzu so that there is something to play. Without it the tap would stay
    // silent for lack of a dialogue, and the lock would not be tested.
    Texts("maindialogue.zuzu.0.0.go.parallel.dialogue.none.zuzu,Hello!\n");
    view.ButtonCharacter->onClick.Invoke();
    host.Step();
    EXPECT_FALSE(view.IsDialogProgressing);
    EXPECT_FALSE(Shown(view.ControlAutoScrollDialog.Get()));
}

TEST_F(CollectionWidgets, AfterAStoryACharacterNotOwnedTurnsDarkGreyAgainOverHalfASecondWithItsLock) {
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter);
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(2))));
    host.StepSeconds(0.5);
    // A story opens: the scene lifts the lock and the view is set up again in full colour.
    view.SetLock(false);
    view.ResetCharacter();
    // White gives the fade a known start, so the values measured below run from 1.0 down to 0.25.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(view.controlCharacter, engine::Color::White());
    ASSERT_FALSE(Shown(view.RectLock.Get()));

    bool done = false;
    engine::Run(frametest::Flagging(view.CharacterResetLock(), &done));
    // Halfway through the half second an even fade would stand at 0.625. The wide bounds accept an
    // eased curve too, but not a jump to either end.
    host.StepSeconds(0.25);
    EXPECT_FALSE(done);
    const float halfway = Story::CharacterViewHelper::CharacterAndDecorationColor(view.controlCharacter).r;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.95f);
    EXPECT_FALSE(view.isLockCharacter) << "the lock comes back at the end";
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_NEAR(Story::CharacterViewHelper::CharacterAndDecorationColor(view.controlCharacter).r, 0.25f, 0.01f);
    EXPECT_TRUE(view.isLockCharacter);
    EXPECT_TRUE(Shown(view.RectLock.Get()));

    // An owned character has nothing to restore.
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    ASSERT_TRUE(RunTask(view.CharacterResetLock()));
    EXPECT_FALSE(view.isLockCharacter);
}

TEST_F(CollectionWidgets, ATapPlaysOneMainDialogueAtATime) {
    // The text key carries the character's short name, without the "character." prefix, at both
    // its start and its end.
    Texts("maindialogue.oruna.0.0.go.parallel.dialogue.none.oruna,Ready when you are!\n");
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter);
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    view.ButtonCharacter->onClick.Invoke();
    // One step after the tap is enough for the dialogue to be under way. The end mark stays hidden
    // until the line is finished.
    host.Step();
    ASSERT_TRUE(view.IsDialogProgressing);
    EXPECT_TRUE(Shown(view.ControlAutoScrollDialog.Get()));
    EXPECT_FALSE(Shown(view.RectDialogEnd.Get()));
    view.ButtonCharacter->onClick.Invoke();  // while it plays: nothing new
    // The flag drops when the dialogue is over; the box keeps the spoken line, which can still be
    // read afterwards.
    ASSERT_TRUE(StepUntil([&] { return !view.IsDialogProgressing; }));
    EXPECT_EQ(TextOf(view.ControlAutoScrollDialog->TextContent), "Ready when you are!");
    EXPECT_TRUE(Shown(view.RectDialogEnd.Get()));
}

TEST_F(CollectionWidgets, AConnectionPlaysThePairsLinesAndAStorySlidesTheCharacterAside) {
    // The pair in the key is written owner first, oruna-zove, in the same order as
    // rootCharacterKey and connectionKey in the connection below.
    Texts("constellationconnection.oruna-zove.0.0.go.parallel.dialogue.none.oruna,We keep time together.\n");
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter);
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    const auto connection = Connection({{"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zove"}});
    // The task ends only when the lines have been played, which is why the progress flag is
    // already down on the next check.
    ASSERT_TRUE(RunTask(view.ConnectionDialog(connection)));
    EXPECT_FALSE(view.IsDialogProgressing);
    EXPECT_EQ(TextOf(view.ControlAutoScrollDialog->TextContent), "We keep time together.");

    engine::GameObject* character = Story::CharacterViewHelper::ObjectOf(view.controlCharacter);
    ASSERT_NE(character, nullptr);
    bool aside = false;
    const double started = engine::Time::TimeSinceStartAsDouble();
    // The callback reports that the character has arrived, and the time taken must match the
    // view's own duration constant to within 0.05 seconds.
    ASSERT_TRUE(RunTask(view.CharacterMoveStoryPivot([&] { aside = true; })));
    EXPECT_TRUE(aside);
    EXPECT_NEAR(engine::Time::TimeSinceStartAsDouble() - started, UI::ControlCollectionCharacter::CharacterMoveDuration, 0.05);
    // Aside is measured in world space against the story pivot, while the way back is measured as
    // local x 0, the character's resting place under its parent.
    EXPECT_NEAR(character->GetTransform().Position().x, view.RectStoryCharacterPivot->Position().x, 0.01f);
    // No callback is needed: the move must finish with nullptr as well.
    ASSERT_TRUE(RunTask(view.CharacterMoveDefaultPivot(nullptr)));
    EXPECT_NEAR(character->GetTransform().LocalPosition().x, 0.0f, 0.01f);
}

// ---- Character list ----

TEST_F(CollectionWidgets, TheListFinishesWhenEveryEntryHasLoadedAndSelectsTheStartEntry) {
    auto& list = Make<UI::ControlCollectionScroll>("List", UI::BuildControlCollectionScroll);
    int taps = 0;
    // The tap action is given before the entries are built.
    list.InitAction([&](UI::ControlCollectionScrollItem&) { ++taps; });
    bool done = false;
    // The list gets its own copy of the characters, and the start index 1 stands for zove. The
    // task is started and not awaited, so that the moments before it ends can be observed.
    engine::Run(frametest::Flagging(list.InitScrollList(std::vector<Models::ConstellationCharacter>(*user->ConstellationCharacters), 1), &done));
    ASSERT_TRUE(StepUntil([&] {
        if (!done) {
            // Selection must wait for the last entry; otherwise a caller could react to a selected
            // character while others are still loading.
            EXPECT_EQ(list.CurrentCollectionScrollItem(), nullptr) << "selected before every entry finished";
        }
        return done;
    }));
    ASSERT_EQ(list.controlCollectionScollItemList.size(), 3u);
    for (const auto& entry : list.controlCollectionScollItemList) {
        ASSERT_TRUE(entry->ConstellationCharacter);
        ASSERT_NE(entry->ImageCharacter->GetSprite(), nullptr);
        EXPECT_FALSE(entry->ImageCharacter->GetSprite()->IsPlaceholder()) << entry->ConstellationCharacter->RootCharacterKey;
        // Exactly one of the two groups is shown: the lock for a character not owned, the
        // collection group for an owned one. Both or neither would mean that the entry was not
        // refreshed.
        EXPECT_NE(Shown(entry->RectLock.Get()), Shown(entry->RectCollectionUI.Get())) << "refreshed";
    }
    ASSERT_NE(list.CurrentCollectionScrollItem(), nullptr);
    EXPECT_EQ(list.CurrentCollectionScrollItem()->ConstellationCharacter->RootCharacterKey, "rootcharacter.zove");
    const auto& entries = list.controlCollectionScollItemList;
    EXPECT_FALSE(Shown(entries[0]->RectSelected.Get()));
    EXPECT_TRUE(Shown(entries[1]->RectSelected.Get()));

    // oruna: owned, worn, at level 1 and reverse 1; zuzu: locked, without the owned group or alarm.
    EXPECT_EQ(TextOf(entries[0]->TextLevel), "Lv 1");
    EXPECT_TRUE(Shown(entries[0]->RectRepresentative.Get()));
    EXPECT_EQ(entries[0]->ControlReverseUI->CurrentReverse, 1);
    EXPECT_FALSE(Shown(entries[1]->RectRepresentative.Get()));
    EXPECT_TRUE(Shown(entries[2]->RectLock.Get()));
    EXPECT_FALSE(Shown(entries[2]->RectCollectionUI.Get()));
    EXPECT_FALSE(Shown(entries[2]->RectDodge.Get()));

    // zuzu is locked, yet her tap is passed on, since a character not owned can still be looked
    // at. Locked connection and story entries behave differently and swallow the tap.
    entries[2]->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    // Selecting moves the mark: the new entry gets it and the old one loses it.
    list.SetSelectedItem(Character(0));
    EXPECT_TRUE(Shown(entries[0]->RectSelected.Get()));
    EXPECT_FALSE(Shown(entries[1]->RectSelected.Get()));
    // With a root key that no entry has, the selection stays on oruna instead of being cleared.
    Models::ConstellationCharacter stranger = Character(0);
    stranger.RootCharacterKey = "rootcharacter.nobody";
    list.SetSelectedItem(stranger);
    EXPECT_EQ(list.CurrentCollectionScrollItem(), entries[0].Get());
    EXPECT_TRUE(Shown(entries[0]->RectSelected.Get()));
}

TEST_F(CollectionWidgets, AnEntrysBadgeGlowsWhenItsStepIsFull) {
    auto& list = Make<UI::ControlCollectionScroll>("List", UI::BuildControlCollectionScroll);
    // A list of one is enough here, starting at 250 exp, where the step is not yet full.
    ASSERT_TRUE(RunTask(list.InitScrollList({Character(0)}, 0)));
    const auto& entry = list.controlCollectionScollItemList[0];
    EXPECT_FALSE(Shown(entry->ControlReverseUI->RectGlow.Get()));
    SetOruna(0, 1, 600);
    // Refreshing updates the entries already built. 600 exp reaches all three thresholds, so the
    // level is 3 and the badge glows.
    list.RefreshScrollItems();
    EXPECT_TRUE(Shown(entry->ControlReverseUI->RectGlow.Get()));
    EXPECT_EQ(TextOf(entry->TextLevel), "Lv 3");
}

// ---- Info panel and entries ----

TEST_F(CollectionWidgets, TheConnectionTabBuildsOncePerCharacter) {
    // Listed out of order on purpose: oruna has orders 2 and 1 plus one with state 0, which must
    // not appear, and the fourth row belongs to zove.
    user->CharacterConnections = std::make_shared<const std::vector<Models::CharacterConnection>>(std::vector<Models::CharacterConnection>{
        Connection({{"pk", 1}, {"order", 2}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zuzu"}, {"state", 1}, {"goalAwaken", 0}, {"goalReverse", 0}}),
        Connection({{"pk", 2}, {"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zove"}, {"state", 1}, {"goalAwaken", 0}, {"goalReverse", 1}}),
        Connection({{"pk", 3}, {"order", 3}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zove"}, {"state", 0}}),
        Connection({{"pk", 4}, {"order", 1}, {"rootCharacterKey", "rootcharacter.zove"}, {"connectionKey", "rootcharacter.oruna"}, {"state", 1}, {"goalAwaken", 0}, {"goalReverse", 0}})});
    auto& info = Make<UI::ControlCollectionInfo>("Info", UI::BuildControlCollectionInfo);
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::CONNECTION)));
    ASSERT_EQ(info.controlCollectionConnectionItemList.size(), 2u) << "the released ones";
    // A reference to the panel's own list. Entries are reused when the character changes, so the
    // later checks see their new content through it.
    const auto& entries = info.controlCollectionConnectionItemList;
    EXPECT_EQ(entries[0]->CharacterConnection->ID, 2) << "by order";
    // Its goal is reverse 1, which oruna has just reached, and the partner zove is owned, so both
    // conditions hold.
    EXPECT_EQ(entries[0]->currentConnectionState, Helper::CollectionConnectionState::UNLOCK);
    // The partner is not owned: its name is in the lock.
    EXPECT_EQ(entries[1]->currentConnectionState, Helper::CollectionConnectionState::NEED_CHARACTER);
    EXPECT_TRUE(Shown(entries[1]->RectLockConnection.Get()));
    EXPECT_EQ(TextOf(entries[1]->TextLockConnection), L::Get("scene.constellation.connection.needunlock", "Zuzu"));
    EXPECT_TRUE(Shown(info.RectTabList[3].Get()));
    EXPECT_FALSE(Shown(info.RectTabList[0].Get()));

    // A hand-written name serves as a marker: building the tab again would overwrite it, so
    // finding it later proves that the entries were left alone.
    entries[0]->TextName->SetText("kept");
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::PROFILE)));
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::CONNECTION)));
    EXPECT_EQ(TextOf(entries[0]->TextName), "kept") << "not built again for the same character";
    // A new character does rebuild the open tab: zove's single connection takes over the first
    // entry and the second is hidden.
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(1))));
    EXPECT_EQ(info.CurrentTab(), CollectionTabType::CONNECTION);
    EXPECT_EQ(entries[0]->CharacterConnection->ID, 4);
    EXPECT_FALSE(Shown(entries[1].Get()));

    // A locked entry ignores taps; an open one reaches the scene.
    int taps = 0;
    // The second action is the one for connections and the third is for stories; nullptr leaves
    // the others unset.
    info.SetOnClickAction(nullptr, [&](UI::ControlCollectionConnectionItem&) { ++taps; }, nullptr);
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    entries[1]->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(taps, 0);
    entries[0]->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

TEST_F(CollectionWidgets, TheSkillStaysLockedUntilItsReverseStep) {
    auto& info = Make<UI::ControlCollectionInfo>("Info", UI::BuildControlCollectionInfo);
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::SKILL)));
    EXPECT_EQ(TextOf(info.TextSkillName), L::Get("scene.constellation.skill") + ": Encore");
    EXPECT_TRUE(Shown(info.RectLockSkill.Get()));
    // The lock names the step whose reward holds the skill, rewardsForShow3, as a plain number and
    // not an ordinal.
    EXPECT_EQ(TextOf(info.TextLockSkill), L::Get("scene.constellation.connection.needreverse", 3));
    // The badge shows the step that is required, 3, and not oruna's own, which is 1.
    EXPECT_EQ(info.ControlReverseUI->CurrentReverse, 3);
    // The lock's cover stands below the skill's name and over the whole description, so that its lines
    // never cross the skill's own.
    host.Step();
    // Corner 0 is used as a bottom corner and corner 1 as a top one, with y growing upwards. World
    // corners let parts under different parents be compared, and half a unit absorbs rounding.
    const auto corners = [](const engine::Component& part) {
        std::array<engine::Vector3, 4> at{};
        engine::RectTransformOf(part.GetGameObject())->GetWorldCorners(at.data());
        return at;
    };
    const auto name = corners(*info.TextSkillName);
    const auto description = corners(*info.TextSkillDescription);
    const auto cover = corners(*info.RectLockSkill);
    EXPECT_LE(cover[1].y, name[0].y + 0.5f) << "the cover's top under the name";
    EXPECT_GE(cover[1].y, description[1].y - 0.5f) << "the cover's top over the description";
    EXPECT_LE(cover[0].y, description[0].y + 0.5f);
    // One step short must still be locked; the next change, to exactly 3, opens it. Setting the
    // tab that is already open reads the player's progress again.
    SetOruna(0, 2, 0);
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::SKILL)));
    EXPECT_TRUE(Shown(info.RectLockSkill.Get()));
    SetOruna(0, 3, 0);
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::SKILL)));
    EXPECT_FALSE(Shown(info.RectLockSkill.Get()));
    // A character not owned never opens it.
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(2))));
    EXPECT_TRUE(Shown(info.RectLockSkill.Get()));
}

TEST_F(CollectionWidgets, StoryEntriesSayWhyTheyAreLockedAndIgnoreTapsUntilOpen) {
    // At awakening 1, reverse 1, the three stories fall into different cases: 0/1 is met, 1/2
    // lacks a reverse and 2/1 lacks an awakening.
    SetOruna(1, 1, 0);
    user->CharacterStories = std::make_shared<const std::vector<Models::CharacterStory>>(std::vector<Models::CharacterStory>{
        Story({{"pk", 3}, {"order", 3}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.3"}, {"state", 1},
               {"goalAwaken", 2}, {"goalReverse", 1}, {"hasStoryItem", true}}),
        Story({{"pk", 1}, {"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.1"}, {"state", 1},
               {"goalAwaken", 0}, {"goalReverse", 1}, {"hasStoryItem", false}}),
        Story({{"pk", 2}, {"order", 2}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.2"}, {"state", 1},
               {"goalAwaken", 1}, {"goalReverse", 2}, {"hasStoryItem", false}}),
        Story({{"pk", 9}, {"order", 1}, {"rootCharacterKey", "rootcharacter.zuzu"}, {"storyKey", "zuzu.story.1"}, {"state", 1},
               {"goalAwaken", 0}, {"goalReverse", 2}, {"hasStoryItem", false}})});
    // The title key is made from the character's short name and the story's order, while the
    // reader finds the body text under storyKey.
    Texts("constellation.oruna.story.title.1,First Light\n");
    auto& info = Make<UI::ControlCollectionInfo>("Info", UI::BuildControlCollectionInfo);
    int taps = 0;
    info.SetOnClickAction(nullptr, nullptr, [&](UI::ControlCollectionStoryItem&) { ++taps; });
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    ASSERT_TRUE(RunTask(info.SetUITabAsync(CollectionTabType::STORY)));
    const auto& entries = info.controlCollectionStoryItemList;
    // The table has four stories; zuzu's is left out here and appears when her turn comes below.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(Shown(info.RectNoneStory.Get()));
    EXPECT_EQ(entries[0]->CurrentCharacterStory->Order, 1) << "by order";
    EXPECT_EQ(TextOf(entries[0]->TextTitle), "First Light");

    // Awakening 1 needing its reverse 2: both steps as ordinals.
    EXPECT_EQ(entries[1]->storyState, Helper::CollectionStoryState::NEED_REVERSE);
    EXPECT_EQ(TextOf(entries[1]->TextLock), L::Get("scene.constellation.connection.needawakenreverse", "1st", "2nd"));
    EXPECT_TRUE(Shown(entries[1]->RectLock.Get()));
    // Only the title's text component is switched off, so a locked entry keeps its place in the
    // list without giving its title away.
    EXPECT_FALSE(entries[1]->TextTitle->Enabled());
    // A story its item also opens says so on a second line.
    EXPECT_EQ(TextOf(entries[2]->TextLock), L::Get("scene.constellation.connection.needawakenreverse", "2nd", "1st") + "\n" +
                                                 L::Get("scene.collection.story_item"));
    entries[1]->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(taps, 0);

    // Open and unread: the mark shows, and hides as soon as it is recorded as read.
    ASSERT_EQ(entries[0]->storyState, Helper::CollectionStoryState::UNLOCK);
    EXPECT_TRUE(Shown(entries[0]->RectAlarm.Get()));
    EXPECT_TRUE(Shown(info.RectStoryAlarm.Get()));
    entries[0]->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    // The test records the story as read, as the tap's receiver would. Entry and tab are then
    // refreshed separately, each by its own call; with the other two stories locked, nothing
    // unread remains for the tab.
    Helper::CollectionHelper::SaveStoryShown(*entries[0]->CurrentCharacterStory);
    entries[0]->RefreshUI();
    EXPECT_FALSE(Shown(entries[0]->RectAlarm.Get()));
    info.RefreshAlarm();
    EXPECT_FALSE(Shown(info.RectStoryAlarm.Get()));

    // Not owned: the need-unlock text with the character's name; at awaken 0 the reverse alone.
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(2))));
    EXPECT_EQ(entries[0]->storyState, Helper::CollectionStoryState::NEED_UNLOCK);
    EXPECT_TRUE(Shown(entries[0]->RectLockImage.Get()));
    EXPECT_FALSE(Shown(entries[1].Get()));
    // The step is passed as the number 2 and not as "2nd", unlike the text that names an awakening
    // as well.
    EXPECT_EQ(UI::CollectionGoalLockText(0, 2), L::Get("scene.constellation.connection.needreverse", 2));

    // A character without stories shows the empty cover.
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(1))));
    EXPECT_TRUE(Shown(info.RectNoneStory.Get()));
    for (const auto& entry : entries) EXPECT_FALSE(Shown(entry.Get()));
}

TEST_F(CollectionWidgets, TheStoryReaderOpensWithTheStoryAndClosesByItsBackButton) {
    // Two rows are needed: the title by name and order, and the body under the story's own
    // storyKey.
    Texts("constellation.oruna.story.title.1,First Light\noruna.story.1,The harbour lamps were lit one by one.\n");
    auto& reader = Make<UI::ControlCollectionStory>("Reader", UI::BuildControlCollectionStory);
    int closes = 0;
    reader.SetOnClickAction([&] { ++closes; });
    // The texts are filled in before the reader opens, so they are already there when the opening
    // animation runs.
    reader.SetStory(Story({{"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.1"}}));
    EXPECT_EQ(TextOf(reader.TextTitle), "First Light");
    EXPECT_EQ(TextOf(reader.TextContent), "The harbour lamps were lit one by one.");
    bool opened = false;
    ASSERT_TRUE(RunTask(reader.AnimationOpenStory([&] { opened = true; })));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Shown(reader.RectMain.Get()));
    // The button reports to its owner through the action; the test then plays the closing
    // animation itself, as the owner would. The reader is hidden once that has finished.
    reader.ButtonBack->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(RunTask(reader.AnimationCloseStory(nullptr)));
    EXPECT_FALSE(Shown(reader.RectMain.Get()));
}

// ---- Look ----

TEST_F(CollectionWidgets, TheInfoPanelBesideACharacter) {
    user->CharacterStories = std::make_shared<const std::vector<Models::CharacterStory>>(std::vector<Models::CharacterStory>{
        Story({{"pk", 1}, {"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.1"}, {"state", 1}, {"goalAwaken", 0}, {"goalReverse", 0}, {"hasStoryItem", false}})});
    // The offsets place the four widgets side by side, so the picture shows them together without
    // overlap.
    auto& list = Make<UI::ControlCollectionScroll>("List", UI::BuildControlCollectionScroll, {-540, -20});
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter, {-200, 70});
    auto& info = Make<UI::ControlCollectionInfo>("Info", UI::BuildControlCollectionInfo, {330, 40});
    auto& panel = Make<UI::ControlCollectionReverse>("Reverse", UI::BuildControlCollectionReverse, {-200, -255});
    // Start index 0 selects oruna, the character the other three widgets are given too.
    ASSERT_TRUE(RunTask(list.InitScrollList(std::vector<Models::ConstellationCharacter>(*user->ConstellationCharacters), 0)));
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    panel.RefreshReverse(Character(0));
    // One second is longer than the character's half-second fade, so the picture shows the settled
    // state.
    host.StepSeconds(1.0);

    ASSERT_TRUE(Capture("collection-info-1280x720.png"));

    // The casts give the widgets one common type, which the braced list needs.
    for (engine::Component* widget : {static_cast<engine::Component*>(&info), static_cast<engine::Component*>(&panel),
                                      static_cast<engine::Component*>(&list)})
        tests::ExpectLooksFinished(widget->GetGameObject());
}

TEST_F(CollectionWidgets, TheInfoPanelsOtherTabs) {
    Texts("constellation.oruna.story.title.1,First Light\nconstellation.oruna.story.title.2,The Lantern Harbour\n"
          "constellation.oruna.story.title.3,Encore for One\n");
    // With oruna at reverse 1, the first story is open, the second waits for reverse 3 and the
    // third needs an awakening and has a story item, so its lock text takes two lines.
    user->CharacterStories = std::make_shared<const std::vector<Models::CharacterStory>>(std::vector<Models::CharacterStory>{
        Story({{"pk", 1}, {"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.1"}, {"goalAwaken", 0},
               {"goalReverse", 1}, {"hasStoryItem", false}}),
        Story({{"pk", 2}, {"order", 2}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.2"}, {"goalAwaken", 0},
               {"goalReverse", 3}, {"hasStoryItem", false}}),
        Story({{"pk", 3}, {"order", 3}, {"rootCharacterKey", "rootcharacter.oruna"}, {"storyKey", "oruna.story.3"}, {"goalAwaken", 1},
               {"goalReverse", 2}, {"hasStoryItem", true}})});
    // One entry of each look: open, locked by reverse 4, and locked because zuzu is not owned.
    user->CharacterConnections = std::make_shared<const std::vector<Models::CharacterConnection>>(std::vector<Models::CharacterConnection>{
        Connection({{"pk", 1}, {"order", 1}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zove"}, {"state", 1},
                    {"goalAwaken", 0}, {"goalReverse", 0}}),
        Connection({{"pk", 2}, {"order", 2}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zove"}, {"state", 1},
                    {"goalAwaken", 0}, {"goalReverse", 4}}),
        Connection({{"pk", 3}, {"order", 3}, {"rootCharacterKey", "rootcharacter.oruna"}, {"connectionKey", "rootcharacter.zuzu"}, {"state", 1},
                    {"goalAwaken", 0}, {"goalReverse", 0}})});
    auto& view = Make<UI::ControlCollectionCharacter>("View", UI::BuildControlCollectionCharacter, {-200, 20});
    auto& info = Make<UI::ControlCollectionInfo>("Info", UI::BuildControlCollectionInfo, {330, 40});
    ASSERT_TRUE(RunTask(view.RefreshCharacterAsync(Character(0))));
    ASSERT_TRUE(RunTask(info.RefreshInfoAsync(Character(0))));
    // The second part of each pair names the picture file and the trace. The panel as it first
    // opens is already covered by the test above.
    const std::pair<CollectionTabType, const char*> tabs[] = {
        {CollectionTabType::SKILL, "skill"}, {CollectionTabType::STORY, "story"}, {CollectionTabType::CONNECTION, "connection"}};
    for (const auto& tab : tabs) {
        // Adds the tab's name to a failure message, since the same checks run once for each tab.
        SCOPED_TRACE(tab.second);
        ASSERT_TRUE(RunTask(info.SetUITabAsync(tab.first)));
        // Half a second after the switch gives the new tab time to settle before it is captured
        // and checked.
        host.StepSeconds(0.5);
        ASSERT_TRUE(Capture(std::string("collection-info-") + tab.second + "-1280x720.png"));
        tests::ExpectLooksFinished(info.GetGameObject());
    }
}

}  // namespace
