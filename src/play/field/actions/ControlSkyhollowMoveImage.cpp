/*
 * Carries a card from placement to removal: Setup gives it a picture, an anchor and a velocity,
 * Show fades it in, Update moves it each frame, and Hide fades it out and deactivates it.
 * TweenList holds the fades in progress so that the pause calls can reach them; FadeCard fills it,
 * and Show and Hide clear it once the main fade ends. isShow is true from the start of Show to the
 * end of Hide, so a pause works during either fade.
 */
#include "play/field/actions/ControlSkyhollowMoveImage.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/kit/deco/SpriteSwapAnimationBase.h"

namespace Tonvale::UI {

void ControlSkyhollowMoveImage::Setup(const ControlSkyhollowImage::SkyhollowActionPivot& pivot, bool isSecond) {
    const auto& sprite = isSecond ? pivot.Sprite2 : pivot.Sprite1;
    if (ImageSelf) ImageSelf->SetSprite(sprite);
    if (RectSelf) {
        const engine::Vector2 anchor = isSecond ? pivot.Pivot2 : pivot.Pivot1;
        RectSelf->SetAnchorMin(anchor);
        RectSelf->SetAnchorMax(anchor);
        RectSelf->SetAnchoredPosition({});
        // Both anchors are the same point, so the size delta is the card's full size: bounds of
        // 3.2 by 2 give 320 by 200.
        if (sprite) RectSelf->SetSizeDelta(sprite->Bounds() * 100.0f);
    }
    MoveVec = pivot.MoveVec;
    GetTransform().SetLocalPosition({});
}

void ControlSkyhollowMoveImage::Update() {
    if (Pause) return;
    // Scaling by the frame time keeps the drift independent of the frame rate: a velocity of 30
    // moves the card 0.5 units in a frame of 1/60 s.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + MoveVec * engine::Time::DeltaTime());
}

void ControlSkyhollowMoveImage::ShowAfterImages(bool show) {
    for (const auto& image : AfterImageList)
        if (image) image->GetGameObject().SetActive(show);
}

engine::Tween ControlSkyhollowMoveImage::FadeCard(engine::Image& image, float alpha, float seconds) {
    engine::Tween fade = engine::tweens::ColorTo(image, {1.0f, 1.0f, 1.0f, alpha}, seconds);
    TweenList.push_back(fade);
    return fade;
}

engine::Task<void> ControlSkyhollowMoveImage::Show() {
    engine::Ref<ControlSkyhollowMoveImage> self(this);
    isShow = true;
    // The after-images are not faded, so they stay off until the card is opaque, and Hide switches
    // them off before its fade starts.
    ShowAfterImages(false);
    GetGameObject().SetActive(true);
    engine::Tween main;
    if (ImageSelf) {
        ImageSelf->color = {1.0f, 1.0f, 1.0f, 0.0f};
        main = FadeCard(*ImageSelf, 1.0f, duration);
    }
    for (const auto& image : ImageList) {
        if (!image) continue;
        image->GetGameObject().SetActive(true);
        image->color = {1.0f, 1.0f, 1.0f, 0.0f};
        FadeCard(*image, 1.0f, duration);
    }
    // Awaiting one fade is enough, as the others were started in the same call with the same
    // duration.
    co_await main.WaitForCompletion();
    if (!self) co_return;
    ShowAfterImages(true);
    TweenList.clear();
}

engine::Task<void> ControlSkyhollowMoveImage::Hide() {
    engine::Ref<ControlSkyhollowMoveImage> self(this);
    ShowAfterImages(false);
    engine::Tween main;
    if (ImageSelf) main = FadeCard(*ImageSelf, 0.0f, 1.0f);
    for (const auto& image : ImageList)
        if (image) FadeCard(*image, 0.0f, 1.0f);
    co_await main.WaitForCompletion();
    if (!self) co_return;
    GetGameObject().SetActive(false);
    TweenList.clear();
    isShow = false;
}

void ControlSkyhollowMoveImage::PauseAction() {
    if (!isShow) return;
    Pause = true;
    for (const auto& tween : TweenList) tween.Pause();
    if (Animation) Animation->SetPause(true);
}

void ControlSkyhollowMoveImage::PlayAgainAction() {
    if (!isShow) return;
    Pause = false;
    for (const auto& tween : TweenList) tween.Play();
    if (Animation) Animation->SetPause(false);
}

}  // namespace Tonvale::UI
