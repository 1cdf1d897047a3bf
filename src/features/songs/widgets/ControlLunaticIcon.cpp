/*
 * Drives the icon through an animation controller and switches its shine object on or off.
 * InitLunaticIcon puts the icon at the end of a clip at once, while the two coroutines force the
 * clip to play and finish when it does. Each path takes its clip from ClipName, and a missing
 * controller turns it into a no-op.
 */
#include "features/songs/widgets/ControlLunaticIcon.h"

#include "engine/core/GameObject.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {
constexpr float kLunaticToastSeconds = 0.5f;
}  // namespace

// The strings are spelled like the enumerators, and the controller finds its clip by them, so
// rename neither side alone.
std::string ControlLunaticIcon::ClipName(AnimationLunaticType type) {
    return type == AnimationLunaticType::SCENE_LANAALBUM_LUNATIC_ICON_ON ? "SCENE_LANAALBUM_LUNATIC_ICON_ON"
                                                                         : "SCENE_LANAALBUM_LUNATIC_ICON_OFF";
}

void ControlLunaticIcon::InitLunaticIcon(bool isLunatic) {
    if (!AnimationController) return;
    AnimationController->AnimationInit(1.0f, ClipName(isLunatic ? AnimationLunaticType::SCENE_LANAALBUM_LUNATIC_ICON_ON
                                                                : AnimationLunaticType::SCENE_LANAALBUM_LUNATIC_ICON_OFF),
                                       1.0f);
}

engine::Task<void> ControlLunaticIcon::AnimationLunaticOn() {
    // The toast is started, not awaited, so it runs beside the clip and appears even when there is
    // no controller.
    VodiVoza::LoomTaskExtension::Run(
        ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("scene.playlist.lunatictoast"), kLunaticToastSeconds)));
    // The member hides the class of the same name, hence the leading :: in the type.
    engine::Ref<::AnimationController> controller = AnimationController;
    if (!controller) co_return;
    auto play = controller->ForcePlay(1.0f, ClipName(AnimationLunaticType::SCENE_LANAALBUM_LUNATIC_ICON_ON), true, nullptr);
    co_await play;
}

engine::Task<void> ControlLunaticIcon::AnimationLunaticOff() {
    engine::Ref<::AnimationController> controller = AnimationController;
    if (!controller) co_return;
    auto play = controller->ForcePlay(1.0f, ClipName(AnimationLunaticType::SCENE_LANAALBUM_LUNATIC_ICON_OFF), true, nullptr);
    co_await play;
}

void ControlLunaticIcon::SetShine(bool value) {
    if (ObjectShine) ObjectShine->SetActive(value);
}

}  // namespace Tonvale::UI
