#include "engine/core/Task.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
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

}  // namespace Tonvale
