#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "ui/kit/lists/ControlListItem.h"
#include "ui/kit/lists/IListSelectEvent.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

// A selectable list of values of type T, one item view U (a ControlListItem<T>) a value, all in one
// toggle group. Subscribers hear selections and deselections; a rebuild keeps the selected position
// and the filter, and reports the selection again.
template <class T, class U>
class ControlList : public engine::Component, public IListSelectEvent<T> {
public:
    using ControlListEvent = engine::UiEvent<T>;

    engine::Ref<U> ItemTemplate;
    // The item views, in value order.
    std::vector<engine::Ref<U>> items;
    ControlListEvent onSelected;
    ControlListEvent onDeSelected;
    // True while Setup rebuilds; no events are raised meanwhile.
    bool isInitiating = false;
    // None shows every item.
    std::function<bool(const T&)> filter;
    // The value last reported as selected.
    T lastInvokedItem{};

    // The engine scroll view and toggle group on the same object, looked up on first use.
    engine::ScrollRect* ScrollRect() {
        if (!scrollRect) scrollRect = GetGameObject().template GetComponent<engine::ScrollRect>();
        return scrollRect.Get();
    }
    engine::ToggleGroup* ToggleGroup() {
        if (!toggleGroup) toggleGroup = GetGameObject().template GetComponent<engine::ToggleGroup>();
        return toggleGroup.Get();
    }

    // Rebuilds the items from `itemValues`, keeping the position of the selected item.
    void Setup(const std::vector<T>& itemValues) {
        isInitiating = true;
        const std::size_t selected = SelectedPosition();
        ClearItem();
        engine::GameObject* parent = ContentObject();
        for (const T& value : itemValues) {
            if (!ItemTemplate) break;
            engine::Ref<engine::GameObject> object = engine::Instantiate(ItemTemplate->GetGameObject(), parent);
            U* item = object->template GetComponent<U>();
            if (!item) continue;
            item->Setup(value);
            if (engine::Toggle* toggle = item->Toggle()) toggle->SetGroup(ToggleGroup());
            item->List = this;
            object->SetParent(parent, false);
            object->GetTransform().SetLocalScale(engine::Vector3::One());
            items.emplace_back(item);
        }
        isInitiating = false;
        // Turning it on reports the selection through the item.
        if (selected < items.size() && items[selected])
            if (engine::Toggle* toggle = items[selected]->Toggle()) toggle->SetIsOn(true);
        SetFilter(filter);
    }

    engine::Observable<T> OnSelectedAsObservable() { return AsObservable(onSelected); }
    engine::Observable<T> OnDeSelectedAsObservable() { return AsObservable(onDeSelected); }

    // Shows only the items whose value passes `newFilter` (every item without one); toggles stay as they are.
    virtual void SetFilter(std::function<bool(const T&)> newFilter) {
        filter = std::move(newFilter);
        for (const auto& item : items)
            if (item) item->GetGameObject().SetActive(!filter || filter(item->ItemValue));
    }
    // Reports the last selected value again (not during a rebuild).
    void InvokeAgain() {
        if (isInitiating) return;
        InvokeSelected(lastInvokedItem);
    }
    // Destroys every item view now.
    virtual void ClearItem() {
        for (const auto& item : items)
            if (item) engine::DestroyImmediate(&item->GetGameObject());
        items.clear();
    }
    void AddListItem(U& item) { items.emplace_back(&item); }
    const std::vector<engine::Ref<U>>& GetItemList() const { return items; }
    const std::vector<engine::Ref<U>>& GetList() const { return items; }

    void InvokeSelected(const T& itemValue) override {
        if (isInitiating) return;
        onSelected.Invoke(itemValue);
        lastInvokedItem = itemValue;
    }
    void InvokeDeSelected(const T& itemValue) override {
        if (isInitiating) return;
        onDeSelected.Invoke(itemValue);
    }

private:
    std::size_t SelectedPosition() {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            engine::Toggle* toggle = items[i]->Toggle();
            if (toggle && toggle->IsOn()) return i;
        }
        return 0;
    }
    engine::GameObject* ContentObject() {
        engine::ScrollRect* scroll = ScrollRect();
        return scroll && scroll->content ? &scroll->content->GetGameObject() : nullptr;
    }
    engine::Observable<T> AsObservable(ControlListEvent& event) {
        engine::Ref<ControlList> self(this);
        ControlListEvent* source = &event;
        return engine::Observable<T>([self, source](engine::Observer<T> observer) {
            if (!self) return engine::Subscription();
            return ListenTo(*self, *source, [observer](T value) { observer.OnNext(value); });
        });
    }

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::ToggleGroup> toggleGroup;
};

}  // namespace Tonvale::UI
