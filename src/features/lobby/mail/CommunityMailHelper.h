#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tonvale::Lobby {

// The mailbox panel that the friend popup's mail tab carries, for screens of other features.
class CommunityMailHelper {
public:
    // Builds the panel (the list of mail cards and the delete-read button) on `root`; returns its manager.
    static engine::Component& BuildMailPanel(engine::GameObject& root);
    // Called after every redraw of the mailbox.
    static void SetRefreshAction(engine::Component& manager, std::function<void()> action);
    // Prepares the panel on first use and loads the mailbox.
    static engine::Task<void> SetupAsync(engine::Ref<engine::Component> manager);
};

}  // namespace Tonvale::Lobby
