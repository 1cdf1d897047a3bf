#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class Product;
}

namespace Tonvale::UI {

// The membership sale mark on a music product that a VOVIRE member buys at the member's price.
class ControlVovireSale : public engine::Component {
public:
    void SetVovireSale(const Models::Product& product);
    // Not bought, a music pack or single track, priced 1 or more, and the VOVIRE benefit held.
    static bool IsCanShowVovireSale(const Models::Product& product);

    engine::Ref<engine::GameObject> RectMain;
};

}  // namespace Tonvale::UI
