/*
 * Keeps a page number that clicks change and that Update turns into visible pages and buttons each
 * frame. The click handlers draw nothing themselves; the change appears when Update next calls the
 * virtual RefreshPage. Each variant runs the shared Awake and RefreshPage first, then adds its
 * closing button and its own rule for the previous button.
 */
#include "features/lobby/tutorials/PopupGuidePerMode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupGuidePages::ShowButton(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

// The upper bound is applied first, so an empty list, whose LastPage is -1, still gives 0. With
// three pages, 3 becomes 2 and -1 becomes 0.
int PopupGuidePages::changePage(int value) const { return std::max(0, std::min(value, LastPage())); }

void PopupGuidePages::Awake() {
    if (ButtonPrev) AddSubscription(ButtonPrev->OnClickAsObservable().Subscribe([this](const engine::Unit&) { page = changePage(page - 1); }));
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { page = changePage(page + 1); }));
}

void PopupGuidePages::Update() {
    Popup::Update();
    RefreshPage();
}

void PopupGuidePages::RefreshPage() {
    for (int i = 0; i < static_cast<int>(guideList.size()); ++i)
        if (guideList[i]) guideList[i]->SetActive(i == page);
    ShowButton(ButtonNext, page != LastPage());
}

void PopupGuideWithClose::Awake() {
    PopupGuidePages::Awake();
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

void PopupGuideWithClose::RefreshPage() {
    PopupGuidePages::RefreshPage();
    ShowButton(ButtonPrev, page != 0);
}

void PopupGuideWithStart::Awake() {
    PopupGuidePages::Awake();
    if (ButtonStart) AddSubscription(ButtonStart->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

void PopupGuideWithStart::RefreshPage() {
    PopupGuidePages::RefreshPage();
    // A template with fewer cursors than pages leaves the missing marks out.
    for (int i = 0; i < static_cast<int>(cursorList.size()); ++i)
        if (cursorList[i]) cursorList[i]->SetActive(i == page);
    // With three pages, page 1 shows previous and next, while page 2 hides both and shows start.
    ShowButton(ButtonPrev, page != 0 && page != LastPage());
    ShowButton(ButtonStart, page == LastPage());
}

}  // namespace Tonvale::UI
