#include "features/missions/MissionHelper.h"

#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/util/Global.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool MissionHelper::IsLobbyMissionAlarmOn() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return IsAttendanceAlarmOn();
}

bool MissionHelper::IsAttendanceAlarmOn() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE) &&
           !user->IsAttendanceReceived;
}

}  // namespace Tonvale::Helper
