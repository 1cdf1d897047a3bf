#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/gacha/Gacha.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlGachaItemDetail;
class PopupGachaDetail;

struct PopupGachaDetailArgs : VodiVoza::IPopupArgs<PopupGachaDetail> {
    explicit PopupGachaDetailArgs(Models::Gacha gacha) : Gacha(std::move(gacha)) {}
    Models::Gacha Gacha;
};

// The odds of one lottery: the chance of each grade and, grade by grade, every prize with its own
// chance. A step-up lottery shows its parent's. It only reads the User.
class PopupGachaDetail : public Popup, public VodiVoza::IPopupSetupAsync<PopupGachaDetail> {
public:
    static constexpr std::string_view TypeName = "PopupGachaDetail";
    static constexpr int32_t PercentageMax = 100;
    enum class PopupGachaDetialType : int32_t { WishDescription = 0, GachaItemList = 1 };

    std::string PopupTitle() const override { return "gacha_detail"; }
    // Fills the popup; ends at once.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGachaDetail>> popupArgs) override;
    void SetGachaDetailUI(PopupGachaDetialType type);
    void ShowGachaDetailUI();
    void ShowGahcaItemListUI();
    void SetGachaDetailDescription() {}

    // The grade share as the popup writes it: "{0}%" with the fraction times 100.
    static std::string GradePercentageText(double fraction);

    std::shared_ptr<engine::Sprite> SpriteButtonOn;
    std::shared_ptr<engine::Sprite> SpriteButtonOff;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::RectTransform> RectGachaItemList;
    engine::Ref<CButton> ButtonGachaItemList;
    engine::Ref<engine::Image> ImageButtonGachaItemList;
    engine::Ref<CRichText> TextPercentageSS;
    engine::Ref<CRichText> TextPercentageS;
    engine::Ref<CRichText> TextPercentageA;
    engine::Ref<CRichText> TextPercentageB;
    engine::Ref<engine::ScrollRect> ScrollGachaItemDetial;
    engine::Ref<ControlGachaItemDetail> GachaItemDetailTemplate;
    engine::Ref<engine::GameObject> SpacerTemplate;

    // The rows made, in list order.
    std::vector<engine::Ref<ControlGachaItemDetail>> ControlGachaItemDetailList;
    // The rows and spacers in the order they were added.
    std::vector<engine::Ref<engine::GameObject>> listEntries;
    PopupGachaDetialType popupGachaDetialType = PopupGachaDetialType::WishDescription;
    std::optional<Models::Gacha> currentGacha;

protected:
    void Awake() override;

private:
    void SetGradePercentages();
    void SetGachaItemList();
};

}  // namespace Tonvale::UI
