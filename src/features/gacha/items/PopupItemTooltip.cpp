/*
 * Turns the reward item handed to the popup into a catalogue item and fills the window from it.
 * SetupAsync stores the reward and a copy of the matching item, then runs FillAsync, which reads
 * both without testing them and so must come second. Texts and obtain lines are filled in first,
 * and the detail slot, which has to be awaited, comes last. Both close buttons are wired in Awake,
 * and one of them also plays a sound.
 */
#include "features/gacha/items/PopupItemTooltip.h"

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/items/ControlItemTooltipDetail.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "ui/kit/items/ControlHowToGetItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupItemTooltip::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonCloseDetail)
        AddSubscription(ButtonCloseDetail->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
            Close();
        }));
}

// The search text is a backslash followed by the letter n, not a real line break. The four
// characters A, backslash, n, B come out as three, with a line break in the middle.
std::string PopupItemTooltip::DescriptionText(std::string_view description) { return engine::strings::Replace(description, "\\n", "\n"); }

engine::Task<void> PopupItemTooltip::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupItemTooltip>> popupArgs) {
    const auto* args = dynamic_cast<const PopupItemTooltipArgs*>(popupArgs.get());
    if (!args) co_return;
    currentRewardItem = args->RewardItem;
    const auto user = Global::User();
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == currentRewardItem->Key(); }) : nullptr;
    if (!item) {
        Log::Error("item tooltip: no item of key {0}", currentRewardItem->Key());
        Close();
        co_return;
    }
    // Copying the item means FillAsync does not rely on the pointer into the user's item list.
    itemSelf = *item;
    co_await FillAsync();
}

engine::Task<void> PopupItemTooltip::FillAsync() {
    engine::Ref<PopupItemTooltip> self = this;
    if (TextName) TextName->SetText(itemSelf->Name());
    if (TextCategory) TextCategory->SetText(ItemHelper::GetRewardItemCategoryNameString(*currentRewardItem));
    if (TextDescription) TextDescription->SetText(DescriptionText(itemSelf->Description()));

    const auto user = Global::User();
    if (user && user->ItemObtainConditions && HowToGetItemTemplate && ScrollHowToGet && ScrollHowToGet->content) {
        engine::GameObject& content = ScrollHowToGet->content->GetGameObject();
        for (const Models::ItemObtainCondition& condition : *user->ItemObtainConditions) {
            // The user's list mixes conditions of different items, so those with another key are
            // passed over.
            if (condition.ItemKey != itemSelf->Key) continue;
            engine::Ref<engine::GameObject> line = engine::Instantiate(HowToGetItemTemplate->GetGameObject(), &content);
            if (!line) continue;
            line->SetActive(true);
            if (auto* rect = engine::RectTransformOf(*line)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
            engine::Ref<ControlHowToGetItem> howToGet = line->GetComponent<ControlHowToGetItem>();
            if (!howToGet) continue;
            // The list holds just the lines that carry a ControlHowToGetItem, in the order of the
            // user's conditions.
            howToGetItems.push_back(howToGet);
            howToGet->Setup(condition);
        }
    }
    if (ItemTooltipDetail) co_await ItemTooltipDetail->SetupAsync(*currentRewardItem, Models::RewardState::PROCEEDING, nullptr);
    (void)self;
}

}  // namespace Tonvale::UI
