/*
 * Declares a list row that keeps its own copy of a track, and its position, beside the widgets
 * that show it.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {
class CButton;
}

namespace engine {
class Image;
class Text;
}  // namespace engine

// One track of a pack's unlock list.
class ControlUnlockPackTrackItem : public engine::Component {
public:
    engine::Ref<engine::Text> TextIndex;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<Tonvale::UI::CButton> ButtonSelf;
    engine::Ref<engine::Image> ImageSelected;

    // Empty until Setup has run, so test it before reading; index is 0 until then and can't tell
    // an unfilled row from the first.
    std::optional<Tonvale::Models::Track> track;
    int32_t index = 0;

    void Setup(const Tonvale::Models::Track& track, int32_t index);
    void Selected(bool selected);
};
