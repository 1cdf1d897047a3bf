/*
 * Remembers the text key of the chosen view and shows its localised text when TextView is set.
 */
#include "features/shop/frame/ControlShopContentStandIn.h"

#include "frame/localisation/L.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlShopContentStandIn::ShowView(std::string key) {
    viewKey = std::move(key);
    if (TextView) TextView->SetText(L::Get(viewKey));
}

}  // namespace Tonvale::UI
