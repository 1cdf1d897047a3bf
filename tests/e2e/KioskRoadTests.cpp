// The exhibition kiosk's cycle end to end against the stand-in server: the questions, the play list with
// the answers, an auto play, its row in the play log, the result, and back to the questions.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/input/Input.h"
#include "features/festival/CsvPlayDataSaver.h"
#include "features/festival/FestivalTemplates.h"
#include "features/festival/SceneFestival.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::Festival::CsvPlayDataSaver;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneFestival;
using Tonvale::UI::ScenePlayList;
using VodiVoza::UI::SceneManager;

class KioskRoad : public standin::StandInServerTest {
protected:
    // A fatal assertion in the base SetUp only returns from that function, so HasFatalFailure is
    // checked before going on. The festival flag and templates are in place before StartGame, and
    // the log setting is on before any play begins, since the test reads the log back.
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        Tonvale::Util::isFestival = true;
        Tonvale::Festival::RegisterFestivalTemplates(engine::TemplateRegistry::Main());
        token = SignUp("kiosk01", "password123");
        ASSERT_FALSE(token.empty());
        SkipFirstStartGuides();
        StartGame();
        SignInWithInitialInfo(token, user);
        UserConfigs::SaveResultToCSV.SetValue(true);
    }
    void TapOn(const engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // The null check comes first because the current scene may not be the play list yet while this
    // is polled.
    static bool SongListReady() {
        auto* list = Current<ScenePlayList>();
        return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }
    // The kiosk's questions until the start button takes the touch; the scene.
    SceneFestival* QuestionsReady() {
        // The scene is looked up again on each poll and once more for the return, so no pointer is
        // kept across steps; a timeout gives null.
        const bool ready = StepUntil([] {
            auto* kiosk = Current<SceneFestival>();
            return kiosk && kiosk->ButtonLoading && kiosk->ButtonLoading->GetGameObject().ActiveSelf();
        }, 1200);
        return ready ? Current<SceneFestival>() : nullptr;
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(KioskRoad, QuestionsPlayListAutoPlayLogRowResultAndBackToTheQuestions) {
    SceneManager::SceneTo<SceneFestival>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    SceneFestival* kiosk = QuestionsReady();
    ASSERT_TRUE(kiosk);
    TapOn(*kiosk->ButtonLoading);
    ASSERT_TRUE(StepUntil([&] { return !kiosk->RectLoading->GetGameObject().ActiveSelf(); }));
    TapOn(*kiosk->ButtonNotPlayOruna);
    TapOn(*kiosk->ButtonDifficulty2);

    ASSERT_TRUE(StepUntil(SongListReady, 1200)) << standIn.Log();
    auto* list = Current<ScenePlayList>();
    // The 5 comes from the two answers tapped above and is expected again in the play scene and in
    // column 18 of the log row.
    EXPECT_EQ(list->stepWhatRhythmGameValue, 5);
    UserConfigs::AutoMode.SetValue(true);
    TapOn(*list->ControlPlayListReady->ButtonReady);
    // The popup can be open while EscControl is still set, so both are waited for before its own
    // ready button is tapped.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
        return popup && !popup->EscControl;
    }));
    auto* options = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
    TapOn(*options->ControlPlayListReady->ButtonReady);
    auto* play = AnswerUntilThePlayHasLoaded();
    ASSERT_TRUE(play) << standIn.Log();
    EXPECT_TRUE(play->Step_DoRhythmGameValue);
    EXPECT_EQ(play->Step_WhatRhythmGameValue, 5);
    EXPECT_EQ(play->Step_DetailGameValue, 2);

    // The limit is far larger than the others because the whole song has to play out here.
    ASSERT_TRUE(StepUntil([this] {
        return ResultOpened() != nullptr;
    }, 20000)) << standIn.Log();
    // The ended play is the log's row after its header: what 5, difficulty 2.
    const auto grid = CsvPlayDataSaver::ReadCsv(CsvPlayDataSaver::getPersistPath());
    // Header plus exactly one row; this is fatal on failure because grid[1] is indexed below.
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0][0], "mapPK");
    EXPECT_FALSE(grid[1][0].empty());
    EXPECT_FALSE(grid[1][2].empty());  // the title
    EXPECT_EQ(grid[1][17], "True");
    EXPECT_EQ(grid[1][18], "5");
    EXPECT_EQ(grid[1][19], "2");
    EXPECT_NE(grid[1][13], "1");  // not abandoned

    auto* result = Current<Tonvale::UI::SceneResult3>();
    // The condition also acts: each poll with a popup open sends Escape, so stacked popups are
    // closed before the OK button is tapped.
    ASSERT_TRUE(StepUntil([&] {
        if (PopupManager::Count() > 0) host.TapKey(engine::KeyCode::Escape);
        return PopupManager::Count() == 0 && result->ButtonOK->GetGameObject().ActiveInHierarchy() && result->ButtonOK->IsInteractable();
    }, 1200));
    TapOn(*result->ButtonOK);
    EXPECT_TRUE(QuestionsReady()) << "the result's confirmation goes back to the kiosk's questions; now "
                                  << (SceneManager::GetCurrentScene() ? SceneManager::GetCurrentScene()->SceneTitle() : "none")
                                  << ", popups " << PopupManager::Count();
}

}  // namespace
