/*
 * Checks the widgets around the lobby's centre: the talking character, the home buttons with their
 * locks, the fold-out menu, the shop glow and the unlock popup. The fixtures build a widget by
 * hand with the parts it expects, set the user's data and then click, run a task or step time.
 * Many checks fall in the middle of an animation, where a second tap or an early close could do
 * harm, so the amount of time stepped is part of the test. Character views come from registered
 * templates and dialogue lines from the text table, and both are put in place before a character
 * is loaded or tapped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/characters/DialogueHelper.h"
#include "features/developer/CheatManager.h"
#include "features/lobby/ControlFirstShop.h"
#include "features/lobby/ControlHomeButton.h"
#include "features/lobby/ControlMainDialog.h"
#include "features/lobby/LobbyWidgetKit.h"
#include "features/lobby/PopupUnlockHomeButton.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "features/story/player/ControlScriptItem2.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "models/items/Item.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::HomeButtonType;
using namespace Tonvale::UI;

// Runs a task for a fixture's host and returns false when it has not ended within the given
// frames. A small limit therefore also states that the task must not wait for an animation.
bool RunHomeTask(engine::TestHost& host, engine::Task<void> task, int frames = 30) {
    engine::TaskHandle handle = engine::Run(std::move(task));
    return host.StepUntil([&] { return handle.IsDone(); }, frames);
}

// Sets up the lobby character with two possible skins, a speech bubble and a short text table. No
// character is loaded yet: a test chooses the equipped skin with SetProfile and then calls
// RefreshCharacterAsync.
class MainDialog : public lobbytest::LobbyWidgetTest {
protected:
    void SetUp() override {
        LobbyWidgetTest::SetUp();
        // The loader finds a character view by its key, so both templates are registered before
        // any refresh. The lambda copies the key because it runs later, when the loop variable is
        // gone.
        auto& registry = engine::TemplateRegistry::Main();
        for (const char* key : {"character.oruna", "character.mira"})
            registry.Register(key, [key](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({200, 400});
                ControlCharacterBase& view = Tonvale::Story::CharacterViewHelper::BuildCharacterView(root, key);
                view.SetDecoration(false);  // so that the set-up is seen switching them on
            });
        // The catalogue of skins: an equipped key counts only when it is listed here.
        // "character.unknown", used in a later test, is left out on purpose.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 1, "key": "character.mira"}, {"pk": 2, "key": "character.oruna"}])", tests::nodes::Item);
        engine::Build("MainDialog", [this](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({400, 600});
            dialog = &root.AddComponent<ControlMainDialog>();
            dialog->ButtonTouch = &root.AddComponent<CButton>();
            dialog->RectCharacterPivot = &uikit::MakeRect(root, "Pivot", {}, {1, 1});
            engine::GameObject& bubbleObject = uikit::MakeImage(root, "Bubble", {0, 200}, {300, 80}).GetGameObject();
            auto& bubble = bubbleObject.AddComponent<ControlCharacterDialog>();
            bubble.ButtonDialog = &bubbleObject.AddComponent<CButton>();
            bubble.TMPUIDialog = &uikit::MakeRect(bubbleObject, "Text", {}, {280, 60}).AddComponent<engine::Text>();
            bubble.RectEnd = &uikit::MakeRect(bubbleObject, "EndMark", {130, -30}, {10, 10});
            dialog->ControlCharacterDialog = &bubble;
        }, canvas);
        // The number after the name is the dialogue group and the next one the row within it.
        // Group 0 thus has two rows, a spoken line and a jump, and group 1 has a single line.
        AddTexts("maindialogue.mira.0.0.x.y.dialogue,Hello\n"
                 "maindialogue.mira.0.1.x.y.character.jump.mira.center,wave\n"
                 "maindialogue.mira.1.0.x.y.dialogue,Other group\n");
    }
    engine::Text& BubbleText() { return *dialog->ControlCharacterDialog->TMPUIDialog; }
    // The object carrying the bubble's button is the whole bubble, so its active state tells
    // whether the bubble is visible.
    engine::GameObject& Bubble() { return dialog->ControlCharacterDialog->ButtonDialog->GetGameObject(); }

    ControlMainDialog* dialog = nullptr;
};

// Loading depends on the equipped key compared with the one on screen. An equal key keeps the view
// and skips the callback; a new key replaces the view and calls back once; an unlisted key falls
// back to the default character and loads it again.
TEST_F(MainDialog, TheSameSkinDoesNotReloadAndANewSkinReplacesTheView) {
    SetProfile(0, 0, "character.mira");
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync(nullptr)));
    // This reference does not keep the view alive: it turns false once the view is destroyed,
    // which is how the replacement is noticed further down.
    engine::Ref<ControlCharacterBase> first = dialog->ControlCharacter;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CharacterKey, "character.mira");
    ASSERT_FALSE(first->ControlCharacterDecorationList.empty());
    EXPECT_TRUE(first->ControlCharacterDecorationList.front()->GetGameObject().ActiveSelf()) << "set up with its decorations";
    EXPECT_EQ(first->GetGameObject().Parent(), dialog->RectCharacterPivot.Get());
    EXPECT_EQ(first->GetTransform().LocalScale().x, 1.0f);

    int callbacks = 0;
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync([&] { ++callbacks; })));
    // The same object, not merely the same key: a reload would make an equal-looking view at
    // another address.
    EXPECT_EQ(dialog->ControlCharacter.Get(), first.Get());
    EXPECT_EQ(callbacks, 0);  // nothing was loaded, so nothing is told

    SetProfile(0, 0, "character.oruna");
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync([&] { ++callbacks; })));
    // Gives the old view a frame to disappear before its reference is tested.
    host.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(dialog->ControlCharacter->CharacterKey, "character.oruna");
    EXPECT_EQ(callbacks, 1);

    // Without an equipped skin in the catalogue every refresh loads the default character anew.
    SetProfile(0, 0, "character.unknown");
    engine::Ref<ControlCharacterBase> before = dialog->ControlCharacter;
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync(nullptr)));
    host.Step();
    // The default character was already on screen, yet its view is a new one: the comparison uses
    // the unlisted key, which does not match the loaded "character.oruna".
    EXPECT_FALSE(before);
    EXPECT_EQ(dialog->ControlCharacter->CharacterKey, "character.oruna");
}

// While a dialogue runs, a guard flag swallows taps on both the character and the bubble. The test
// switches pick a group by number, and a number outside the table falls back to group 0.
TEST_F(MainDialog, TapsDuringADialogueDoNothingAndATestIndexBeyondTheGroupsPlaysGroupZero) {
    SetProfile(0, 0, "character.mira");
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync(nullptr)));
    dialog->TestDialog = true;
    // The table has the groups 0 and 1, so 5 is out of range and the text has to end as "Hello".
    dialog->TestIndex = 5;
    // Hidden first, so that the tap itself has to bring the bubble up.
    Bubble().SetActive(false);
    dialog->ButtonTouch->onClick.Invoke();
    EXPECT_TRUE(dialog->isDialogProgressing);
    EXPECT_TRUE(Bubble().ActiveSelf());
    host.StepSeconds(0.1);
    EXPECT_GT(dialog->ControlCharacter->UI->RectMain->LocalPosition().y, 5.0f) << "the character row makes it hop";

    // Neither another tap on the character nor one on the bubble changes anything.
    dialog->TestIndex = 1;
    dialog->ButtonTouch->onClick.Invoke();
    dialog->ControlCharacterDialog->ButtonDialog->onClick.Invoke();
    EXPECT_TRUE(Bubble().ActiveSelf());
    ASSERT_TRUE(host.StepUntil([&] { return !dialog->isDialogProgressing; }, 100));
    EXPECT_EQ(BubbleText().GetText(), "Hello");
    // The end mark appears once the dialogue is over.
    EXPECT_TRUE(dialog->ControlCharacterDialog->RectEnd->ActiveSelf());

    // Afterwards a tap on the bubble hides it, and the next dialogue shows it again.
    dialog->ControlCharacterDialog->ButtonDialog->onClick.Invoke();
    EXPECT_FALSE(Bubble().ActiveSelf());
    // The same tap that was ignored before now starts group 1, because the guard has been
    // released.
    dialog->ButtonTouch->onClick.Invoke();
    EXPECT_TRUE(Bubble().ActiveSelf());
    ASSERT_TRUE(host.StepUntil([&] { return !dialog->isDialogProgressing; }, 100));
    EXPECT_EQ(BubbleText().GetText(), "Other group");
}

// With no rows to play, the dialogue could end without anything to release the guard, and the
// character would stay deaf to taps. The guard goes up with the tap and has to come down within
// one frame.
TEST_F(MainDialog, ACharacterWithoutLinesReleasesTheTapGuardOnTheNextFrame) {
    SetProfile(0, 0, "character.oruna");
    dialog->ButtonTouch->onClick.Invoke();
    EXPECT_TRUE(dialog->isDialogProgressing);
    host.Step();
    EXPECT_FALSE(dialog->isDialogProgressing);
}

// Rows of different groups must not be mixed, and the rows of a group keep their order. The test
// also covers choosing a group by index, an unknown name and how a row key is split.
TEST_F(MainDialog, ARandomDialogueIsOneWholeGroupInTableOrder) {
    const std::vector<std::string> group0 = {"maindialogue.mira.0.0.x.y.dialogue", "maindialogue.mira.0.1.x.y.character.jump.mira.center"};
    const std::vector<std::string> group1 = {"maindialogue.mira.1.0.x.y.dialogue"};
    int seen0 = 0;
    int seen1 = 0;
    // Both groups have to turn up. If they are equally likely, 40 draws miss one of them about
    // twice in a trillion runs.
    for (int draw = 0; draw < 40; ++draw) {
        const auto lines = Tonvale::Helper::DialogueHelper::GetCharacterRandomMainDialogue("mira");
        if (lines == group0) ++seen0;
        else if (lines == group1) ++seen1;
        else ADD_FAILURE() << "a mixed or empty draw";
    }
    EXPECT_GT(seen0, 0);
    EXPECT_GT(seen1, 0);
    EXPECT_EQ(Tonvale::Helper::DialogueHelper::GetCharacterMainDialogueByIndex("mira", 1), group1);
    // A name without rows gives an empty list, not an error.
    EXPECT_TRUE(Tonvale::Helper::DialogueHelper::GetCharacterRandomMainDialogue("nobody").empty());

    // The key is split at the dots. Counting from 0, part 6 is the action "character", part 7 the
    // status "wave" and part 8 the character key "2".
    const ControlScriptItem2 row("maindialogue.mira.0.1.x.y.character.wave.2");
    EXPECT_EQ(row.ScriptActionType, "character");
    EXPECT_EQ(row.CharacterStatus, "wave");
    EXPECT_EQ(row.CharacterKey, "2");
    // Two parts are too few to hold an action, so the field stays empty and nothing is read past
    // the end.
    EXPECT_EQ(ControlScriptItem2("too.short").ScriptActionType, "");
}

// The test-server build's cheat panel picks the lobby character: shown and speaking in place of the player's.
TEST_F(MainDialog, TheCheatCharacterReplacesThePlayersOnlyOnTheTestServer) {
    engine::Ref<engine::GameObject> cheats = engine::GameObject::Create("CheatManager");
    // The choice is made before the first refresh, so the store build is seen to ignore a value
    // that is really there.
    cheats->AddComponent<Tonvale::UI::CheatManager>().SetHomeCharacterKey("character.mira");
    SetProfile(0, 0, "character.oruna");
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync(nullptr)));
    EXPECT_EQ(dialog->ControlCharacter->CharacterKey, "character.oruna") << "the store build keeps the player's character";

    // Only this flag differs from the refresh before; profile and cheat choice stay the same.
    Tonvale::Util::isTestServer = true;
    ASSERT_TRUE(RunHomeTask(host, dialog->RefreshCharacterAsync(nullptr)));
    host.Step();
    EXPECT_EQ(dialog->ControlCharacter->CharacterKey, "character.mira");
    dialog->TestDialog = true;
    // Group 0 is fixed because a random draw could also give the other line.
    dialog->TestIndex = 0;
    dialog->IsCurrentCharacterDialog = false;
    dialog->ButtonTouch->onClick.Invoke();
    host.StepSeconds(2.0);
    EXPECT_EQ(BubbleText().GetText(), "Hello") << "the lines are the cheat character's";
    engine::Destroy(cheats.Get());
}

// Builds home buttons of a chosen type. A button settles its visibility, lock and glow in its
// first frame, so the user and albums are set before it is made and the test steps once before
// looking.
class HomeButtons : public lobbytest::LobbyWidgetTest {
protected:
    ControlHomeButton& MakeHomeButton(HomeButtonType type) {
        ControlHomeButton* made = nullptr;
        engine::Build("HomeButton", [&](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
            made = &root.AddComponent<ControlHomeButton>();
            // The type is set while the object is being built, before the first frame reads it.
            made->ButtonType = type;
            made->ButtonSelf = &root.AddComponent<CButton>();
            made->RectGlow = &uikit::MakeRect(root, "Glow", {}, {130, 130});
            made->RectLock = &uikit::MakeRect(root, "Lock", {}, {120, 120});
            made->LockColorEffect = &made->RectLock->AddComponent<engine::UiEffect>();
        }, canvas);
        return *made;
    }
    // Replaces the user's albums with a single one that differs only in its state: 1 counts as
    // released, 0 does not.
    void SetAlbums(bool released) {
        user->Albums = tests::nodes::Records<Tonvale::Models::Album>(
            released ? R"([{"pk": 1, "state": 1, "isTemporary": false}])" : R"([{"pk": 1, "state": 0, "isTemporary": false}])", tests::nodes::Album);
    }
};

// The six ordinary types stay visible, and their lock follows the guest flag. The album button
// works the other way round: it has no lock for guests but disappears, and it also disappears for
// a member while no album is released.
TEST_F(HomeButtons, GuestsSeeEveryLockButTheAlbumButtonWhichHidesWithoutAReleasedAlbum) {
    const HomeButtonType types[] = {HomeButtonType::DIRODIVOSHOP, HomeButtonType::DARKAREA, HomeButtonType::COLLECTION,
                                    HomeButtonType::ZOVE, HomeButtonType::ROZEZUZ, HomeButtonType::GACHA};
    struct Case { bool guest; bool albumReleased; bool albumShown; };
    // Of the three cases only the last, a member with a released album, shows the album button.
    const Case cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guest << c.albumReleased);
        user->IsGuest = c.guest;
        SetAlbums(c.albumReleased);
        for (HomeButtonType type : types) {
            // New buttons are made in each case, since one that has already settled would show the
            // state of an earlier user.
            ControlHomeButton& button = MakeHomeButton(type);
            host.Step();
            EXPECT_TRUE(button.GetGameObject().ActiveSelf());
            EXPECT_EQ(button.RectLock->ActiveSelf(), c.guest);
            EXPECT_FALSE(button.RectGlow->ActiveSelf());
        }
        ControlHomeButton& album = MakeHomeButton(HomeButtonType::REZI_ALBUM);
        host.Step();
        EXPECT_EQ(album.GetGameObject().ActiveSelf(), c.albumShown);
        if (c.albumShown) {
            EXPECT_FALSE(album.RectLock->ActiveSelf());
            EXPECT_FALSE(album.RectGlow->ActiveSelf());
        }
    }
}

// The lock's colour runs from 0 to 1 in about a second, a pause of 0.2 s follows, and then the
// lock goes. The task continues after that, so the end of the lock is not the end of the event.
TEST_F(HomeButtons, TheLockBreaksAfterItsColourHasRunUp) {
    ControlHomeButton& button = MakeHomeButton(HomeButtonType::GACHA);
    host.Step();
    engine::TaskHandle breaking = engine::Run(button.UnlockButtonEvent());
    // The first part of the event runs at once, without a frame: the lock is still there and its
    // colour is at the start.
    EXPECT_TRUE(button.RectLock->ActiveSelf());
    EXPECT_EQ(button.LockColorEffect->colorFactor, 0.0f);
    // Half a second is about the middle of the run; the wide limits of 0.3 and 0.7 leave room for
    // frame rounding.
    host.StepSeconds(0.5);
    EXPECT_GT(button.LockColorEffect->colorFactor, 0.3f);
    EXPECT_LT(button.LockColorEffect->colorFactor, 0.7f);
    // Together with the first half second this makes 1.3 s, just beyond the 1.2 s that run and
    // pause take.
    host.StepSeconds(0.8);  // at 1 and past the 0.2 s wait
    EXPECT_FALSE(button.RectLock->ActiveSelf());
    EXPECT_FALSE(breaking.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return breaking.IsDone(); }, 200));
}

// A menu in its folded state: the strip has its minimum width, the open button shows and the close
// button is hidden. The content is 300 wide and the open menu 378, which makes the folded width
// 78.
class FoldMenu : public lobbytest::LobbyWidgetTest {
protected:
    void SetUp() override {
        LobbyWidgetTest::SetUp();
        engine::Build("FoldMenu", [this](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            menu = &root.AddComponent<ControlHomeFoldMenu>();
            menu->ButtonOpen = &uikit::MakeRect(root, "Open", {}, {60, 60}).AddComponent<CButton>();
            menu->ButtonClose = &uikit::MakeRect(root, "Close", {}, {60, 60}).AddComponent<CButton>();
            engine::GameObject& fold = uikit::MakeRect(root, "Fold", {}, {ControlHomeFoldMenu::MinWidth, 100});
            menu->RectFold = &uikit::RectOf(fold);
            menu->RectContent = &uikit::RectOf(uikit::MakeRect(fold, "Content", {}, {300, 100}));
        }, canvas);
        // Matches the state after a finished close, from which opening may start.
        menu->ButtonClose->GetGameObject().SetActive(false);
    }
    float Width() const { return menu->RectFold->SizeDelta().x; }
    bool OpenShown() const { return menu->ButtonOpen->GetGameObject().ActiveSelf(); }
    bool CloseShown() const { return menu->ButtonClose->GetGameObject().ActiveSelf(); }

    ControlHomeFoldMenu* menu = nullptr;
};

// The buttons change places at different moments: on opening at once, on closing only when the
// strip has shrunk. Reversing half-way must continue from the present width, and repeated calls in
// the same state must do nothing.
TEST_F(FoldMenu, ClosingWhileItOpensShrinksFromTheCurrentWidth) {
    menu->ButtonOpen->onClick.Invoke();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(OpenShown());
    EXPECT_TRUE(CloseShown());
    // Stops in the middle of the opening, so the width lies strictly between 78 and 378.
    host.StepSeconds(0.25);
    const float halfway = Width();
    EXPECT_GT(halfway, ControlHomeFoldMenu::MinWidth);
    EXPECT_LT(halfway, 378.0f);

    menu->ButtonClose->GetGameObject().SetActive(true);
    menu->ButtonClose->onClick.Invoke();
    EXPECT_FALSE(menu->IsOpen());
    host.Step();
    EXPECT_LE(Width(), halfway);  // no jump back to the open width
    EXPECT_FALSE(OpenShown());    // the open button waits for the end of the shrinking
    // Long enough for the shrinking to finish, after which the open button comes back.
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Width(), ControlHomeFoldMenu::MinWidth);
    EXPECT_TRUE(OpenShown());
    EXPECT_FALSE(CloseShown());

    // Closing a closed menu changes nothing; opening runs to the content's width plus the folded one.
    ASSERT_TRUE(RunHomeTask(host, menu->CloseFoldMenu(), 2));
    EXPECT_TRUE(OpenShown());
    // The call returns within two frames although the strip needs longer to grow; the width is
    // therefore checked after a further 0.6 s.
    ASSERT_TRUE(RunHomeTask(host, menu->OpenFoldMenu(), 2));
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Width(), 378.0f);
    // Opening an open menu must not add the folded width again or restart from the minimum.
    ASSERT_TRUE(RunHomeTask(host, menu->OpenFoldMenu(), 2));
    EXPECT_FLOAT_EQ(Width(), 378.0f);
}

// The expected values fit 0.3 + 0.3 * sin(4t). At t = pi/8 the sine is 1 and the alpha 0.6, at 3 *
// pi/8 it is -1 and the alpha 0, and at pi/4 it is back at the middle, 0.3.
TEST(ShopGlow, TheGlowSwingsBetweenZeroAndItsTopValue) {
    // This test has no fixture, so it makes the host itself, before the first game object.
    engine::TestHost host;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Glow");
    auto& glow = object->AddComponent<ControlFirstShop>();
    const float pi = std::numbers::pi_v<float>;
    struct Case { float seconds; float alpha; };
    const Case cases[] = {{0.0f, 0.3f}, {pi / 8, 0.6f}, {3 * pi / 8, 0.0f}, {pi / 4, 0.3f}};
    for (const auto& c : cases) EXPECT_NEAR(glow.GlowAlpha(c.seconds), c.alpha, 1e-5f) << c.seconds;
    glow.MIN_VALUE = -0.6f;  // a template may set values whose middle is 0: then the glow stays off
    // With -0.6 as the lowest and 0.6 as the top value the middle is 0, and the swing shrinks with
    // it, so even the former peak gives 0.
    EXPECT_NEAR(glow.GlowAlpha(pi / 8), 0.0f, 1e-6f);
}

// Adds nothing to the base fixture; it gives the test below a group name of its own.
class UnlockPopup : public lobbytest::LobbyWidgetTest {};

// The popup plays a clip on opening and runs it back on closing. The close button is available
// only between the two, so neither movement can be interrupted by a press.
TEST_F(UnlockPopup, TheGachaHasAnEmptyNameAndCloseShowsOnlyAfterTheClip) {
    // The name of the unlocked content replaces {0}. The gacha has no name, so the brackets stay
    // empty: "[] is unlocked".
    AddTexts("popup.asteguidecontentsunlock,[{0}] is unlocked\n"
             "popup.asteguidecontentsaccesable,[{0}] can be entered\n"
             "scene.darkarea.title,Dark Area\n");
    // The operation is kept because it finishes with the popup, which tells the test when the
    // closing clip has run through.
    auto operation = PopupManager::ShowPopupAsync<PopupUnlockHomeButton>(PopupUnlockHomeButtonArgs(HomeButtonType::GACHA), true,
                                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step();
    PopupUnlockHomeButton* popup = OpenPopup<PopupUnlockHomeButton>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TopTitle->GetText(), "[] is unlocked");
    EXPECT_EQ(popup->BottomTitle->GetText(), "[] can be entered");
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());
    host.StepSeconds(0.2);
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());
    // The clip ends somewhere between 0.2 s and 0.5 s after the first check; the button is hidden
    // at the one and shown at the other.
    host.StepSeconds(0.3);
    ASSERT_TRUE(popup->ButtonClose->GetGameObject().ActiveSelf());

    popup->ButtonClose->onClick.Invoke();
    // Hidden by the press itself, so a second press cannot start the closing again.
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());
    EXPECT_NE(OpenPopup<PopupUnlockHomeButton>(), nullptr);  // the clip runs back first
    ASSERT_TRUE(host.StepUntil([&] { return operation.IsFinished(); }, 60));
    EXPECT_EQ(OpenPopup<PopupUnlockHomeButton>(), nullptr);

    EXPECT_EQ(PopupUnlockHomeButton::ContentNameKey(HomeButtonType::DARKAREA), "scene.darkarea.title");
    // A type without a name gives an empty key, the same result that leaves the gacha's brackets
    // empty.
    EXPECT_EQ(PopupUnlockHomeButton::ContentNameKey(static_cast<HomeButtonType>(6)), "");
}

}  // namespace
