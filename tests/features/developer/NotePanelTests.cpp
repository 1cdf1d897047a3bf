// The chart panel on the game's own canvas: its clamps and scrolling, the layers and lane lines, the
// grid texture's rows, the record views and their labels, the lane flashes with their sound, the pointer
// events (through the event system too) and a screenshot of a chart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/developer/ControlNote.h"
#include "features/developer/ControlNotePanel.h"
#include "features/developer/NotePanelTemplates.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/SceneManager.h"
#include "play/ChartBuilder.h"
#include "play/field/PatternMap.h"
#include "play/field/actions/IngameActionHelper.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"

namespace {

using Tonvale::PatternMap;
using Tonvale::Trigger;
using Tonvale::UI::ControlNote;
using Tonvale::UI::ControlNotePanel;
using Tonvale::UI::MouseButton;
using Tonvale::UI::NotePanelConfig;
using Tonvale::UI::PointerEventArgs;
using VodiVoza::UI::SceneManager;

// The pool key under which SetUp stores the lane sound. PlayingCharms recognises the sound by the
// clip's own name, "charming", not by this key.
constexpr const char* kCharming = "sfx/sfx_patten_charming_0";

// The chart is shared because a test goes on changing records after the panel has received it, and
// the panel has to see those changes.
std::shared_ptr<PatternMap> Chart(std::initializer_list<tests::ChartRecord> records) {
    return std::make_shared<PatternMap>(tests::Load(records));
}

// The default tolerance is one step of an 8-bit channel plus a little slack, so a colour read back
// from a texture still matches the float colour it was written from.
bool SameColour(engine::Color a, engine::Color b, float tolerance = 1.0f / 255.0f + 1e-4f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// The game's frame with the panel template built onto its canvas, centred, 480 × 640.
class NotePanel : public frametest::FrameTest {
protected:
    // The order matters: the canvas and the sound pool are taken from the SceneManager once
    // StartGame has run, and the templates have to be registered before MakePanel instantiates
    // one.
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        Tonvale::UI::RegisterNotePanelTemplates(engine::TemplateRegistry::Main());
        // 4800 samples at 48000 Hz make a sound of 0.1 s. It is short, so the tests count it right
        // after the move that starts it, without stepping a frame in between.
        SceneManager::GetSfxsPool()[kCharming] = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, "charming");
        canvas = &SceneManager::MainCanvasScaler()->GetGameObject();
    }

    // Builds the panel from its template and lets one frame pass, so that what it prepares in its
    // first frame is there when a test reads it. The checks use EXPECT because the ASSERT macros
    // return without a value and cannot stand in a function that returns a reference.
    ControlNotePanel& MakePanel() {
        panelObject = engine::TemplateRegistry::Main().Instantiate(Tonvale::UI::kControlNotePanelTemplate, canvas);
        EXPECT_TRUE(panelObject);
        ControlNotePanel* panel = panelObject->GetComponent<ControlNotePanel>();
        EXPECT_TRUE(panel);
        host.Step();
        return *panel;
    }

    // A configuration of `lanes` lanes that scrolls at once.
    static NotePanelConfig Immediate(uint8_t lanes = 5) {
        NotePanelConfig config(lanes);
        // The distance in panel pixels within which a further press still counts as part of a
        // multiple click. The click test moves 5 px, which counts, and 12 px, which does not.
        config.DoubleClickRange = 10.0f;
        return config;
    }

    // Counts the sources that are playing the lane sound at this moment, not how often it was
    // started. A test therefore calls StopAllSfx before it counts the next sound from zero.
    int PlayingCharms() const {
        int playing = 0;
        for (auto& source : SceneManager::singleton->AudioSourceSfxs)
            if (source->IsPlaying() && source->Clip() && source->Clip()->name == "charming") ++playing;
        return playing;
    }

    // Looks at direct children only and returns them in child order, which the check of the line
    // positions from left to right depends on.
    static std::vector<engine::GameObject*> ChildrenNamed(engine::GameObject& parent, const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (int32_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i)->name == name) found.push_back(parent.GetChild(i));
        return found;
    }

    // Finds a view by the address of its record and never reads through that address. The result
    // is null when the record has no view, as in the mode that hides its kind.
    static ControlNote* ViewOf(ControlNotePanel& panel, const Tonvale::INoteInfoReadOnly* record) {
        for (const auto& view : panel.ControlNotes())
            if (view && view->NoteInfo() == record) return view.Get();
        return nullptr;
    }

    // Not owned: the canvas belongs to the running game.
    engine::GameObject* canvas = nullptr;
    engine::Ref<engine::GameObject> panelObject;
};

TEST_F(NotePanel, SpeedAndTimingAreClampedAndTheContentPutsTheTimingAtTheBottomEdge) {
    ControlNotePanel& panel = MakePanel();
    struct Case {
        // The speed handed in and the speed expected back: values below 50 rise to 50, values
        // above 2000 drop to 2000, and both limits themselves pass unchanged.
        double set;
        double speed;
    } speeds[] = {{10, 50}, {5000, 2000}, {50, 50}, {2000, 2000}, {300, 300}};
    for (const Case& c : speeds) {
        panel.SetNoteSpeed(c.set);
        EXPECT_DOUBLE_EQ(panel.NoteSpeed(), c.speed) << c.set;
    }
    // The timing has a lower limit as well, so a negative time becomes 0.
    panel.SetTiming(-3);
    EXPECT_DOUBLE_EQ(panel.Timing(), 0.0);

    // Twice as fast from 1 s: 2.5 s of song is 1 + 1.5 × 2 = 4 s of scroll.
    panel.Setup(Immediate());
    panel.SetPatternMap(Chart({tests::Speed(1000, 2000)}), 10);
    panel.SetNoteSpeed(100);
    panel.SetTiming(2.5);
    // 4 s of scroll × 100 px per second, negative because the content moves down past the bottom
    // edge as the song advances.
    EXPECT_FLOAT_EQ(panel.ContentY(), -400.0f);
    // The height uses the length in plain seconds, 10 × 100. Counted in scroll it would be 1 + 9 ×
    // 2 = 19 s, or 1900 px.
    EXPECT_FLOAT_EQ(engine::RectTransformOf(*panel.ObjectParent)->Rect().height, 1000.0f) << "Length × NoteSpeed";
    panel.SetNoteSpeed(200);
    EXPECT_FLOAT_EQ(panel.ContentY(), -800.0f) << "a new speed moves the content at once";

    // The panel's own configuration eases a fifth of the way each frame.
    NotePanelConfig smooth = Immediate();
    smooth.SmoothScroll = true;
    // The chart, the speed of 200 and the content's place at -800 survive a new configuration, so
    // the easing starts from there.
    panel.Setup(smooth);
    panel.SetTiming(0.5);  // scroll 0.5 s, so the target is −100
    EXPECT_FLOAT_EQ(panel.ContentY(), -800.0f) << "nothing moves before the frame";
    // The first frame covers a fifth of the 700 px, which puts the content at -660.
    host.Step();
    EXPECT_NEAR(panel.ContentY(), -800.0f + 700.0f * 0.2f, 0.01f);
    // Each frame leaves 0.8 of the gap. After 60 more frames the last 560 px have shrunk to less
    // than 0.001 px, well inside the tolerance.
    host.Step(60);
    EXPECT_NEAR(panel.ContentY(), -100.0f, 0.01f);
}

TEST_F(NotePanel, TheOwnConfigurationHasFiveLanesWithLinesAtEachFifthAndLayersInDrawingOrder) {
    // A precondition: the lane count is static, so a test that left another value behind would
    // change the configuration under test here.
    ASSERT_EQ(SceneManager::lane, 0);
    ControlNotePanel& panel = MakePanel();
    ASSERT_TRUE(panel.Config);
    EXPECT_EQ(panel.Config->LaneCount(), 5) << "no lane count set: the play field's five, not a division by 0";
    EXPECT_TRUE(panel.Config->SmoothScroll);
    EXPECT_FLOAT_EQ(panel.Config->DoubleClickRange, 10.0f);
    EXPECT_DOUBLE_EQ(panel.Length, 30.0);
    ASSERT_TRUE(panel.PatternMap);
    EXPECT_TRUE(panel.PatternMap->NoteInfos().empty());

    engine::GameObject& content = *panel.ObjectParent;
    // The order of the children is the drawing order: the notes lowest, the flashes over them, the
    // grid on top.
    ASSERT_EQ(content.ChildCount(), 3);
    EXPECT_EQ(content.GetChild(0)->name, "_RECT.noteParent");
    EXPECT_EQ(content.GetChild(1)->name, "_RECT.fxParent");
    EXPECT_EQ(content.GetChild(2)->name, "_RECT.gridParent");
    EXPECT_TRUE(content.GetChild(2)->GetComponent<engine::Canvas>()) << "the grid layer draws on its own canvas";

    const std::vector<engine::GameObject*> lines = ChildrenNamed(*panel.GridLayer(), "_RECT.laneSplit");
    // Lines stand only between lanes, so five lanes have four.
    ASSERT_EQ(lines.size(), 4u);
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::RectTransform& rect = *engine::RectTransformOf(*lines[i]);
        // Both anchors sit at the same fraction of the width, so the line stays on its lane border
        // when the panel is resized, and its width comes from the size delta alone.
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, expected[i]);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, expected[i]);
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, 2.0f);
        // The lines lie over the panel and must not catch the pointer events meant for it.
        EXPECT_FALSE(lines[i]->GetComponent<engine::Image>()->raycastTarget);
    }
    ASSERT_EQ(panel.LaneFxImages().size(), 5u);
    EXPECT_EQ(panel.LaneFxImages()[3]->GetGameObject().name, "_IMAGE.laneFx.3");
    // Lane 3 of 5 begins at 3 / 5 of the width.
    EXPECT_FLOAT_EQ(engine::RectTransformOf(panel.LaneFxImages()[3]->GetGameObject())->AnchorMin().x, 0.6f);

    // Another configuration replaces the flashes and the lines; without lines none are drawn.
    struct Case {
        uint8_t lanes;
        bool split;
        std::size_t lines;
    } cases[] = {{3, true, 2}, {8, true, 7}, {4, false, 0}, {1, true, 0}};
    // The same panel takes one configuration after another, and the children are counted with no
    // frame in between. Old lines and flashes therefore have to leave their layers during Setup
    // itself, or the counts would add up.
    for (const Case& c : cases) {
        NotePanelConfig config(c.lanes);
        config.ShowLaneSplit = c.split;
        panel.Setup(config);
        EXPECT_EQ(ChildrenNamed(*panel.GridLayer(), "_RECT.laneSplit").size(), c.lines) << int(c.lanes);
        EXPECT_EQ(panel.LaneFxImages().size(), c.lanes);
        // The pressed state has one entry per lane as well, so it has to be resized along with the
        // flashes.
        EXPECT_EQ(panel.IsPressing().size(), c.lanes);
    }
}

TEST_F(NotePanel, AGivenLaneCountIsTakenWhenTheSceneManagerHasOne) {
    // The count has to be set before the panel is built, since that is when it is read. Putting it
    // back to 0 straight after shows that the panel keeps its own copy, and leaves the static
    // value as the other tests expect it.
    SceneManager::lane = 4;
    ControlNotePanel& panel = MakePanel();
    SceneManager::lane = 0;
    EXPECT_EQ(panel.Config->LaneCount(), 4);
    EXPECT_EQ(ChildrenNamed(*panel.GridLayer(), "_RECT.laneSplit").size(), 3u);
}

TEST_F(NotePanel, PassingANoteFlashesItsLaneAndSoundsOnceUntilTheTimingLeavesIt) {
    ControlNotePanel& panel = MakePanel();
    NotePanelConfig config = Immediate();
    config.ShowLaneFx = true;
    panel.Setup(config);
    // Lane 2 has two notes close together and one apart; lane 4 has a hold from 1.5 s to 2.5 s.
    // The speed event at 1.06 s lies in the first stretch crossed below and must not add a sound.
    panel.SetPatternMap(Chart({tests::Note(1050, 2), tests::Note(1080, 2), tests::Note(1250, 2), tests::Note(1500, 4, 1000),
                               tests::Speed(1060, 1000)}),
                        10);
    // Moving from 0 to 1 s crosses no note, so this only sets the starting point.
    panel.SetTiming(1.0);
    ASSERT_EQ(PlayingCharms(), 0);

    // This move crosses 1.05 s and 1.08 s. The first note takes the lane and sounds; the second
    // finds the lane already pressed.
    panel.SetTiming(1.1);
    EXPECT_TRUE(panel.IsPressing()[2]);
    EXPECT_EQ(panel.CurrentTimeMilliseconds()[2], 1050) << "the first note passed holds the lane";
    EXPECT_TRUE(SameColour(panel.LaneFxImages()[2]->color, config.LaneFxColor));
    EXPECT_EQ(panel.LaneFxImages()[1]->color.a, 0.0f);
    EXPECT_EQ(PlayingCharms(), 1) << "1.08 s flashed in the same move without a second sound";

    // 20 frames at 60 a second are 0.33 s, longer than the fade.
    host.Step(20);
    EXPECT_EQ(panel.LaneFxImages()[2]->color.a, 0.0f) << "the flash fades out within 0.2 s";

    // No note lies between 1.1 s and 1.2 s, so this move only releases the lane. Without it the
    // note at 1.25 s would find the lane held and stay silent.
    panel.SetTiming(1.2);
    EXPECT_FALSE(panel.IsPressing()[2]) << "moving past 1.05 s releases the lane";
    SceneManager::StopAllSfx();
    panel.SetTiming(1.3);
    EXPECT_EQ(PlayingCharms(), 1) << "the next note of the lane sounds again";
    EXPECT_EQ(panel.CurrentTimeMilliseconds()[2], 1250);

    // A hold passed frame after frame flashes each time and sounds once; backwards counts too.
    SceneManager::StopAllSfx();
    // The first step crosses the hold's start and the later ones stay inside it. The last value is
    // near 2.3 or 2.4 s, depending on rounding in t, and both lie before the end at 2.5 s.
    for (double t = 1.6; t < 2.4; t += 0.1) {
        panel.SetTiming(t);
        EXPECT_TRUE(SameColour(panel.LaneFxImages()[4]->color, config.LaneFxColor)) << t;
    }
    EXPECT_EQ(PlayingCharms(), 1);
    // Lane 4 is still held by the hold. Clearing the pressed lanes lets it sound once more on the
    // way back.
    panel.ResetPressing();
    SceneManager::StopAllSfx();
    // Going back to 1.24 s crosses the hold and the note at 1.25 s but stops short of the one at
    // 1.08 s.
    panel.SetTiming(1.24);
    EXPECT_EQ(panel.CurrentTimeMilliseconds()[2], 1250) << "moving back over 1.25 s";
    EXPECT_EQ(PlayingCharms(), 2) << "lanes 2 and 4, each once";

    // Without ShowLaneFx the timing moves and nothing flashes.
    config.ShowLaneFx = false;
    panel.Setup(config);
    // From 1.24 s back to 1 s the move crosses the notes at 1.08 s and 1.05 s, which would flash
    // if the effect were on.
    panel.SetTiming(1.0);
    EXPECT_FALSE(panel.IsPressing()[2]);
    EXPECT_EQ(panel.LaneFxImages()[2]->color.a, 0.0f);
}

TEST_F(NotePanel, TheViewsFollowTheModeTheChartsEventsAndTheirRecords) {
    ControlNotePanel& panel = MakePanel();
    panel.Setup(Immediate());
    auto chart = Chart({tests::Note(1000, 1), tests::Note(2000, 3, 500), tests::Speed(3000, 1250), tests::Bpm(0, 120000, 4),
                        tests::Stop(4000, 300), tests::Record(Trigger::BAR, 5000, 0, 0, 2)});
    panel.SetPatternMap(chart, 10);
    ASSERT_EQ(panel.ControlNotes().size(), 2u) << "notes only";
    // The records keep the order in which the chart was given, not the order of time: index 3 is
    // the tempo at 0 s. The cases below rely on these indices.
    const auto& records = chart->NoteInfos();

    // A short note: its lane column at 1 s × 100 px, the head's height, the short colour.
    ControlNote& shortNote = *ViewOf(panel, records[0]);
    engine::RectTransform& shortRect = *shortNote.Rect();
    EXPECT_FLOAT_EQ(shortRect.AnchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(shortRect.AnchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(shortRect.AnchoredPosition().y, 100.0f);
    // A note without a length still gets the height of its head, 20 px; a hold gets its length,
    // 0.5 s × 100 px = 50 px.
    EXPECT_FLOAT_EQ(shortRect.Rect().height, 20.0f);
    EXPECT_TRUE(SameColour(shortNote.ImageBackground->color, shortNote.ColorShortNote));
    EXPECT_FALSE(shortNote.ImageTriggerHead->GetGameObject().ActiveSelf());
    ControlNote& hold = *ViewOf(panel, records[1]);
    EXPECT_FLOAT_EQ(hold.Rect()->Rect().height, 50.0f);
    EXPECT_TRUE(SameColour(hold.ImageBackground->color, hold.ColorLongNote));

    // A change of the record moves its view.
    chart->NoteInfos()[0]->SetTimeMilliseconds(1500);
    EXPECT_FLOAT_EQ(shortRect.AnchoredPosition().y, 150.0f);

    panel.SetTriggerEdit(true);
    EXPECT_TRUE(panel.ObjectTriggerMode->ActiveSelf());
    ASSERT_EQ(panel.ControlNotes().size(), 4u) << "the triggers only";
    struct Case {
        std::size_t record;
        const char* label;
        engine::Color colour;
    } cases[] = {{2, "SPD\n125%", {0, 0, 1, 1}}, {3, "BPM\n120/4", {1, 0, 0, 1}}, {4, "STOP", {1, 1, 1, 1}}, {5, "BAR", {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        ControlNote* view = ViewOf(panel, records[c.record]);
        ASSERT_TRUE(view) << c.label;
        EXPECT_EQ(view->TextTriggerParameter->GetText(), c.label);
        EXPECT_TRUE(SameColour(view->ImageTriggerHead->color, c.colour)) << c.label;
        EXPECT_TRUE(view->ImageTriggerHead->GetGameObject().ActiveSelf());
    }
    // The stop spans its length (0.3 s at speed 1.25 from 3 s) in its colour; the bar spans every lane.
    ControlNote& stop = *ViewOf(panel, records[4]);
    // The length is measured in scroll, so the speed set at 3 s stretches the stop at 4 s from 30
    // px to 37.5 px.
    EXPECT_NEAR(stop.Rect()->Rect().height, 0.3 * 1.25 * 100, 0.01);
    EXPECT_TRUE(stop.ImageBackground->GetGameObject().ActiveSelf());
    EXPECT_TRUE(SameColour(stop.ImageBackground->color, stop.ColorTimeStop));
    ControlNote& bar = *ViewOf(panel, records[5]);
    // The bar's view covers the full width, so its label needs anchors of its own to stay in lane
    // 2, which begins at 2 / 5.
    EXPECT_FLOAT_EQ(bar.Rect()->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(bar.Rect()->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(engine::RectTransformOf(bar.TextTriggerParameter->GetGameObject())->AnchorMin().x, 0.4f) << "the label keeps lane 2";

    // In trigger-edit mode a note added to the chart still gets a view, until the next redraw.
    Tonvale::NoteInfo& added = chart->AddNote(6000, 0, Trigger::NOTE, 0, 0);
    EXPECT_EQ(panel.ControlNotes().size(), 5u);
    EXPECT_TRUE(ViewOf(panel, &added));
    panel.DrawNote();
    EXPECT_EQ(panel.ControlNotes().size(), 4u);
    // Once the record is removed this pointer serves only as an address for ViewOf to compare.
    const Tonvale::NoteInfo* tempo = records[3];
    chart->RemoveNote(*tempo);
    EXPECT_EQ(panel.ControlNotes().size(), 3u);
    EXPECT_FALSE(ViewOf(panel, tempo));

    // Selecting shows the mark.
    ControlNote& first = *panel.ControlNotes().front();
    first.SetIsSelected(true);
    EXPECT_TRUE(first.ObjectSelected->ActiveSelf());
    first.SetIsSelected(false);
    EXPECT_FALSE(first.ObjectSelected->ActiveSelf());

    // Leaving the mode redraws the notes. The one added above is among them, since it lost only
    // its view and stayed in the chart.
    panel.SetTriggerEdit(false);
    EXPECT_FALSE(panel.ObjectTriggerMode->ActiveSelf());
    EXPECT_EQ(panel.ControlNotes().size(), 3u) << "the three notes";
}

TEST_F(NotePanel, TriggerLabelsNameTheirValues) {
    auto chart = Chart({tests::Record(Trigger::ACTION, 0, 3, 1), tests::Record(Trigger::ACTION, 0, 9, 0),
                        tests::Record(Trigger::FANCY_EFFECT, 0, 1), tests::Record(Trigger::SET_BPM, 0, 95500, 3),
                        tests::Speed(0, 1004), tests::Speed(0, 500), tests::Record(Trigger::TIME_JUMP, 0, 0, 0)});
    const auto& records = chart->NoteInfos();
    // The step's name comes from the same helper as in the label, so the test does not fix the
    // wording. The check that it is not empty makes sure the label really includes a name.
    const std::string step = Tonvale::IngameActionHelper::GetIngameActionTypeString(3, 1);
    ASSERT_FALSE(step.empty());
    EXPECT_EQ(ControlNote::TriggerLabel(*records[0]), "Quelvin\nPanel\n\n" + step);
    // With no known name for the step either, only the number and the line breaks remain.
    EXPECT_EQ(ControlNote::TriggerLabel(*records[1]), "9\n\n") << "an unknown type shows its number";
    EXPECT_EQ(ControlNote::TriggerLabel(*records[2]), "FANCY");
    EXPECT_EQ(ControlNote::TriggerLabel(*records[3]), "BPM\n96/3") << "95.5 rounds half away from zero";
    // 1004 thousandths are 100.4 percent, shown as a whole number.
    EXPECT_EQ(ControlNote::TriggerLabel(*records[4]), "SPD\n100%");
    EXPECT_EQ(ControlNote::TriggerLabel(*records[5]), "SPD\n50%");
    // This trigger has no text of its own and, as checked below, takes plain white.
    EXPECT_EQ(ControlNote::TriggerLabel(*records[6]), "");
    EXPECT_TRUE(SameColour(ControlNote::TriggerColor(*records[0]), {1, 0, 1, 1}));
    EXPECT_TRUE(SameColour(ControlNote::TriggerColor(*records[6]), {1, 1, 1, 1}));
}

TEST_F(NotePanel, TheGridTextureMarksBarsBeatsAndSubdivisionsUnderTheVisibleWindow) {
    ControlNotePanel& panel = MakePanel();
    NotePanelConfig config = Immediate();
    // Each beat of 0.5 s is split in two, so there is a line every 0.25 s, which is 25 px at this
    // speed.
    config.Subdivide = 2;
    panel.Setup(config);
    // 120 bpm in 4: a beat each 0.5 s, a bar each 2 s.
    panel.SetPatternMap(Chart({tests::Bpm(0, 120000, 4)}), 20);
    panel.SetNoteSpeed(100);
    panel.SetTiming(0.0);
    // The texture is drawn during a frame, so each change in this test is followed by a step
    // before pixels are read.
    host.Step();
    const auto& texture = panel.GridTexture();
    ASSERT_TRUE(texture);
    ASSERT_TRUE(panel.ImageGrid->texture == texture);
    // The lines run straight across all lanes, so one column stretched over the panel is enough.
    // Each row stands for one pixel of height, counted from the bottom.
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), static_cast<int32_t>(panel.Height()));
    struct Row {
        int32_t y;
        engine::Color colour;
    } rows[] = {{0, config.BarColor}, {25, config.BeatSubdivideColor}, {50, config.BeatColor}, {200, config.BarColor},
                {10, engine::Color::Clear()}, {600, config.BarColor}};
    for (const Row& row : rows) EXPECT_TRUE(SameColour(texture->GetPixel(0, row.y), row.colour)) << row.y;

    // Scrolled by 1.25 s: the bar of 2 s is 75 px above the bottom, the beat of 1.5 s 25 px.
    panel.SetTiming(1.25);
    host.Step();
    EXPECT_TRUE(SameColour(texture->GetPixel(0, 75), config.BarColor));
    EXPECT_TRUE(SameColour(texture->GetPixel(0, 25), config.BeatColor));
    // 1.25 s is a multiple of 0.25 s but not of 0.5 s.
    EXPECT_TRUE(SameColour(texture->GetPixel(0, 0), config.BeatSubdivideColor)) << "1.25 s itself";

    // Hidden grid lines are dimmed, bars may show as beats, trigger edit tints the ground.
    config.ShowGrid = false;
    config.ShowBar = false;
    panel.Setup(config);
    panel.SetTriggerEdit(true);
    host.Step();
    // The row at 75 px is still the bar of 2 s. With bars switched off it takes the beat colour,
    // and the hidden grid then multiplies that by the dimming factor.
    EXPECT_TRUE(SameColour(texture->GetPixel(0, 75), config.BeatColor * config.GridColorMultiplyWhenHide));
    EXPECT_TRUE(SameColour(texture->GetPixel(0, 10), ControlNotePanel::COLOR_BACKGROUND_TRIGGEREDIT));

    // A taller panel gets a taller texture.
    engine::RectTransformOf(*panelObject)->SetSizeDelta({480, 700});
    host.Step();
    ASSERT_TRUE(panel.GridTexture());
    EXPECT_EQ(panel.GridTexture()->Height(), 700);
    EXPECT_TRUE(panel.ImageGrid->texture == panel.GridTexture());
}

// A press continues the count when it comes soon after the last one, near it and with the same
// button. If one of these fails, the count starts again at 1.
TEST_F(NotePanel, PressesCountClicksByTimeDistanceAndButton) {
    ControlNotePanel& panel = MakePanel();
    panel.Setup(Immediate());
    std::vector<PointerEventArgs> downs;
    auto subscription = panel.OnPointerDownAsObservable().Subscribe([&](const PointerEventArgs& args) { downs.push_back(args); });

    // 60 frames a second: 9 frames are 0.15 s, 18 are 0.3 s.
    struct Press {
        int framesBefore;
        engine::Vector2 at;
        MouseButton button;
        // The count does not stop at two: three quick presses with the right button give 1, 2 and
        // 3.
        int clicks;
        // Whether the pointer moved since the last press, judged apart from the clicks: the second
        // press moved 5 px and is dragged although it counts as a double click.
        bool dragged;
    } presses[] = {
        {0, {100, 100}, MouseButton::LEFT, 1, false},   {9, {103, 104}, MouseButton::LEFT, 2, true},
        {18, {103, 104}, MouseButton::LEFT, 1, false},  {3, {103, 104}, MouseButton::RIGHT, 1, false},
        {3, {103, 104}, MouseButton::RIGHT, 2, false},  {3, {103, 104}, MouseButton::RIGHT, 3, false},
        {3, {115, 104}, MouseButton::RIGHT, 1, true},
    };
    for (const Press& press : presses) {
        host.Step(press.framesBefore);
        panel.PointerDownAt(press.at, press.button);
    }
    // Equal sizes also keep the index into presses within range below.
    ASSERT_EQ(downs.size(), std::size(presses));
    for (std::size_t i = 0; i < downs.size(); ++i) {
        EXPECT_EQ(downs[i].ClickCount, presses[i].clicks) << i;
        EXPECT_EQ(downs[i].IsDragged, presses[i].dragged) << i;
        EXPECT_EQ(downs[i].MouseButton, presses[i].button) << i;
    }
    // Releases keep their own history.
    PointerEventArgs up;
    auto upSubscription = panel.OnPointerUpAsObservable().Subscribe([&](const PointerEventArgs& args) { up = args; });
    // Same place and button as the last press, so a history shared with the presses would give 2
    // here.
    panel.PointerUpAt({115, 104}, MouseButton::RIGHT);
    EXPECT_EQ(up.ClickCount, 1);
    EXPECT_FALSE(up.IsDragged);
}

TEST_F(NotePanel, APressFindsTheTimeTheLaneAndTheRecordUnderIt) {
    ControlNotePanel& panel = MakePanel();
    panel.Setup(Immediate());
    auto chart = Chart({tests::Note(2000, 1, 1000), tests::Note(2000, 3), tests::Speed(4000, 2000)});
    panel.SetPatternMap(chart, 10);
    panel.SetNoteSpeed(100);
    // The bottom edge is 1.5 s and a second is 100 px, so a press at height y means 1.5 + y / 100
    // s until the speed changes at 4 s. At 60 px that is 2.1 s.
    panel.SetTiming(1.5);
    const float width = panel.Width();
    ASSERT_FLOAT_EQ(width, 480.0f);

    std::vector<PointerEventArgs> downs;
    auto subscription = panel.OnPointerDownAsObservable().Subscribe([&](const PointerEventArgs& args) { downs.push_back(args); });
    struct Press {
        engine::Vector2 at;
        double time;
        uint8_t lane;
        int record;  // index into the chart's records, -1 for none
        bool tail;
    } presses[] = {
        {{width * 0.3f, 60}, 2.1, 1, 0, false},   // inside the hold (2 s to 3 s lies 50 px to 150 px above the bottom)
        {{width * 0.3f, 145}, 2.95, 1, 0, true},  // in the hold's top 8 px
        {{width * 0.3f, 40}, 1.9, 1, -1, false},  // below it
        {{width * 0.7f, 60}, 2.1, 3, 1, false},   // the short note's head, 20 px
        {{width * 0.7f, 75}, 2.25, 3, -1, false}, // above the head
        {{width, 10}, 1.6, 4, -1, false},         // the right edge is the last lane
        {{0, 300}, 4.25, 0, -1, false},           // past 4 s the scroll runs twice as fast
    };
    for (const Press& press : presses) {
        // Half a second between presses keeps them from joining into multiple clicks.
        host.Step(30);
        panel.PointerDownAt(press.at);
    }
    ASSERT_EQ(downs.size(), std::size(presses));
    for (std::size_t i = 0; i < downs.size(); ++i) {
        const Press& press = presses[i];
        EXPECT_NEAR(downs[i].Time, press.time, 1e-6) << i;
        EXPECT_EQ(downs[i].Lane, press.lane) << i;
        EXPECT_EQ(downs[i].TargetNote, press.record < 0 ? nullptr : chart->NoteInfos()[static_cast<std::size_t>(press.record)]) << i;
        EXPECT_EQ(downs[i].TailPointered, press.tail) << i;
        EXPECT_FLOAT_EQ(downs[i].X, press.at.x);
    }
}

// Unlike the tests that call PointerDownAt, this one sends touches through the host, so the change
// from screen to panel pixels is covered too.
TEST_F(NotePanel, ARealTouchReachesThePanelInItsOwnPixelsAndTheEdgeIsOutside) {
    ControlNotePanel& panel = MakePanel();
    panel.Setup(Immediate());
    std::vector<PointerEventArgs> downs;
    std::vector<PointerEventArgs> ups;
    auto downSubscription = panel.OnPointerDownAsObservable().Subscribe([&](const PointerEventArgs& args) { downs.push_back(args); });
    auto upSubscription = panel.OnPointerUpAsObservable().Subscribe([&](const PointerEventArgs& args) { ups.push_back(args); });
    const engine::Rect screen = engine::TestHost::ScreenRect(*panelObject);
    ASSERT_GT(screen.width, 0.0f);
    // The canvas may be scaled on screen, so points given in panel pixels are multiplied by this
    // factor and moved by the panel's corner.
    const float scale = screen.width / panel.Width();

    // 96 px is 480 / 5, the border where lane 1 begins.
    host.PressTouch({screen.x + 96 * scale, screen.y + 320 * scale});
    host.Step();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].X, 96.0f, 0.05f);
    EXPECT_NEAR(downs[0].Y, 320.0f, 0.05f);
    EXPECT_EQ(downs[0].Lane, 1);
    EXPECT_TRUE(panel.PointerIsIn());
    EXPECT_EQ(panel.PointerLane(), 1);
    host.ReleaseTouch({screen.x + 96 * scale, screen.y + 320 * scale});
    host.Step();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].ClickCount, 1);

    // The panel's edges and outside it are clamped onto the edge, which is not inside.
    struct Case {
        engine::Vector2 local;
        bool in;
    } cases[] = {{{0.5f, 300}, false}, {{240, 639.5f}, false}, {{240, 2}, true}, {{478, 320}, true}, {{479.5f, 20}, false}};
    for (const Case& c : cases) {
        const engine::Vector2 point{screen.x + c.local.x * scale, screen.y + c.local.y * scale};
        host.PressTouch(point);
        host.Step();
        EXPECT_EQ(panel.PointerIsIn(), c.in) << c.local.x << "," << c.local.y;
        // Each case lifts its finger again, so the next one begins with a new press.
        host.ReleaseTouch(point);
        host.Step();
    }
    // 40 px left of the panel and 40 px above it ends on the top left corner.
    const engine::Vector2 clamped = panel.PanelPosition({screen.x - 40, screen.y + screen.height + 40});
    EXPECT_FLOAT_EQ(clamped.x, 0.0f);
    EXPECT_FLOAT_EQ(clamped.y, panel.Height());
}

TEST_F(NotePanel, ScreenshotOfAChart) {
    // Created before the panel, so it is the earlier child of the canvas and lies behind it.
    engine::GameObject& backdrop = *engine::GameObject::CreateUI("Backdrop", canvas);
    engine::RectTransformOf(backdrop)->Stretch();
    backdrop.AddComponent<engine::Image>().color = Tonvale::UI::Palette::Night;
    ControlNotePanel& panel = MakePanel();
    NotePanelConfig config = Immediate();
    config.Subdivide = 2;
    config.ShowLaneFx = true;
    panel.Setup(config);
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 150000, 4), tests::Speed(2600, 1250),
                                               tests::Record(Trigger::ACTION, 2000, 3, 1, 1), tests::Stop(3000, 200),
                                               tests::Record(Trigger::BAR, 3300, 0, 0, 4)};
    // Notes every 0.2 s from 1.2 s on, in lanes 0, 3, 1, 4, 2 and round again. Every sixth,
    // starting with the third, is a hold of 0.6 s.
    for (int i = 0; i < 24; ++i) records.push_back(tests::Note(1200 + i * 200, static_cast<uint8_t>((i * 3) % 5), i % 6 == 2 ? 600 : 0));
    auto chart = std::make_shared<PatternMap>(PatternMap(tests::ChartBytes(records), Tonvale::GameMode::NONE));
    panel.SetPatternMap(chart, 12);
    panel.SetNoteSpeed(260);
    // A flash needs a move across the note, not just a timing near it, so the timing first stops
    // before 1.2 s and then passes it.
    panel.SetTiming(0.9);
    panel.SetTiming(1.25);  // lane 0's note at 1.2 s flashes
    // Two frames are about 0.03 s, so the flash has not yet faded when the picture is taken.
    host.Step(2);
    // The fourth note, at 1.8 s in lane 4, shows what a selected note looks like.
    panel.ControlNotes()[3]->SetIsSelected(true);
    host.Step();

    const std::string path = tests::TestFolders::Root() + "/note-panel.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the variable is set, a second copy goes to that folder for someone to look at. The
    // checks use only the copy in the test folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/note-panel.png");
    // Reading the file back means the check covers the saved picture and not just the frame.
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The second note (1.4 s, lane 3) shows in the short notes' colour at its place.
    ControlNote& note = *panel.ControlNotes()[1];
    ASSERT_EQ(note.NoteInfo()->Lane(), 3);
    const engine::Vector2 at = engine::TestHost::ScreenCentre(note.ImageBackground->GetGameObject());
    const engine::Color colour = shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    // Loose limits for a light blue rather than an exact colour, which other layers drawn over the
    // note could shift.
    EXPECT_GT(colour.b, 0.7f);
    EXPECT_GT(colour.g, 0.5f);
    EXPECT_LT(colour.r, 0.5f);

    // The same chart's triggers, on the tinted ground of trigger-edit mode.
    panel.SetTriggerEdit(true);
    host.Step(2);
    // One view for each trigger put into records before the loop: tempo, speed, action, stop and
    // bar.
    ASSERT_EQ(panel.ControlNotes().size(), 5u);
    const std::string triggers = tests::TestFolders::Root() + "/note-panel-triggers.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(triggers));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/note-panel-triggers.png");
}

}  // namespace
