/*
 * Checks the bar as a whole: which flag bits show which piece, how touch blocks combine and end,
 * how the fades finish, and where the parts stand on the screen. Each test starts the game and
 * switches to a scene first, then works on the one bar held in the singleton. The static setters
 * act on it at once, whereas fades and scene flags need frames to pass. The last test reads a
 * captured picture back from disk and looks at its pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "frame/FrameTestKit.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/indicator/IndicatorTestKit.h"
#include "frame/popups/Indicator.h"
#include "frame/tasks/LoomTask.h"
#include "support/TestFolders.h"

namespace {

using frametest::FrameTest;
using frametest::SceneAlpha;
using frametest::SceneBeta;
using Tonvale::UI::Indicator;
using VodiVoza::UI::IndicatorFlags;

// A piece that does not exist counts as not shown, so a missing one fails its case instead of
// crashing the test. The template below does the same for components by asking their game object.
bool IndicatorPieceShown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
template <class T>
bool IndicatorPieceShown(const engine::Ref<T>& slot) {
    return slot && slot->GetGameObject().ActiveSelf();
}

TEST_F(FrameTest, IndicatorFlagBitsShowTheirPieces) {
    StartGame();
    SwitchTo<SceneAlpha>();
    Indicator* bar = Indicator::singleton.Get();
    ASSERT_TRUE(bar && bar->ControlIndicatorCurrency && bar->ControlIndicatorUserProfile);
    auto& currency = *bar->ControlIndicatorCurrency;
    auto& profile = *bar->ControlIndicatorUserProfile;

    // The bits 1 and 64 switch the two parts; 2 to 32 belong to pieces of the currency part, 128
    // and 256 to pieces of the profile part. A piece's bit does not switch on its part.
    struct Case {
        int32_t flags;
        // currency part, energy green, dark matter, fragment, astral melody, setting, profile part, profile, rating
        bool shown[9];
    };
    const Case cases[] = {
        {0, {false, false, false, false, false, false, false, false, false}},
        {1, {true, false, false, false, false, false, false, false, false}},
        {1 | 2, {true, true, false, false, false, false, false, false, false}},
        {1 | 4, {true, false, true, false, false, false, false, false, false}},
        {1 | 8, {true, false, false, true, false, false, false, false, false}},
        {1 | 16, {true, false, false, false, true, false, false, false, false}},
        {1 | 32, {true, false, false, false, false, true, false, false, false}},
        {64, {false, false, false, false, false, false, true, false, false}},
        {64 | 128, {false, false, false, false, false, false, true, true, false}},
        {64 | 256, {false, false, false, false, false, false, true, false, true}},
        {0x7FFFFFFF, {true, true, true, true, true, true, true, true, true}},
        {62 | 384, {false, true, true, true, true, true, false, true, true}},  // pieces without their part
    };
    for (const Case& c : cases) {
        // The flags act within the call, so the states can be read without stepping a frame.
        Indicator::SetIndicatorFlags(static_cast<IndicatorFlags>(c.flags));
        // ActiveSelf reads an object's own switch and not that of its parents. That is why the
        // last case, 62 | 384, finds every piece on while both parts are off.
        const bool shown[9] = {currency.GetGameObject().ActiveSelf(), IndicatorPieceShown(currency.ControlCurrencyEnergyGreen),
                               IndicatorPieceShown(currency.ControlCurrencyDarkmatter), IndicatorPieceShown(currency.ControlCurrencyFragment),
                               IndicatorPieceShown(currency.ControlCurrencyVeziraDovova), IndicatorPieceShown(currency.RectSetting),
                               profile.GetGameObject().ActiveSelf(), IndicatorPieceShown(profile.RectUserProfile),
                               IndicatorPieceShown(profile.RectAstralRating)};
        // The message names the flags and the index of the piece, in the order of the array, since
        // one failed comparison of bools would not tell which it was.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shown[i], c.shown[i]) << "flags " << c.flags << " piece " << i;
    }
}

TEST_F(FrameTest, IndicatorProfileRemembersItWasHidden) {
    StartGame();
    SwitchTo<SceneAlpha>();
    auto& profile = *Indicator::singleton->ControlIndicatorUserProfile;
    EXPECT_TRUE(profile.isProfileClosed);  // the scene's flags hid it already
    // This shows the part without the profile in it, so the profile still counts as closed.
    Indicator::SetIndicatorFlags(IndicatorFlags::VISIBLE_RECT_LEFT_TOP_INDICATOR);
    EXPECT_TRUE(profile.isProfileClosed);
    // Set by hand, so that the check below can see that showing the profile clears it.
    profile.isPrifleItemLoading = true;
    Indicator::SetIndicatorFlags(IndicatorFlags::VISIBLE_PROFILE_ALL_INDICATOR);
    EXPECT_TRUE(profile.isProfileClosed);  // stays set
    EXPECT_FALSE(profile.isPrifleItemLoading);

    // The two settings get opposite values, so a mix-up between them would be noticed.
    Indicator::SetShowMultiAstral(true);
    Indicator::SetShowThumbAstral(false);
    EXPECT_TRUE(profile.ShowMultiAstralRating);
    EXPECT_FALSE(profile.ShowThumbAstralRating);
}

TEST_F(FrameTest, IndicatorTouchBlocksAndTheirResetOnASceneSwitch) {
    StartGame();
    SwitchTo<SceneAlpha>();
    Indicator* bar = Indicator::singleton.Get();
    auto& currency = *bar->ControlIndicatorCurrency;
    EXPECT_FALSE(bar->IsPreventTouchCurrency());
    EXPECT_FALSE(bar->IsPreventTouchSetting());

    // Currency and settings are blocked separately; setting one must leave the other free.
    Indicator::SetPreventTouchCurrency(true);
    EXPECT_TRUE(bar->IsPreventTouchCurrency());
    EXPECT_FALSE(bar->IsPreventTouchSetting());
    Indicator::SetPreventTouchCurrency(false);
    Indicator::SetPreventTouchSetting(true);
    EXPECT_FALSE(bar->IsPreventTouchCurrency());
    EXPECT_TRUE(bar->IsPreventTouchSetting());
    Indicator::SetPreventTouchSetting(false);

    // The whole-bar block wins over the part's own flags.
    Indicator::SetPreventTouchIndiciatorAll(true);
    // The block on the whole bar is not written into the part's own flag. The query combines the
    // two, so lifting the whole block brings back whatever the part had set.
    EXPECT_FALSE(currency.preventTouchCurrency);
    EXPECT_TRUE(bar->IsPreventTouchCurrency());
    EXPECT_TRUE(bar->IsPreventTouchSetting());

    // With the whole-bar block still on, all three flags are now set, and the switch has to clear
    // each of them.
    Indicator::SetPreventTouchCurrency(true);
    Indicator::SetPreventTouchSetting(true);
    SwitchTo<SceneBeta>();
    // The fields are checked as well as the queries, because a query alone would not tell which of
    // the flags was left set. The bar is the same object as before the switch.
    EXPECT_FALSE(bar->IsPreventTouchAll);
    EXPECT_FALSE(currency.preventTouchCurrency);
    EXPECT_FALSE(currency.preventTouchSetting);
    EXPECT_FALSE(bar->IsPreventTouchCurrency());
    EXPECT_FALSE(bar->IsPreventTouchSetting());
}

TEST_F(FrameTest, IndicatorFadesEndAndCallBack) {
    StartGame();
    SwitchTo<SceneAlpha>();
    Indicator* bar = Indicator::singleton.Get();
    Indicator::SetIndicatorFlags(IndicatorFlags::ALL);

    // A type that names no part still calls back.
    int called = 0;
    bool ended = false;
    // The fade runs as a task of its own, and MarkEnd sets the flag when it is done. The callback
    // must come exactly once even though END matches no part; a caller waiting for it would
    // otherwise never go on.
    VodiVoza::LoomTaskExtension::Run(
        indicatortest::MarkEnd(bar->AnimationFadeInIndicator(Indicator::IndicatorType::END, [&] { ++called; }), ended),
        VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_EQ(called, 1);

    // Fading out hides the profile part; the currency part stays.
    ended = false;
    VodiVoza::LoomTaskExtension::Run(indicatortest::MarkEnd(bar->AnimationFadeOutAllIndicator(), ended),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_FALSE(bar->ControlIndicatorUserProfile->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->ControlIndicatorCurrency->GetGameObject().ActiveSelf());
    // Both parts count as faded out, even though the currency part's object is still active.
    // Whether a part is visible can therefore not be told from its active state alone.
    EXPECT_FALSE(bar->partFadedIn[0] || bar->partFadedIn[1]);

    // The flag is still true from the fade before. Without this reset StepUntil would return at
    // once and the check would run before the fade-in had ended.
    ended = false;
    VodiVoza::LoomTaskExtension::Run(indicatortest::MarkEnd(bar->AnimationFadeInAllIndicator(), ended),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_TRUE(bar->partFadedIn[0] && bar->partFadedIn[1]);
}

TEST_F(FrameTest, IndicatorScreenshotOverAnEmptyScene) {
    StartGame();
    SwitchTo<SceneAlpha>();
    Current<SceneAlpha>()->flags = IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR | IndicatorFlags::VISIBLE_PROFILE_ALL_INDICATOR;
    // The flags were changed on the scene and not through the setter, so the bar needs frames to
    // take them up before the picture is taken.
    host.Step(3);
    Indicator* bar = Indicator::singleton.Get();
    ASSERT_TRUE(bar->ControlIndicatorCurrency->GetGameObject().ActiveSelf());

    const std::string path = tests::TestFolders::Root() + "/indicator-bar.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/indicator-bar.png");
    // The picture is loaded back from its file, so the pixel checks below also cover the writing.
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);

    // Both parts stand along the top edge, the profile at the left and the currencies at the right.
    const engine::Rect right = engine::TestHost::ScreenRect(bar->ControlIndicatorCurrency->GetGameObject());
    const engine::Rect left = engine::TestHost::ScreenRect(bar->ControlIndicatorUserProfile->GetGameObject());
    // Each part may stand up to 20 pixels away from its side of the screen.
    EXPECT_LT(left.x, 20.0f);
    EXPECT_GT(right.x + right.width, static_cast<float>(shot->Width()) - 20.0f);
    // The y axis runs upward here, so a lower edge above 0.8 of the height puts the part in the
    // top fifth of the screen.
    EXPECT_GT(right.y, static_cast<float>(shot->Height()) * 0.8f);
    EXPECT_GT(left.y, static_cast<float>(shot->Height()) * 0.8f);
    // The profile ends before the currencies begin, so the two parts do not overlap.
    EXPECT_LT(left.x + left.width, right.x);

    // The fragment's icon, a gold shard, shows at its place.
    engine::GameObject* icon = bar->ControlIndicatorCurrency->ControlCurrencyFragment->GetGameObject().Find("ImageItemIcon");
    ASSERT_TRUE(icon);
    const engine::Rect box = engine::TestHost::ScreenRect(*icon);
    int gold = 0, all = 0;
    // Visits the whole pixels inside the icon's rectangle; the fractions of its edges are cut off.
    // Both loops together count the pixels in `all`, the gold ones among them in `gold`.
    for (int32_t y = static_cast<int32_t>(box.y); y < static_cast<int32_t>(box.y + box.height); ++y)
        for (int32_t x = static_cast<int32_t>(box.x); x < static_cast<int32_t>(box.x + box.width); ++x, ++all) {
            const engine::Color c = shot->GetPixel(x, y);
            // Gold needs strong red, a fair amount of green and clearly less blue. White fails the
            // last condition, since its red minus blue is 0, and dark pixels fail the first.
            gold += c.r > 0.85f && c.g > 0.55f && c.r - c.b > 0.25f ? 1 : 0;
        }
    // More than a quarter is enough, because the shard does not fill its rectangle. An empty
    // rectangle fails too, as 0 is not greater than 0.
    EXPECT_GT(gold, all / 4) << gold << " gold pixels of " << all;
}

}  // namespace
