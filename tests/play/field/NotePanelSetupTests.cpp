/*
 * Takes the note panel through setup, play, stop and reset, and checks the clock, lanes, views and
 * scroll it ends up with. A test places a chart with Setup or SetupAndPlay, advances frames
 * through host, then reads the panel's state. A second fixture adds a prefab pool, a registered
 * action template and a log sink to the same field, so the loading and firing of action records
 * can be followed. Chart times are in milliseconds while the panel's clock is in seconds; at 3,000
 * units a second one millisecond is 3 units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "frame/scenes/SceneManager.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/InvalidOperationException.h"
#include "play/field/IngamePanelConstants.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"

namespace {

using namespace notepanel;
using tests::Note;
using tests::Record;
using Tonvale::Trigger;
using Tonvale::UserConfigs;

using NotePanelSetup = NotePanelField;

// The song position of 10.3 s plus the Sync setting of -0.1 gives an audio time of 10.2 s. From a
// clock of 10.1 the gap is 0.1 s and the clock jumps to 10.2; from 10.16 it is 0.04 s, under the
// limit, and the clock keeps its own time.
TEST_F(NotePanelSetup, TheClockJumpsForwardToAnAudioMoreThanFiftyMillisecondsAhead) {
    const int32_t rate = engine::AudioMixer::OutputSampleRate();
    // Twelve seconds of silence, long enough to hold the 10.3 s position set below.
    audio->SetClip(engine::AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(rate) * 12, 0.0f), 1, rate, "song"));
    SetupAndPlay({Note(20000, 0)});
    EXPECT_FLOAT_EQ(panel->sync, -0.1f);  // the Sync setting's default

    struct Case { float clock; float expected; };
    for (const Case c : {Case{10.1f, 10.2f}, Case{10.16f, 10.16f}, Case{10.5f, 10.5f}}) {
        SCOPED_TRACE(c.clock);
        audio->SetTimeSamples(static_cast<int32_t>(std::lround(10.3 * rate)));
        // Step adds one frame to the clock, so it starts a frame short and stands on the case's
        // value when it meets the audio.
        panel->time = c.clock - static_cast<float>(host.FrameSeconds());
        host.Step();
        EXPECT_NEAR(panel->audioTime, 10.2f, 1e-4f);
        EXPECT_NEAR(panel->time, c.expected, 1e-4f);  // an audio behind the clock does not pull it back
    }
}

// With no clip set, 30 frames of a sixtieth of a second make 0.5 s, and the judgement engine gets
// the same clock in whole milliseconds.
TEST_F(NotePanelSetup, WithoutASongTheClockRunsOnFrameTime) {
    SetupAndPlay({Note(20000, 0)});
    host.Step(30);
    EXPECT_NEAR(panel->time, 0.5f, 1e-4f);
    EXPECT_EQ(panel->IngameLogic()->TimeMilliseconds, 500);
}

// The height counts as 720 units and the width follows the ratio, with 1280 as its floor: 2400 x
// 1080 gives 720 * 2400 / 1080 = 1600, while 1920 x 1200 would give 1152 and is held at 1280.
TEST_F(NotePanelSetup, ScreenWidthFollowsTheScreensRatio) {
    struct Case { int32_t width; int32_t height; int32_t expected; };
    for (const Case c : {Case{2400, 1080, 1600}, Case{1920, 1200, 1280}, Case{1280, 720, 1280}, Case{2960, 1440, 1480}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSurface(c.width, c.height, 96.0f);
        Setup({Note(1000, 0)});
        EXPECT_EQ(panel->screenWidth, c.expected);
        EXPECT_FLOAT_EQ(panel->screenWidthReverse, 1.0f / c.expected);
    }
}

TEST_F(NotePanelSetup, SetupCopiesTheSettingsAndLaysOutTheLanes) {
    Setup({Note(1000, 0)});
    EXPECT_TRUE(panel->IsSettedUp);
    EXPECT_FLOAT_EQ(panel->remapScale, 1.0f);  // the notes' parent spans the whole reference width
    // Heights are measured from the judgement line, so the top of the field is 720 - 150 = 570.
    EXPECT_FLOAT_EQ(panel->topPos, 720.0f - JudgementLine);
    EXPECT_FLOAT_EQ(panel->botPos, 0.0f);
    EXPECT_EQ(panel->line0aReverse, 0.0f);  // a flat field leans nowhere
    EXPECT_EQ(panel->line1aReverse, 0.0f);
    // Ahead: (-570 - 600) / 3000 s; behind: 600 / 3000 s.
    EXPECT_EQ(panel->WindowMilliseconds(), (std::array<int32_t, 2>{-390, 200}));

    ASSERT_EQ(panel->Lanes().size(), 5u);
    for (int lane = 0; lane < 5; ++lane) {
        SCOPED_TRACE(lane);
        const engine::RectTransform& rect = *engine::RectTransformOf(panel->Lanes()[lane]->GetGameObject());
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, lane / 5.0f);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, (lane + 1) / 5.0f);
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.5f);
        // Hit effects sit on the lanes' centres around the field's middle.
        EXPECT_FLOAT_EQ(HitEffectOf(lane).GetTransform().LocalPosition().x, (lane - 2) / 5.0f * 1280.0f);
        EXPECT_EQ(ui->RectJudgePanel[lane]->GetGameObject().ChildCount(), 1);
    }

    // Hit sounds are on from a volume of one percent; setting up again replaces the lanes.
    struct Case { float playSe; bool charming; };
    // The volumes alternate around the limit so that each Setup has to overwrite the flag of the
    // one before; a flag once set and then kept would fail at the third case.
    for (const Case c : {Case{0.005f, false}, Case{0.01f, true}, Case{0.0f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.playSe);
        UserConfigs::PlaySe.SetValue(c.playSe);
        Setup({Note(1000, 0)});
        EXPECT_EQ(panel->Charming, c.charming);
    }
    // Five setups have run by now. Replaced lanes and hit effects remain children until the frame
    // ends, so the counts are read after a step.
    host.Step();
    EXPECT_EQ(ui->RectLanes->GetGameObject().ChildCount(), 5);
    EXPECT_EQ(ui->RectVfxs->GetGameObject().ChildCount(), 5);
}

// At 3,000 units a second the margins of 600 and 800 units are 200 and 266 ms, the fraction of
// 266.67 being dropped. NOTE_MARGIN reads the flag when called, so it changes back below without
// another Setup.
TEST_F(NotePanelSetup, NoteMarginIsWiderOnNarrowScreens) {
    VodiVoza::UI::SceneManager::isNaorw = true;
    Setup({Note(1000, 0)});
    EXPECT_EQ(ControlIngameNotePanel::NOTE_MARGIN(), 800.0f);
    EXPECT_EQ(panel->WindowMilliseconds()[1], 266);  // 800 / 3000 s
    // The flag is static and outlives the fixture, so it is put back for the tests that follow. A
    // failed EXPECT does not leave the test early, so this line still runs.
    VodiVoza::UI::SceneManager::isNaorw = false;
    EXPECT_EQ(ControlIngameNotePanel::NOTE_MARGIN(), 600.0f);
}

TEST_F(NotePanelSetup, TwoResetsLeaveExactlyTheViewsOfThePools) {
    SetupAndPlay(tests::SampleChart(3, 200));
    PlayUntil(8.0f);  // views shown, markers made beyond their pool
    // Counts what hangs in the hierarchy instead of asking the pools, so a view that a reset
    // dropped from its list without destroying it would still be found.
    auto countViews = [&] {
        return std::pair{panel->notesParent->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlIngameNote>(true).size(),
                         panel->notesParent->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlIngameTriggerBpmBar>(true).size()};
    };
    for (int reset = 0; reset < 2; ++reset) {
        panel->Reset(Config(), Chart(tests::SampleChart(4 + reset, 200)), false);
        host.Step();  // destroyed views leave at the frame's end
    }
    EXPECT_EQ(countViews(), (std::pair<std::size_t, std::size_t>{100, 10}));
    EXPECT_EQ(panel->NoteViewPool().size(), 100u);
    // The first frame of the new play may already show bar lines, so pooled and shown markers are
    // added up. The sum must be the pool's 10, without the extra ones made during the first play.
    EXPECT_EQ(panel->BarViewPool().size() + panel->ShownBarViews().size(), 10u);
    EXPECT_FLOAT_EQ(panel->time, 0.016666668f);  // the new play runs from 0
}

TEST_F(NotePanelSetup, ResetStartsTheNewChartScrollingAfterAStop) {
    // The first play ends inside a time stop: its scroll stands still.
    SetupAndPlay({Note(1000, 0), tests::Stop(500, 2000)});
    // The stop lasts from 500 to 2,500 ms, so 1.0 s lies inside it.
    PlayUntil(1.0f);
    ASSERT_TRUE(panel->IsScrollFrozen());
    const float frozenAt = panel->notesParent->AnchoredPosition().y;
    host.Step(5);
    EXPECT_EQ(panel->notesParent->AnchoredPosition().y, frozenAt);

    panel->Reset(Config(), Chart({Note(3000, 1)}), false);
    EXPECT_FALSE(panel->IsScrollFrozen());
    // Six frames are 0.1 s, so the notes' parent should have moved down by about 300 units.
    host.Step(6);
    EXPECT_NEAR(panel->notesParent->AnchoredPosition().y, -panel->time * 3000.0f, 0.5f);
}

// The first chart's stop, from 500 to 800 ms, is used up at 1.5 s. If Reset kept the panel's place
// in the list of stops, the new chart's stop from 200 to 500 ms would be passed over and the
// scroll would still run at 0.3 s.
TEST_F(NotePanelSetup, TheStopCursorStartsOverAfterReset) {
    SetupAndPlay({Note(1000, 0), tests::Stop(500, 300)});
    PlayUntil(1.5f);
    EXPECT_FALSE(panel->IsScrollFrozen());
    panel->Reset(Config(), Chart({Note(1000, 0), tests::Stop(200, 300)}), false);
    PlayUntil(0.3f);
    EXPECT_TRUE(panel->IsScrollFrozen());  // the new chart's first stop freezes the scroll
}

// IsPlaying and IsPaused hold the clock independently: it stays at 0 after UnPlay, and also while
// the panel is playing but paused. Play is called in a try block because the message is checked as
// well as the type.
TEST_F(NotePanelSetup, PlayAndUnPlayNeedASetup) {
    try {
        panel->Play();
        ADD_FAILURE() << "no error";
    } catch (const VodiVoza::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "초기화 되지 않았습니다.");
    }
    EXPECT_THROW(panel->UnPlay(), VodiVoza::InvalidOperationException);
    Setup({Note(1000, 0)});
    panel->Play();
    EXPECT_TRUE(panel->IsPlaying());
    panel->UnPlay();
    EXPECT_FALSE(panel->IsPlaying());
    host.Step(10);
    EXPECT_EQ(panel->time, 0.0f);  // nothing moves while not playing
    panel->Play();
    panel->IsPaused = true;
    host.Step(10);
    EXPECT_EQ(panel->time, 0.0f);
}

// Positions and lengths are time multiplied by speed, and views already shown are moved in place.
// At 5,000 units a second the tap at 1.0 s stands at 5000, the hold at 1.2 s at 6000, and its 300
// ms become 1500 units.
TEST_F(NotePanelSetup, ChangeNoteSpeedTakesOnlySpeedsInRange) {
    SetupAndPlay({Note(1000, 2), Note(1200, 3, 300)});
    PlayUntil(0.85f);
    ASSERT_EQ(panel->ShownNoteViews(2).size(), 1u);
    const engine::RectTransform& tap = *engine::RectTransformOf(panel->ShownNoteViews(2).front()->GetGameObject());
    const engine::RectTransform& hold = *engine::RectTransformOf(panel->ShownNoteViews(3).front()->GetGameObject());
    EXPECT_FLOAT_EQ(tap.AnchoredPosition().y, 3000.0f);

    // A refused speed must leave both the saved setting and the panel's config at 3000, so the two
    // cannot drift apart.
    for (int32_t refused : {400, 10001}) {
        panel->ChangeNoteSpeed(refused);
        EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 3000);
        EXPECT_EQ(panel->config->PixelsPerSecond, 3000.0f);
    }
    panel->ChangeNoteSpeed(5000);
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 5000);
    EXPECT_EQ(panel->config->PixelsPerSecond, 5000.0f);
    EXPECT_FLOAT_EQ(tap.AnchoredPosition().y, 5000.0f);
    EXPECT_FLOAT_EQ(hold.AnchoredPosition().y, 6000.0f);
    EXPECT_FLOAT_EQ(hold.SizeDelta().y, 1500.0f);
}

// Both constants read the setting when called, with no Setup in between, so a value cached by a
// caller goes stale once the setting changes.
TEST_F(NotePanelSetup, PanelConstantsFollowTheVerticalSetting) {
    EXPECT_EQ(Tonvale::UI::IngamePanelConstants::PanelEdge(), 480);
    EXPECT_EQ(Tonvale::UI::IngamePanelConstants::VisualHeight(), 300);
    UserConfigs::PanelVertical.SetValue(true);
    EXPECT_EQ(Tonvale::UI::IngamePanelConstants::PanelEdge(), 720);
    EXPECT_EQ(Tonvale::UI::IngamePanelConstants::VisualHeight(), 600);
}

// ---- Stage actions ----

class NotedAction : public Tonvale::UI::ControlIngameActionTriggerNoteBase {
public:
    // Notes the step and the frame it ran in, then finishes without waiting. paramB is the
    // record's last value, here 4 or 6.
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel>, int32_t paramB) override {
        steps.push_back({paramB, engine::Time::FrameCount()});
        co_return;
    }
    void StopAction() override {}
    void PlayAgain() override { ++playAgains; }
    std::vector<std::pair<int32_t, int32_t>> steps;  // step, frame
    int playAgains = 0;
};

// Adds to the field what loading action assets needs: a pool, one registered template, and a sink
// that keeps error lines for comparison.
class NotePanelStageActions : public NotePanelField {
protected:
    void SetUp() override {
        NotePanelField::SetUp();
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        auto managerObject = engine::GameObject::Create("PoolManager");
        auto& manager = managerObject->AddComponent<VodiVoza::PoolManager>();
        manager.PrefabResourcePool =
            &engine::GameObject::Create("PrefabResourcePool", managerObject.Get())->AddComponent<VodiVoza::PrefabResourcePool>();
        VodiVoza::PoolManager::InitPool();
        // A template is looked up by the prefix ingameactionasset_ followed by the action's name.
        // Registering just this one leaves fizzwick_panel without a template.
        engine::TemplateRegistry::Main().Register("ingameactionasset_quelvin_panel", [](engine::GameObject& root) {
            root.AddComponent<NotedAction>();
        });
    }
    void TearDown() override { engine::Logger::SetSink(nullptr); }
    // Returns whether the loading task finished within 20 steps, so a loading that hangs fails the
    // test instead of blocking it.
    bool RunInit() {
        engine::TaskHandle task = engine::Run(panel->InitIngameAction());
        return host.StepUntil([&] { return task.IsDone(); }, 20);
    }
    std::vector<std::string> errors;
};

// In these records 3 selects quelvin_panel and 0 selects fizzwick_panel. Two records name the
// first, yet it is loaded once and both steps run on the same instance.
TEST_F(NotePanelStageActions, AnActionRecordFiresItsLoadedAsset) {
    // Two steps of one asset at the same time, and an asset whose template is missing.
    SetupAndPlay({Record(Trigger::ACTION, 500, 3, 4), Record(Trigger::ACTION, 500, 3, 6), Record(Trigger::ACTION, 600, 0, 1),
                  Note(2000, 0)});
    // The clock must stand still while RunInit steps frames, or the records at 500 ms could come
    // due before their asset is loaded. The Play below then finds the loaded action, which is why
    // playAgains becomes 1.
    panel->UnPlay();
    ASSERT_TRUE(RunInit());  // the missing template does not hold the loading
    auto* action = dynamic_cast<NotedAction*>(panel->GetIngameAction("quelvin_panel"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetGameObject().Parent(), hidden.Get());
    EXPECT_EQ(panel->GetIngameAssetActionList().size(), 1u);
    EXPECT_EQ(errors, std::vector<std::string>{"에셋이 없습니다 ingameactionasset_fizzwick_panel"});

    panel->Play();
    EXPECT_EQ(action->playAgains, 1);
    PlayUntil(0.7f);
    // Gives the queue one more frame, since actions that fall due together are spread over
    // successive frames.
    host.Step();
    ASSERT_EQ(action->steps.size(), 2u);
    EXPECT_EQ(action->steps[0].first, 4);
    EXPECT_EQ(action->steps[1].first, 6);
    EXPECT_EQ(action->steps[1].second, action->steps[0].second + 1);  // one action a frame
    // Firing the record logs the bare action name, while the loading error above carries the full
    // template name.
    EXPECT_EQ(errors.back(), "에셋이 없습니다 fizzwick_panel");
}

}  // namespace
