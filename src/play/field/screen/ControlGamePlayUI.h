#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlIngameGearVisualDecoration;

// The play screen's reference holder: the layers and shared objects every play widget is placed with.
// Every field is set in the template.
class ControlGamePlayUI : public engine::Component {
public:
    // A clip this short, or none, means the song's audio was lost.
    static constexpr float MIN_CLIP_LENGTH = 0.01f;

    // True when the song's source has no clip or one of at most MIN_CLIP_LENGTH seconds.
    bool IsNeedReloadAudio() const;
    // The optional debug text; setting it does nothing without a text in the template.
    std::string TextTest() const;
    void SetTextTest(std::string value);

    // The resume count-down digit and its backdrop.
    engine::Ref<engine::Image> ImageCountDown;
    engine::Ref<engine::Image> ImageCountBack;
    // The source that plays the song.
    engine::Ref<engine::AudioSource> AudioPlayer;
    // Behind the notes (stage actions and decorations), in front of them, and in front of the combo.
    engine::Ref<engine::RectTransform> RectViewportBack;
    engine::Ref<engine::RectTransform> RectViewportFront;
    engine::Ref<engine::RectTransform> RectComboFront;
    // The two judgement-line layers.
    engine::Ref<engine::RectTransform> RectSystemGradeLine;
    engine::Ref<engine::RectTransform> RectGradeLine;
    // The early/late sign's layer and the play-start line effect's.
    engine::Ref<engine::RectTransform> RectPlusMinus;
    engine::Ref<engine::RectTransform> RectAstraline;
    // Hidden parking place of loaded objects not shown yet.
    engine::Ref<engine::RectTransform> RectHiden;
    // The frame skinner that draws the play-field panel.
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
    // Parts used only by editing tools.
    engine::Ref<engine::RectTransform> RectEditor;
    engine::Ref<CButton> ButtonAutoClear;
    // The debug text behind TextTest; may be empty.
    engine::Ref<engine::Text> TextTestLabel;
};

}  // namespace Tonvale::UI
