// The profile editor's tab loaders, entry taps and applies. Stand-in until the profile tabs land.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "features/story/CharacterViewHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UserItem.h"
#include "models/items/UserItemState.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiUserProfileSet.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

namespace {

engine::GameObject* ContentOf(const engine::Ref<engine::ScrollRect>& view) {
    return view && view->content ? &view->content->GetGameObject() : nullptr;
}

void ShowMarker(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// The entry at `index` of `list`, shown again, or a new one made from `entryTemplate` under `parent`.
template <class T>
engine::Ref<T> EntryAt(std::vector<engine::Ref<T>>& list, size_t index, const engine::Ref<T>& entryTemplate, engine::GameObject* parent) {
    if (index < list.size() && list[index]) {
        list[index]->GetGameObject().SetActive(true);
        return list[index];
    }
    if (!entryTemplate || !parent) return {};
    engine::Ref<engine::GameObject> copy = engine::Instantiate(entryTemplate->GetGameObject(), parent);
    if (!copy) return {};
    copy->SetActive(true);
    copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Ref<T> entry = copy->GetComponent<T>();
    if (index < list.size()) list[index] = entry;
    else list.push_back(entry);
    return entry;
}

template <class T>
void HideFrom(std::vector<engine::Ref<T>>& list, size_t index) {
    for (size_t i = index; i < list.size(); ++i)
        if (list[i]) list[i]->GetGameObject().SetActive(false);
}

}  // namespace

engine::Task<void> PopupUserProfile2::FillItemList(EntryList* list, engine::Ref<ControlProfileItem> entryTemplate, std::vector<ListEntry> items) {
    engine::Ref<PopupUserProfile2> self = this;
    engine::GameObject* parent = entryTemplate ? entryTemplate->GetGameObject().Parent() : nullptr;
    auto finished = std::make_shared<int32_t>(0);
    size_t index = 0;
    for (auto& entry : items) {
        engine::Ref<ControlProfileItem> item = EntryAt(*list, index, entryTemplate, parent);
        if (!item) continue;
        ++index;
        LoomTaskExtension::Run(item->SetupAsync(std::move(entry.Item), entry.Available, self, [finished] { ++*finished; }), LoomTaskLevel::LEVEL_0);
    }
    HideFrom(*list, index);
    const int32_t expected = static_cast<int32_t>(index);
    {
        auto task = engine::WaitUntil([finished, expected] { return *finished >= expected; });
        co_await task;
    }
}

namespace {

// The released items of `category`, owned first, each group by order; a hidden item only when owned.
std::vector<PopupUserProfile2::ListEntry> ListedItems(Models::ItemCategoryType category) {
    std::vector<PopupUserProfile2::ListEntry> listed;
    const auto user = Global::User();
    if (!user || !user->Items) return listed;
    std::vector<std::pair<bool, const Models::Item*>> items;
    for (const auto& item : *user->Items)
        if (item.Category == category) items.emplace_back(user->GetItemUnlocked(item.ItemID), &item);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first;
        return a.second->Order < b.second->Order;
    });
    for (const auto& [owned, item] : items)
        if (item->IsReleased() && (!item->IsHidden || owned)) listed.push_back({*item, owned});
    return listed;
}

}  // namespace

// ---- Loaders ----

engine::Task<void> PopupUserProfile2::LoadHome() {
    engine::Ref<PopupUserProfile2> self = this;
    const auto user = Global::User();
    if (!user || !user->ConstellationCharacters || !UI) co_return;
    auto finished = std::make_shared<int32_t>(0);
    size_t index = 0;
    for (const auto& character : *user->ConstellationCharacters) {
        const size_t belong = static_cast<size_t>(character.Belong);
        engine::GameObject* parent = belong < UI->RectBelongs.size() && UI->RectBelongs[belong] ? &UI->RectBelongs[belong]->GetGameObject()
                                                                                                 : ContentOf(UI->ScrollViewStellar);
        engine::Ref<ControlProfileConstellItem> item = EntryAt(CTR_StellarItemList, index, StellarItemTemplate, parent);
        if (!item) continue;
        if (parent && item->GetGameObject().Parent() != parent) item->GetGameObject().SetParent(parent, false);
        ++index;
        std::shared_ptr<const Models::UserItem> rootItem;
        const Models::Item* root = FirstOf(user->Items, [&](const Models::Item& entry) { return entry.Key == character.RootCharacterKey; });
        if (root)
            if (const Models::UserItem* owned = FirstOf(user->UserItems, [&](const Models::UserItem& entry) {
                    return entry.ItemID == root->ItemID && entry.State != Models::UserItemState::DELETED;
                }))
                rootItem = std::make_shared<const Models::UserItem>(*owned);
        std::shared_ptr<const Models::UserConstellationCharacter> mine;
        if (const auto* record = FirstOf(user->UserConstellationCharacters,
                                         [&](const Models::UserConstellationCharacter& entry) { return entry.ConstellationCharacterID == character.ID; }))
            mine = std::make_shared<const Models::UserConstellationCharacter>(*record);
        LoomTaskExtension::Run(item->SetupAsync(std::make_shared<const Models::ConstellationCharacter>(character), rootItem, mine,
                                                [finished] { ++*finished; }),
                               LoomTaskLevel::LEVEL_0);
    }
    HideFrom(CTR_StellarItemList, index);
    const int32_t expected = static_cast<int32_t>(index);
    {
        auto task = engine::WaitUntil([finished, expected] { return *finished >= expected; });
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::LoadCharacter() {
    std::vector<ListEntry> entries;
    const auto user = Global::User();
    if (user && user->Items) {
        std::vector<const Models::Item*> roots;
        for (const auto& item : *user->Items)
            if (item.Category == Models::ItemCategoryType::ROOT_CHARACTER) roots.push_back(&item);
        std::stable_sort(roots.begin(), roots.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
        for (const auto* root : roots) {
            const std::vector<std::string> parts = engine::strings::Split(root->Key, '.');
            std::string skinKey = engine::Format("character.{0}", parts.size() > 1 ? parts[1] : std::string());
            const auto* character = FirstOf(user->ConstellationCharacters,
                                            [&](const Models::ConstellationCharacter& entry) { return entry.RootCharacterKey == root->Key; });
            if (character)
                if (const auto* mine = FirstOf(user->UserConstellationCharacters, [&](const Models::UserConstellationCharacter& entry) {
                        return entry.ConstellationCharacterID == character->ID;
                    }))
                    skinKey = mine->CharacterSkinKey;
            const Models::Item* skin = FirstOf(user->Items, [&](const Models::Item& entry) { return entry.Key == skinKey; });
            if (!skin) continue;
            entries.push_back({*skin, user->GetItemUnlocked(root->ItemID)});
        }
    }
    {
        auto task = FillItemList(&CTR_CharacterItemList, CharacterItemTemplate, std::move(entries));
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::LoadBackground() {
    auto fill = FillItemList(&CTR_BackgroundItemList, BackgroundItemTemplate, ListedItems(Models::ItemCategoryType::PROFILE_BACKGROUND));
    co_await fill;
}

engine::Task<void> PopupUserProfile2::LoadIcon() {
    auto fill = FillItemList(&CTR_IconItemList, IconItemTemplate, ListedItems(Models::ItemCategoryType::PROFILE_ICON));
    co_await fill;
}

engine::Task<void> PopupUserProfile2::LoadBorder() {
    auto fill = FillItemList(&CTR_BorderItemList, BorderItemTemplate, ListedItems(Models::ItemCategoryType::PROFILE_BORDER));
    co_await fill;
}

engine::Task<void> PopupUserProfile2::LoadTitle() {
    auto fill = FillItemList(&CTR_TitileItemList, TitleItemTemplate, ListedItems(Models::ItemCategoryType::PROFILE_TITLE));
    co_await fill;
}

// ---- Taps ----

engine::Task<void> PopupUserProfile2::SelectEntry(engine::Ref<ControlProfileItem>* selected, engine::Ref<ControlProfileItem> entry) {
    isShowRemainTime = false;
    if (*selected) ShowMarker((*selected)->RectSelected, false);
    *selected = entry;
    if (entry) ShowMarker(entry->RectSelected, true);
    co_return;
}

engine::Task<void> PopupUserProfile2::ClickButtonCharacterItem(engine::Ref<ControlProfileCharacterItem2> entry) {
    engine::Ref<PopupUserProfile2> self = this;
    if (!entry) co_return;
    engine::Ref<ControlProfileItem> previous = SelectedCharacterItem;
    {
        auto task = SelectEntry(&previous, entry);
        co_await task;
    }
    SelectedCharacterItem = entry;
    {
        auto task = LoadCharacterView(entry->CharacterSkinItemKey);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonBackgroundItem(engine::Ref<ControlProfileItem> entry) {
    if (!entry) co_return;
    {
        auto task = SelectEntry(&SelectedBackgroundItem, entry);
        co_await task;
    }
    engine::Ref<ControlBackgroundGenerator> background = Background;
    if (background) {
        auto task = background->SetupAsync(entry->Item.Key);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonIconItem(engine::Ref<ControlProfileItem> entry) {
    if (!entry) co_return;
    {
        auto task = SelectEntry(&SelectedIconItem, entry);
        co_await task;
    }
    {
        auto task = LoadProfileIcon(entry->Item.Key);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonBorderItem(engine::Ref<ControlProfileItem> entry) {
    if (!entry) co_return;
    {
        auto task = SelectEntry(&SelectedBorderItem, entry);
        co_await task;
    }
    {
        auto task = LoadProfileBorder(entry->Item.Key);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonTitleItem(engine::Ref<ControlProfileItem> entry) {
    if (!entry) co_return;
    {
        auto task = SelectEntry(&SelectedTitleItem, entry);
        co_await task;
    }
    {
        auto task = LoadProfileTitle(entry->Item.Key);
        co_await task;
    }
}

// ---- Applies ----

engine::Task<void> PopupUserProfile2::ApplySelected(int32_t profileItemType, engine::Ref<ControlProfileItem> entry, std::string* appliedKey,
                                                    EntryList* list) {
    engine::Ref<PopupUserProfile2> self = this;
    const auto user = Global::User();
    if (!entry || !entry->Available || !user) co_return;
    engine::Ref<ControlProfileCharacterItem2> character = entry.As<ControlProfileCharacterItem2>();
    const std::string key = character ? character->CharacterSkinItemKey : entry->Item.Key;
    if (key == *appliedKey) co_return;
    SetPreventTouch(true);
    auto request = std::make_shared<Api::ApiUserProfileSet>(static_cast<Models::ProfileItemType>(profileItemType), key, user->Token);
    auto send = SendOrAlert(request);
    const bool sent = co_await send;
    if (!self) co_return;
    if (!sent) {
        SetPreventTouch(false);
        co_return;
    }
    *appliedKey = key;
    for (const auto& item : *list)
        if (item) item->SetUseItgem(item == entry);
    user->ChangeProfileItem(static_cast<Models::ProfileItemType>(profileItemType), key);
    SetPreventTouch(false);
    if (ActionRefresh) ActionRefresh();
}

engine::Task<void> PopupUserProfile2::ClickButtonCharacterApply() {
    engine::Ref<ControlProfileItem> entry = SelectedCharacterItem;
    {
        auto task = ApplySelected(static_cast<int32_t>(Models::ProfileItemType::PROFILE_CHARACTER), entry, &UserCharacterSkinKey, &CTR_CharacterItemList);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonBackgroundApply() {
    co_await ApplySelected(static_cast<int32_t>(Models::ProfileItemType::PROFILE_BACKGROUND), SelectedBackgroundItem, &UserBackgroundKey,
                           &CTR_BackgroundItemList);
}

engine::Task<void> PopupUserProfile2::ClickButtonIconApply() {
    {
        auto task = ApplySelected(static_cast<int32_t>(Models::ProfileItemType::PROFILE_ICON), SelectedIconItem, &UserIconKey, &CTR_IconItemList);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonBorderApply() {
    {
        auto task = ApplySelected(static_cast<int32_t>(Models::ProfileItemType::PROFILE_BORDER), SelectedBorderItem, &UserBorderKey, &CTR_BorderItemList);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonTitleApply() {
    {
        auto task = ApplySelected(static_cast<int32_t>(Models::ProfileItemType::PROFILE_TITLE), SelectedTitleItem, &UserTitleKey, &CTR_TitileItemList);
        co_await task;
    }
}

// ---- The change-mode panel ----

void PopupUserProfile2::ClickButtonShowChangeMode() {
    if (UI) ShowMarker(UI->RectChangeMode, true);
    ++PreventCount;
}

void PopupUserProfile2::ClickButtonCloseChangeMode() {
    if (UI) ShowMarker(UI->RectChangeMode, false);
    PreventCount = std::max(0, PreventCount - 1);
}

}  // namespace Tonvale::UI
