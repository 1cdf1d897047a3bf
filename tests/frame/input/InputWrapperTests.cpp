/*
 * Feeds simulated key and finger events through a test host into two input action sets and
 * compares what their receivers hear. The log types turn callbacks into a short text, so a run of
 * phases can be checked as one string. A test first checks the set's names, types and schemes,
 * then adds a receiver, enables the set and sends events. An event reaches the log in the
 * host.Step() after it, so the text is read only after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestHost.h"
#include "engine/input/InputActions.h"
#include "frame/input/GamePlayInputEscape.h"
#include "frame/input/GamePlayInputTouchAction.h"

namespace {

using engine::InputAction;
using engine::InputActionPhase;
using VodiVoza::GamePlayInputEscape;
using VodiVoza::GamePlayInputTouchAction;

// Shortens a phase to one letter, so a full press and release reads "SPC". The '?' makes a phase
// outside these three show up in the compared text instead of vanishing.
char Letter(InputActionPhase phase) {
    switch (phase) {
    case InputActionPhase::Started: return 'S';
    case InputActionPhase::Performed: return 'P';
    case InputActionPhase::Canceled: return 'C';
    default: return '?';
    }
}

struct EscapeLog : VodiVoza::IEscapeActions {
    std::string text;
    void OnEscape(const InputAction::CallbackContext& context) override { text += Letter(context.phase()); }
};

// Writes "<slot><phase>" for presses and "<slot>m" for moves.
struct TouchLog : VodiVoza::ITouchActions {
    std::string text;
    // The trailing space parts the entries, so a test can search for a run such as "0S 0P " within
    // a longer text.
    void Press(int slot, const InputAction::CallbackContext& c) { text += std::to_string(slot) + Letter(c.phase()) + ' '; }
    void Move(int slot, const InputAction::CallbackContext& c) {
        // Only the performed phase counts as a move; started and canceled callbacks of a position
        // action leave no mark.
        if (c.performed()) text += std::to_string(slot) + "m ";
    }
    void OnTouch0(const InputAction::CallbackContext& c) override { Press(0, c); }
    void OnTouch1(const InputAction::CallbackContext& c) override { Press(1, c); }
    void OnTouch2(const InputAction::CallbackContext& c) override { Press(2, c); }
    void OnTouch3(const InputAction::CallbackContext& c) override { Press(3, c); }
    void OnTouch4(const InputAction::CallbackContext& c) override { Press(4, c); }
    void OnTouch5(const InputAction::CallbackContext& c) override { Press(5, c); }
    void OnTouch6(const InputAction::CallbackContext& c) override { Press(6, c); }
    void OnTouch7(const InputAction::CallbackContext& c) override { Press(7, c); }
    void OnTouch8(const InputAction::CallbackContext& c) override { Press(8, c); }
    void OnTouch9(const InputAction::CallbackContext& c) override { Press(9, c); }
    void OnTouch0Position(const InputAction::CallbackContext& c) override { Move(0, c); }
    void OnTouch1Position(const InputAction::CallbackContext& c) override { Move(1, c); }
    void OnTouch2Position(const InputAction::CallbackContext& c) override { Move(2, c); }
    void OnTouch3Position(const InputAction::CallbackContext& c) override { Move(3, c); }
    void OnTouch4Position(const InputAction::CallbackContext& c) override { Move(4, c); }
    void OnTouch5Position(const InputAction::CallbackContext& c) override { Move(5, c); }
    void OnTouch6Position(const InputAction::CallbackContext& c) override { Move(6, c); }
    void OnTouch7Position(const InputAction::CallbackContext& c) override { Move(7, c); }
    void OnTouch8Position(const InputAction::CallbackContext& c) override { Move(8, c); }
    void OnTouch9Position(const InputAction::CallbackContext& c) override { Move(9, c); }
};

TEST(GamePlayInputEscape, EscapeButtonReportsPressAndRelease) {
    engine::TestHost host;
    GamePlayInputEscape input;
    EXPECT_EQ(input.asset->name(), "GamePlayInputEscape");
    // Compares addresses: the accessor and the lookup by path must give the very same action
    // object, not two equal ones.
    EXPECT_EQ(&input.Escape().escape(), input.FindAction("Escape/escape"));
    EXPECT_EQ(input.Escape().escape().type(), engine::InputActionType::Button);
    ASSERT_EQ(input.bindings().size(), 1u);
    EXPECT_EQ(input.bindings()[0].path, "<Keyboard>/escape");
    EXPECT_TRUE(input.controlSchemes().empty());

    EscapeLog log;
    EscapeLog second;
    input.Escape().AddCallbacks(&log);
    input.Escape().AddCallbacks(&log);  // once only
    input.Escape().AddCallbacks(nullptr);
    input.Enable();
    EXPECT_TRUE(input.Escape().enabled());
    host.PressKey(engine::KeyCode::Escape);
    host.Step();
    // One step brings both started and performed. Had the second AddCallbacks registered the log
    // again, each letter would stand here twice.
    EXPECT_EQ(log.text, "SP");
    host.ReleaseKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_EQ(log.text, "SPC");

    input.Escape().SetCallbacks(&second);  // replaces every receiver
    // Press and release fall into the same step here, and the new receiver still hears all three
    // phases.
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_EQ(log.text, "SPC");
    EXPECT_EQ(second.text, "SPC");
    input.Escape().RemoveCallbacks(&second);

    input.Dispose();
    input.Enable();  // a disposed set stays off
    EXPECT_FALSE(input.Escape().enabled());
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_EQ(second.text, "SPC");
}

TEST(GamePlayInputTouchAction, SlotsFollowFingers) {
    engine::TestHost host;
    GamePlayInputTouchAction input;
    // Ten presses and ten positions, presses first: index 9 is the last press and index 10 the
    // first position.
    EXPECT_EQ(input.actions().size(), 20u);
    EXPECT_EQ(input.actions()[9]->name(), "Touch9");
    EXPECT_EQ(input.actions()[10]->name(), "Touch0Position");
    EXPECT_EQ(input.Touch().Touch0().expectedControlType(), "");
    EXPECT_EQ(input.Touch().Touch5().expectedControlType(), "Button");
    EXPECT_EQ(input.Touch().Touch9().expectedControlType(), "");
    EXPECT_EQ(input.Touch().Touch3().interactions(), "Press(behavior=2)");
    EXPECT_EQ(input.Touch().Touch7Position().type(), engine::InputActionType::PassThrough);
    EXPECT_EQ(input.PCScheme().bindingGroup, "PC");
    ASSERT_EQ(input.PCScheme().deviceRequirements.size(), 1u);
    EXPECT_EQ(input.PCScheme().deviceRequirements[0].controlPath, "<Keyboard>");
    EXPECT_TRUE(input.MOBILEScheme().deviceRequirements.empty());

    TouchLog log;
    input.Touch().AddCallbacks(&log);
    input.Enable();
    // The finger ids 4 and 8 differ from the slots on purpose: slots go by order of arrival, so id
    // 4 gets slot 0 and id 8 gets slot 1.
    host.PressTouch({10, 10}, 4);
    host.Step();
    host.PressTouch({300, 200}, 8);  // a second finger while the first is held
    host.Step();
    host.MoveTouch({20, 30}, 4);
    host.Step();
    EXPECT_EQ(input.Touch().Touch0Position().ReadValue<engine::Vector2>(), (engine::Vector2{20, 30}));
    host.ReleaseTouch({20, 30}, 4);
    host.ReleaseTouch({300, 200}, 8);
    host.Step();
    const std::string text = log.text;
    // Searches for pieces instead of the whole text, since moves may be logged between presses and
    // releases. "0S 0P " still demands that the two phases follow each other directly.
    EXPECT_NE(text.find("0S 0P "), std::string::npos) << text;
    EXPECT_NE(text.find("1S 1P "), std::string::npos) << text;
    EXPECT_NE(text.find("0m "), std::string::npos) << text;
    EXPECT_NE(text.find("0C "), std::string::npos) << text;
    EXPECT_NE(text.find("1C "), std::string::npos) << text;
    // Both pieces were found above, so the smaller position means that the first finger began
    // first.
    EXPECT_LT(text.find("0S"), text.find("1S"));
    input.Touch().RemoveCallbacks(&log);
}

}  // namespace
