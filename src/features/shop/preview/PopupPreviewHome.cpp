/*
 * Previews one item in a view of the player's home: the item's own part is set up first, then the
 * profile's character and background fill whatever is still missing. Two flags carry this, since
 * each refresh returns at once when its part has been claimed. The loading view goes on in Awake
 * and comes off after both parts have been handled. An unknown item key closes the popup instead.
 */
#include "features/shop/preview/PopupPreviewHome.h"

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "net/User.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

// Gives a pointer into the user's item list, not a copy; the callers take the key and category
// from it before they suspend. Null when signed out, without items or with no match.
const Models::Item* PreviewItemOfKey(std::string_view key) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Items) return nullptr;
    for (const Models::Item& item : *user->Items)
        if (item.Key == key) return &item;
    return nullptr;
}

}  // namespace

void PopupPreviewHome::Awake() {
    if (CtrLoading) CtrLoading->SetLoading(true, LoadingType::BASIC);
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](engine::Unit) { Close(); }));
}

engine::Task<void> PopupPreviewHome::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewHome>> popupArgs) {
    engine::Ref<PopupPreviewHome> self(*this);
    const auto* args = dynamic_cast<const PopupPreviewHomeArgs*>(popupArgs.get());
    const std::string key = args ? args->ItemKey : std::string();
    const Models::Item* item = PreviewItemOfKey(key);
    if (!item) {
        Log::Error("미리보기 아이템이 없습니다 : {0}", key);
        StartTask(CloseNextFrame());
        co_return;
    }
    switch (item->Category) {
        case Models::ItemCategoryType::PROFILE_BACKGROUND: {
            auto shown = RefreshBackgroundAsync(key);
            co_await shown;
            break;
        }
        case Models::ItemCategoryType::CHARACTER_SKIN:
        case Models::ItemCategoryType::ROOT_CHARACTER: {
            auto shown = RefreshCharacter(item->Key);
            co_await shown;
            break;
        }
        default: break;
    }
    if (!self) co_return;
    auto rest = LoadDefaultObject();
    co_await rest;
    if (!self) co_return;
    InActiveLoading();
    if (CtrLoading) CtrLoading->SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> PopupPreviewHome::LoadDefaultObject() {
    engine::Ref<PopupPreviewHome> self(*this);
    // For a skin preview this call returns at once and only the profile's background loads; for a
    // background preview it is the other way round.
    auto character = RefreshCharacter("");
    co_await character;
    if (!self) co_return;
    auto background = RefreshBackgroundAsync("");
    co_await background;
}

engine::Task<void> PopupPreviewHome::RefreshCharacter(std::string key) {
    if (isCharacterShown) co_return;
    engine::Ref<PopupPreviewHome> self(*this);
    if (key.empty()) {
        const std::shared_ptr<User> user = Global::User();
        if (user && user->Profile()) key = user->Profile()->CharacterSkinKey;
    }
    // Claimed before the load suspends, so a second call in the meantime does not create another
    // character.
    isCharacterShown = true;
    auto load = Story::CharacterViewHelper::InstantiateCharacter(key);
    engine::Ref<ControlCharacterBase> view = co_await load;
    if (!self) {
        // The new object is not yet parented to the popup, so it does not go with it and must be
        // destroyed here.
        if (engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view)) engine::Destroy(object);
        co_return;
    }
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (!object) co_return;
    if (RectCharacterPivot) object->SetParent(RectCharacterPivot.Get(), false);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Story::CharacterViewHelper::Setup(view, "", 0, true);
    ControlCharacter = view;
    shownCharacterKey = key;
}

engine::Task<void> PopupPreviewHome::RefreshBackgroundAsync(std::string key) {
    if (isBackgroundShown) co_return;
    if (key.empty()) {
        const std::shared_ptr<User> user = Global::User();
        const std::string profileKey = user && user->Profile() ? user->Profile()->BackgroundKey : std::string();
        const Models::Item* item = PreviewItemOfKey(profileKey);
        // The flag is still unset here, so a profile background missing from the player's items
        // leaves the part open to a later call.
        if (!item) co_return;
        // Only the profile's key is lowered; a key passed in is used as given.
        key = engine::strings::ToLowerInvariant(item->Key);
    }
    isBackgroundShown = true;
    shownBackgroundKey = key;
    if (CtrBackground) {
        auto shown = CtrBackground->SetupAsync(key);
        co_await shown;
    }
}

engine::Task<void> PopupPreviewHome::CloseNextFrame() {
    // The frame in between lets SetupAsync return before the popup closes.
    co_await engine::NextFrame();
    Close();
}

}  // namespace Tonvale::UI
