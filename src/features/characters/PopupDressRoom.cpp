/*
 * Runs the popup in which a player looks through a character's skins and puts one on, together
 * with the entries of its list. SetupAsync finds the character through its default skin item,
 * fills one entry per visible skin and waits until the entries have finished loading their
 * pictures. Entries report clicks back to the popup, which keeps a single selection and sets the
 * apply button to match it. Applying either follows an obtain route for a locked skin or sends the
 * dress request, and a successful request closes the popup.
 */
#include "features/characters/PopupDressRoom.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterRecords.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/ProfileItemType.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/characters/ApiConstellationSkinDress.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

void ShowDressObject(const engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

void PopupDressRoom::Awake() {
    if (ButtonDressRoomBack)
        AddSubscription(ButtonDressRoomBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SceneManager::PlaySfx("sfx/sfx_cons_close");
            Close();
        }));
    if (ButtonDressRoomApply)
        AddSubscription(ButtonDressRoomApply->OnClickAsObservable().Subscribe([this](const engine::Unit&) { StartTask(ClickButtonApply()); }));
}

// Both the setup and RefreshCount start from this list, so they count the same skins. The items
// are copied out of the account, and the stable sort keeps the account's sequence for equal Order
// values.
std::vector<Models::Item> PopupDressRoom::SkinListOf(std::string_view rootCharacterKey) {
    std::vector<Models::Item> skins;
    const auto user = Global::User();
    if (!user || !user->Items) return skins;
    for (const Models::Item& item : *user->Items)
        if (item.IsReleased() && item.Category == Models::ItemCategoryType::CHARACTER_SKIN && item.RootCharacterKey == rootCharacterKey)
            skins.push_back(item);
    std::stable_sort(skins.begin(), skins.end(), [](const Models::Item& a, const Models::Item& b) { return a.Order < b.Order; });
    return skins;
}

// The owned record decides; a character the player does not own counts as wearing its default
// skin. The key is empty when there is no account or no such character.
std::string PopupDressRoom::WornSkinKeyOf(std::string_view rootCharacterKey) {
    const auto user = Global::User();
    if (!user) return {};
    const Models::ConstellationCharacter* character = Helper::CharacterRecords::CharacterOfRoot(*user, rootCharacterKey);
    if (!character) return {};
    const Models::UserConstellationCharacter* owned = Helper::CharacterRecords::OwnedOf(*user, character->ID);
    return owned ? owned->CharacterSkinKey : character->DefaultCharacterSkinKey;
}

engine::Task<void> PopupDressRoom::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDressRoom>> popupArgs) {
    // This handle turns empty when the popup is destroyed, which is how the code after a wait
    // knows whether members may still be touched.
    engine::Ref<PopupDressRoom> self = this;
    const auto* args = dynamic_cast<const PopupDressRoomArgs*>(popupArgs.get());
    characterSkinName = args ? args->CharacterSkinName : std::string();
    // Stays hidden until ClickButtonDressRoomItem has a selection to act on.
    ShowDressObject(ButtonDressRoomApply.Get(), false);
    SceneManager::PlaySfx("sfx/sfx_cons_button");
    ShowDressObject(RectMain.Get(), true);

    // A name of "Oruna" looks up the item "character.oruna".
    const std::string skinKey = engine::Format("character.{0}", engine::strings::ToLowerInvariant(characterSkinName));
    const auto user = Global::User();
    const Models::Item* found = user ? user->ItemOfKey(skinKey) : nullptr;
    if (!found) {
        Log::Error("{0}", skinKey);
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get(MissingCharacterKey)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    // A copy, so nothing below depends on the account's own item staying in place.
    const Models::Item character = *found;
    RootCharacterKey = character.RootCharacterKey;
    if (TextTitle) TextTitle->SetText(L::Get("scene.constellation.dresstitle", character.Name()));

    // Must be read before the entries are set up: isUse below and IsWornAndOwned both compare
    // against it.
    wornSkinKey = WornSkinKeyOf(RootCharacterKey);
    const std::vector<Models::Item> skins = SkinListOf(RootCharacterKey);
    // Entries left from an earlier setup are all hidden first; only the positions filled below are
    // shown again.
    for (const auto& entry : DressRoomItemList)
        if (entry) entry->GetGameObject().SetActive(false);
    size_t shown = 0;
    int32_t owned = 0;
    // Shared with the entries' callbacks, so the counter outlives this coroutine if the popup goes
    // away while pictures are loading.
    auto finished = std::make_shared<size_t>(0);
    for (const Models::Item& skin : skins) {
        const bool unlocked = user->GetItemUnlocked(skin.ItemID);
        // A hidden skin appears only once it is unlocked. Of five skins, two of them hidden and
        // one of those unlocked, four are shown.
        if (skin.IsHidden && !unlocked) continue;
        if (unlocked) ++owned;
        const bool isUse = unlocked && skin.Key == wornSkinKey;
        ControlConstellDressRoomItem* entry = nullptr;
        // Indexed by shown and not by the loop's position, so skipped skins leave no gaps in the
        // reused entries.
        if (shown < DressRoomItemList.size() && DressRoomItemList[shown]) {
            entry = DressRoomItemList[shown].Get();
            entry->GetGameObject().SetActive(true);
        } else if (DressRoomItemTemplate && ScrollViewDressRoom && ScrollViewDressRoom->content) {
            engine::Ref<engine::GameObject> made =
                engine::Instantiate(DressRoomItemTemplate->GetGameObject(), &ScrollViewDressRoom->content->GetGameObject());
            if (made) {
                made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                made->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
                made->SetActive(true);
                entry = made->GetComponent<ControlConstellDressRoomItem>();
                if (entry) DressRoomItemList.emplace_back(entry);
            }
        }
        // Each shown position must raise the counter, through the callback or right here when no
        // entry could be made; a missed one would keep the wait below from ending.
        if (entry)
            StartTask(entry->SetAsync(*this, skin, unlocked, isUse, [finished] { ++*finished; }));
        else
            ++*finished;
        ++shown;
    }
    if (TextCount) TextCount->SetText(L::Get("scene.constellation.dresscount", owned, static_cast<int32_t>(shown)));
    while (*finished < shown) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // A worn skin has already selected itself during its SetAsync, and this call sets the button
    // and name for it again. With nothing selected the pointer is null and the apply button stays
    // hidden.
    ClickButtonDressRoomItem(SelectedDressRoomItem.Get());
    ShowDressObject(RectMain.Get(), true);
}

// The key alone is not enough, because WornSkinKeyOf also gives a default skin for a character the
// player does not own.
bool PopupDressRoom::IsWornAndOwned(const ControlConstellDressRoomItem& entry) const {
    return entry.IsUnlock && entry.Item.Key == wornSkinKey;
}

// Moves the single selection to the entry and sets the apply button by the first case that fits:
// worn, locked, or unlocked for an owned character. Null is ignored.
void PopupDressRoom::ClickButtonDressRoomItem(ControlConstellDressRoomItem* entry) {
    if (entry == nullptr) return;
    ShowDressObject(ButtonDressRoomApply.Get(), true);
    // The old mark goes off before the new one goes on, so choosing the same entry again leaves it
    // marked.
    if (SelectedDressRoomItem && SelectedDressRoomItem->RectSelected) SelectedDressRoomItem->RectSelected->GetGameObject().SetActive(false);
    SelectedDressRoomItem = entry;
    if (entry->RectSelected) entry->RectSelected->GetGameObject().SetActive(true);

    std::string text;
    bool enabled = false;
    const auto user = Global::User();
    if (IsWornAndOwned(*entry)) {
        text = L::Get("word.used");
    } else if (!entry->IsUnlock) {
        // For a locked skin the button leads to the obtain route, so it is enabled only when the
        // item has one to move to.
        text = ItemHelper::GetIsGetItemDescriptionString(entry->Item);
        enabled = ItemHelper::IsCanMoveObtainTarget(entry->Item);
    } else if (user && Helper::CharacterRecords::OwnedOfRoot(*user, RootCharacterKey) != nullptr) {
        text = L::Get("word.apply");
        enabled = true;
    } else {
        // The skin is unlocked, but without an owned character there is nobody to dress, so
        // enabled stays false.
        text = L::Get("word.cannotapply");
    }
    if (TextApply) TextApply->SetText(text);
    if (ButtonDressRoomApply) ButtonDressRoomApply->SetInteractable(enabled);
    if (TextSkinName) TextSkinName->SetText(entry->Item.Name());
}

// Counts by the same rule for hidden skins as SetupAsync. Unlocking a skin that was already listed
// turns 2 of 4 into 3 of 4; unlocking a hidden one gives 3 of 5.
void PopupDressRoom::RefreshCount() {
    const auto user = Global::User();
    if (!user) return;
    int32_t shown = 0;
    int32_t owned = 0;
    for (const Models::Item& skin : SkinListOf(RootCharacterKey)) {
        const bool unlocked = user->GetItemUnlocked(skin.ItemID);
        if (skin.IsHidden && !unlocked) continue;
        ++shown;
        if (unlocked) ++owned;
    }
    if (TextCount) TextCount->SetText(L::Get("scene.constellation.dresscount", owned, shown));
}

engine::Task<void> PopupDressRoom::ClickButtonApply() {
    engine::Ref<PopupDressRoom> self = this;
    SceneManager::PlaySfx("sfx/sfx_close");
    // Holds on to the entry chosen at the click, since the selection can move to another one
    // during the waits below.
    engine::Ref<ControlConstellDressRoomItem> entry = SelectedDressRoomItem;
    if (!entry) co_return;
    if (IsWornAndOwned(*entry)) co_return;
    if (!entry->IsUnlock) {
        // Follows the skin's first reachable obtain route without asking.
        auto move = ItemHelper::MoveToObtainItemConditionResult(entry->Item, nullptr);
        co_await move;
        if (!self || !entry) co_return;
        // The skin may have been obtained on the way, so the lock mark and the count are read from
        // the account again.
        entry->Refresh();
        RefreshCount();
        co_return;
    }
    const auto user = Global::User();
    if (!user) co_return;
    const Models::ConstellationCharacter* character = Helper::CharacterRecords::CharacterOfRoot(*user, RootCharacterKey);
    const int64_t characterID = character ? character->ID : 0;
    // Taken before the wait, because the profile update after the request needs the key that was
    // sent.
    const std::string skinKey = entry->Item.Key;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Api::ApiConstellationSkinDress request(skinKey, characterID, user->Token);
    co_await request.Send();
    // Comes before the check of self, so the loading indicator is taken down even when the popup
    // did not survive the request.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed) {
        if (request.IsPrefileChanged) {
            // The account is fetched again, as it may have been replaced during the request. Its
            // profile item changes only when the request reports that through IsPrefileChanged.
            if (const auto current = Global::User()) current->ChangeProfileItem(Models::ProfileItemType::PROFILE_CHARACTER, skinKey);
        }
        // Set before Close, so the outcome is in place for whoever waits for the popup to end.
        IsApply = true;
        Close();
        co_return;
    }
    // A failed request leaves the popup open with its selection; with no response at all the
    // alert's text is empty.
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

namespace {

void ShowDressRect(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

void ControlConstellDressRoomItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_scroll_con");
            if (DressRoom) DressRoom->ClickButtonDressRoomItem(this);
        }));
}

// Binds the entry to one skin and calls onFinish after the picture load has ended, even if the
// load brought no picture; the popup's setup waits for that call.
engine::Task<void> ControlConstellDressRoomItem::SetAsync(PopupDressRoom& characterInfo, Models::Item item, bool unlocked, bool isUse,
                                                          std::function<void()> onFinish) {
    engine::Ref<ControlConstellDressRoomItem> self = this;
    DressRoom = &characterInfo;
    Item = std::move(item);
    IsUnlock = unlocked;
    ShowDressRect(RectSelected, false);
    ShowDressRect(RectIsUse, isUse);
    ShowDressRect(RectLock, !unlocked);
    // The popup reads Item and IsUnlock to choose the button's text, so both are set by now. It
    // also has to follow the hiding of RectSelected, or the mark it switches on would be cleared
    // again.
    if (isUse) characterInfo.ClickButtonDressRoomItem(this);
    auto load = LoadCharacter();
    co_await load;
    // The callback belongs to this call and not to the entry, so it runs without touching a
    // member.
    if (onFinish) onFinish();
    (void)self;
}

// Without an account the skin counts as locked. The in-use mark is left as it was.
void ControlConstellDressRoomItem::Refresh() {
    const auto user = Global::User();
    IsUnlock = user && user->GetItemUnlocked(Item.ItemID);
    ShowDressRect(RectLock, !IsUnlock);
}

engine::Task<void> ControlConstellDressRoomItem::LoadCharacter() {
    engine::Ref<ControlConstellDressRoomItem> self = this;
    // The key is joined on without a separator: "character.oruna" loads "profilecharacter.oruna".
    VodiVoza::LoadAssetSprite loader("profile" + Item.Key);
    auto load = loader.Load();
    co_await load;
    // The entry may have been destroyed during the load, so self is tested before the member
    // ImageSelf.
    if (!self || !ImageSelf) co_return;
    ImageSelf->SetSprite(loader.Result);
}

}  // namespace Tonvale::UI
