/*
 * Steps one image through a list of sprites at a fixed interval, then runs a stored callback
 * unless the component has gone meanwhile.
 */
#include "features/album/list/ControlSpriteSwapAction.h"

#include "engine/core/Task.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlSpriteSwapAction::InitSprite() {
    if (ImageSelf && !SpriteList.empty()) ImageSelf->SetSprite(SpriteList.front());
}

engine::Task<void> ControlSpriteSwapAction::SpriteSwapActionAsync() {
    engine::Ref<ControlSpriteSwapAction> self(this);
    // A copy, since the component may be destroyed during a delay and take SpriteList with it.
    const std::vector<std::shared_ptr<engine::Sprite>> frames = SpriteList;
    for (const auto& frame : frames) {
        if (!self) co_return;
        if (self->ImageSelf) {
            self->ImageSelf->SetSprite(frame);
            self->ImageSelf->SetNativeSize();
        }
        co_await engine::Delay(self->Duration);
    }
    if (self && self->actionOnFinish) self->actionOnFinish();
}

}  // namespace Tonvale::UI
