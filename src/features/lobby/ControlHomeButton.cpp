/*
 * Sets the lock of a home button by whether the user is a guest, plays the unlocking, and folds a
 * button row in and out. Both animations are tasks that can outlive their component, so each holds
 * a Ref to itself and tests it after a wait before touching a field. In the fold menu isOpen flips
 * before the width moves and one tween is shared, so a new fold replaces the running one.
 */
#include "features/lobby/ControlHomeButton.h"

#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void SetHomeButtonPart(const engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

}  // namespace

void ControlHomeButton::Refresh() {
    const auto user = Global::User();
    const bool guest = !user || user->IsGuest;
    if (ButtonType == HomeButtonType::REZI_ALBUM) {
        // The guest test comes first because it also covers a missing user, whose albums could not
        // be read.
        const bool released = !guest && FirstOf(user->Albums, [](const Models::Album& album) { return album.IsReleased(); }) != nullptr;
        if (!released) {
            // Refresh never switches the object back on, so an album released later shows only
            // after something else activates the button.
            GetGameObject().SetActive(false);
            return;
        }
        SetHomeButtonPart(RectLock, false);
        SetHomeButtonPart(RectGlow, false);
        return;
    }
    SetHomeButtonPart(RectLock, guest);
    SetHomeButtonPart(RectGlow, false);
}

engine::Task<void> ControlHomeButton::UnlockButtonEvent() {
    engine::Ref<ControlHomeButton> self = this;
    float factor = 0.0f;
    if (LockColorEffect) LockColorEffect->colorFactor = factor;
    SetHomeButtonPart(RectGlow, false);
    SetHomeButtonPart(RectLock, true);
    // Each frame adds its own length in seconds, so the glow takes about one second at any frame
    // rate.
    while (factor < 1.0f) {
        co_await engine::NextFrame();
        if (!self) co_return;
        factor += engine::Time::DeltaTime();
        if (self->LockColorEffect) self->LockColorEffect->colorFactor = factor;
    }
    co_await engine::Delay(0.2f);
    if (!self) co_return;
    SetHomeButtonPart(self->RectGlow, false);
    SetHomeButtonPart(self->RectLock, false);
    for (const auto& particle : self->ParticleLocks)
        if (particle) particle->Play();
    co_await engine::Delay(1.0f);
}

void ControlHomeFoldMenu::Awake() {
    if (ButtonOpen)
        AddSubscription(ButtonOpen->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OpenFoldMenuWithSound(); }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { CloseFoldMenuWithSound(); }));
}

void ControlHomeFoldMenu::OnDestroy() {
    if (tween) tween.Kill();
}

void ControlHomeFoldMenu::OpenFoldMenuWithSound() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_button");
    VodiVoza::LoomTaskExtension::Run(OpenFoldMenu(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlHomeFoldMenu::CloseFoldMenuWithSound() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_button");
    VodiVoza::LoomTaskExtension::Run(CloseFoldMenu(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlHomeFoldMenu::AnimateFoldWidth(float width) {
    if (tween) tween.Kill();
    // Emptied even when there is nothing to resize, so CloseFoldMenu finds no tween to wait for
    // and swaps the buttons at once.
    tween = engine::Tween();
    if (!RectFold) return;
    tween = engine::tweens::SizeDelta(*RectFold, {width, RectFold->SizeDelta().y}, FoldSeconds);
}

engine::Task<void> ControlHomeFoldMenu::OpenFoldMenu() {
    if (isOpen) co_return;
    isOpen = true;
    if (ButtonOpen) ButtonOpen->GetGameObject().SetActive(false);
    if (ButtonClose) ButtonClose->GetGameObject().SetActive(true);
    // Content 300 wide opens the fold to 300 + 78 = 378.
    AnimateFoldWidth((RectContent ? RectContent->Width() : 0.0f) + MinWidth);
}

engine::Task<void> ControlHomeFoldMenu::CloseFoldMenu() {
    if (!isOpen) co_return;
    isOpen = false;
    engine::Ref<ControlHomeFoldMenu> self = this;
    // The open button returns only once the row has shrunk.
    AnimateFoldWidth(MinWidth);
    if (tween) {
        auto shrunk = tween.WaitForCompletion();
        co_await shrunk;
    }
    // An opening started meanwhile owns the buttons now.
    if (!self || self->isOpen) co_return;
    if (self->ButtonOpen) self->ButtonOpen->GetGameObject().SetActive(true);
    if (self->ButtonClose) self->ButtonClose->GetGameObject().SetActive(false);
}

void ControlHomeFoldMenu::FoldChange() {
    // isOpen already holds the new state while the width still moves, so a call in mid-fold
    // reverses it.
    VodiVoza::LoomTaskExtension::Run(isOpen ? CloseFoldMenu() : OpenFoldMenu(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlHomeFoldMenu::AddButtonFoldMenu(engine::GameObject& object) {
    if (!RectContent) return;
    object.SetParent(&RectContent->GetGameObject(), false);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace Tonvale::UI
