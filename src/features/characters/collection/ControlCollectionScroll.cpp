/*
 * Fills a scrolling list with one entry per character, loads the portraits side by side and keeps
 * one entry marked as selected. InitScrollList takes each entry from GetScrollItem, starts its
 * loading without waiting for it, then checks a shared counter once per frame until all are
 * accounted for. An entry loads its portrait first and then shows its state from the user's
 * records; RefreshUI can repeat that second part without reloading the portrait. InitAction has to
 * run before InitScrollList, because each entry receives its own copy of the click action when it
 * is started.
 */
#include "features/characters/collection/CollectionParts.h"
#include "features/characters/collection/ControlCollectionScroll.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ControlReverseUI.h"
#include "frame/assets/LoadAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::CharacterHelper;
using Helper::CollectionHelper;

void ControlCollectionScrollItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        // The action is looked up at click time, so InitScrollItemAsync can set or replace it
        // after Awake.
        if (actionSelf) actionSelf(*this);
    }));
}

engine::Task<void> ControlCollectionScrollItem::InitScrollItemAsync(const Models::ConstellationCharacter& character,
                                                                    std::function<void(ControlCollectionScrollItem&)> actionSelected,
                                                                    std::function<void()> actionFinished) {
    engine::Ref<ControlCollectionScrollItem> self = this;
    // The entry keeps its own copy, which every later RefreshUI reads, so it does not depend on
    // the caller's object.
    ConstellationCharacter = std::make_shared<const Models::ConstellationCharacter>(character);
    actionSelf = std::move(actionSelected);
    auto load = LoadCharacter();
    co_await load;
    // LoadCharacter also returns normally when no sprite was found, so the state is shown even
    // without a portrait.
    if (self) RefreshUI();
    // The list counts every entry, also one destroyed meanwhile.
    if (actionFinished) actionFinished();
}

engine::Task<void> ControlCollectionScrollItem::LoadCharacter() {
    engine::Ref<ControlCollectionScrollItem> self = this;
    if (!ConstellationCharacter) co_return;
    const std::string characterKey = CharacterHelper::GetCharacterKeyFromRootCharacterKey(ConstellationCharacter->RootCharacterKey);
    VodiVoza::LoadAssetSprite loader(engine::Format("sample_character_image_{0}", characterKey));
    auto load = loader.Load();
    co_await load;
    // The entry may be destroyed during the wait, so self is tested before the member is touched.
    // Without a sprite, the previous image and position both stay.
    if (!self || !loader.Result || !ImageCharacter) co_return;
    ImageCharacter->SetSprite(loader.Result);
    const engine::Vector2 offset = CharacterHelper::GetCollectionCharacterPortraitVector(characterKey);
    ImageCharacter->GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
}

void ControlCollectionScrollItem::RefreshUI() {
    if (!ConstellationCharacter) return;
    const auto user = Global::User();
    // With no user, the character counts as not owned.
    const bool owned = user && Helper::CharacterRecords::OwnedOf(*user, ConstellationCharacter->ID) != nullptr;
    if (!owned) {
        SetUILock(true);
        // An entry can be refreshed many times, so an alarm badge from an earlier state has to be
        // cleared here.
        SetDodge(false);
        return;
    }
    SetUILock(false);
    std::vector<int32_t> expList;
    // The call below fills all of these; only level and isReverseReady are used here.
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool isReverseReady = false;
    CollectionHelper::GetCharacterConstellationProgress(ConstellationCharacter->RootCharacterKey, expList, level, listIndex, lastExp,
                                                        isReverseReady);
    SetRepresentative(CharacterHelper::IsCharacterRepresentative(ConstellationCharacter->RootCharacterKey));
    SetLevel(level);
    const auto* mine = Helper::CharacterRecords::OwnedOf(*user, ConstellationCharacter->ID);
    SetReverse(mine ? mine->CurrentReverse : 0, isReverseReady);
    SetDodge(CollectionHelper::IsConstellationCharacterShowAlarm(*ConstellationCharacter));
}

void ControlCollectionScrollItem::SetUILock(bool on) {
    CollectionParts::Show(RectLock, on);
    CollectionParts::Show(RectCollectionUI, !on);
}

void ControlCollectionScrollItem::SetRepresentative(bool on) { CollectionParts::Show(RectRepresentative, on); }

void ControlCollectionScrollItem::SetLevel(int32_t level) {
    if (TextLevel) TextLevel->SetText(engine::Format(LevelFormat, level));
}

void ControlCollectionScrollItem::SetReverse(int32_t reverse, bool isReverseReady) {
    if (!ControlReverseUI) return;
    ControlReverseUI->SetReverse(reverse);
    ControlReverseUI->SetGlow(isReverseReady);
}

void ControlCollectionScrollItem::SetDodge(bool on) { CollectionParts::Show(RectDodge, on); }

void ControlCollectionScrollItem::SetSelected(bool on) { CollectionParts::Show(RectSelected, on); }

engine::Task<void> ControlCollectionScroll::InitScrollList(std::vector<Models::ConstellationCharacter> characters, int32_t startIndex) {
    engine::Ref<ControlCollectionScroll> self = this;
    constellationCharacterList = std::move(characters);
    const size_t count = constellationCharacterList.size();
    // Shared with the callbacks, because an entry may still finish after this coroutine has
    // returned early and its locals are gone.
    auto finished = std::make_shared<size_t>(0);
    for (const Models::ConstellationCharacter& character : constellationCharacterList) {
        ControlCollectionScrollItem* item = GetScrollItem();
        if (item == nullptr) {
            // An entry that could not be made never calls back, so it is counted here; otherwise
            // the loop below would not end.
            ++*finished;
            continue;
        }
        VodiVoza::LoomTaskExtension::Run(item->InitScrollItemAsync(character, actionSelectedItem, [finished] { ++*finished; }));
    }
    // With an empty list, 0 < 0 is false and no frame is waited for.
    while (*finished < count) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // The sign is tested before the cast, since a negative index would become a huge size_t. With
    // 3 characters, 0 to 2 select an entry, while -1 and 3 leave the selection as it is.
    if (startIndex >= 0 && static_cast<size_t>(startIndex) < constellationCharacterList.size())
        SetSelectedItem(constellationCharacterList[static_cast<size_t>(startIndex)]);
}

// Reuses the first inactive entry and makes a new one from the template only if there is none.
// Null means that the template, the list's content or the component is missing.
ControlCollectionScrollItem* ControlCollectionScroll::GetScrollItem() {
    for (const auto& item : controlCollectionScollItemList) {
        if (item && !item->GetGameObject().ActiveSelf()) {
            item->GetGameObject().SetActive(true);
            return item.Get();
        }
    }
    if (!ItemTemplate || !ScrollCharacterList || !ScrollCharacterList->content) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(ItemTemplate->GetGameObject(), &ScrollCharacterList->content->GetGameObject());
    if (!made) return nullptr;
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->SetActive(true);
    auto* item = made->GetComponent<ControlCollectionScrollItem>();
    if (item != nullptr) controlCollectionScollItemList.emplace_back(item);
    return item;
}

void ControlCollectionScroll::SetSelectedItem(const Models::ConstellationCharacter& character) {
    ControlCollectionScrollItem* match = nullptr;
    for (const auto& item : controlCollectionScollItemList)
        if (item && item->ConstellationCharacter && item->ConstellationCharacter->RootCharacterKey == character.RootCharacterKey) {
            match = item.Get();
            break;
        }
    if (match == nullptr) return;
    // The old mark is cleared before the new one is set, so selecting the current entry again
    // leaves it marked.
    if (currentItem) currentItem->SetSelected(false);
    currentItem = match;
    match->SetSelected(true);
}

void ControlCollectionScroll::RefreshScrollItems() {
    for (const auto& item : controlCollectionScollItemList)
        if (item) item->RefreshUI();
}

}  // namespace Tonvale::UI
