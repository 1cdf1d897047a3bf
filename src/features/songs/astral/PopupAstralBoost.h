#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/AstralBoost.h"
#include "models/course/DarkMoonAstralBoost.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

class PopupAstralBoost;
class PopupAstralBonus;

struct PopupAstralBoostArgs : VodiVoza::IPopupArgs<PopupAstralBoost> {
    PopupAstralBoostArgs(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t darkMoonStageNum, bool isRandomPlay)
        : DarkMoon(std::move(darkMoon)), DarkMoonStageNum(darkMoonStageNum), IsRandomPlay(isRandomPlay) {}
    std::shared_ptr<const Models::DarkMoon> DarkMoon;
    int32_t DarkMoonStageNum = 0;
    bool IsRandomPlay = false;
};

// The astral boost step chooser: a row of the step table with its cost and multipliers. Apply stores
// the shown step, close stores 0 (the boost off); the back key does nothing.
class PopupAstralBoost : public Popup, public VodiVoza::IPopupSetupAsync<PopupAstralBoost> {
public:
    static constexpr std::string_view TypeName = "PopupAstralBoost";

    std::string PopupTitle() const override { return "astral_booster"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAstralBoost>> popupArgs) override;
    void ClosePopup() override {}

    engine::Ref<engine::Button> ButtonMin;
    engine::Ref<engine::Button> ButtonMinus;
    engine::Ref<engine::Button> ButtonPlus;
    engine::Ref<engine::Button> ButtonMax;
    engine::Ref<engine::Button> ButtonApply;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::Text> TextCost;
    engine::Ref<engine::Text> TextPlayReward;
    engine::Ref<engine::Text> TextSeasonPassPoint;
    engine::Ref<engine::Text> TextCharacterExp;
    engine::Ref<engine::Text> TextEventPoint;
    // The play-reward row, moved to x = 0 for a dark moon.
    engine::Ref<engine::RectTransform> RectPlayReward;
    // Rows not used for a dark moon.
    std::vector<engine::Ref<engine::GameObject>> ObjectsNotDarkMoon;

    bool isDarkMoon = false;
    std::shared_ptr<const Models::DarkMoon> currentDarkMoon;
    int32_t darkMoonStageNum = 0;
    bool isRandomPlay = false;
    // The position in the shown table.
    int32_t currentValue = 0;
    std::vector<Models::AstralBoost> astralBoostList;
    std::vector<Models::DarkMoonAstralBoost> darkMoonAstralBoostList;

protected:
    void Awake() override;

private:
    int32_t Count() const;
    void Refresh();
    void Bind(engine::Ref<engine::Button>& button, void (PopupAstralBoost::*step)());
    void ToMin();
    void ToMinus();
    void ToPlus();
    void ToMax();
    void Apply();
    void CloseOff();
};

struct PopupAstralBonusArgs : VodiVoza::IPopupArgs<PopupAstralBonus> {};

// The course mode's astral bonus information; its content is in its template.
class PopupAstralBonus : public Popup, public VodiVoza::IPopupSetupAsync<PopupAstralBonus> {
public:
    static constexpr std::string_view TypeName = "PopupAstralBonus";

    std::string PopupTitle() const override { return "astral_bonus"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAstralBonus>>) override { co_return; }

    engine::Ref<engine::Button> ButtonClose;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
