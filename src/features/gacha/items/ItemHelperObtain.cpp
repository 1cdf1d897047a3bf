#include "engine/core/Task.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "features/gacha/PopupReward3.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "net/User.h"

namespace Tonvale {

std::string ItemHelper::GetItemObtainConditionDescription(const Models::ItemObtainCondition& condition) { return condition.Place; }

bool ItemHelper::IsCanMoveObtainTarget(const Models::ItemObtainCondition&) { return false; }

engine::Task<void> ItemHelper::ObtainCategoryAskAndResult(Models::ItemObtainCondition, std::function<void()> endCall) {
    if (endCall) endCall();
    co_return;
}

engine::Task<void> ItemHelper::ObtainCategoryAskAndResult(Models::Item item, std::function<void()> endCall) {
    const auto user = Global::User();
    const Models::ItemObtainCondition* route = user ? FirstOf(user->ItemObtainConditions, [&](const Models::ItemObtainCondition& c) {
        return c.ItemKey == item.Key && c.IsReleased() && IsCanMoveObtainTarget(c);
    }) : nullptr;
    if (route != nullptr) {
        auto ask = ObtainCategoryAskAndResult(*route, std::move(endCall));
        co_await ask;
        co_return;
    }
    const char* key = item.Category == Models::ItemCategoryType::TRACK ? "global.notobtaintrack" : "global.notobtaindefault";
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

bool ItemHelper::IsCanMoveObtainTarget(const Models::Item& item) {
    const auto user = Global::User();
    return user && FirstOf(user->ItemObtainConditions, [&](const Models::ItemObtainCondition& c) {
               return c.ItemKey == item.Key && c.IsReleased() && IsCanMoveObtainTarget(c);
           }) != nullptr;
}

std::string ItemHelper::GetIsGetItemDescriptionString(const Models::Item& item) {
    return L::Get(IsCanMoveObtainTarget(item) ? "popup.userprofile.goto" : "popup.userprofile.cannotobtain");
}

engine::Task<void> ItemHelper::ShowPopupProductReward(Models::Product product, int32_t amount) {
    std::vector<Models::RewardItem> rewards;
    for (const auto* lines : {&product.ProductItems(), &product.Bonuses()})
        for (const Models::RewardItem& line : *lines)
            if (line.Value > 0) rewards.emplace_back(line.Key(), line.Value * amount);
    if (rewards.empty()) co_return;
    auto popup = UI::PopupManager::ShowPopupAsync<UI::PopupReward3>(UI::PopupReward3Args(std::move(rewards)), true,
                                                                    VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

engine::Task<void> ItemHelper::ShopPopupPorductBundleReward(Models::ProductBundle bundle) {
    for (const std::string& key : bundle.ProductKeys) {
        const auto user = Global::User();
        const Models::Product* product = user ? FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == key; }) : nullptr;
        if (!product) continue;
        co_await ShowPopupProductReward(*product, 1);
    }
}

}  // namespace Tonvale
