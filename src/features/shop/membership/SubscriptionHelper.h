#pragma once

#include "models/shop/MembershipType.h"

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::Helper {

// The membership questions the rest of the client asks of the current User's records, answered
// afresh on every call. A record is active while now (UTC) is before its ExpireDate; expired records
// are skipped. Before the records arrive, or without a user, every answer is false or 0.
class SubscriptionHelper {
public:
    // The one benefit test: a VOVIRE benefit needs an active VOVIRE record, a BASIC one any active
    // record, so a VOVIRE member enjoys the BASIC benefits too. Never for a guest or another value.
    static bool IsMembershipBenefitFromMembershipType(Models::MembershipType type);
    // An active record of exactly that tier; never for a guest or another value.
    static bool IsMembershipPurchased(Models::MembershipType type);
    // Seconds, fraction kept, from now to the ExpireDate of the first active record of exactly that
    // tier in list order; 0 without one or for another value.
    static double GetMembershipRemainTime(Models::MembershipType type);
    // For a caller that found the records out of date: tells the player so and waits for the alert,
    // re-reads the records under the loading overlay (a failure shows its own alert and keeps the old
    // ones), then goes back to the lobby with every popup closed.
    static engine::Task<void> DoNeedSubscriptionUpdateAsync();
};

}  // namespace Tonvale::Helper
