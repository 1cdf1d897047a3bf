/*
 * Steps through tooltips by changing just the one being left and the one being entered, together
 * with their dots. SetupTooltips therefore has to run first: it hides the whole set, resets the
 * index and connects the buttons. The click methods then keep currentTooltip within the list and
 * update the buttons at either end.
 */
#include "features/lobby/tutorials/PopupGuideTooltip.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupGuideTooltipPages::ShowButton(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

void PopupGuideTooltipPages::ShowTooltip(int index, bool on) {
    if (index < 0 || index >= Count()) return;
    if (RectTooltips[index]) RectTooltips[index]->SetActive(on);
    // The dots are checked separately because their list may be shorter than the tooltips' list.
    if (index < static_cast<int>(ImageTooltipPoints.size()) && ImageTooltipPoints[index])
        ImageTooltipPoints[index]->color = on ? engine::Color::White() : UnselectColor;
}

void PopupGuideTooltipPages::SetupTooltips(int leastToShow) {
    SceneManager::PlaySfx("sfx/sfx_open");
    currentTooltip = 0;
    for (const engine::Ref<engine::GameObject>& tooltip : RectTooltips)
        if (tooltip) tooltip->SetActive(false);
    for (const engine::Ref<CImage>& point : ImageTooltipPoints)
        if (point) point->color = UnselectColor;
    // With leastToShow 2 and a single tooltip, nothing is shown and the previous and next buttons
    // keep the state they had.
    if (Count() >= leastToShow) {
        ShowTooltip(0, true);
        ShowButton(ButtonBefore, false);
        ShowButton(ButtonNext, Count() >= 2);
    }
    if (ButtonBefore) AddSubscription(ButtonBefore->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonBefore(); }));
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonNext(); }));
    if (ButtonClose) {
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SceneManager::PlaySfx("sfx/sfx_close");
            ClosePopup();
        }));
    }
}

void PopupGuideTooltipPages::ClickButtonNext() {
    // This comes before the sound, so a click at the end is silent. An empty list gives 0 >= -1
    // and also returns.
    if (currentTooltip >= Count() - 1) return;
    SceneManager::PlaySfx("sfx/sfx_tick");
    ShowTooltip(currentTooltip, false);
    ++currentTooltip;
    ShowTooltip(currentTooltip, true);
    if (currentTooltip == Count() - 1) ShowButton(ButtonNext, false);
    if (currentTooltip > 0) ShowButton(ButtonBefore, true);
}

void PopupGuideTooltipPages::ClickButtonBefore() {
    if (currentTooltip < 1) return;
    SceneManager::PlaySfx("sfx/sfx_tick");
    ShowTooltip(currentTooltip, false);
    --currentTooltip;
    ShowTooltip(currentTooltip, true);
    if (currentTooltip == 0) ShowButton(ButtonBefore, false);
    // Going back from the last of three tooltips, 2 to 1, brings back the next button hidden on
    // arrival there.
    if (currentTooltip < Count() - 1) ShowButton(ButtonNext, true);
}

}  // namespace Tonvale::UI
