/*
 * Drives one key binding through the whole game: the popup changes and saves it, then a play
 * opened afterwards is fed key presses timed against its own clock. Hits gathered from the note
 * panel's events show which lane heard which key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestHost.h"
#include "features/settings/KeyboardLaneControls.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/ChartBuilder.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using engine::KeyCode;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSettingKeyboard;

using PlaySceneLaneKeys = playscene::InTheGame;

// Lane 0 rebound from D to Q in the lane-key popup and saved: the play that follows hears Q on lane 0
// and no longer D.
TEST_F(PlaySceneLaneKeys, AKeyReboundAndSavedIsPlayedOnItsLane) {
    PopupManager::ShowPopup<PopupSettingKeyboard>(Tonvale::UI::PopupSettingKeyboardArgs(), true,
                                                  VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupSettingKeyboard>(); }, 30));
    host.Step();
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupSettingKeyboard>();
    ASSERT_TRUE(popup);
    Tonvale::UI::ControlLaneInput& lane0 = *popup->CTR_LaneInputList[0];
    // The add button makes the lane take the next key, and the step between press and release lets
    // a frame see Q held.
    lane0.ButtonAddInput->onClick.Invoke();
    host.PressKey(KeyCode::Q);
    host.Step();
    host.ReleaseKey(KeyCode::Q);
    host.Step(2);
    // Q was added behind D, so entry 0 is still the old key; clicking it removes D and leaves Q
    // alone.
    lane0.CTR_KeyCodeList[0]->ButtonSelf->onClick.Invoke();
    ASSERT_EQ(lane0.InputList, std::vector<engine::Key>{engine::Key::Q});
    popup->ButtonSave->onClick.Invoke();
    host.Step(2);

    // ServeSong's notes would start only at 100000 ms. Here the first note tries the old key and
    // the second the new one, both within the 8-second clip.
    const std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4), tests::Note(3000, 0), tests::Note(4000, 0)};
    const auto chart = tests::ChartBytes(records);
    server.On("GET", "/audfiles/song.ogg", {200, playscene::OggSeconds(8), "audio/ogg", playscene::kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, std::string(chart.begin(), chart.end()), "application/octet-stream", playscene::kClose});
    Tonvale::UI::SceneGamePlay* scene = Started(Bag(Tonvale::SceneRoot::SCENE_LOBBY));
    ASSERT_TRUE(scene);
    Tonvale::UI::ControlIngameNotePanel& panel = *scene->IngameNotePanel;
    std::vector<int> hitLanes;
    engine::Subscription hits = panel.OnNoteHitAsObservable().Subscribe([&](const Tonvale::UI::ControlIngameNotePanel::NoteHitEventArgs& e) {
        if (e.TargetNote) hitLanes.push_back(e.TargetNote->Lane());
    });
    // Reads 0 until the panel has its logic, so the waits below keep stepping instead of using a
    // null pointer.
    const auto clock = [&] { return panel.IngameLogic() ? panel.IngameLogic()->TimeMilliseconds : 0; };
    // Waits until about 10 ms before the note at 3000, so a D still bound to lane 0 would hit it
    // and show up in hitLanes.
    ASSERT_TRUE(StepUntil([&] { return clock() >= 2990; }, 1200));
    host.PressKey(KeyCode::D);  // the old key: no longer lane 0's
    host.Step();
    host.ReleaseKey(KeyCode::D);
    ASSERT_TRUE(StepUntil([&] { return clock() >= 3990; }, 1200));
    EXPECT_TRUE(hitLanes.empty());
    host.PressKey(KeyCode::Q);
    host.Step();
    host.ReleaseKey(KeyCode::Q);
    host.Step(2);
    EXPECT_EQ(hitLanes, std::vector<int>{0});
    // The second note alone counts here; the first went by unhit and adds nothing to grade 0.
    EXPECT_EQ(panel.IngameLogic()->GetGradeCount(0), 1);
}

}  // namespace
