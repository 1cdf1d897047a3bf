#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/screen/IRebuild.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// Rebuilds the layout of its rect and of further rects at once, where a text changes a panel's size:
// at the end of the frame it is shown in, and at once when it is hidden.
class RectRebuildLayout : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> RectRebuild;
    engine::TaskHandle ienumerator;  // not used
    UI::IRebuild* IRebuild = nullptr;
    std::function<void()> RebuildAction;

    // Its own rect, then each of RectRebuild in order; then IRebuild and RebuildAction when set.
    void Rebuild();
    // Rebuilds at the end of the current frame.
    engine::Task<void> RebuildAsync();
    // A component's IRebuild is called only while the component exists.
    void InitRebuild(UI::IRebuild& rebuild);
    void InitRebuild(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override { Rebuild(); }

private:
    static engine::Task<void> RebuildAtEndOfFrame(engine::Ref<RectRebuildLayout> self);

    engine::Ref<engine::Component> rebuildOwner;
    bool rebuildOwned = false;
};

}  // namespace Tonvale::UI
