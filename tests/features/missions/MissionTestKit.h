/*
 * Gives feature tests a started game and helpers that act on it as a player would. SetUp must run
 * before the helpers, since it starts the game, switches the scene and fills in user. Taps and
 * popup answers step the host afterwards so their effects are in place when the test looks, and
 * the server's request log tells what was sent.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "models/account/UserProfile.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace missiontest {

// A running game on the probe scene, with a signed-in player, against the loopback server.
class MissionTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
    }
    void Tap(const engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    }
    // Gives null when no popup of type T came to the top in time, so callers assert before using
    // it.
    template <class T>
    T* WaitFor() {
        StepUntil([] { return Top<T>() != nullptr; });
        return Top<T>();
    }
    void Answer(bool yes) {
        auto* question = WaitFor<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question);
        // Result goes in before Close, so the answer is there when closing runs.
        question->Result = yes;
        question->Close();
        host.Step(2);
    }
    size_t Sent(const char* method, const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }

    std::shared_ptr<Tonvale::User> user;
};

}  // namespace missiontest
