/*
 * Shows how many trial tickets the player holds and records whether to play with one or to obtain
 * more. Awake wires the buttons, and the two choice buttons set their flag before closing, so the
 * opener can read it after the close. SetupAsync fills the count once from HeldTrialTickets and
 * ignores its arguments.
 */
#include "features/songs/popups/PopupTrialTicketYesNo.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void PopupTrialTicketYesNo::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { Close(); }));
    if (ButtonObtain)
        AddSubscription(ListenTo(*ButtonObtain, ButtonObtain->onClick, [this] {
            IsGoObtain = true;
            Close();
        }));
    if (ButtonOk)
        AddSubscription(ListenTo(*ButtonOk, ButtonOk->onClick, [this] {
            IsGoPlayTrialticekt = true;
            Close();
        }));
}

int64_t PopupTrialTicketYesNo::HeldTrialTickets() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return 0;
    // Two lookups are needed: the key leads to the catalogue item, and its ItemID leads to the
    // player's holding.
    const Models::Item* item = user->ItemOfKey(Models::UserItem::TRIALTICKET_STRING);
    if (!item) return 0;
    const int64_t itemID = item->ItemID;
    // Only the first holding with this ID counts; amounts are not added up.
    const Models::UserItem* held = FirstOf(user->UserItems, [itemID](const Models::UserItem& u) { return u.ItemID == itemID; });
    return held ? held->Amount : 0;
}

engine::Task<void> PopupTrialTicketYesNo::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTrialTicketYesNo>>) {
    if (TextTrialTicket) TextTrialTicket->SetText(L::Get("popup.trialticketyesno.usertrialticket", HeldTrialTickets()));
    co_return;
}

}  // namespace Tonvale::UI
