/*
 * Plays the short story events in their popup and checks how rows turn into typed lines, names and
 * placed characters. An event key selects a list of rows; the popup plays a row, types its text
 * one character a frame, then waits for a tap before it takes the next, while convIndex already
 * points at that next row. The tests open an event, step the host or invoke the buttons, and read
 * the popup's state directly. Closing takes frames, so a test settles after a close before it
 * checks the result or opens another event.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

#include "ui/kit/theme/Theme.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/PopupSimpleEvent.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::CharacterPosition;
using Tonvale::UI::ControlScriptItem;
using Tonvale::UI::EventKey;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSimpleEvent;
using Tonvale::UI::PopupSimpleEventArgs;
using VodiVoza::UI::IndicatorFlags;

class SimpleEventPopup : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // Opens the event and steps until its first line has begun.
    PopupSimpleEvent* Open(EventKey key) {
        auto operation = PopupManager::ShowPopupAsync<PopupSimpleEvent>(PopupSimpleEventArgs(key), true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([&] { return operation.Popup() != nullptr; }, 30);
        PopupSimpleEvent* popup = operation.Popup();
        // An event that did not load never gets any text, so the second wait is skipped for it.
        // The popup can still be null if it did not appear in time, so callers must check the
        // result.
        if (popup && popup->loaded) host.StepUntil([&] { return !popup->StringDialog.empty(); }, 30);
        return popup;
    }
    static std::string Shown(const PopupSimpleEvent& popup) { return popup.TMPUIDialog->GetText(); }
    // Steps until the line is typed whole; the frames it took.
    int TypeOut(PopupSimpleEvent& popup) {
        int frames = 0;
        // The cap ends the loop if a line never completes; the caller's own checks then fail
        // instead of the test hanging. A line that is already whole gives 0.
        while (popup.isProgressing && frames < 500) {
            host.Step();
            ++frames;
        }
        return frames;
    }
    static bool IsOpen() { return PopupManager::IsPopupOpend<PopupSimpleEvent>(); }
    // The wait is bounded and its outcome is not checked here, so a test that depends on the popup
    // being closed asserts IsOpen itself.
    void Settle() { host.StepUntil([] { return !IsOpen(); }, 30); }
};

// Each frame adds one character; the end mark shows only when the line is whole.
TEST_F(SimpleEventPopup, TheFirstLineTypesOneCharacterAFrame) {
    PopupSimpleEvent* popup = Open(EventKey::FIRST_CLEAR);
    ASSERT_TRUE(popup);
    const std::string line = L::Get("firstclear.dialogue.zuzu.normal.0");
    EXPECT_EQ(popup->WholeDialog, line);
    // Open returns as soon as the text is not empty, so one character is already typed and the
    // loop below starts at 2. Sizes count bytes, so the trace needs a line with one byte per
    // character.
    EXPECT_EQ(Shown(*popup), line.substr(0, 1));
    EXPECT_TRUE(popup->ImageDialogue->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->TMPUIName->GetText(), L::Get("character.zuzu"));
    for (size_t typed = 2; typed <= line.size(); ++typed) {
        // Checked before the step, so the last check sees the line one character short; the step
        // after it completes the line and shows the mark.
        EXPECT_FALSE(popup->ImageDialogEnd->GetGameObject().ActiveSelf());
        host.Step();
        ASSERT_EQ(Shown(*popup), line.substr(0, typed));
        EXPECT_EQ(popup->DialogProgress, static_cast<int32_t>(typed));
    }
    EXPECT_FALSE(popup->isProgressing);
    EXPECT_TRUE(popup->waitForConv);
    EXPECT_TRUE(popup->ImageDialogEnd->GetGameObject().ActiveSelf());
    // Waiting for a tap: the line stays.
    host.Step(20);
    EXPECT_EQ(Shown(*popup), line);
    // Row 0 is on screen, and the index already names the row that the next tap will play.
    EXPECT_EQ(popup->convIndex, 1);
}

// FIRST_CLEAR: a tap after each line; the tap after the second closes.
TEST_F(SimpleEventPopup, TapsWalkTheLinesAndTheEndRowCloses) {
    PopupSimpleEvent* popup = Open(EventKey::FIRST_CLEAR);
    ASSERT_TRUE(popup);
    TypeOut(*popup);
    // A real tap on the dialogue plate reaches the tap area under it.
    host.Tap(engine::TestHost::ScreenCentre(popup->ImageDialogue->GetGameObject()));
    ASSERT_TRUE(host.StepUntil([&] { return popup->convIndex == 2; }, 5));
    EXPECT_EQ(popup->WholeDialog, L::Get("firstclear.dialogue.zuzu.normal.1"));
    // A search limited to position 0 is a prefix test: the second line may have typed any number
    // of characters by now, but they must be its beginning.
    EXPECT_EQ(popup->WholeDialog.rfind(Shown(*popup), 0), 0u);
    TypeOut(*popup);
    // The closing row waits for a tap like any other, so idle frames after the second line leave
    // the popup open.
    host.Step(5);
    EXPECT_TRUE(IsOpen());
    popup->ButtonDialog->onClick.Invoke();
    Settle();
    EXPECT_FALSE(IsOpen());
}

// A tap while typing does not cut the line short; the next line starts right after it is whole.
TEST_F(SimpleEventPopup, ATapWhileTypingPlaysTheNextLineOnceTheLineIsWhole) {
    PopupSimpleEvent* popup = Open(EventKey::FIRST_FAIL);
    ASSERT_TRUE(popup);
    const std::string first = L::Get("firstfail.dialogue.zuzu.normal.0");
    // One character from Open plus three steps makes four, which is where the 4 in the checks
    // below comes from. A line of 20 characters would need 16 more frames.
    host.Step(3);
    popup->ButtonDialog->onClick.Invoke();
    // The tap is remembered by clearing this flag, even though the line is still typing. Once the
    // line is whole nothing holds the popup back, and the next step starts the following row.
    EXPECT_FALSE(popup->waitForConv);
    EXPECT_EQ(Shown(*popup), first.substr(0, 4));
    const int frames = TypeOut(*popup);
    EXPECT_EQ(frames, static_cast<int>(first.size()) - 4);
    EXPECT_EQ(Shown(*popup), first);
    host.Step();
    EXPECT_EQ(popup->WholeDialog, L::Get("firstfail.dialogue.zuzu.normal.1"));
    EXPECT_EQ(popup->convIndex, 2);
}

TEST_F(SimpleEventPopup, TheCloseButtonClosesMidLine) {
    PopupSimpleEvent* popup = Open(EventKey::UNLOCK_COSMOS);
    ASSERT_TRUE(popup);
    host.Step(2);
    // Guards the premise: if the line were already whole after these steps, the test would no
    // longer cover closing while typing.
    ASSERT_TRUE(popup->isProgressing);
    popup->ButtonClose->onClick.Invoke();
    Settle();
    EXPECT_FALSE(IsOpen());
}

// The event's character stands under the left pivot, the other is hidden.
TEST_F(SimpleEventPopup, TheEventsCharacterStandsUnderItsPivot) {
    struct Case {
        EventKey key;
        const char* character;
    };
    // Both characters are covered by two events each. Every round opens a new popup, so the
    // previous one must be closed and settled first.
    for (const Case& c : {Case{EventKey::MANY_FAIL, "vizi"}, Case{EventKey::LESS_ENERGY, "vizi"}, Case{EventKey::FIRST_CLEAR, "zuzu"},
                          Case{EventKey::UNLOCK_ABYSS, "zuzu"}}) {
        SCOPED_TRACE(c.character);
        PopupSimpleEvent* popup = Open(c.key);
        ASSERT_TRUE(popup);
        const bool vizi = std::string(c.character) == "vizi";
        Tonvale::UI::ControlCharacterBase* shown = vizi ? popup->CharacterVizi.Get() : popup->CharacterZuzu.Get();
        Tonvale::UI::ControlCharacterBase* other = vizi ? popup->CharacterZuzu.Get() : popup->CharacterVizi.Get();
        EXPECT_EQ(popup->GetCharacter(c.character), shown);
        // The shown character needs its parents active too, so the whole hierarchy is tested; for
        // the other one its own flag must be off.
        EXPECT_TRUE(shown->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(other->GetGameObject().ActiveSelf());
        // The pivots are indexed from left to right: 0 is left, 1 is centre and 2 is right.
        EXPECT_EQ(shown->GetGameObject().GetTransform().Parent(), popup->RectCharacterPivot[0].Get());
        EXPECT_EQ(shown->CharacterKey, c.character);
        EXPECT_EQ(popup->TMPUIName->GetText(), L::Get(std::string("character.") + c.character));
        popup->ButtonClose->onClick.Invoke();
        Settle();
    }
}

// The name plate by production; a "show" row plays the following row without a tap.
TEST_F(SimpleEventPopup, TheNameFollowsTheRowsProduction) {
    PopupSimpleEvent* popup = Open(EventKey::UNLOCK_COSMOS);
    ASSERT_TRUE(popup);
    TypeOut(*popup);
    // Row 0 has been played and convIndex is 1, so rows 1 to 3 can still be replaced before the
    // popup reads them. The assignments rely on the event having at least four rows.
    popup->convList[1] = ControlScriptItem("unlockcosmos", 1, "dialogueanonymous", "zuzu", "normal", CharacterPosition::RIGHT);
    popup->convList[2] = ControlScriptItem("unlockcosmos", 2, "show", "vizi", "normal", CharacterPosition::CENTER);
    popup->convList[3] = ControlScriptItem("unlockcosmos", 3, "monologue", "zuzu", "normal", CharacterPosition::NONE);
    popup->ButtonDialog->onClick.Invoke();
    // The tap plays the row within the call, so name and position are checked without a step. The
    // anonymous production hides the name although the row names zuzu.
    EXPECT_EQ(popup->TMPUIName->GetText(), "???");
    EXPECT_EQ(popup->CharacterZuzu->GetGameObject().GetTransform().Parent(), popup->RectCharacterPivot[2].Get());
    TypeOut(*popup);
    popup->ButtonDialog->onClick.Invoke();
    // The show row: vizi at the centre, and the monologue follows on the next frame.
    EXPECT_FALSE(popup->isProgressing);
    EXPECT_EQ(popup->CharacterVizi->GetGameObject().GetTransform().Parent(), popup->RectCharacterPivot[1].Get());
    EXPECT_TRUE(popup->CharacterVizi->GetGameObject().ActiveSelf());
    host.Step();
    // One step has played row 3, so the index is 4. The monologue also masks the name, and its
    // position NONE hides zuzu, who stood at the right before.
    EXPECT_EQ(popup->convIndex, 4);
    EXPECT_EQ(popup->TMPUIName->GetText(), "???");
    EXPECT_FALSE(popup->CharacterZuzu->GetGameObject().ActiveSelf());
}

// An unknown key: nothing shows and nothing plays, and the close button still closes.
TEST_F(SimpleEventPopup, AnUnknownEventShowsNothingAndCloses) {
    // This value selects no event, so loaded stays false and Open returns after its first wait.
    PopupSimpleEvent* popup = Open(static_cast<EventKey>(12));
    ASSERT_TRUE(popup);
    host.Step(5);
    EXPECT_FALSE(popup->loaded);
    EXPECT_FALSE(popup->ImageDialogue->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->convList.empty());
    // With an empty row list the tap has nothing to play, and it must not be taken for the tap
    // that ends an event.
    popup->ButtonDialog->onClick.Invoke();
    host.Step();
    EXPECT_TRUE(IsOpen());
    popup->ButtonClose->onClick.Invoke();
    Settle();
    EXPECT_FALSE(IsOpen());
}

// The end mark breathes between alpha 0.4 and 1.
TEST_F(SimpleEventPopup, TheEndMarkPulses) {
    PopupSimpleEvent* popup = Open(EventKey::LESS_DARKMATTER);
    ASSERT_TRUE(popup);
    TypeOut(*popup);
    // Each extreme starts at the opposite end of the alpha range, so the samples have to move
    // both. The 120 frames must reach both ends of the pulse, and the tolerance allows for peaks
    // that fall between two frames.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 120; ++i) {
        host.Step();
        const float a = popup->ImageDialogEnd->color.a;
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_NEAR(low, 0.4f, 0.05f);
    EXPECT_NEAR(high, 1.0f, 0.05f);
}

TEST_F(SimpleEventPopup, Screenshot) {
    PopupSimpleEvent* popup = Open(EventKey::FIRST_CLEAR);
    ASSERT_TRUE(popup);
    TypeOut(*popup);
    // The line is whole before the capture, so the picture does not depend on how far the typing
    // had come.
    host.Step(2);
    const std::string path = tests::TestFolders::Root() + "/simple-event.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/simple-event.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The dialogue plate is drawn at the bottom in the popups' deep colour.
    const engine::Rect plate = engine::TestHost::ScreenRect(popup->ImageDialogue->GetGameObject());
    // Sampled 30 pixels in from the plate's corner, to stay clear of its edge.
    const auto colour = shot->GetPixel(static_cast<int32_t>(plate.x + 30), static_cast<int32_t>(plate.y + 30));
    EXPECT_NEAR(colour.b, Tonvale::UI::Palette::Deep.b, 0.06f);
    // Screen y grows upwards from the bottom, so a small y means the plate sits low on the screen.
    EXPECT_LT(plate.y, 200.0f);
    // The speaking character is drawn, not a box: its picture has clear corners.
    const auto* zuzu = dynamic_cast<Tonvale::UI::ControlCharacterImage*>(popup->CharacterZuzu.Get());
    ASSERT_TRUE(zuzu);
    const engine::Image* character = zuzu->ImageMain.Get();
    ASSERT_TRUE(character && character->GetSprite());
    EXPECT_FALSE(character->GetSprite()->IsPlaceholder());
}

}  // namespace
