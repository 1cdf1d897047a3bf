#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"

// What the client does when the server tells it to stop: restart at the login scene, or send the
// player to the store for an update. Each starts from a clean slate: every task of the frame task
// runner is stopped first, the request that asked for it among them.
class ClientActionHelper {
public:
    // RESOURCE_UPDATE restarts keeping the stored token, FORCE_UPDATE forces the update, anything
    // else (maintenance included) restarts without the token.
    static void ResponseClientAction(int32_t clientAction, const std::string& message);
    static void RestartGame(const std::string& message, bool removeAutoLoginToken);
    static void ForceUpdateAsync(const std::string& message);

    // The message, then the store page once the alert has closed.
    static engine::Task<void> ShowPopupAlertStore(std::string message);
    // The message as a question; the store page only on yes.
    static engine::Task<void> ShowPopupYesNoStore(std::string message);

    // The app's page in the store, a setting of the build.
    static const char* StorePageUrl();
};
