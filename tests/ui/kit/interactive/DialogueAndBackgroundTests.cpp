/*
 * Checks a dialogue box that types text over time and a generator that loads, caches and switches
 * backgrounds. Both run as tasks: a test starts one with Run, steps the host until it is done and
 * then reads the visible state. The dialogue tests follow the text, scroll position and callback
 * through typing, tapping and stopping. The background tests register templates under string keys
 * and count requests and child objects, which tells a cached background from one loaded again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/UiTestKit.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/interactive/ControlBackgroundBase.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

using namespace engine;
using Tonvale::UI::ControlAutoScrollDialog;
using Tonvale::UI::ControlBackgroundBase;
using Tonvale::UI::ControlBackgroundDefault;
using Tonvale::UI::ControlBackgroundGenerator;

namespace {

// ---- Typing dialogue ----

class TypingDialogue : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::UserConfigs::Language.SetValue("en");  // 75 characters a second
        canvas = &uikit::MakeCanvas();
        // The references between the parts are wired inside the build callback, with the content
        // nested in the viewport as the scroll rect expects. The object is built under the canvas,
        // which keeps it alive after this local Ref ends, so the raw dialog pointer stays usable
        // in the tests.
        Ref<GameObject> object = Build("Dialogue", [](GameObject& root) {
            root.AddComponent<RectTransform>().SetSizeDelta({400, 200});
            root.AddComponent<Tonvale::UI::CImage>();
            auto& dialog = root.AddComponent<ControlAutoScrollDialog>();
            dialog.ButtonSelf = &root.AddComponent<Tonvale::UI::CButton>();
            auto viewport = GameObject::CreateUI("Viewport", &root);
            auto content = GameObject::CreateUI("Content", viewport.Get());
            auto& scroll = root.AddComponent<ScrollRect>();
            scroll.viewport = RectTransformOf(*viewport);
            scroll.content = RectTransformOf(*content);
            dialog.ScrollRect = &scroll;
            auto& text = content->AddComponent<Tonvale::UI::CRichText>();
            text.m_LocalizationFont = false;
            dialog.TextContent = &text;
            dialog.RectRebuildLayout = &root.AddComponent<Tonvale::UI::RectRebuildLayout>();
        }, canvas);
        dialog = object->GetComponent<ControlAutoScrollDialog>();
        // Gives the new components one frame before a test starts typing.
        host.Step();
    }

    TestHost host;
    GameObject* canvas = nullptr;
    ControlAutoScrollDialog* dialog = nullptr;
};

TEST_F(TypingDialogue, TypesAtTheLanguageSpeedKeepingTagsWholeAndKeepsTheBottomInView) {
    // 75 visible characters: one second in English.
    const std::string content = "<b>" + std::string(70, 'a') + "</b>bcdef";
    bool finished = false;
    dialog->TextContent->SetText("old");
    TaskHandle task = engine::Run(dialog->AutoScrollDialog(content, [&] { finished = true; }));
    // The old text is cleared as soon as the task starts, before any frame passes, so it never
    // shows beside the new line.
    EXPECT_EQ(dialog->TextContent->text(), "");
    EXPECT_TRUE(dialog->IsDialogProgressing());
    host.StepSeconds(0.5);
    // Tags cost no typing time. After half a second about 37 of the 75 visible characters are out,
    // plus 7 characters of tags, so the length lies between 30 and the full 82.
    const std::string half = dialog->TextContent->text();
    EXPECT_EQ(half.rfind("<b>", 0), 0u);
    EXPECT_NE(half.find("</b>"), std::string::npos);  // the bold tag is closed while half typed
    EXPECT_GT(half.size(), 30u);
    EXPECT_LT(half.size(), content.size());
    // Scrolls to the top on purpose. The next frame must pull the view back to 0, the bottom,
    // because typing keeps the newest text in sight.
    dialog->ScrollRect->SetVerticalNormalizedPosition(1.0f);
    host.Step();
    EXPECT_FLOAT_EQ(dialog->ScrollRect->VerticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(finished);

    ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 40));
    EXPECT_TRUE(finished);
    EXPECT_EQ(dialog->TextContent->text(), content);
    EXPECT_EQ(dialog->currentContent, content);
    EXPECT_FALSE(dialog->IsDialogProgressing());
}

TEST_F(TypingDialogue, ATapWhileTypingChangesNothingAndATapAfterHidesIt) {
    // At 75 characters a second, 150 characters take two seconds, so the tap after ten frames
    // surely lands while typing is under way. The empty callback also shows that a caller may pass
    // none.
    TaskHandle task = engine::Run(dialog->AutoScrollDialog(std::string(150, 'x'), nullptr));
    host.Step(10);
    ASSERT_TRUE(host.Tap("Canvas/Dialogue"));
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dialog->IsDialogProgressing());

    ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 200));
    // The same tap has a different result now: once typing has ended, it hides the whole dialogue
    // object.
    ASSERT_TRUE(host.Tap("Canvas/Dialogue"));
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

TEST_F(TypingDialogue, StoppingKeepsWhatWasTypedAndStillFinishes) {
    int finished = 0;
    TaskHandle task = engine::Run(dialog->AutoScrollDialog(std::string(150, 'x'), [&] { ++finished; }));
    host.Step(30);
    // Stopping takes effect at once for the progress flag, while the task needs a further frame or
    // so to end.
    dialog->StopDialog();
    const std::string typed = dialog->TextContent->text();
    EXPECT_FALSE(dialog->IsDialogProgressing());
    host.Step(3);
    EXPECT_TRUE(task.IsDone());
    // Counts calls instead of setting a flag, so a callback fired both by the stop and by the end
    // of the task would be caught.
    EXPECT_EQ(finished, 1);
    // The rest of the line must not be filled in when the task winds down: the text stays as it
    // was at the stop.
    EXPECT_EQ(dialog->TextContent->text(), typed);
    EXPECT_LT(typed.size(), 150u);
}

// ---- Backgrounds ----

class Backgrounds : public assettest::PoolTest {
protected:
    void SetUp() override {
        // The base has to be set up first, since the templates and the generator rely on what it
        // prepares.
        PoolTest::SetUp();
        auto& registry = TemplateRegistry::Main();
        // The lambda copies the key pointer, not the loop variable's address. It points to a
        // string literal, so it is still valid when the template is built later.
        for (const char* key : {"lobby", "profile"})
            registry.Register(key, [key](GameObject& root) {
                root.name = key;
                root.AddComponent<ControlBackgroundDefault>();
            });
        // Can be built but carries no background component, unlike a key that is not registered at
        // all. The failure test needs both cases.
        registry.Register("bare", [](GameObject& root) { root.name = "bare"; });
        generatorObject = GameObject::Create("Generator");
        generator = &generatorObject->AddComponent<ControlBackgroundGenerator>();
    }

    // Runs one switch to its end. A failed ASSERT leaves only this helper, not the calling test.
    void Show(const std::string& key) {
        TaskHandle task = engine::Run(generator->SetupAsync(key));
        ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 10));
    }
    // Joins the names of the active children in order. If two backgrounds were visible at once the
    // result would be "lobby,profile", so comparing with a single name also proves that the others
    // are hidden.
    std::string Shown() const {
        std::string shown;
        for (int i = 0; i < generatorObject->ChildCount(); ++i)
            if (generatorObject->GetChild(i)->ActiveSelf()) shown += (shown.empty() ? "" : ",") + generatorObject->GetChild(i)->name;
        return shown;
    }

    Ref<GameObject> generatorObject;
    ControlBackgroundGenerator* generator = nullptr;
};

TEST_F(Backgrounds, AKeyInAnyCaseIsLoadedOnceAndShownFromTheCache) {
    // The template is registered in lower case, so this works only if the key is lowered before
    // the lookup. The stored key is the lowered one too, which lets the second call find it in the
    // cache.
    Show("Lobby");
    ASSERT_TRUE(generator->ControlBackgroundBase);
    ControlBackgroundBase* first = generator->ControlBackgroundBase.Get();
    EXPECT_EQ(first->BackgroundKey(), "lobby");
    EXPECT_EQ(first->GetGameObject().Parent(), generatorObject.Get());
    EXPECT_EQ(first->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(first->GetTransform().LocalPosition().x, 0.0f);

    Show("lobby");
    // The same pointer, one request and one child together show that the second call reused the
    // object rather than replacing it with an equal one.
    EXPECT_EQ(generator->ControlBackgroundBase.Get(), first);
    EXPECT_EQ(Content::RequestCount("lobby"), 1);
    EXPECT_EQ(generatorObject->ChildCount(), 1);
    EXPECT_EQ(Shown(), "lobby");
}

TEST_F(Backgrounds, SwitchingBackShowsTheCachedOneAndHidesTheOther) {
    Show("lobby");
    ControlBackgroundBase* lobby = generator->ControlBackgroundBase.Get();
    Show("profile");
    EXPECT_EQ(Shown(), "profile");
    EXPECT_EQ(generator->ControlBackgroundBase->BackgroundKey(), "profile");
    Show("lobby");
    // Going back must return the very object made first, so whatever state it holds survives being
    // hidden.
    EXPECT_EQ(generator->ControlBackgroundBase.Get(), lobby);
    EXPECT_EQ(Shown(), "lobby");
    EXPECT_EQ(generatorObject->ChildCount(), 2);  // hidden, never destroyed
    EXPECT_EQ(Content::RequestCount("lobby"), 1);
    EXPECT_EQ(Content::RequestCount("profile"), 1);
    EXPECT_EQ(generator->controlBackgroundsList.size(), 2u);
}

TEST_F(Backgrounds, AKeyWithoutAUsableTemplateIsLoggedAndKeepsTheCurrentOne) {
    Show("lobby");
    for (const char* key : {"nothing", "bare"}) {
        SCOPED_TRACE(key);
        // Each pass must log exactly one error of its own, so messages from the pass before are
        // dropped.
        errors.clear();
        Show(key);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("해당 배경이 없습니다 : ") + key);
        EXPECT_EQ(generator->ControlBackgroundBase->BackgroundKey(), "lobby");
        EXPECT_EQ(Shown(), "lobby");
        // For "bare" an object can be built before the missing component is noticed. It must not
        // stay behind as a child of the generator.
        EXPECT_EQ(generatorObject->ChildCount(), 1);
    }
}

}  // namespace
