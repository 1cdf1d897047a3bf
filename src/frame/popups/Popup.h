#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/util/MultiPurposeItemKey.h"

namespace Tonvale::UI {

class PopupManager;

// Base of every popup: a dialog or panel over the current scene, opened, stacked and closed by the
// PopupManager. Every popup class carries `static constexpr std::string_view TypeName`, from which its
// template name is derived, and implements VodiVoza::IPopupSetupAsync of its own class.
class Popup : public engine::Component {
public:
    // A short lower-case name ("alert", "yesno").
    virtual std::string PopupTitle() const = 0;
    // Closes this popup through the manager.
    virtual void Close();
    // The back key reaches the popup here; a popup that reacts to it differently overrides this.
    virtual void ClosePopup();
    // Called when this popup is on top again because the popup above it closed.
    virtual void AfterRefresh() {}
    // A dialog that waits for the player's answer: while it is on top it lies over the loading
    // spinner, so that it can be answered by touch.
    virtual bool WaitsForAnswer() const { return false; }

    // The top-bar parts shown while this popup is on top; the template gives the starting value.
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const { return indicatorFlags; }

    void ActiveLoading();
    void InActiveLoading();
    void SetBgBlinder(bool isOn) { isBgBlinder = isOn; }
    bool GetBgBlinder() const { return isBgBlinder; }
    // Replaces the flags, unless they are DO_NOT_OVERRIDE: that keeps the template's.
    void ForceOverrideIndicator(VodiVoza::UI::IndicatorFlags flags);
    // Change the items this popup wants in the top bar's extra slots, then have the bar rebuild them.
    void AddMultiPurposeItem(std::string itemKey, bool isTemporary, engine::DateTime expireTime);
    void RemoveMultiPurposeItem(std::string_view itemKey);
    void RemoveAllMultiPurposeItem();

    VodiVoza::UI::MultiPurposeItemKey MultiPurposeItemKey;
    // Seconds since the popup was created; dialogs ignore early presses with it.
    float time = 0.0f;
    bool isLoading = false;
    bool isBgBlinder = false;

protected:
    void IndicatorFlags(VodiVoza::UI::IndicatorFlags flags) { indicatorFlags = flags; }

    // Advances `time`; a popup with its own per-frame work calls this first.
    void Update() override;
    // A popup destroyed from outside leaves the stack.
    void OnDestroy() override;

private:
    friend class PopupManager;

    VodiVoza::UI::IndicatorFlags indicatorFlags = VodiVoza::UI::IndicatorFlags::NONE;
    // Set by the show: hands the closed popup, destroyed but kept in memory, to its receiver.
    std::function<void(std::shared_ptr<Popup>)> onClosing;
};

}  // namespace Tonvale::UI
