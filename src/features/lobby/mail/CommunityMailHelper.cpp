/*
 * Lets callers handle the mail panel as a plain engine::Component, casting back to
 * ControlCommunityMailManager inside. A component of another type is ignored.
 */
#include "features/lobby/mail/CommunityMailHelper.h"

#include <utility>

#include "features/lobby/mail/ControlCommunityMailManager.h"
#include "features/lobby/mail/MailTemplates.h"

namespace Tonvale::Lobby {

engine::Component& CommunityMailHelper::BuildMailPanel(engine::GameObject& root) { return BuildCommunityMailPanel(root); }

void CommunityMailHelper::SetRefreshAction(engine::Component& manager, std::function<void()> action) {
    if (auto* mail = dynamic_cast<UI::ControlCommunityMailManager*>(&manager)) mail->SetAction(std::move(action));
}

engine::Task<void> CommunityMailHelper::SetupAsync(engine::Ref<engine::Component> manager) {
    auto* mail = dynamic_cast<UI::ControlCommunityMailManager*>(manager.Get());
    // Casting a null pointer also yields null, so both a missing manager and one of another type
    // end here.
    if (!mail) co_return;
    auto task = mail->SetupAsync();
    co_await task;
}

}  // namespace Tonvale::Lobby
