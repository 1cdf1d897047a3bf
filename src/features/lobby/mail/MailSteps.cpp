/*
 * Holds the mail steps that need no state of their own: sorting, spotting a ticket, and showing
 * popups or a request's outcome. The awaited popups make a claim run in sequence, with rewards
 * first, then the ticket alert, then the shop.
 */
#include "features/lobby/mail/MailSteps.h"

#include <algorithm>

#include "features/gacha/PopupReward3.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI::MailSteps {

using VodiVoza::UI::IndicatorFlags;

void SortByState(std::vector<Models::Mail>& mails) {
    // The order rests on the numeric values of MailState, so renumbering that enum reorders the
    // lists. A plain std::sort could shuffle mails of equal state.
    std::stable_sort(mails.begin(), mails.end(), [](const Models::Mail& a, const Models::Mail& b) {
        return static_cast<int32_t>(a.State) < static_cast<int32_t>(b.State);
    });
}

// One key containing the text anywhere is enough; the match is case-sensitive, and an empty list
// gives false.
bool HoldsMembershipTicket(const std::vector<Models::RewardItem>& rewards) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const Models::RewardItem& reward) { return reward.Key().find("cosmicticket") != std::string::npos; });
}

engine::Task<void> ShowRewards(std::vector<Models::RewardItem> rewards) {
    if (rewards.empty()) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

engine::Task<void> ShowMembershipArrived() {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.mailbox.cosmicticket")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    // Waiting here keeps the shop from opening over an alert that is still unread.
    co_await alert;
    PopupManager::ShowPopup<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true,
                                              IndicatorFlags::DO_NOT_OVERRIDE);
}

void AlertMessage(const std::string& message) {
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<bool> SendUnderLoading(VodiVoza::WebRequest* request) {
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC, false);
    co_await request->Send();
    // Lowered before the result is looked at, so the alert of a failed request does not appear
    // under the loading.
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC, false);
    if (request->Response->IsSucceed) co_return true;
    AlertMessage(request->Response->Message);
    co_return false;
}

}  // namespace Tonvale::UI::MailSteps
