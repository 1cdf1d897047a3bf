/*
 * Uses the text widget as the only store of the content: SetContent writes to it and a click
 * copies back whatever it holds at that moment. Without the widget, both do nothing.
 */
#include "ui/kit/interactive/ControlCopyString.h"

#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceServices.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlCopyString::Awake() {
    if (ButtonCopy) AddSubscription(ListenTo(*ButtonCopy, ButtonCopy->onClick, [this] { CopyContent(); }));
}

void ControlCopyString::SetContent(const std::string& content) {
    if (TextContent) TextContent->SetText(content);
}

void ControlCopyString::CopyContent() {
    // Returning here leaves the clipboard's earlier content alone and shows no confirmation.
    if (!TextContent || TextContent->text().empty()) return;
    platform::DeviceServices::Clipboard().SetText(TextContent->text());
    // The key is looked up at each copy, so a changed LocalizationEntry applies from the next
    // click.
    const std::string key = LocalizationEntry.empty() ? std::string(DefaultLocalizationEntry) : LocalizationEntry;
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get(key)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
