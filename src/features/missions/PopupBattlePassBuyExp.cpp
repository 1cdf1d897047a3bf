/*
 * Offers to buy the experience a battle pass still lacks for its next level and reports the
 * player's answer through Result. SetupAsync finds the pass, then derives the points and their
 * price, which Buy later compares with the fragments held. Nothing is spent here: agreeing sets
 * Result and closes, while the close button and a pass that isn't found leave it false.
 */
#include "features/missions/PopupBattlePassBuyExp.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "features/missions/BattlePassHelper.h"
#include "features/missions/PopupBattlePass.h"
#include "features/shop/ProductHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

// For example, 95 points give 104 / 10 = 10 fragments and 101 give 110 / 10 = 11; zero or negative
// points cost nothing.
int32_t PopupBattlePassBuyExp::Cost(int32_t points) {
    // A tenth rounded up, counted in whole numbers: a float product would round 100 × 0.1 up to 11.
    return points <= 0 ? 0 : (points + 9) / 10;
}

void PopupBattlePassBuyExp::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    if (ButtonBuy) AddSubscription(ButtonBuy->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Buy(); }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close_po_n");
            Result = false;
            Close();
        }));
}

engine::Task<void> PopupBattlePassBuyExp::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBattlePassBuyExp>> popupArgs) {
    const auto* args = dynamic_cast<const PopupBattlePassBuyExpArgs*>(popupArgs.get());
    // Arguments of another type, or none, give id 0, which then goes through the same lookup.
    const int64_t id = args ? args->BattlePassID : 0;
    const auto user = Global::User();
    const Models::BattlePass* pass = user ? FirstOf(user->BattlePasses, [id](const Models::BattlePass& p) { return p.ID == id; }) : nullptr;
    if (!pass) {
        Log::Error("PopupBattlePassBuyExp: no battle pass {0}", id);
        Close();
        co_return;
    }
    currentBattlePass = *pass;
    const Helper::BattlePassHelper::Position position = Helper::BattlePassHelper::GetBattlePassExp(*pass);
    pointAmount = PopupBattlePass::NeededExp(*pass, position.ListIndex, position.LastExp);
    costAmount = Cost(pointAmount);
    if (TextCurrentLevel) TextCurrentLevel->SetText(engine::Format("{0}", position.Level));
    if (TextNextLevel) TextNextLevel->SetText(engine::Format("{0}", position.Level + 1));
    if (TextPoint) TextPoint->SetText(engine::Format("{0}", pointAmount));
    if (TextCost) TextCost->SetText(engine::Format("{0}", costAmount));
    co_return;
}

void PopupBattlePassBuyExp::Buy() {
    const auto user = Global::User();
    // The balance is read at the tap, not at setup. Holding exactly costAmount is enough, and
    // having no user counts as too little.
    if (!user || user->GetItemAmount(CostItemKey) < costAmount) {
        VodiVoza::LoomTaskExtension::Run(Helper::ProductHelper::ShowPopupNotEnoughMoney(CostItemKey), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    // Set before Close, so that whatever reacts to the closing already reads the answer.
    Result = true;
    Close();
}

}  // namespace Tonvale::UI
