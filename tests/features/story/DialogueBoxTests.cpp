/*
 * Runs the story popup in a hosted game, stepped frame by frame, and feeds its dialogue box lines
 * straight from the tests. Text travels through the localisation table: a helper adds a row whose
 * key carries the speaker and position, builds a script item from that key and starts the box's
 * task, which raises a shared flag when the line is complete. The tests then step the host and
 * read the labels, plates and effects. The box shows one line at a time, so a test finishes or
 * skips a line before it starts the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/player/PopupStory2.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "support/TestFolders.h"
#include "ui/kit/effects/ControlTextOutlineRainbow.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::L;
using Tonvale::UI::ControlDialogue;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using Tonvale::UI::PopupStory2Args;
using VodiVoza::UI::IndicatorFlags;

// The tolerance is finer than one step of an 8-bit channel (1/255, about 0.0039), so a colour that
// is off by a single byte value fails.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// Has to match the colour tag in the character.tagged row of SetUp, because the plates take their
// tint from that tag.
const engine::Color kOrange = engine::Color::FromBytes(0xFF, 0x88, 0x00);

class DialogueBox : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // These rows must be in the table before the popup opens on box.0.0. The row under that
        // key is a sleep and not a line, which leaves the box to the lines the tests start.
        AddRows({"character.tagged,<color=#FF8800>Zuzu</color>", "character.plain,Mira", "box.0.0.0.stop.await.sleep.1,-"});
        user = std::make_shared<Tonvale::User>();
        user->NickName = "nick";
        // The fixture keeps its own pointer to the user, so a test can change IsGuest later and
        // the next line follows it.
        Tonvale::Global::SetUser(user);
        PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args("box.0.0", false, true), true, IndicatorFlags::DO_NOT_OVERRIDE);
        // Story() is null until the popup is open, so the condition tests it before it reads
        // isProgressing.
        host.StepUntil([] { return Story() && Story()->isProgressing; }, 30);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use box
        // without checking it.
        ASSERT_TRUE(Story());
        box = Story()->ControlDialogue.Get();
        ASSERT_TRUE(box);
    }
    // Each call builds a complete table with its own header line. The bytes belong to a local
    // string and are valid only during the call. A field that contains a comma must arrive already
    // quoted.
    static void AddRows(const std::vector<std::string>& rows) {
        std::string table = "key,en\n";
        for (const std::string& row : rows) table += row + "\n";
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    static PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }
    // A dialogue row of that speaker and text, started on the box; `done` rises when the line is complete.
    void Say(const std::string& speaker, const std::string& text) {
        // The counter is static, so keys stay distinct across all tests of one process:
        // line.0.0.1, then line.0.0.2 and so on, even though each test has a new fixture.
        static int row = 0;
        const std::string key = "line.0.0." + std::to_string(++row) + ".stop.await.dialogue.x." + speaker + ".left";
        // The quotes keep commas in the text within one field. The text is not escaped, so it must
        // not contain a double quote.
        AddRows({key + ",\"" + text + "\""});
        done = false;
        // The task holds the address of done, which is why done is a member and not a local. It is
        // cleared before the start so that a rise can only come from this line.
        engine::Run(frametest::Flagging(box->Dialogue(ControlScriptItem2(key)), &done));
    }
    // The key is fixed, unlike the one in Say, so two narrations with different texts would share
    // one key.
    void Narrate(const std::string& text) {
        const std::string key = "narr.0.0.1.go.await.narration.bottom.show";
        AddRows({key + ",\"" + text + "\""});
        done = false;
        engine::Run(frametest::Flagging(box->Narration(ControlScriptItem2(key)), &done));
    }
    // The skip completes the text at once, but the task that awaits the line needs a step to run
    // on and raise done.
    void Finish() {
        box->SkipDiologue();
        host.Step(2);
    }
    std::string Shown() const { return box->TMPUIDialogue->GetText(); }

    std::shared_ptr<Tonvale::User> user;
    ControlDialogue* box = nullptr;
    bool done = false;
};

// 0.02 s a character: 50 characters in 1 s, the 15 characters of a colour tag and its 8 of closing counted.
TEST_F(DialogueBox, ALineTypesAtItsSpeedWithItsTagsCounted) {
    const std::string fifty(50, 'a');
    Say("plain", fifty);
    // The host steps 60 frames a second: 30 steps are 0.5 s, or 25 characters. The later checks
    // fall on either side of the full second, at 55 steps (0.92 s) and 65 steps (1.08 s).
    host.Step(30);
    EXPECT_NEAR(static_cast<double>(Shown().size()), 25.0, 2.0);
    host.Step(25);
    EXPECT_FALSE(done);
    host.Step(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(Shown(), fifty);

    const std::string tagged = "<color=#FF8800>" + std::string(35, 'b') + "</color>";
    Say("plain", tagged);
    // 15 + 35 + 8 = 58 characters end at 1.16 s, between 65 steps (1.08 s) and 75 steps (1.25 s).
    // If only the 35 visible letters counted, the line would be complete after 0.7 s and the next
    // check would fail.
    host.Step(65);
    EXPECT_FALSE(done) << "58 characters take 1.16 s";
    host.Step(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(Shown(), tagged);
    EXPECT_EQ(box->TMPUITrickText->GetText(), std::string(35, 'b')) << "the whole line at once, without its colour";
}

TEST_F(DialogueBox, TheSpeakerNamesAndColoursThePlates) {
    struct Case {
        const char* speaker;
        bool guest;
        bool nameShown;
        std::string name;
        engine::Color plates;
    };
    // A speaker of none hides the name but keeps the plate. The user's placeholder gives the
    // nickname, or the performer word for a guest. A speaker without a table row shows the
    // missing-key text.
    const Case cases[] = {
        {"tagged", false, true, "<color=#FF8800>Zuzu</color>", kOrange},
        {"plain", false, true, "Mira", engine::Color::White()},
        {"none", false, false, "", engine::Color::White()},
        {"???", false, true, "???", engine::Color::White()},
        {"[USERNICKNAME]", true, true, L::Get("word.performer"), engine::Color::White()},
        {"[USERNICKNAME]", false, true, "nick", engine::Color::White()},
        {"unnamed", false, true, "None character.unnamed", engine::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        user->IsGuest = c.guest;
        Say(c.speaker, "Hello.");
        EXPECT_TRUE(box->RectSelf->GetGameObject().ActiveSelf());
        EXPECT_TRUE(box->ImageNameBar->GetGameObject().ActiveSelf());
        EXPECT_EQ(box->TMPUIName->GetGameObject().ActiveSelf(), c.nameShown);
        if (c.nameShown) {
            EXPECT_EQ(box->TMPUIName->GetText(), c.name);
        }
        for (engine::Image* plate : {box->ImageNameBar.Get(), box->ImageDialogueBack.Get(), box->ImageDialogueBottomDeco.Get()})
            ExpectColor(plate->color, c.plates);
        Finish();
        EXPECT_TRUE(done);
    }
}

TEST_F(DialogueBox, ABottomNarrationIsGreyWithoutAName) {
    // A tinted line with a name comes first, so that the grey plates and the hidden name are real
    // changes and not the box's initial state.
    Say("tagged", "First.");
    Finish();
    Narrate("<color=#00FF00>Far</color> away.");
    EXPECT_FALSE(box->ImageNameBar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box->TMPUIName->GetGameObject().ActiveSelf());
    for (engine::Image* plate : {box->ImageNameBar.Get(), box->ImageDialogueBack.Get(), box->ImageDialogueBottomDeco.Get()})
        ExpectColor(plate->color, engine::Color::FromBytes(0xD0, 0xD0, 0xD0));
    // This label is filled before any step. For a narration it loses the tags and gains a line
    // break, while the typed label keeps its tags and has no break.
    EXPECT_EQ(box->TMPUITrickText->GetText(), "Far away.\n");
    host.Step(60);
    EXPECT_TRUE(done);
    EXPECT_EQ(Shown(), "<color=#00FF00>Far</color> away.");
}

// A skip shows the whole line, nickname substituted, and the end mark; a second skip changes nothing.
TEST_F(DialogueBox, ASkipShowsTheWholeLineAndTheEndMark) {
    Say("plain", "Welcome back, [USERNICKNAME]. The night is long.");
    // Five steps are about 0.08 s, or some 4 characters, so the skip lands well inside the line.
    host.Step(5);
    EXPECT_FALSE(box->RectEnd->GetGameObject().ActiveSelf());
    EXPECT_NE(Shown(), "Welcome back, nick. The night is long.");
    box->SkipDiologue();
    EXPECT_EQ(Shown(), "Welcome back, nick. The night is long.");
    EXPECT_TRUE(box->RectEnd->GetGameObject().ActiveSelf());
    // The text and the end mark change inside the skip call itself; done follows only once the
    // task has run on.
    host.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(box->TMPUITrickText->GetText(), "Welcome back, [USERNICKNAME]. The night is long.");
    box->SkipDiologue();
    host.Step(30);
    EXPECT_EQ(Shown(), "Welcome back, nick. The night is long.");
    EXPECT_TRUE(box->RectEnd->GetGameObject().ActiveSelf());
}

// Material and tint are independent: a new line overwrites the glitch tint but leaves the glitch
// material in place until it is switched off.
TEST_F(DialogueBox, TheGlitchKeepsItsMaterialAndEachLineItsColour) {
    Say("plain", "One.");
    box->DialogueGlitchOn();
    EXPECT_EQ(box->ImageDialogueBack->material, box->MaterialGlitch);
    ExpectColor(box->ImageDialogueBack->color, ControlDialogue::GlitchColor);
    Finish();
    Say("tagged", "Two.");
    EXPECT_EQ(box->ImageDialogueBack->material, box->MaterialGlitch);
    ExpectColor(box->ImageDialogueBack->color, kOrange);
    // Switching off removes the material and leaves the tint of the current line, orange here, not
    // white.
    box->DialogueGlitchOff();
    EXPECT_EQ(box->ImageDialogueBack->material, nullptr);
    ExpectColor(box->ImageDialogueBack->color, kOrange);
    Finish();
}

TEST_F(DialogueBox, TheRainbowOutlineCyclesAndClearsWhenOff) {
    auto* outline = box->TMPUIDialogue->GetGameObject().GetComponent<engine::UiOutline>();
    ASSERT_TRUE(outline);
    Say("plain", "A line to light.");
    box->DialogueRainbowOn();
    host.Step(3);
    // Only alpha is compared, since the hue depends on the frame. Switching off clears the colour
    // within the call, so the check after it needs no step.
    EXPECT_FLOAT_EQ(outline->effectColor.a, 1.0f);
    box->DialogueRainbowOff();
    ExpectColor(outline->effectColor, engine::Color::Clear());
    Finish();
}

TEST_F(DialogueBox, CloseHidesTheBoxUntilTheNextLine) {
    Say("plain", "Hi.");
    Finish();
    // Hiding takes effect within the call, and Say shows the box again before any frame is
    // stepped.
    box->CloseDialogue();
    EXPECT_FALSE(box->RectSelf->GetGameObject().ActiveSelf());
    Say("plain", "Again.");
    EXPECT_TRUE(box->RectSelf->GetGameObject().ActiveSelf());
    Finish();
}

// The story mid-line: the stage still black, the box at the bottom with its orange plates and half a line.
TEST_F(DialogueBox, ScreenshotOfAStoryMidLine) {
    Say("tagged", "The lanes were quiet tonight, but the stars kept their rhythm all the same.");
    // 24 steps are 0.4 s, about 20 of the 75 characters, which leaves a wide margin for both the
    // unfinished flag and the length check.
    host.Step(24);
    const std::string path = tests::TestFolders::Root() + "/story-mid-line.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy for a person to look at; it is made only when the variable is set, and its
    // result does not affect the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/story-mid-line.png");
    EXPECT_FALSE(done) << "mid-line";
    EXPECT_GT(Shown().size(), 10u);
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    const engine::Rect bar = engine::TestHost::ScreenRect(box->ImageNameBar->GetGameObject());
    // One pixel inside the left edge at half height, so the sample falls on the plate's frame.
    const auto border = shot->GetPixel(static_cast<int32_t>(bar.x + 1), static_cast<int32_t>(bar.y + bar.height / 2));
    // The plate's frame is lit from above, so its shade varies; its hue is the speaker's.
    EXPECT_GT(border.r, 0.85f);
    // Dividing by red cancels the shading: at 90% brightness the orange has red 0.90 and green
    // 0.48, and the ratio is still 0.533.
    EXPECT_NEAR(border.g / border.r, 0x88 / 255.0f, 0.05f);
    EXPECT_NEAR(border.b, 0.0f, 0.05f);
}

}  // namespace
