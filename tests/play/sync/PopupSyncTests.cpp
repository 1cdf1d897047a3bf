/*
 * Drives the sync calibration popup with simulated touches and button events and checks what it
 * shows and stores. The first tests pin the plain arithmetic from tap time to offset to label; the
 * fixture's tests then open the popup in a running game, act on it, and close it through OK or
 * Cancel. The settings in UserConfigs are the shared state: the popup picks its starting view from
 * the stored offset, and only the tests that press OK expect a new one. Popup checks must come
 * between opening and closing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/sync/ControlSyncButton.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/sync/PopupSync.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSync;
using Tonvale::UI::PopupSyncArgs;
using Tonvale::UI::SyncMode;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// The expected results fit one minus the clip time modulo two seconds, which puts the beats at 1 s
// and 3 s: 3.03 s wraps to 1.03 s and gives -0.03. Positive means early and negative late. A tap
// at 1.97 s counts as 0.97 s late, not as early for a later beat.
TEST(SyncRules, ATapMeasuresItsDistanceFromTheBeat) {
    const std::vector<std::pair<float, float>> cases = {{1.0f, 0.0f}, {1.05f, -0.05f}, {0.6f, 0.4f}, {3.03f, -0.03f}, {1.97f, -0.97f}};
    for (const auto& [seconds, result] : cases) EXPECT_NEAR(PopupSync::TapResult(seconds), result, 1e-5) << seconds;
    // The weight drops by a quarter for every tap already taken and stops at zero, so 7 gives 0
    // and not a negative weight.
    const std::vector<std::pair<int32_t, float>> weights = {{0, 1.0f}, {1, 0.75f}, {2, 0.5f}, {3, 0.25f}, {4, 0.0f}, {7, 0.0f}};
    for (const auto& [taken, weight] : weights) EXPECT_FLOAT_EQ(PopupSync::TapWeight(taken), weight) << taken;
}

// The label adds 0.1 s to the offset and cuts to whole milliseconds: -0.045625 becomes 54.375 and
// reads 54ms. The case -0.1005 becomes -0.5 and must read 0ms, where rounding down would give
// -1ms.
TEST(SyncRules, TheLabelsCutTowardZero) {
    const std::vector<std::pair<float, std::string>> cases = {
        {-0.1f, "0ms"}, {0.0f, "100ms"}, {-1.0f, "-900ms"}, {-0.045625f, "54ms"}, {-0.1005f, "0ms"}, {-0.35f, "-250ms"}};
    for (const auto& [value, label] : cases) EXPECT_EQ(PopupSync::SyncLabel(value), label) << value;
    EXPECT_EQ(PopupSync::VisualSyncLabel(0.3f), "300ms");
    EXPECT_EQ(PopupSync::VisualSyncLabel(1.0f), "1000ms");
    // Past 1 s the visual value is shown as the negative distance to 2 s: 1.5 - 2 = -0.5. Exactly
    // 1 s still reads as positive.
    EXPECT_EQ(PopupSync::VisualSyncLabel(1.5f), "-500ms");
}

// Fixture for the popup tests. Show() runs as a coroutine beside the test body, and `closed` is
// how it reports that the popup's operation has ended.
class SyncPopup : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // The sign-in scene starts its own music now and then.
        SwitchTo<frametest::SceneAlpha>();
        host.Step(2);
    }

    // Returns null when the popup does not appear within the step limit, so callers assert on the
    // result before using it. The flag is reset first because some tests open the popup several
    // times, and a leftover true would weaken the next Closed() check.
    PopupSync* Open() {
        closed = false;
        showTask = engine::Run(Show());
        EXPECT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupSync>() != nullptr; }, 30));
        PopupSync* popup = PopupManager::GetPopupFromOpenPopup<PopupSync>();
        if (popup) host.Step();
        return popup;
    }
    // Stays suspended at the co_await while the popup is open; the flag is set only once the
    // operation completes.
    engine::Task<void> Show() {
        auto operation = PopupManager::ShowPopupAsync<PopupSync>(PopupSyncArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await operation;
        closed = true;
    }
    // Waits for both signs of closing, the resumed coroutine and an empty popup list, so that
    // settings are read after the popup has finished and the next round starts with none open.
    bool Closed() {
        return host.StepUntil([this] { return closed && PopupManager::Count() == 0; }, 100);
    }

    // A finger lands on the tap button with the metronome held at `seconds` into its loop.
    void TapAt(PopupSync& popup, float seconds) {
        // Pausing comes first so that the clip time cannot move on between setting it and the
        // frame that handles the press. The metronome stays paused afterwards.
        popup.Metronome->Pause();
        popup.Metronome->SetTime(seconds);
        host.PressTouch(engine::TestHost::ScreenCentre(popup.ButtonTap->GetGameObject()));
        host.Step();
        host.ReleaseTouch(engine::TestHost::ScreenCentre(popup.ButtonTap->GetGameObject()));
        host.Step();
    }
    // A missing text yields a marker instead of a null access, so the comparison fails with a
    // readable value.
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string("<none>"); }
    // Reads the object's own active flag, not that of its parents. A null reference counts as
    // hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    static std::shared_ptr<engine::AudioClip> Tone(const std::string& name) {
        // Four seconds of one channel at 48000 samples per second, all at the same level.
        return engine::AudioClip::FromSamples(std::vector<float>(48000 * 4, 0.1f), 1, 48000, name);
    }

    bool closed = false;
    engine::TaskHandle showTask;
};

// Traces the running estimate. The taps measure -0.03, -0.05, -0.07 and -0.01, and each moves the
// value towards itself by weights 1, 0.75, 0.5 and 0.25: -0.03, then -0.045, then -0.0575, then
// -0.045625.
TEST_F(SyncPopup, FourTapsAlongTheBeatGiveTheWeightedEstimate) {
    ASSERT_TRUE(UserConfigs::IsFirstSync.Value());
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupTitle(), "setting_detail_sync");
    // Opening the popup is enough to clear the first-time flag; nothing has been saved at this
    // point.
    EXPECT_FALSE(UserConfigs::IsFirstSync.Value());
    EXPECT_EQ(popup->step.Value(), 0);
    EXPECT_EQ(Label(popup->TextStep), "TOUCH");
    EXPECT_EQ(Label(popup->TextSync), "0ms");
    EXPECT_TRUE(Shown(popup->Set));
    EXPECT_FALSE(Shown(popup->Check));
    EXPECT_FALSE(Shown(popup->ButtonDetails));
    ASSERT_EQ(popup->ImageHit.size(), 4u);
    EXPECT_TRUE(popup->Metronome->IsPlaying());
    EXPECT_TRUE(popup->Metronome->Loop());

    const std::vector<float> taps = {1.03f, 1.05f, 1.07f, 1.01f};
    const std::vector<std::string> countDown = {"3", "2", "1"};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE(i);
        TapAt(*popup, taps[i]);
        EXPECT_EQ(popup->step.Value(), static_cast<int32_t>(i) + 1);
        // After tap i the marks 0 to i are lit, so a mark that lights too early fails as well as
        // one that stays dark.
        for (std::size_t mark = 0; mark < popup->ImageHit.size(); ++mark) EXPECT_EQ(Shown(popup->ImageHit[mark]), mark <= i) << mark;
        // The countdown has labels for three taps only; the fourth switches to the result view.
        if (i < countDown.size()) {
            EXPECT_EQ(Label(popup->TextStep), countDown[i]);
        }
    }
    EXPECT_NEAR(popup->sync.Value(), -0.045625f, 1e-5);
    EXPECT_EQ(Label(popup->TextSync), "54ms");
    EXPECT_FALSE(Shown(popup->Set));
    EXPECT_TRUE(Shown(popup->Check));
    EXPECT_TRUE(Shown(popup->ButtonDetails));

    popup->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(Closed());
    // The stored offset keeps its fraction; the cut to whole milliseconds applies to the label
    // alone.
    EXPECT_NEAR(UserConfigs::Sync.Value(), -0.045625f, 1e-5);
    EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), 0.5f);
}

// A tap at 0.6 s measures 0.4 s early, but the offset may not rise above 0, so the label reads
// 100ms. The step is checked before and after the release to show that lifting the finger adds no
// second tap.
TEST_F(SyncPopup, TheTapCountsWhenTheFingerLandsAndAnEarlyFirstTapClampsToZero) {
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Metronome->Pause();
    popup->Metronome->SetTime(0.6f);
    const engine::Vector2 centre = engine::TestHost::ScreenCentre(popup->ButtonTap->GetGameObject());
    host.PressTouch(centre);
    host.Step();
    EXPECT_EQ(popup->step.Value(), 1);
    EXPECT_FLOAT_EQ(popup->sync.Value(), 0.0f);
    EXPECT_EQ(Label(popup->TextSync), "100ms");
    // The tap flash starts white and at its smallest.
    EXPECT_GT(popup->ImageTap->color.a, 0.8f);
    EXPECT_LT(popup->ImageTap->GetTransform().LocalScale().x, 1.2f);
    host.ReleaseTouch(centre);
    host.Step();
    EXPECT_EQ(popup->step.Value(), 1);
    // Four taps 30 ms late: the first sets the value and the weighted ones keep it.
    popup->OnClickRetry();
    for (int32_t i = 0; i < 4; ++i) TapAt(*popup, 1.03f);
    EXPECT_NEAR(popup->sync.Value(), -0.03f, 1e-5);
}

// An offset of -0.1 opens the measuring view at step 0, and the other stored values open the
// result at step 4. Values outside -1 to 0 are clamped for display, as 0.4 to 0, yet Cancel leaves
// the stored number as it was.
TEST_F(SyncPopup, TheStoredOffsetChoosesMeasuringOrTheResult) {
    struct Case {
        float stored;
        int32_t step;
        float sync;
        std::string label;
    };
    for (const Case& c : {Case{-0.1f, 0, -0.1f, "0ms"}, Case{-0.2f, 4, -0.2f, "-100ms"}, Case{-0.05f, 4, -0.05f, "50ms"},
                          Case{0.4f, 4, 0.0f, "100ms"}, Case{-1.5f, 4, -1.0f, "-900ms"}}) {
        SCOPED_TRACE(c.stored);
        UserConfigs::Sync.SetValue(c.stored);
        PopupSync* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->step.Value(), c.step);
        EXPECT_FLOAT_EQ(popup->sync.Value(), c.sync);
        EXPECT_EQ(Label(popup->TextSync), c.label);
        EXPECT_EQ(Shown(popup->Check), c.step == 4);
        EXPECT_EQ(Shown(popup->Set), c.step == 0);
        popup->ButtonCancel->onClick.Invoke();
        ASSERT_TRUE(Closed());
        EXPECT_FLOAT_EQ(UserConfigs::Sync.Value(), c.stored);
    }
}

// The M10 button takes off 0.01 before saving: -0.34 becomes -0.35 and sets the hit sound volume
// to 0, while -0.24 becomes -0.25 and keeps 0.5.
TEST_F(SyncPopup, SavingALargeOffsetMutesTheHitSounds) {
    struct Case {
        float stored;
        float saved;
        float playSe;
    };
    for (const Case& c : {Case{-0.34f, -0.35f, 0.0f}, Case{-0.24f, -0.25f, 0.5f}}) {
        SCOPED_TRACE(c.saved);
        // Set again for each case, since the first one leaves the volume at 0.
        UserConfigs::PlaySe.SetValue(0.5f);
        UserConfigs::Sync.SetValue(c.stored);
        PopupSync* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->ButtonSyncM10->onClick.Invoke();
        popup->ButtonOk->onClick.Invoke();
        ASSERT_TRUE(Closed());
        EXPECT_NEAR(UserConfigs::Sync.Value(), c.saved, 1e-5);
        EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), c.playSe);
    }
}

TEST_F(SyncPopup, FineTuningMovesByItsStepAndStopsAtEitherEnd) {
    // Starts mid-range so that none of the six steps reaches a limit and every delta shows in
    // full.
    UserConfigs::Sync.SetValue(-0.5f);
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::pair<engine::Ref<engine::Button>, float>> steps = {
        {popup->ButtonSyncP1, 0.001f}, {popup->ButtonSyncP5, 0.005f}, {popup->ButtonSyncP10, 0.01f},
        {popup->ButtonSyncM1, -0.001f}, {popup->ButtonSyncM5, -0.005f}, {popup->ButtonSyncM10, -0.01f}};
    for (const auto& [button, delta] : steps) {
        const float before = popup->sync.Value();
        button->onClick.Invoke();
        EXPECT_NEAR(popup->sync.Value(), before + delta, 1e-6) << delta;
    }

    // From -0.005 a step of +0.01 would give 0.005 and is held at 0; the further +0.001 must not
    // pass it either. The lower end mirrors this, with -1.005 held at -1.
    popup->SetSyncValue(-0.005f);
    popup->ButtonSyncP10->onClick.Invoke();
    popup->ButtonSyncP1->onClick.Invoke();
    EXPECT_FLOAT_EQ(popup->sync.Value(), 0.0f);
    EXPECT_EQ(Label(popup->TextSync), "100ms");
    popup->SetSyncValue(-0.995f);
    popup->ButtonSyncM10->onClick.Invoke();
    popup->ButtonSyncM1->onClick.Invoke();
    EXPECT_FLOAT_EQ(popup->sync.Value(), -1.0f);
    EXPECT_EQ(Label(popup->TextSync), "-900ms");
}

TEST_F(SyncPopup, CancelKeepsTheOffsetAndRetryMeasuresAgain) {
    UserConfigs::Sync.SetValue(-0.1f);
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Four taps 0.2 s late bring the popup to the result view, where the guide is shown.
    for (float seconds : {1.2f, 1.2f, 1.2f, 1.2f}) TapAt(*popup, seconds);
    ASSERT_EQ(popup->step.Value(), 4);
    ASSERT_TRUE(Shown(popup->Guide));

    popup->ButtonRetry->onClick.Invoke();
    EXPECT_EQ(popup->step.Value(), 0);
    EXPECT_FLOAT_EQ(popup->sync.Value(), -0.1f);
    EXPECT_FALSE(Shown(popup->Guide));
    EXPECT_TRUE(Shown(popup->Set));
    for (const auto& mark : popup->ImageHit) EXPECT_FALSE(Shown(mark));
    // One tap only, so the second retry button is tried in the middle of a measurement.
    TapAt(*popup, 1.1f);
    popup->ButtonRetry2->onClick.Invoke();
    EXPECT_EQ(popup->step.Value(), 0);
    EXPECT_EQ(Label(popup->TextStep), "TOUCH");

    // These taps are 0.1 s early and clamp to 0, which differs from the stored -0.1, so a Cancel
    // that saved would be noticed.
    for (float seconds : {0.9f, 0.9f, 0.9f, 0.9f}) TapAt(*popup, seconds);
    popup->ButtonCancel->onClick.Invoke();
    ASSERT_TRUE(Closed());
    EXPECT_FLOAT_EQ(UserConfigs::Sync.Value(), -0.1f);
    EXPECT_FALSE(UserConfigs::IsFirstSync.Value());
}

// The expected phases fit time plus offset plus one, modulo two. With -0.1, 0.95 s gives 1.85 and
// 1.15 s gives 2.05, which wraps to 0.05. The drop below the previous phase is the beat.
TEST_F(SyncPopup, TheBeatFlashesWhenThePhaseWraps) {
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Metronome->Pause();
    // With the default offset the phase wraps 0.1 s after the beat.
    popup->Metronome->SetTime(0.95f);
    host.Step(2);
    EXPECT_FLOAT_EQ(popup->ImageHighlight->color.a, 0.0f);
    EXPECT_NEAR(popup->prevTime, 1.85f, 1e-4);
    popup->Metronome->SetTime(1.15f);
    host.Step();
    EXPECT_GT(popup->ImageHighlight->color.a, 0.8f);
    EXPECT_NEAR(popup->prevTime, 0.05f, 1e-4);
    // The metronome is still held at 1.15 s, so no new beat can restart the flash while it fades.
    host.StepSeconds(0.6);
    EXPECT_NEAR(popup->ImageHighlight->color.a, 0.0f, 1e-4);
    // Grown most of the way to double size.
    EXPECT_GT(popup->ImageHighlight->GetTransform().LocalScale().x, 1.9f);
    EXPECT_FLOAT_EQ(popup->ImageHighlight->GetTransform().LocalScale().z, 1.0f);

    // The clip's own start is no beat.
    popup->SetSyncValue(-1.0f);
    // With an offset of -1 the phase equals the clip time, so going from 1.9 to 0.01 looks like a
    // wrap. The highlight must stay dark all the same.
    popup->Metronome->SetTime(1.9f);
    host.Step();
    popup->Metronome->SetTime(0.01f);
    host.Step();
    EXPECT_NEAR(popup->ImageHighlight->color.a, 0.0f, 1e-4);
}

TEST_F(SyncPopup, TheVisualViewReplacesTheMeasuringViewAndItsTapChangesNothing) {
    PopupSync* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ButtonChangeModeVisualSync->onClick.Invoke();
    EXPECT_EQ(popup->currentSyncMode, SyncMode::VISUAL_SYNC);
    EXPECT_FALSE(Shown(popup->RectUI));
    EXPECT_TRUE(Shown(popup->RectVisualSync));
    // Gives the newly shown view a frame before its button's screen position is used.
    host.Step();
    host.PressTouch(engine::TestHost::ScreenCentre(popup->ButtonVisualSync->GetGameObject()));
    host.Step();
    EXPECT_EQ(popup->step.Value(), 0);
    EXPECT_FLOAT_EQ(popup->sync.Value(), -0.1f);
    EXPECT_EQ(Label(popup->TextVisualSync), "");
}

TEST_F(SyncPopup, MusicAndPreviewPauseWhileOpenAndOnlyWhatPlayedResumes) {
    struct Case {
        bool bgm;
        bool preview;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.bgm) + std::to_string(c.preview));
        // Both sources are paused first so that a sound resumed in the previous round cannot leak
        // into this one.
        SceneManager::SetBgmPause(true);
        SceneManager::SetPreviewPause(true);
        if (c.bgm) SceneManager::PlayBGMClip(Tone("sync_bgm"));
        if (c.preview) SceneManager::PlayPreview(Tone("sync_preview"));
        ASSERT_EQ(SceneManager::GetBGMState(), c.bgm);
        ASSERT_EQ(SceneManager::IsPreviewPlaying(), c.preview);
        PopupSync* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The popup remembers what was playing when it opened; closing restores from these two
        // flags, so a source that was silent stays silent.
        EXPECT_EQ(popup->bgmState, c.bgm);
        EXPECT_EQ(popup->previewState, c.preview);
        EXPECT_FALSE(SceneManager::GetBGMState());
        EXPECT_FALSE(SceneManager::IsPreviewPlaying());
        popup->ButtonCancel->onClick.Invoke();
        ASSERT_TRUE(Closed());
        EXPECT_EQ(SceneManager::GetBGMState(), c.bgm);
        EXPECT_EQ(SceneManager::IsPreviewPlaying(), c.preview);
    }
}

// Only a pointer-down event is sent, with no release or click, and the listener must already have
// run once. `object` is held for the whole test because `button` is a reference to its component.
TEST(ControlSyncButton, RaisesItsTapOnPointerDown) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Tap");
    auto& button = object->AddComponent<Tonvale::UI::ControlSyncButton>();
    int32_t taps = 0;
    button.OnTap.AddListener([&taps] { ++taps; });
    engine::PointerEventData data;
    button.OnPointerDown(data);
    EXPECT_EQ(taps, 1);
}

}  // namespace
