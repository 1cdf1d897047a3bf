/*
 * Checks a single note view on its own, then the markers and lane lights that a panel makes. A
 * note test builds a view from the field's template, gives it an entry for one chart note, changes
 * the entry's status or the judgement engine's time, and reads the resulting page and rectangle.
 * MakeView has to run before EntryOf, because entries come from the chart it stores. Views sit in
 * scroll space: their position is scroll time multiplied by speed, and it follows the clock just
 * while a hold is held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/PanelNoteInfo.h"

namespace {

using namespace notepanel;
using tests::Note;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlIngameNote;
using Tonvale::UI::IngameNoteInfoStatus;
using Tonvale::UI::PanelNoteInfo;

// One note view made from the field's template, set up with the chart's judgement engine.
class NoteView : public NotePanelField {
protected:
    // Replaces the fixture's chart and judgement engine, so entries made afterwards belong to the
    // newest chart. The view hangs on the canvas, not on the scrolling parent, and no panel is set
    // up: time moves when a test writes logic->TimeMilliseconds.
    ControlIngameNote& MakeView(const std::vector<tests::ChartRecord>& records) {
        chart = Chart(records);
        logic = std::make_shared<Tonvale::IngameLogic>(ControlIngameNotePanel::ingameLogicConfig, chart, 5);
        auto copy = engine::Instantiate(*noteTemplate, canvas);
        auto& note = *copy->GetComponent<ControlIngameNote>();
        note.Setup(Config(), logic, chart);
        return note;
    }
    // Makes a new entry at each call, so a status set on one does not carry over to the next. An
    // index outside the chart's NoteInfos throws from at().
    std::shared_ptr<PanelNoteInfo> EntryOf(int index) {
        return std::make_shared<PanelNoteInfo>(chart->NoteInfos().at(static_cast<std::size_t>(index)));
    }
    // The name of the one page shown, or "".
    static std::string ShownPage(const ControlIngameNote& note) {
        // The names are those given by BuildNote. Each page's own flag is read, so the answer does
        // not depend on whether the view or a parent is hidden. With two pages on, the check fails
        // and the later name is returned.
        std::string shown;
        for (const auto& page : {note.PageShortNote, note.PageShortNoteMiss, note.PageLongNote, note.PageLongNotePress,
                                 note.PageLongNoteMiss}) {
            if (!page->GetGameObject().ActiveSelf()) continue;
            EXPECT_EQ(shown, "") << "two pages shown";
            shown = page->GetGameObject().name;
        }
        return shown;
    }

    std::shared_ptr<Tonvale::IngameLogic> logic;
};

// At 3,000 units a second the head at 2 s stands at 6000 and the length of 1 s is 3000, so the
// tail is at 9000. Held at 2.4 s, the bottom moves up to 7200 and 1800 units remain, with the tail
// still at 9000.
TEST_F(NoteView, AHoldSitsInScrollSpaceAndAHeldOneKeepsItsBottomOnTheLine) {
    auto& note = MakeView({Note(2000, 1, 1000)});
    note.Show(EntryOf(0));
    const engine::RectTransform& rect = *engine::RectTransformOf(note.GetGameObject());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 6000.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 3000.0f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.4f);

    logic->TimeMilliseconds = 2400;
    note.SetPosition(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 7200.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 1800.0f);
    logic->TimeMilliseconds = 1500;  // before its head the hold stays where it is
    note.SetPosition(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 6000.0f);
}

TEST_F(NoteView, ScrollTimeAndStopsPlaceTheNote) {
    // Speed 2 from 1 s: a tap at 2 s scrolls 1 + 2 s; a stop of 500 ms before it takes 500 ms off.
    auto& note = MakeView({Note(2000, 0), tests::Speed(1000, 2000), tests::Stop(1500, 500)});
    note.Show(EntryOf(0));
    const engine::RectTransform& rect = *engine::RectTransformOf(note.GetGameObject());
    // The two chart functions use different units: the first works in seconds, the second in
    // milliseconds, hence the division. Here the result is (3 - 0.5) * 3000 = 7500.
    const double expected = (chart->CalculateTriggeredTime(2.0) - chart->CalculateTimeStopNoteTriggeredTime(2000) / 1000.0) * 3000.0;
    EXPECT_NEAR(rect.AnchoredPosition().y, expected, 0.01);
    EXPECT_EQ(rect.SizeDelta().y, 0.0f);  // a tap has no height
}

TEST_F(NoteView, EachStatusShowsOnePageOrNone) {
    struct Case { int note; IngameNoteInfoStatus status; std::string page; };
    const Case cases[] = {
        {0, IngameNoteInfoStatus::IDLE, "PageShortNote"},  {0, IngameNoteInfoStatus::PRESS, ""},
        {0, IngameNoteInfoStatus::HIT, ""},                {0, IngameNoteInfoStatus::MISS, "PageShortNoteMiss"},
        {1, IngameNoteInfoStatus::IDLE, "PageLongNote"},   {1, IngameNoteInfoStatus::PRESS, "PageLongNotePress"},
        {1, IngameNoteInfoStatus::HIT, ""},                {1, IngameNoteInfoStatus::MISS, "PageLongNoteMiss"},
    };
    // One view goes through all the cases, so a page left on from the case before would be caught
    // by ShownPage.
    auto& note = MakeView({Note(1000, 0), Note(2000, 3, 500)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page + " " + std::to_string(c.note));
        auto entry = EntryOf(c.note);
        // Show puts the redraw into the entry, and the status is written after it, so the page
        // seen comes from the redraw and not from Show.
        note.Show(entry);
        entry->Status = c.status;
        entry->ActionNoteUpdate();  // the redraw the entry took from the view
        EXPECT_EQ(ShownPage(note), c.page);
    }
}

TEST_F(NoteView, LanesTakeTheirVariantAndAMissedHoldKeepsItsPlace) {
    auto& note = MakeView({Note(1000, 3, 400), Note(1000, 2)});
    note.Show(EntryOf(1));
    EXPECT_TRUE(note.PageShortNote->Odd->ActiveSelf());  // lanes 0, 2 and 4 take the odd look
    auto entry = EntryOf(0);
    note.Show(entry);
    EXPECT_TRUE(note.PageLongNote->Even->ActiveSelf());
    EXPECT_FALSE(note.PageLongNote->Odd->ActiveSelf());
    EXPECT_EQ(note.GetGameObject().SiblingIndex(), canvas->ChildCount() - 1);  // drawn over earlier notes

    const engine::RectTransform& rect = *engine::RectTransformOf(note.GetGameObject());
    entry->Status = IngameNoteInfoStatus::MISS;
    // 1300 ms lies inside the hold, which lasts from 1000 to 1400. A held one would have its
    // bottom at 3900 by now; the missed one stays at 1.0 s * 3000 = 3000.
    logic->TimeMilliseconds = 1300;
    entry->ActionNoteUpdate();
    EXPECT_EQ(ShownPage(note), "PageLongNoteMiss");
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 3000.0f);

    // Hiding also lets go of the entry, so a view waiting for reuse refers to no note.
    note.Hide();
    EXPECT_FALSE(note.GetGameObject().ActiveSelf());
    EXPECT_EQ(note.Entry(), nullptr);
}

// The angle is settled when a view is set up. By default the pages turn by -50 degrees around x;
// Setup(true) clears that, and with PanelVertical on, a view set up afterwards starts at 0.
TEST_F(NoteView, PagesAreCounterRotatedOnlyOnTheTiltedField) {
    auto& note = MakeView({Note(1000, 0)});
    EXPECT_FLOAT_EQ(note.PageShortNote->RectViewRotateList[0]->LocalEulerAngles().x, -50.0f);
    note.Setup(true);
    EXPECT_FLOAT_EQ(note.PageShortNote->RectViewRotateList[0]->LocalEulerAngles().x, 0.0f);
    UserConfigs::PanelVertical.SetValue(true);
    auto& vertical = MakeView({Note(1000, 0)});
    EXPECT_FLOAT_EQ(vertical.PageLongNote->RectViewRotateList[0]->LocalEulerAngles().x, 0.0f);
}

// These calls work without Show, so no entry is needed. The long page is chosen by the last
// argument of SetPage but by the first of ForceUpdatePage, where false gives the short one.
TEST_F(NoteView, PreviewOperationsPlaceAndPageTheView) {
    auto& note = MakeView({Note(1000, 0)});
    note.SetPage(1, IngameNoteInfoStatus::PRESS, true);
    EXPECT_EQ(ShownPage(note), "PageLongNotePress");
    EXPECT_TRUE(note.PageLongNotePress->Even->ActiveSelf());  // an odd index takes the even look
    // The height comes first, then the y of the bottom edge.
    note.UiPosition(240.0f, -100.0f);
    const engine::RectTransform& rect = *engine::RectTransformOf(note.GetGameObject());
    EXPECT_EQ(rect.AnchoredPosition().y, -100.0f);
    EXPECT_EQ(rect.SizeDelta().y, 240.0f);
    note.ForceUpdatePage(false, IngameNoteInfoStatus::MISS);
    EXPECT_EQ(ShownPage(note), "PageShortNoteMiss");
}

// ---- Markers ----

TEST_F(NoteView, MarkersSpanTheLanesAndBarLinesShowTheirLine) {
    // The speed record leaves the scroll rate at 1, so its marker at 600 ms stands at 0.6 * 3000 =
    // 1800.
    SetupAndPlay({Note(5000, 0), tests::Speed(600, 1000, 1)});
    PlayUntil(0.1f);
    // An assertion that ends the test, because front() below needs at least one view.
    ASSERT_FALSE(panel->ShownBarViews().empty());
    const auto& bar = *panel->ShownBarViews().front();
    const engine::RectTransform& rect = *engine::RectTransformOf(bar.GetGameObject());
    EXPECT_EQ(rect.AnchorMin().x, 0.0f);
    EXPECT_EQ(rect.AnchorMax().x, 1.0f);
    EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);  // the first bar line at 0 s
    // The shown list is typed to the base marker. Its views are made from the bar template, which
    // is what makes this cast valid.
    EXPECT_TRUE(static_cast<const Tonvale::UI::ControlIngameTriggerBpmBar&>(bar).PageBPM->ActiveSelf());
    ASSERT_EQ(panel->ShownSpeedMarkerViews().size(), 1u);
    EXPECT_FLOAT_EQ(engine::RectTransformOf(panel->ShownSpeedMarkerViews().front()->GetGameObject())->AnchoredPosition().y,
                    1800.0f);

    // Passed markers go back to their pools.
    PlayUntil(1.0f);
    EXPECT_TRUE(panel->ShownSpeedMarkerViews().empty());
    EXPECT_TRUE(panel->ShownBarViews().empty());
    // 10 is the size of the bar pool, so the views have all come back and no extra one was kept.
    EXPECT_EQ(panel->BarViewPool().size(), 10u);
}

TEST_F(NoteView, NoSpeedMarkerIsShownWhileTheyAreOff) {
    UserConfigs::ShowSpeedChangeMarker.SetValue(false);
    SetupAndPlay({Note(5000, 0), tests::Speed(600, 1000, 1), tests::Speed(700, 1200, 1)});
    // 120 frames are two seconds, enough to pass both records at 600 and 700 ms. The check runs
    // after each frame, so a marker that flashed up for a single frame would be caught.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step();
        ASSERT_TRUE(panel->ShownSpeedMarkerViews().empty());
    }
    // Bar lines still come and go, the passing speed records taking none of theirs.
    EXPECT_FALSE(panel->ShownBarViews().empty());
    EXPECT_EQ(panel->ShownBarViews().front()->Entry()->TargetNote->Trigger(), Tonvale::Trigger::BAR);
}

// ---- Lane lights ----

TEST_F(NoteView, LaneLightsLightAtOnceAndFadeOutOnTheUnscaledClock) {
    Setup({Note(5000, 0)});
    auto& lane = Lane(1);
    engine::Image& image = *lane.ImageBackground;
    EXPECT_EQ(image.Tint(), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    lane.SetPress(true);
    // No frame has run since the press, so the light must go on within the call itself.
    EXPECT_EQ(image.Tint(), engine::Color::White());
    engine::Time::SetTimeScale(0.0f);  // a paused play still fades its lights
    lane.SetPress(false);
    // 15 frames are 0.25 s, part of the way through the fade. The 16 after them bring it to about
    // 0.52 s, by which time the light must be fully clear.
    host.Step(15);
    EXPECT_GT(image.Tint().a, 0.0f);
    EXPECT_LT(image.Tint().a, 1.0f);
    host.Step(16);
    EXPECT_EQ(image.Tint(), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
}

// The lanes are still made, just switched off, so a press can still reach them and must leave the
// light clear.
TEST_F(NoteView, LaneLightsStayHiddenWithoutTheSetting) {
    UserConfigs::LaneLight.SetValue(false);
    Setup({Note(5000, 0)});
    for (const auto& lane : panel->Lanes()) {
        EXPECT_FALSE(lane->GetGameObject().ActiveSelf());
        lane->SetPress(true);
        EXPECT_EQ(static_cast<RecordingLane&>(*lane).ImageBackground->Tint().a, 0.0f);
    }
}

TEST_F(NoteView, AlternateLanesTakeTheEvenSprite) {
    std::shared_ptr<engine::Sprite> normal = engine::Sprite::Placeholder("normal");
    std::shared_ptr<engine::Sprite> even = engine::Sprite::Placeholder("even");
    auto alternating = engine::Build("AlternatingLane", [normal, even](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& lane = root.AddComponent<RecordingLane>();
        lane.ImageBackground = &root.AddComponent<engine::Image>();
        // With OddEven on, a lane chooses between the two sprites by its index.
        lane.OddEven = true;
        lane.SpriteLightNormal = normal;
        lane.SpriteLightNormalEven = even;
    }, hidden.Get());
    // The swap has to come before Setup, which makes the lanes from the template. It is a
    // RecordingLane again because Lane casts to that type.
    panel->laneTemplate = alternating->GetComponent<RecordingLane>();
    Setup({Note(5000, 0)});
    // Lanes are counted from one for this choice, as with the note pages: indexes 1 and 3 take the
    // even sprite, 0, 2 and 4 the normal one.
    for (int lane = 0; lane < 5; ++lane) EXPECT_EQ(Lane(lane).ImageBackground->GetSprite(), lane % 2 == 1 ? even : normal);
}

}  // namespace
