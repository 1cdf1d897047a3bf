#include "engine/core/Task.h"
#include "features/gacha/items/ItemHelper.h"
#include "models/items/ItemObtainCondition.h"

namespace Tonvale {

std::string ItemHelper::GetItemObtainConditionDescription(const Models::ItemObtainCondition& condition) { return condition.Place; }

bool ItemHelper::IsCanMoveObtainTarget(const Models::ItemObtainCondition&) { return false; }

engine::Task<void> ItemHelper::ObtainCategoryAskAndResult(Models::ItemObtainCondition, std::function<void()> endCall) {
    if (endCall) endCall();
    co_return;
}

}  // namespace Tonvale
