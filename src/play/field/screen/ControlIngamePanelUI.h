#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class UiParticles;
}  // namespace engine

namespace Tonvale::UI {

// The play-field view's containers, all set in the template.
class ControlIngamePanelUI : public engine::Component {
public:
    // The field: its width is the playable width, its rotation the tilt.
    engine::Ref<engine::RectTransform> RectViewPort;
    // The inner field; its bottom offset is the grade line's height above the field's bottom.
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<engine::RectTransform> RectGradeLine;
    // Marker of the judgement line; shown only by the customise popup.
    engine::Ref<engine::RectTransform> RectSystemGradeLine;
    // Area of the offset signs.
    engine::Ref<engine::RectTransform> RectPlusMinus;
    // Parents of the lane lights, of the notes and of the hit effects, and the hit effects' back layer.
    engine::Ref<engine::RectTransform> RectLanes;
    engine::Ref<engine::RectTransform> RectNoteParent;
    engine::Ref<engine::RectTransform> RectVfxs;
    engine::Ref<engine::RectTransform> RectHitEffect;
    // Per lane, the parent of its offset sign.
    std::vector<engine::Ref<engine::RectTransform>> RectJudgePanel;
    // Hidden parking place of loaded skin parts.
    engine::Ref<engine::RectTransform> RectHiden;
    // Parent of the pulse visual in previews.
    engine::Ref<engine::RectTransform> RectCircle;
    // Places of the scouter, its progress bar, its track info and the combo/judgement part.
    engine::Ref<engine::RectTransform> RectScouter;
    engine::Ref<engine::RectTransform> RectProgress;
    engine::Ref<engine::RectTransform> RectTrackinfo;
    engine::Ref<engine::RectTransform> RectGradeCombo;
    // Sticker layers in front of and behind the field.
    engine::Ref<engine::RectTransform> RectViewportFront;
    engine::Ref<engine::RectTransform> RectViewportBack;
    engine::Ref<engine::RectTransform> RectComboFront;
    engine::Ref<engine::RectTransform> RectAstraline;
    // The field's corners, which tell how it narrows on the screen; effect assets attach to the bottom ones.
    engine::Ref<engine::RectTransform> leftbot;
    engine::Ref<engine::RectTransform> rightbot;
    engine::Ref<engine::RectTransform> lefttop;
    engine::Ref<engine::RectTransform> righttop;
    // The laser lanes: one particle system a lane and the UI wrappers that draw them.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleNotePanel;
    std::vector<engine::Ref<engine::UiParticles>> PanelUIParticleList;
    engine::Ref<engine::Image> ImageBackground;
    engine::Ref<engine::Image> ImageNotePanel;
    engine::Ref<engine::Image> ImageRectLeft;
    engine::Ref<engine::Image> ImageRectRight;
};

}  // namespace Tonvale::UI
