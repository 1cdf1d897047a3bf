#include "net/FailedSpend.h"

#include <memory>
#include <utility>

#include "engine/core/Task.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/QuietRefreshes.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTeamCompetitionEvent.h"

namespace Tonvale {

std::string FailureText(const VodiVoza::WebResponse* response) {
    // The server's words only from an envelope read whole: a status of its own, a refusal, or the text the
    // request layer gave a reply whose records did not read.
    if (response && !response->BodyText().empty() && !response->Message.empty()) return response->Message;
    return L::Get("scene.message.networkerror");
}

engine::Task<void> ShowFailedSpend(const VodiVoza::WebResponse* response, SpendHoldings reread, engine::Task<void> more) {
    std::shared_ptr<const engine::CustomYieldInstruction> alert = response ? response->NetworkErrorAlert() : nullptr;
    if (!alert) {
        auto shown = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(FailureText(response)), true,
                                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        alert = std::make_shared<UI::PopupAsyncOperation<UI::PopupAlert>>(std::move(shown));
    }
    if (const std::shared_ptr<User> user = Global::User(); user && !user->IsGuest) {
        // Under the alert while it is open, and in the player's way once it has closed.
        const VodiVoza::UI::LoadingShown loading;
        // The failure is told once, above.
        const QuietRefreshes quiet;
        // The initial information first: it replaces what the others read too.
        if (Holds(reread, SpendHoldings::ACCOUNT)) co_await user->UpdateInitialInfo();
        if (Holds(reread, SpendHoldings::ITEMS)) co_await user->UpdateUserItems();
        if (Holds(reread, SpendHoldings::GACHA)) co_await user->UpdateGacha();
        if (Holds(reread, SpendHoldings::PRODUCTS)) co_await user->UpdateUserProducts();
        if (Holds(reread, SpendHoldings::LABS)) co_await user->UpdateLabs();
        if (Holds(reread, SpendHoldings::MISSIONS)) co_await user->UpdateUserMissions();
        if (Holds(reread, SpendHoldings::TEAM_COMPETITION)) {
            // Past the refresh's cool-down: the claim may have changed the record since.
            Api::ApiTeamCompetitionEvent team(user->Token);
            team.NetworkAlert = false;
            co_await team.Send();
        }
        if (Holds(reread, SpendHoldings::DARK_MOON)) co_await user->UpdateDarMoonAfterLogin();
        if (Holds(reread, SpendHoldings::CONSTELLATIONS)) co_await user->UpdateConstellations();
        if (Holds(reread, SpendHoldings::ZOVE)) co_await user->UpdateZove();
        if (more.Valid()) co_await more;
    }
    co_await *alert;
}

}  // namespace Tonvale
