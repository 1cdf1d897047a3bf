#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/missions/BattlePass.h"

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

class PopupBattlePassBuyExp;
struct PopupBattlePassBuyExpArgs : VodiVoza::IPopupArgs<PopupBattlePassBuyExp> {
    explicit PopupBattlePassBuyExpArgs(int64_t battlePassID) : BattlePassID(battlePassID) {}
    int64_t BattlePassID;
};

// Asks to buy the experience the next level of a pass still needs, for fragments; Result tells the caller.
class PopupBattlePassBuyExp : public Popup, public VodiVoza::IPopupSetupAsync<PopupBattlePassBuyExp> {
public:
    static constexpr std::string_view TypeName = "PopupBattlePassBuyExp";
    // The price of one point of experience, in fragments.
    static constexpr float CostMultiply = 0.1f;
    static constexpr const char* CostItemKey = "fragment";

    std::string PopupTitle() const override { return "battlepass_buy_exp"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBattlePassBuyExp>> popupArgs) override;

    // The fragments for `points`: a tenth, rounded up, in whole numbers.
    static int32_t Cost(int32_t points);
    // Not enough fragments: the shop's prompt, and the popup stays; else Result and close.
    void Buy();

    engine::Ref<CRichText> TextCurrentLevel;
    engine::Ref<CRichText> TextNextLevel;
    engine::Ref<CRichText> TextPoint;
    engine::Ref<CRichText> TextCost;
    engine::Ref<CButton> ButtonBuy;
    engine::Ref<CButton> ButtonClose;

    std::optional<Models::BattlePass> currentBattlePass;
    int32_t pointAmount = 0;
    int32_t costAmount = 0;
    bool Result = false;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
