#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/shop/frame/ControlShopContentBase.h"

namespace Tonvale::UI {

class CRichText;

// What the stand-ins of the shop's content panels share: the panel names the view a target chose
// ("packs", "fragments", ...) and says that its products come in a later version.
class ControlShopContentStandIn : public ControlShopContentBase {
public:
    // The text key of the view the last set-up chose.
    const std::string& ViewKey() const { return viewKey; }

    engine::Ref<CRichText> TextView;

protected:
    void ShowView(std::string key);

private:
    std::string viewKey;
};

}  // namespace Tonvale::UI
