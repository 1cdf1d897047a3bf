/*
 * Drives a stage of two backdrop images and two stick groups from numbered steps. The first step
 * parents and resets the stage, then each step either fades the backdrop or passes one move to the
 * sticks of one side. Backdrop fades share seqBackground, so a newer fade replaces an older one
 * that may still be awaited. The particle and light-stick effects are separate entry points that
 * place the object themselves and leave isInit alone.
 */
#include "play/field/actions/ControlIngameActionIdolEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "play/field/actions/ControlLightStickEffect.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ControlIdolEffectStick.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

void ControlIngameActionIdolEffect::PlaceBehindNotes(ControlIngameNotePanel* notePanel) {
    ControlGamePlayUI* ui = notePanel ? notePanel->controlGamePlayUI.Get() : nullptr;
    // Keeps the present parent if the panel, its play screen or the back layer is missing; scale
    // and position are reset either way.
    if (ui && ui->RectViewportBack) GetGameObject().SetParent(&ui->RectViewportBack->GetGameObject(), false);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    GetTransform().SetLocalPosition({});
}

void ControlIngameActionIdolEffect::InitIdolStage(ControlIngameNotePanel* notePanel) {
    PlaceBehindNotes(notePanel);
    GetGameObject().SetActive(true);
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    // Marks the reset as done, so later steps do not hide sticks and backdrop that earlier steps
    // have shown.
    isInit = true;
    if (RectBg) RectBg->GetGameObject().SetActive(false);
    // Alpha 0 lets the first fade start from invisible.
    for (engine::Image* image : {ImageBg.Get(), ImageBgBlue.Get()})
        if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    for (const auto* group : {&LeftControlIdolEffectStickList, &RightControlIdolEffectStickList})
        for (const auto& stick : *group)
            if (stick) stick->InitStick();
}

engine::Task<void> ControlIngameActionIdolEffect::FadeBackground(float alpha) {
    seqBackground.Kill();
    seqBackground = engine::tweens::NewSequence();
    for (engine::Image* image : {ImageBg.Get(), ImageBgBlue.Get()})
        if (image)
            seqBackground.Insert(0.0f, engine::tweens::ColorTo(*image, {1.0f, 1.0f, 1.0f, alpha}, BackgroundColorDuration));
    seqBackground.SetTarget(*this);
    // A local handle is awaited because a newer step may assign another sequence to seqBackground
    // while this one is suspended.
    engine::Sequence sequence = seqBackground;
    co_await sequence.WaitForCompletion();
}

engine::Task<void> ControlIngameActionIdolEffect::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel,
                                                               int32_t paramB) {
    // The stage may be destroyed while a fade is awaited; this reference lets the code after the
    // wait notice it.
    engine::Ref<ControlIngameActionIdolEffect> self(this);
    if (!isInit) InitIdolStage(notePanel.Get());
    // Applies one action to the sticks of the chosen side, skipping empty references. The sticks
    // animate on their own, so these steps finish without waiting.
    auto forSticks = [this](bool right, auto action) {
        for (const auto& stick : right ? RightControlIdolEffectStickList : LeftControlIdolEffectStickList)
            if (stick) action(*stick);
    };
    switch (static_cast<Idol_Effect>(paramB)) {
        case Idol_Effect::BACKGROUND_SHOW:
            if (RectBg) RectBg->GetGameObject().SetActive(true);
            // Clears the images even when a close was still fading, so every show starts from
            // alpha 0.
            for (engine::Image* image : {ImageBg.Get(), ImageBgBlue.Get()})
                if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
            co_await FadeBackground(1.0f);
            break;
        case Idol_Effect::BACKGROUND_CLOSE:
            co_await FadeBackground(0.0f);
            // A newer background step took over while this one faded.
            if (self && RectBg && !seqBackground.IsActive()) RectBg->GetGameObject().SetActive(false);
            break;
        case Idol_Effect::STICK_LEFT_SHOW: forSticks(false, [](ControlIdolEffectStick& s) { s.Show(); }); break;
        case Idol_Effect::STICK_LEFT_MOVELEFT: forSticks(false, [](ControlIdolEffectStick& s) { s.StickMove(false); }); break;
        case Idol_Effect::STICK_LEFT_MOVERIGHT: forSticks(false, [](ControlIdolEffectStick& s) { s.StickMove(true); }); break;
        case Idol_Effect::STICK_LEFT_HIDE: forSticks(false, [](ControlIdolEffectStick& s) { s.Hide(); }); break;
        case Idol_Effect::STICK_RIGHT_SHOW: forSticks(true, [](ControlIdolEffectStick& s) { s.Show(); }); break;
        // The right sticks mirror the left ones.
        case Idol_Effect::STICK_RIGHT_MOVELEFT: forSticks(true, [](ControlIdolEffectStick& s) { s.StickMove(true); }); break;
        // On the right side MOVERIGHT passes false and gets a positive angle, while on the left it
        // passes true and gets a negative one.
        case Idol_Effect::STICK_RIGHT_MOVERIGHT: forSticks(true, [](ControlIdolEffectStick& s) { s.StickMove(false); }); break;
        case Idol_Effect::STICK_RIGHT_HIDE: forSticks(true, [](ControlIdolEffectStick& s) { s.Hide(); }); break;
        default: break;
    }
}

// Starts the particles without waiting for them; placing the object again on each call makes this
// work with no earlier stage step.
void ControlIngameActionIdolEffect::StickParticleEffectPlay(engine::Ref<ControlIngameNotePanel> notePanel) {
    PlaceBehindNotes(notePanel.Get());
    GetGameObject().SetActive(true);
    if (ParticleEffect) ParticleEffect->Play();
}

engine::Task<void> ControlIngameActionIdolEffect::StickeImageEffectPlay(engine::Ref<ControlIngameNotePanel> notePanel) {
    PlaceBehindNotes(notePanel.Get());
    GetGameObject().SetActive(true);
    // Without an effect the task ends at once, with the object already placed and active.
    if (!ControlLightStickeEffect) co_return;
    co_await ControlLightStickeEffect->PlayEffect();
}

}  // namespace Tonvale::UI
