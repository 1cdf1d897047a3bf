#pragma once

#include <memory>
#include <string>

#include "frame/indicator/ControlCurrencySlotBase.h"
#include "frame/indicator/CurrencyEasing.h"

namespace Tonvale::UI {

class ControlAddressableImageLoader;

// A slot that shows whatever item a scene or popup asks for, with the time left of a temporary item.
// The currency part reuses hidden ones.
class ControlCurrencyMultiPurposeSlot : public ControlCurrencySlotBase {
public:
    static constexpr float MaxIconSize = 30.0f;

    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<engine::RectTransform> RectExpireDate;
    engine::Ref<CRichText> TextExpireDate;
    std::string remainTimeFormat;
    // Seconds left of a temporary item.
    double expireRemainTime = 0.0;
    // Made by the first Setup, reset by every later one.
    std::unique_ptr<CurrencyEasing> MultiPurposeItemEasing;

    bool UpdateItemAmount() override;
    // Binds the slot to the item; a key the catalogue lacks is logged and the slot hides.
    void Setup(VodiVoza::UI::MultiPurposeItem item) override;
    // The item's tooltip.
    void OnClickObtain();

protected:
    void Awake() override;
    // The expiry countdown of a temporary item.
    void Update() override;

private:
    void SetActiveExpireDate(bool value);
    engine::Task<void> LoadItemIcon(std::string itemKey);
};

}  // namespace Tonvale::UI
