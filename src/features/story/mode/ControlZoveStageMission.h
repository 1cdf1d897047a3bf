#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/story/ZoveStage.h"

class AnimationController;

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlZoveStageItem;
class SceneZoveStageSelect;

// The mission panel of a recallable stage: its candidate songs side by side, with the recall cost and the
// play cost in its title. It stays hidden until a recallable node is tapped and reuses its items.
class ControlZoveStageMission : public engine::Component {
public:
    static constexpr std::string_view clipName = "CTR_NOAHSTAGEMISSION";

    // Shows the panel at the first frame of its animation.
    void Open();
    // Fills the panel with the stage's candidates, waits for all of them and reveals it.
    engine::Task<void> SetupAsync(SceneZoveStageSelect& scene, Models::ZoveStage stage);
    engine::Task<void> close();

    // The items shown now, in the order of the candidates.
    std::vector<ControlZoveStageItem*> ShownItems() const;

    engine::Ref<engine::RectTransform> RectMain, RectScroll;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<::AnimationController> Animation;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<engine::HorizontalLayoutGroup> horizonParent;
    engine::Ref<engine::Image> ImageBlindLoading;
    std::vector<engine::Ref<ControlZoveStageItem>> StageItems;
    engine::Ref<ControlZoveStageItem> prefabStageItem;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
