/*
 * Places the toolkit's widgets on one canvas, captures the screen to a PNG and checks chosen
 * pixels and rectangles. SetUp does all the building and stepping, so the test starts from a
 * finished frame and only captures, reloads and measures. The helpers make sprites in memory,
 * coloured so that a wrong digit or tint shows in a single pixel. The fixture keeps pointers to
 * the two widgets whose geometry the test reads directly; the others are found by their path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "frame/util/Util.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/ImageToNumber.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlToggleButton.h"
#include "ui/kit/widgets/KitTemplates.h"

using namespace engine;

namespace {

constexpr Color kBackground = Color::FromBytes(24, 28, 40);
constexpr Color kButton = Color::FromBytes(0, 120, 230);
constexpr Color kFitted = Color::FromBytes(255, 150, 0);

// The colour of digit d in the test's digit strip.
Color DigitColor(int d) { return Color::FromBytes(static_cast<uint8_t>(25 * d), static_cast<uint8_t>(250 - 25 * d), 160); }

// A strip of ten 20 x 20 cells, digit d drawn as its colour with d light bars along its top, so that a
// person can read the number and a test can tell the digits apart by colour.
std::shared_ptr<Sprite> DigitStrip() {
    constexpr int kCell = 20, kHeight = 20;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(kCell * 10 * kHeight * 4));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kCell * 10; ++x) {
            const int d = x / kCell;
            const int inCell = x % kCell;
            // Bars sit on the even columns below 2 * d: digit 3 gets columns 0, 2 and 4, and digit
            // 9 gets 0 to 16, which still fits the 20-pixel cell.
            const bool bar = y < 4 && inCell < 2 * d && inCell % 2 == 0;
            const Color c = bar ? Color::White() : DigitColor(d);
            uint8_t* p = &rgba[static_cast<std::size_t>((y * kCell * 10 + x) * 4)];
            // Adding a half before the cast rounds to the nearest byte; a bare cast would cut
            // 174.99 down to 174.
            p[0] = static_cast<uint8_t>(c.r * 255 + 0.5f);
            p[1] = static_cast<uint8_t>(c.g * 255 + 0.5f);
            p[2] = static_cast<uint8_t>(c.b * 255 + 0.5f);
            p[3] = 255;
        }
    auto texture = Texture::FromPixels(kCell * 10, kHeight, std::move(rgba), "digits");
    // Point sampling keeps each texel's own colour when a cell is stretched, so neighbouring
    // digits don't bleed into each other.
    texture->filterMode = FilterMode::Point;
    return Sprite::Create(texture);
}

// Every byte is 255, so the sprite is opaque white and a widget that tints it shows the tint
// unchanged.
std::shared_ptr<Sprite> Plain(int32_t width, int32_t height) {
    return Sprite::Create(Texture::FromPixels(width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 255)));
}

Tonvale::UI::CRichText& Label(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
                              int32_t fontSize) {
    auto& object = uikit::MakeRect(parent, name, at, size);
    auto& label = object.AddComponent<Tonvale::UI::CRichText>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = TextAnchor::MiddleCenter;
    // A label can lie over its widget, as on the button, and must not catch touches meant for it.
    label.raycastTarget = false;
    return label;
}

// A canvas of the toolkit's widgets as a scene would place them.
class WidgetScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        uikit::MakeImage(*canvas, "Background", {}, {}, kBackground).GetRectTransform()->Stretch();
        Label(*canvas, "Title", {0, 300}, {900, 70}, "Toolkit widgets", 44);

        auto& ok = uikit::MakeImage(*canvas, "OK", {-420, 150}, {240, 90}, kButton);
        ok.GetGameObject().AddComponent<Tonvale::UI::CButton>();
        Label(ok.GetGameObject(), "Label", {}, {240, 90}, "OK", 34).color = Color::White();

        auto& fittedObject = uikit::MakeRect(*canvas, "Fitted", {-100, 150}, {10, 10});
        fitted = &fittedObject.AddComponent<Tonvale::UI::CImage>();
        fitted->color = kFitted;
        fitted->SetSprite(Plain(200, 100));
        // The longer side is brought to 64 and the other follows: 200 x 100 is scaled by 0.32 to
        // 64 x 32, which the test measures. The sprite has to be set first, since the fit works
        // from its size.
        fitted->SetNativeMaxSize(64);
        Label(*canvas, "FittedCaption", {-100, 90}, {260, 30}, "200x100 fitted to 64", 20);

        auto& missing = uikit::MakeRect(*canvas, "Missing", {150, 150}, {64, 64}).AddComponent<Tonvale::UI::CImage>();
        missing.SetSprite(Content::LoadResource<Sprite>("sprite/no_such_icon"));
        if (!missing.GetSprite()) missing.SetSprite(Sprite::Placeholder("sprite/no_such_icon"));
        Label(*canvas, "MissingCaption", {150, 90}, {260, 30}, "missing sprite", 20);

        auto& toggleObject = uikit::MakeRect(*canvas, "Toggle", {420, 150}, {80, 80});
        // The object stays inactive until the toggle, the image and both sprites are linked, so
        // activation finds a complete widget.
        toggleObject.SetActive(false);
        auto& toggle = toggleObject.AddComponent<Toggle>();
        auto& look = toggleObject.AddComponent<Tonvale::UI::ControlToggleButton>();
        look.self = &toggle;
        look.ImageToggle = &toggleObject.AddComponent<Image>();
        look.SpriteOn = Plain(8, 8);
        look.SpriteOff = Sprite::Placeholder();
        toggleObject.SetActive(true);
        // Going off first makes the next call a real change, whatever state the toggle started in.
        toggle.SetIsOn(false);
        toggle.SetIsOn(true);
        Label(*canvas, "ToggleCaption", {420, 90}, {200, 30}, "toggle on", 20);

        auto& row = uikit::MakeRect(*canvas, "Number", {-200, -120}, {300, 90});
        auto& layout = row.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = 6;
        // With neither forced expansion nor control of child sizes, the digits keep their own
        // size: four of them 45 wide and three gaps of 6 take 198 of the row's 300.
        layout.childForceExpandWidth = false;
        layout.childForceExpandHeight = false;
        layout.childControlWidth = false;
        layout.childControlHeight = false;
        layout.childAlignment = TextAnchor::MiddleCenter;
        row.SetActive(false);
        number = &row.AddComponent<Tonvale::UI::ImageToNumber>();
        number->TargetSprite = DigitStrip();
        number->Width = 45;
        number->Height = 90;
        row.SetActive(true);
        number->Value = 1207;
        Label(*canvas, "NumberCaption", {-200, -190}, {300, 30}, "ImageToNumber 1207", 20);

        auto& loadingObject = uikit::MakeImage(*canvas, "Loading", {300, -120}, {260, 120}, Color::FromBytes(60, 60, 80));
        auto& loading = loadingObject.GetGameObject().AddComponent<Tonvale::UI::ControlLoading>();
        loading.RectLoading.push_back(Label(loadingObject.GetGameObject(), "Basic", {}, {260, 120}, "BASIC", 28).GetRectTransform());
        loading.RectLoading.push_back(Label(loadingObject.GetGameObject(), "Simple", {}, {260, 120}, "Loading (simple)", 28).GetRectTransform());
        // Basic goes on, Simple goes on after it, then Basic goes off, so only Simple may be
        // visible when the picture is taken.
        loading.SetLoading(true, Tonvale::UI::LoadingType::BASIC, false);
        loading.SetLoading(true, Tonvale::UI::LoadingType::SIMPLE, false);
        loading.SetLoading(false, Tonvale::UI::LoadingType::BASIC, false);

        // A finger on the empty lower right leaves the shipped touch burst.
        Tonvale::Util::convertedWidth = 1280;
        Tonvale::Util::convertedHeight = 720;
        engine::TemplateRegistry registry;
        // The registry must know the toolkit's templates before the touch manager can be
        // instantiated from it. One frame then passes before the press, and six after it give the
        // burst time to appear.
        Tonvale::UI::RegisterTemplates(registry);
        registry.Instantiate(Tonvale::UI::kTouchManagerTemplate, canvas);
        host.Step();
        host.PressTouch({1120, 140}, 0);
        host.Step(6);
    }

    TestHost host;
    GameObject* canvas = nullptr;
    Tonvale::UI::CImage* fitted = nullptr;
    Tonvale::UI::ImageToNumber* number = nullptr;
};

// Compares red, green and blue but not alpha. The tolerance of 0.02 is about 5 of 255 byte steps,
// while neighbouring digit colours differ by 25 steps in red and green, so one digit can't pass
// for another. Fractional coordinates are cut to whole pixels.
void ExpectColor(const Texture& shot, Vector2 at, Color expected) {
    const Color c = shot.GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    SCOPED_TRACE(testing::Message() << "pixel " << at.x << "," << at.y);
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
}

TEST_F(WidgetScreenshotTest, AScreenshotShowsTheWidgetsAsPlaced) {
    const std::string path = tests::TestFolders::Root() + "/kit-widgets.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) ScreenCapture::CaptureScreenshot(std::string(keep) + "/ui-kit-widgets.png");
    auto shot = Texture::Load(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);

    const Rect ok = TestHost::ScreenRect(*TestHost::FindObject("Canvas/OK"));
    // Eight pixels in from the corner is clear of the centred label, so this reads the button's
    // own colour.
    ExpectColor(*shot, {ok.x + 8, ok.y + 8}, kButton);
    const Rect image = TestHost::ScreenRect(fitted->GetGameObject());
    EXPECT_NEAR(image.width, 64, 0.5f);
    EXPECT_NEAR(image.height, 32, 0.5f);
    ExpectColor(*shot, {image.x + 32, image.y + 16}, kFitted);

    // Each shown digit draws its own cell of the strip: 1, 2, 0, 7 from the left, position 4 hidden.
    EXPECT_FALSE(number->images[4]->GetGameObject().ActiveSelf());
    // Index 0 is the units digit, so 1207 is listed backwards.
    const int digits[] = {7, 0, 2, 1};
    for (int pos = 0; pos < 4; ++pos) {
        SCOPED_TRACE(pos);
        const Rect cell = TestHost::ScreenRect(number->images[pos]->GetGameObject());
        // The sample stays near one y edge because the bars fill 4 of the cell's 20 rows at the
        // other. The middle column is a bar column for digit 7, so a sample among the bars would
        // read white.
        ExpectColor(*shot, {cell.x + cell.width / 2, cell.y + 10}, DigitColor(digits[pos]));
        if (pos > 0) {
            EXPECT_LT(cell.x, TestHost::ScreenRect(number->images[pos - 1]->GetGameObject()).x);
        }
    }
    EXPECT_TRUE(TestHost::IsActive("Canvas/Loading/Simple"));
    EXPECT_FALSE(TestHost::IsActive("Canvas/Loading/Basic"));
}

}  // namespace
