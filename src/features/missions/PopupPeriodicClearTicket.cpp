/*
 * Fills the clear-ticket picker and carries a choice through to the confirmed result. SetupAsync
 * turns the player's items into rows and gives each row a callback into SelectItemAction, which
 * stores the choice that ApplyAsync later reads. Apply starts disabled, opens up only for a ticket
 * the player holds, and tests the held count again when pressed. The popup can be gone after an
 * await, so the coroutines test a Ref to it before they touch its members again.
 */
#include "features/missions/PopupPeriodicClearTicket.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/missions/ControlPeriodicClearTicketItem.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

// A view of 1001 over a content of 700 leaves 301, so each side gets 150. Equal widths, a wider
// content or a view width of 0 give DefaultPadding.
int32_t PopupPeriodicClearTicket::CentredPadding(float viewWidth, float contentWidth) {
    if (viewWidth > contentWidth) return static_cast<int32_t>((viewWidth - contentWidth) / 2.0f);
    return DefaultPadding;
}

float PopupPeriodicClearTicket::BonusMagnificationOf(std::string_view key) {
    const std::string_view part = ControlPeriodicClearTicketItem::BonusPart(key);
    if (part.empty()) return 1.0f;
    int32_t percent = 0;
    // The whole part has to be a number: "150" gives 1.5, while "150x" stops before the end and an
    // overflowing value sets the error; both are logged and count as 1. A key without the part has
    // already returned 1 without a log line.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), percent);
    if (error != std::errc() || end != part.data() + part.size()) {
        Log::Error("clear ticket \"{0}\" names no bonus", std::string(key));
        return 1.0f;
    }
    return static_cast<float>(percent) / DefaultMagnification;
}

bool PopupPeriodicClearTicket::Holds(const Models::Item& item) {
    const std::shared_ptr<User> user = Global::User();
    return user && user->GetItemAmount(item.Key) >= 1;
}

void PopupPeriodicClearTicket::Awake() {
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close", 1.0f);
            Close();
        }));
    if (ButtonApply)
        AddSubscription(ButtonApply->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { VodiVoza::LoomTaskExtension::Run(ApplyAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
}

engine::Task<void> PopupPeriodicClearTicket::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPeriodicClearTicket>> popupArgs) {
    engine::Ref<PopupPeriodicClearTicket> self(*this);
    // The cast also yields null for null arguments, and the weekly tickets are then listed.
    const auto* args = dynamic_cast<const PopupPeriodicClearTicketArgs*>(popupArgs.get());
    const Models::ItemCategoryType category = args && args->ticketType == Models::MissionType::DAILY
                                                  ? Models::ItemCategoryType::PERIODICCLEARTICKET_DAILY
                                                  : Models::ItemCategoryType::PERIODICCLEARTICKET_WEEKLY;
    std::vector<Models::Item> tickets;
    const std::shared_ptr<User> user = Global::User();
    if (user && user->Items)
        for (const Models::Item& item : *user->Items)
            if (item.Category == category) tickets.push_back(item);
    // The sort is stable, so tickets of equal Order keep their sequence from the user's items.
    std::stable_sort(tickets.begin(), tickets.end(), [](const Models::Item& a, const Models::Item& b) { return a.Order < b.Order; });
    if (ButtonApply) ButtonApply->SetInteractable(false);

    engine::GameObject* content = ScrollView && ScrollView->content ? &ScrollView->content->GetGameObject() : nullptr;
    for (const Models::Item& item : tickets) {
        if (item.State != Models::ItemState::RELEASED || !content) continue;
        engine::Ref<engine::GameObject> row = engine::TemplateRegistry::Main().Instantiate(RowTemplate, content);
        if (!row) continue;
        row->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::Ref<ControlPeriodicClearTicketItem> control = row->GetComponent<ControlPeriodicClearTicketItem>();
        if (!control) continue;
        ControlPeriodicClearItemList.push_back(control);
        // The row's Setup task is handed over here and awaited together with the others at the end
        // of the method, not row by row.
        VodiVoza::MultiTask::AddTask(control->Setup(item, [this](const Models::Item& chosen) { SelectItemAction(chosen); }));
    }

    const bool holdsAny = std::any_of(tickets.begin(), tickets.end(), [](const Models::Item& item) { return Holds(item); });
    if (TextDescription)
        TextDescription->SetText(L::Get(holdsAny ? "popup.periodicclearticket.desciription" : "popup.periodicclearticket.desciription.noneitem"));

    // The rows' RectMain stay inactive until the awaited rebuild is over, so the list is not seen
    // while its layout changes.
    for (const auto& row : ControlPeriodicClearItemList)
        if (row && row->RectMain) row->RectMain->GetGameObject().SetActive(false);
    if (RectRebuildLayout) {
        auto rebuild = RectRebuildLayout->RebuildAsync();
        co_await rebuild;
        if (!self) co_return;
    }
    for (const auto& row : ControlPeriodicClearItemList)
        if (row && row->RectMain) row->RectMain->GetGameObject().SetActive(true);

    if (LayoutGroup && ScrollView && ScrollView->content) {
        // The content width is read after the rebuild above, and the new padding then needs a
        // rebuild of its own. A content without a parent counts as a view of width 0 and gets
        // DefaultPadding.
        const engine::RectTransform* view = ScrollView->content->ParentRect();
        const float viewWidth = view ? view->Rect().width : 0.0f;
        const int32_t padding = CentredPadding(viewWidth, ScrollView->content->Rect().width);
        LayoutGroup->padding.left = static_cast<float>(padding);
        LayoutGroup->padding.right = static_cast<float>(padding);
        if (RectRebuildLayout) RectRebuildLayout->Rebuild();
    }

    auto setups = VodiVoza::MultiTask::RunMultiTask();
    co_await setups;
}

void PopupPeriodicClearTicket::SelectItemAction(const Models::Item& item) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_scroll_zuzu", 1.0f);
    // Every row is compared with the chosen ItemID, so the same pass clears the earlier mark. A
    // ticket the player does not hold can still be marked and named, but Apply stays disabled for
    // it.
    for (const auto& row : ControlPeriodicClearItemList)
        if (row) row->SetSelected(row->GetItemSelf() && row->GetItemSelf()->ItemID == item.ItemID);
    SelectedItem = item;
    if (ButtonApply) ButtonApply->SetInteractable(Holds(item));
    if (TextSelectedName) TextSelectedName->SetText(item.Name());
}

engine::Task<void> PopupPeriodicClearTicket::ApplyAsync() {
    // isAsking keeps a second press from opening another question while one is open.
    if (isAsking || !SelectedItem || !Holds(*SelectedItem)) co_return;
    engine::Ref<PopupPeriodicClearTicket> self(*this);
    isAsking = true;
    // The copy ties the question and the bonus to one ticket, even if SelectedItem changes during
    // the await.
    const Models::Item chosen = *SelectedItem;
    const std::string question = L::Get("popup.periodicclearticket.apply", chosen.Name());
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(question), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    if (!self) co_return;
    isAsking = false;
    // Without a yes the popup stays open with Result false, and since isAsking is already reset,
    // the player can ask again.
    if (!ask.Popup() || !ask.Popup()->Result) co_return;
    bonusMagnification = BonusMagnificationOf(chosen.Key);
    Result = true;
    Close();
}

}  // namespace Tonvale::UI
