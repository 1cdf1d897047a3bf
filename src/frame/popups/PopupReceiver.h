#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace Tonvale::UI {

// Where a show hands over its popup once the popup's setup has ended. The popup's object is destroyed
// when it closes; the receiver then keeps a detached copy of the popup that carries what the class's
// copy hook carries (its answer), so the caller still reads the closed popup's fields.
template <class T>
class PopupReceiver {
public:
    // Null until the setup has ended; the live popup while it is open; the kept copy once it closed.
    T* Popup() const {
        if (!filled) return nullptr;
        return kept ? kept.get() : live.Get();
    }

    // The setup has ended; the popup is null when it went away during the setup.
    void Fill(T* popup) {
        filled = true;
        if (!kept) live = popup;
    }
    // The popup is about to be destroyed.
    void Keep(const T& closing) {
        auto copy = std::make_unique<T>();
        copy->KeepFrom(closing);
        kept = std::move(copy);
        live = {};
    }

private:
    engine::Ref<T> live;
    std::unique_ptr<T> kept;
    bool filled = false;
};

}  // namespace Tonvale::UI
