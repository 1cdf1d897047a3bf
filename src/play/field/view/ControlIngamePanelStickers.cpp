// The sticker editor's operations of the play-field view.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "models/items/StickerInfoList.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/StickerLayoutLoading.h"

namespace Tonvale::UI {

namespace {

// An empty list rejects every index, and a negative index is refused before the cast to size_t.
bool PanelStickerInRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Null is accepted, so callers can pass an empty slot or an unset clone without checking first.
void DestroyPanelSticker(const engine::Ref<ControlSticker>& view) {
    if (view) engine::DestroyImmediate(&view->GetGameObject());
}

}  // namespace

// The layout is stored before the UI check, so StickerInfoList holds the new data even when there
// is no UI to show it. The loader gets pointers to this panel's two lists, so both must stay in
// place until the await ends.
engine::Task<void> ControlIngamePanel::LoadStickerLayout(Models::StickerInfoList layout) {
    StickerInfoList = std::move(layout);
    if (!UI) co_return;
    co_await StickerLayoutLoading::LoadLayout(this, &ControlStickerList, &StickerInfoList.ListInfo, UI->RectHiden,
                                              UI->RectViewportFront, UI->RectViewportBack);
}

// Runs for a signed-in user who is not a guest, or for anyone while festival mode is on. A guest
// or missing user outside festival mode leaves the current layout untouched.
engine::Task<void> ControlIngamePanel::UserStickerLoad() {
    const std::shared_ptr<User> user = Global::User();
    if (!(user && !user->IsGuest) && !Util::IsFestival()) co_return;
    co_await LoadStickerLayout(Routes::UserStickerLayout());
}

engine::Task<void> ControlIngamePanel::FestivalStickerLoad(int32_t index) {
    if (!Util::IsFestival()) co_return;
    co_await LoadStickerLayout(Routes::FestivalStickerLayout(index));
}

engine::Task<void> ControlIngamePanel::StickerLoad(Models::StickerInfo info) {
    co_await StickerLayoutLoading::LoadIntoSlot(this, &ControlStickerList, std::move(info), UI ? UI->RectHiden : nullptr);
}

// Loads one sticker as a preview held in CloneControlSticker, outside ControlStickerList until
// SaveStickerClone moves it there. The panel may be destroyed during the await, so self is tested
// before any member is touched again.
engine::Task<void> ControlIngamePanel::StickerCloneLoad(Models::Item item) {
    engine::Ref<ControlIngamePanel> self = this;
    DestoryStickerClone();
    VodiVoza::InstantiateSticker loader(item.Key);
    co_await loader.Load();
    engine::Ref<ControlSticker> sticker = loader.ResultSticker;
    if (!sticker) {
        // The load can produce an object that yields no sticker; it is destroyed here because
        // nothing else in this method would keep track of it.
        if (loader.Result) engine::DestroyImmediate(loader.Result.Get());
        Log::Error(StickerLayoutLoading::MissingStickerLog, item.Key);
        co_return;
    }
    if (!self) {
        DestroyPanelSticker(sticker);
        co_return;
    }
    // Two loads racing: the later one wins.
    DestoryStickerClone();
    StickerLayoutLoading::Park(sticker->GetGameObject(), UI ? UI->RectViewportFront.Get() : nullptr);
    Models::StickerInfo info;
    info.Key = item.Key;
    sticker->SetSticker(info);
    CloneControlSticker = sticker;
}

void ControlIngamePanel::DestoryStickerClone() {
    DestroyPanelSticker(CloneControlSticker);
    CloneControlSticker = nullptr;
}

// Hands the preview over to ControlStickerList. Clearing the reference afterwards matters: a later
// DestoryStickerClone would otherwise destroy a sticker that is now in the list. StickerInfoList
// gets no entry here.
void ControlIngamePanel::SaveStickerClone() {
    if (CloneControlSticker) ControlStickerList.push_back(CloneControlSticker);
    CloneControlSticker = nullptr;
}

// Brings views into layout order and under the layer each entry asks for. With layout A, B, C and
// views C, A, B, step 0 gives A, C, B and step 1 gives A, B, C.
void ControlIngamePanel::ResetStickerLayer() {
    for (size_t i = 0; i < StickerInfoList.ListInfo.size(); ++i) {
        const Models::StickerInfo& info = StickerInfoList.ListInfo[i];
        const auto found = std::find_if(ControlStickerList.begin(), ControlStickerList.end(), [&](const engine::Ref<ControlSticker>& view) {
            return view && view->GetStickerInfo().Key == info.Key;
        });
        if (found == ControlStickerList.end()) {
            Log::Error(StickerLayoutLoading::MissingStickerLog, info.Key);
            continue;
        }
        // Copied before the erase, which invalidates the iterator.
        engine::Ref<ControlSticker> view = *found;
        ControlStickerList.erase(found);
        // The index is clamped because missing views leave the list shorter than the layout. With
        // layout A, B, C and views A, C, entry C has i = 2, but one view remains after the erase,
        // so it goes in at 1.
        ControlStickerList.insert(ControlStickerList.begin() + static_cast<std::ptrdiff_t>(std::min(i, ControlStickerList.size())), view);
        engine::RectTransform* layer = UI ? (info.Layer ? UI->RectViewportFront.Get() : UI->RectViewportBack.Get()) : nullptr;
        if (layer) view->GetGameObject().SetParent(&layer->GetGameObject(), false);
        // Running this in layout order leaves later entries after earlier ones among the siblings
        // of the same layer.
        view->GetGameObject().SetAsLastSibling();
    }
}

// Removes by key, not by index, and treats the two lists separately, so a sticker present in only
// one of them is still removed from it.
void ControlIngamePanel::DestorySticker(const Models::StickerInfo& info) {
    const auto view = std::find_if(ControlStickerList.begin(), ControlStickerList.end(), [&](const engine::Ref<ControlSticker>& sticker) {
        return sticker && sticker->GetStickerInfo().Key == info.Key;
    });
    if (view != ControlStickerList.end()) {
        DestroyPanelSticker(*view);
        ControlStickerList.erase(view);
    }
    auto& layout = StickerInfoList.ListInfo;
    const auto entry = std::find_if(layout.begin(), layout.end(), [&](const Models::StickerInfo& placed) { return placed.Key == info.Key; });
    if (entry != layout.end()) layout.erase(entry);
}

// Exchanges two entries in both lists so that equal indices keep meaning the same sticker; from 2
// with interval -1 swaps 2 and 1. Parents and sibling order do not change until ResetStickerLayer
// runs.
void ControlIngamePanel::SwapStickerList(int32_t from, int32_t interval) {
    const int32_t to = from + interval;
    auto& layout = StickerInfoList.ListInfo;
    if (!PanelStickerInRange(from, layout.size()) || !PanelStickerInRange(to, layout.size()) ||
        !PanelStickerInRange(from, ControlStickerList.size()) || !PanelStickerInRange(to, ControlStickerList.size())) {
        Log::Error("sticker swap {0} -> {1} is outside the layout", from, to);
        return;
    }
    std::swap(layout[static_cast<size_t>(from)], layout[static_cast<size_t>(to)]);
    std::swap(ControlStickerList[static_cast<size_t>(from)], ControlStickerList[static_cast<size_t>(to)]);
}

// The index must be valid in both lists before anything is destroyed, so a rejected call changes
// neither.
void ControlIngamePanel::DeleteSticker(int32_t index) {
    auto& layout = StickerInfoList.ListInfo;
    if (!PanelStickerInRange(index, layout.size()) || !PanelStickerInRange(index, ControlStickerList.size())) {
        Log::Error("sticker {0} is outside the layout", index);
        return;
    }
    DestroyPanelSticker(ControlStickerList[static_cast<size_t>(index)]);
    ControlStickerList.erase(ControlStickerList.begin() + index);
    layout.erase(layout.begin() + index);
}

void ControlIngamePanel::DeleteAllSticker() {
    StickerLayoutLoading::DestroyAll(ControlStickerList);
    StickerInfoList.ListInfo.clear();
}

engine::Ref<ControlSticker> ControlIngamePanel::GetControlSticker(const Models::Item& item) const { return GetControlSticker(item.Key); }

// Returns the first view with this key, or null when there is none; empty slots are skipped.
engine::Ref<ControlSticker> ControlIngamePanel::GetControlSticker(std::string_view itemKey) const {
    for (const auto& view : ControlStickerList)
        if (view && view->GetStickerInfo().Key == itemKey) return view;
    return nullptr;
}

}  // namespace Tonvale::UI
