#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/notices/Mail.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlCommunityMailItem;

// The mail tab of the friend popup: the mailbox as cards, unread ones first, and a button that deletes
// the read mails.
class ControlCommunityMailManager : public engine::Component {
public:
    // Prepares the tab once and loads the list.
    engine::Task<void> SetupAsync();
    // Starts a reload; the cards call it after a view or a claim.
    void RefreshMail();
    // Fetches and redraws; a failed fetch alerts and keeps the list.
    engine::Task<void> RefreshMailAsync();
    void SetAction(std::function<void()> action) { actionRefresh = std::move(action); }

    // Shown and hidden by the friend popup with the tab.
    engine::Ref<engine::RectTransform> RectMainRoot;
    engine::Ref<ControlCommunityMailItem> MailItemTemplate;
    std::optional<VodiVoza::UI::ControlItemPooling<ControlCommunityMailItem>> controlItemPooling;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<CButton> ButtonDeleteAllMail;
    bool isInitialized = false;
    // Set by the owner; called after every redraw.
    std::function<void()> actionRefresh;
    // The last fetched mails in display order.
    std::vector<Models::Mail> mailList;

private:
    engine::Task<void> DeleteAllMailAsync();
    bool AnyReadAll() const;
};

}  // namespace Tonvale::UI
