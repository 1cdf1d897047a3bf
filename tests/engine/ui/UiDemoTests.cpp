/*
 * Builds one small demo screen in code, instantiates it by a prefab path and checks it from the
 * outside: taps, layout, scrolling, copying and the pixels of a screenshot. BuildDemo puts the
 * object tree together, and the fixture instantiates it and steps a frame before each test. The
 * Demo component joins the button to the title, so a click can be read back as text. The constants
 * feed both the builder and many of the expected numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

constexpr Color kBackground = Color::FromBytes(20, 30, 40);
constexpr Color kButton = Color::FromBytes(0, 128, 255);
constexpr Color kRow = Color::FromBytes(240, 200, 0);
constexpr int kRows = 20;
constexpr float kRowHeight = 60;
constexpr float kSpacing = 10;

// Counts the button's clicks into the title.
class Demo : public Component {
public:
    // BuildDemo sets both references after it has added the component, so Awake, which uses ok,
    // has to run later than that.
    Ref<Text> title;
    Ref<Button> ok;
    int32_t clicks = 0;

protected:
    void Awake() override {
        // The listener captures this, so it must not be called once the component is gone.
        // Component and button belong to the same tree.
        ok->onClick.AddListener([this]() {
            ++clicks;
            title->SetText("Clicked " + std::to_string(clicks));
        });
    }
};

// Adds a text that fills its parent. As it is no raycast target, a tap on it goes to what lies
// under it, such as the button it labels. The text is returned so that the caller can colour it.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& value, int32_t size) {
    auto& object = uikit::MakeRect(parent, name, {}, {});
    uikit::RectOf(object).Stretch();
    auto& text = object.AddComponent<Text>();
    text.SetText(value);
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

// A canvas with a background, a title, a button and a scroll list of rows laid out by a group.
void BuildDemo(GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    auto& demo = root.AddComponent<Demo>();
    auto& background = uikit::MakeImage(root, "Background", {}, {}, kBackground);
    background.GetRectTransform()->Stretch();

    auto& titleBox = uikit::MakeRect(root, "Title", {0, 300}, {600, 80});
    auto& title = titleBox.AddComponent<Text>();
    title.SetText("Demo");
    title.fontSize = 40;
    title.alignment = TextAnchor::MiddleCenter;
    demo.title = &title;

    auto& okImage = uikit::MakeImage(root, "OK", {-400, 0}, {240, 100}, kButton);
    demo.ok = &okImage.GetGameObject().AddComponent<Button>();
    AddLabel(okImage.GetGameObject(), "Label", "OK", 32).color = Color::White();

    // Centred on 840, 320 of the 1280 x 720 screen, so it covers 640 to 1040 across and 120 to 520
    // up.
    auto& list = uikit::MakeImage(root, "List", {200, -40}, {400, 400}, kBackground);
    list.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = list.GetGameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Without inertia the content stays where the finger leaves it, so the tests can expect fixed
    // positions.
    scroll.inertia = false;
    auto& content = uikit::MakeRect(list.GetGameObject(), "Content", {}, {0, 0});
    auto& contentRect = uikit::RectOf(content);
    // Tied to the top edge over the full width, with the pivot at the top: the content grows
    // downwards and its first row stays in place.
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.spacing = kSpacing;
    // Spare height is not shared out, so the rows keep the preferred height from their
    // LayoutElement.
    group.childForceExpandHeight = false;
    group.padding = {20, 20, 0, 0};
    // Takes the content's height from the rows, which gives the scroll its range.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &contentRect;
    for (int i = 0; i < kRows; ++i) {
        auto& row = uikit::MakeImage(content, "Row" + std::to_string(i), {}, {0, kRowHeight}, kRow);
        // Touches on a row reach the list's image instead, on the object that holds the
        // ScrollRect.
        row.raycastTarget = false;
        row.GetGameObject().AddComponent<LayoutElement>().preferredHeight = kRowHeight;
        AddLabel(row.GetGameObject(), "Label", "Row " + std::to_string(i), 24).color = Color::Black();
    }
}

// Cuts the position to whole pixels. The tolerance of 0.02 is about 5 steps of 255, room for
// rounding on the way to the file. Alpha is not compared.
void ExpectColor(const Texture& shot, Vector2 at, Color expected) {
    Color c = shot.GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    SCOPED_TRACE(testing::Message() << "pixel " << at.x << "," << at.y);
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
}

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered under a short path but asked for with the folder prefix and the .prefab
        // ending, so the registry has to match the two.
        registry.Register("prefab/demo/DEMO.canvas", BuildDemo);
        root = registry.Instantiate("Assets/res/prefab/demo/DEMO.canvas.prefab");
        ASSERT_TRUE(root);
        // The tests look objects up by paths that begin with this name.
        root->name = "Canvas";
        host.Step();
    }
    TemplateRegistry registry;
    TestHost host;
    Ref<GameObject> root;
};

TEST_F(DemoTest, TheButtonIsClickedThroughTheEventSystem) {
    EXPECT_EQ(TestHost::TextOf("Canvas/Title"), "Demo");
    host.Tap("Canvas/OK");
    EXPECT_EQ(TestHost::TextOf("Canvas/Title"), "Clicked 1");
    host.Tap("Canvas/OK/Label");  // the label is no target: the button under it is hit
    EXPECT_EQ(TestHost::TextOf("Canvas/Title"), "Clicked 2");
}

TEST_F(DemoTest, RowsAreLaidOutAndTheListScrolls) {
    GameObject* content = TestHost::FindObject("Canvas/List/Content");
    ASSERT_TRUE(content);
    // 20 x 60 + 19 x 10 = 1390, with one gap fewer than there are rows.
    EXPECT_NEAR(uikit::RectOf(*content).Height(), kRows * kRowHeight + (kRows - 1) * kSpacing, 1e-3f);
    Rect list = TestHost::ScreenRect(*TestHost::FindObject("Canvas/List"));
    for (int i : {0, 1, 5}) {
        SCOPED_TRACE(i);
        std::string row = "Canvas/List/Content/Row" + std::to_string(i);
        Rect r = TestHost::ScreenRect(*TestHost::FindObject(row));
        EXPECT_NEAR(r.x, list.x + 20, 1e-3f);
        // The list's 400 less 20 of padding on either side.
        EXPECT_NEAR(r.width, 360, 1e-3f);
        // Measured from the list's top edge down: row 5 starts at 5 x 70 = 350.
        EXPECT_NEAR(list.y + list.height - (r.y + r.height), i * (kRowHeight + kSpacing), 1e-3f);
        EXPECT_EQ(TestHost::TextOf(row + "/Label"), "Row " + std::to_string(i));
    }
    auto* scroll = TestHost::FindObject("Canvas/List")->GetComponent<ScrollRect>();
    // 1 stands for the top of the content and 0 for its bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    int64_t layouts = LayoutRebuilder::RebuildCount();
    // Six steps of 50 pixels. The first is used up by the threshold, so 250 remain, and the top of
    // row 0 ends that far above the list's top.
    host.Drag("Canvas/List", {0, 300}, 6);
    host.StepSeconds(1);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), layouts);  // moving the content lays nothing out again
    Rect first = TestHost::ScreenRect(*TestHost::FindObject("Canvas/List/Content/Row0"));
    EXPECT_NEAR(list.y + list.height - (first.y + first.height), -250, 1.0f);  // the threshold's first step is not a move
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0);
    // Row 19 is the last of the 20, so at the bottom of the range it must rest on the list's lower
    // edge.
    Rect last = TestHost::ScreenRect(*TestHost::FindObject("Canvas/List/Content/Row19"));
    EXPECT_NEAR(last.y, list.y, 1e-2f);
}

TEST_F(DemoTest, ACopyOfARowKeepsItsPlacementAndItsLabel) {
    GameObject* row = TestHost::FindObject("Canvas/List/Content/Row3");
    auto* rect = RectTransformOf(*row);
    // Set on the live object after the build, so building the template a second time could not
    // bring it over.
    rect->SetLocalEulerAngles({0, 0, 30});
    host.Tap("Canvas/OK");
    row->GetComponent<Image>()->color = Color::FromBytes(1, 2, 3);
    auto copy = Instantiate(*root, nullptr);
    ASSERT_TRUE(copy);
    // Searches below the copy, so the original's row of the same path cannot be taken for it.
    GameObject* copiedRow = copy->Find("List/Content/Row3");
    ASSERT_TRUE(copiedRow);
    EXPECT_EQ(RectTransformOf(*copiedRow)->AnchoredPosition(), rect->AnchoredPosition());
    EXPECT_EQ(RectTransformOf(*copiedRow)->SizeDelta(), rect->SizeDelta());
    // Compared exactly, so copying may not add any rounding. The root was never turned and has to
    // stay at 0.
    EXPECT_EQ(RectTransformOf(*copiedRow)->LocalEulerAngles().z, 30.0f);
    EXPECT_EQ(RectTransformOf(*copy)->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(copiedRow->Find("Label")->GetComponent<Text>()->GetText(), "Row 3");
    // What code changed after the build is carried over too.
    EXPECT_EQ(copy->Find("Title")->GetComponent<Text>()->GetText(), "Clicked 1");
    EXPECT_EQ(copiedRow->GetComponent<Image>()->color, Color::FromBytes(1, 2, 3));
    DestroyImmediate(copy);
}

TEST_F(DemoTest, AScreenshotShowsTheButtonTintAndTheMaskedEdge) {
    std::string path = tests::TestFolders::Root() + "/demo.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) ScreenCapture::CaptureScreenshot(std::string(keep) + "/ui-demo.png");
    auto shot = Texture::Load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1280);
    EXPECT_EQ(shot->Height(), 720);
    Rect button = TestHost::ScreenRect(*TestHost::FindObject("Canvas/OK"));
    // 10 pixels in from the button's bottom-left corner, clear of the centred label.
    Vector2 buttonPixel{button.x + 10, button.y + 10};
    ExpectColor(*shot, buttonPixel, kButton);
    // Rows run below the list's bottom edge but are clipped there.
    Rect list = TestHost::ScreenRect(*TestHost::FindObject("Canvas/List"));
    Rect row5 = TestHost::ScreenRect(*TestHost::FindObject("Canvas/List/Content/Row5"));
    // Row 5 reaches from 350 to 410 below the list's top, 10 past the list's height of 400. Both
    // pixels checked next lie within that span, so only the clip can turn the lower one into
    // background.
    ASSERT_LT(row5.y, list.y);
    ExpectColor(*shot, {list.x + 30, list.y + 2}, kRow);
    ExpectColor(*shot, {list.x + 30, list.y - 3}, kBackground);

    // Held down, the button takes its pressed tint.
    host.Press("Canvas/OK");
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    // The same file has been written again, so the picture in memory is replaced by the new one.
    shot = Texture::Load(path);
    auto* ok = TestHost::FindObject("Canvas/OK")->GetComponent<Button>();
    // The tint multiplies the image's colour channel by channel. The pixel chosen earlier still
    // serves, as pressing does not move the button.
    ExpectColor(*shot, buttonPixel, kButton * ok->colors.pressedColor);
    host.Release("Canvas/OK");
}

}  // namespace
