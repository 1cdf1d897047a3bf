#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/UiTestKit.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterRandomDialogue.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::ControlCharacterBase;
using Tonvale::UI::ControlCharacterDialog;
using Tonvale::UI::ControlCharacterRandomDialogue;

class SpeechBubble : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        Tonvale::UserConfigs::Language.SetValue("en");
        canvas = &uikit::MakeCanvas("Bubbles");
        engine::Ref<engine::GameObject> object = engine::Build("Speaker", [this](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({400, 600});
            engine::GameObject& figure = uikit::MakeRect(root, "Figure", {0, 0}, {300, 520});
            view = &Tonvale::Story::CharacterViewHelper::BuildCharacterView(figure, "character.zove");
            bubble = &MakeBubble(root);
            lines = &root.AddComponent<ControlCharacterRandomDialogue>();
            lines->ControlCharacterBase = view;
            lines->ControlCharacterDialog = bubble;
        }, canvas);
    }

    static ControlCharacterDialog& MakeBubble(engine::GameObject& parent) {
        engine::GameObject& object = uikit::MakeImage(parent, "Bubble", {0, 260}, {320, 90}).GetGameObject();
        auto& made = object.AddComponent<ControlCharacterDialog>();
        made.ButtonDialog = &object.AddComponent<Tonvale::UI::CButton>();
        made.TMPUITrick = &uikit::MakeRect(object, "Trick", {}, {300, 70}).AddComponent<engine::Text>();
        made.TMPUIDialog = &uikit::MakeRect(object, "Text", {}, {300, 70}).AddComponent<engine::Text>();
        made.RectEnd = &uikit::MakeRect(object, "End", {140, -30}, {10, 10});
        object.SetActive(false);
        return made;
    }

    static void AddTexts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }

    // Starts a task on the frame task runner; `ended` turns true when it has run out.
    static void Start(engine::Task<void> task, bool& ended) {
        ended = false;
        VodiVoza::LoomTaskExtension::Run([](engine::Task<void> inner, bool& flag) -> engine::Task<void> {
            co_await inner;
            flag = true;
        }(std::move(task), ended));
    }

    static std::string Repeat(const std::string& character, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += character;
        return text;
    }

    engine::GameObject* canvas = nullptr;
    ControlCharacterBase* view = nullptr;
    ControlCharacterDialog* bubble = nullptr;
    ControlCharacterRandomDialogue* lines = nullptr;
};

// 150 characters take 150 / 75 s in English, 150 / 35 s in Japanese (counted as characters, not bytes)
// and 150 / 50 s in Korean; the end mark and the callback come with the last character.
TEST_F(SpeechBubble, ALineTypesAtTheLanguagesSpeed) {
    struct Case {
        const char* language;
        const char* character;
        double seconds;
    };
    for (const Case& c : {Case{"en", "a", 2.0}, Case{"jp", "あ", 150.0 / 35.0}, Case{"ko", "가", 3.0}}) {
        Tonvale::UserConfigs::Language.SetValue(c.language);
        const std::string line = Repeat(c.character, 150);
        int calls = 0;
        bool ended = false;
        Start(bubble->Dialog(line, [&] { ++calls; }), ended);
        EXPECT_TRUE(bubble->GetGameObject().ActiveSelf()) << c.language;
        EXPECT_TRUE(bubble->IsDialoging()) << c.language;
        EXPECT_EQ(bubble->TMPUITrick->GetText(), line + "\n") << "the trick text holds the whole line at once";
        EXPECT_FALSE(bubble->RectEnd->ActiveSelf());
        host.StepSeconds(c.seconds - 0.1);
        EXPECT_FALSE(ended) << c.language;
        EXPECT_LT(bubble->TMPUIDialog->GetText().size(), line.size()) << c.language;
        EXPECT_GT(bubble->TMPUIDialog->GetText().size(), line.size() * 9 / 10) << c.language << ": linear typing";
        host.StepSeconds(0.15);
        EXPECT_TRUE(ended) << c.language;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(bubble->TMPUIDialog->GetText(), line);
        EXPECT_TRUE(bubble->RectEnd->ActiveSelf());
        EXPECT_FALSE(bubble->IsDialoging());
        EXPECT_TRUE(bubble->GetGameObject().ActiveSelf()) << "the bubble stays up after its line";
    }
}

// A later line takes the bubble over: the earlier one reports its end at once, and only the later
// line's end shows the end mark. StopDialog ends the line too and hides the bubble.
TEST_F(SpeechBubble, ACutLineStillReportsItsEnd) {
    int first = 0;
    int second = 0;
    bool firstEnded = false;
    bool secondEnded = false;
    Start(bubble->Dialog(Repeat("a", 150), [&] { ++first; }), firstEnded);
    host.StepSeconds(0.5);
    Start(bubble->Dialog("Hi", [&] { ++second; }), secondEnded);
    host.Step();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(firstEnded);
    EXPECT_TRUE(bubble->IsDialoging()) << "the later line still types";
    EXPECT_FALSE(bubble->RectEnd->ActiveSelf());
    host.StepSeconds(0.1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(bubble->TMPUIDialog->GetText(), "Hi");
    EXPECT_TRUE(bubble->RectEnd->ActiveSelf());

    Start(bubble->Dialog(Repeat("a", 150), [&] { ++first; }), firstEnded);
    host.StepSeconds(0.5);
    bubble->StopDialog();
    host.Step();
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(bubble->IsDialoging());
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
}

// A group of one line and one character row starts both in the same frame and is over only when both
// are; a call while it plays returns at once and changes nothing.
TEST_F(SpeechBubble, AGroupPlaysItsRowsSideBySide) {
    AddTexts("maindialogue.zove.0.0.go.await.dialogue,Hello there\n"
             "maindialogue.zove.0.1.go.await.character.jump.zove.center,hop\n");
    const float restY = view->UI->RectMain->LocalPosition().y;
    bool ended = false;
    Start(lines->CharacterRandomDiologue("zove", "maindialogue"), ended);
    EXPECT_TRUE(lines->DialogProgressing);
    EXPECT_TRUE(bubble->IsDialoging()) << "the line began at once";
    host.Step();
    EXPECT_GT(view->UI->RectMain->LocalPosition().y, restY) << "the hop began in the same frame";

    bool again = false;
    Start(lines->CharacterRandomDiologue("zove", "maindialogue"), again);
    EXPECT_TRUE(again) << "a second call ends at once";
    EXPECT_TRUE(lines->DialogProgressing);

    // The line (11 characters, 0.15 s) ends before the hop (0.2 s): the group waits for the hop.
    host.StepSeconds(0.16);
    EXPECT_FALSE(bubble->IsDialoging());
    EXPECT_FALSE(ended);
    host.StepSeconds(0.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(lines->DialogProgressing);
    EXPECT_EQ(bubble->TMPUIDialog->GetText(), "Hello there") << "the second call typed nothing over it";
}

// A tap on the bubble hides it once no group plays, and not before.
TEST_F(SpeechBubble, ATapHidesTheBubbleOnlyAfterTheGroup) {
    AddTexts("maindialogue.zove.0.0.go.await.dialogue," + Repeat("a", 30) + "\n");
    bool ended = false;
    Start(lines->CharacterRandomDiologue("zove", "maindialogue"), ended);
    bubble->ButtonDialog->onClick.Invoke();
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 120));
    bubble->ButtonDialog->onClick.Invoke();
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
}

// A bubble destroyed in the middle of a line still lets its group end, so the next group plays.
TEST_F(SpeechBubble, AGroupEndsWhenItsBubbleIsDestroyedMidLine) {
    AddTexts("maindialogue.zove.0.0.go.await.dialogue," + Repeat("a", 150) + "\n");
    bool ended = false;
    Start(lines->CharacterRandomDiologue("zove", "maindialogue"), ended);
    host.StepSeconds(0.5);
    engine::Destroy(&bubble->GetGameObject());
    host.Step(2);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(lines->DialogProgressing);

    lines->ControlCharacterDialog = &MakeBubble(lines->GetGameObject());
    Start(lines->CharacterRandomDiologue("zove", "maindialogue"), ended);
    EXPECT_TRUE(lines->ControlCharacterDialog->IsDialoging()) << "the next group plays";
}

// With groups 0, 1 and 2 each is drawn about a third of the time; a group number no key carries plays
// nothing and ends at once.
TEST_F(SpeechBubble, GroupsAreDrawnUniformly) {
    AddTexts("maindialogue.zove.0.0.go.await.dialogue,A\n"
             "maindialogue.zove.1.0.go.await.dialogue,B\n"
             "maindialogue.zove.2.0.go.await.dialogue,C\n"
             "shopdialogue.zove.1.0.go.await.dialogue,gap\n");
    std::map<std::string, int> drawn;
    constexpr int kDraws = 300;
    for (int i = 0; i < kDraws; ++i) {
        bool ended = false;
        Start(lines->CharacterRandomDiologue("zove", "maindialogue"), ended);
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 30));
        ++drawn[bubble->TMPUIDialog->GetText()];
    }
    for (const char* group : {"A", "B", "C"}) {
        EXPECT_GT(drawn[group], kDraws / 3 - 40) << group;
        EXPECT_LT(drawn[group], kDraws / 3 + 40) << group;
    }

    // One group number (1) exists, so group 0 is drawn, and no key carries it.
    bool ended = false;
    bubble->TMPUIDialog->SetText("");
    Start(lines->CharacterRandomDiologue("zove", "shopdialogue"), ended);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(lines->DialogProgressing);
    EXPECT_EQ(bubble->TMPUIDialog->GetText(), "");
}

}  // namespace
