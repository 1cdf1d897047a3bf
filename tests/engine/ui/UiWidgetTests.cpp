/*
 * Drives the widgets through a test host: scroll lists, toggles, sliders, dropdowns, input fields,
 * a canvas drawn into a texture and sprites in the world. Each test builds its objects under a
 * fresh canvas, then sets values from code or queues touches and steps frames, and reads back
 * values, listener calls or recorded draw commands. Queued input is checked after a step, so the
 * steps between queueing and checking are part of the tests. Expected pixels assume a 1280 x 720
 * screen with its centre at (640, 360), where one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // The host is a member and so exists before the canvas is made. The pointer does not own the
    // canvas.
    void SetUp() override { canvas = &uikit::MakeCanvas(); }
    TestHost host;
    GameObject* canvas = nullptr;
};

// A 300 x 300 list whose 1000-high content starts at its top.
class ScrollTest : public WidgetTest {
protected:
    // The base set-up must run first because the view is created under its canvas. The content is
    // anchored to the view's top edge with its pivot there, so its anchored y reads directly as
    // the distance scrolled: 0 at the top and 1000 - 300 = 700 at the bottom.
    void SetUp() override {
        WidgetTest::SetUp();
        auto& view = uikit::MakeImage(*canvas, "Scroll", {}, {300, 300});
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto& content = uikit::MakeRect(view.GetGameObject(), "Content", {}, {0, 1000});
        // Lets the pointer pass through the content, so that touches land on the view that carries
        // the scroll component.
        content.AddComponent<Image>().raycastTarget = false;
        auto& rect = uikit::RectOf(content);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        scroll->content = &rect;
        scroll->onValueChanged.AddListener([this](Vector2) { ++changes; });
        // Gives the new objects one frame before a test touches them.
        host.Step();
    }
    float ContentY() const { return scroll->content->AnchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    int changes = 0;
};

TEST_F(ScrollTest, NormalizedPositionIsOneAtTheTop) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the far end, the whole 700 units that do not fit in the view. Halfway is 350.
    EXPECT_NEAR(ContentY(), 700, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(ContentY(), 350, 1e-3f);
    host.Step();
    // The number of calls is left open, since two positions were set before the frame; at least
    // one has to arrive.
    EXPECT_GE(changes, 1);
}

// A content exactly as tall as its view reads 0, also when the layout leaves it a float's error lower
// (a single list row laid out to the view's height), and 1 only when it really stands lower.
TEST_F(ScrollTest, AContentAsTallAsItsViewReadsZeroDespiteFloatError) {
    // Now 300 - 300 leaves no distance to divide by, so the reading can only be one of the two
    // ends. That is why the comparison below is exact.
    scroll->content->SetSizeDelta({0, 300});
    for (const auto& [y, expected] : {std::pair{0.0f, 0.0f}, std::pair{-0.00003f, 0.0f}, std::pair{0.00003f, 0.0f}, std::pair{-5.0f, 1.0f}}) {
        SCOPED_TRACE(y);
        scroll->content->SetAnchoredPosition({0, y});
        EXPECT_EQ(scroll->VerticalNormalizedPosition(), expected);
    }
}

TEST_F(ScrollTest, MovementTypesAtTheEdgeAndInertiaAfterADrag) {
    struct Case {
        ScrollRect::MovementType type;
        float during;  // bounds for the content while dragged 100 pixels past the top
        float duringMax;
        float after;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Elastic, -80, -1, 0},
        {ScrollRect::MovementType::Clamped, 0, 0, 0},
        {ScrollRect::MovementType::Unrestricted, -80, -80, -80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scroll->movementType = c.type;
        // Without this the content would coast on after the release, and the resting place of the
        // unrestricted case would not be the -80 it was dragged to.
        scroll->inertia = false;
        scroll->SetVerticalNormalizedPosition(1);
        host.Press("Canvas/Scroll");
        Vector2 start = TestHost::ScreenCentre(*TestHost::FindObject("Canvas/Scroll"));
        for (int i = 1; i <= 5; ++i) {
            // Five moves of 20 pixels make 100, yet the content follows for 80 of them in the
            // unrestricted case: the first move goes into starting the drag. The elastic case may
            // lag anywhere between -80 and -1, and the clamped one stays at 0.
            host.QueueTouch(0, TouchPhase::Moved, start + Vector2{0, -20.0f * i});
            host.Step();
        }
        EXPECT_GE(ContentY(), c.during - 1e-3f);
        EXPECT_LE(ContentY(), c.duringMax + 1e-3f);
        host.QueueTouch(0, TouchPhase::Ended, start + Vector2{0, -100});
        host.Step();
        // Two seconds are enough for the elastic content to spring back to within half a unit of
        // the edge. The other two types must not move in that time.
        host.StepSeconds(2);
        EXPECT_NEAR(ContentY(), c.after, 0.5f);
        // The last case leaves the content at -80, and the flick below does no reset of its own,
        // so it relies on this to start from the top.
        scroll->content->SetAnchoredPosition({});
    }

    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->inertia = true;
    host.Drag("Canvas/Scroll", {0, 200}, 4);  // a quick flick up
    float released = ContentY();
    EXPECT_GT(scroll->velocity.y, 0.0f);
    host.Step(3);
    EXPECT_GT(ContentY(), released);  // it coasts on
    scroll->StopMovement();
    float stopped = ContentY();
    host.Step(3);
    // An exact comparison, because stopping must leave no remaining speed. The content stands well
    // inside its 700 units, so no spring pulls at it either.
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollTest, TheWheelScrollsBySensitivity) {
    scroll->scrollSensitivity = 30;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EventSystem::FeedScroll({640, 360}, {0, -2});  // wheel down
    host.Step();
    // The wheel amount is multiplied by the sensitivity and turned round: -2 times 30 moves the
    // content up by 60. The next 5 would take it to 60 - 150 = -90, which is held at 0.
    EXPECT_NEAR(ContentY(), 60, 1e-3f);
    EventSystem::FeedScroll({640, 360}, {0, 5});   // back up past the top: clamped
    host.Step();
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndTellsListeners) {
    auto& group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& image = uikit::MakeImage(*canvas, "T" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {100, 100});
        auto& toggle = image.GetGameObject().AddComponent<Toggle>();
        toggle.graphic = &uikit::MakeImage(image.GetGameObject(), "Check", {}, {50, 50});
        // Set before the group and the listener are attached, so the group meets a single toggle
        // that is on and the list of heard calls starts out empty.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // The index is captured by value because it changes with the loop, while the list is
        // shared by the three listeners.
        toggle.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    host.Step();
    host.Tap("Canvas/T1");
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order is part of the check: the toggle that gives way reports first, then the one that
    // was tapped.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(TestHost::IsActive("Canvas/T0/Check"));
    EXPECT_TRUE(TestHost::IsActive("Canvas/T1/Check"));
    host.Tap("Canvas/T1");  // the group keeps its one toggle on
    EXPECT_TRUE(toggles[1]->IsOn());
    group.allowSwitchOff = true;
    host.Tap("Canvas/T1");
    // With switching off allowed, the same tap that did nothing before now leaves the group with
    // no toggle on.
    EXPECT_FALSE(group.AnyTogglesOn());
    toggles[2]->SetIsOn(true);  // from code, listeners too
    EXPECT_EQ(heard.back(), "2+");
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // A copy made from a template keeps what the original's state is now.
    auto row = Build("Row", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        root.AddComponent<Toggle>();
        root.AddComponent<CanvasGroup>();
    }, canvas);
    // These values are set after the build function has run, so a copy made by running that
    // function again would not have them.
    row->GetComponent<Toggle>()->SetIsOnWithoutNotify(false);
    row->GetComponent<Toggle>()->SetInteractable(false);
    row->GetComponent<CanvasGroup>()->alpha = 0.25f;
    auto copy = Instantiate(*row, canvas);
    EXPECT_FALSE(copy->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(copy->GetComponent<Toggle>()->Interactable());
    EXPECT_EQ(copy->GetComponent<CanvasGroup>()->alpha, 0.25f);
}

TEST_F(WidgetTest, SliderValueFromCodeAndFromThePointer) {
    auto& background = uikit::MakeImage(*canvas, "Slider", {}, {400, 40});
    auto& slider = background.GetGameObject().AddComponent<Slider>();
    auto& fillArea = uikit::MakeRect(background.GetGameObject(), "Fill Area", {}, {});
    uikit::RectOf(fillArea).Stretch();
    auto& fill = uikit::MakeImage(fillArea, "Fill", {}, {});
    slider.fillRect = fill.GetRectTransform();
    // With a size delta of zero the fill is exactly as wide as its anchors span, so moving an
    // anchor is enough to show the value.
    fill.GetRectTransform()->SetSizeDelta({});
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(3);
    slider.SetValueWithoutNotify(0.25f);
    // Of four writes two are heard: repeating 0.5 changes nothing, 3 is cut to the maximum of 1,
    // and the last write is silent. The fill still follows that silent write.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(fill.GetRectTransform()->AnchorMax().x, 0.25f);
    host.Step();
    // A quarter of the 400 pixel slider.
    EXPECT_NEAR(TestHost::ScreenRect(fill.GetGameObject()).width, 100, 1e-3f);

    // The slider runs from x 440 to 840, so 740 is 300 of 400 pixels along. The later move to 440
    // is its left end.
    host.QueueTouch(0, TouchPhase::Began, {640 + 100, 360});  // three quarters along
    host.Step();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    host.QueueTouch(0, TouchPhase::Moved, {640 - 200, 360});
    host.Step();
    EXPECT_NEAR(slider.Value(), 0.0f, 1e-4f);
    host.QueueTouch(0, TouchPhase::Ended, {640 - 200, 360});
    host.Step();

    slider.SetMaxValue(10);
    slider.wholeNumbers = true;
    slider.SetValue(6.4f);
    EXPECT_EQ(slider.Value(), 6.0f);
    slider.direction = Slider::Direction::RightToLeft;
    // The new direction is looked at after a value is written again. Filling from the right, 5 of
    // 10 keeps the far anchor in place and moves the lower one to 0.5.
    slider.SetValue(5);
    EXPECT_EQ(fill.GetRectTransform()->AnchorMin().x, 0.5f);
}

TEST_F(WidgetTest, DropdownOpensAListAndTakesTheChoice) {
    auto& box = uikit::MakeImage(*canvas, "Dropdown", {0, 200}, {300, 40});
    auto& dropdown = box.GetGameObject().AddComponent<Dropdown>();
    dropdown.captionText = &uikit::MakeRect(box.GetGameObject(), "Label", {}, {300, 40}).AddComponent<Text>();
    dropdown.AddOptions({"Easy", "Normal", "Hard"});
    std::vector<int32_t> heard;
    dropdown.onValueChanged.AddListener([&](int32_t v) { heard.push_back(v); });
    dropdown.SetValue(2);
    EXPECT_EQ(TestHost::TextOf("Canvas/Dropdown/Label"), "Hard");
    dropdown.SetValue(9);  // clamped to the last: no change
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));

    // The open list hangs directly under the canvas rather than under the box, and its items are
    // named by index and text.
    host.Tap("Canvas/Dropdown");
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(TestHost::TextOf("Canvas/Dropdown List/Item 1: Normal/Item Label"), "Normal");
    host.Tap("Canvas/Dropdown List/Item 1: Normal");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 1}));
    EXPECT_FALSE(dropdown.IsExpanded());
    host.Step();
    // The dropdown counts as closed straight after the choice, but its list is looked for only
    // after another frame.
    EXPECT_EQ(TestHost::FindObject("Canvas/Dropdown List"), nullptr);
    EXPECT_EQ(TestHost::TextOf("Canvas/Dropdown/Label"), "Normal");

    // Tapping beside the open list closes it without a choice.
    host.Tap("Canvas/Dropdown");
    // Raw touches are used because this point belongs to no named object. The box stands around
    // (640, 560), far from this corner. Press and release go into separate frames.
    host.QueueTouch(0, TouchPhase::Began, {20, 20});
    host.Step();
    host.QueueTouch(0, TouchPhase::Ended, {20, 20});
    host.Step();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(WidgetTest, ASecondCanvasDrawsThroughACameraIntoARawImage) {
    auto target = Texture::CreateRenderTexture(64, 32, "preview");
    auto cameraObject = GameObject::Create("Preview Camera");
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.targetTexture = target;
    camera.backgroundColor = Color::Clear();
    auto& second = uikit::MakeCanvas("Preview Canvas");
    auto* secondCanvas = second.GetComponent<Canvas>();
    secondCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    secondCanvas->worldCamera = &camera;
    auto& part = uikit::MakeImage(second, "Part", {}, {100, 100}, Color::FromBytes(255, 0, 0));
    auto& shown = uikit::MakeRect(*canvas, "Shown", {}, {128, 64}).AddComponent<RawImage>();
    shown.texture = target;
    shown.uvRect = {0, 0, 0.5f, 1};
    host.Step();

    auto partDraws = host.Recorder().CommandsFrom(part.GetGameObject().InstanceID());
    ASSERT_EQ(partDraws.size(), 1u);
    EXPECT_EQ(partDraws[0]->target, target.get());
    // The canvas fits the texture: 64 x 32 pixels is 1280 x 640 reference units at a scale of 0.05.
    EXPECT_NEAR(partDraws[0]->quad.corners[2].x - partDraws[0]->quad.corners[0].x, 5, 1e-3f);
    auto shownDraws = host.Recorder().CommandsFrom(shown.GetGameObject().InstanceID());
    ASSERT_EQ(shownDraws.size(), 1u);
    EXPECT_EQ(shownDraws[0]->quad.texture, target.get());
    // A null target stands for the screen. The same texture is thus the target of one draw and the
    // source of the other within a single frame.
    EXPECT_EQ(shownDraws[0]->target, nullptr);
    EXPECT_EQ(shownDraws[0]->quad.uv, (Rect{0, 0, 0.5f, 1}));
    // Taps on the screen never reach a canvas drawn into a texture.
    std::vector<RaycastResult> hits;
    CanvasPass::RaycastAll({640, 360}, hits);
    // Both canvases have an image in their middle, so the centre of the screen would give two hits
    // if the textured canvas took part.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &shown.GetGameObject());

    // Releasing the texture stops both sides: the part has nowhere to be drawn and the raw image
    // has nothing to show. Resizing the same texture object revives the drawing without setting
    // the camera up again.
    target->Release();
    host.Step();
    EXPECT_TRUE(host.Recorder().CommandsFrom(part.GetGameObject().InstanceID()).empty());
    EXPECT_TRUE(host.Recorder().CommandsFrom(shown.GetGameObject().InstanceID()).empty());
    target->Resize(128, 64);
    host.Step();
    EXPECT_EQ(host.Recorder().CommandsFrom(part.GetGameObject().InstanceID()).size(), 1u);
}

TEST_F(WidgetTest, WorldSpritesAreDrawnByTheCamera) {
    auto cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.orthographicSize = 5;  // 72 pixels per unit on a 720-high screen
    // Four bytes per pixel, all at full value, so the tint set below is what gives the sprite its
    // colour.
    auto texture = Texture::FromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
    auto note = GameObject::Create("Note");
    auto& sprite = note->AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Create(texture);
    sprite.color = Color::FromBytes(0, 255, 0);
    sprite.materialOffset = {0.25f, 0};
    note->GetTransform().SetPosition({1, 0, 10});
    host.Step();
    auto draws = host.Recorder().CommandsFrom(note->InstanceID());
    ASSERT_EQ(draws.size(), 1u);
    // The sprite's centre is one unit right of the middle, at 640 + 72, and 100 pixels of texture
    // make one unit, so half its width is 36.
    EXPECT_NEAR(draws[0]->quad.corners[0].x, 640 + 72 - 36, 1e-3f);
    EXPECT_NEAR(draws[0]->quad.corners[2].y, 360 + 36, 1e-3f);
    // The material offset shifts where the texture is read but leaves the extent at 1, so the
    // range may run past the texture's edge, here from 0.25 to 1.25.
    EXPECT_EQ(draws[0]->quad.uv, (Rect{0.25f, 0, 1, 1}));
    EXPECT_EQ(draws[0]->quad.color, Color::FromBytes(0, 255, 0));

    note->layer = 5;
    // Clears just bit 5 of the mask, so the camera skips the sprite's layer and keeps the others.
    camera.cullingMask = ~(1u << 5);
    host.Step();
    EXPECT_TRUE(host.Recorder().CommandsFrom(note->InstanceID()).empty());
}

}  // namespace

namespace {

TEST_F(WidgetTest, InputFieldKeepsItsTextWithinTypeAndLimit) {
    auto& field = uikit::MakeImage(*canvas, "Field", {}, {300, 50}).GetGameObject().AddComponent<InputField>();
    auto& label = uikit::MakeRect(field.GetGameObject(), "Text", {}, {300, 50}).AddComponent<Text>();
    auto& placeholder = uikit::MakeRect(field.GetGameObject(), "Placeholder", {}, {300, 50}).AddComponent<Text>();
    field.textComponent = &label;
    field.placeholder = &placeholder;
    struct Case {
        InputField::ContentType type;
        int32_t limit;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    // A limit of 0 means none, and the limit counts characters: the second case keeps two
    // three-byte characters and "ab", eight bytes under a limit of 4. Dropped bytes use up none of
    // it, as the last case shows. The literals are split after some escapes because a hex escape
    // swallows every hex digit that follows, and letters such as a, b and c are hex digits.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hello, world", "Hello, world", "Hello, world"},
        {InputField::ContentType::Standard, 4, "\xED\x95\x9C\xEA\xB8\x80" "abc", "\xED\x95\x9C\xEA\xB8\x80" "ab", "\xED\x95\x9C\xEA\xB8\x80" "ab"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3.4a", "-1234", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.3", "-1.23", "-1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a-b c_9", "abc9", "abc9"},
        {InputField::ContentType::Pin, 0, "12ab34", "1234", "1234"},
        {InputField::ContentType::Password, 0, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "******"},
        {InputField::ContentType::EmailAddress, 0, "me @x.org", "me@x.org", "me@x.org"},
        // Bytes that are no UTF-8 are dropped: a surrogate, an overlong "/", a cut sequence, a stray continuation.
        {InputField::ContentType::Standard, 0, "a\xED\xBF\xBF" "b", "ab", "ab"},
        {InputField::ContentType::Standard, 0, "\xC0\xAF" "x\xE2\x82" "c\x80", "xc", "xc"},
        {InputField::ContentType::Standard, 2, "\xF7\xBF\xBF\xBF\xED\x95\x9C" "de", "\xED\x95\x9C" "d", "\xED\x95\x9C" "d"},
    };
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Type and limit go in before the text, since they decide what the write keeps. A password
        // keeps its real text and only the label is masked, with one star per character: six for
        // seven bytes.
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept);
        EXPECT_EQ(label.GetText(), c.shown);
        EXPECT_FALSE(placeholder.Enabled());
        EXPECT_EQ(changes.back(), c.kept);
        // Emptied silently, so the next case starts from a real change and the last call heard
        // belongs to that case.
        field.SetTextWithoutNotify("");
        EXPECT_TRUE(placeholder.Enabled());
    }
    std::size_t heard = changes.size();
    // The loop has left the field empty, so this writes the value it already holds.
    field.SetText("");  // no change, no call
    EXPECT_EQ(changes.size(), heard);
    field.SetInteractable(false);
    host.Tap("Canvas/Field");
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
