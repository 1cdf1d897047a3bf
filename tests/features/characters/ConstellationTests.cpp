// The constellation map on a loopback server: its stars' states and unlock animation, the minimap, the
// moves between spaces, and the character panel's header, tabs, touch dialogue, representative and
// favourite songs, with a look at the map with the panel open.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/kit/theme/Theme.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/PopupFavoriteSong.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/ControlConstellConnectionItem.h"
#include "features/characters/constellation/ControlConstellStoryItem.h"
#include "features/gacha/PopupReward3.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "play/field/PlaySoundKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "ui/kit/scroll/UIExtendScrollViewFitConstellation.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "engine/base/Preferences.h"
#include "engine/render/Sprite.h"
#include "frame/util/Util.h"
#include <algorithm>

// Named apart from the other tests of this folder, which may share its batch.
namespace constellation_map {

namespace nodes = tests::nodes;
using namespace Tonvale;
using Json = nlohmann::json;
using UI::ConstellState;
using UI::ControlConstellCharacterInfo;
using UI::ControlPortrait;
using UI::SceneConstellation4;
using VodiVoza::UI::SceneManager;
using Info = ControlConstellCharacterInfo;

std::string TextOf(const engine::Ref<UI::CRichText>& text) { return text ? text->GetText() : std::string("<none>"); }
// Takes the state through the parents as well, so a part inside a hidden page counts as hidden
// even when its own switch is on. A null reference also counts as hidden: a false answer alone
// does not prove that the part exists.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    return part && part->GetGameObject().ActiveInHierarchy();
}

// oruna (1, space 0) is owned at awakening 0 with [100, 300, 600] per step; zove (2, space 1) is owned
// and is the representative; zuzu (3, space 2) has her character item held but is not unlocked; vizi
// (4, space 3) is neither held nor owned. A reverse step costs 5 "characterpiece.oruna". oruna's
// favourite tracks are 40 and 41.
class ConstellationMap : public apitest::ApiTest {
protected:
    // Fills the account before any scene opens. The records refer to one another by number or key,
    // so a changed pk has to be changed in the rows that name it. Tests that need another account
    // state replace whole lists afterwards and then open the scene or refresh the panel.
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        // The handler takes the resolution request and does nothing with it, so the 1280 by 720
        // surface set above is not changed through it.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        // Both hosts lead to the loopback server, whose scripted replies the tests set with
        // server.On. The setting is static and outlives the fixture, which is why TearDown resets
        // it.
        ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::Language.SetValue("en");
        user = SignedInUser();
        user->Token = "tok";
        // The last argument is the representative's skin key. The representative test relies on it
        // being zove's, so that oruna starts without the mark and a refused request can be seen to
        // leave it alone.
        user->SetProfile(std::make_shared<Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character.zove"));
        // A character has two items here, one of category 404 under its own key and one of
        // category 410 under its root key. vizi's two are listed like the others, so she is a
        // known character that nobody holds, not an unknown one.
        user->Items = nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "character.oruna", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1},
            {"pk": 2, "key": "rootcharacter.oruna", "category": 410, "rootCharacterKey": "rootcharacter.oruna", "state": 1},
            {"pk": 3, "key": "character.zove", "category": 404, "rootCharacterKey": "rootcharacter.zove", "state": 1},
            {"pk": 4, "key": "rootcharacter.zove", "category": 410, "rootCharacterKey": "rootcharacter.zove", "state": 1},
            {"pk": 5, "key": "character.zuzu", "category": 404, "rootCharacterKey": "rootcharacter.zuzu", "state": 1},
            {"pk": 6, "key": "rootcharacter.zuzu", "category": 410, "rootCharacterKey": "rootcharacter.zuzu", "state": 1},
            {"pk": 7, "key": "character.vizi", "category": 404, "rootCharacterKey": "rootcharacter.vizi", "state": 1},
            {"pk": 8, "key": "rootcharacter.vizi", "category": 410, "rootCharacterKey": "rootcharacter.vizi", "state": 1},
            {"pk": 20, "key": "characterpiece.oruna", "category": 0, "state": 1}])", nodes::Item);
        // Nine pieces cover a step's cost of five, so by default nothing but the exp decides
        // whether oruna can go on. Tests of missing costs hold 2 or 4 instead.
        Hold(9);
        user->Packs = nodes::Records<Models::Pack>(R"([{"pk": 1, "title": "Starter", "packItemKey": "pack.starter"}])", nodes::Pack);
        user->Tracks = nodes::Records<Models::Track>(R"([
            {"pk": 40, "title": "Lantern Tide", "PackPk": 1, "coverFileName": "c40.png"},
            {"pk": 41, "title": "Harbour Lights", "PackPk": 1, "coverFileName": "c41.png"}])", nodes::Track);
        user->CharacterFavoriteSongs =
            nodes::Records<Models::CharacterFavoriteSong>(R"([{"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "TrackPks": [40, 41]}])",
                                                          nodes::CharacterFavoriteSong);
        // "belong" is the space a star stands in. Spaces take the even map indices and corridors
        // the odd ones, so belong 0, 1, 2 and 3 stand at map index 0, 2, 4 and 6.
        user->ConstellationCharacters = nodes::Records<Models::ConstellationCharacter>(R"([
            {"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "order": 0, "element": 2, "belong": 0},
            {"pk": 2, "rootCharacterKey": "rootcharacter.zove", "defaultCharacterKey": "character.zove", "order": 1, "element": 1, "belong": 1},
            {"pk": 3, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "order": 2, "element": 4, "belong": 2},
            {"pk": 4, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "order": 3, "element": 6, "belong": 3}])",
            nodes::ConstellationCharacter);
        // These pks are what SetOruna's progress rows name: 10 for oruna and 20 for zove. Both
        // awakenings share one level, cost and reward system. The reward record 300 itself is
        // added by the SetUp of ConstellationFlows.
        user->CharacterAwakens = nodes::Records<Models::CharacterAwaken>(R"([
            {"pk": 10, "rootCharacterKey": "rootcharacter.oruna", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 1,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 300},
            {"pk": 20, "rootCharacterKey": "rootcharacter.zove", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 2,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 300}])", nodes::CharacterAwaken);
        // The number in the field name is the reverse step the thresholds belong to. Exp counts
        // within a step: 250 has passed 100 but not 300, which is level 1, and 600 reaches the
        // last threshold, level 3.
        user->CharacterLevelSystems = nodes::Records<Models::CharacterLevelSystem>(
            R"([{"pk": 100, "levelExps0": [100, 300, 600], "levelExps1": [100, 300, 600], "levelExps2": [100, 300, 600], "levelExps3": [100, 300, 600]}])",
            nodes::CharacterLevelSystem);
        // costs1 is the price of going from step 0 to step 1, costs2 from step 1 to step 2, and so
        // on, so the list read for a character at step n is the one numbered n + 1.
        user->CharacterCostSystems = nodes::Records<Models::CharacterCostSystem>(
            R"([{"pk": 200, "costs1": [{"key": "characterpiece.oruna", "amount": 5}], "costs2": [{"key": "characterpiece.oruna", "amount": 5}],
                 "costs3": [{"key": "characterpiece.oruna", "amount": 5}], "costs4": [{"key": "characterpiece.oruna", "amount": 5}]}])",
            nodes::CharacterCostSystem);
        // The default state: awakening 0, reverse step 1, level 1 and 75 percent of the way to
        // level 2. It runs last, after the catalogue rows its records point to.
        SetOruna(0, 1, 250);
    }
    // Restores the hosts before the base class takes its own part down, so the next test does not
    // start with the address of this test's server.
    void TearDown() override {
        ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // The holdings: every character item but vizi's, and `pieces` of oruna's pieces.
    void Hold(int pieces) {
        // Builds the complete list anew on each call, so holdings a test added by hand are gone
        // after another call. Items 7 and 8, vizi's, are left out on purpose.
        std::vector<Models::UserItem> items;
        // The item's pk serves as the holding's pk too, so the numbers stay unique as long as an
        // item appears once. Rows added later in the tests follow the same habit with 11 and 21.
        for (const auto& [item, amount] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {20, pieces}})
            items.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", item}, {"ItemPk", item}, {"amount", amount}})));
        // The list is immutable and swapped as a whole. Whoever still has the old pointer keeps
        // reading the old holdings, so an open panel has to be refreshed to follow the account.
        user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::move(items));
    }
    // oruna's awakening, reverse step and her exp in it.
    void SetOruna(int32_t awaken, int32_t reverse, int32_t exp) {
        // Both owned characters are written again, zove at awakening 0 and step 0, because the
        // list is replaced and leaving her row out would make her unowned. Doubled braces are
        // literal ones for the formatter; {0} and {1} take the awakening and the step.
        user->UserConstellationCharacters = nodes::Records<Models::UserConstellationCharacter>(
            engine::Format(R"([{{"pk": 1, "ConstellCharacterPk": 1, "characterKey": "character.oruna", "currentAwaken": {0}, "currentReverse": {1}}},
                               {{"pk": 2, "ConstellCharacterPk": 2, "characterKey": "character.zove", "currentAwaken": 0, "currentReverse": 0}}])",
                           awaken, reverse)
                .c_str(),
            nodes::UserConstellationCharacter);
        // The step becomes part of the field's name: step 1 with exp 250 gives "currentExp1": 250.
        // Fields of other steps are left out of the row. The exp goes to awakening record 10,
        // whatever awakening was asked for above.
        user->UserCharacterAwakens = nodes::Records<Models::UserCharacterAwaken>(
            engine::Format(R"([{{"pk": 1, "CharacterAwakenPk": 10, "currentExp{0}": {1}}}, {{"pk": 2, "CharacterAwakenPk": 20}}])", reverse, exp).c_str(),
            nodes::UserCharacterAwaken);
    }
    // Adds rows of the form key, comma, English text, each ended by a newline; the header is put
    // in front here. SetUp selects "en", so L::Get answers from this column.
    static void Texts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }

    // A negative ID opens the scene without parameters, as from a menu; otherwise the ID is the pk
    // of a constellation character to start on. The result is null when the scene does not get
    // ready in time, so callers assert it before use.
    SceneConstellation4* OpenScene(int64_t constellationID = -1) {
        std::shared_ptr<VodiVoza::UI::SceneParameters> parameters;
        if (constellationID >= 0) {
            parameters = VodiVoza::UI::SceneParameters::Create();
            parameters->AddData("constellationID", constellationID);
        }
        SceneManager::SceneTo<SceneConstellation4>(parameters);
        // Being the current scene is not enough: presses made during the entrance or while touch
        // is held back would not show what the tests look for. The lambda looks the scene up again
        // on each step, since it may not exist at first.
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneConstellation4>();
            return scene && !scene->IsEntering() && !scene->IsPreventTouch();
        });
        return ready ? Current<SceneConstellation4>() : nullptr;
    }
    // `word` is the bare name, such as "oruna", not the key "character.oruna". Hidden stars are
    // found as well, because the list holds them whether they are active or not. The pointer is
    // borrowed from the scene and ends with it.
    static ControlPortrait* PortraitOf(SceneConstellation4& scene, const std::string& word) {
        for (const auto& portrait : scene.CTR_ConstellMap->ControlConstellCharacterItemList)
            if (portrait && portrait->CharacterKey == word) return portrait.Get();
        return nullptr;
    }
    // Presses the star and steps until the panel has faded in.
    Info* OpenPanel(SceneConstellation4& scene, const std::string& word) {
        // The scene has a single panel which is filled again for each star, so the pointer
        // returned for one character is the same as for the next. Check what belongs to the first
        // character before opening the second.
        ControlPortrait* portrait = PortraitOf(scene, word);
        if (!portrait) return nullptr;
        portrait->ButtonSelf->onClick.Invoke();
        Info* info = scene.CharacterInfo.Get();
        // The selected star is part of the condition because the panel may already be open for
        // another one, and then its visibility alone would be true at once. The touch lock is
        // lifted when the opening has ended.
        const bool open = StepUntil([&] { return info->SelectedPortrait.Get() == portrait && Shown(info->RectMain) && !scene.IsPreventTouch(); });
        return open ? info : nullptr;
    }
    // Puts the view's centre at map x `centre`, as a drag would.
    static void DragCentreTo(SceneConstellation4& scene, float centre) {
        // The content moves against the view: for a view 1000 wide and a centre of 2050 the left
        // edge is at 1550, so the content stands at -1550. Only the position is set here; the
        // scene reacts on the next host step.
        scene.ScrollViewMap->content->SetAnchoredPosition({-(centre - scene.ViewWidth() / 2), 0});
    }
    // Fails only when the picture cannot be written to the test's own folder. The second copy,
    // made when the environment names a folder to keep, is a convenience whose result is not
    // looked at.
    static bool Shot(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        if (!engine::ScreenCapture::CaptureScreenshot(path)) return false;
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return true;
    }

    // The signed-in account behind the scene. The helpers replace its lists and do not edit them
    // in place, and a test may do so at any time as long as it reopens the scene or refreshes the
    // panel.
    std::shared_ptr<User> user;
};

// ---- Minimap ----

TEST_F(ConstellationMap, TheMinimapSpreadsItsEntriesOverItsFrame) {
    struct Case {
        int32_t count;
        float width;
        float gap;
        std::vector<float> xs;
    };
    // Entries are 220 wide and the gap shares out what they leave. Four take 880 of 1000, and the
    // remaining 120 over three gaps is 40, so centres start at 110 and go on by 260. One entry has
    // no gap to divide by and gives 0; two fill 440 exactly.
    const Case cases[] = {{4, 1000, 40, {110, 370, 630, 890}}, {1, 1000, 0, {110}}, {2, 440, 0, {110, 330}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(SceneConstellation4::MinimapGap(c.count, c.width, 220), c.gap);
        for (int32_t i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(SceneConstellation4::MinimapEntryX(i, c.count, c.width, 220), c.xs[static_cast<size_t>(i)]);
    }
    // The scene's own minimap is laid out by the same rule.
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RectNavi.size(), 4u);
    // The expected positions below are those of the first case, which hold for four entries in a
    // frame 1000 wide, so both numbers are asserted first.
    ASSERT_FLOAT_EQ(scene->RectNaviMain->Rect().width, 1000);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(scene->RectNavi[i]->AnchoredPosition().x, cases[0].xs[i]);
}

// ---- Portraits ----

TEST_F(ConstellationMap, EachStarShowsItsCharactersHoldingOwnershipAndReadiness) {
    // One row is one account state and the star looked at in it. `release` covers both reasons to
    // call for attention: it is expected whenever `unlockable` or `reversable` is.
    struct Case {
        const char* name;
        int pieces;
        int32_t exp;
        const char* word;
        ConstellState state;
        bool lit;
        bool release;
        bool unlockable;
        bool reversable;
    };
    // oruna's rows separate the two conditions of a reverse: 250 of 600 exp fails with enough
    // pieces, and 600 exp fails with 2 of 5 pieces. zuzu's items are held without a constellation
    // record of her own, which makes her unlockable but not yet lit.
    const Case cases[] = {
        {"owned, exp not full", 9, 250, "oruna", ConstellState::UNLOCK, true, false, false, false},
        {"owned, exp full, costs held", 9, 600, "oruna", ConstellState::REVERSABLE, true, true, false, true},
        {"owned, exp full, costs missing", 2, 600, "oruna", ConstellState::UNLOCK, true, false, false, false},
        {"held, not unlocked", 9, 250, "zuzu", ConstellState::UNLOCKABLE, false, true, true, false},
        {"neither", 9, 250, "vizi", ConstellState::LOCK, false, false, false, false},
    };
    // The account is changed before the scene is opened again, so each row is judged on stars that
    // were set up from its own state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.pieces);
        SetOruna(0, 1, c.exp);
        SceneConstellation4* scene = OpenScene();
        ASSERT_NE(scene, nullptr);
        ControlPortrait* portrait = PortraitOf(*scene, c.word);
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->State, c.state);
        // The picture shows ownership alone. zuzu's star stays dark although she can be unlocked,
        // and oruna's stays lit whether or not a reverse is possible.
        EXPECT_EQ(portrait->ImageSelf->GetSprite(), c.lit ? portrait->SpriteOn : portrait->SpriteOff);
        EXPECT_EQ(portrait->RectRelease->ActiveSelf(), c.release);
        EXPECT_EQ(portrait->RectUnlockable->ActiveSelf(), c.unlockable);
        EXPECT_EQ(portrait->RectReversable->ActiveSelf(), c.reversable);
        // A star stands in its character's space.
        EXPECT_EQ(portrait->GetMapIndex(), static_cast<int32_t>(portrait->ConstellationCharacter->Belong) * 2);
    }
}

// Two different reasons lead to the same result: zuzu has a record whose state is 0, vizi has no
// record. Their stars stay in the scene's list with their keys, which is why PortraitOf still
// finds them, and only the object is switched off.
TEST_F(ConstellationMap, AStarWithoutAReleasedCharacterIsHidden) {
    user->ConstellationCharacters = nodes::Records<Models::ConstellationCharacter>(R"([
        {"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "belong": 0},
        {"pk": 3, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 0, "belong": 2}])",
                                                                                   nodes::ConstellationCharacter);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(PortraitOf(*scene, "oruna")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(PortraitOf(*scene, "zuzu")->GetGameObject().ActiveSelf()) << "not released";
    EXPECT_FALSE(PortraitOf(*scene, "vizi")->GetGameObject().ActiveSelf()) << "no record";
}

// The animation is stepped frame by frame and its colour factor collected, so the test pins the
// rate of the climb, the switch to the lit sprite and the pause at the end. 182 frames at 60 a
// second are about three seconds.
TEST_F(ConstellationMap, TheUnlockAnimationPassesFullColourAfter182FramesAt60PerSecond) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    ControlPortrait* portrait = PortraitOf(*scene, "zuzu");
    ASSERT_NE(portrait, nullptr);
    bool ended = false;
    // The particles are checked before the animation starts, as the expectations below index the
    // first starting system and read the ending one directly.
    ASSERT_TRUE(portrait->ParticleUnlockEnd && portrait->ParticleUnlockStart.size() == 1 && portrait->ParticleUnlockStart[0]);
    // The task runs on by itself while the test steps the host. It sets `ended` through the
    // pointer when it finishes, so the flag has to live until then; the last step of the test sees
    // to that.
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(portrait->PortraitUnlockEvent(), &ended));
    EXPECT_FALSE(portrait->RectRelease->ActiveSelf());
    EXPECT_TRUE(portrait->ParticleUnlockStart[0]->IsPlaying()) << "the gathering sparkles start with the animation";
    EXPECT_FALSE(portrait->ParticleUnlockEnd->IsPlaying());
    // The first entry is the factor as the animation stands right after its start, before a frame
    // has passed. The loop then adds one entry for each frame that still shows the dark sprite.
    std::vector<float> factors{portrait->ColorFactor()};
    // The limit of 400 ends the loop if the sprite does not change; the size check below then
    // fails instead of the test hanging.
    while (portrait->ImageSelf->GetSprite() != portrait->SpriteOn && factors.size() < 400) {
        EXPECT_EQ(portrait->ImageSelf->GetSprite(), portrait->SpriteOff);
        host.Step();
        // The frame that changes the sprite is left out, since the factor is back at 0 by then. So
        // the last entry collected is the first one above 1, at index 181, and the one before it
        // is still below.
        if (portrait->ImageSelf->GetSprite() != portrait->SpriteOn) factors.push_back(portrait->ColorFactor());
    }
    ASSERT_EQ(factors.size(), 182u) << "one step of the factor a frame until it passes 1";
    EXPECT_LT(factors[180], 1.0f);
    EXPECT_GT(factors[181], 1.0f);
    EXPECT_FLOAT_EQ(portrait->ColorFactor(), 0.0f) << "the lit sprite shows without the colour";
    EXPECT_TRUE(portrait->ParticleUnlockEnd->IsPlaying()) << "the burst marks the lit star";
    // Then a second's wait.
    host.StepSeconds(0.9);
    // The two checks enclose the pause: still running 0.9 seconds after the lit sprite appears,
    // finished at 1.1 seconds.
    EXPECT_FALSE(ended);
    host.StepSeconds(0.2);
    EXPECT_TRUE(ended);
}

// ---- Moves ----

TEST_F(ConstellationMap, DraggingIntoACorridorWarpsToTheNextSpaceInTwoSeconds) {
    // A row gives the starting space, the point the view is dragged to and the zone expected in
    // the end. `rightEdge` tells which side of the view meets the zone's border, as a warp arrives
    // on the side it came from.
    struct Case {
        const char* name;
        int32_t fromSpace;
        float dragTo;  // the view centre, from the start of the corridor (negative) or its end
        int32_t toZone;
        bool rightEdge;
    };
    // Spaces are 2000 wide, corridors 700: zone 1 is 2000..2700, zone 2 2700..4700.
    const Case cases[] = {{"to the right", 0, 2000 + 50, 2, false}, {"to the left", 1, 2700 - 50, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneConstellation4* scene = OpenScene();
        ASSERT_NE(scene, nullptr);
        if (c.fromSpace > 0) {
            // Space 1 is reached by its own warp first, and the task is run to its end so that the
            // drag starts from a free state, which the next assertion confirms.
            ASSERT_TRUE(RunTask(scene->ClickButtonNavi(c.fromSpace)));
            host.Step();
        }
        ASSERT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::FREE);
        DragCentreTo(*scene, c.dragTo);
        // A centre of 2050 lies in the corridor from 2000 to 2700, so the move goes on to zone 2.
        // From space 1 a centre of 2650 lies in the same corridor and leads back to zone 0. One
        // step is enough for the scene to take over.
        host.Step();
        EXPECT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::WARP);
        EXPECT_TRUE(scene->IsPreventTouch());
        // 1.9 seconds must still be warping and 2.1 seconds must be free, which holds the duration
        // to two seconds with some room for the frame the warp begins in.
        host.StepSeconds(1.9);
        EXPECT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::WARP);
        host.StepSeconds(0.2);
        ASSERT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::FREE);
        EXPECT_FALSE(scene->IsPreventTouch());
        EXPECT_EQ(scene->CurrentMapIndex, c.toZone);
        // Zones alternate between space and corridor, so halving an even zone index gives the
        // space: zone 2 is space 1.
        EXPECT_EQ(scene->SpaceIndex, c.toZone / 2);
        // Going right, the view's left edge meets the start of zone 2, at 2700. Going left, its
        // right edge meets the end of zone 0, at 2000. The player therefore arrives just inside
        // the border that was crossed.
        const float edge = c.rightEdge ? scene->ViewLeft() + scene->ViewWidth() : scene->ViewLeft();
        EXPECT_NEAR(edge, c.rightEdge ? scene->ZoneStart(c.toZone) + scene->ZoneWidth(c.toZone) : scene->ZoneStart(c.toZone), 1.0f);
        EXPECT_TRUE(scene->ScrollViewMap->ReDrag);
    }
}

// The scene opens in space 0, so entry 0 is the current one and entry 2 is two spaces away. The
// second press shows that the space in between is passed over and that the longer way takes the
// same two seconds.
TEST_F(ConstellationMap, AMinimapEntryMovesStraightToItsSpaceAndTheCurrentOneDoesNothing) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // Kept to prove that pressing the current entry leaves the view where it was, and not merely
    // that no warp was started.
    const float left = scene->ViewLeft();
    scene->UI->ButtonNavi[0]->onClick.Invoke();
    host.Step();
    EXPECT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::FREE);
    EXPECT_FLOAT_EQ(scene->ViewLeft(), left);

    scene->UI->ButtonNavi[2]->onClick.Invoke();
    host.Step();
    EXPECT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::WARP);
    host.StepSeconds(2.05);
    ASSERT_EQ(scene->CurrentMoveType, SceneConstellation4::MoveType::FREE);
    EXPECT_EQ(scene->CurrentMapIndex, 4);
    // With spaces of 2000 and corridors of 700, zone 4 begins after two of each, at 5400.
    EXPECT_NEAR(scene->ViewLeft(), scene->ZoneStart(4), 1.0f);
    // The marker stands over entry 2, which alone is lit.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(scene->ImageNaviPosition[i]->GetSprite(), i == 2 ? scene->SpriteNaviOn : scene->SpriteNaviOff) << i;
        EXPECT_FLOAT_EQ(scene->ImageNaviText[i]->color.a, i == 2 ? scene->NaviInsertColor.a : scene->NaviOutColor.a) << i;
    }
    // Free dragging inside the space keeps the marker within its entry.
    DragCentreTo(*scene, scene->ZoneStart(4) + scene->ZoneWidth(4) - 100);
    host.Step();
    const float marker = scene->RectCurrentNavi->AnchoredPosition().x;
    // 110 is half an entry's width. Entry 2 is centred at 630, so the marker has to stay between
    // 520 and 740 even with the view's centre 100 short of the end of the space.
    EXPECT_GE(marker, scene->RectNavi[2]->AnchoredPosition().x - 110);
    EXPECT_LE(marker, scene->RectNavi[2]->AnchoredPosition().x + 110);
}

// The ID 2 is the pk of zove's constellation record. No star is pressed: the parameter alone has
// to move the view to her star in space 1 and open the panel.
TEST_F(ConstellationMap, AStartCharacterIsFocusedAndItsPanelOpens) {
    SceneConstellation4* scene = OpenScene(2);
    ASSERT_NE(scene, nullptr);
    ControlPortrait* zove = PortraitOf(*scene, "zove");
    // The scene can count as ready before the panel has opened, so the test steps on until both
    // the selected star and the panel's visibility are right.
    ASSERT_TRUE(StepUntil([&] { return scene->CharacterInfo->SelectedPortrait.Get() == zove && Shown(scene->CharacterInfo->RectMain); }));
    const float x = scene->GetPortraitPosition(*zove);
    EXPECT_NEAR(scene->ViewLeft() + scene->ViewWidth() / 2, x, 1.0f);
    EXPECT_EQ(scene->SpaceIndex, 1);
}

// One key does two things depending on the panel, and the order matters: with the panel open the
// scene has to stay, and only the next press leaves for the lobby.
TEST_F(ConstellationMap, TheBackKeyClosesThePanelFirstThenLeadsHomeAsTheBackButtonDoes) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    host.TapKey(engine::KeyCode::Escape);
    // Waits for the touch lock as well as for the panel to hide, so that the second Escape comes
    // when the closing is over and the scene takes input again.
    ASSERT_TRUE(StepUntil([&] { return !Shown(info->RectMain) && !scene->IsPreventTouch(); }));
    EXPECT_EQ(Current<SceneConstellation4>(), scene);
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return Current<UI::SceneLobby>() != nullptr; }));

    // The lobby has taken the earlier scene's place, so the scene is opened anew and the old scene
    // and panel pointers are not used past this point.
    scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    scene->UI->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Current<UI::SceneLobby>() != nullptr; }));
}

// The tutorial shows a part of the panel by moving it out of the panel's main object and puts it
// back afterwards. Parents are therefore what the test compares, and at the end both parts must be
// home again.
TEST_F(ConstellationMap, ThePanelsTutorialLiftsTheRightThenTheLeftInformationUnderTheSpotlightAndClosesIt) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    auto* tutorial = dynamic_cast<UI::ControlStepTutorial*>(info->Tutorial.Get());
    ASSERT_NE(tutorial, nullptr) << "the panel carries its tutorial";
    engine::GameObject& main = info->RectMain->GetGameObject();
    // Both parts are looked up by name while they still hang under the main object, and the
    // pointers are kept, since being lifted changes their parent.
    engine::GameObject* right = main.Find("RectUIRight");
    engine::GameObject* left = main.Find("RectCharacterInfo");
    ASSERT_TRUE(right && left);
    info->ButtonTutorial->onClick.Invoke();
    auto* spotlight = UI::PopupManager::GetEventPopup();
    ASSERT_NE(spotlight, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tutorial->GetGameObject().ActiveInHierarchy(); }));
    EXPECT_TRUE(spotlight->GetGameObject().ActiveSelf());
    // Next is hidden until a step can be left, so each press waits for it first and then gives the
    // move six frames. The assertion inside ends this lambda only, not the test around it.
    const auto press = [&] {
        ASSERT_TRUE(StepUntil([&] { return tutorial->ButtonNext->GetGameObject().ActiveSelf(); }));
        tutorial->ButtonNext->onClick.Invoke();
        host.Step(6);
    };
    // The first press leads to step 1 with the right part lifted, the second to step 2 with the
    // right part back and the left one lifted. Two more presses run the tutorial to its end.
    press();
    EXPECT_EQ(tutorial->CurrentStep, 1);
    EXPECT_NE(right->Parent(), &main) << "the right information shows through";
    press();
    EXPECT_EQ(tutorial->CurrentStep, 2);
    EXPECT_EQ(right->Parent(), &main) << "the right information goes back as the left comes up";
    EXPECT_NE(left->Parent(), &main);
    press();
    press();
    ASSERT_TRUE(StepUntil([&] { return !spotlight->GetGameObject().ActiveSelf(); })) << "the end closes the spotlight";
    EXPECT_EQ(left->Parent(), &main);
    EXPECT_EQ(right->Parent(), &main);
}

// ---- Panel ----

TEST_F(ConstellationMap, AnUnownedCharacterShowsLevelZeroWithoutJewelsOrReverseButton) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // Both characters are unowned, but zuzu's item is held. What differs between them is the lock
    // picture and the unlock text; the level, the bar, the jewels and the hidden buttons are the
    // same.
    for (const char* word : {"vizi", "zuzu"}) {
        SCOPED_TRACE(word);
        Info* info = OpenPanel(*scene, word);
        ASSERT_NE(info, nullptr);
        // Written without a space, unlike an owned character's "Lv 1".
        EXPECT_EQ(TextOf(info->TextLevel), "Lv0");
        EXPECT_EQ(TextOf(info->TextLevelProgress), "0%");
        EXPECT_FLOAT_EQ(info->SliderExp->Value(), 0.0f);
        for (const auto& jewel : info->ImageJewel) EXPECT_FALSE(jewel->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Shown(info->ButtonReversePopup));
        EXPECT_TRUE(Shown(info->RectCharacterUnlock));
        EXPECT_FALSE(Shown(info->RectRepresentative));
        EXPECT_EQ(Shown(info->ImageViziLock), std::string(word) == "vizi");
        EXPECT_EQ(TextOf(info->TextUnlock) == L::Get("scene.constellation.unlockable"), std::string(word) == "zuzu");
        // The panel covers the map, so it is closed completely before the next star is pressed.
        ASSERT_TRUE(RunTask(info->ClickButtonBack()));
        EXPECT_FALSE(Shown(info->RectMain));
    }
}

// Two separate signs are tested: the level-up mark and golden bar follow the exp alone, while the
// can-reverse mark needs the pieces too. The third row keeps them apart.
TEST_F(ConstellationMap, AtTheLastThresholdTheBarTurnsGoldAndCanReverseNeedsEveryCost) {
    struct Case {
        const char* name;
        int32_t exp;
        int pieces;
        bool levelUp;
        bool canReverse;
        const char* level;
        const char* percent;
    };
    // The percentage counts from the last threshold passed to the next one: 250 is 150 of the 200
    // between 100 and 300, hence 75%. At 600 no further threshold follows, and the panel shows
    // level 3 at 100%. Four pieces are one short of the cost.
    const Case cases[] = {{"between thresholds", 250, 9, false, false, "Lv 1", "75%"},
                          {"last threshold, costs held", 600, 9, true, true, "Lv 3", "100%"},
                          {"last threshold, costs missing", 600, 4, true, false, "Lv 3", "100%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.pieces);
        SetOruna(0, 1, c.exp);
        SceneConstellation4* scene = OpenScene();
        ASSERT_NE(scene, nullptr);
        Info* info = OpenPanel(*scene, "oruna");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(TextOf(info->TextLevel), c.level);
        EXPECT_EQ(TextOf(info->TextLevelProgress), c.percent);
        EXPECT_EQ(Shown(info->RectReverseLevelUp), c.levelUp);
        EXPECT_EQ(Shown(info->RectCanReverse), c.canReverse);
        // The bar is a gradient, and its first colour is enough to tell the two looks apart.
        const engine::Color left = info->UIGradientExp->color1;
        EXPECT_EQ(left, c.levelUp ? info->GradientMaxLevelLeft : info->GradientLeft);
        // One jewel per completed step, and the reverse button for an owned character.
        EXPECT_TRUE(info->ImageJewel[0]->GetGameObject().ActiveSelf());
        EXPECT_FALSE(info->ImageJewel[1]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(Shown(info->ButtonReversePopup));
    }
}

// Either condition is enough on its own: step 3 without an awakening, or an awakening at step 0.
// Step 2 without an awakening is the nearest state that still shows the locked background.
TEST_F(ConstellationMap, TheUnlockBackgroundShowsFromTheThirdReverseStepOrAnAwakening) {
    struct Case {
        int32_t awaken;
        int32_t reverse;
        bool unlockBackground;
    };
    const Case cases[] = {{0, 3, true}, {0, 2, false}, {1, 0, true}};
    // Adds a record for oruna's awakening 1, which the row with `awaken` 1 needs, as the common
    // setup has only her awakening 0.
    user->CharacterAwakens = nodes::Records<Models::CharacterAwaken>(R"([
        {"pk": 10, "rootCharacterKey": "rootcharacter.oruna", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 1, "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200},
        {"pk": 11, "rootCharacterKey": "rootcharacter.oruna", "awakenNum": 1, "releasedReverse": 5, "ConstellCharacterPk": 1, "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200}])",
                                                                     nodes::CharacterAwaken);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("awaken {0} reverse {1}", c.awaken, c.reverse));
        SetOruna(c.awaken, c.reverse, 250);
        SceneConstellation4* scene = OpenScene();
        ASSERT_NE(scene, nullptr);
        Info* info = OpenPanel(*scene, "oruna");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Shown(info->RectUnlockBG), c.unlockBackground);
        EXPECT_EQ(Shown(info->RectLockBG), !c.unlockBackground);
    }
}

// Silence, the unchanged tab and the free touch together show that pressing the current tab starts
// nothing. The second press then proves that the same button handler does play and switch for
// another tab.
TEST_F(ConstellationMap, ATabPlaysOnlyWhenItIsNotTheCurrentOne) {
    playsound::CacheSfx({"sfx/sfx_cons_tab"});
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->tabInfoType, Info::TabInfoType::PROFILE);
    // Called for its effect, with the result dropped: opening the panel may have played sounds,
    // and the check below is about the tab press alone.
    playsound::PlayedSfx();
    info->ButtonTabInfo[0]->onClick.Invoke();
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    EXPECT_FALSE(scene->IsPreventTouch());

    info->ButtonTabInfo[1]->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_cons_tab"});
    EXPECT_EQ(info->tabInfoType, Info::TabInfoType::INFO_SKILL);
    ASSERT_TRUE(StepUntil([&] { return !scene->IsPreventTouch(); }));
    // The old page's backward clip ends about when the new one's does.
    host.StepSeconds(0.1);
    EXPECT_TRUE(Shown(info->RectTabInfo[1]));
    EXPECT_FALSE(Shown(info->RectTabInfo[0]));
    // There is one selection marker for the whole row of tabs, and it is moved under the chosen
    // one.
    EXPECT_EQ(info->RectSelectTabInfo->GetGameObject().Parent(), &info->RectTab[1]->GetGameObject());
    // The chosen tab's own background becomes transparent, since the marker takes its place, and
    // the tab that was left gets its background back.
    EXPECT_FLOAT_EQ(info->SpriteTabBG[1]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(info->SpriteTabBG[0]->color.a, 1.0f);
}

// Two flags are told apart here. The panel's IsDialogProgressing stands for a dialogue it has
// started, the bubble's own for text that is still being typed. The press has to look at both.
TEST_F(ConstellationMap, TouchingTheCharacterTalksExceptOnTheConnectionTabAndStopsATypingBubble) {
    Texts("maindialogue.oruna.0.0.go.parallel.dialogue.none.oruna,Ready when you are! The stars are waiting for us tonight.\n");
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);

    // The field is set directly, without changing the page, because the touch handler decides by
    // this value.
    info->tabInfoType = Info::TabInfoType::CONNECTION;
    info->ButtonCharacter->onClick.Invoke();
    host.Step();
    EXPECT_FALSE(info->IsDialogProgressing);
    EXPECT_FALSE(info->CTR_Dialog->IsDialogProgressing());

    info->tabInfoType = Info::TabInfoType::PROFILE;
    info->ButtonCharacter->onClick.Invoke();
    host.Step();
    EXPECT_TRUE(info->IsDialogProgressing);
    ASSERT_TRUE(info->CTR_Dialog->IsDialogProgressing());
    // The dialogue ends with its typing; a press then while the bubble still types only stops it.
    ASSERT_TRUE(StepUntil([&] { return !info->IsDialogProgressing; }));
    // The bubble is shown and set typing from outside the panel. This gives the state where the
    // bubble is busy but the panel's own flag is off, which a normal press would not leave behind.
    info->CTR_Dialog->GetGameObject().SetActive(true);
    auto typing = info->CTR_Dialog->AutoScrollDialog("A long line that keeps typing for a while yet, and then some more.", nullptr);
    VodiVoza::LoomTaskExtension::Run(std::move(typing));
    host.Step();
    ASSERT_TRUE(info->CTR_Dialog->IsDialogProgressing());
    info->ButtonCharacter->onClick.Invoke();
    EXPECT_FALSE(info->CTR_Dialog->IsDialogProgressing());
    EXPECT_FALSE(info->IsDialogProgressing) << "no new dialogue started";

    // A locked character does not talk.
    Info* locked = OpenPanel(*scene, "vizi");
    ASSERT_NE(locked, nullptr);
    locked->ButtonCharacter->onClick.Invoke();
    EXPECT_FALSE(locked->IsDialogProgressing);
}

// The profile is changed after the server's answer, not at the press. The refusal comes first so
// that the unchanged key can be seen, then the same button is pressed with an accepting server.
TEST_F(ConstellationMap, TheRepresentativeButtonSetsTheProfileOnlyWhenTheServerAgrees) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Shown(info->ImgeRepresentativeMark));

    // Status 400 with a message leads to the alert; the stored key and the mark have to stay as
    // they were.
    server.On("POST", "/api/user/profile/update/", tests::ScriptedReply{400, R"({"state": 1, "message": "Not now.", "data": {}})", "application/json"});
    info->ButtonRepresentative->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<UI::PopupAlert*>(UI::PopupManager::GetCurrentPopup()) != nullptr; }));
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "character.zove");
    EXPECT_FALSE(Shown(info->ImgeRepresentativeMark));
    // The alert is closed before the second try, so the panel is on top again.
    UI::PopupManager::GetCurrentPopup()->Close();

    // A new reply for the same route, which the second press meets. An empty object is enough for
    // success.
    server.On("POST", "/api/user/profile/update/", apitest::Reply(Json::object()));
    info->ButtonRepresentative->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Shown(info->ImgeRepresentativeMark); }));
    // The request names the character by its full key, and that same key is what ends up in the
    // profile.
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"characterKey", "character.oruna"}}));
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "character.oruna");
}

// The contrast of two colours as the eye reads it: 1 for the same light, 21 for black on white.
double Contrast(const engine::Color& a, const engine::Color& b) {
    // Weighs the linear light of red, green and blue. The weights add up to 1, so white gives 1
    // and black 0.
    const auto light = [](const engine::Color& c) {
        // Turns a stored channel value from 0 to 1 into linear light: a straight line for the
        // darkest values and a power curve above, as sRGB stores them. 0 stays 0 and 1 stays 1.
        const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double x = light(a), y = light(b);
    // The larger value goes on top, so the order of the arguments does not matter. The 0.05 on
    // both sides keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A favourite chosen and confirmed with OK, whose word reads on its face, lit as the screens' main buttons
// once a song is chosen.
TEST_F(ConstellationMap, AFavouriteChosenWithOkOpensTheSongListOnThatTrack) {
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    info->ButtonFavoriteMusic->onClick.Invoke();
    // Looks the popup up anew each time and is null once another kind of popup lies on top, so it
    // is called only while the favourites popup is known to be the current one.
    const auto top = [] { return dynamic_cast<UI::PopupFavoriteSong*>(UI::PopupManager::GetCurrentPopup()); };
    // Track 40 is the first of oruna's favourites and is selected without a press. Waiting for it
    // and for the loading to end means the list is filled before its second entry is pressed.
    ASSERT_TRUE(StepUntil([&] { return top() && top()->SelectedTrackID == 40 && !SceneManager::IsLoading(); }));
    const auto* word = top()->ButtonOk->GetGameObject().GetComponentInChildren<UI::CRichText>();
    ASSERT_TRUE(word);
    EXPECT_GE(Contrast(word->color, top()->ImageButtonOk->color), 3.0) << "the OK's word on its face";
    EXPECT_EQ(top()->ImageButtonOk->color, UI::Theme::Look(UI::ButtonStyle::Primary).fill) << "a main button's face";
    // Index 1 is the second favourite, track 41. Choosing the one that was not preselected shows
    // that the choice itself reaches the song list.
    top()->FavoriteMusicItemList[1]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return top()->SelectedTrackID == 41; }));
    // OK does not leave yet; it asks first, and Yes in that question starts the change of scene.
    top()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<UI::PopupYesNo*>(UI::PopupManager::GetCurrentPopup()) != nullptr; }));
    dynamic_cast<UI::PopupYesNo*>(UI::PopupManager::GetCurrentPopup())->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Current<UI::ScenePlayList>() != nullptr; }));
    EXPECT_EQ(Current<UI::ScenePlayList>()->targetTrackID, 41);
}

// Opens the dress room twice, first leaving by the back button and then applying another skin, and
// compares the key the panel goes on with. The skin must be in the catalogue and held, so it is
// added to both lists before the scene opens.
TEST_F(ConstellationMap, TheDressRoomSwapsThePanelsViewOnlyForAnAppliedOtherSkin) {
    // The lists are constant and shared, so a row is added by copying the list, extending the copy
    // and putting it in place of the old one. The holdings below are treated the same way.
    std::vector<Models::Item> items(user->Items->begin(), user->Items->end());
    items.emplace_back(tests::ParsedJson(nodes::Item(
        {{"pk", 11}, {"key", "character.oruna.party"}, {"category", 404}, {"rootCharacterKey", "rootcharacter.oruna"}, {"state", 1}, {"order", 1}})));
    user->Items = std::make_shared<const std::vector<Models::Item>>(std::move(items));
    std::vector<Models::UserItem> held(user->UserItems->begin(), user->UserItems->end());
    held.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", 11}, {"ItemPk", 11}, {"amount", 1}})));
    user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::move(held));
    // The 1 in the path is the pk of oruna's constellation record. The reply carries her whole
    // user record with the new skin key, and the awakening and step in it repeat the state she
    // already has.
    server.On("POST", "/api/constellation/1/skin/dress",
              apitest::Reply({{"isProfileChanged", false},
                              {"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"ConstellCharacterPk", 1},
                                                                                           {"characterKey", "character.oruna.party"}, {"currentAwaken", 0}, {"currentReverse", 1}})}}));
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    const auto top = [] { return dynamic_cast<UI::PopupDressRoom*>(UI::PopupManager::GetCurrentPopup()); };
    // Reads the current popup without asking whether there is one, so top() has to be checked
    // first, as the conditions below do. Entries that are switched off are skipped.
    const auto entry = [&](const std::string& key) -> UI::ControlConstellDressRoomItem* {
        for (const auto& item : top()->DressRoomItemList)
            if (item && item->GetGameObject().ActiveSelf() && item->Item.Key == key) return item.Get();
        return nullptr;
    };

    // Closed without applying: nothing changes.
    info->ButtonDressRoom->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return top() != nullptr && entry("character.oruna.party") != nullptr; }));
    top()->ButtonDressRoomBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return top() == nullptr; }));
    // Gives a late change time to arrive, so that the unchanged key below means something.
    host.StepSeconds(0.2);
    EXPECT_EQ(info->CharacterSkinKey, "character.oruna");

    info->ButtonDressRoom->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return top() != nullptr && entry("character.oruna.party") != nullptr; }));
    entry("character.oruna.party")->ButtonSelf->onClick.Invoke();
    top()->ButtonDressRoomApply->onClick.Invoke();
    // The streamed values are the key, the touch lock, whether the popup is still open and the
    // number of requests. They tell at which stage the exchange stopped if the wait runs out.
    ASSERT_TRUE(StepUntil([&] { return info->CharacterSkinKey == "character.oruna.party" && !scene->IsPreventTouch(); }))
        << info->CharacterSkinKey << " " << scene->IsPreventTouch() << " " << (top() != nullptr) << " " << server.Requests().size();
    // The party skin has no figure of its own: the panel keeps showing one and goes on with the new key.
    engine::GameObject* view = Story::CharacterViewHelper::ObjectOf(info->Character);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Parent(), &info->RectCharacter->GetGameObject());
    EXPECT_TRUE(view->ActiveInHierarchy());
}

// Saves two pictures and then goes through the text objects of the whole scene. oruna is given
// full exp and enough pieces so that the marks for a possible reverse are part of the picture.
TEST_F(ConstellationMap, TheMapWithThePanelOpenLooksFinished) {
    Hold(9);
    SetOruna(0, 1, 600);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Shot("constellation-map-1280x720.png"));
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    host.StepSeconds(1.0);
    ASSERT_TRUE(Shot("constellation-panel-1280x720.png"));
    for (const auto* text : scene->GetGameObject().GetComponentsInChildren<engine::Text>()) {
        // Hidden and empty texts are passed over, as neither can look wrong on the screen.
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        EXPECT_FALSE(text->GetText().starts_with("None ")) << text->GetGameObject().name << " " << text->GetText();
        EXPECT_TRUE(text->Fits()) << text->GetGameObject().name << " '" << text->GetText() << "'";
    }
}

// ---- Unlock and reverse flows ----

// The panel of a character with its reverse section and lists: fixtures of the flows below.
class ConstellationFlows : public ConstellationMap {
protected:
    // The base setup has to run first, because the item list it fills is copied and extended here.
    void SetUp() override {
        ConstellationMap::SetUp();
        // Fixed texts for the keys the flows show, so that alerts and locks can be compared word
        // for word. {0} is filled with the name of a character or the number of a step.
        Texts("scene.constellation.stopreverse,No further step.\n"
              "scene.constellation.needlevel,Not ready.\n"
              "scene.constellation.reverseprogress,Take the step?\n"
              "scene.constellation.readstory,Read the story\n"
              "scene.constellation.connection.needunlock,Get {0} to open it.\n"
              "scene.constellation.connection.needreverse,Opens at reverse step {0}.\n"
              "constellation.oruna.story.title.0,The First Light\n"
              "constellation.oruna.story.0,The night Oruna first sang.\n");
        // Adds two more currencies to the catalogue without holding any of them. A test that wants
        // some held adds the holding itself; without one a cost line shows 0.
        std::vector<Models::Item> items(user->Items->begin(), user->Items->end());
        items.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 21}, {"key", "characterpiece.zove"}, {"category", 0}, {"state", 1}})));
        items.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 22}, {"key", "stardust"}, {"category", 0}, {"state", 1}})));
        user->Items = std::make_shared<const std::vector<Models::Item>>(std::move(items));
        // Record 300 is the one the awakenings name. The four amounts differ, so the value on the
        // reward popup tells which list was taken: 30 can only come from the third, index 2.
        user->CharacterRewardSystems = nodes::Records<Models::CharacterRewardSystem>(
            R"([{"pk": 300, "rewardsForShow1": [{"key": "fragment", "value": 10}], "rewardsForShow2": [{"key": "fragment", "value": 20}],
                 "rewardsForShow3": [{"key": "fragment", "value": 30}], "rewardsForShow4": [{"key": "fragment", "value": 40}]}])",
            nodes::CharacterRewardSystem);
    }

    // The popup on top as the asked type, or null when there is none or it is of another type.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(UI::PopupManager::GetCurrentPopup());
    }
    // Presses the reverse button and steps until the section or an alert shows.
    bool PressReverse(Info& info) {
        // True means that something answered the press, be it the section or an alert. Callers
        // check afterwards which of the two it was.
        info.ButtonReversePopup->onClick.Invoke();
        return StepUntil([&] { return Shown(info.RectReversePopup) || Top<UI::PopupAlert>() != nullptr; });
    }
    // The panel keeps cost items it does not need and switches them off, so the length of
    // CostItemList is not the number of lines on the screen.
    std::vector<UI::ControlReverseCostItem*> ShownCosts(Info& info) {
        std::vector<UI::ControlReverseCostItem*> shown;
        for (const auto& item : info.CostItemList)
            if (item && item->GetGameObject().ActiveSelf()) shown.push_back(item.Get());
        return shown;
    }
    // Counts by the exact path, with the 1 of oruna's record. It serves both to prove that nothing
    // was sent and that a step was sent once.
    size_t ReverseRequests() {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == "/api/constellation/1/reverse") ++count;
        return count;
    }
    // The panel's records follow the account again, as after a reply.
    void Reload(Info& info) { ASSERT_TRUE(RunTask(info.Refresh())); }
};

// The last step needs both limits: the character's last released awakening and that awakening's
// five released steps. At step 5 there is nowhere to go, while at step 4 the same button opens the
// section.
TEST_F(ConstellationFlows, AtTheLastReleasedStepTheReverseButtonOnlyAlerts) {
    // Only oruna's first awakening is released, and it releases five steps.
    std::vector<Models::ConstellationCharacter> characters(user->ConstellationCharacters->begin(), user->ConstellationCharacters->end());
    // The first row is oruna's. Awakening 0 as the last released one keeps her from going on to a
    // further awakening after step 5.
    characters[0].ReleasedAwaken = 0;
    user->ConstellationCharacters = std::make_shared<const std::vector<Models::ConstellationCharacter>>(std::move(characters));
    SetOruna(0, 5, 600);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(PressReverse(*info));
    ASSERT_NE(Top<UI::PopupAlert>(), nullptr);
    EXPECT_EQ(TextOf(Top<UI::PopupAlert>()->TxtContent), "No further step.");
    EXPECT_FALSE(Shown(info->RectReversePopup));
    Top<UI::PopupAlert>()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupAlert>() == nullptr; }));
    EXPECT_FALSE(Shown(info->RectReversePopup));

    // One step below, the section opens.
    SetOruna(0, 4, 600);
    // The open panel still shows the records it was filled with, so the new step counts only after
    // a refresh.
    Reload(*info);
    ASSERT_TRUE(PressReverse(*info));
    EXPECT_TRUE(Shown(info->RectReversePopup));
    EXPECT_EQ(Top<UI::PopupAlert>(), nullptr);
}

// A held line is capped at its need on both sides of the slash and drawn white; a short one keeps what
// is held, in the not-enough colour. Reopening for a step of fewer lines hides the rest.
TEST_F(ConstellationFlows, EachCostLineHasItsItemAndReopeningForFewerLinesHidesTheRest) {
    // Three lines for the first step and one for the second, so that the second opening has fewer
    // lines to show than the first has made.
    user->CharacterCostSystems = nodes::Records<Models::CharacterCostSystem>(
        R"([{"pk": 200, "costs1": [{"key": "characterpiece.oruna", "amount": 5}, {"key": "characterpiece.zove", "amount": 2},
                                   {"key": "stardust", "amount": 4}],
             "costs2": [{"key": "characterpiece.oruna", "amount": 5}]}])",
        nodes::CharacterCostSystem);
    std::vector<Models::UserItem> held(user->UserItems->begin(), user->UserItems->end());
    held.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", 21}, {"ItemPk", 21}, {"amount", 1}})));
    user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::move(held));
    // Step 0 makes costs1 the price asked. The exp goes into "currentExp0", where 600 is the last
    // threshold, hence the 3/3 below.
    SetOruna(0, 0, 600);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(PressReverse(*info));
    ASSERT_TRUE(Shown(info->RectReversePopup));

    const std::vector<UI::ControlReverseCostItem*> three = ShownCosts(*info);
    ASSERT_EQ(three.size(), 3u);
    struct Line {
        const char* text;
        bool enough;
    };
    const Line lines[] = {{"5/5", true}, {"1/2", false}, {"0/4", false}};  // 9 pieces held of 5, 1 of 2, none of 4
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(three[i]->TextAmount), lines[i].text);
        EXPECT_EQ(three[i]->TextAmount->color, lines[i].enough ? engine::Color::White() : three[i]->colorNotEnough);
    }
    EXPECT_EQ(TextOf(info->TectAcquiredLevel), "3/3");
    // The exp of the new step starts from nothing, so the level goes from 3 to 0 for the same
    // character name.
    EXPECT_EQ(TextOf(info->TextBeforeLevel), "Lv 3 " + L::Get("character.oruna"));
    EXPECT_EQ(TextOf(info->TextAfterLevel), "Lv 0 " + L::Get("character.oruna"));

    info->ButtonReverseBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Shown(info->RectReversePopup); }));
    // Step 1 makes costs2 the price, a single line. It is set after the section has closed, so the
    // next opening builds its lines from the new step.
    SetOruna(0, 1, 250);
    Reload(*info);
    ASSERT_TRUE(PressReverse(*info));
    const std::vector<UI::ControlReverseCostItem*> one = ShownCosts(*info);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], three[0]) << "the first item is reused";
    EXPECT_EQ(info->CostItemList.size(), 3u) << "no item is made again";
    EXPECT_EQ(TextOf(one[0]->TextAmount), "5/5");
    // 250 of [100, 300, 600]: level 1 of 3, short of the step.
    EXPECT_EQ(TextOf(info->TectAcquiredLevel), "1/3");
    EXPECT_EQ(info->TectAcquiredLevel->color, Util::ColorNotEnough);
    // The rings and jewels: step 1 now, step 2 after.
    EXPECT_FLOAT_EQ(info->ImageIconMasks[0]->FillAmount(), 1.0f / 6.0f);
    // The rings are divided into six parts: step 1 fills one sixth and the step that follows fills
    // two.
    EXPECT_FLOAT_EQ(info->ImageIconMasks[1]->FillAmount(), 2.0f / 6.0f);
    const auto shownJewels = [](const std::vector<engine::Ref<engine::Image>>& jewels) {
        int32_t n = 0;
        for (const auto& jewel : jewels) n += jewel && jewel->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownJewels(info->ImageBeforeJewel), 1);
    EXPECT_EQ(shownJewels(info->ImageAfterJewel), 2);
}

// Two ways to send nothing: a step whose exp is short is turned down by an alert before the
// question, and a ready step is asked about but answered with No. The request count at the end
// covers both.
TEST_F(ConstellationFlows, RefusingTheQuestionSendsNothingAndAnUnreadyStepIsNotAsked) {
    Hold(9);
    SetOruna(0, 1, 250);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(PressReverse(*info));
    info->ButtonReverseOK->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(TextOf(Top<UI::PopupAlert>()->TxtContent), "Not ready.");
    Top<UI::PopupAlert>()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupAlert>() == nullptr; }));

    SetOruna(0, 1, 600);
    // The section is still open from the first try and is refreshed in place, so OK can be pressed
    // again without opening it anew.
    Reload(*info);
    info->ButtonReverseOK->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupYesNo>() != nullptr; }));
    Top<UI::PopupYesNo>()->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupYesNo>() == nullptr; }));
    // Waits a little, so that a request sent after the question closes would still be counted.
    host.StepSeconds(0.3);
    EXPECT_EQ(ReverseRequests(), 0u);
    EXPECT_TRUE(Shown(info->RectReversePopup)) << "the section stays for another try";
    EXPECT_EQ(info->CurrentUserConstellationCharacter->CurrentReverse, 1);
}

// Follows one accepted step from the question through the animation to the rewards. Jewels and
// reward lists are counted from 0, so the step from 2 to 3 belongs to index 2 in both.
TEST_F(ConstellationFlows, AReverseFromStepTwoToThreeDrainsIntoJewelTwoAndShowsTheRewardsOfIndexTwo) {
    Hold(9);
    // Step 2 with full exp and nine pieces for a cost of five, which makes the step ready; the
    // jewels 0 and 1 are already earned.
    SetOruna(0, 2, 600);
    server.On("POST", "/api/constellation/1/reverse",
              apitest::Reply({{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"ConstellCharacterPk", 1},
                                                                                          {"characterKey", "character.oruna"}, {"currentAwaken", 0},
                                                                                          {"currentReverse", 3}})}}));
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(PressReverse(*info));
    info->ButtonReverseOK->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupYesNo>() != nullptr; }));
    Top<UI::PopupYesNo>()->ButtonYes->onClick.Invoke();

    // The drain: jewel 2 glows and fills while the bar empties; the others stay as they were.
    ASSERT_TRUE(StepUntil([&] { return info->UIEffectJewel[2]->colorFactor == 1.0f && info->SliderExp->Value() < 0.9f; }));
    EXPECT_TRUE(info->ImageJewel[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(info->RectReversePopup));
    // Touch stays locked from the drain until the reward popup has been closed, as the last wait
    // of this test checks.
    EXPECT_TRUE(scene->IsPreventTouch());
    // The jewels on either side must not glow: index 1 was earned before, and index 3 belongs to a
    // later step and is still hidden.
    EXPECT_EQ(info->UIEffectJewel[1]->colorFactor, 0.0f);
    EXPECT_EQ(info->UIEffectJewel[3]->colorFactor, 0.0f);
    EXPECT_FALSE(info->ImageJewel[3]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(info->CTR_EnergyList.empty()) << "orbs fly";

    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupReward3>() != nullptr; }));
    // The count is read once the rewards show, so it covers the question and the whole animation.
    EXPECT_EQ(ReverseRequests(), 1u);
    EXPECT_EQ(info->ImageJewel[2]->color.a, 1.0f) << "the last orb lit the jewel";
    EXPECT_FLOAT_EQ(info->ImageIconMask->FillAmount(), 3.0f / 6.0f);
    const std::vector<Models::RewardItem>& rewards = Top<UI::PopupReward3>()->RewardItemList;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Value, 30) << "the rewards of index 2";
    // Two seconds at one orb every 0.15 seconds make about 13, so asking for 10 leaves room for
    // uneven frames. The list still holds the orbs after the drain.
    EXPECT_GE(info->CTR_EnergyList.size(), 10u) << "about one orb every 0.15 s for 2 s";
    // The flow waits for this popup. Touch is given back after it has closed, which is why both
    // are part of the next wait.
    Top<UI::PopupReward3>()->ClosePopup();
    ASSERT_TRUE(StepUntil([&] { return Top<UI::PopupReward3>() == nullptr && !scene->IsPreventTouch(); }));
    EXPECT_EQ(info->CurrentUserConstellationCharacter->CurrentReverse, 3);
}

TEST_F(ConstellationFlows, TheReverseSectionLooksFinished) {
    Hold(9);
    SetOruna(0, 1, 600);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(PressReverse(*info));
    host.StepSeconds(0.5);
    ASSERT_TRUE(Shot("constellation-reverse-1280x720.png"));
    // Looks only at the texts inside the section, as the map and the panel behind it have a test
    // of their own.
    for (const auto* text : info->RectReversePopup->GetGameObject().GetComponentsInChildren<engine::Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        EXPECT_FALSE(text->GetText().starts_with("None ")) << text->GetGameObject().name << " " << text->GetText();
        EXPECT_TRUE(text->Fits()) << text->GetGameObject().name << " '" << text->GetText() << "'";
    }
}

// ---- Stories and connections ----

class ConstellationEntries : public ConstellationFlows {
protected:
    // The pk is built from the character and the order: oruna's first two stories get 11 and 12,
    // zuzu's first gets 31. They stay unique as long as a character has no more than ten stories.
    // The row is returned as text for SetStories to join.
    static std::string Story(const char* key, int32_t order, int32_t goalReverse, const char* root = "rootcharacter.oruna", int64_t character = 1) {
        return nodes::CharacterStory({{"pk", order + 1 + character * 10}, {"order", order}, {"rootCharacterKey", root}, {"storyKey", key},
                                      {"goalAwaken", 0}, {"goalReverse", goalReverse}, {"ConstellCharacterPk", character}, {"hasStoryItem", false}})
            .dump();
    }
    // The pk is given by the caller and has to differ between rows. With the default goal of step
    // 0, the goal is reached by an owned character at any step.
    static std::string Connection(int64_t pk, int32_t order, const char* root, const char* partner, int64_t character, int32_t goalReverse = 0) {
        return nodes::CharacterConnection({{"pk", pk}, {"order", order}, {"rootCharacterKey", root}, {"connectionKey", partner}, {"state", 1},
                                           {"goalAwaken", 0}, {"goalReverse", goalReverse}, {"ConstellCharacterPk", character}})
            .dump();
    }
    void SetStories(const std::vector<std::string>& rows) {
        std::string array = "[";
        // Joins the rows into one JSON array, with a comma before every row but the first; no rows
        // give an empty array.
        for (size_t i = 0; i < rows.size(); ++i) array += (i ? "," : "") + rows[i];
        user->CharacterStories = nodes::Records<Models::CharacterStory>((array + "]").c_str());
    }
    void SetConnections(const std::vector<std::string>& rows) {
        std::string array = "[";
        for (size_t i = 0; i < rows.size(); ++i) array += (i ? "," : "") + rows[i];
        user->CharacterConnections = nodes::Records<Models::CharacterConnection>((array + "]").c_str());
    }
    // Returns the rows in use, in the order of the panel's list. Switched-off rows are left out,
    // so the result is empty for a character without stories.
    std::vector<UI::ControlConstellStoryItem*> Rows(Info& info) {
        std::vector<UI::ControlConstellStoryItem*> rows;
        for (const auto& row : info.StoryItemList)
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Opens the connection tab and steps until every listed connection is bound to a row.
    std::vector<UI::ControlConstellConnectionItem*> ConnectionRows(Info& info) {
        RunTask(info.ClickButtonTabInfo(static_cast<int32_t>(Info::TabInfoType::CONNECTION)));
        // One place for each connection, in the connections' order and null until a row is bound
        // to it. A place can still be null if the wait runs out, so callers assert the entries
        // before using them.
        std::vector<UI::ControlConstellConnectionItem*> rows(info.ConnectionList.size(), nullptr);
        StepUntil([&] {
            for (const auto& row : info.ConnectionItemList)
                if (row && row->GetGameObject().ActiveInHierarchy() && row->Connection && row->index >= 0 &&
                    static_cast<size_t>(row->index) < rows.size())
                    rows[static_cast<size_t>(row->index)] = row.Get();
            // Done when no place is empty. The places filled on earlier steps are kept, so the
            // rows need not all become active in the same frame.
            return std::find(rows.begin(), rows.end(), nullptr) == rows.end();
        });
        return rows;
    }
    // Looks at the badge's own switch and not at its parents, because the tests also read badges
    // on pages that are not the open tab.
    static bool BadgeShown(const engine::Ref<engine::Image>& badge) { return badge && badge->GetGameObject().ActiveSelf(); }
};

// Opens zove first and oruna second on the same panel, so the test also shows that the tab is
// enabled and its label made opaque again for the next character.
TEST_F(ConstellationEntries, WithoutAReleasedStoryTheStoryTabIsDisabledAndItsLabelDimmed) {
    SetStories({Story("constellation.oruna.story.0", 0, 0)});
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    const auto storyTab = static_cast<size_t>(Info::TabInfoType::STORY);
    Info* zove = OpenPanel(*scene, "zove");
    ASSERT_NE(zove, nullptr);
    EXPECT_TRUE(Rows(*zove).empty());
    EXPECT_FALSE(zove->ButtonTabInfo[storyTab]->Interactable());
    EXPECT_FLOAT_EQ(zove->TextButtonStoryTitle->color.a, 0.6f);

    Info* oruna = OpenPanel(*scene, "oruna");
    ASSERT_NE(oruna, nullptr);
    EXPECT_EQ(Rows(*oruna).size(), 1u);
    EXPECT_TRUE(oruna->ButtonTabInfo[storyTab]->Interactable());
    EXPECT_FLOAT_EQ(oruna->TextButtonStoryTitle->color.a, 1.0f);
}

// New until opened: listing writes nothing, opening records the key the collection reads, and both
// survive closing and opening the settings store again.
TEST_F(ConstellationEntries, AReachedStoryIsNewUntilOpenedAlsoAfterARestartAndOpeningItClearsItInTheCollection) {
    SetOruna(0, 1, 250);
    // At reverse step 1 the first goal, 0, is reached and the second, 4, is not, so one list shows
    // an open and a locked story.
    SetStories({Story("constellation.oruna.story.0", 0, 0), Story("constellation.oruna.story.1", 1, 4)});
    // A copy, used to ask the collection about the same story the panel lists.
    const Models::CharacterStory reached = user->CharacterStories->at(0);
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    std::vector<UI::ControlConstellStoryItem*> rows = Rows(*info);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->IsNew);
    EXPECT_TRUE(BadgeShown(rows[0]->ImageNewBadge));
    EXPECT_EQ(rows[0]->State, Helper::CollectionStoryState::UNLOCK);
    EXPECT_EQ(TextOf(rows[0]->TextStoryTitle), "The First Light");
    EXPECT_FALSE(rows[1]->IsNew) << "its goal is not reached";
    EXPECT_EQ(rows[1]->State, Helper::CollectionStoryState::NEED_REVERSE);
    EXPECT_EQ(TextOf(rows[1]->TextLock), "Opens at reverse step 4.");
    EXPECT_TRUE(BadgeShown(info->ImageTabBadgeStory));
    EXPECT_TRUE(Helper::CollectionHelper::IsConstellationStoryNotRead(reached));

    // Written out first and dropped from memory second, so that the panel's next look has to come
    // from what was stored.
    engine::Preferences::Flush();
    engine::Preferences::Reset();
    ASSERT_TRUE(RunTask(info->Refresh()));
    EXPECT_TRUE(Rows(*info)[0]->IsNew) << "still new after a restart";

    // A locked row does nothing when pressed.
    ASSERT_TRUE(RunTask(info->ClickButtonTabInfo(static_cast<int32_t>(Info::TabInfoType::STORY))));
    // The row pointers were taken before the refresh and are used on, so the test relies on the
    // panel filling its existing rows again.
    rows[1]->ButtonSelf->onClick.Invoke();
    host.StepSeconds(0.3);
    EXPECT_FALSE(Shown(info->RectStory));

    rows[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Shown(info->RectStory) && !scene->IsPreventTouch(); }));
    EXPECT_FALSE(rows[0]->IsNew);
    EXPECT_FALSE(BadgeShown(rows[0]->ImageNewBadge));
    // The tab's badge sums up its rows: the one new story has been read, and the locked one does
    // not count.
    EXPECT_FALSE(BadgeShown(info->ImageTabBadgeStory));
    EXPECT_FALSE(Helper::CollectionHelper::IsConstellationStoryNotRead(reached)) << "the collection reads it as opened";
    EXPECT_EQ(TextOf(info->TextStoryInfo), "The night Oruna first sang.");
    // There is one figure, which is moved to the story page and back again, so its parent tells
    // which page holds it.
    EXPECT_EQ(Story::CharacterViewHelper::ObjectOf(info->Character)->Parent(), &info->RectStoryCharacter->GetGameObject());

    info->ButtonStoryBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Shown(info->RectStory) && !scene->IsPreventTouch(); }));
    EXPECT_EQ(Story::CharacterViewHelper::ObjectOf(info->Character)->Parent(), &info->RectCharacter->GetGameObject());

    engine::Preferences::Flush();
    engine::Preferences::Reset();
    ASSERT_TRUE(RunTask(info->Refresh()));
    EXPECT_FALSE(Rows(*info)[0]->IsNew) << "opened stays opened after a restart";
    EXPECT_FALSE(BadgeShown(info->ImageTabBadgeStory));
}

TEST_F(ConstellationEntries, AStoryOpenedInTheCollectionIsNotNewOnThePanel) {
    SetStories({Story("constellation.oruna.story.0", 0, 0)});
    // Marked through the collection before the scene exists. The panel can know of it only by
    // reading the same stored mark.
    Helper::CollectionHelper::SaveStoryShown(user->CharacterStories->at(0));
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(Rows(*info).size(), 1u);
    EXPECT_FALSE(Rows(*info)[0]->IsNew);
    EXPECT_FALSE(BadgeShown(info->ImageTabBadgeStory));
}

// The goals are step 0 and the partner, oruna, is owned, so the character's own missing ownership
// is the only thing that locks these entries. It must also keep the badges off.
TEST_F(ConstellationEntries, AnUnownedCharactersEntriesAreNeverNewAndAskForTheCharacter) {
    SetStories({Story("constellation.zuzu.story.0", 0, 0, "rootcharacter.zuzu", 3)});
    SetConnections({Connection(1, 0, "rootcharacter.zuzu", "rootcharacter.oruna", 3)});
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "zuzu");
    ASSERT_NE(info, nullptr);
    // Put together from the template "Get {0} to open it." with the name of the panel's own
    // character, not the partner's.
    const std::string needUnlock = "Get " + L::Get("character.zuzu") + " to open it.";
    ASSERT_EQ(Rows(*info).size(), 1u);
    UI::ControlConstellStoryItem* story = Rows(*info)[0];
    EXPECT_FALSE(story->IsNew);
    EXPECT_EQ(story->State, Helper::CollectionStoryState::NEED_UNLOCK);
    EXPECT_EQ(TextOf(story->TextLock), needUnlock);
    EXPECT_TRUE(story->RectLock->GetGameObject().ActiveSelf());
    ASSERT_EQ(info->ConnectionNewList, std::vector<bool>{false});
    std::vector<UI::ControlConstellConnectionItem*> rows = ConnectionRows(*info);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[0]->State, Helper::CollectionConnectionState::NEED_UNLOCK);
    EXPECT_EQ(TextOf(rows[0]->TextLock), needUnlock);
    EXPECT_FALSE(BadgeShown(rows[0]->ImageBadge));
    EXPECT_FALSE(BadgeShown(info->ImageTabBadgeStory));
    EXPECT_FALSE(BadgeShown(info->ImageTabBadgeConnection));
}

// oruna's partners: zove (owned) opens, vizi (not owned) waits for vizi with the icon's "off" form.
TEST_F(ConstellationEntries, APartnerNotOwnedIsNamedInTheLockAndItsIconIsOff) {
    // Two connections with goal 0 for an owned character, which differ only in whether the partner
    // is owned.
    SetConnections({Connection(1, 0, "rootcharacter.oruna", "rootcharacter.zove", 1), Connection(2, 1, "rootcharacter.oruna", "rootcharacter.vizi", 1)});
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ConnectionNewList, (std::vector<bool>{true, true})) << "an owned character's connections are new from the first listing";
    EXPECT_TRUE(BadgeShown(info->ImageTabBadgeConnection));
    std::vector<UI::ControlConstellConnectionItem*> rows = ConnectionRows(*info);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0] && rows[1]);
    struct Case {
        Helper::CollectionConnectionState state;
        std::string name;
        std::string lock;
        std::string icon;
    };
    const Case cases[] = {
        {Helper::CollectionConnectionState::UNLOCK, L::Get("character.zove"), "", "connection.zove.on"},
        {Helper::CollectionConnectionState::NEED_CHARACTER, L::Get("character.vizi"), "Get " + L::Get("character.vizi") + " to open it.", "connection.vizi.off"},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->State, cases[i].state);
        EXPECT_EQ(TextOf(rows[i]->TextDestinyTitle), cases[i].name);
        EXPECT_EQ(TextOf(rows[i]->TextLock), cases[i].lock);
        // The icon may arrive some frames after the row is bound, so the test waits for it. The
        // name is searched for within the sprite's name, which may hold more than that.
        ASSERT_TRUE(StepUntil([&] { return rows[i]->ImageIcon->GetSprite() && rows[i]->ImageIcon->GetSprite()->Name().find(cases[i].icon) != std::string::npos; }))
            << (rows[i]->ImageIcon->GetSprite() ? rows[i]->ImageIcon->GetSprite()->Name() : "none");
        EXPECT_TRUE(BadgeShown(rows[i]->ImageBadge));
    }

    // A locked partner only refuses: it stays new. The open one is read and clears its badge.
    RunTask(info->ClickButtonConnectionItem(rows[1]));
    // A press on a locked entry still selects it, although no exchange starts and its new mark
    // stays.
    EXPECT_EQ(info->SelectConnectionItem.Get(), rows[1]);
    EXPECT_FALSE(info->IsDialogProgressing);
    EXPECT_TRUE(info->ConnectionNewList[1]);
    RunTask(info->ClickButtonConnectionItem(rows[0]));
    EXPECT_FALSE(info->ConnectionNewList[0]);
    EXPECT_FALSE(BadgeShown(rows[0]->ImageBadge));
    EXPECT_FALSE(Helper::CollectionHelper::IsConstellationConnectionNotRead(user->CharacterConnections->at(0))) << "the collection agrees";
}

TEST_F(ConstellationEntries, APressDuringAnExchangeSelectsAndScrollsButPlaysNothing) {
    Texts("constellationconnection.oruna-zove.0.0.go.parallel.dialogue.none.oruna,"
          "Zove, you kept the rhythm all night long! Shall we play the tide song once more before the lamps go out?\n");
    // Both entries have the same owned partner, so the second one is open as well. What keeps it
    // from playing is the running exchange and not a lock.
    SetConnections({Connection(1, 0, "rootcharacter.oruna", "rootcharacter.zove", 1), Connection(2, 1, "rootcharacter.oruna", "rootcharacter.zove", 1)});
    SceneConstellation4* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    Info* info = OpenPanel(*scene, "oruna");
    ASSERT_NE(info, nullptr);
    std::vector<UI::ControlConstellConnectionItem*> rows = ConnectionRows(*info);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0] && rows[1]);

    rows[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return info->CTR_Dialog->IsDialogProgressing(); }));
    EXPECT_TRUE(info->IsDialogProgressing);
    // Lets some letters appear, so that there is a length to compare after the second press.
    host.StepSeconds(0.3);
    const std::string typedBefore = TextOf(info->CTR_Dialog->TextContent);
    ASSERT_FALSE(typedBefore.empty());

    rows[1]->ButtonSelf->onClick.Invoke();
    host.Step();
    EXPECT_EQ(info->SelectConnectionItem.Get(), rows[1]) << "selected";
    EXPECT_FALSE(info->ConnectionNewList[1]) << "and read";
    host.StepSeconds(0.1);
    const std::string typedAfter = TextOf(info->CTR_Dialog->TextContent);
    // Starting again would empty the bubble, and a tenth of a second types less than the time
    // before it did. Text that is no shorter therefore comes from the exchange already running.
    EXPECT_GE(typedAfter.size(), typedBefore.size()) << "the running exchange was not started again";
    ASSERT_TRUE(StepUntil([&] { return !info->IsDialogProgressing; }));
    // Half a second after the first exchange has ended, a second one that had merely been put off
    // would show in one of the two flags.
    host.StepSeconds(0.5);
    EXPECT_FALSE(info->IsDialogProgressing) << "no second exchange follows";
    EXPECT_FALSE(info->CTR_Dialog->IsDialogProgressing());
}

}  // namespace constellation_map
