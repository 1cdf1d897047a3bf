/*
 * Offers the user's emoticons in a picker and loads their views. The first press on the show
 * button starts InitEmotionListAsync, which takes one item view per listed emoticon and lets them
 * load as a batch through EmoticonCatalogue::LoadView. A click on an item travels through its
 * actionClick to OnClickEmoticonItem, which closes the list and hands the key to the handler set
 * from outside. isInitialized ties the steps together: until the fill is done the list can't be
 * hidden, and afterwards it isn't filled again.
 */
#include "features/social/ControlEmoticonList.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/field/view/hud/ControlEmoticonBase.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

// Used both to fill the picker and to check a key in IsEmoticonKey, so what can be picked and what
// is accepted follow one rule.
bool IsListedEmoticon(const Models::Item& item) {
    return item.Category == Models::ItemCategoryType::EMOTICON && item.State == Models::ItemState::RELEASED;
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// The key "smile" gives "emoticon_item.smile"; a template has to be registered under exactly that
// name to be found.
std::string EmoticonCatalogue::TemplateKey(std::string_view key) { return engine::Format("emticon_item.{0}", std::string(key)); }

// Answers false as long as there is no user or no item list, so a key that arrives too early is
// refused.
bool EmoticonCatalogue::IsEmoticonKey(std::string_view key) {
    const auto user = Global::User();
    if (!user || !user->Items || key.empty()) return false;
    for (const Models::Item& item : *user->Items)
        if (item.Key == key && IsListedEmoticon(item)) return true;
    return false;
}

// Both parameters are taken by value because the coroutine outlives the caller's expression while
// it waits.
engine::Task<engine::Ref<ControlEmoticonBase>> EmoticonCatalogue::LoadView(std::string key, engine::Ref<engine::GameObject> parent) {
    VodiVoza::InstantiateGameObject loader(TemplateKey(key));
    co_await loader.Load();
    engine::Ref<engine::GameObject> instance = loader.ResultGameObject;
    ControlEmoticonBase* view = instance ? instance->GetComponent<ControlEmoticonBase>() : nullptr;
    // Checked after the wait, since `parent` may have been destroyed during the load. An instance
    // that can't be placed is destroyed here, as nobody else holds it.
    if (!parent || !view) {
        if (instance) engine::Destroy(instance.Get());
        co_return engine::Ref<ControlEmoticonBase>();
    }
    view->SetEmoticon(key);
    instance->SetParent(parent.Get(), false);
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    co_return engine::Ref<ControlEmoticonBase>(view);
}

void ControlEmoticonListItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // The handler is looked up at the click, not when subscribing, so SetEmoticionAsync
            // may set or replace it after Awake.
            if (actionClick) actionClick(*this);
        }));
}

engine::Task<void> ControlEmoticonListItem::SetEmoticionAsync(std::string key, ActionClick handler) {
    engine::Ref<ControlEmoticonListItem> self = this;
    // Stored before the wait, so the lookup by key finds this item while its view is still
    // loading.
    EmoticonKey = key;
    actionClick = std::move(handler);
    auto view = co_await EmoticonCatalogue::LoadView(key, &GetGameObject());
    // The item may be destroyed during the load; `self` then turns empty and no member may be
    // touched.
    if (!self) co_return;
    if (!view) {
        // Hiding also frees the item: GetEmoticonListItem() hands out inactive views again.
        GetGameObject().SetActive(false);
        co_return;
    }
    // The previous view stays until its successor has arrived, then goes, so two never remain
    // under one item.
    if (Emoticon) engine::Destroy(&Emoticon->GetGameObject());
    Emoticon = view;
}

void ControlEmoticonList::Awake() {
    SetActive(ButtonShowEmoticonList.Get(), true);
    SetActive(ButtonHideEmoticonList.Get(), false);
    if (ButtonHideEmoticonList)
        AddSubscription(ListenTo(*ButtonHideEmoticonList, ButtonHideEmoticonList->onClick, [this] { HideList(); }));
    if (ButtonShowEmoticonList)
        AddSubscription(ListenTo(*ButtonShowEmoticonList, ButtonShowEmoticonList->onClick, [this] { OnClickShowEmoticonList(); }));
}

// The list opens before it is filled, so the loading mark can be seen. The show button is hidden
// at once, which keeps a second press from starting a second fill.
void ControlEmoticonList::OnClickShowEmoticonList() {
    SetActive(RectList.Get(), true);
    SetActive(ButtonHideEmoticonList.Get(), true);
    SetActive(ButtonShowEmoticonList.Get(), false);
    if (!isInitialized) VodiVoza::LoomTaskExtension::Run(InitEmotionListAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlEmoticonList::HideList() {
    // Hiding during the fill would bring the show button back while isInitialized is still false,
    // and the next press would add every emoticon again.
    if (!isInitialized) return;
    SetActive(RectList.Get(), false);
    SetActive(ButtonHideEmoticonList.Get(), false);
    SetActive(ButtonShowEmoticonList.Get(), true);
}

engine::Task<void> ControlEmoticonList::InitEmotionListAsync() {
    engine::Ref<ControlEmoticonList> self = this;
    if (ControlLoadingList) ControlLoadingList->SetLoading(true, LoadingType::SIMPLE);
    std::vector<engine::Task<void>> batch;
    const auto user = Global::User();
    if (user && user->Items) {
        for (const Models::Item& item : *user->Items) {
            if (!IsListedEmoticon(item)) continue;
            // The view comes back active, so the next round can't be given the same one.
            ControlEmoticonListItem* view = GetEmoticonListItem();
            if (!view) continue;
            batch.push_back(view->SetEmoticionAsync(item.Key, [this](ControlEmoticonListItem& chosen) { OnClickEmoticonItem(chosen); }));
        }
    }
    // All views load side by side, and the loading mark stays until the slowest has finished.
    co_await engine::WhenAll(std::move(batch));
    if (!self) co_return;
    isInitialized = true;
    if (ControlLoadingList) ControlLoadingList->SetLoading(false, LoadingType::SIMPLE);
}

// Activating a hidden view is what marks it as taken. Without a scroll content the copy goes under
// this object; without a template, or when the copy has no ControlEmoticonListItem, the result is
// null and the caller skips that emoticon.
ControlEmoticonListItem* ControlEmoticonList::GetEmoticonListItem() {
    for (const auto& view : controlEmoticonListItemList) {
        if (view && !view->GetGameObject().ActiveSelf()) {
            view->GetGameObject().SetActive(true);
            return view.Get();
        }
    }
    if (!ControlEmoticonListItemTemplate) return nullptr;
    engine::GameObject* content = ScrollEmoticon && ScrollEmoticon->content ? &ScrollEmoticon->content->GetGameObject() : &GetGameObject();
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*ControlEmoticonListItemTemplate, content);
    if (!copy) return nullptr;
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    auto* view = copy->GetComponent<ControlEmoticonListItem>();
    if (view) controlEmoticonListItemList.push_back(view);
    return view;
}

// Hidden items are matched as well, and the first match wins.
ControlEmoticonListItem* ControlEmoticonList::GetEmoticonListItem(const std::string& key) {
    for (const auto& view : controlEmoticonListItemList)
        if (view && view->EmoticonKey == key) return view.Get();
    return nullptr;
}

void ControlEmoticonList::OnClickEmoticonItem(ControlEmoticonListItem& item) {
    // Closed first, so the handler runs with the picker already out of the way.
    HideList();
    if (actionClickItem) actionClickItem(item.EmoticonKey);
}

}  // namespace Tonvale::UI
