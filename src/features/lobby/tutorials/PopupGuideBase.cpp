/*
 * Steps a guide through its pages from one number, Page: a click or SetPage changes it, and
 * RefreshUI redraws pages, cursor marks and buttons from it. Page is not clamped here; hiding the
 * previous button on page 0 and the next button on the last page keeps clicks in range.
 */
#include "features/lobby/tutorials/PopupGuideBase.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void GuideBaseShow(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

}  // namespace

void PopupGuideBase::Awake() {
    if (ButtonPrev) AddSubscription(ButtonPrev->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickPrev(); }));
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickNext(); }));
    if (ButtonStart) AddSubscription(ButtonStart->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickStart(); }));
}

void PopupGuideBase::OnClickPrev() {
    --Page;
    RefreshUI();
}

void PopupGuideBase::OnClickNext() {
    ++Page;
    RefreshUI();
}

void PopupGuideBase::OnClickStart() { Close(); }

void PopupGuideBase::SetPage(int page) {
    Page = page;
    RefreshUI();
}

// With three pages and Page 2, previous shows, next fails 2 < 2, and start shows as 2 + 1 == 3.
// With no pages and Page 0, all three buttons are hidden.
void PopupGuideBase::RefreshUI() {
    const int pages = static_cast<int>(RectGuideList.size());
    GuideBaseShow(ButtonPrev, Page != 0);
    GuideBaseShow(ButtonNext, Page < pages - 1);
    GuideBaseShow(ButtonStart, Page + 1 == pages);
    for (int i = 0; i < pages; ++i)
        if (RectGuideList[i]) RectGuideList[i]->SetActive(i == Page);
    for (int i = 0; i < static_cast<int>(RectCursorList.size()); ++i)
        if (RectCursorList[i]) RectCursorList[i]->SetActive(i == Page);
}

// Awake only subscribes, so this makes the first draw.
engine::Task<void> PopupGuideTeamCompetitionEvent::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGuideTeamCompetitionEvent>>) {
    Page = 0;
    RefreshUI();
    co_return;
}

}  // namespace Tonvale::UI
