/*
 * Writes the item's name into a title template, or clears the text where the name must not show.
 */
#include "frame/indicator/ControlProfileItemTitle.h"

#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlProfileItemTitle::InitItem(const Models::Item& item) {
    // A template without a text is left as it is.
    if (!TextTitle) return;
    const auto user = Global::User();
    if (!user || user->IsGuest || item.IsNameHiddenInTitle) TextTitle->SetText("");
    else TextTitle->SetText(item.Name());
}

}  // namespace Tonvale::UI
