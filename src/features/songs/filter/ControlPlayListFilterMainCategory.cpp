/*
 * Shows which main category is selected in the tab column and passes taps on. Init gives the tabs
 * a shared handler, and a tap only calls it; the highlight moves when the owner calls
 * DoAnimationMoveSelectedTab, which remembers the lit tab so the next call can dim it.
 */
#include "features/songs/filter/ControlPlayListFilterMainCategory.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlPlayListFilterMainCategoryItem::Awake() {
    if (Button)
        AddSubscription(ListenTo(*Button, Button->onClick, [this] {
            if (actionOnClick) actionOnClick(*this);
        }));
}

void ControlPlayListFilterMainCategoryItem::DoAnimationChangeTextColor(engine::Color color, float duration) {
    if (TextTitle) engine::tweens::ColorTo(*TextTitle, color, duration);
}

void ControlPlayListFilterMainCategory::Init(std::function<void(ControlPlayListFilterMainCategoryItem&)> actionOnClickItem) {
    for (const auto& item : ControlPlayListFilterMainCategoryItemList) {
        if (!item) continue;
        item->actionOnClick = actionOnClickItem;
        if (item->TextTitle) item->TextTitle->color = colorUnselected;
    }
}

void ControlPlayListFilterMainCategory::DoAnimationMoveSelectedTab(Tonvale::PlayListMainCategoryType playListMainCategoryType) {
    // Skipped when the same category is selected again, so one text does not get a dimming and a
    // lighting tween together.
    if (lastSelectedItem && lastSelectedItem->CategoryType != playListMainCategoryType)
        lastSelectedItem->DoAnimationChangeTextColor(colorUnselected, AnimationDuration);
    ControlPlayListFilterMainCategoryItem* tab = nullptr;
    for (const auto& item : ControlPlayListFilterMainCategoryItemList) {
        if (!item || item->CategoryType != playListMainCategoryType) continue;
        tab = item.Get();
        break;
    }
    // Without a matching tab the marker and lastSelectedItem stay where they were.
    if (!tab) return;
    // The tab's local y is used directly, so the marker and the tabs need parents with a matching
    // origin.
    if (SelectedMarker)
        engine::tweens::LocalMoveY(*SelectedMarker, tab->GetGameObject().GetTransform().LocalPosition().y, AnimationDuration);
    lastSelectedItem = tab;
    tab->DoAnimationChangeTextColor(colorSelected, AnimationDuration);
}

}  // namespace Tonvale::UI
