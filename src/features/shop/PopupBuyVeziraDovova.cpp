/*
 * Runs a popup that lists one group of products and lets the player buy them with currency or by
 * watching an ad. Setup clones a row for each matching product and plays the opening animations
 * while touches are blocked. A row doesn't buy anything itself: it passes its product to the
 * popup, which picks the payment path. Both paths end in RefreshAllProduct, which redraws the rows
 * in place after a successful purchase. Since the popup can go away during a wait, coroutines and
 * purchase callbacks hold a Ref to it and test that before touching it again.
 */
#include "features/shop/PopupBuyVeziraDovova.h"

#include <algorithm>
#include <utility>

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/TabShopHelper.h"
#include "features/songs/AdPlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/ProductCategory.h"
#include "models/shop/ProductGroupType.h"
#include "net/User.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

// The paying currency's own item, for the owned amount's icon and the tooltip.
constexpr std::string_view kRefillOwnedMoneyType = "astralorgel";

void RefillSetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ControlVeziraDovovaProduct::Awake() {
    if (ButtonPurchase)
        AddSubscription(ListenTo(*ButtonPurchase, ButtonPurchase->onClick, [this] {
            // The action takes its product by value, so the row keeps its own copy for later
            // refreshes.
            if (actionPurchase && currentProduct) actionPurchase(*currentProduct);
        }));
    if (ButtonTooltip) AddSubscription(ListenTo(*ButtonTooltip, ButtonTooltip->onClick, [this] { OnClickShowTooltip(); }));
}

// Both values are stored before the redraw, because RefreshUI reads only currentProduct and does
// nothing without one.
void ControlVeziraDovovaProduct::SetProduct(Models::Product product, std::function<void(Models::Product)> action) {
    currentProduct = std::move(product);
    actionPurchase = std::move(action);
    RefreshUI();
}

// Can be run repeatedly: the owned amount and the item name are looked up from the current user
// each time, not kept in the row.
void ControlVeziraDovovaProduct::RefreshUI() {
    if (!currentProduct) return;
    const Models::Product& product = *currentProduct;
    const std::string& money = product.MoneyType();
    // An ad product shows the ad cost object in place of the currency one, and its icon and price
    // text are left untouched.
    const bool byAd = money == Models::UserItem::ADVERTISMENT;
    RefillSetActive(ObjectCostAd, byAd);
    RefillSetActive(ObjectCostCurrency, !byAd);
    if (!byAd) {
        if (ImageCostIcon) ImageCostIcon->SetSprite(Util::GetSpriteItemIcon(money));
        if (TextCost) TextCost->SetText(std::to_string(product.GetFinalPrice()));
    }
    // The owned amount appears only for products paid in this one currency; with no user it reads
    // as 0.
    const bool showOwn = money == kRefillOwnedMoneyType;
    RefillSetActive(ObjectOwn, showOwn);
    if (showOwn) {
        const std::shared_ptr<User> user = Global::User();
        if (ImageOwnIcon) ImageOwnIcon->SetSprite(Util::GetSpriteItemIcon(money));
        if (TextOwn) TextOwn->SetText(L::Get("popup.buyveziradovova.own", user ? user->GetItemAmount(money) : 0));
    }
    // A product without a refresh period gets an empty text, which also clears what the row showed
    // before.
    if (TextLimit)
        TextLimit->SetText(product.RefreshPeriod().empty() ? std::string() : Helper::TabShopHelper::GetProductLimitPurchaseString(product));
    if (TextContent) {
        std::string name;
        int64_t amount = 0;
        // Only the first reward is described. Five of an item named "Gem" read "Gemx5"; an item
        // the user data doesn't know leaves the name empty, giving "x5".
        if (!product.ProductItems().empty()) {
            const Models::RewardItem& first = product.ProductItems().front();
            const std::shared_ptr<User> user = Global::User();
            const Models::Item* item = user ? user->ItemOfKey(first.Key()) : nullptr;
            if (item) name = item->Name();
            amount = first.Value;
        }
        TextContent->SetText(engine::Format("{0}x{1}", name, amount));
    }
    // Written in both cases, so a refresh can switch the effect off as well as on.
    if (EffectPurchased) EffectPurchased->effectFactor = product.IsPurchased() ? 1.0f : 0.0f;
}

// Explains the currency the product costs, not the goods it gives, hence the reward item built
// from MoneyType with an amount of 0. Nothing opens if the user data has no such item.
void ControlVeziraDovovaProduct::OnClickShowTooltip() {
    if (!currentProduct) return;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->ItemOfKey(currentProduct->MoneyType())) return;
    ItemTooltipManager* manager = ItemTooltipManager::singleton.Get();
    if (!manager) return;
    // Without a tooltip button the row itself serves as the anchor.
    engine::Ref<engine::RectTransform> anchor =
        ButtonTooltip ? engine::RectTransformOf(ButtonTooltip->GetGameObject()) : engine::RectTransformOf(GetGameObject());
    VodiVoza::LoomTaskExtension::Run(manager->Setup(Models::RewardItem(currentProduct->MoneyType(), 0), anchor, true),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Ties a position in AnimationControllers to its clip, so that list must follow the order of
// AnimationType. An index matching neither enumerator yields its own number as text.
std::string PopupBuyVeziraDovova::AnimationClipName(size_t index) {
    switch (index) {
        case static_cast<size_t>(AnimationType::POPUP_BUY_VEZIRADOVOVA): return "POPUP_BUY_VEZIRADOVOVA";
        case static_cast<size_t>(AnimationType::CTR_BACKBUTTON): return "CTR_BACKBUTTON";
        default: return std::to_string(index);
    }
}

void PopupBuyVeziraDovova::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    // Closing goes through CloseAsync, so the animations run backward before the popup is closed.
    if (ButtonBack)
        AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { StartTask(CloseAsync()); }));
}

// Returns copies, so callers may move products out without disturbing the user's own list. With no
// user or no product list the result is empty.
std::vector<Models::Product> PopupBuyVeziraDovova::ProductsShown() {
    std::vector<Models::Product> shown;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products) return shown;
    for (const Models::Product& product : *user->Products)
        if (product.IsReleased() && product.Category() == Models::ProductCategory::VEZIRADOVOVA &&
            product.ProductGroupID == static_cast<int32_t>(Models::ProductGroupType::DIRODIVO))
            shown.push_back(product);
    // Stable, so products with equal Order keep the sequence of the user's list: orders 2, 1, 1
    // become 1, 1, 2 with the two 1s unswapped.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Models::Product& a, const Models::Product& b) { return a.Order() < b.Order(); });
    return shown;
}

engine::Task<void> PopupBuyVeziraDovova::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBuyVeziraDovova>>) {
    engine::Ref<PopupBuyVeziraDovova> self(*this);
    // Touches stay blocked from here until the opening animations have finished.
    SetPreventTouch(true);
    if (TextTitle) TextTitle->SetText(L::Get("popup.buyveziradovova.title", ""));
    // Each controller is prepared with its clip before the first wait, ahead of PlayAnimations.
    for (size_t i = 0; i < AnimationControllers.size(); ++i)
        if (AnimationControllers[i]) AnimationControllers[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
    SceneManager::PlaySfx("sfx/sfx_noahmove");
    engine::GameObject* content = ScrollProducts && ScrollProducts->content ? &ScrollProducts->content->GetGameObject() : nullptr;
    if (ProductTemplate) {
        // The temporary list lives until the loop ends, so each product can be moved into its row.
        for (Models::Product& product : ProductsShown()) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(ProductTemplate->GetGameObject(), content);
            if (!made) continue;
            // Set explicitly, so a row shows even when the template it was cloned from is kept
            // hidden.
            made->SetActive(true);
            made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            engine::Ref<ControlVeziraDovovaProduct> row = made->GetComponent<ControlVeziraDovovaProduct>();
            if (!row) continue;
            row->SetProduct(std::move(product), [this](Models::Product chosen) { ActionPurchaseProduct(std::move(chosen)); });
            rows.push_back(row);
        }
    }
    // The new rows get one frame before the scroll position is set to its start.
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (ScrollProducts) ScrollProducts->SetHorizontalNormalizedPosition(0.0f);
    co_await PlayAnimations(1.0f);
    if (self) SetPreventTouch(false);
}

// Queues the clips of all set controllers and then runs them as one batch, returning when the
// batch is done. The speed's sign gives the direction: 1 opens, -1 plays the same clips backward
// for closing.
engine::Task<void> PopupBuyVeziraDovova::PlayAnimations(float speed) {
    for (size_t i = 0; i < AnimationControllers.size(); ++i)
        if (AnimationControllers[i])
            VodiVoza::MultiTask::AddTask(AnimationControllers[i]->ForcePlay(speed, AnimationClipName(i), true, {}));
    co_await VodiVoza::MultiTask::RunMultiTask();
}

// Chooses the payment path: a purchased product is ignored, an ad product goes to the rewarded ad,
// and anything else is bought with its currency, one at a time.
void PopupBuyVeziraDovova::ActionPurchaseProduct(Models::Product product) {
    if (product.IsPurchased()) return;
    if (product.MoneyType() == Models::UserItem::ADVERTISMENT) {
        StartTask(ShowRewardAsPurchasePorduct(std::move(product)));
        return;
    }
    // The callback holds a Ref instead of this, because the purchase may finish after the popup is
    // gone.
    engine::Ref<PopupBuyVeziraDovova> self(*this);
    StartTask(Helper::ProductHelper::TryBuyProductAsync(std::move(product), 1, [self](bool purchased) {
        if (self) self->RefreshAllProduct(purchased);
    }));
}

// Display and reward arrive as separate callbacks. The coroutine waits only for the display
// result, while the purchase starts from the reward callback, so an ad that was shown but not
// rewarded buys nothing.
engine::Task<void> PopupBuyVeziraDovova::ShowRewardAsPurchasePorduct(Models::Product product) {
    engine::Ref<PopupBuyVeziraDovova> self(*this);
    // Shared, so the callback can still write the flag if this coroutine's frame has already gone.
    auto displayed = std::make_shared<bool>(false);
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        // The flag is raised for every reported state, failures included; otherwise the wait below
        // would not end and the loading cover would stay up.
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    // Captures its own copy of the product, so it doesn't depend on this coroutine still running
    // when the reward comes.
    const auto onRewarded = [self, product] {
        VodiVoza::LoomTaskExtension::Run(Helper::ProductHelper::BuyProduct(product, 1, [self](bool purchased) {
            if (self) self->RefreshAllProduct(purchased);
        }), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    // Leaves before loading is raised, so there is nothing to take down.
    if (!AdManager::Instance) co_return;
    AdManager::Instance->ShowRewardAd(RewardedAdType::ADPLAY, onDisplayed, onRewarded);
    SceneManager::SetLoading(true, LoadingType::BASIC);
    // The frame keeps `displayed` alive; the wait reads it through a plain pointer.
    const bool* shown = displayed.get();
    co_await engine::WaitUntil([shown] { return *shown; });
    // No member is used after the wait, so loading is taken down without testing self, even if the
    // popup has gone.
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// Redraws all rows, not just the bought one, since a purchase can change the owned amount that
// other rows show.
void PopupBuyVeziraDovova::RefreshAllProduct(bool isPurchased) {
    if (!isPurchased) return;
    for (const auto& row : rows)
        if (row) row->RefreshUI();
}

engine::Task<void> PopupBuyVeziraDovova::CloseAsync() {
    engine::Ref<PopupBuyVeziraDovova> self(*this);
    SceneManager::PlaySfx("sfx/sfx_prof_button_close");
    // Blocks further presses during the closing animation; it isn't lifted here because the popup
    // closes right after.
    SetPreventTouch(true);
    co_await PlayAnimations(-1.0f);
    if (self) Close();
}

void PopupBuyVeziraDovova::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
