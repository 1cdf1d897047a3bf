#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

// A link to a listener that does not own it. A listener that is also an engine object (a component that
// implements the interface) reads as empty once that object has been destroyed, so a list never calls
// back into a closed popup.
template <class I>
class ListenerRef {
public:
    ListenerRef() = default;
    ListenerRef(I* listener)
        : listener(listener), life(dynamic_cast<engine::Object*>(listener)), tracked(static_cast<bool>(life)) {}

    I* Get() const { return !tracked || life ? listener : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* listener = nullptr;
    engine::Ref<engine::Object> life;
    bool tracked = false;
};

}  // namespace Tonvale::UI
