/*
 * Answers membership questions by searching the current user's records through one shared filter,
 * ActiveMembershipRecord, and caches nothing. The callers differ only in the tier test they pass
 * in. The update flow is the one part that changes state: it reloads the records and leaves for
 * the lobby.
 */
#include "features/shop/membership/SubscriptionHelper.h"

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "features/lobby/SceneLobby.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::Helper {

namespace {

using Models::MembershipType;
using Models::UserMembershipRecord;

bool IsKnownTier(MembershipType type) { return type == MembershipType::BASIC || type == MembershipType::VOVIRE; }

// The first active record of the current user that `matches`; null for none.
template <class Matches>
const UserMembershipRecord* ActiveMembershipRecord(const User& user, Matches matches) {
    // The result points into the user's own list, so it is good only while that user is held and
    // the list is unchanged; callers use it at once.
    return FirstOf(user.UserMembershipRecords,
                   [&](const UserMembershipRecord& record) { return record.IsReleased() && matches(record); });
}

}  // namespace

bool SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType type) {
    const auto user = Global::User();
    if (!user || user->IsGuest || !IsKnownTier(type)) return false;
    // For BASIC the test accepts any active record; for VOVIRE the record must be VOVIRE. A player
    // with only a VOVIRE record thus gets true for both tiers here, but false from
    // IsMembershipPurchased for BASIC.
    return ActiveMembershipRecord(*user, [&](const UserMembershipRecord& record) {
               return type == MembershipType::BASIC || record.MembershipType == MembershipType::VOVIRE;
           }) != nullptr;
}

bool SubscriptionHelper::IsMembershipPurchased(MembershipType type) {
    const auto user = Global::User();
    if (!user || user->IsGuest || !IsKnownTier(type)) return false;
    return ActiveMembershipRecord(*user, [&](const UserMembershipRecord& record) { return record.MembershipType == type; }) !=
           nullptr;
}

double SubscriptionHelper::GetMembershipRemainTime(MembershipType type) {
    const auto user = Global::User();
    if (!user || !IsKnownTier(type)) return 0.0;
    const UserMembershipRecord* record =
        ActiveMembershipRecord(*user, [&](const UserMembershipRecord& r) { return r.MembershipType == type; });
    if (record == nullptr) return 0.0;
    // The clock is read separately from the active test, so a record expiring in between can give
    // 0 or slightly less; the panel's countdown takes that as run out.
    return (record->ExpireDate - engine::Clock::UtcNow()).TotalSeconds();
}

engine::Task<void> SubscriptionHelper::DoNeedSubscriptionUpdateAsync() {
    using VodiVoza::UI::SceneManager;
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("popup.subscriptionshop.needupdate")),
                                                                   true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    if (const auto user = Global::User()) {
        engine::Task<void> update = user->UpdateUserMembershipAsync();
        co_await update;
    }
    // The overlay stays up over the scene change and the closing of the popups, and is lifted
    // last, so the player can't act on the old screen in between. Without a user the reload is
    // skipped but the move to the lobby still happens.
    SceneManager::SceneTo<UI::SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    UI::PopupManager::CloseAllPopup();
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
}

}  // namespace Tonvale::Helper
