#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/lists/IListSelectEvent.h"
#include "ui/kit/widgets/ListenerRef.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

// One item of a ControlList: shows a value and reports its toggle's changes to its list.
template <class T>
class ControlListItem : public engine::Component {
public:
    // The list the item reports to; set by the list's Setup.
    ListenerRef<IListSelectEvent<T>> List;
    // The value shown; set by Setup.
    T ItemValue{};

    // The engine toggle on the same object, looked up on first use.
    engine::Toggle* Toggle() {
        if (!toggle) toggle = GetGameObject().template GetComponent<engine::Toggle>();
        return toggle.Get();
    }
    void Setup(T itemValue) {
        ItemValue = std::move(itemValue);
        OnInit(ItemValue);
    }

protected:
    // Subscribes to the toggle for the item's lifetime.
    void Awake() override {
        engine::Toggle* self = Toggle();
        if (!self) return;
        AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) { Report(isOn); }));
    }
    // Fills the item's texts and images from the value.
    virtual void OnInit(const T& itemValue) = 0;

private:
    void Report(bool isOn) {
        IListSelectEvent<T>* list = List.Get();
        if (!list) return;
        if (isOn) {
            list->InvokeSelected(ItemValue);
        } else if (!IsEmptyValue(ItemValue)) {
            list->InvokeDeSelected(ItemValue);
        }
    }
    // A value of a reference type (a pointer or a shared record) may be none.
    template <class V>
    struct IsSharedValue : std::false_type {};
    template <class V>
    struct IsSharedValue<std::shared_ptr<V>> : std::true_type {};
    static bool IsEmptyValue(const T& value) {
        if constexpr (std::is_pointer_v<T> || IsSharedValue<T>::value)
            return value == nullptr;
        else
            return false;
    }

    engine::Ref<engine::Toggle> toggle;
};

}  // namespace Tonvale::UI
