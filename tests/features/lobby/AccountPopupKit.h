#pragma once

// The account popups over a quiet scene, with a signed-in user and the loopback server as the API host.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace accounttest {

using Tonvale::UI::PopupManager;

// The account of a reply's "user": an ID account with `state` and the e-mail address.
nlohmann::json AccountNode(int state, const std::string& email = "");

// A refusal with the server's message.
tests::ScriptedReply Refusal(const std::string& message, int status = 400);

// The text an input's placeholder shows; "(hidden)" while it is hidden and "(none)" without one.
std::string ShownPlaceholder(const engine::InputField& field);

class AccountPopupTest : public apitest::ApiTest {
protected:
    void SetUp() override;

    // Opens the popup as its openers do and steps until its setup has run.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::IsPopupOpend<T>(); }, 30);
        host.Step();
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // A finger down and up on the control's centre: the click lands with the second frame.
    void Tap(engine::Component& control);
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The text of the top popup when it is an alert or a question; "(none)" otherwise.
    static std::string TopText();
    // Closes the top alert with its button.
    void DismissAlert();
    // Answers the top question.
    void Answer(bool yes);
    bool WaitForRequests(size_t count);

    std::shared_ptr<Tonvale::User> user;
};

}  // namespace accounttest
