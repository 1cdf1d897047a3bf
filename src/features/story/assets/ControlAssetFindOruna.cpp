/*
 * Plays the finding scene in steps that script rows trigger. Show resets the scene and fades the
 * sealed character in, "show_background" reveals the background, and "find_oruna" runs the long
 * animation. That animation tweens from the values ResetScene leaves behind (blur 1, enlarged
 * background, ground and fog at 0, transparent characters), so Show has to come first. References
 * to scene parts may be empty, and the steps that need them are then skipped.
 */
#include "features/story/assets/ControlAssetFindOruna.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/characters/CharacterSealOruna.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

namespace {

// The target is absolute, not added to the present position: a rect 300 high ends at y 200,
// starting from the 0 that ResetScene sets.
engine::Tween FindRiseByTwoThirds(engine::RectTransform& rect, float duration) {
    return engine::tweens::AnchorPos(rect, {0.0f, rect.Height() * 2.0f / 3.0f}, duration);
}

}  // namespace

engine::Task<void> ControlAssetFindOruna::AssetAction(ControlScriptItem2 row) {
    // The base handles "show" and "hide" first. It gets a copy of the row, because the action is
    // still read below.
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    const std::string action = row.AssetAction.value_or(std::string());
    if (action == FIND_ORUNA) {
        auto find = FindOruna();
        co_await find;
    } else if (action == SHOW_BACKGROUND) {
        if (SealOruna) SealOruna->SetCharacterColor(ShownBackgroundColor);
        // FindOruna does not activate the background, so this action must run before it for the
        // clearing background to be seen.
        if (ImageBG) ImageBG->GetGameObject().SetActive(true);
    }
}

engine::Task<void> ControlAssetFindOruna::Show(ControlScriptItem2 /*row*/) {
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    // Runs before the check for SealOruna, so the rest of the scene is reset even without that
    // character.
    ResetScene();
    if (!SealOruna) co_return;
    SealOruna->Setup("", 0, false);
    auto fadeIn = SealOruna->UnlockOrunaFadeIn();
    co_await fadeIn;
}

void ControlAssetFindOruna::ResetScene() {
    if (UIEffectBG) UIEffectBG->blurFactor = 1.0f;
    if (ImageBG) {
        engine::Transform& transform = ImageBG->GetGameObject().GetTransform();
        transform.SetLocalScale({BgSacle, BgSacle, 1.0f});
        if (RectBgPivot) transform.SetLocalPosition(RectBgPivot->LocalPosition());
        ImageBG->GetGameObject().SetActive(false);
    }
    for (ControlCharacterBase* character : {Zuzu.Get(), Vizi.Get()}) {
        if (!character) continue;
        character->Setup("", 0, false);
        // The colour comes after Setup, so that the characters end up transparent whatever Setup
        // does to their colour.
        character->SetCharacterColor(Util::ColorTransparentWhite);
    }
    if (ImageGround)
        if (engine::RectTransform* ground = engine::RectTransformOf(ImageGround->GetGameObject())) ground->SetAnchoredPosition({0.0f, 0.0f});
    for (engine::RectTransform* fog : {RectFog1.Get(), RectFog2.Get()})
        if (fog) fog->SetAnchoredPosition({0.0f, 0.0f});
    if (SealOruna) {
        SealOruna->UnlockOrunaInit();
        engine::Transform& transform = SealOruna->GetGameObject().GetTransform();
        if (RectPivotOrunaCenter) transform.SetPosition(RectPivotOrunaCenter->Position());
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    for (engine::Image* fog : {ImageFog1.Get(), ImageFog2.Get()})
        if (fog) fog->color = Util::ColorTransparentWhite;
}

// Timeline in seconds: the drift runs from 0 to 8 and the blur clears from 0 to 4, ground and fog
// rise from 4 to 7, Zuzu starts to fade in at 8 and Vizi at 9.
engine::Task<void> ControlAssetFindOruna::FindOruna() {
    // Checked after the waits, since the asset can go while this coroutine is suspended.
    engine::Ref<ControlAssetFindOruna> self = this;
    // Every tween is inserted at 0, so movement, shrinking and the background's change run side by
    // side.
    engine::Sequence drift = engine::tweens::NewSequence();
    if (SealOruna) {
        engine::Transform& oruna = SealOruna->GetGameObject().GetTransform();
        if (RectPivotOrunaMove)
            drift.Insert(0.0f, engine::tweens::Move(oruna, RectPivotOrunaMove->Position(), OrunaMoveDuration).SetEase(engine::Ease::OutSine));
        drift.Insert(0.0f, engine::tweens::Scale(oruna, OrunaEndScale, OrunaMoveDuration).SetEase(engine::Ease::OutSine));
    }
    if (ImageBG) {
        engine::Transform& background = ImageBG->GetGameObject().GetTransform();
        drift.Insert(0.0f, engine::tweens::Scale(background, 1.0f, OrunaMoveDuration).SetEase(engine::Ease::OutSine));
        drift.Insert(0.0f, engine::tweens::LocalMove(background, {0.0f, 0.0f, 0.0f}, OrunaMoveDuration).SetEase(engine::Ease::OutSine));
    }
    if (UIEffectBG) {
        // The lambdas run after this block has ended, so they capture a handle by value and test
        // it at each use.
        engine::Ref<engine::UiEffect> blur = UIEffectBG;
        engine::tweens::To<float>([blur] { return blur ? blur->blurFactor : 0.0f; },
                                  [blur](float value) {
                                      if (blur) blur->blurFactor = value;
                                  },
                                  0.0f, BlurDuration)
            .SetTarget(*UIEffectBG);
    }
    // Waits for the blur only; the drift has another 4 seconds to go and continues under the rise.
    co_await engine::Delay(BlurDuration);
    if (!self) co_return;

    if (ImageGround) {
        if (engine::RectTransform* ground = engine::RectTransformOf(ImageGround->GetGameObject())) {
            FindRiseByTwoThirds(*ground, RiseDuration);
            // The ground starts half as large again and settles to its normal size while it rises.
            ground->SetLocalScale({1.5f, 1.5f, 1.0f});
            engine::tweens::Scale(*ground, 1.0f, RiseDuration);
        }
    }
    for (engine::RectTransform* fog : {RectFog1.Get(), RectFog2.Get()})
        if (fog) FindRiseByTwoThirds(*fog, RiseDuration);
    for (engine::Image* fog : {ImageFog1.Get(), ImageFog2.Get()})
        if (fog) engine::tweens::ColorTo(*fog, engine::Color::White(), RiseDuration);
    co_await engine::Delay(RiseDuration);
    co_await engine::Delay(1.0);
    if (!self) co_return;

    // Started without waiting, so Vizi's fade begins after 1 second while Zuzu's 1.5 second fade
    // is still running. The opposite signs of the offset bring them in from different sides.
    if (Zuzu) StartTask(Zuzu->FadeShowCharacterAndDecoration(engine::Color::White(), CharacterFadeDuration, -CharacterOffset));
    co_await engine::Delay(1.0);
    if (!self || !Vizi) co_return;
    auto vizi = Vizi->FadeShowCharacterAndDecoration(engine::Color::White(), CharacterFadeDuration, CharacterOffset);
    co_await vizi;
}

}  // namespace Tonvale::UI
