#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/songs/PlayListHelper.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI {

class ControlPlayListDifficultyModeItem;

// The ad-play difficulty and finger-mode selector: eight mode buttons in a thumb and a multi-finger group,
// one shown, locked by the ad-play rules. The owner binds the buttons.
class ControlAdPlayListDifficultyMode : public engine::Component {
public:
    static constexpr float handleMoveDuration = 0.2f;

    // Keeps the row; a row takes its mode and redraws the selector, none changes nothing else.
    void SetUIFromPlayList(std::shared_ptr<PlayListTrack> playListTrack);
    void MoveFingerModeHandle(bool isThumb);
    // A short toast naming the finger mode; not waited for.
    static void ShowToastMessageFingerMode(bool isThumb);

    int32_t CurrentMode() const { return currentMode; }
    const std::array<std::string_view, 8>& DifficultyTitle() const { return difficultyTitle; }

    // Position = mode.
    std::vector<engine::Ref<ControlPlayListDifficultyModeItem>> ControlPlayListDifficultyModeItemList;
    engine::Ref<engine::GameObject> RectThumbList;
    engine::Ref<engine::GameObject> RectMultiList;
    engine::Ref<engine::Transform> RectSelected;
    engine::Ref<engine::Button> ButtonChangeMode;
    engine::Ref<engine::Transform> ImageFingerModeHandle;
    engine::Ref<engine::Image> ImageFingerThumb;
    engine::Ref<engine::Image> ImageFingerMulti;
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    engine::Color colorUnselected{1.0f, 1.0f, 1.0f, 0.2f};

private:
    static constexpr const std::array<std::string_view, 8>& difficultyTitle = PlayListHelper::DifficultyTitle;

    int32_t currentMode = 0;
};

}  // namespace Tonvale::UI
