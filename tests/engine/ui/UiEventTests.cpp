/*
 * Drives the event system with simulated touches, wheel turns, keys and text, and checks which
 * objects hear of them and in what order. EventLog and Forwarder add a line to one shared list for
 * the calls they get, and tests compare that list with the sequence they expect; button tests
 * count clicks through listeners instead. The last test works without a host: it invokes a UiEvent
 * directly and collects what is logged in a sink.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

using namespace engine;

namespace {

// One list for all handlers, so the order of calls between different objects is kept too.
std::vector<std::string> events;

// Logs every pointer event it gets as "kind:object".
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    // The finger's id goes into the text, so a press by finger 0 on Top reads down0:Top.
    void OnPointerDown(PointerEventData& d) override { Log("down" + std::to_string(d.pointerId)); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("potential"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData& d) override {
        Log("drag");
        // The log line holds only the kind of event, so the last movement is kept apart for a test
        // to read.
        lastDelta = d.delta;
    }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnScroll(PointerEventData& d) override { Log("scroll" + std::to_string(static_cast<int>(d.scrollDelta.y))); }
    Vector2 lastDelta;

private:
    void Log(const std::string& kind) { events.push_back(kind + ":" + GetGameObject().name); }
};

// Takes presses itself, then hands them to whoever handles them above.
class Forwarder : public Component, public IPointerDownHandler {
public:
    // Logs before it forwards, so its own line comes ahead of the parent's. The search for the
    // next handler starts above this object, or it would find itself again.
    void OnPointerDown(PointerEventData& data) override {
        events.push_back("forwarded:" + GetGameObject().name);
        ExecuteEvents::ForwardToParent(*this, &IPointerDownHandler::OnPointerDown, data);
    }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list outlives the single test, and lines left from an earlier one would spoil the
        // comparison.
        events.clear();
        canvas = &uikit::MakeCanvas();
    }
    // The counter belongs to the caller and is held by pointer, so it has to live for as long as
    // the button can be clicked.
    Button& MakeButton(const std::string& name, Vector2 position, int* clicks) {
        auto& image = uikit::MakeImage(*canvas, name, position, {100, 60});
        auto& button = image.GetGameObject().AddComponent<Button>();
        button.onClick.AddListener([clicks]() { ++*clicks; });
        return button;
    }
    TestHost host;
    GameObject* canvas = nullptr;
};

TEST_F(EventTest, ATapSendsEnterDownUpClickExitToTheTopmostTarget) {
    auto& below = uikit::MakeImage(*canvas, "Below", {}, {200, 200});
    below.GetGameObject().AddComponent<EventLog>();
    auto& top = uikit::MakeImage(*canvas, "Top", {}, {100, 100});
    top.GetGameObject().AddComponent<EventLog>();
    ASSERT_TRUE(host.Tap("Canvas/Top"));
    // Only the topmost target and its ancestors hear it; the sibling below does not.
    EXPECT_EQ(events, (std::vector<std::string>{"enter:Top", "down0:Top", "potential:Top", "up:Top", "click:Top", "exit:Top"}));
    events.clear();
    // Below covers 540 to 740 across and Top only 590 to 690, so the point at 720 lies over Below
    // alone.
    host.QueueTouch(0, TouchPhase::Began, {640 + 80, 360});  // only the lower one is there
    host.Step();
    host.QueueTouch(0, TouchPhase::Ended, {640 + 80, 360});
    host.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter:Below", "down0:Below", "potential:Below", "up:Below", "click:Below", "exit:Below"}));
}

TEST_F(EventTest, PressesGoUpTheHierarchyToTheNearestHandlerAndCanBeForwarded) {
    auto& panel = uikit::MakeImage(*canvas, "Panel", {}, {300, 300});
    panel.GetGameObject().AddComponent<EventLog>();
    auto& icon = uikit::MakeImage(panel.GetGameObject(), "Icon", {}, {50, 50});
    host.Tap("Canvas/Panel/Icon");
    // The six are enter, down, potential, up, click and exit, so index 1 is the press and index 4
    // the click.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1], "down0:Panel");  // the icon has no handler: its parent takes it
    EXPECT_EQ(events[4], "click:Panel");

    events.clear();
    // Icon now handles the press itself, so Panel hears of it only because it is forwarded. The
    // potential drag still climbs to Panel, as Icon has no handler for it.
    icon.GetGameObject().AddComponent<Forwarder>();
    host.Press("Canvas/Panel/Icon");
    EXPECT_EQ(events, (std::vector<std::string>{"enter:Panel", "forwarded:Icon", "down0:Panel", "potential:Panel"}));
    host.Release("Canvas/Panel/Icon");
}

TEST_F(EventTest, DraggingPastTheThresholdStartsADragAndCancelsAClickBelowTheDragger) {
    auto& list = uikit::MakeImage(*canvas, "List", {}, {300, 300});
    auto& log = list.GetGameObject().AddComponent<EventLog>();
    host.Drag("Canvas/List", {0, 50}, 5);  // 10 pixels a frame
    // The first 10 pixels already pass the threshold, so begin and the first drag come in the same
    // frame and five moves give five drags. The click still arrives, because the object pressed is
    // also the one dragged.
    std::vector<std::string> expected = {"enter:List", "down0:List", "potential:List", "begin:List", "drag:List", "drag:List",
                                         "drag:List", "drag:List", "drag:List", "up:List", "click:List", "end:List", "exit:List"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(log.lastDelta, (Vector2{0, 10}));

    // A row's button under the dragging list: the drag takes the press from it.
    int clicks = 0;
    // The row's button takes the press while the list takes the drag. As these are two objects,
    // the drag that starts cancels the click.
    auto& row = uikit::MakeImage(list.GetGameObject(), "Row", {}, {300, 60});
    row.GetGameObject().AddComponent<Button>().onClick.AddListener([&]() { ++clicks; });
    events.clear();
    host.Drag("Canvas/List/Row", {0, 50}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "end:List"), events.end());
    host.Drag("Canvas/List/Row", {0, 6}, 3);  // under the threshold: still a click
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, FingersAreRoutedSeparatelyByPointerId) {
    int left = 0, right = 0;
    MakeButton("Left", {-300, 0}, &left);
    MakeButton("Right", {300, 0}, &right);
    // Fingers 0 and 3 are down at the same time, and lifting one must click only the button that
    // this finger pressed.
    host.Press("Canvas/Left", 0);
    host.Press("Canvas/Right", 3);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    host.Release("Canvas/Left", 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    host.Release("Canvas/Right", 3);
    EXPECT_EQ(right, 1);
    // Both fingers are up by now, so no pointer is left over anything.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventTest, ButtonsClickOnlyWhileInteractableAndTintTheirGraphic) {
    int clicks = 0;
    auto& button = MakeButton("OK", {}, &clicks);
    host.Step();
    host.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 1);

    auto* image = button.GetGameObject().GetComponent<Image>();
    host.Press("Canvas/OK");
    // The press is checked before the release: state, tint and selection change on the way down,
    // while the click is counted on the way up.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), button.colors.pressedColor);
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &button.GetGameObject());
    host.Release("Canvas/OK");
    EXPECT_EQ(clicks, 2);

    // No step comes before the check, so the tint has to change within this call.
    button.SetInteractable(false);
    EXPECT_EQ(image->Tint(), button.colors.disabledColor);
    host.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(true);
    // The button's own flag is on again, but a group above it that is not interactable must stop
    // the click as well.
    canvas->AddComponent<CanvasGroup>().interactable = false;
    host.Tap("Canvas/OK");
    EXPECT_EQ(clicks, 2);
    canvas->GetComponent<CanvasGroup>()->interactable = true;

    // The press-only variant fires on the way down.
    button.clickOnPointerDown = true;
    host.Press("Canvas/OK");
    EXPECT_EQ(clicks, 3);
    // The click was counted on the press, so the release must not add a second one.
    host.Release("Canvas/OK");
    EXPECT_EQ(clicks, 3);

    // Releasing elsewhere is no click; tapping empty space clears the selection.
    button.clickOnPointerDown = false;
    host.Press("Canvas/OK");
    // The finger goes up near the screen's corner, far from the button in the centre.
    host.QueueTouch(0, TouchPhase::Ended, {10, 10});
    host.Step();
    EXPECT_EQ(clicks, 3);
    host.QueueTouch(0, TouchPhase::Began, {10, 10});
    host.Step();
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventTest, AListenerMayDestroyItsOwnButton) {
    int clicks = 0;
    auto& button = MakeButton("Close", {}, &clicks);
    // Taken before the tap so that the test can ask afterwards whether the object is gone. The
    // button reference must not be used after that.
    Ref<GameObject> object = &button.GetGameObject();
    // Added after the counting listener, so the click is counted first. The button then goes away
    // in the middle of its own event, and the call has to come through that.
    button.onClick.AddListener([object]() { DestroyImmediate(object.Get()); });
    host.Tap("Canvas/Close");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(object);
    // One more frame checks that the event system copes without the object it has just clicked.
    host.Step();
}

TEST_F(EventTest, WheelScrollsReachTheTargetUnderThePoint) {
    auto& list = uikit::MakeImage(*canvas, "List", {}, {300, 300});
    list.GetGameObject().AddComponent<EventLog>();
    // Both turns are fed before a single step. Nothing lies at 5, 5, so only the first one is
    // logged.
    EventSystem::FeedScroll({640, 360}, {0, 2});
    EventSystem::FeedScroll({5, 5}, {0, 1});
    host.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"scroll2:List"}));
}

TEST_F(EventTest, TappingAnInputFieldSelectsItForTheKeyboard) {
    auto& field = uikit::MakeImage(*canvas, "Name", {}, {300, 50}).GetGameObject().AddComponent<InputField>();
    auto& label = uikit::MakeRect(field.GetGameObject(), "Text", {}, {300, 50}).AddComponent<Text>();
    field.textComponent = &label;
    // The limit counts characters, not bytes: é takes two bytes in UTF-8, so héllo is 6 bytes long
    // and still fits into 5.
    field.characterLimit = 5;
    std::vector<std::string> submitted;
    field.onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
    host.Tap("Canvas/Name");
    EXPECT_TRUE(EventSystem::SelectedHoldsInputField());
    EXPECT_TRUE(field.IsFocused());
    // The text is taken up during the next step and cut at the limit, and the label shows the same
    // as the field.
    EventSystem::FeedText("héllo world");
    host.Step();
    EXPECT_EQ(field.GetText(), "héllo");
    EXPECT_EQ(TestHost::TextOf("Canvas/Name/Text"), "héllo");
    host.TapKey(KeyCode::Backspace);
    host.Step();
    EXPECT_EQ(field.GetText(), "héll");
    // Return passes the text to onSubmit once and ends the editing, so the field is no longer
    // selected.
    host.TapKey(KeyCode::Return);
    host.Step();
    EXPECT_EQ(submitted, (std::vector<std::string>{"héll"}));
    EXPECT_FALSE(EventSystem::SelectedHoldsInputField());
}

}  // namespace

namespace {

TEST(UiEvent, ListenersComeAndGoAndOneThatThrowsDoesNotStopTheRest) {
    UiEvent<int> event;
    std::vector<std::string> heard;
    std::vector<std::string> logs;
    // The sink writes into a local vector by reference, so it has to be taken off again before the
    // test returns.
    Logger::SetSink([&](LogLevel, std::string_view line) { logs.emplace_back(line); });
    // Declared ahead of the listener that captures it by reference. The real id is filled in
    // below, before the first call.
    int32_t second = 0;
    event.AddListener([&](int v) {
        heard.push_back("a" + std::to_string(v));
        event.RemoveListener(second);  // takes effect from the next call
    });
    second = event.AddListener([&](int v) { heard.push_back("b" + std::to_string(v)); });
    // Throws in both calls, which accounts for the two log lines expected, and the listener added
    // after it must still run.
    event.AddListener([](int) { throw std::runtime_error("boom"); });
    event.AddListener([&](int v) { heard.push_back("d" + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    // The first listener removes the second during call 1, yet b1 is heard. In call 2 it is gone,
    // and removing the same id again changes nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "d1", "a2", "d2"}));
    EXPECT_EQ(logs.size(), 2u);
    // Four were added and one was removed; throwing does not cost a listener its place.
    EXPECT_EQ(event.ListenerCount(), 3);
    event.RemoveAllListeners();
    event.Invoke(3);
    // Still the five entries from before, so the third call reached nobody.
    EXPECT_EQ(heard.size(), 5u);
    Logger::SetSink({});
}

}  // namespace
