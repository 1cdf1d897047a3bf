/*
 * Loads stickers side by side while keeping the layout's order. LoadIntoSlot reserves an empty
 * slot before it waits and fills it afterwards, so the order of starting decides the order of the
 * views. LoadLayout empties the list, starts one such load per entry, waits for a shared counter
 * to reach zero, then drops failed entries from both lists and places the rest. The owner is
 * tested again after a wait before the lists are touched.
 */
#include "play/field/view/stickers/StickerLayoutLoading.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "frame/util/Log.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace Tonvale::UI::StickerLayoutLoading {

namespace {

// Counts failed loads too, since LoadIntoSlot returns normally when the template is missing;
// otherwise the wait in LoadLayout would not end.
engine::Task<void> CountWhenLoaded(engine::Task<void> load, std::shared_ptr<int> pending) {
    co_await load;
    --*pending;
}

}  // namespace

// With a null parent the sticker stays where it is in the tree, but its pose is still reset.
void Park(engine::GameObject& sticker, engine::RectTransform* parent) {
    if (parent) sticker.SetParent(&parent->GetGameObject(), false);
    engine::Transform& transform = sticker.GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void DestroyAll(std::vector<engine::Ref<ControlSticker>>& views) {
    for (const auto& view : views)
        if (view) engine::DestroyImmediate(&view->GetGameObject());
    views.clear();
}

engine::Task<void> LoadIntoSlot(engine::Ref<engine::Component> owner, std::vector<engine::Ref<ControlSticker>>* views,
                                Models::StickerInfo info, engine::Ref<engine::RectTransform> hidden) {
    if (!owner) co_return;
    // The slot is kept as an index, because other loads append to the same vector meanwhile and
    // may reallocate it.
    const size_t slot = views->size();
    views->emplace_back();
    VodiVoza::InstantiateSticker loader(info.Key);
    co_await loader.Load();
    engine::Ref<ControlSticker> sticker = loader.ResultSticker;
    if (!sticker) {
        if (loader.Result) engine::DestroyImmediate(loader.Result.Get());
        Log::Error(MissingStickerLog, info.Key);
        co_return;
    }
    // A list emptied meanwhile no longer has the slot: the view is not wanted.
    if (!owner || slot >= views->size()) {
        engine::DestroyImmediate(&sticker->GetGameObject());
        co_return;
    }
    Park(sticker->GetGameObject(), hidden.Get());
    (*views)[slot] = sticker;
}

engine::Task<void> LoadLayout(engine::Ref<engine::Component> owner, std::vector<engine::Ref<ControlSticker>>* views,
                              std::vector<Models::StickerInfo>* layout, engine::Ref<engine::RectTransform> hidden,
                              engine::Ref<engine::RectTransform> front, engine::Ref<engine::RectTransform> back) {
    if (!owner) co_return;
    DestroyAll(*views);
    // The full count is set before the first load starts, so a load that ends at once cannot bring
    // it to zero early.
    auto pending = std::make_shared<int>(static_cast<int>(layout->size()));
    for (const Models::StickerInfo& info : *layout)
        owner->StartTask(CountWhenLoaded(LoadIntoSlot(owner, views, info, hidden), pending));
    // A vanished owner also ends the wait, so it does not hang on a counter that may no longer
    // fall.
    engine::WaitUntil loaded([pending, owner] { return !owner || *pending <= 0; });
    co_await loaded;
    if (!owner) co_return;
    // The index advances only past a kept view. With slots A, empty, C, the empty one at 1 is
    // erased with entry 1, and C is then handled at 1 with its own entry.
    for (size_t i = 0; i < views->size() && i < layout->size();) {
        ControlSticker* view = (*views)[i].Get();
        if (!view) {
            views->erase(views->begin() + static_cast<std::ptrdiff_t>(i));
            layout->erase(layout->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Models::StickerInfo& info = (*layout)[i];
        engine::RectTransform* layer = info.Layer ? front.Get() : back.Get();
        if (layer) view->GetGameObject().SetParent(&layer->GetGameObject(), false);
        // The position is local to the layer, so it is set after the sticker has moved there.
        view->SetSticker(info);
        ++i;
    }
}

}  // namespace Tonvale::UI::StickerLayoutLoading
