/*
 * Answers two separate questions about a special event: whether it is open to the current player,
 * and whether a single draw grants its look. FOOLS_DAY is the one type with rules here; another
 * type logs an error and yields false. The draw looks at neither the player nor the time window,
 * so true from it does not mean that the event is open.
 */
#include "features/events/SpecialEventHelper.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

constexpr int32_t kApplyDrawSpan = 100;

bool IsPlayer() {
    const std::shared_ptr<User> user = Global::User();
    return user && !user->IsGuest;
}

void LogUnsetEvent(SpecialEventType type) { Log::Error("이벤트 세팅이 안 되어있습니다 {0}", static_cast<int32_t>(type)); }

}  // namespace

bool SpecialEventHelper::IsSepcialEventOpen(SpecialEventType type) {
    if (!IsPlayer()) return false;
    if (type == SpecialEventType::FOOLS_DAY) return IsAprilFoolsDayEventOpen();
    LogUnsetEvent(type);
    return false;
}

bool SpecialEventHelper::IsAprilFoolsDayEventOpen() {
    if (!IsPlayer()) return false;
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!metaData) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return metaData->AprilFoolEventOpenTime <= now && now <= metaData->AprilFoolEventCloseTime;
}

bool SpecialEventHelper::IsSpecalEventApply(SpecialEventType type, engine::RandomGenerator* random) {
    if (type != SpecialEventType::FOOLS_DAY) {
        LogUnsetEvent(type);
        return false;
    }
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    const int32_t draw = random ? random->Range(0, kApplyDrawSpan) : engine::Random::Range(0, kApplyDrawSpan);
    // Without MetaData the percentage falls back to 0, which a draw from 0 to 99 cannot miss.
    const int64_t percentage = metaData ? metaData->AprilFoolEventPercentage : 0;
    return draw >= percentage;
}

}  // namespace Tonvale::Helper
