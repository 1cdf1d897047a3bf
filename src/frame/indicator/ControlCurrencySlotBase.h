#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/util/MultiPurposeItemKey.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Item;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class CurrencyEasing;

// One currency slot of the top bar: the held amount of an item, counted toward a new amount over a few
// frames while the icon bounces, and a tap that leads to where more can be had.
class ControlCurrencySlotBase : public engine::Component {
public:
    static constexpr float sizeUpScale = 1.2f;
    static constexpr float bouncDuration = 0.1f;

    engine::Ref<CImage> ImageItemIcon;
    engine::Ref<CButton> ButtonObtain;
    engine::Ref<CRichText> TextItemAmount;
    engine::Ref<engine::RectTransform> RectPlus;

    // Redraws the amount; the currency part calls it once a frame. True once the slot shows what its
    // sources hold and counts no more: until they change, another call would draw the same.
    virtual bool UpdateItemAmount() = 0;
    // Binds a multi-purpose slot to an item; the fixed slots ignore it.
    virtual void Setup(VodiVoza::UI::MultiPurposeItem item) = 0;

    VodiVoza::UI::MultiPurposeItem MultiPurposeItem() const { return currentMultiPurposeItem; }
    // The engine has the slot enabled: hidden slots neither ease nor bounce.
    bool IsSlotActive() const { return isSlotActive; }

    void SetActivePlus(bool value);
    // One easing step written into `text`; nothing without an easing. True when the text shows the
    // holding and nothing is left to count.
    bool SetUIItemAmount(CRichText* text, CurrencyEasing* easing);
    void BounceItemIcon();
    // Leads the user to the first place the item can be obtained.
    engine::Task<void> ObtainItem(std::string itemKey);

    // Whether the bar blocks the currency taps now.
    static bool IsCurrencyTouchBlocked();
    // Whether one of the user's released obtain routes of the item leads to a place the client can open.
    static bool CanMoveObtainTarget(const Models::Item& item);

    bool isBouncing = false;

    // Counts the slots' showings, hidings and new items: a change the bar's sources do not show.
    static uint64_t Changes() { return changes; }

protected:
    void OnEnable() override {
        isSlotActive = true;
        NoteChange();
    }
    void OnDisable() override {
        isSlotActive = false;
        NoteChange();
    }
    static void NoteChange() { ++changes; }
    void OnDestroy() override;
    // The tap of the shop slots: blocked, guest and an open shop are refused; else the currency shop opens.
    static void OpenCurrencyShop(std::string targetAction);
    // The tap of the tooltip slots: a guest gets the sign-in popup, anyone else the item's tooltip.
    void ShowItemTooltip(std::string itemKey);
    // Subscribes `onTap` to the tap target for the slot's life.
    void SubscribeObtain(std::function<void()> onTap);

    VodiVoza::UI::MultiPurposeItem currentMultiPurposeItem{"", false, engine::DateTime()};
    engine::Sequence seqBounce;

private:
    bool isSlotActive = false;
    static inline uint64_t changes = 0;
};

}  // namespace Tonvale::UI
