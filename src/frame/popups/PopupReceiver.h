#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Tonvale::UI {

// Where a show hands over its popup once the popup's setup has ended. When the popup closes, its
// object is destroyed but its memory is kept here, so the caller still reads the closed popup's
// fields (its answer) for as long as it holds the operation; nothing has to be copied.
template <class T>
class PopupReceiver {
public:
    // Null until the setup has ended; the live popup while it is open; the kept one once it closed.
    T* Popup() const {
        if (!filled) return nullptr;
        return kept ? kept.get() : live.Get();
    }

    // The setup has ended; the popup is null when it went away during the setup.
    void Fill(T* popup) {
        filled = true;
        if (!kept) live = popup;
    }
    // The popup has closed and is destroyed; `closed` keeps its memory.
    void Keep(std::shared_ptr<T> closed) {
        kept = std::move(closed);
        live = {};
    }

private:
    engine::Ref<T> live;
    std::shared_ptr<T> kept;
    bool filled = false;
};

}  // namespace Tonvale::UI
