/*
 * Shows and hides a full-screen loading cover. BuildTemplate puts the objects together and leaves
 * them inactive; SetLoading then activates the cover, fills in picture and text and starts the
 * opening clip. CloseLoading waits for that clip, drops the picture and hands over to OnClose,
 * which runs the animation controller once more and then deactivates the cover. The handles to the
 * parts are tested before use, so a cover lacking one of them skips that step.
 */
#include "frame/scenes/ControlBackgroundLoading.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/util/Log.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kSceneLoadingClipPath = "anim/CTR_SCENELOADING";

engine::GameObject& StretchedLoadingChild(const char* name, engine::GameObject& parent) {
    auto child = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransformOf(*child)->Stretch();
    return *child;
}

}  // namespace

void ControlBackgroundLoading::Awake() { RectSelf = engine::RectTransformOf(GetGameObject()); }

void ControlBackgroundLoading::Update() { time += engine::Time::DeltaTime(); }

void ControlBackgroundLoading::SetLoading(std::string description, std::shared_ptr<engine::Sprite> spriteBG) {
    GetGameObject().SetActive(true);
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), -1.0f);
    if (RectBG) RectBG->GetGameObject().SetActive(true);
    if (ImageBG) {
        // The last picture goes first, so a call without a sprite shows the plain background and
        // not the picture of an earlier loading.
        ImageBG->SetSprite(nullptr);
        ImageBG->SetEnabled(false);
    }
    time = 0.0f;
    if (spriteBG && ImageBG) {
        ImageBG->SetEnabled(true);
        // Read before the sprite is moved away on the next line. The factor turns bounds into
        // layout size: a sprite with bounds of 19.2 by 10.8 gives 1920 by 1080.
        const engine::Vector2 size = spriteBG->Bounds() * 100.0f;
        ImageBG->SetSprite(std::move(spriteBG));
        if (engine::RectTransform* rect = ImageBG->GetRectTransform()) rect->SetSizeDelta(size);
        if (ResolutionBackground) ResolutionBackground->SetResolutionBackground();
    }
    if (TextDescription) TextDescription->SetText(std::move(description));
    if (AnimationController) StartTask(AnimationController->Play(1.0f, "", true, nullptr));
}

engine::Task<void> ControlBackgroundLoading::CloseLoading() {
    engine::Ref<ControlBackgroundLoading> self = this;
    // With MaxLoadingTime at 0 the time test passes at once, so in effect the wait is for the
    // animation controller alone. `self` is tested first because the condition may still be asked
    // after the cover is gone.
    engine::WaitUntil opened([self] {
        return !self || (self->time >= MaxLoadingTime && !(self->AnimationController && self->AnimationController->IsPlaying()));
    });
    co_await opened;
    if (!self) co_return;
    if (RectBG) RectBG->GetGameObject().SetActive(false);
    if (ImageBG) {
        ImageBG->SetEnabled(false);
        ImageBG->SetSprite(nullptr);
    }
    StartTask(OnClose());
}

engine::Task<void> ControlBackgroundLoading::OnClose() {
    engine::Ref<ControlBackgroundLoading> self = this;
    if (AnimationController) co_await AnimationController->Play(-1.0f, "", true, nullptr);
    co_await engine::NextFrame();
    // `self` is tested first: RectSelf is a member and can't be read once the component was
    // destroyed during the waits above.
    if (self && RectSelf) RectSelf->GetGameObject().SetActive(false);
}

void ControlBackgroundLoading::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& animation = root.AddComponent<engine::Animation>();
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(kSceneLoadingClipPath))
        animation.AddClip(clip, std::string(ClipName));
    else
        Log::Error("scene loading clip not found: {0}", kSceneLoadingClipPath);
    auto& controller = root.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    auto& loading = root.AddComponent<ControlBackgroundLoading>();
    loading.AnimationController = &controller;

    engine::GameObject& background = StretchedLoadingChild("RectBG", root);
    background.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 255);
    loading.RectBG = engine::RectTransformOf(background);
    // A child of the background, so switching RectBG off takes the picture with it.
    auto picture = engine::GameObject::CreateUI("ImageBG", &background);
    loading.ImageBG = &picture->AddComponent<engine::Image>();
    auto& fitting = picture->AddComponent<Tonvale::ResolutionBackground>();
    fitting.CheckX = true;
    fitting.CheckY = true;
    loading.ResolutionBackground = &fitting;

    engine::GameObject& text = StretchedLoadingChild("TextDescription", root);
    loading.TextDescription = &text.AddComponent<CRichText>();
    root.SetActive(false);
}

}  // namespace Tonvale::UI
