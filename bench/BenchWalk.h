#pragma once

// The real game against the stand-in server, driven by hand outside a test with the end-to-end tests' kit,
// every frame drawn and timed: at most one every 1/60 s of real time, as the game's loop runs them, so that
// the downloads and the decode threads meet as many frames as a player's would.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/MainScreenRounds.h"
#include "engine/core/StaticState.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/FrameStaticState.h"
#include "net/ServerHosts.h"
#include "platform/StaticState.h"
#include "server/StandInServerTestKit.h"
#include "support/ProcessEnvironment.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CButton.h"

namespace benchwalk {

// Timed frames: the longest, how many and their time in all (seconds).
struct Stretch {
    double longest = 0.0;
    int frames = 0;
    double seconds = 0.0;
};

class Walk : public standin::StandInServerTest {
public:
    void TestBody() override {}

protected:
    // The kit set up, `walk` run (it fills the figures and answers why it failed, or empty), the server and
    // the kit taken down.
    template <class Figures>
    Figures SetUpAndRun(const std::function<std::string(Figures&)>& walk) {
        Figures figures;
        ApiTest::SetUp();
        figures.error = walk(figures);
        standIn.Stop();
        ApiTest::TearDown();
        return figures;
    }

    // One frame, timed into `stretch`.
    void Frame(Stretch& stretch) {
        std::this_thread::sleep_until(nextFrame);
        const auto start = std::chrono::steady_clock::now();
        nextFrame = start + std::chrono::microseconds(16667);
        host.Step();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stretch.longest = std::max(stretch.longest, took);
        stretch.seconds += took;
        ++stretch.frames;
    }
    // Timed frames until `done`; false past a minute.
    bool FramesUntil(Stretch& stretch, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            Frame(stretch);
        }
        return done();
    }
    void TapOn(const engine::GameObject& object, Stretch& stretch) {
        host.Tap(engine::TestHost::ScreenCentre(object));
        Frame(stretch);
        Frame(stretch);
    }

    // The current scene and top popup, for a failure's message.
    static std::string Where() {
        auto* scene = VodiVoza::UI::SceneManager::GetCurrentScene();
        auto* popup = Tonvale::UI::PopupManager::GetCurrentPopup();
        return std::string("scene ") + (scene ? scene->SceneTitle() : "none") + ", popup " + (popup ? popup->PopupTitle() : "none");
    }

    static bool HomeReady() {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady && Tonvale::UI::PopupManager::Count() == 0;
    }
    // Closes whatever popup is on top every 20 frames, as a player would, until `done`; false past the frames.
    bool ClosingPopupsUntil(const std::function<bool()>& done, int maxFrames) {
        int frames = 0;
        return StepUntil([&] {
            if (auto* top = Tonvale::UI::PopupManager::GetCurrentPopup(); top && ++frames % 20 == 0) {
                // A popup the back key leaves open goes by its own button.
                if (const engine::GameObject* close = e2e::OwnCloseButton(top))
                    host.Tap(engine::TestHost::ScreenCentre(*close));
                else
                    host.TapKey(engine::KeyCode::Escape);
            }
            return done();
        }, maxFrames);
    }

    // The server started with `arguments`, a new account signed up and in through the title (`beforeStart`
    // runs just before the game starts), and the home reached with its popups closed; why not, or empty.
    std::string SignInToTheHome(const std::string& account, const std::vector<std::string>& arguments,
                                const std::function<void()>& beforeStart = {}) {
        // As in the tests' kit: the sample events stay off, so that no event's popup waits over the home.
        standIn.SwitchSampleEventsOff(runningSamples);
        if (const std::string error = standIn.Start(arguments); !error.empty()) return error;
        if (!Tonvale::ServerHosts::SetServer(standIn.Url())) return "the server's address was refused";
        token = SignUp(account, "password123");
        if (token.empty()) return "the sign-up failed: " + standIn.Log();
        Tonvale::UserConfigs::SaveUserToken(token);
        SkipFirstStartGuides();
        if (beforeStart) beforeStart();
        StartGame();
        auto* title = Current<Tonvale::UI::SceneLogin2>();
        if (!title) return "the title did not open";
        host.Step(2);
        Stretch untimed;
        TapOn(title->ButtonAnimSkip->GetGameObject(), untimed);
        if (!ChooseNicknameInPopup("Bench") || !VerifyEmailInPopup(account + "@example.com")) return "the account's prompts did not close";
        if (!StepUntil([&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); })) return "no touch to start";
        TapOn(title->ButtonTouchToStart->GetGameObject(), untimed);
        if (!ClosingPopupsUntil(HomeReady, 2400)) return "the home did not open";
        host.Step(5);
        return {};
    }

    std::string token;
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

// Runs `walk` with the engine's, the frame's and the platform's state fresh around it and its own folders.
template <class Figures>
Figures Fresh(const std::function<Figures()>& walk) {
    tests::SetProcessEnvironment();
    engine::ResetStaticState();
    Tonvale::ResetFrameStaticState();
    platform::ResetStaticState();
    tests::TestFolders::Begin();
    Figures figures = walk();
    engine::ResetStaticState();
    Tonvale::ResetFrameStaticState();
    platform::ResetStaticState();
    tests::TestFolders::End();
    return figures;
}

}  // namespace benchwalk
