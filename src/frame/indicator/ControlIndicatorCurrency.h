#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/indicator/ControlIndicatorBase.h"
#include "frame/util/MultiPurposeItemKey.h"

class AnimationController;

namespace engine {
class RectTransform;
}

namespace Tonvale {
class MetaData;
class User;
}  // namespace Tonvale

namespace Tonvale::UI {

class CButton;
class ControlCurrencySlotBase;
class ControlCurrencyDarkmatterSlot;
class ControlCurrencyEnergyGreenSlot;
class ControlCurrencyFragmentSlot;
class ControlCurrencyMultiPurposeSlot;
class ControlCurrencyVeziraDovovaSlot;

// The right part of the top bar: the four fixed currency slots, the extra item slots that screens ask
// for, and the settings button.
class ControlIndicatorCurrency : public ControlIndicatorBase {
public:
    engine::Ref<AnimationController> AnimationCurrency;
    engine::Ref<engine::GameObject> RectSetting;
    engine::Ref<CButton> ButtonSetting;
    bool preventTouchCurrency = false;
    bool preventTouchSetting = false;
    engine::Ref<ControlCurrencyFragmentSlot> ControlCurrencyFragment;
    engine::Ref<ControlCurrencyDarkmatterSlot> ControlCurrencyDarkmatter;
    engine::Ref<ControlCurrencyEnergyGreenSlot> ControlCurrencyEnergyGreen;
    engine::Ref<ControlCurrencyVeziraDovovaSlot> ControlCurrencyVeziraDovova;
    // Parent of the extra slots.
    engine::Ref<engine::RectTransform> RectCurrencyContent;
    // Cloned when no hidden extra slot is left.
    engine::Ref<ControlCurrencyMultiPurposeSlot> MultiPurposeSlotTemplate;
    // Every extra slot made so far, shown or hidden.
    std::vector<engine::Ref<ControlCurrencySlotBase>> ControlMultiPurposeSlotList;

    // Taps are ignored while blocked or while the fade plays.
    bool PreventTouchCurrency() { return preventTouchCurrency || FadePlaying(); }
    bool PreventTouchSetting() { return preventTouchSetting || FadePlaying(); }
    void SetPreventTouchCurrency(bool value) { preventTouchCurrency = value; }
    void SetPreventTouchSetting(bool value) { preventTouchSetting = value; }

    void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) override;
    // The fade clip forward or backward; the part stays active either way.
    engine::Task<void> AnimateFadeIn() override;
    engine::Task<void> AnimateFadeOut() override;

    // Shows the item in a free extra slot unless a shown slot has its key.
    void AddMultiPurposeSlot(VodiVoza::UI::MultiPurposeItem item);
    // Hides every slot of that key.
    void RemoveMultiPurposeSlot(std::string_view itemKey);
    void ClearAllMultiPurposeSlot();
    // Rebuilds the extra slots from the top popup's wishes, or the current scene's without a popup.
    void RefresMultiPurposeSlot();
    bool IsMultiPurposeSlotVisible(std::string_view itemKey) const;
    // The per-frame redraw of every shown slot, without the sign-in test; true when every slot is settled.
    bool UpdateCurrencySlot();
    // Opens the settings unless blocked or one of the popups that exclude it is open.
    engine::Task<void> OpenSetting();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // What the slots' amounts are read from. While it is the same and every slot was settled, a frame
    // has nothing to redraw.
    struct AmountSources {
        const User* user = nullptr;
        const void* items = nullptr;
        const void* holdings = nullptr;
        const MetaData* metaData = nullptr;
        bool guest = false;
        int64_t energyMost = 0;
        int64_t energyRegenSeconds = 0;
        int64_t second = 0;
        uint64_t slotChanges = 0;
        bool operator==(const AmountSources&) const = default;
    };
    static AmountSources ReadAmountSources(const User& user, const MetaData* metaData);
    AmountSources shownFrom;
    // What `shownFrom` points at, held so that nothing new can take one of its addresses.
    std::shared_ptr<const void> shownUser, shownItems, shownHoldings, shownMetaData;
    bool slotsSettled = false;

    engine::Task<void> PlayCurrencyFade(float speed);
    bool FadePlaying();
    // A hidden slot of the list brought to the front and shown, or a new clone; drops destroyed entries.
    ControlCurrencySlotBase* TakeFreeMultiPurposeSlot();
};

}  // namespace Tonvale::UI
