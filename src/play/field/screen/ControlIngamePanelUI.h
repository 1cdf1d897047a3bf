#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// Stand-in until the play screen lands: the play-field view's reference holder, here only the
// containers and corners that the note panel uses. All are set in the template.
class ControlIngamePanelUI : public engine::Component {
public:
    // The field; its inner field, whose bottom is the judgement line's height.
    engine::Ref<engine::RectTransform> RectViewPort;
    engine::Ref<engine::RectTransform> RectParent;
    // Parents of the lane lights, of the notes and of the hit effects.
    engine::Ref<engine::RectTransform> RectLanes;
    engine::Ref<engine::RectTransform> RectNoteParent;
    engine::Ref<engine::RectTransform> RectVfxs;
    // Per lane, the parent of its offset sign.
    std::vector<engine::Ref<engine::RectTransform>> RectJudgePanel;
    // The field's corners, which tell how it narrows on the screen.
    engine::Ref<engine::RectTransform> leftbot;
    engine::Ref<engine::RectTransform> rightbot;
    engine::Ref<engine::RectTransform> lefttop;
    engine::Ref<engine::RectTransform> righttop;
};

}  // namespace Tonvale::UI
