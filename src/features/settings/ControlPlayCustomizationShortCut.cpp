/*
 * Turns a tap into an awaited play-customise popup, then runs the host's refresh. The guest check
 * sits in the tap handler alone, so calling ShowPopupPlayCustomization directly skips it.
 */
#include "features/settings/ControlPlayCustomizationShortCut.h"

#include <utility>

#include "engine/reactive/Observable.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

bool ShortCutUserIsGuest() {
    const auto user = Global::User();
    // With no user loaded the answer is true, which also keeps the null pointer from being read.
    return !user || user->IsGuest;
}

}  // namespace

void ControlPlayCustomizationShortCut::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShortCut(); }));
}

void ControlPlayCustomizationShortCut::OnClickShortCut() {
    if (ShortCutUserIsGuest()) return;
    VodiVoza::LoomTaskExtension::Run(ShowPopupPlayCustomization());
}

engine::Task<void> ControlPlayCustomizationShortCut::ShowPopupPlayCustomization() {
    // The reference is copied into the static coroutine's frame, so the coroutine never relies on
    // a raw this pointer.
    return ShowCore(engine::Ref<ControlPlayCustomizationShortCut>(*this));
}

engine::Task<void> ControlPlayCustomizationShortCut::ShowCore(engine::Ref<ControlPlayCustomizationShortCut> self) {
    if (!self) co_return;
    co_await PopupManager::ShowPopupAsync<PopupPlayCustomize>(PopupPlayCustomizeArgs(self->SettingType), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The button may be gone by the time the popup ends, so self is tested again before its
    // callback is read.
    if (self && self->actionRefresh) self->actionRefresh();
}

}  // namespace Tonvale::UI
