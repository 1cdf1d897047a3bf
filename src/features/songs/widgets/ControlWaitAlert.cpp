/*
 * Changes the notice's text, if it has a text part, and shows or hides its whole game object.
 */
#include "features/songs/widgets/ControlWaitAlert.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

void ControlWaitAlert::SetContent(std::string content) {
    if (TextContent) TextContent->SetText(std::move(content));
}

void ControlWaitAlert::SetAlertActive(bool value) { GetGameObject().SetActive(value); }

}  // namespace Tonvale::UI
