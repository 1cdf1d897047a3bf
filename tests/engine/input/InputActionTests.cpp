/*
 * Drives input actions from simulated keys and touches and checks which notifications they raise,
 * in what order and with what values. In the tests that run frames, an action set is built in code
 * or from a JSON description, input is queued on a TestHost, and Step() runs the frame that
 * delivers it. PhaseLog turns the started, performed and canceled notifications into a short
 * string such as "SP|C|", so a whole sequence is compared at once. The order of calls matters:
 * listeners go on before Enable(), and an expectation about an input comes after the Step() that
 * delivers it. Other tests check lookups in a parsed description, refused descriptions, logged
 * warnings and the polling rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/StaticState.h"
#include "engine/core/TestHost.h"
#include "engine/input/InputActions.h"
#include "engine/input/Keyboard.h"

using namespace engine;

namespace {

// The touch description the game embeds: ten press slots with the press-and-release interaction and ten
// position slots, two control schemes.
std::string TouchDescription() {
    using nlohmann::ordered_json;
    // Ordered JSON keeps the keys in the order written here. The two arrays fill in step, press
    // before position, so the binding for touch n sits at index 2n and its position at 2n + 1; the
    // FindBinding test counts on this.
    ordered_json actions = ordered_json::array(), bindings = ordered_json::array();
    for (int i = 0; i < 10; ++i) {
        std::string n = std::to_string(i);
        // Slots 0, 8 and 9 get a blank control type and slots 1 to 7 get "Button". The parser has
        // to keep the blank as it stands, which is checked on Touch0 against Touch3.
        std::string control = (i == 0 || i >= 8) ? "" : "Button";
        actions.push_back({{"name", "Touch" + n}, {"type", "Button"}, {"id", "id-touch" + n},
                           {"expectedControlType", control}, {"processors", ""},
                           {"interactions", "Press(behavior=2)"}, {"initialStateCheck", true}});
        actions.push_back({{"name", "Touch" + n + "Position"}, {"type", "PassThrough"}, {"id", "id-position" + n},
                           {"expectedControlType", "Vector2"}, {"processors", ""}, {"interactions", ""},
                           {"initialStateCheck", false}});
        // The press binding belongs to both scheme groups, while the position binding below has
        // none. The binding mask test relies on that difference: a mask for one group keeps the
        // presses and drops the positions.
        bindings.push_back({{"name", ""}, {"id", "b-touch" + n}, {"path", "<Touchscreen>/touch" + n + "/press"},
                            {"interactions", "Press(behavior=2)"}, {"processors", ""}, {"groups", "PC;MOBILE"},
                            {"action", "Touch" + n}, {"isComposite", false}, {"isPartOfComposite", false}});
        bindings.push_back({{"name", ""}, {"id", "b-position" + n}, {"path", "<Touchscreen>/touch" + n + "/position"},
                            {"interactions", ""}, {"processors", ""}, {"groups", ""}, {"action", "Touch" + n + "Position"},
                            {"isComposite", false}, {"isPartOfComposite", false}});
    }
    ordered_json keyboard = {{"devicePath", "<Keyboard>"}, {"isOptional", false}, {"isOR", false}};
    // The doubled braces matter. nlohmann reads a list of string-led pairs as an object, so one
    // more layer is needed to make "maps", "controlSchemes" and "devices" arrays even when they
    // hold a single entry.
    ordered_json description = {
        {"name", "GamePlayInputTouchAction"},
        {"maps", {{{"name", "Touch"}, {"id", "map-touch"}, {"actions", actions}, {"bindings", bindings}}}},
        {"controlSchemes",
         {{{"name", "PC"}, {"bindingGroup", "PC"}, {"devices", {keyboard}}},
          {{"name", "MOBILE"}, {"bindingGroup", "MOBILE"}, {"devices", ordered_json::array()}}}}};
    return description.dump();
}

// The smallest useful set: one button on one key, no groups and an empty scheme list, so it also
// shows that a description without control schemes is accepted.
const char* kEscapeDescription = R"j({"name": "GamePlayInputEscape", "maps": [{"name": "Escape", "id": "m", "actions": [
    {"name": "escape", "type": "Button", "id": "a", "expectedControlType": "Button", "processors": "", "interactions": "",
     "initialStateCheck": false}], "bindings": [{"name": "", "id": "b", "path": "<Keyboard>/escape", "interactions": "",
     "processors": "", "groups": "", "action": "escape", "isComposite": false, "isPartOfComposite": false}]}],
    "controlSchemes": []})j";

// Phases that should not reach a listener come out as '?', so an unexpected one shows up in the
// compared string instead of being lost.
char Letter(InputActionPhase phase) {
    switch (phase) {
    case InputActionPhase::Started: return 'S';
    case InputActionPhase::Performed: return 'P';
    case InputActionPhase::Canceled: return 'C';
    default: return '?';
    }
}

// Writes every notification of an action: one letter a phase, '|' between frames.
struct PhaseLog {
    std::string text;
    // Runs parallel to the letters, so contexts[i] belongs to text[i], but just as long as
    // EndFrame() has not put a separator into the text.
    std::vector<InputCallbackContext> contexts;
    // Declared last and therefore destroyed first, while the text and contexts that the callbacks
    // write to still exist.
    Subscriptions subscriptions;

    // The callbacks keep a pointer to this log, so it must stay at the same address once it
    // listens. Copying or moving it afterwards would leave them writing to the old object.
    void Listen(InputAction& action) {
        // One lambda serves the three events and takes its letter from the context. An event
        // raised with the wrong phase in its context therefore fails the comparison.
        auto write = [this](const InputCallbackContext& context) {
            text += Letter(context.phase());
            contexts.push_back(context);
        };
        subscriptions += action.started.Subscribe(write);
        subscriptions += action.performed.Subscribe(write);
        subscriptions += action.canceled.Subscribe(write);
    }
    void EndFrame() { text += '|'; }
};

enum class Op { None, KeyDown, KeyUp, KeyTap, TouchDown, TouchMove, TouchUp, Tap };
// The defaults make an empty {} a frame without input, which the case tables use to let a frame
// pass while a key is held.
struct Input1 {
    Op op = Op::None;
    float x = 0.0f;
    float y = 0.0f;
    int32_t finger = 0;
};

// Hands one input to the host without running a frame; the caller has to Step() afterwards. Key
// operations ignore the point and finger, and touch operations ignore the key, which is why the
// touch cases can pass KeyCode::None.
void Feed(TestHost& host, const Input1& input, KeyCode key) {
    Vector2 point{input.x, input.y};
    switch (input.op) {
    case Op::KeyDown: host.PressKey(key); break;
    case Op::KeyUp: host.ReleaseKey(key); break;
    case Op::KeyTap: host.TapKey(key); break;
    case Op::TouchDown: host.PressTouch(point, input.finger); break;
    case Op::TouchMove: host.MoveTouch(point, input.finger); break;
    case Op::TouchUp: host.ReleaseTouch(point, input.finger); break;
    case Op::Tap: host.Tap(point, input.finger); break;
    case Op::None: break;
    }
}

// Walks a table of binding path, action type and interaction, each with its own frames of input
// and the expected log.
TEST(InputActions, PhasesByBindingTypeAndInteraction) {
    struct Case {
        const char* path;
        InputActionType type;
        const char* interactions;
        KeyCode key;
        std::vector<Input1> frames;  // one input a frame
        // One '|' ends each frame, so "SP||C|" reads: started and performed in frame one, nothing
        // in frame two, canceled in frame three.
        const char* expected;
    };
    // The rows differ in small ways worth knowing. A button starts and performs on the press and
    // cancels on the release, but Press(behavior=1) holds "performed" back until the release and
    // gives no cancel: down, up, down is "S|P|S|". A pass-through action reports changes as
    // "performed" alone. A touch position stays silent when the finger moves to the point it is
    // already at, while a delta stays silent on touch-down and reports both the move and the lift.
    const Case cases[] = {
        {"<Keyboard>/escape", InputActionType::Button, "", KeyCode::Escape,
         {{Op::KeyDown}, {}, {Op::KeyUp}}, "SP||C|"},
        {"<Keyboard>/escape", InputActionType::Button, "Press(behavior=2)", KeyCode::Escape,
         {{Op::KeyDown}, {Op::KeyUp}}, "SP|C|"},
        {"<Keyboard>/d", InputActionType::Button, "", KeyCode::D, {{Op::KeyTap}}, "SPC|"},
        {"<Keyboard>/d", InputActionType::Button, "", KeyCode::F, {{Op::KeyTap}}, "|"},
        {"<Keyboard>/leftShift", InputActionType::Button, "Press(behavior=0)", KeyCode::LeftShift,
         {{Op::KeyDown}, {Op::KeyUp}}, "SP|C|"},
        {"<Keyboard>/1", InputActionType::Button, "Press(behavior=1)", KeyCode::Alpha1,
         {{Op::KeyDown}, {Op::KeyUp}, {Op::KeyDown}}, "S|P|S|"},
        {"<Keyboard>/anyKey", InputActionType::Button, "", KeyCode::Q, {{Op::KeyDown}, {Op::KeyUp}}, "SP|C|"},
        {"<Keyboard>/space", InputActionType::Value, "", KeyCode::Space, {{Op::KeyDown}, {Op::KeyUp}}, "SP|C|"},
        {"<Keyboard>/space", InputActionType::PassThrough, "", KeyCode::Space, {{Op::KeyDown}, {Op::KeyUp}}, "P|P|"},
        {"<Touchscreen>/touch0/press", InputActionType::Button, "Press(behavior=2)", KeyCode::None,
         {{Op::TouchDown, 5, 5}, {Op::TouchMove, 9, 9}, {Op::TouchUp, 9, 9}}, "SP||C|"},
        {"<Touchscreen>/touch0/press", InputActionType::Button, "Press(behavior=2)", KeyCode::None,
         {{Op::Tap, 5, 5}, {}}, "SPC||"},
        {"<Touchscreen>/touch1/press", InputActionType::Button, "", KeyCode::None, {{Op::Tap, 5, 5}}, "|"},
        {"<Touchscreen>/touch0/position", InputActionType::PassThrough, "", KeyCode::None,
         {{Op::TouchDown, 5, 5}, {Op::TouchMove, 9, 9}, {Op::TouchMove, 9, 9}, {Op::TouchUp, 9, 9}}, "P|P|||"},
        {"<Touchscreen>/touch0/delta", InputActionType::PassThrough, "", KeyCode::None,
         {{Op::TouchDown, 5, 5}, {Op::TouchMove, 9, 9}, {Op::TouchUp, 9, 9}}, "|P|P|"},
        {"<Touchscreen>/primaryTouch/press", InputActionType::Button, "", KeyCode::None,
         {{Op::TouchDown, 5, 5}, {Op::TouchUp, 5, 5}}, "SP|C|"},
        {"<Pointer>/position", InputActionType::PassThrough, "", KeyCode::None, {{Op::TouchDown, 5, 5}}, "P|"},
        {"<Touchscreen>/touch0/position", InputActionType::Value, "", KeyCode::None,
         {{Op::TouchDown, 5, 5}, {Op::TouchMove, 9, 9}}, "SP|P|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << static_cast<int>(c.type) << " " << c.interactions);
        ResetStaticState();  // no finger positions left from the last case
        // A new host and asset for every row, so a key or finger still down at the end of one row,
        // as in the behavior=1 case, cannot reach the next.
        TestHost host;
        InputActionAsset asset("test");
        // The action is a reference into the asset, which owns it; it is valid for as long as the
        // asset lives.
        InputAction& action = asset.AddActionMap("Map").AddAction("Act", c.type, c.path, c.interactions);
        PhaseLog log;
        log.Listen(action);
        // Enabled after listening and before the first input, so nothing is missed and no control
        // is held at the moment of enabling.
        action.Enable();
        for (const Input1& input : c.frames) {
            Feed(host, input, c.key);
            host.Step();
            log.EndFrame();
        }
        EXPECT_EQ(log.text, c.expected);
    }
}

// Follows one finger down, along and up, then examines the stored contexts once the gesture is
// over.
TEST(InputActions, CallbacksCarryPhaseValueAndEventTime) {
    TestHost host;
    InputActionAsset asset;
    auto& map = asset.AddActionMap("Touch");
    InputAction& press = map.AddAction("Touch0", InputActionType::Button, "<Touchscreen>/touch0/press", "Press(behavior=2)");
    InputAction& position = map.AddAction("Touch0Position", InputActionType::PassThrough, "<Touchscreen>/touch0/position");
    PhaseLog presses, positions;
    presses.Listen(press);
    positions.Listen(position);
    Vector2 positionAtPress;
    // Reads the other action from inside the press callback, as game code does to learn where a
    // touch began. It would see a stale point if the press were delivered first.
    auto sub = press.started.Subscribe([&](const InputCallbackContext&) { positionAtPress = position.ReadValue<Vector2>(); });
    asset.Enable();

    // Lets a few frames go by first, so the press does not fall on the very first frame.
    host.Step(3);
    host.PressTouch({120, 340});
    host.Step();
    // Taken right after the step that delivered the press, and expected to equal the time carried
    // by that press's context.
    double downAt = TestHost::Now();
    host.MoveTouch({130, 350});
    host.Step();
    host.ReleaseTouch({130, 350});
    host.Step();
    double upAt = TestHost::Now();

    EXPECT_EQ(positionAtPress, (Vector2{120, 340}));  // the position is fed before the press
    // An ASSERT, because the lines below index three contexts and would run past the end if fewer
    // had arrived.
    ASSERT_EQ(presses.text, "SPC");
    EXPECT_TRUE(presses.contexts[0].started());
    EXPECT_DOUBLE_EQ(presses.contexts[0].time(), downAt);
    // Read after the finger has lifted, yet still 1: a stored context answers with the value of
    // its own notification, not with the current state of the control.
    EXPECT_FLOAT_EQ(presses.contexts[1].ReadValue<float>(), 1.0f);
    EXPECT_TRUE(presses.contexts[1].ReadValueAsButton());
    EXPECT_TRUE(presses.contexts[2].canceled());
    EXPECT_DOUBLE_EQ(presses.contexts[2].time(), upAt);
    // The cancel carries two times, its own and that of the press which began the interaction.
    // Their difference is how long the touch was held.
    EXPECT_DOUBLE_EQ(presses.contexts[2].startTime(), downAt);
    EXPECT_FLOAT_EQ(presses.contexts[2].ReadValue<float>(), 0.0f);
    EXPECT_EQ(presses.contexts[2].action(), &press);

    // Two reports for three inputs: the press and the move. The lift happens at the point of the
    // move, so the position has not changed.
    ASSERT_EQ(positions.text, "PP");
    EXPECT_EQ(positions.contexts[1].ReadValue<Vector2>(), (Vector2{130, 350}));
    // Reading a two-axis value as a float gives its length, here the root of 16900 + 122500, about
    // 373.4.
    EXPECT_FLOAT_EQ(positions.contexts[1].ReadValue<float>(), std::sqrt(130.0f * 130.0f + 350.0f * 350.0f));
    EXPECT_EQ(position.ReadValue<Vector2>(), (Vector2{130, 350}));  // kept after the finger lifts
}

// Checks that a finger keeps its slot for as long as it is down, whatever the other fingers do,
// and that a freed slot is the next one handed out.
TEST(InputActions, FingersTakeTheLowestFreeSlot) {
    TestHost host;
    auto asset = InputActionAsset::FromJson(TouchDescription());
    ASSERT_TRUE(asset);
    // Sized up front and not grown later, because the listening callbacks point at the logs and a
    // reallocation would move them.
    std::vector<PhaseLog> presses(3);
    // Passing true makes an unknown name throw, so the result can be dereferenced without a null
    // check.
    for (int i = 0; i < 3; ++i) presses[i].Listen(*asset->FindAction("Touch/Touch" + std::to_string(i), true));
    InputAction* position0 = asset->FindAction("Touch0Position");
    InputAction* position1 = asset->FindAction("Touch1Position");
    asset->Enable();

    host.PressTouch({10, 10}, 7);  // finger ids do not choose slots
    host.Step();
    host.PressTouch({400, 200}, 3);
    host.Step();
    EXPECT_EQ(presses[0].text, "SP");
    EXPECT_EQ(presses[1].text, "SP");
    EXPECT_EQ(position1->ReadValue<Vector2>(), (Vector2{400, 200}));
    // Finger 3 moves in the same frame in which finger 7 leaves slot 0. It must stay in slot 1 and
    // not slide down to fill the gap, which the next position check would show.
    host.MoveTouch({410, 220}, 3);
    host.ReleaseTouch({10, 10}, 7);
    host.Step();
    EXPECT_EQ(presses[0].text, "SPC");
    EXPECT_EQ(position1->ReadValue<Vector2>(), (Vector2{410, 220}));
    host.PressTouch({50, 60}, 9);  // slot 0 is free again
    host.Step();
    // The new finger starts a second press on slot 0, while slot 1 still shows its first, unbroken
    // one and slot 2 was not touched.
    EXPECT_EQ(presses[0].text, "SPCSP");
    EXPECT_EQ(presses[1].text, "SP");
    EXPECT_EQ(presses[2].text, "");
    EXPECT_EQ(position0->ReadValue<Vector2>(), (Vector2{50, 60}));
    EXPECT_TRUE(asset->FindAction("Touch1")->IsPressed());
}

// Two actions share one key and differ just in the last argument, the initial state check. That
// separates what enabling does to a held key from what a fresh press does.
TEST(InputActions, EnableAndDisable) {
    TestHost host;
    InputActionAsset asset;
    auto& map = asset.AddActionMap("Keys");
    InputAction& checked = map.AddAction("Checked", InputActionType::Button, "<Keyboard>/k", "", "", true);
    InputAction& plain = map.AddAction("Plain", InputActionType::Button, "<Keyboard>/k");
    PhaseLog checkedLog, plainLog;
    checkedLog.Listen(checked);
    plainLog.Listen(plain);

    host.PressKey(KeyCode::K);  // nothing listens yet
    host.Step();
    EXPECT_FALSE(asset.enabled());
    asset.Enable();
    EXPECT_TRUE(map.enabled());
    // Enable() itself notifies nobody; the held key is looked at in the frame that follows.
    EXPECT_EQ(checkedLog.text, "");
    host.Step();  // the initial state check sees the held key; the plain action does not
    EXPECT_EQ(checkedLog.text, "SP");
    EXPECT_EQ(plainLog.text, "");
    host.ReleaseKey(KeyCode::K);
    host.Step();
    EXPECT_EQ(checkedLog.text, "SPC");
    // The plain action did not start while the key was held, so the release gives it nothing to
    // cancel. It needs a fresh press first.
    EXPECT_EQ(plainLog.text, "");

    host.PressKey(KeyCode::K);
    host.Step();
    EXPECT_EQ(plainLog.text, "SP");
    EXPECT_TRUE(plain.WasPressedThisFrame());
    plain.Disable();  // under way: it cancels
    // The cancel arrives inside Disable(), before another frame runs, so a listener must be ready
    // to be called from there.
    EXPECT_EQ(plainLog.text, "SPC");
    EXPECT_EQ(plain.phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(plain.IsPressed());
    host.ReleaseKey(KeyCode::K);
    host.Step();
    EXPECT_EQ(plainLog.text, "SPC");
    // Disabling one action leaves its neighbour in the map running: the checked action still gets
    // its cancel from this release, while the disabled one stays at "SPC".
    EXPECT_EQ(checkedLog.text, "SPCSPC");
    asset.Disable();
    EXPECT_FALSE(asset.enabled());
    host.TapKey(KeyCode::K);
    host.Step();
    EXPECT_EQ(checkedLog.text, "SPCSPC");
}

// Covers lookups by "Map/Action", by bare name and by an id in braces, along with the contents of
// the parsed actions, bindings and schemes.
TEST(InputActions, DescriptionsBuildActionSets) {
    auto touch = InputActionAsset::FromJson(TouchDescription());
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->name(), "GamePlayInputTouchAction");
    InputActionMap* map = touch->FindActionMap("Touch", true);
    // Ten presses and ten positions, each with one binding, so the counts agree at map and asset
    // level.
    EXPECT_EQ(map->actions().size(), 20u);
    EXPECT_EQ(touch->actions().size(), 20u);
    EXPECT_EQ(touch->bindings().size(), 20u);
    InputAction* touch3 = touch->FindAction("Touch/Touch3", true);
    EXPECT_EQ(touch3->type(), InputActionType::Button);
    EXPECT_EQ(touch3->interactions(), "Press(behavior=2)");
    EXPECT_TRUE(touch3->initialStateCheck());
    EXPECT_EQ(touch3->expectedControlType(), "Button");
    EXPECT_EQ(touch->FindAction("Touch0")->expectedControlType(), "");
    EXPECT_EQ(touch->FindAction("{id-position3}"), touch->FindAction("Touch3Position"));
    EXPECT_EQ(touch->FindAction("Touch3Position")->type(), InputActionType::PassThrough);
    ASSERT_EQ(touch3->bindings().size(), 1u);
    EXPECT_EQ(touch3->bindings()[0].path, "<Touchscreen>/touch3/press");
    EXPECT_EQ(touch3->bindings()[0].groups, "PC;MOBILE");
    EXPECT_TRUE(touch->Contains(touch3));
    // A missing name gives null by default and throws std::invalid_argument when the second
    // argument is true; the lines below check the same for maps.
    EXPECT_EQ(touch->FindAction("Touch10"), nullptr);
    EXPECT_THROW(touch->FindAction("Touch10", true), std::invalid_argument);
    EXPECT_THROW(touch->FindActionMap("Escape", true), std::invalid_argument);

    ASSERT_EQ(touch->controlSchemes().size(), 2u);
    EXPECT_EQ(touch->FindControlSchemeIndex("MOBILE"), 1);
    EXPECT_EQ(touch->FindControlSchemeIndex("TV"), -1);
    EXPECT_EQ(touch->controlSchemes()[0].bindingGroup, "PC");
    ASSERT_EQ(touch->controlSchemes()[0].deviceRequirements.size(), 1u);
    EXPECT_EQ(touch->controlSchemes()[0].deviceRequirements[0].controlPath, "<Keyboard>");

    InputAction* found = nullptr;
    // The result is the binding's index within the whole asset, and the out parameter receives its
    // action. Index 0 is the Touch0 press, the first binding in the MOBILE group.
    EXPECT_EQ(touch->FindBinding(InputBinding::MaskByGroup("MOBILE"), found), 0);
    EXPECT_EQ(found, touch->FindAction("Touch0"));
    InputBinding byPath;
    byPath.path = "<Touchscreen>/touch2/position";
    // Two bindings for each of touches 0 and 1 come first, then the press of touch 2, so its
    // position binding is number 5.
    EXPECT_EQ(touch->FindBinding(byPath, found), 5);
    EXPECT_EQ(found, touch->FindAction("Touch2Position"));
    // The pointer still holds the action from the search before, so this also shows that a miss
    // sets it back to null.
    EXPECT_EQ(touch->FindBinding(InputBinding::MaskByGroup("TV"), found), -1);
    EXPECT_EQ(found, nullptr);

    auto escape = InputActionAsset::FromJson(kEscapeDescription);
    ASSERT_TRUE(escape);
    EXPECT_TRUE(escape->controlSchemes().empty());
    EXPECT_NE(escape->FindAction("Escape/escape"), nullptr);
    // An action of one set is not found in another, even though both sets are alive.
    EXPECT_FALSE(escape->Contains(touch3));
}

TEST(InputActions, TheEscapeActionReleasesOnTheBackKey) {
    TestHost host;
    auto escape = InputActionAsset::FromJson(kEscapeDescription);
    ASSERT_TRUE(escape);
    int backs = 0;
    // Counts cancels, which for this button come on the release. Holding the key down therefore
    // does not trigger the back action yet.
    auto sub = escape->FindAction("escape", true)->canceled.Subscribe([&](const InputCallbackContext&) { ++backs; });
    escape->Enable();
    host.PressKey(KeyCode::Escape);
    host.Step();
    EXPECT_EQ(backs, 0);
    host.ReleaseKey(KeyCode::Escape);
    host.Step();
    EXPECT_EQ(backs, 1);
}

// Narrows the active bindings in two ways, by group and by device, and checks that both can change
// while the asset is enabled.
TEST(InputActions, BindingMaskAndDevicesChooseBindings) {
    TestHost host;
    auto asset = InputActionAsset::FromJson(TouchDescription());
    ASSERT_TRUE(asset);
    PhaseLog press, position;
    press.Listen(*asset->FindAction("Touch0"));
    position.Listen(*asset->FindAction("Touch0Position"));
    asset->SetBindingMask(InputBinding::MaskByGroup("PC"));
    asset->Enable();
    host.Tap({1, 1});
    host.Step();
    EXPECT_EQ(press.text, "SPC");
    EXPECT_EQ(position.text, "");  // the position binding belongs to no group
    asset->SetBindingMask(std::nullopt);
    // The mask is lifted, but with just the keyboard allowed the touch bindings go quiet, so the
    // second tap leaves both logs as they were.
    asset->SetDevices(std::vector<std::string>{"Keyboard"});
    host.Tap({2, 2});
    host.Step();
    EXPECT_EQ(press.text, "SPC");
    asset->SetDevices(std::nullopt);
    host.Tap({3, 3});
    host.Step();
    EXPECT_EQ(press.text, "SPCSPC");
    // One report from three taps: the mask kept the first from this action and the device list the
    // second.
    EXPECT_EQ(position.text, "P");
}

// Each broken description must yield null and a message containing the given fragment. Matching a
// fragment lets the rest of the wording change.
TEST(InputActions, BadDescriptionsAreRefused) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"maps": {}})", "'maps' is not an array"},
        {R"({"maps": [{"actions": []}]})", "an action map has no name"},
        {R"({"maps": [{"name": "M", "actions": [{"type": "Button"}]}]})", "has no name or an unknown type"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Trigger"}]}]})", "unknown type"},
        {R"({"maps": [{"name": "M", "bindings": [3]}]})", "is not an object"},
        {R"({"maps": [], "controlSchemes": [{"bindingGroup": "X"}]})", "a control scheme has no name"},
    };
    // Swallows the log output that the refused descriptions may cause.
    Logger::SetSink([](LogLevel, std::string_view) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(InputActionAsset::FromJson(c.json, &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Starts with old text in it, to show that a successful parse clears the message. A
    // description with a name and no maps counts as valid.
    std::string error = "stale";
    EXPECT_NE(InputActionAsset::FromJson(R"({"name": "empty"})", &error), nullptr);
    EXPECT_EQ(error, "");
}

TEST(InputActions, UnknownPathsAndInteractionsAreLoggedAndMatchNothing) {
    std::vector<std::string> lines;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        // The line is a view, so it is copied into a string before the call returns. Filtering by
        // level keeps other messages from upsetting the count below.
        if (level == LogLevel::Warning) lines.emplace_back(line);
    });
    TestHost host;
    InputActionAsset asset;
    auto& map = asset.AddActionMap("M");
    InputAction& action = map.AddAction("A", InputActionType::Button, "<Gamepad>/buttonSouth");
    action.AddBinding("<Touchscreen>/touch12/press");
    action.AddBinding("<Keyboard>/k", "Hold(duration=1)");
    action.AddBinding("<Keyboard>/j", "Press(behavior=7)");
    // Names an action that the map does not have, so it has nothing to attach to and should cause
    // a warning instead of an error.
    InputBinding stray;
    stray.path = "<Keyboard>/q";
    stray.action = "Missing";
    map.AddBinding(stray);
    // One warning for each bad binding, in the order added: the gamepad path, the touch slot 12,
    // the Hold interaction, the behavior 7 and the stray. The indexing below needs all five, hence
    // the ASSERT.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("<Gamepad>/buttonSouth"), std::string::npos);
    EXPECT_NE(lines[1].find("touch12"), std::string::npos);
    EXPECT_NE(lines[2].find("Hold(duration=1)"), std::string::npos);
    // The message spells the word differently from the description's "behavior", so the search
    // text has to follow the message.
    EXPECT_NE(lines[3].find("behaviour '7'"), std::string::npos);
    EXPECT_NE(lines[4].find("names no action"), std::string::npos);

    PhaseLog log;
    log.Listen(action);
    action.Enable();
    host.PressKey(KeyCode::K);  // the unknown interaction is left out: a plain button
    host.Step();
    host.ReleaseKey(KeyCode::K);
    host.Step();
    EXPECT_EQ(log.text, "SPC");
}

// Changes the subscriptions, the action and finally the whole asset from inside a running
// notification, which the dispatch code has to survive.
TEST(InputActions, CallbacksMayUnsubscribeDisableOrDestroy) {
    TestHost host;
    auto asset = std::make_unique<InputActionAsset>();
    InputAction& action = asset->AddActionMap("M").AddAction("A", InputActionType::Button, "<Keyboard>/a");
    InputAction& other = asset->FindActionMap("M")->AddAction("B", InputActionType::Button, "<Keyboard>/a");
    // Records who was called: 1 and 2 are the two "started" listeners in order of subscription, p
    // is "performed" and c is "canceled".
    std::string heard;
    // Declared ahead of the assignment because the callback captures it by reference and disposes
    // of it while it runs.
    Subscription first;
    first = action.started.Subscribe([&](const InputCallbackContext&) {
        heard += '1';
        first.Dispose();  // ends itself mid-notification
    });
    Subscription second = action.started.Subscribe([&](const InputCallbackContext&) { heard += '2'; });
    Subscription disabler = action.performed.Subscribe([&](const InputCallbackContext&) { heard += 'p'; });
    Subscription cancels = action.canceled.Subscribe([&](const InputCallbackContext&) { heard += 'c'; });
    asset->Enable();
    host.TapKey(KeyCode::A);
    host.Step();
    host.TapKey(KeyCode::A);
    host.Step();
    // The first tap gives "12pc". Listener 1 has then removed itself without making listener 2
    // miss its turn, and the second tap gives "2pc".
    EXPECT_EQ(heard, "12pc2pc");
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(action.started.Count(), 1u);

    // Disabling inside "started" cancels at once and skips "performed".
    heard.clear();
    Subscription stopper = action.started.Subscribe([&](const InputCallbackContext&) { action.Disable(); });
    host.TapKey(KeyCode::A);
    host.Step();
    // The stopper subscribed after listener 2, so '2' is heard before the action is disabled. The
    // 'c' comes from that Disable() call, and no 'p' follows.
    EXPECT_EQ(heard, "2c");
    stopper.Dispose();

    // Destroying the whole set from a callback; later actions bound to the same key are skipped safely.
    other.Disable();
    // The stopper left this action disabled, so it has to be enabled again before the last part.
    action.Enable();
    other.Enable();  // now after `action` in notification order
    int otherHeard = 0;
    Subscription otherSub = other.started.Subscribe([&](const InputCallbackContext&) { ++otherHeard; });
    // After this runs, the references to both actions dangle. The rest of the test may touch just
    // the asset pointer, the counter, the host and the subscription handles.
    Subscription destroyer = action.started.Subscribe([&](const InputCallbackContext&) { asset.reset(); });
    host.PressKey(KeyCode::A);
    host.Step();
    EXPECT_EQ(asset, nullptr);
    EXPECT_EQ(otherHeard, 0);
    // Handles that outlive their action end quietly.
    destroyer.Dispose();
    second.Dispose();
    // Lets the key go with the action set gone, so a frame with input runs after the destruction
    // as well.
    host.ReleaseKey(KeyCode::A);
    host.Step();
}

TEST(InputActions, AnyKeyCaptureReadsTheKeyOfItsEvent) {
    TestHost host;
    InputActionAsset asset;
    InputAction& any = asset.AddActionMap("Keyboard").AddAction("Any", InputActionType::PassThrough, "<Keyboard>/anyKey");
    std::vector<Key> captured;
    auto sub = any.performed.Subscribe([&](const InputCallbackContext& context) {
        // A pass-through action also reports the release, with value 0. Without this test the tap
        // would capture once more on its way up.
        if (context.ReadValue<float>() > 0.0f) captured.push_back(Keyboard::FirstKeyHeld());
    });
    any.Enable();
    host.TapKey(KeyCode::K);  // down and up within one frame: still read as held while reported
    host.Step();
    host.PressKey(KeyCode::Escape);
    host.PressKey(KeyCode::Q);  // anyKey is already held: no new report
    host.Step();
    EXPECT_EQ(Keyboard::FirstKeyHeld(), Key::Q);  // Q (30) comes before Escape (60)
    EXPECT_TRUE(Keyboard::IsPressed(Key::Escape));
    // Two captures from three keys: K from its tap, then Escape, which was the one key down when
    // its event was reported. Q arrived while anyKey was already held.
    EXPECT_EQ(captured, (std::vector<Key>{Key::K, Key::Escape}));
}

TEST(InputActions, PollingFrequencyTakesOnlyPositiveRates) {
    Logger::SetSink([](LogLevel, std::string_view) {});
    EXPECT_FLOAT_EQ(InputSystem::pollingFrequency(), 60.0f);
    InputSystem::SetPollingFrequency(120.0f);
    EXPECT_FLOAT_EQ(InputSystem::pollingFrequency(), 120.0f);
    // NaN and infinity need their own handling: NaN fails every ordered comparison, so a check for
    // "zero or less" would let it through, and infinity is greater than zero.
    for (float bad : {0.0f, -30.0f, std::nanf(""), INFINITY}) InputSystem::SetPollingFrequency(bad);
    EXPECT_FLOAT_EQ(InputSystem::pollingFrequency(), 120.0f);
    // Puts the shared rate back to its default of 60, which the first expectation of this test
    // also depends on.
    InputSystem::Reset();
    EXPECT_FLOAT_EQ(InputSystem::pollingFrequency(), 60.0f);
}

}  // namespace
