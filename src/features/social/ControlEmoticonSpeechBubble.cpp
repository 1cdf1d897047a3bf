/*
 * Shows an emoticon in a speech bubble that pops up at a target, waits and shrinks away. The call
 * with a target and a key checks the key, loads the view, moves the bubble and then starts the
 * animation in the overload without parameters. controlEmoticonBase keeps the view between calls,
 * and seq holds the one running animation.
 */
#include "features/social/ControlEmoticonSpeechBubble.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/social/ControlEmoticonList.h"
#include "play/field/view/hud/ControlEmoticonBase.h"

namespace Tonvale::UI {

void ControlEmoticonSpeechBubble::OnDestroy() {
    // The tweens work on the bubble's transform, so they must not outlive it.
    if (seq) seq.Kill();
}

engine::Task<void> ControlEmoticonSpeechBubble::ShowSpeechBubble(engine::Ref<engine::RectTransform> target, std::string key) {
    // The other player chooses the key: only an emoticon of the catalogue is loaded.
    if (!EmoticonCatalogue::IsEmoticonKey(key)) co_return;
    engine::Ref<ControlEmoticonSpeechBubble> self = this;
    co_await LoadEmoticonItem(key);
    if (!self) co_return;
    RectTarget = target;
    // Read after the load, so the bubble appears where the target is now. If the target is gone,
    // the bubble keeps its place.
    if (target) GetTransform().SetPosition(target->GetTransform().Position());
    if (controlEmoticonBase) ShowSpeechBubble();
}

engine::Task<void> ControlEmoticonSpeechBubble::LoadEmoticonItem(std::string key) {
    // The same emoticon shown again reuses its view: the animation's end hides only the bubble,
    // not the view inside it.
    if (controlEmoticonBase && controlEmoticonBase->GetGameObject().ActiveSelf() && controlEmoticonBase->EmoticonKey == key) co_return;
    engine::Ref<ControlEmoticonSpeechBubble> self = this;
    if (controlEmoticonBase) engine::Destroy(&controlEmoticonBase->GetGameObject());
    // Cleared before the wait; if the load fails it stays empty and no bubble is shown.
    controlEmoticonBase = nullptr;
    engine::GameObject& parent = RectEmoticon ? RectEmoticon->GetGameObject() : GetGameObject();
    auto view = co_await EmoticonCatalogue::LoadView(key, &parent);
    if (self) controlEmoticonBase = view;
}

void ControlEmoticonSpeechBubble::ShowSpeechBubble() {
    // A new call replaces a running animation, whose closing callback would otherwise hide the
    // bubble too early.
    if (seq) seq.Kill();
    if (!RectBubble) return;
    engine::GameObject& bubble = RectBubble->GetGameObject();
    bubble.SetActive(true);
    if (controlEmoticonBase) controlEmoticonBase->ShowEmoticon();
    engine::Transform& transform = RectBubble->GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Ref<engine::GameObject> shown = &bubble;
    // With durations of 0.2, 0.1 and 2 seconds, for example, shrinking starts at 2.3 and the
    // bubble is switched off at 2.5.
    const float shrinkAt = ScaleDuration + ScaleDefaultDuration + WaitDuration;
    seq = engine::tweens::NewSequence();
    seq.Insert(0.0f, engine::tweens::Scale(transform, ScaleUp, ScaleDuration))
        .Insert(ScaleDuration, engine::tweens::Scale(transform, ScaleDefault, ScaleDefaultDuration))
        .Insert(shrinkAt, engine::tweens::Scale(transform, 0.0f, ScaleDuration))
        .InsertCallback(shrinkAt + ScaleDuration, [shown] {
            if (shown) shown->SetActive(false);
        });
}

}  // namespace Tonvale::UI
