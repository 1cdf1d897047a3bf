/*
 * Runs the back-deal popup from opening to closing. SetupAsync blocks touches, fills the rows
 * through RefreshItem and plays the opening clips; CloseAnimation plays the same clips at speed -1
 * and then closes. Both set isAnimation, which turns a close request away while clips play. Rows
 * stay in ControlDuvedaBackDealList between refreshes and are matched to products by index.
 * SetupAsync and CloseAnimation hold a Ref to the popup and test it after their waits, since the
 * popup may be gone by then.
 */
#include "features/shop/backdeal/PopupDuvedaBackDeal.h"

#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/backdeal/ControlDuvedaBackDealItem.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/shop/ProductCategory.h"
#include "models/shop/ProductState.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

// The index is a controller's place in AnimationControllerList, so that list has to follow the
// order of AnimationType. A place past the enum yields its number as the name: index 2 gives "2".
std::string PopupDuvedaBackDeal::AnimationClipName(size_t index) {
    switch (index) {
        case static_cast<size_t>(AnimationType::POPUP_DUVEDABACKDEAL): return "POPUP_DUVEDABACKDEAL";
        case static_cast<size_t>(AnimationType::CTR_BACKBUTTON): return "CTR_BACKBUTTON";
        default: return std::to_string(index);
    }
}

void PopupDuvedaBackDeal::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) AnimationControllerList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { ClosePopup(); }));
    if (ButtonCharacterDialog)
        AddSubscription(ButtonCharacterDialog->OnClickAsObservable().Subscribe([this](engine::Unit) { CharacterTouched(); }));
}

void PopupDuvedaBackDeal::SetPreventTouch(bool on) {
    if (ImagePreventTouch) ImagePreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupDuvedaBackDeal::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDuvedaBackDeal>>) {
    engine::Ref<PopupDuvedaBackDeal> self(*this);
    // Touches stay blocked and closing stays refused from here until the opening clips have ended;
    // both are released together at the bottom.
    SetPreventTouch(true);
    isAnimation = true;
    if (CharacterDuveda) {
        Story::CharacterViewHelper::Setup(*CharacterDuveda, "", 0, false);
        // Made transparent before the first wait, so the character stays unseen until the fade
        // below starts, after the rows are filled.
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(*CharacterDuveda, Util::ColorTransparentWhite);
    }
    co_await engine::EndOfFrame{};
    if (!self) co_return;
    auto rows = RefreshItem();
    co_await rows;
    if (!self) co_return;
    // Started but not awaited, so the half-second fade runs alongside the opening clips.
    if (CharacterDuveda)
        StartTask(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(CharacterDuveda, engine::Color::White(), CharacterFadeSeconds, 1.0f));
    auto opening = PlayAnimations(1.0f);
    co_await opening;
    if (!self) co_return;
    isAnimation = false;
    SetPreventTouch(false);
}

engine::Task<void> PopupDuvedaBackDeal::RefreshItem() {
    // Every old row is hidden first and shown again below when a product takes it. With five rows
    // from before and three products, rows 3 and 4 stay hidden.
    for (const auto& row : ControlDuvedaBackDealList)
        if (row) row->GetGameObject().SetActive(false);
    std::vector<Models::Product> products;
    if (const std::shared_ptr<User> user = Global::User(); user && user->Products)
        for (const Models::Product& product : *user->Products)
            if (product.State() == Models::ProductState::RELEASED_NON_CONSUMABLE && product.Category() == Models::ProductCategory::CHARMING)
                products.push_back(product);
    // Purchase state outranks the order value: an unsold product with order 5 comes before a
    // bought one with order 1. Products equal in both keep the order of the user's list.
    std::stable_sort(products.begin(), products.end(), [](const Models::Product& a, const Models::Product& b) {
        if (a.IsPurchased() != b.IsPurchased()) return !a.IsPurchased();
        return a.Order() < b.Order();
    });
    engine::RectTransform* content = ScrollBackDeal ? ScrollBackDeal->content.Get() : nullptr;
    std::vector<engine::Task<void>> setups;
    for (size_t i = 0; i < products.size(); ++i) {
        engine::Ref<ControlDuvedaBackDealItem> row;
        if (i < ControlDuvedaBackDealList.size()) {
            row = ControlDuvedaBackDealList[i];
            if (row) row->GetGameObject().SetActive(true);
        } else if (ControlDuvedaBackDealItemTemplate && content) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(ControlDuvedaBackDealItemTemplate->GetGameObject(), &content->GetGameObject());
            if (made) {
                made->SetActive(true);
                made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                // The new row takes the width of the scroll content and keeps the height of its
                // template.
                if (engine::RectTransform* rect = engine::RectTransformOf(*made))
                    rect->SetSizeDelta({content->Width(), rect->SizeDelta().y});
                row = made->GetComponent<ControlDuvedaBackDealItem>();
            }
            // Stored at index i, so the next refresh finds this row for the product at the same
            // place instead of making another.
            ControlDuvedaBackDealList.push_back(row);
        }
        // The product can be moved out because its slot in the list is not read again. The tasks
        // are gathered so that one wait covers the set-up of all rows.
        if (row) setups.push_back(row->Setup(std::move(products[i])));
    }
    engine::WhenAll all(std::move(setups));
    co_await all;
}

engine::Task<void> PopupDuvedaBackDeal::PlayAnimations(float speed) {
    std::vector<engine::Task<void>> plays;
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) plays.push_back(AnimationControllerList[i]->ForcePlay(speed, AnimationClipName(i), true, {}));
    engine::WhenAll all(std::move(plays));
    co_await all;
}

void PopupDuvedaBackDeal::ClosePopup() {
    if (isAnimation) return;
    StartTask(CloseAnimation());
}

engine::Task<void> PopupDuvedaBackDeal::CloseAnimation() {
    // Tested here too, since this public method can be called without going through ClosePopup.
    // The flag is left set on this path, so a second request during or after the closing clips
    // starts nothing.
    if (isAnimation) co_return;
    engine::Ref<PopupDuvedaBackDeal> self(*this);
    isAnimation = true;
    if (CharacterDuveda)
        StartTask(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(CharacterDuveda, Util::ColorTransparentWhite, CharacterFadeSeconds, 0.0f));
    auto closing = PlayAnimations(-1.0f);
    co_await closing;
    if (self) Close();
}

void PopupDuvedaBackDeal::CharacterTouched() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Profile()) return;
    // The second dot-separated part names the character: a key shaped "a.b.c" passes "b". A key
    // without a dot gives a single part, and the touch does nothing.
    const std::vector<std::string> parts = engine::strings::Split(user->Profile()->CharacterSkinKey, '.');
    if (parts.size() < 2) return;
    StartTask(Story::CharacterViewHelper::CharacterRandomDialogue(ControlCharacterRandomDialogue, parts[1], std::string(DialoguePath)));
}

}  // namespace Tonvale::UI
