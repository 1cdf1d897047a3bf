/*
 * Builds each in-game HUD widget by hand on a fresh canvas, wires its references and checks what
 * the player would see: text, colours, active decorations and destroyed objects. A test calls the
 * widget's own methods, then reads the result either at once or, for the eased rate and the
 * scouter's destruction, after stepping the test host. HP is handled as a fraction from 0 to 1 and
 * shown as a whole percentage, while the cap and the album start value are given in percent.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/UiTestKit.h"
#include "play/field/IngameHpHelper.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "ui/kit/effects/UIGradientEx.h"

namespace {

using Tonvale::RestrictionMode;
using Tonvale::UI::ColorDifficult;
using Tonvale::UI::ControlIngameHp;
using Tonvale::UI::ControlIngameRate;
using Tonvale::UI::ControlIngameScore;

// The HP helper is reset through a static call after each test, so nothing it holds carries over
// from one gauge test to the next.
class HudWidgets : public ::testing::Test {
protected:
    void TearDown() override { Tonvale::IngameHpHelper::Reset(); }
    engine::Text& MakeText(const std::string& name) {
        return uikit::MakeRect(canvas, name, {0, 0}, {200, 40}).AddComponent<engine::Text>();
    }
    // Returns a fully wired gauge. The texts, decorations and slider are separate children of the
    // canvas rather than of the "Hp" object, and the gradient sits on the slider's own object.
    // Calling this repeatedly in one test is fine: each call makes new objects with the same
    // names, and the gauge holds direct pointers instead of looking them up.
    ControlIngameHp& MakeHp() {
        auto& object = uikit::MakeRect(canvas, "Hp", {0, 0}, {300, 40});
        auto& hp = object.AddComponent<ControlIngameHp>();
        hp.TextHp = &MakeText("TextHp");
        hp.TextHpShadow = &MakeText("TextHpShadow");
        hp.ImageHpDecoNormal = &uikit::MakeImage(canvas, "DecoNormal", {0, 0}, {10, 10});
        hp.ImageHpDecoDanger = &uikit::MakeImage(canvas, "DecoDanger", {0, 0}, {10, 10});
        auto& slider = uikit::MakeRect(canvas, "SliderHp", {0, 0}, {300, 20}).AddComponent<engine::Slider>();
        hp.SliderHp = &slider;
        hp.UIGradientHp = &slider.GetGameObject().AddComponent<UIGradientEx>();
        return hp;
    }

    // Declared before the canvas because members are initialised in declaration order, so the host
    // is up when MakeCanvas runs.
    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
};

TEST_F(HudWidgets, RateShowsTwoDecimalsAndScoreThousandsSeparators) {
    auto& rate = canvas.AddComponent<ControlIngameRate>();
    rate.TextRate = &MakeText("Rate");
    auto& score = canvas.AddComponent<ControlIngameScore>();
    score.TextScore = &MakeText("Score");
    for (auto [value, text] : std::vector<std::tuple<float, std::string>>{{98.5f, "98.50"}, {100.0f, "100.00"}, {0.0f, "0.00"}}) {
        // Passing false skips the easing. The host is never stepped in this test, so the text must
        // be right directly after the explicit UI text call.
        rate.ChangeRateValue(value, false);
        rate.SetRateUIText();
        EXPECT_EQ(rate.TextRate->GetText(), text);
    }
    for (auto [value, text] : std::vector<std::tuple<float, std::string>>{{0.0f, "0"}, {1234567.0f, "1,234,567"}, {80.0f, "80"}}) {
        score.ChangeScoreValue(value, false);
        score.SetScoreUIText();
        EXPECT_EQ(score.TextScore->GetText(), text);
    }
}

TEST_F(HudWidgets, AnAnimatedRateEasesToItsTargetWhileTheTargetIsAtOnce) {
    auto& rate = canvas.AddComponent<ControlIngameRate>();
    rate.ChangeRateValue(50.0f, true);
    // GetRate gives the target immediately, while animatingRate is the value that trails behind
    // it.
    EXPECT_FLOAT_EQ(rate.GetRate(), 50.0f);
    host.StepSeconds(0.25f);
    EXPECT_GT(rate.animatingRate, 0.0f);
    EXPECT_LT(rate.animatingRate, 50.0f);
    // Together with the earlier 0.25 s this makes 0.65 s, by which time the ease must have ended
    // on the target itself and not just near it.
    host.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(rate.animatingRate, 50.0f);
}

TEST_F(HudWidgets, TheHpNumberRoundsHalvesToEvenAndShows70OnlyWhenReached) {
    // Halves go to the even neighbour: 42.5 shows 42, 43.5 shows 44 and 70.5 shows 70. The first
    // row is the exception, since 69.5 would round to 70 by that rule, but the number must stay at
    // 69 until the value reaches 0.7.
    for (auto [hp, shown] : std::vector<std::tuple<float, std::string>>{
             {0.695f, "69"}, {0.705f, "70"}, {0.7f, "70"}, {0.425f, "42"}, {0.435f, "44"}, {0.0f, "0"}, {1.0f, "100"}}) {
        auto& gauge = MakeHp();
        // A new gauge per row, started in a mode that begins at 0, makes the single increase below
        // equal to the HP under test.
        gauge.Init(RestrictionMode::NONE, false);
        gauge.IncreaseHpValue(hp);
        EXPECT_EQ(gauge.TextHp->GetText(), shown) << hp;
        EXPECT_EQ(gauge.TextHpShadow->GetText(), shown) << hp;
        EXPECT_FLOAT_EQ(gauge.GetHp(), hp);
    }
}

TEST_F(HudWidgets, TheGaugeStartsFullOrEmptyPerRuleSetWithItsColoursAndDecoration) {
    struct Case {
        RestrictionMode mode;
        bool lunatic;
        float start;
        ColorDifficult colour;
    };
    for (const Case& c : std::vector<Case>{{RestrictionMode::NONE, false, 0.0f, ColorDifficult::NORMAL},
                                           {RestrictionMode::RISK, false, 1.0f, ColorDifficult::RISK},
                                           {RestrictionMode::DARK_AREA, false, 1.0f, ColorDifficult::RISK},
                                           {RestrictionMode::REZI_ALBUM, false, 1.0f, ColorDifficult::RISK},
                                           {RestrictionMode::ALL_COMBO, false, 1.0f, ColorDifficult::ALLCOMBO},
                                           {RestrictionMode::ALL_PERFECT, true, 1.0f, ColorDifficult::LUNATIC},
                                           {RestrictionMode::PLAY_WITH_FRIEND, false, 0.0f, ColorDifficult::NORMAL}}) {
        auto& gauge = MakeHp();
        // Sets a cap before Init so that there is one to clear; without this line the cap check
        // below could pass on an untouched flag.
        gauge.InitMaxiumHpGauge(50);
        gauge.Init(c.mode, c.lunatic);
        EXPECT_FLOAT_EQ(gauge.GetHp(), c.start);
        EXPECT_FLOAT_EQ(gauge.HpValue, c.start);
        EXPECT_FALSE(gauge.isMaximumHpLimit);  // Init clears the cap
        EXPECT_EQ(gauge.TextHp->GetText(), c.start == 1.0f ? "100" : "0");
        EXPECT_EQ(gauge.colorDifficult, c.colour);
        // The enum value doubles as the index into both colour tables, so the order of
        // ColorDifficult and the order of the table rows have to change together.
        const size_t row = static_cast<size_t>(c.colour);
        EXPECT_EQ(gauge.UIGradientHp->m_color1, gauge.hpColorTop[row]);
        EXPECT_EQ(gauge.UIGradientHp->m_color2, gauge.hpColorBottom[row]);
        // Only NONE gets the normal decoration. PLAY_WITH_FRIEND also starts empty with the NORMAL
        // colours, yet it shows the danger one, so the decoration can't be derived from the colour
        // or the start value.
        const bool plain = c.mode == RestrictionMode::NONE;
        EXPECT_EQ(gauge.ImageHpDecoNormal->GetGameObject().ActiveSelf(), plain);
        EXPECT_EQ(gauge.ImageHpDecoDanger->GetGameObject().ActiveSelf(), !plain);
    }
    // The loop compares the gradient with the gauge's own tables and would not notice a wrong
    // entry there, so one row is pinned to literal bytes.
    EXPECT_EQ(MakeHp().hpColorTop[1], engine::Color::FromBytes(0xFC, 0x6A, 0x70));
}

TEST_F(HudWidgets, ACapStopsRisesAndTheMinimumStopsFalls) {
    auto& gauge = MakeHp();
    gauge.Init(RestrictionMode::NONE, false);
    // Must follow Init, which would drop the cap again. The two rises of 0.5 add up to 1.0 and are
    // held at 80 / 100 = 0.8.
    gauge.InitMaxiumHpGauge(80);
    gauge.IncreaseHpValue(0.5f);
    gauge.IncreaseHpValue(0.5f);
    EXPECT_FLOAT_EQ(gauge.HpValue, 0.8f);
    EXPECT_EQ(gauge.TextHp->GetText(), "80");
    // 0.8 - 2.0 would be -1.2; the gauge stops at 0 instead.
    gauge.DecreaseHpValue(2.0f);
    EXPECT_FLOAT_EQ(gauge.HpValue, 0.0f);
    // The start value is a percentage too: 35 becomes 0.35, and the text follows without a
    // separate refresh.
    gauge.InitReziAlbumStartGauge(35);
    EXPECT_FLOAT_EQ(gauge.GetHp(), 0.35f);
    EXPECT_EQ(gauge.TextHp->GetText(), "35");
}

// Each scouter kind destroys its widgets, wherever they were moved after loading, and itself; the
// versus kind also its opponent gauge. The friend kind's own widgets go with its object.
TEST_F(HudWidgets, DestroyingAScouterTakesItsWidgetsWithIt) {
    using namespace Tonvale::UI;
    for (const char* kind : {"plain", "versus", "friend"}) {
        SCOPED_TRACE(kind);
        auto& object = uikit::MakeRect(canvas, "Scouter", {0, 0}, {1280, 100});
        ControlIngameScouter* scouter = nullptr;
        // These references read as false once their object is destroyed, which a raw pointer could
        // not tell. For the kinds that don't use them they stay null, so the last two checks only
        // carry weight in the matching pass.
        engine::Ref<ControlReziAlbumVersusHp> versus;
        engine::Ref<ControlIngameRate> friendRate;
        if (std::string(kind) == "versus") {
            auto& tessgrid = object.AddComponent<ControlIngameScouterTessgridB>();
            tessgrid.ControlReziAlbumVersusHp = versus =
                &uikit::MakeRect(canvas, "Versus", {0, 0}, {10, 10}).AddComponent<ControlReziAlbumVersusHp>();
            scouter = &tessgrid;
        } else if (std::string(kind) == "friend") {
            auto& withFriend = object.AddComponent<ControlIngameScouterPlayWithFriend>();
            withFriend.ControlIngameRateFriend = friendRate =
                &uikit::MakeRect(object, "RateFriend", {0, 0}, {10, 10}).AddComponent<ControlIngameRate>();
            withFriend.ControlIngameScoreFriend =
                &uikit::MakeRect(object, "ScoreFriend", {0, 0}, {10, 10}).AddComponent<ControlIngameScore>();
            scouter = &withFriend;
        } else {
            scouter = &object.AddComponent<ControlIngameScouter>();
        }
        scouter->ControlIngameRate = &uikit::MakeRect(object, "Rate", {0, 0}, {10, 10}).AddComponent<ControlIngameRate>();
        scouter->ControlIngameScore = &uikit::MakeRect(object, "Score", {0, 0}, {10, 10}).AddComponent<ControlIngameScore>();
        // MakeHp parents the gauge to the canvas, so destroying the scouter's object alone would
        // leave it behind.
        scouter->ControlIngameHp = &MakeHp();
        // Moved out of the scouter by the loader.
        scouter->ControlIngameProgress =
            &uikit::MakeRect(canvas, "Progress", {0, 0}, {10, 10}).AddComponent<ControlIngameProgressSlider>();
        scouter->ControlIngameTrackInfo =
            &uikit::MakeRect(canvas, "TrackInfo", {0, 0}, {10, 10}).AddComponent<ControlIngameTrackInfo>();
        // The references are taken before the call because the scouter pointer, and the fields
        // reached through it, may not be used afterwards.
        engine::Ref<ControlIngameScouter> part = scouter;
        engine::Ref<ControlIngameHp> hp = scouter->ControlIngameHp;
        engine::Ref<ControlIngameProgressBase> progress = scouter->ControlIngameProgress;
        engine::Ref<ControlIngameTrackInfo> info = scouter->ControlIngameTrackInfo;
        scouter->DestroyScouter();
        // One step lets the destruction take effect before the references are read.
        host.Step();
        EXPECT_FALSE(part);
        EXPECT_FALSE(hp);
        EXPECT_FALSE(progress);
        EXPECT_FALSE(info);
        EXPECT_FALSE(versus);
        EXPECT_FALSE(friendRate);
    }
}

}  // namespace
