/*
 * Forces layouts to rebuild and then tells the listeners, so that they read the new sizes.
 * Enabling the component starts a task that waits for the end of the frame, while disabling it
 * rebuilds directly.
 */
#include "ui/kit/screen/RectRebuildLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

void RectRebuildLayout::Rebuild() {
    if (engine::RectTransform* self = engine::RectTransformOf(GetGameObject()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*self);
    for (const auto& rect : RectRebuild)
        if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // A component is called only while its Ref still holds; an IRebuild that is no component has
    // no lifetime to check and must outlive this object or be replaced.
    if (IRebuild && (!rebuildOwned || rebuildOwner)) IRebuild->RebuildAction();
    if (RebuildAction) RebuildAction();
}

engine::Task<void> RectRebuildLayout::RebuildAsync() { return RebuildAtEndOfFrame(engine::Ref<RectRebuildLayout>(this)); }

// Static and holding a Ref, because the object may be destroyed during the wait; the task then
// ends without touching it.
engine::Task<void> RectRebuildLayout::RebuildAtEndOfFrame(engine::Ref<RectRebuildLayout> self) {
    co_await engine::EndOfFrame();
    if (self) self->Rebuild();
}

void RectRebuildLayout::InitRebuild(UI::IRebuild& rebuild) {
    IRebuild = &rebuild;
    auto* component = dynamic_cast<engine::Component*>(&rebuild);
    rebuildOwner = component;
    // Tells an owner that was destroyed from one that never was a component, as rebuildOwner is
    // null in both cases.
    rebuildOwned = component != nullptr;
}

void RectRebuildLayout::InitRebuild(std::function<void()> action) { RebuildAction = std::move(action); }

void RectRebuildLayout::OnEnable() {
    VodiVoza::LoomTaskExtension::Run(RebuildAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
