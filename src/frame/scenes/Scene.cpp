/*
 * Passes the frame tick on to the scene's own OnEnterFrame, and follows each change of the scene's
 * extra top-bar items with a refresh of the slots, so the bar does not keep showing the list from
 * before.
 */
#include "frame/scenes/Scene.h"

#include "engine/core/Time.h"
#include "frame/popups/Indicator.h"

namespace VodiVoza::UI {

void Scene::Update() { OnEnterFrame(engine::Time::DeltaTime()); }

void Scene::AddMultiPurposeItem(std::string itemKey, bool isTemporary, engine::DateTime dateTime) {
    MultiPurposeItemKey.AddMultiPurposeItemKey(UI::MultiPurposeItem(std::move(itemKey), isTemporary, dateTime));
    Tonvale::UI::Indicator::RefreshMultiPurposeSlot();
}

void Scene::RemoveMultiPurposeItem(std::string_view itemkey) {
    MultiPurposeItemKey.RemoveMultiPurposeItemKey(itemkey);
    Tonvale::UI::Indicator::RefreshMultiPurposeSlot();
}

void Scene::RemoveAllMultiPurposeItem() {
    MultiPurposeItemKey.RemoveAllMultiPurposeItemKey();
    Tonvale::UI::Indicator::RefreshMultiPurposeSlot();
}

}  // namespace VodiVoza::UI
