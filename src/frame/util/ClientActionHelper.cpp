/*
 * Carries out what the server asks of the client: each action clears the running tasks and popups,
 * signs out and returns to the title. A restart shows its message as a plain alert, while a forced
 * update starts a new task that shows the alert and then opens the store page.
 */
#include "frame/util/ClientActionHelper.h"

#include "engine/core/Application.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/ClientAction.h"
#include "frame/util/StorePage.h"
#include "net/LoginHelper.h"

namespace {

using VodiVoza::UI::IndicatorFlags;

// The alert comes after CloseAllPopup, which would otherwise close it too. A null alert shows
// nothing and leaves the message to the caller.
void StopEverythingAndSignOut(bool removeAutoLoginToken, const std::string* alert) {
    VodiVoza::LoomTask::StopAllTasks();
    Tonvale::UI::PopupManager::CloseAllPopup();
    if (alert != nullptr)
        Tonvale::UI::PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs(*alert), true,
                                                                      IndicatorFlags::DO_NOT_OVERRIDE);
    Tonvale::LoginHelper::Logout(removeAutoLoginToken);
    Tonvale::Routes::SceneToTitle();
}

}  // namespace

void ClientActionHelper::ResponseClientAction(int32_t clientAction, const std::string& message) {
    switch (static_cast<Tonvale::ClientAction>(clientAction)) {
        case Tonvale::ClientAction::RESOURCE_UPDATE:
            RestartGame(message, false);
            break;
        case Tonvale::ClientAction::FORCE_UPDATE:
            ForceUpdateAsync(message);
            break;
        default:
            // Values outside the enum also land here, so an unknown action signs out and drops the
            // stored token.
            RestartGame(message, true);
            break;
    }
}

void ClientActionHelper::RestartGame(const std::string& message, bool removeAutoLoginToken) {
    StopEverythingAndSignOut(removeAutoLoginToken, &message);
}

void ClientActionHelper::ForceUpdateAsync(const std::string& message) {
    StopEverythingAndSignOut(false, nullptr);
    // Started only after the clean-up, since StopAllTasks would stop this task as well.
    VodiVoza::LoomTask::RunTask(ShowPopupAlertStore(message), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The message is taken by value because the coroutine outlives the caller's reference.
engine::Task<void> ClientActionHelper::ShowPopupAlertStore(std::string message) {
    auto alert = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupAlert>(
        Tonvale::UI::PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    engine::Application::OpenURL(StorePageUrl());
}

engine::Task<void> ClientActionHelper::ShowPopupYesNoStore(std::string message) {
    auto question = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupYesNo>(
        Tonvale::UI::PopupYesNoArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const Tonvale::UI::PopupYesNo* answer = question.Popup();
    // Without a popup to read the answer from, the store stays closed.
    if (answer && answer->Result) engine::Application::OpenURL(StorePageUrl());
}

const char* ClientActionHelper::StorePageUrl() { return TONVALE_STORE_PAGE_URL; }
