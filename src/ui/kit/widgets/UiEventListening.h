#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/UiEvent.h"

namespace Tonvale::UI {

// Adds a listener to an event of `widget` and returns a subscription that removes it again (when the
// widget still exists), so that a listener can end together with the component that added it.
template <class Widget, class... Args>
engine::Subscription ListenTo(Widget& widget, engine::UiEvent<Args...>& event,
                              typename engine::UiEvent<Args...>::Listener listener) {
    const int32_t id = event.AddListener(std::move(listener));
    engine::Ref<Widget> alive(widget);
    auto* source = &event;
    return engine::Subscription([alive, source, id] {
        if (alive) source->RemoveListener(id);
    });
}

}  // namespace Tonvale::UI
