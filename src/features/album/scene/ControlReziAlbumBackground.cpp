/*
 * Drives the backdrop's animation controller with one of two clips. InitBackground only sets a
 * clip up, while each coroutine force-plays its clip and ends when the controller's task does.
 * Without a controller all three do nothing.
 */
#include "features/album/scene/ControlReziAlbumBackground.h"

#include <string>

#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

void ControlReziAlbumBackground::InitBackground(bool isLunatic) {
    if (AnimationBG) AnimationBG->AnimationInit(1.0f, std::string(isLunatic ? ClipOn : ClipOff), 1.0f);
}

engine::Task<void> ControlReziAlbumBackground::AnimationLunaticOn() {
    if (!AnimationBG) co_return;
    auto step = AnimationBG->ForcePlay(1.0f, std::string(ClipOn), true, nullptr);
    co_await step;
}

engine::Task<void> ControlReziAlbumBackground::AnimationLunaticOff() {
    if (!AnimationBG) co_return;
    auto step = AnimationBG->ForcePlay(1.0f, std::string(ClipOff), true, nullptr);
    co_await step;
}

}  // namespace Tonvale::UI
