/*
 * Tests interface parts that adapt to their surroundings: components that fit a rect to the canvas
 * size, layouts and pictures chosen by the language setting, texts that slide when wider than
 * their box, and the vibration calls per platform. The canvas size, the language, the vibration
 * strengths and the platform are global values, so a test sets them before it activates or calls
 * what reads them. Components are added to inactive panels, get their fields, and do their work on
 * activation or on the host's next step. Cases with numbers sit in tables and are run one after
 * the other under one host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeHaptics.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/screen/ResolutionImageFromSpriteRenderer.h"
#include "ui/kit/screen/ResolutionPostion.h"
#include "ui/kit/screen/ResolutionRectScale.h"
#include "ui/kit/screen/ResolutionRectTransform.h"
#include "ui/kit/text/ControlImageLanguagePCVersion.h"
#include "ui/kit/text/ControlRectLanguage.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/text/SlidingText.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/Vibrator.h"

using namespace engine;
using Tonvale::UserConfigs;
using Tonvale::Vibrator;

namespace {

// Sets the global size that the fitting components work from; the canvas object itself is not
// resized. Call it before a component is activated or stepped, as the values stay in place for
// whatever runs next.
void SetCanvas(float width, float height) {
    Tonvale::Util::convertedWidth = width;
    Tonvale::Util::convertedHeight = height;
}

// An inactive rect of `size`, so that a fitting component's fields are set before its hooks run.
GameObject& Panel(GameObject& canvas, Vector2 size) {
    // The caller adds the components, sets their fields and then activates the object. Adding them
    // to an active object would run their first hooks with default fields.
    auto& object = uikit::MakeRect(canvas, "Panel", {}, size);
    object.SetActive(false);
    return object;
}

TEST(KitScreenFitting, BackgroundsCoverTheCanvasAndNeverShrink) {
    struct Case {
        const char* name;
        Vector2 canvas, size;
        bool checkX, checkY, isScale;
        Vector2 expectedSize;
        float expectedScale;
    };
    // Where a checked side is too short, the whole picture grows by canvas / size, keeping its
    // shape. Width checked: 1600 / 1280 = 1.25, so 720 becomes 900. Both short: 1.25 first gives
    // 1600 x 625, and the height, still short, then grows by 720 / 625 = 1.152 to 1843.2 x 720.
    // With the scale in use the size stays and the same factors multiply to 1.44. A side that is
    // not checked may stay short, as in the second case, where 1280 does not cover 1600.
    const Case cases[] = {
        {"wider canvas, width checked", {1600, 720}, {1280, 720}, true, false, false, {1600, 900}, 1},
        {"wider canvas, height only", {1600, 720}, {1280, 720}, false, true, false, {1280, 720}, 1},
        {"low picture, height checked", {1280, 720}, {2000, 600}, false, true, false, {2400, 720}, 1},
        {"both short", {1600, 720}, {1280, 500}, true, true, false, {1843.2f, 720}, 1},
        {"scaled instead of sized", {1600, 720}, {1280, 720}, true, false, true, {1280, 720}, 1.25f},
        {"scaled on both", {1600, 720}, {1280, 500}, true, true, true, {1280, 500}, 1.25f * 720 / 625},
        {"already covering", {1280, 720}, {1400, 800}, true, true, false, {1400, 800}, 1},
    };
    TestHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set ahead of the activation and the step below, in which the component reads it.
        SetCanvas(c.canvas.x, c.canvas.y);
        auto& object = Panel(uikit::MakeCanvas(), c.size);
        auto& fit = object.AddComponent<Tonvale::ResolutionBackground>();
        fit.CheckX = c.checkX;
        fit.CheckY = c.checkY;
        fit.IsScale = c.isScale;
        object.SetActive(true);
        host.Step();  // it fits when it starts
        // The width of 1843.2 comes out of two multiplications in float, so the sizes are compared
        // with a tolerance.
        EXPECT_NEAR(uikit::RectOf(object).SizeDelta().x, c.expectedSize.x, 1e-2f);
        EXPECT_NEAR(uikit::RectOf(object).SizeDelta().y, c.expectedSize.y, 1e-2f);
        EXPECT_NEAR(object.GetTransform().LocalScale().x, c.expectedScale, 1e-5f);
        EXPECT_NEAR(object.GetTransform().LocalScale().y, c.expectedScale, 1e-5f);
    }
}

TEST(KitScreenFitting, PanelsGrowOnlyOnLargerCanvasesOfTheReferenceShape) {
    struct Case {
        Vector2 canvas;
        float factor;
    };
    // The factor is the canvas width over 1280, but only for the 16:9 shape: 2560 / 1280 = 2 and
    // 1920 / 1280 = 1.5. 2560 x 1200 and 1400 x 1000 are larger than the reference too, but of
    // another shape, so their panels keep their size.
    const Case cases[] = {{{2560, 1440}, 2}, {{2560, 1200}, 1}, {{1280, 720}, 1}, {{1920, 1080}, 1.5f}, {{1400, 1000}, 1}};
    TestHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.x << "x" << c.canvas.y);
        SetCanvas(c.canvas.x, c.canvas.y);
        auto& canvas = uikit::MakeCanvas();
        auto& scaled = Panel(canvas, {100, 50});
        scaled.AddComponent<Tonvale::ResolutionRectScale>();
        auto& sized = Panel(canvas, {100, 50});
        sized.AddComponent<Tonvale::ResolutionRectTransform>();
        auto& capped = Panel(canvas, {100, 50});
        auto& cap = capped.AddComponent<Tonvale::ResolutionRectTransform>();
        // The cap limits the width and keeps the shape: at factor 2 the width would be 200, so the
        // factor falls to 150 / 100 = 1.5 and the panel becomes 150 x 75.
        cap.IsMaxSize = true;
        cap.MaxFloat = 150;
        for (GameObject* o : {&scaled, &sized, &capped}) o->SetActive(true);
        host.Step();
        EXPECT_FLOAT_EQ(scaled.GetTransform().LocalScale().x, c.factor);
        EXPECT_EQ(uikit::RectOf(sized).SizeDelta(), (Vector2{100 * c.factor, 50 * c.factor}));
        // Restates the cap for a panel 100 wide. At factor 1.5 the width is exactly 150, which is
        // not above the limit, so the cap changes nothing there.
        const float cappedFactor = c.factor * 100 > 150 ? 1.5f : c.factor;
        EXPECT_EQ(uikit::RectOf(capped).SizeDelta(), (Vector2{100 * cappedFactor, 50 * cappedFactor}));
    }
}

TEST(KitScreenFitting, NarrowCanvasesShrinkPicturesByTheirAspect) {
    TestHost host;
    SetCanvas(1280, 960);
    auto& canvas = uikit::MakeCanvas();
    auto& sized = Panel(canvas, {300, 300});
    sized.AddComponent<Tonvale::ResolutionImageFromSpriteRenderer>();
    auto& scaled = Panel(canvas, {300, 300});
    scaled.AddComponent<Tonvale::ResolutionImageFromSpriteRenderer>().IsScale = true;
    // There is no step between the activation and the checks, so this component has to fit within
    // SetActive itself, unlike the background above, which is given a step.
    sized.SetActive(true);
    scaled.SetActive(true);
    // The factor is 1280 / 960, about 1.333, which takes the width from 300 to 400. With IsScale
    // the same factor goes into the scale.
    EXPECT_NEAR(uikit::RectOf(sized).SizeDelta().x, 400, 1e-3f);
    EXPECT_NEAR(scaled.GetTransform().LocalScale().x, 1280.0f / 960.0f, 1e-6f);

    SetCanvas(1280, 720);  // the reference shape itself is left alone
    auto& reference = Panel(canvas, {300, 300});
    reference.AddComponent<Tonvale::ResolutionImageFromSpriteRenderer>();
    reference.SetActive(true);
    EXPECT_EQ(uikit::RectOf(reference).SizeDelta(), (Vector2{300, 300}));

    // The mobile layout keeps positions, and the position component is done once created.
    auto& placed = Panel(canvas, {10, 10});
    auto& position = placed.AddComponent<Tonvale::ResolutionPostion>();
    // A position other than the present one, so that a component applying it would show: x would
    // be 50 instead of 0.
    position.VectorPcPostion = {50, 60};
    placed.SetActive(true);
    EXPECT_EQ(placed.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FALSE(position.Enabled());
}

// ---- Language layouts ----

std::shared_ptr<Sprite> NamedSprite(const std::string& name, int32_t width) {
    // Four bytes a pixel and ten rows make width * 40 bytes, 4000 for a width of 100, which is the
    // amount FromPixels is given for this size.
    auto texture = Texture::FromPixels(width, 10, std::vector<uint8_t>(static_cast<std::size_t>(width * 40), 255));
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, {}, name);
}

TEST(KitLanguageLayouts, RectsAndPicturesFollowTheLanguageSetting) {
    struct Case {
        const char* language;
        int rect;
        const char* sprite;
    };
    // The rect list has three places, so both Chinese settings fall to the first, though they have
    // pictures of their own. A language that has neither, such as "fr", takes the first rect and
    // the English picture.
    const Case cases[] = {{"en", 0, "en"}, {"ko", 1, "ko"}, {"jp", 2, "jp"}, {"zh-chs", 0, "zh-chs"},
                          {"zh-cht", 0, "zh-cht"}, {"fr", 0, "en"}};
    TestHost host;
    auto& canvas = uikit::MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the panels of this round are activated, since the layouts read the language
        // at that point.
        UserConfigs::Language.SetValue(c.language);
        auto& layouts = Panel(canvas, {100, 100});
        auto& rects = layouts.AddComponent<Tonvale::UI::ControlRectLanguage>();
        for (int i = 0; i < 3; ++i) rects.RectList.push_back(&uikit::RectOf(uikit::MakeRect(layouts, "L", {}, {1, 1})));
        layouts.SetActive(true);
        EXPECT_EQ(rects.GetIndexBylanguageCode(), c.rect);
        // Goes through the whole list, so it catches a second rect left on as well as a wrong one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rects.RectList[i]->GetGameObject().ActiveSelf(), i == c.rect) << i;

        auto& pictureObject = Panel(canvas, {5, 5});
        auto& picture = pictureObject.AddComponent<Tonvale::UI::ControlImageLanguagePCVersion>();
        picture.ImageSelf = &pictureObject.AddComponent<Tonvale::UI::CImage>();
        // Each sprite has its own width, so the width check below tells them apart as well as the
        // name does.
        picture.SpriteEN = NamedSprite("en", 100);
        picture.SpriteKO = NamedSprite("ko", 110);
        picture.SpriteJP = NamedSprite("jp", 120);
        picture.SpriteZH_CHS = NamedSprite("zh-chs", 130);
        picture.SpriteZH_CHT = NamedSprite("zh-cht", 140);
        pictureObject.SetActive(true);
        ASSERT_TRUE(picture.ImageSelf->GetSprite());
        EXPECT_EQ(picture.ImageSelf->GetSprite()->Name(), c.sprite);
        // The rect takes the width of the chosen sprite: 5 becomes 110 for "ko". A picture that
        // was swapped without resizing would still be 5 wide.
        EXPECT_EQ(uikit::RectOf(pictureObject).SizeDelta().x, picture.ImageSelf->GetSprite()->Rect().width);
    }
}

TEST(KitLanguageLayouts, APictureFallsBackToEnglishAndReappliesOnEveryShow) {
    TestHost host;
    UserConfigs::Language.SetValue("jp");
    auto& object = Panel(uikit::MakeCanvas(), {5, 5});
    auto& picture = object.AddComponent<Tonvale::UI::ControlImageLanguagePCVersion>();
    picture.ImageSelf = &object.AddComponent<Tonvale::UI::CImage>();
    picture.SpriteEN = NamedSprite("en", 100);
    picture.SpriteKO = NamedSprite("ko", 110);
    object.SetActive(true);
    EXPECT_EQ(picture.ImageSelf->GetSprite()->Name(), "en");  // no Japanese picture
    // Changing the language does not by itself touch a picture that is shown. It is chosen again
    // when the object is next activated, hence the hide and show that follow.
    UserConfigs::Language.SetValue("ko");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(picture.ImageSelf->GetSprite()->Name(), "ko");

    // With the Korean and the English sprite both gone there is nothing left to fall back to, and
    // the image gets a placeholder sprite instead of a null one, which the check below would
    // dereference.
    picture.SpriteEN = nullptr;
    picture.SpriteKO = nullptr;
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(picture.ImageSelf->GetSprite()->IsPlaceholder());  // a broken template shows, never crashes
}

// ---- Marquees ----

class MarqueeTest : public ::testing::Test {
protected:
    // The label is 300 wide in a box of 200, so it has to slide. It is switched off until a test
    // has set RectParent, which the marquee needs to know the box's width.
    void SetUp() override {
        box = &uikit::MakeRect(uikit::MakeCanvas(), "Box", {}, {200, 40});
        label = &uikit::MakeRect(*box, "Title", {}, {300, 40});
        label->SetActive(false);
    }
    float X() const { return uikit::RectOf(*label).AnchoredPosition().x; }

    TestHost host;
    GameObject* box = nullptr;
    GameObject* label = nullptr;
};

TEST_F(MarqueeTest, AWideTextMovesLeftAndComesBackFromTheRightEdge) {
    label->AddComponent<Text>();
    auto& marquee = label->AddComponent<Tonvale::SlidingText>();
    marquee.RectParent = &uikit::RectOf(*box);
    label->SetActive(true);
    marquee.Setup("A title far too long for its box");
    EXPECT_EQ(marquee.TextSelf->GetText(), "A title far too long for its box");
    // One unit a step: after 301 steps the text has just passed its own width of 300 and is out of
    // the box on the left. The next step sends it to the box's right edge at 200 and already moves
    // it by one, hence 199.
    host.Step(301);
    EXPECT_FLOAT_EQ(X(), -301);
    EXPECT_EQ(uikit::RectOf(*label).Pivot(), (Vector2{0, 0.5f}));
    EXPECT_EQ(marquee.TextSelf->alignment, TextAnchor::MiddleLeft);
    host.Step();
    EXPECT_FLOAT_EQ(X(), 199);

    // Disabling puts the text back at 0 and keeps it there. Enabling starts again from 0, not from
    // where it last stood, so two steps give -2.
    marquee.SetDisable();
    host.Step(5);
    EXPECT_FLOAT_EQ(X(), 0);
    marquee.SetEnable();
    host.Step(2);
    EXPECT_FLOAT_EQ(X(), -2);
}

TEST_F(MarqueeTest, ARichTextMovesAtItsSpeedAndANarrowOneStandsAtItsPosition) {
    auto& text = label->AddComponent<Tonvale::UI::CRichText>();
    text.m_LocalizationFont = false;
    auto& marquee = label->AddComponent<Tonvale::SlidingRichText>();
    marquee.RectParent = &uikit::RectOf(*box);
    // The speed is counted per step, not per second: four steps at 2.5 give -10.
    marquee.MoveSpeed = 2.5f;
    marquee.SlidingPosition = Tonvale::SlidingPosition::CENTER;
    label->SetActive(true);
    host.Step(4);
    EXPECT_FLOAT_EQ(X(), -10);

    // Now narrower than the box of 200, the text stops sliding on the next step. CENTER then moves
    // anchors and pivot to the middle, so an x of 0 means centred and no longer the left edge.
    uikit::RectOf(*label).SetSizeDelta({120, 40});
    host.Step();
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(uikit::RectOf(*label).AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(uikit::RectOf(*label).Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
}

// ---- Vibration ----

class VibratorTest : public ::testing::Test {
protected:
    // The fake is held by the test and by the device services alike, so the test can read what was
    // sent to the device. A new one for each test starts with empty records.
    void SetUp() override {
        haptics = std::make_shared<platform::FakeHaptics>();
        platform::DeviceServices::SetHaptics(haptics);
    }
    // The platform is overridden before Init, so the initialisation runs with the new platform in
    // place. Calling this again moves a test on to another platform.
    void OnPlatform(const char* name) {
        Application::SetPlatformOverride(name);
        Vibrator::Init();
    }
    std::shared_ptr<platform::FakeHaptics> haptics;
};

TEST_F(VibratorTest, ShortAndLongNotesShareOneRateLimit) {
    UserConfigs::Vibrate.SetValue(0.5f);
    OnPlatform("Android");
    // Taken at 1000 with strength 0.5: 20 * 0.5 = 10. The long one at 1010 is within 20 of that
    // and is dropped, although it is another method, because both keep the same last time.
    Vibrator::Vibrate(20, 1000);
    Vibrator::VibrateLong(20, 1010);
    EXPECT_EQ(haptics->Vibrations, (std::vector<int64_t>{10}));
    Vibrator::VibrateLong(20, 1030);  // 20 after the last taken call: VibrateLong's own strength, 1
    EXPECT_EQ(haptics->Vibrations, (std::vector<int64_t>{10, 20}));
    // Sets the last time back to 0; otherwise 15 and 20 would lie before the 1030 of the last
    // call. The call at 15 is dropped and does not move the time, or the one at 20 would be only 5
    // later. A gap of exactly 20 is enough, and 30 * 0.5 = 15 is sent.
    Vibrator::InitTimer();
    Vibrator::Vibrate(30, 15);  // within 20 of 0
    Vibrator::Vibrate(30, 20);
    EXPECT_EQ(haptics->Vibrations, (std::vector<int64_t>{10, 20, 15}));
}

TEST_F(VibratorTest, AZeroStrengthStillTakesTheTime) {
    UserConfigs::Vibrate.SetValue(0.0f);
    OnPlatform("Android");
    // The strength of 0 sends nothing to the device, yet 100 is noted as the last time. The long
    // call at 110 therefore falls within the limit and is dropped, and the noted time stays at
    // 100.
    Vibrator::Vibrate(20, 100);
    Vibrator::VibrateLong(20, 110);
    EXPECT_TRUE(haptics->Vibrations.empty());
    EXPECT_EQ(Vibrator::lastMillSecond, 100);
}

TEST_F(VibratorTest, EachPlatformHasItsOwnFeedback) {
    UserConfigs::Vibrate.SetValue(0.4f);
    UserConfigs::VibrateLong.SetValue(0.5f);
    OnPlatform("IPhonePlayer");
    Vibrator::Vibrate(20, 100);
    Vibrator::VibrateLong(20, 200);
    // On this platform the calls become impacts instead of timed vibrations, Light for the short
    // one and Medium for the long one. Cancel sends nothing to the device here.
    EXPECT_EQ(haptics->Impacts, (std::vector<platform::HapticImpact>{platform::HapticImpact::Light, platform::HapticImpact::Medium}));
    EXPECT_TRUE(Vibrator::HasVibrator());
    Vibrator::Cancel();
    EXPECT_EQ(haptics->CancelCount, 0);

    OnPlatform("LinuxPlayer");
    Vibrator::Vibrate(20, 1000);
    EXPECT_FALSE(Vibrator::HasVibrator());
    // Covers both platforms so far, as neither has sent a timed vibration. The two impacts counted
    // next are those from before, so the Linux call added none.
    EXPECT_TRUE(haptics->Vibrations.empty());
    EXPECT_EQ(haptics->Impacts.size(), 2u);

    OnPlatform("Android");
    Vibrator::Cancel();
    EXPECT_EQ(haptics->CancelCount, 1);
    // On Android the answer comes from the device, so it changes with the fake at once, without
    // another Init.
    haptics->Vibrator = false;
    EXPECT_FALSE(Vibrator::HasVibrator());
}

TEST_F(VibratorTest, AScriptedVibrationInitialisesAndIsNotRateLimited) {
    Application::SetPlatformOverride("Android");
    UserConfigs::Vibrate.SetValue(1.0f);
    // This test needs a Vibrator that has not been initialised yet, so it sets the platform
    // directly and leaves out OnPlatform, which would call Init.
    ASSERT_FALSE(Vibrator::initiated);
    // The form without a time initialises on first use and skips the rate limit, so two calls in a
    // row are both sent. At strength 1 the durations go out unchanged.
    Vibrator::Vibrate(100);
    Vibrator::Vibrate(250);
    EXPECT_TRUE(Vibrator::initiated);
    EXPECT_EQ(haptics->Vibrations, (std::vector<int64_t>{100, 250}));
}

}  // namespace
