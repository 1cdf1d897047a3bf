/*
 * Builds the canned account replies and drives the account popups by simulated taps. SetUp leaves
 * a stepped scene with its popups closed and a user signed in. The helpers then act on whichever
 * popup is on top at the moment of the call, so opening, tapping and answering have to follow the
 * order of the popup stack.
 */
#include "features/lobby/AccountPopupKit.h"

#include "engine/ui/Text.h"

namespace accounttest {

nlohmann::json AccountNode(int state, const std::string& email) {
    return {{"pk", 77},        {"permission", 0},        {"state", state},        {"isLocal", true},
            {"isGoogle", false}, {"isGamecenter", false}, {"googleSocialId", nullptr}, {"gamecenterSocialId", nullptr},
            {"id", "player01"}, {"email", email}};
}

tests::ScriptedReply Refusal(const std::string& message, int status) {
    return tests::ScriptedReply{status, nlohmann::json{{"state", 1}, {"message", message}, {"data", nullptr}}.dump(),
                                "application/json"};
}

std::string ShownPlaceholder(const engine::InputField& field) {
    const auto* text = dynamic_cast<const engine::Text*>(field.placeholder.Get());
    if (!text) return "(none)";
    // A disabled text and an inactive ancestor both count as hidden.
    if (!text->Enabled() || !text->GetGameObject().ActiveInHierarchy()) return "(hidden)";
    return text->GetText();
}

void AccountPopupTest::SetUp() {
    ApiTest::SetUp();
    StartGame();
    SwitchTo<frametest::SceneAlpha>();
    PopupManager::CloseAllPopup();
    host.Step();
    user = SignedInUser();
    user->NickName = "nick";
}

void AccountPopupTest::Tap(engine::Component& control) {
    host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
    host.Step(2);
}

std::string AccountPopupTest::TopText() {
    if (auto* alert = Top<Tonvale::UI::PopupAlert>()) return alert->TxtContent->GetText();
    if (auto* question = Top<Tonvale::UI::PopupYesNo>()) return question->TxtContent->GetText();
    return "(none)";
}

void AccountPopupTest::DismissAlert() {
    auto* alert = Top<Tonvale::UI::PopupAlert>();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(alert);
    Tap(*alert->ButtonOk);
}

void AccountPopupTest::Answer(bool yes) {
    auto* question = Top<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question);
    Tap(yes ? *question->ButtonYes : *question->ButtonNo);
}

bool AccountPopupTest::WaitForRequests(size_t count) {
    // The comparison is >=, so the wait also ends when several requests arrive between two steps.
    return StepUntil([&] { return server.RequestCount() >= count; });
}

}  // namespace accounttest
