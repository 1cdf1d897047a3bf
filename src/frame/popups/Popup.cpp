/*
 * Gives popups their shared behaviour: closing and the loading display go to the PopupManager, and
 * changes to the extra items go to the Indicator. The item calls change the popup's own list
 * first, because the bar rebuilds its slots from it.
 */
#include "frame/popups/Popup.h"

#include <utility>

#include "engine/core/Time.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::UI {

void Popup::Close() { PopupManager::ClosePopup(this); }

void Popup::ClosePopup() { Close(); }

void Popup::ActiveLoading() { PopupManager::ActiveLoading(); }

void Popup::InActiveLoading() { PopupManager::InActiveLoading(); }

void Popup::ForceOverrideIndicator(VodiVoza::UI::IndicatorFlags flags) {
    // Compared as a whole value, not bit by bit: 31 keeps the current flags, but 63, which
    // contains those bits, replaces them.
    if (flags == VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE) return;
    indicatorFlags = flags;
}

void Popup::AddMultiPurposeItem(std::string itemKey, bool isTemporary, engine::DateTime expireTime) {
    MultiPurposeItemKey.AddMultiPurposeItemKey(VodiVoza::UI::MultiPurposeItem(std::move(itemKey), isTemporary, expireTime));
    Indicator::RefreshMultiPurposeSlot();
}

void Popup::RemoveMultiPurposeItem(std::string_view itemKey) {
    MultiPurposeItemKey.RemoveMultiPurposeItemKey(itemKey);
    Indicator::RefreshMultiPurposeSlot();
}

void Popup::RemoveAllMultiPurposeItem() {
    MultiPurposeItemKey.RemoveAllMultiPurposeItemKey();
    Indicator::RefreshMultiPurposeSlot();
}

void Popup::Update() { time += engine::Time::DeltaTime(); }

void Popup::OnDestroy() { PopupManager::Forget(*this); }

}  // namespace Tonvale::UI
