// The main road against the stand-in server, driven as a player drives it: the title signs in with the
// stored account, touch to start, home, the song list, the first sample track's option popup, the play
// with the lane keys, the result and back to the song list; a second play of the chart misses every note.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/KeyboardHelper.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/PatternMap.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "platform/net/HttpClient.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;

// One lane key's press and release on the play clock.
struct RoadKeyEvent {
    int32_t atMilliseconds;
    engine::KeyCode key;
    bool down;
};

class MainRoad : public standin::StandInServerTest {
protected:
    void TapOn(const engine::GameObject& object) {
        host.Tap(engine::TestHost::ScreenCentre(object));
        host.Step(2);
    }

    // The screen as it stands, kept in the screenshot folder as "road-NN-<scene>.png".
    static void Shot(int number, const std::string& scene) {
        const char* folder = std::getenv("TONVALE_SCREENSHOT_DIR");
        if (!folder) return;
        const std::string name = std::string(number < 10 ? "road-0" : "road-") + std::to_string(number) + "-" + scene + ".png";
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(std::string(folder) + "/" + name)) << name;
    }

    // The current scene and top popup, for a failure's message.
    static std::string Where() {
        auto* scene = VodiVoza::UI::SceneManager::GetCurrentScene();
        auto* popup = PopupManager::GetCurrentPopup();
        return std::string("scene ") + (scene ? typeid(*scene).name() : "none") + ", popup " + (popup ? typeid(*popup).name() : "none");
    }

    // Steps until `done`, closing whatever popup is on top with the back key as a player would.
    template <class Predicate>
    bool StepClosingPopups(Predicate done, int maxFrames = 1200) {
        int frames = 0;
        return StepUntil([&] {
            if (PopupManager::GetCurrentPopup() && ++frames % 20 == 0) host.TapKey(engine::KeyCode::Escape);
            return done();
        }, maxFrames);
    }

    // A field tapped and the text typed into it, as the window's text input delivers it.
    void TypeInto(engine::InputField& field, const std::string& text) {
        TapOn(field.GetGameObject());
        engine::EventSystem::FeedText(text);
        host.Step(2);
        EXPECT_EQ(field.GetText(), text);
    }

    // A new account's prompts answered with touches and typing.
    bool AnswerAccountPromptsByTouch(const std::string& nickname, const std::string& email) {
        using Tonvale::UI::PopupEmailVerification2;
        using Tonvale::UI::PopupSetNickName2;
        if (!StepUntil([] { return PopupManager::IsPopupOpend<PopupSetNickName2>(); })) return false;
        auto* name = PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>();
        host.Step(30);
        TypeInto(*name->InputFieldNickname, nickname);
        TapOn(name->ButtonOk->GetGameObject());
        if (!StepUntil([] { return PopupManager::IsPopupOpend<PopupEmailVerification2>(); })) return false;
        auto* mail = PopupManager::GetPopupFromOpenPopup<PopupEmailVerification2>();
        host.Step(30);
        TapOn(mail->ToggleOlderThan14->GetGameObject());
        TapOn(mail->TogglePermissionPersonalInformation->GetGameObject());
        TypeInto(*mail->InputFieldEmail, email);
        TapOn(mail->ButtonSendMail->GetGameObject());
        if (!StepUntil([&] { return mail->RemainVerificationTime() > 0.0; })) return false;
        TypeInto(*mail->InputFieldVerification, standin::EmailCodeInLog(standIn));
        TapOn(mail->ButtonVerification->GetGameObject());
        return StepUntil([] { return !PopupManager::IsPopupOpend<PopupEmailVerification2>(); });
    }

    // Every text of the running game that is shown.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto* text : root->GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().ActiveInHierarchy()) texts.push_back(text->GetText());
        return texts;
    }

    // From the song list: the current row's ready button, then the option popup's, answering the download
    // prompts, until the play has loaded.
    Tonvale::UI::SceneGamePlay* StartPlayFromList() {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        if (!list) return nullptr;
        TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject());
        const bool opened = StepUntil([] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
            return popup && !popup->EscControl;
        });
        EXPECT_TRUE(opened) << "the option popup did not open";
        if (!opened) return nullptr;
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
        if (shotNumber > 0) {
            host.Step(15);  // past the popup's opening clip
            Shot(shotNumber, "options");
        }
        TapOn(popup->ControlPlayListReady->ButtonReady->GetGameObject());
        auto* play = AnswerUntilThePlayHasLoaded();
        EXPECT_TRUE(play) << standIn.Log();
        return play;
    }

    // The pixels of a capture of the screen whose colour is within 24 of `colour` on each channel.
    static int CountPixelsNear(const std::string& path, const std::array<int, 3>& colour) {
        const auto texture = engine::Texture::Load(path);
        if (!texture) return -1;
        const auto& pixels = texture->Pixels();
        int count = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            bool near = true;
            for (size_t c = 0; c < 3; ++c) near = near && std::abs(static_cast<int>(pixels[i + c]) - colour[c]) <= 24;
            count += near ? 1 : 0;
        }
        return count;
    }

    // The play half-way: its field drawn with the built-in skin, the lanes' rails and the falling notes of
    // the odd and even lanes on the screen.
    void ExpectTheFieldIsDrawn() {
        const std::string path = (std::filesystem::temp_directory_path() / "tonvale-road-play.png").string();
        ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        EXPECT_GT(CountPixelsNear(path, {142, 168, 255}), 200) << "the lanes' rails";
        EXPECT_GT(CountPixelsNear(path, {79, 210, 255}) + CountPixelsNear(path, {255, 122, 184}), 500) << "the notes";
        std::filesystem::remove(path);
    }

    // The player's lane keys pressed at every note's time, holds held to their end.
    static std::vector<RoadKeyEvent> KeysForEveryNote(const Tonvale::IngameLogic& logic) {
        const auto table = Tonvale::KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray();
        std::vector<RoadKeyEvent> events;
        for (const auto* note : logic.GetPatternMap().NoteInfos()) {
            if (note->Type() != Tonvale::TriggerType::NORMAL || note->Lane() >= table.size() || table[note->Lane()].empty()) continue;
            const engine::KeyCode key = table[note->Lane()][0];
            const int32_t end = note->TimeMilliseconds() + std::max(note->ParameterA() + 50, 30);
            events.push_back({note->TimeMilliseconds(), key, true});
            events.push_back({end, key, false});
        }
        // Releases before presses at one time, so that a lane's next note is a new press.
        std::stable_sort(events.begin(), events.end(), [](const RoadKeyEvent& a, const RoadKeyEvent& b) {
            return a.atMilliseconds != b.atMilliseconds ? a.atMilliseconds < b.atMilliseconds : !a.down && b.down;
        });
        return events;
    }

    // Steps the play to its result, delivering each key with the frame nearest its time.
    Tonvale::UI::SceneResult3* PlayToResult(Tonvale::UI::SceneGamePlay& play, const std::vector<RoadKeyEvent>& events) {
        const std::shared_ptr<Tonvale::IngameLogic> logic = play.IngameNotePanel->IngameLogic();
        const int32_t frame = static_cast<int32_t>(host.FrameSeconds() * 1000.0);
        std::size_t next = 0;
        bool shotTaken = shotNumber == 0;
        syncLeast = syncMost = 0.0;
        for (int i = 0; i < 20000; ++i) {
            // The play seen half-way through its notes, with the next note still on its way down, near
            // enough to be drawn large and below the combo.
            if (!shotTaken && next > events.size() / 2 && next < events.size() && events[next].down &&
                logic && events[next].atMilliseconds - logic->TimeMilliseconds > 20 &&
                events[next].atMilliseconds - logic->TimeMilliseconds < 100) {
                Shot(shotNumber + 1, "play");
                ExpectTheFieldIsDrawn();
                shotTaken = true;
            }
            auto* result = Current<Tonvale::UI::SceneResult3>();
            if (result && result->isOpeningDone) return result;
            if (logic && Current<Tonvale::UI::SceneGamePlay>()) {
                const int32_t nextFrameAt = logic->TimeMilliseconds + frame;
                for (; next < events.size() && events[next].atMilliseconds <= nextFrameAt + frame / 2; ++next) {
                    if (events[next].down)
                        host.PressKey(events[next].key);
                    else
                        host.ReleaseKey(events[next].key);
                }
            }
            platform::HttpClient::Main().WaitForActivity(1);
            host.Step();
            if (auto* running = Current<Tonvale::UI::SceneGamePlay>(); running && logic && !running->isFinished) {
                const double drift = (running->UI->AudioPlayer->PlayedTime() - logic->TimeMilliseconds * 0.001 +
                                      static_cast<double>(running->sync)) * 1000.0;
                syncLeast = std::min(syncLeast, drift);
                syncMost = std::max(syncMost, drift);
            }
        }
        ADD_FAILURE() << "the result did not open\n" << standIn.Log();
        return nullptr;
    }

    Tonvale::Models::ChallengeRecord StoredRecord(int64_t mapID) {
        Tonvale::Api::ApiMapRecordGetList records(token);
        EXPECT_TRUE(Run(records));
        if (records.MapRecords)
            for (const auto& record : *records.MapRecords)
                if (record.MapID == mapID) return record;
        return {};
    }

    // The developer's sync lines the log took since `from`: each line's drift less what the offset and the
    // device latency it names account for, in ms.
    std::vector<int> SyncLinesSince(size_t from) const {
        std::vector<int> offsets;
        for (size_t at = log.find("play sync: ", from); at != std::string::npos; at = log.find("play sync: ", at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            const auto number = [&](const std::string& after) {
                const auto p = line.find(after);
                return p == std::string::npos ? 99999 : std::stoi(line.substr(p + after.size()));
            };
            offsets.push_back(number("drift ") + number("offset ") + number("device latency "));
        }
        return offsets;
    }

    std::string token;
    // The widest the music played out and the play clock were apart, less the offset, over the frames of
    // the last play (ms).
    double syncLeast = 0.0;
    double syncMost = 0.0;
    // The number of the option popup's screenshot, the play's the next; 0 for none.
    int shotNumber = 5;
};

TEST_F(MainRoad, AFullComboIsStoredAndAMissedReplayKeepsTheBest) {
    // An account whose token the game stored at an earlier start.
    token = SignUp("roadplayer", "password123");
    ASSERT_FALSE(token.empty());
    Tonvale::UserConfigs::SaveUserToken(token);
    // The first-start guides (prologue, sync, home and list tutorials, first play) stay out of the road.
    SkipFirstStartGuides();

    // Start-up to the title; the intro skipped with a touch; the new account's prompts; touch to start.
    StartGame();
    auto* title = Current<Tonvale::UI::SceneLogin2>();
    ASSERT_TRUE(title);
    host.Step(2);
    Shot(1, "title");
    TapOn(title->ButtonAnimSkip->GetGameObject());
    ASSERT_TRUE(AnswerAccountPromptsByTouch("Roadie", "roadie@example.com")) << standIn.Log() << Where();
    ASSERT_TRUE(StepUntil([&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); }, 1200)) << standIn.Log();
    Shot(2, "touch-to-start");
    TapOn(title->ButtonTouchToStart->GetGameObject());
    // The day's notices and events are closed with the back key.
    ASSERT_TRUE(StepClosingPopups([] {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady;
    }, 1200)) << standIn.Log() << Where();
    host.Step(5);
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->IsGuest);
    const auto texts = ShownTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Roadie"), texts.end()) << "the home shows the nickname";
    EXPECT_EQ(PopupManager::Count(), 0);
    Shot(3, "home");

    // Home to the song list.
    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive();
    }, 1200));
    Shot(4, "songs");
    auto* list = Current<Tonvale::UI::ScenePlayList>();
    const auto row = list->ControlPlayListScrollView->CurrentPlayListTrack;
    ASSERT_TRUE(row && row->Track);
    const auto catalogue = standin::SampleCatalogue();
    EXPECT_EQ(row->Track->TrackID, catalogue["tracks"][0]["pk"].get<int64_t>()) << "the first sample track is chosen";

    // The first play: every note on time.
    auto* play = StartPlayFromList();
    ASSERT_TRUE(play);
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);
    const int32_t notes = logic->NoteCount();
    ASSERT_GT(notes, 0);
    // The field took all nine parts of the built-in skin.
    const auto* parts = play->ControlIngamePanelBase->ControlIngamePlaySkinParts.Get();
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->ControlIngameNote && parts->ControlIngameBackground && parts->ControlIngameScouter &&
                parts->ControlIngameComboJudge && parts->ControlIngameGear && parts->ControlIngamePulseEffect &&
                parts->ControlIngameOffsetSign && parts->ControlIngameSpeedChangeMarker && parts->ControlIngameHitEffect);
    const int64_t mapID = play->currentMap ? play->currentMap->MapID() : 0;
    // The developer's sync lines on for the play.
    engine::Logger::SetMinimumLevel(engine::LogLevel::Debug);
    const size_t logAtStart = log.size();
    auto* result = PlayToResult(*play, KeysForEveryNote(*logic));
    engine::Logger::SetMinimumLevel(engine::LogLevel::Trace);
    ASSERT_TRUE(result);
    // The music as played out stayed on the play clock, less the offset, within a frame over the whole play,
    // by every frame and by the lines the log took once a second and at the end.
    // (A frame, and the millisecond the clock's whole milliseconds drop.)
    const double frameMs = host.FrameSeconds() * 1000.0 + 1.0;
    EXPECT_GE(syncLeast, -frameMs - 1e-3);
    EXPECT_LE(syncMost, frameMs + 1e-3);
    auto syncLines = SyncLinesSince(logAtStart);
    // One a second of clock (the last second's may fall on the end's frame) and one at the end.
    const auto seconds = static_cast<size_t>(logic->TimeMilliseconds / 1000);
    ASSERT_GE(syncLines.size(), seconds + 1) << log.substr(logAtStart);
    ASSERT_LE(syncLines.size(), seconds + 2) << log.substr(logAtStart);
    // The line at the end: the music, ahead of the clock by the offset, has come to rest at the clip's end.
    EXPECT_LE(syncLines.back(), 0) << log.substr(logAtStart);
    syncLines.pop_back();
    for (const int off : syncLines) EXPECT_LE(std::abs(off), frameMs) << log.substr(logAtStart);
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::PERFECT_CLEAR);
    EXPECT_EQ(result->ingameLogic->Score, 1000000.0);
    EXPECT_EQ(result->TextRate->GetText(), "100.00%");
    EXPECT_EQ(result->ingameLogic->GetGradeCount(0), notes);
    EXPECT_EQ(result->TextCount[0]->GetText(), std::to_string(notes));
    EXPECT_EQ(result->ingameLogic->GetGradeCount(1), 0);
    EXPECT_EQ(result->ingameLogic->GetGradeCount(2), 0);
    EXPECT_EQ(result->ingameLogic->MissCount, 0);
    EXPECT_EQ(result->TextCount[3]->GetText(), "0");
    EXPECT_TRUE(result->newRecord);
    Shot(7, "result");
    EXPECT_EQ(standIn.LogLines("POST /api/play/end 200").size(), 1u) << "the play end was sent and accepted";
    const auto best = StoredRecord(mapID);
    EXPECT_EQ(best.Rate, 1000000) << standIn.Log();
    EXPECT_EQ(std::to_string(best.Score), result->TextCount[8]->GetText());

    // The result's popups closed, OK leads back to the song list.
    ASSERT_TRUE(StepClosingPopups([] { return PopupManager::Count() == 0; })) << Where();
    TapOn(result->ButtonOK->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* back = Current<Tonvale::UI::ScenePlayList>();
        return back && back->time > 0.8f && !back->ControlPreventTouch->IsPreventActive();
    }, 1200)) << Where();
    Shot(8, "songs-again");

    // The second play of the chart: no key pressed.
    shotNumber = 0;
    play = StartPlayFromList();
    ASSERT_TRUE(play);
    ASSERT_EQ(play->currentMap ? play->currentMap->MapID() : 0, mapID);
    result = PlayToResult(*play, {});
    ASSERT_TRUE(result);
    // Every note missed drains the gauge: the play ends dead.
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::DEAD);
    EXPECT_LE(result->hpValue, 0.0f);
    EXPECT_EQ(result->ingameLogic->MissCount, notes);
    EXPECT_FALSE(result->newRecord);
    Shot(9, "result-missed");
    EXPECT_EQ(result->ingameLogic->GetGradeCount(0), 0);
    EXPECT_EQ(standIn.LogLines("POST /api/play/end 200").size(), 2u);
    const auto kept = StoredRecord(mapID);
    EXPECT_EQ(kept.Rate, 1000000) << "the best record is kept";
    EXPECT_EQ(kept.Score, best.Score);
}

}  // namespace
