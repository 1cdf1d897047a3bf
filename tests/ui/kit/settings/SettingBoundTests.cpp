/*
 * Checks when a text bound to settings runs its actions and when it looks up its key. Listeners
 * and actions are chained onto a UIText; changing a setting then calls the actions at once,
 * without a frame, while the key lookup needs the host to step first. Each test starts from the
 * text "template", so an untouched label can be told from a changed one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Text.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/settings/UIText.h"

using namespace engine;
using Tonvale::UserConfigs;
using Tonvale::UI::UIText;

namespace {

class SettingBound : public ::testing::Test {
protected:
    // A text with its UIText, hidden until the test shows it.
    UIText& MakeText(const std::string& key = "") {
        auto& text = uikit::MakeRect(*canvas, "Label", {}, {200, 40}).AddComponent<Text>();
        text.SetText("template");
        auto& bound = text.GetGameObject().AddComponent<UIText>();
        // Set after the component is added but before any frame, in time for the lookup made when
        // it starts.
        bound.Key = key;
        return bound;
    }

    TestHost host;
    // Members are built in the order they are declared, so the host exists before the canvas is
    // made; keep these two lines in this order.
    GameObject* canvas = &uikit::MakeCanvas();
    std::vector<std::string> calls;
};

TEST_F(SettingBound, AnActionRunsAtOnceAndAgainAfterEachChangeInTheOrderAdded) {
    UIText& text = MakeText();
    UIText& chained = text.AddListen(UserConfigs::Vfx)
                          .AddListen(UserConfigs::HitEffect)
                          .AddAction([this](UIText& self) { calls.push_back("first " + self.Value()); })
                          .AddAction([this](UIText&) { calls.push_back("second"); });
    EXPECT_EQ(&chained, &text);
    EXPECT_EQ(calls, (std::vector<std::string>{"first template", "second"}));

    calls.clear();
    UserConfigs::Vfx.SetValue(false);
    UserConfigs::HitEffect.SetValue(false);
    // Two changes, each running both actions in order: four calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"first template", "second", "first template", "second"}));

    // A setting it does not listen to calls nothing.
    calls.clear();
    UserConfigs::LaneLight.SetValue(false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SettingBound, CallbacksReadTheCurrentSettingAndSetTheText) {
    UIText& text = MakeText();
    text.AddListen(UserConfigs::Vfx).AddAction([](UIText& self) {
        self.SetValue(UserConfigs::Vfx.Value() ? "on" : "off");
        self.SetSize(UserConfigs::Vfx.Value() ? 20 : 10);
        self.SetColor(UserConfigs::Vfx.Value() ? Color::White() : Color{1, 0, 0, 1});
    });
    EXPECT_EQ(text.Value(), "on");
    UserConfigs::Vfx.SetValue(false);
    EXPECT_EQ(text.Component()->GetText(), "off");
    EXPECT_EQ(text.Size(), 10);
    EXPECT_EQ(text.Color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(&text.SetActive(false), &text);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
}

TEST_F(SettingBound, NothingIsCalledAfterTheComponentIsDestroyed) {
    UIText& text = MakeText();
    // Both counters reach 1 as soon as their action is added, so the expected values include that
    // call.
    int calledFirst = 0, calledOther = 0;
    text.AddListen(UserConfigs::Vfx).AddAction([&](UIText&) { ++calledFirst; });
    UIText& other = MakeText();
    other.AddListen(UserConfigs::Vfx).AddAction([&](UIText&) { ++calledOther; });

    DestroyImmediate(&text.GetGameObject());
    UserConfigs::Vfx.SetValue(false);
    EXPECT_EQ(calledFirst, 1);   // only the call when it was added
    EXPECT_EQ(calledOther, 2);   // the other one still listens
    // Unlike DestroyImmediate, this takes effect later; the step lets it finish before the setting
    // changes.
    Destroy(&other.GetGameObject());
    host.Step();
    UserConfigs::Vfx.SetValue(true);
    EXPECT_EQ(calledOther, 2);
}

TEST_F(SettingBound, AnEmptyKeyNeverChangesTheText) {
    UIText& text = MakeText();
    host.Step();
    text.GetGameObject().SetActive(false);
    text.GetGameObject().SetActive(true);
    host.Step();
    EXPECT_EQ(text.Value(), "template");
}

TEST_F(SettingBound, AKeyIsLookedUpWhenStartedAndOnEveryLaterShowButNotTheFirst) {
    UIText& text = MakeText("no.such.key");
    // Shown before its start: the text stays as the template has it.
    EXPECT_EQ(text.Value(), "template");
    host.Step();
    // Only the key's presence in the text is checked, not the exact wording shown for an unknown
    // key.
    const std::string looked = text.Value();
    EXPECT_NE(looked, "template");
    EXPECT_NE(looked.find("no.such.key"), std::string::npos);

    // Overwritten so that a fresh lookup shows: without one, "changed" would still stand after the
    // hide and show. No step follows, so the lookup happens while the object is being shown.
    text.SetValue("changed");
    text.GetGameObject().SetActive(false);
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(text.Value(), looked);
}

}  // namespace
