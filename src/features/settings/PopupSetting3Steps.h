/*
 * Offers null-tolerant helpers for showing widgets, raising alerts and questions, reading replies
 * and starting tasks, used by both the popup's widget code and its coroutines.
 */
#pragma once

// Small steps the settings popup's sources share.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace VodiVoza {
class WebRequest;
}

namespace Tonvale::UI::Setting3Steps {

void SettingActive(engine::GameObject* object, bool active);
void SettingActive(const engine::Ref<engine::GameObject>& object, bool active);
// Covers widgets that sit on a game object; for a reference to a game object itself the plain
// overload above is the better match.
template <class Widget>
void SettingActive(const engine::Ref<Widget>& widget, bool active) {
    if (widget) widget->GetGameObject().SetActive(active);
}
void SettingAlert(const std::string& message);
engine::Task<void> SettingAlertAndWait(std::string message);
engine::Task<bool> SettingAsk(std::string text);
std::string SettingReplyMessage(const VodiVoza::WebRequest& request);
bool SettingSucceeded(const VodiVoza::WebRequest& request);
bool SettingIsGuest();
void SettingRun(engine::Task<void> task);
engine::Color SettingHexColor(const std::string& hex);

}  // namespace Tonvale::UI::Setting3Steps
