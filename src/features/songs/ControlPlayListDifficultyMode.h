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

// The difficulty selector: eight mode buttons in a thumb and a multi-finger list, one shown, with the
// finger-mode switch, lock marks per mode, the selection marker and the marker of a friend's choice.
// The owner binds the buttons and redraws it on every change of track, mode or lock state.
class ControlPlayListDifficultyMode : public engine::Component {
public:
    static constexpr float handleMoveDuration = 0.2f;
    static constexpr const std::array<std::string_view, 8>& difficultyTitle = PlayListHelper::DifficultyTitle;

    // Position = mode.
    std::vector<engine::Ref<ControlPlayListDifficultyModeItem>> ControlPlayListDifficultyModeItemList;
    engine::Ref<engine::GameObject> ObjectThumbList;
    engine::Ref<engine::GameObject> ObjectMultiList;
    engine::Ref<engine::Transform> SelectionMarker;
    engine::Ref<engine::Button> ButtonChangeMode;
    engine::Ref<engine::Transform> FingerModeHandle;
    engine::Ref<engine::Image> ImageThumb;
    engine::Ref<engine::Image> ImageMulti;
    engine::Ref<engine::Transform> FriendDifficultyMarker;
    engine::Ref<engine::Transform> FriendFingerModeMarker;
    engine::Color colorUnselected{1.0f, 1.0f, 1.0f, 0.2f};

    // Song select: greyed and marked by the row's lock types; an ad-play row opens modes 0 to 4.
    void SetUIFromPlayList(std::shared_ptr<PlayListTrack> playListTrack);
    // Screens outside song select: locked by the chart's own lock only.
    void SetUIFromNotPlayList(std::shared_ptr<PlayListTrack> playListTrack);
    // A friend room's guest: only the high modes are greyed and marked.
    void SetUIGuest(std::shared_ptr<PlayListTrack> playListTrack);
    // The course mode: every button open, `mode` selected.
    void SetUIDarkArea(int32_t mode);
    void SetFreindSelectedMode(int32_t frinedMode);
    // Tweens the switch's knob to the thumb or the multi-finger end.
    void MoveFingerModeHandle(bool isThumb);
    // A short toast naming the finger mode; not waited for.
    static void ShowToastMessageFingerMode(bool isThumb);

    // The parts of a selector that follow the selected mode, shared with the ad-play selector.
    struct SelectionParts {
        const std::vector<engine::Ref<ControlPlayListDifficultyModeItem>>& Items;
        engine::Transform* Marker;
        engine::GameObject* ThumbList;
        engine::GameObject* MultiList;
        engine::Transform* Handle;
        engine::Image* Thumb;
        engine::Image* Multi;
        engine::Color Unselected;
    };
    // Marker on the mode's button, the mode's finger list shown, the switch's knob and colours at its end.
    static void DrawSelection(const SelectionParts& parts, int32_t mode);
    // Tweens `handle` to the local position of `end` over handleMoveDuration.
    static void MoveHandle(engine::Transform* handle, const engine::Image* end);

    int32_t CurrentMode() const { return currentMode; }
    const std::array<std::string_view, 8>& DifficultyTitle() const { return difficultyTitle; }

private:
    // Keeps the row and takes its mode; false for no row.
    bool TakeRow(std::shared_ptr<PlayListTrack> playListTrack);
    ControlPlayListDifficultyModeItem* ItemOf(int32_t mode) const;
    // Title, image colour and title colour of one button.
    void DrawButton(int32_t mode, std::string_view title, engine::Color image, engine::Color text) const;
    // Marker, list, knob and switch colours after any of the drawings.
    void FinishDrawing();

    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    int32_t currentMode = 0;
};

}  // namespace Tonvale::UI
