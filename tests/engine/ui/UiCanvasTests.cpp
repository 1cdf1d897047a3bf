/*
 * Checks how canvases scale, sort, draw, clip and hit-test their images. The fixture's tests build
 * a small canvas with the uikit helpers and then either step a frame and compare the commands
 * recorded for an object, found by its instance id, with rectangles worked out by hand, or ask
 * CanvasPass directly what a point hits. Raycasts read the current state of the objects, so
 * several tests change a setting and ask again without a step between. Where no surface is set the
 * screen is 1280 x 720 with y going up, so an image placed at zero is centred on 640, 360.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/TestHost.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {

// The ids of the objects the last frame drew, in drawing order, each once.
std::vector<int32_t> DrawnIds(const RecordingRenderer& recorder) {
    // Only neighbouring commands are merged: the pieces of one image give one id, but an object
    // drawn in two separate runs would be listed twice, so interleaved drawing shows up in the
    // comparison.
    std::vector<int32_t> ids;
    for (const auto& command : recorder.Commands())
        if (ids.empty() || ids.back() != command.quad.source) ids.push_back(command.quad.source);
    return ids;
}

// Gives the upright box around the corners, whatever order they come in. Starting from the first
// corner rather than from zero keeps the origin from being pulled into the box.
Rect BoundsOf(const Quad& quad) {
    float x0 = quad.corners[0].x, y0 = quad.corners[0].y, x1 = x0, y1 = y0;
    for (const Vector2& c : quad.corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Compares each side on its own, so a failure names the one that is off. The tolerance absorbs
// float rounding from scaling and anchoring.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Google Test builds a new fixture object for each test, so no test works on the host of another.
class CanvasTest : public ::testing::Test {
protected:
    TestHost host;
};

// The expected scales are ratios to a 1280 x 720 reference. Match 0 counts the width alone (2560 /
// 1280 = 2) and match 1 the height alone (1080 / 720 = 1.5). In between the logarithms are
// blended, so 0.5 gives the geometric mean, the square root of 2 x 1.5 = 3, and not the plain mean
// of 1.75.
TEST(UiCanvasScaler, MatchesWidthOrHeightOnALogScale) {
    struct Case {
        float width, height, match, scale;
    };
    // At the reference size both ratios are 1, so the last case gives 1 although its match of 7
    // lies outside 0 to 1.
    const Case cases[] = {
        {1280, 720, 0, 1},      {1920, 1080, 0, 1.5f},   {1920, 1080, 1, 1.5f},
        {2560, 1080, 0, 2},     {2560, 1080, 1, 1.5f},   {2560, 1080, 0.5f, std::sqrt(3.0f)},
        {640, 720, 0, 0.5f},    {640, 720, 1, 1},        {1280, 720, 7, 1},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-4f);
    }
    // In this mode the surface plays no part: 100 x 100 is far smaller than the reference, yet the
    // factor set here comes back unchanged.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_EQ(scaler.ScaleFor(100, 100), 2.0f);
}

TEST_F(CanvasTest, CanvasCoversTheScreenInReferenceUnits) {
    // Twice the reference both ways, so the scale is 2: the canvas measures 1280 x 720 in its own
    // units while it covers 2560 x 1440 pixels.
    Screen::SetSurface(2560, 1440, 96);
    auto& canvas = uikit::MakeCanvas();
    host.Step();
    auto& rect = uikit::RectOf(canvas);
    EXPECT_NEAR(rect.Width(), 1280, 1e-3f);
    EXPECT_NEAR(rect.Height(), 720, 1e-3f);
    auto& corner = uikit::MakeImage(canvas, "Corner", {}, {100, 100});
    auto& cornerRect = *corner.GetRectTransform();
    // Anchors and pivot at the top right tie the image's own corner to the canvas's corner. Its
    // 100 units are 200 pixels at scale 2, and 100 pixels after the resize to scale 1.
    cornerRect.SetAnchorMin({1, 1});
    cornerRect.SetAnchorMax({1, 1});
    cornerRect.SetPivot({1, 1});
    host.Step();
    ExpectRect(TestHost::ScreenRect(corner.GetGameObject()), {2560 - 200, 1440 - 200, 200, 200});
    // A resized screen moves it with its corner.
    Screen::SetSurface(1280, 720, 96);
    host.Step();
    ExpectRect(TestHost::ScreenRect(corner.GetGameObject()), {1280 - 100, 720 - 100, 100, 100});
}

TEST_F(CanvasTest, DrawingFollowsSortingOrderThenHierarchy) {
    // The names say nothing about the order: Back has the higher sorting order, 5 against 1, so it
    // is drawn after Front and over it.
    auto& back = uikit::MakeCanvas("Back", 5);
    auto& front = uikit::MakeCanvas("Front", 1);
    auto& a = uikit::MakeImage(back, "A", {}, {10, 10});
    // B is a child of A, so it is drawn straight after A and before A's next sibling, C.
    auto& b = uikit::MakeImage(a.GetGameObject(), "B", {}, {10, 10});
    auto& c = uikit::MakeImage(back, "C", {}, {10, 10});
    auto& d = uikit::MakeImage(front, "D", {}, {10, 10});
    auto id = [](const Image& image) { return image.GetGameObject().InstanceID(); };
    host.Step();
    EXPECT_EQ(DrawnIds(host.Recorder()), (std::vector<int32_t>{id(d), id(a), id(b), id(c)}));

    // The first sibling is drawn first, so C now lies under A and B. Order 9 then takes the front
    // canvas past the other one's 5.
    c.GetGameObject().SetAsFirstSibling();
    front.GetComponent<Canvas>()->sortingOrder = 9;
    host.Step();
    EXPECT_EQ(DrawnIds(host.Recorder()), (std::vector<int32_t>{id(c), id(a), id(b), id(d)}));
    // Equal orders: the hierarchy decides.
    front.GetComponent<Canvas>()->sortingOrder = 5;
    front.SetAsFirstSibling();
    host.Step();
    EXPECT_EQ(DrawnIds(host.Recorder()), (std::vector<int32_t>{id(d), id(c), id(a), id(b)}));
    front.GetComponent<Canvas>()->sortingOrder = 9;

    // A nested canvas that overrides sorting leaves its parent's pass and sorts on its own.
    auto& nestedObject = uikit::MakeRect(back, "Nested", {}, {10, 10});
    auto& nested = nestedObject.AddComponent<Canvas>();
    nested.overrideSorting = true;
    // Nested sits inside the canvas of order 5, yet E must come after D, whose canvas has order 9,
    // because its own 20 counts.
    nested.sortingOrder = 20;
    auto& e = uikit::MakeImage(nestedObject, "E", {}, {10, 10});
    // An inactive object draws nothing, so B drops out of the expected list.
    b.GetGameObject().SetActive(false);
    host.Step();
    EXPECT_EQ(DrawnIds(host.Recorder()), (std::vector<int32_t>{id(c), id(a), id(d), id(e)}));
}

TEST_F(CanvasTest, CanvasGroupsFadeAndStopRaycastsBelowThem) {
    auto& canvas = uikit::MakeCanvas();
    auto& below = uikit::MakeImage(canvas, "Below", {}, {100, 100});
    auto& panel = uikit::MakeRect(canvas, "Panel", {}, {100, 100});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& inner = uikit::MakeImage(panel, "Inner", {}, {100, 100}, Color{1, 1, 1, 0.8f});
    auto& innerGroup = inner.GetGameObject().AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    host.Step();
    auto commands = host.Recorder().CommandsFrom(inner.GetGameObject().InstanceID());
    ASSERT_EQ(commands.size(), 1u);
    // The image's own alpha and those of both groups multiply: 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(commands[0]->quad.color.a, 0.8f * 0.5f * 0.5f, 1e-5f);
    Vector2 centre{640, 360};
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &inner.GetGameObject());

    // The panel's group now keeps hits away from everything inside it, so the ray passes on to the
    // image drawn before it.
    group.blocksRaycasts = false;
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &below.GetGameObject());
    // Cut off from the groups above, the inner group decides alone, and it still blocks raycasts.
    innerGroup.ignoreParentGroups = true;
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &inner.GetGameObject());
    inner.raycastTarget = false;
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &below.GetGameObject());
    // Faded to nothing by the panel's group, the image must send no command at all, not a
    // transparent one. The inner group has to heed its parents again for that.
    group.alpha = 0;
    innerGroup.ignoreParentGroups = false;
    host.Step();
    EXPECT_TRUE(host.Recorder().CommandsFrom(inner.GetGameObject().InstanceID()).empty());
}

TEST_F(CanvasTest, MasksClipDrawingAndHitsToTheirRect) {
    struct Case {
        const char* name;
        bool rectMask;
        bool showGraphic;
    };
    // The middle case hides the mask's own image: nothing is drawn for the viewport, yet its child
    // must be clipped all the same.
    const Case cases[] = {{"mask", false, true}, {"mask without its graphic", false, false}, {"rect mask", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& canvas = uikit::MakeCanvas();
        // Centred and 200 x 100, so it covers 540 to 740 across and 310 to 410 up. That is the
        // clip expected below.
        auto& viewport = uikit::MakeImage(canvas, "Viewport", {0, 0}, {200, 100}, Color::FromBytes(0, 0, 255));
        if (c.rectMask) {
            viewport.GetGameObject().AddComponent<RectMask2D>();
        } else {
            viewport.GetGameObject().AddComponent<Mask>().showMaskGraphic = c.showGraphic;
        }
        // Spans 690 to 890 across, so only its first 50 pixels lie inside the viewport: 700 hits
        // it and 800 does not.
        auto& wide = uikit::MakeImage(viewport.GetGameObject(), "Wide", {150, 0}, {200, 50});
        host.Step();
        auto own = host.Recorder().CommandsFrom(viewport.GetGameObject().InstanceID());
        EXPECT_EQ(own.size(), c.showGraphic ? 1u : 0u);
        if (!own.empty()) {
            // A mask clips its children, not its own image.
            EXPECT_FALSE(own[0]->clip);
        }
        auto clipped = host.Recorder().CommandsFrom(wide.GetGameObject().InstanceID());
        ASSERT_EQ(clipped.size(), 1u);
        // Has to stop the test on failure, since the next line dereferences the clip.
        ASSERT_TRUE(clipped[0]->clip);
        ExpectRect(*clipped[0]->clip, {540, 310, 200, 100});
        // Inside the child, outside the mask: the child is not hit.
        EXPECT_EQ(CanvasPass::Raycast({700, 360}).gameObject, &wide.GetGameObject());
        EXPECT_EQ(CanvasPass::Raycast({800, 360}).gameObject, nullptr);
        // Each round builds its own canvas. One left behind would still draw and take hits in the
        // next round.
        DestroyImmediate(&canvas);
    }
}

TEST_F(CanvasTest, ImageModesDrawTheirPieces) {
    auto pixels = std::vector<uint8_t>(40 * 20 * 4, 255);
    auto texture = Texture::FromPixels(40, 20, pixels);
    // The border takes 10 pixels at the sides and 5 at top and bottom, so a corner piece is a
    // quarter of the 40 x 20 picture each way.
    auto sliced = Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, {10, 5, 10, 5});
    auto& canvas = uikit::MakeCanvas();
    auto& image = uikit::MakeImage(canvas, "Image", {}, {200, 100});
    image.SetSprite(sliced);
    // Steps a frame so that settings changed since the last call take effect, then picks out the
    // commands of this image alone.
    auto draw = [&]() {
        host.Step();
        return host.Recorder().CommandsFrom(image.GetGameObject().InstanceID());
    };

    auto simple = draw();
    ASSERT_EQ(simple.size(), 1u);
    ExpectRect(BoundsOf(simple[0]->quad), {540, 310, 200, 100});

    image.type = Image::Type::Sliced;
    auto nine = draw();
    ASSERT_EQ(nine.size(), 9u);
    ExpectRect(BoundsOf(nine[0]->quad), {540, 310, 10, 5});          // bottom-left corner keeps its pixels
    ExpectRect(nine[0]->quad.uv, {0, 0, 0.25f, 0.25f});
    // Index 4 of the nine is the middle piece: 200 - 2 x 10 = 180 wide and 100 - 2 x 5 = 90 high.
    ExpectRect(BoundsOf(nine[4]->quad), {550, 315, 180, 90});        // the centre stretches
    image.fillCenter = false;
    EXPECT_EQ(draw().size(), 8u);

    image.type = Image::Type::Tiled;
    auto tiles = draw();
    // 200 / 40 = 5 tiles across and 100 / 20 = 5 up, the last at the top right. fillCenter is
    // still off here and takes none of them away.
    EXPECT_EQ(tiles.size(), 5u * 5u);
    ExpectRect(BoundsOf(tiles.back()->quad), {540 + 160, 310 + 80, 40, 20});

    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 200 pixels is 50. The picture is cut rather than squeezed, so the uv width
    // shrinks to 0.25 as well.
    image.SetFillAmount(0.25f);
    auto filled = draw();
    ASSERT_EQ(filled.size(), 1u);
    ExpectRect(BoundsOf(filled[0]->quad), {540, 310, 50, 100});
    ExpectRect(filled[0]->quad.uv, {0, 0, 0.25f, 1});
    // Origin 1 fills from the right edge: 740 - 50 = 690.
    image.fillOrigin = 1;
    ExpectRect(BoundsOf(draw()[0]->quad), {690, 310, 50, 100});
    image.fillMethod = Image::FillMethod::Vertical;
    // For a vertical fill origin 0 is the bottom edge, so the lowest 25 of 100 pixels are drawn.
    image.fillOrigin = 0;
    ExpectRect(BoundsOf(draw()[0]->quad), {540, 310, 200, 25});

    image.fillMethod = Image::FillMethod::Radial360;
    image.SetFillAmount(0.5f);
    auto radial = draw();
    ASSERT_EQ(radial.size(), 1u);
    EXPECT_EQ(radial[0]->kind, RecordingRenderer::Command::Kind::Triangles);
    // Half a turn clockwise from the bottom: the left half of the rect.
    float minX = 1e9f, maxX = -1e9f;
    // The command holds only a range, so the positions are looked up in the recorder's vertex list
    // from firstVertex on.
    for (int32_t i = 0; i < radial[0]->vertexCount; ++i) {
        float x = host.Recorder().Vertices()[static_cast<std::size_t>(radial[0]->firstVertex + i)].position.x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    EXPECT_NEAR(minX, 540, 1e-3f);
    EXPECT_NEAR(maxX, 640, 1e-3f);
    // An empty fill gives no command, and an amount above 1 is cut to 1 when it is set.
    image.SetFillAmount(0);
    EXPECT_TRUE(draw().empty());
    image.SetFillAmount(7);
    EXPECT_EQ(image.FillAmount(), 1.0f);

    image.type = Image::Type::Simple;
    // The picture is 2 to 1, just like the rect, so keeping its aspect changes nothing yet.
    image.preserveAspect = true;
    ExpectRect(BoundsOf(draw()[0]->quad), {540, 310, 200, 100});
    // The rect now starts at 360 - 100 = 260. The picture stays 200 x 100, and half of the 100
    // left over goes below it.
    image.GetRectTransform()->SetSizeDelta({200, 200});
    ExpectRect(BoundsOf(draw()[0]->quad), {540, 260 + 50, 200, 100});  // centred in 200 x 200

    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform()->SizeDelta(), (Vector2{40, 20}));

    // Changes made through this reference reach the next frame. The full uv range is doubled
    // across and then shifted by 0.5.
    auto& material = image.MaterialForRendering();
    material.mainTextureOffset = {0.5f, 0};
    material.mainTextureScale = {2, 1};
    ExpectRect(draw()[0]->quad.uv, {0.5f, 0, 2, 1});

    image.color = Color{1, 0, 0, 0.25f};
    EXPECT_EQ(draw()[0]->quad.color, (Color{1, 0, 0, 0.25f}));
    image.SetEnabled(false);
    EXPECT_TRUE(draw().empty());
}

// A gauge drawn as a plain colour, with no picture, shows only its filled share.
TEST_F(CanvasTest, AFilledImageWithoutAPictureDrawsOnlyItsShare) {
    auto& canvas = uikit::MakeCanvas();
    auto& image = uikit::MakeImage(canvas, "Gauge", {}, {200, 100});
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    // 0.52 of 200 pixels is 104.
    image.SetFillAmount(0.52f);
    auto draw = [&]() {
        host.Step();
        return host.Recorder().CommandsFrom(image.GetGameObject().InstanceID());
    };
    auto bar = draw();
    ASSERT_EQ(bar.size(), 1u);
    ExpectRect(BoundsOf(bar[0]->quad), {540, 310, 104, 100});
    // Half a turn is sent as triangles, with or without a picture.
    image.fillMethod = Image::FillMethod::Radial360;
    image.SetFillAmount(0.5f);
    auto half = draw();
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0]->kind, RecordingRenderer::Command::Kind::Triangles);
    image.SetFillAmount(0);
    EXPECT_TRUE(draw().empty());
}

TEST_F(CanvasTest, AFullScreenImageBlocksTapsOnWhatIsBelow) {
    auto& canvas = uikit::MakeCanvas();
    auto& button = uikit::MakeImage(canvas, "Button", {}, {100, 100});
    // Made without a size of its own; Stretch then spreads it over the whole canvas.
    auto& blocker = uikit::MakeImage(canvas, "Blocker", {}, {});
    blocker.GetRectTransform()->Stretch();
    // Its own alpha of 0 makes the image invisible but must not keep it from being hit.
    blocker.color = Color::Clear();
    EXPECT_EQ(CanvasPass::Raycast({640, 360}).gameObject, &blocker.GetGameObject());
    std::vector<RaycastResult> all;
    // Hits are listed from the topmost down, so the button comes second.
    CanvasPass::RaycastAll({640, 360}, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject, &button.GetGameObject());
    blocker.GetGameObject().SetActive(false);
    EXPECT_EQ(CanvasPass::Raycast({640, 360}).gameObject, &button.GetGameObject());
}

// A panel whose groups fade it out entirely (a closed panel's clip at its start) takes no taps, and those
// below it take them; the panel takes them again once faded in the least.
TEST_F(CanvasTest, AFadedOutPanelTakesNoTaps) {
    auto& canvas = uikit::MakeCanvas();
    auto& below = uikit::MakeImage(canvas, "Below", {}, {100, 100});
    auto& outer = uikit::MakeRect(canvas, "Outer", {}, {400, 400});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& panel = uikit::MakeRect(outer, "Panel", {}, {400, 400});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& row = uikit::MakeImage(panel, "Row", {}, {100, 100});
    const Vector2 centre{640, 360};
    // The fades multiply. A zero in either group sends the tap to the image below, while 1 x 0.05
    // or 0.5 x 0.5 = 0.25 leaves the row on top.
    for (const auto& [outerAlpha, alpha, hit] : {std::tuple{1.0f, 0.0f, &below.GetGameObject()},
                                                 std::tuple{0.0f, 1.0f, &below.GetGameObject()},
                                                 std::tuple{1.0f, 0.05f, &row.GetGameObject()},
                                                 std::tuple{0.5f, 0.5f, &row.GetGameObject()}}) {
        outerGroup.alpha = outerAlpha;
        group.alpha = alpha;
        EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, hit) << outerAlpha << " x " << alpha;
    }
    // A group that ignores its parents' fades by its own alpha alone.
    outerGroup.alpha = 0.0f;
    group.alpha = 1.0f;
    group.ignoreParentGroups = true;
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &row.GetGameObject());
    // A clear hit area, never seen, takes taps while it is up, whatever the fade.
    group.ignoreParentGroups = false;
    // The outer group is still at 0, the fade that kept the row from being hit before. With the
    // row's own colour clear, that fade no longer counts.
    row.color = Color::Clear();
    EXPECT_EQ(CanvasPass::Raycast(centre).gameObject, &row.GetGameObject());
}

// A panel folded to a zero scale (a fold-out clip at its start) takes no taps, anywhere: not at its centre
// over a button below it, and not far from it on the screen.
TEST_F(CanvasTest, AFoldedPanelTakesNoTaps) {
    auto& canvas = uikit::MakeCanvas();
    auto& below = uikit::MakeImage(canvas, "Below", {}, {100, 100});
    // Centred on 940, 360 and reaching from 840 to 1040 across, well away from the other image at
    // 590 to 690.
    auto& panel = uikit::MakeRect(canvas, "Panel", {300, 0}, {200, 200});
    auto& inner = uikit::MakeImage(panel, "Inner", {}, {200, 200});
    RectTransform* folded = panel.GetComponent<RectTransform>();
    ASSERT_TRUE(folded);
    EXPECT_EQ(CanvasPass::Raycast({940, 360}).gameObject, &inner.GetGameObject());
    // Zero in x or in y alone already flattens the panel, so each is tried by itself. Such a
    // transform has no inverse, so a screen point cannot be turned into a local one.
    for (const Vector3 scale : {Vector3{0, 1, 1}, Vector3{1, 0, 1}, Vector3{0, 0, 0}}) {
        folded->SetLocalScale(scale);
        EXPECT_EQ(CanvasPass::Raycast({640, 360}).gameObject, &below.GetGameObject());
        EXPECT_EQ(CanvasPass::Raycast({940, 360}).gameObject, nullptr);
        Vector2 local;
        // The conversion must report failure rather than hand back a point that might seem to lie
        // inside the rect.
        EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*folded, {940, 360}, nullptr, local));
    }
}

}  // namespace
