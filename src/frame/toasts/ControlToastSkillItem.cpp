/*
 * Shows a skill toast in two stages. ToastSetup loads the asset, hangs it under the character
 * pivot and closes the strip; ToastPlay opens the strip, slides the character in and closes the
 * strip again, taking height and closing time from the asset. The stages are linked by toastAsset,
 * so ToastSetup must be awaited first; while it is empty, ToastPlay returns at once.
 */
#include "frame/toasts/ControlToastSkillItem.h"

#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/toasts/ControlToastAsset.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kSkillStripCentre{0.5f, 0.5f};

// A tween of one rect value through its getter and setter, bound to the rect.
engine::Tween SkillStripAnchorTween(engine::RectTransform& rect, bool minimum, engine::Vector2 end, float duration) {
    // The lambdas hold a Ref, so a step that runs after the rect is destroyed reads zero and
    // writes nothing.
    engine::Ref<engine::RectTransform> target = &rect;
    return engine::tweens::To<engine::Vector2>(
               [target, minimum] { return target ? (minimum ? target->AnchorMin() : target->AnchorMax()) : engine::Vector2{}; },
               [target, minimum](engine::Vector2 value) {
                   if (!target) return;
                   if (minimum)
                       target->SetAnchorMin(value);
                   else
                       target->SetAnchorMax(value);
               },
               end, duration)
        .SetTarget(rect);
}

// The strip's height, its width setting unchanged.
engine::Tween SkillStripHeightTween(engine::RectTransform& rect, float end, float duration) {
    engine::Ref<engine::RectTransform> target = &rect;
    return engine::tweens::To<float>([target] { return target ? target->SizeDelta().y : 0.0f; },
                                     [target](float height) {
                                         if (target) target->SetSizeDelta({target->SizeDelta().x, height});
                                     },
                                     end, duration)
        .SetTarget(rect);
}

void SetSkillText(const engine::Ref<CRichText>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

engine::Task<void> ControlToastSkillItem::ToastSetup(std::string assetKey, std::string title, std::string description) {
    engine::Ref<ControlToastSkillItem> self = this;
    VodiVoza::InstantiateGameObject loader(assetKey);
    co_await loader.Load();
    if (!self) {
        // The toast went away during the load, so no parent owns the new object yet and it has to
        // be destroyed here.
        if (loader.ResultGameObject) engine::Destroy(loader.ResultGameObject.Get());
        co_return;
    }
    engine::Ref<engine::GameObject> instance = loader.ResultGameObject;
    ControlToastAsset* asset = instance ? instance->GetComponent<ControlToastAsset>() : nullptr;
    if (!asset) {
        Log::Error("skill toast asset not found: {0}", assetKey);
        if (instance) engine::Destroy(instance.Get());
        co_return;
    }
    toastAsset = asset;
    engine::GameObject* pivot = RectCharacterPivot ? &RectCharacterPivot->GetGameObject() : &GetGameObject();
    instance->SetParent(pivot, false);
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Runs after the root's reset, so the picture's own position and scale stand even if it sits
    // on the root object.
    asset->SetInit();
    if (RectImageMask) {
        // With both anchors at the centre and a width of 0, the strip has no width until ToastPlay
        // spreads the anchors.
        RectImageMask->SetAnchorMin(kSkillStripCentre);
        RectImageMask->SetAnchorMax(kSkillStripCentre);
        RectImageMask->SetSizeDelta({0.0f, ClosedMaskHeight});
    }
    if (RectCharacterPivot) RectCharacterPivot->SetLocalPosition({CharacterStartX, 0.0f, 0.0f});
    SetSkillText(TextSkillTitle, std::move(title));
    SetSkillText(TextSkillDescription, std::move(description));
}

engine::Task<void> ControlToastSkillItem::ToastPlay() {
    engine::Ref<ControlToastAsset> asset = toastAsset;
    if (!asset) co_return;
    engine::Sequence sequence = engine::tweens::NewSequence();
    if (RectImageMask) {
        // The anchors' x values go from 0.5 to 0 and to 1, so the strip widens from the centre to
        // its parent's full width in 0.1 s. Its height follows from 0.25 to 0.55 s.
        sequence.Insert(0.0f, SkillStripAnchorTween(*RectImageMask, true, {0.0f, 0.5f}, 0.1f));
        sequence.Insert(0.0f, SkillStripAnchorTween(*RectImageMask, false, {1.0f, 0.5f}, 0.1f));
        sequence.Insert(0.25f, SkillStripHeightTween(*RectImageMask, asset->MaskHeight, 0.3f));
    }
    sequence.InsertCallback(0.25f, [asset] {
        if (asset) asset->FadeIn();
    });
    if (RectCharacterPivot) {
        sequence.Insert(0.25f, engine::tweens::LocalMoveX(*RectCharacterPivot, 0.0f, 0.35f));
        // Starts just as the slide-in ends (0.25 + 0.35 = 0.6), so the two tweens never compete
        // for x; the slow drift lasts until 2 s.
        sequence.Insert(0.6f, engine::tweens::LocalMoveX(*RectCharacterPivot, 20.0f, 1.4f));
    }
    // A SkillTime of 2 closes the strip from 2 to 2.1 s. Below 0.55 this tween would overlap the
    // opening one on the same height.
    if (RectImageMask) sequence.Insert(asset->SkillTime, SkillStripHeightTween(*RectImageMask, 0.0f, 0.1f));
    asset->PlaySound();
    asset->PlayAnimation();
    auto played = sequence.WaitForCompletion();
    co_await played;
}

}  // namespace Tonvale::UI
