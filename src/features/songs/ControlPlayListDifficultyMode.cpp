/*
 * Draws the mode buttons in one of four ways, each with its own rule for greying and lock marks,
 * then finishes through the same selection step. The three row drawings first go through TakeRow,
 * which stores the row and its mode; SetUIDarkArea takes the mode directly. FinishDrawing hands
 * the component's parts to the static DrawSelection, which places the marker, shows one finger
 * list and moves the knob. SetFreindSelectedMode compares against the stored mode, so it has to be
 * called again after a drawing changes that mode.
 */
#include "features/songs/ControlPlayListDifficultyMode.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListTrack.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"

namespace Tonvale::UI {

namespace {

// Also the bound for the row's per-mode data and the title table, which the loops index without a
// check; only the button list is checked, in ItemOf.
constexpr int32_t SelectorModeCount = 8;
// Modes 0 to 4 are the low modes, 5 to 7 the high ones; the guest drawing uses the same border.
constexpr int32_t LastAdOpenMode = 4;
constexpr float kFingerModeToastSeconds = 0.2f;

}  // namespace

bool ControlPlayListDifficultyMode::TakeRow(std::shared_ptr<PlayListTrack> playListTrack) {
    // Stored even when null; currentMode then keeps its earlier value and the caller returns
    // without drawing.
    currentPlayListTrack = std::move(playListTrack);
    if (!currentPlayListTrack) return false;
    currentMode = currentPlayListTrack->CurrentMode;
    return true;
}

ControlPlayListDifficultyModeItem* ControlPlayListDifficultyMode::ItemOf(int32_t mode) const {
    const auto slot = static_cast<std::size_t>(mode);
    // A negative mode or a list with fewer buttons gives null, so the drawings skip that button
    // instead of reading past the list.
    if (mode < 0 || slot >= ControlPlayListDifficultyModeItemList.size()) return nullptr;
    return ControlPlayListDifficultyModeItemList[slot].Get();
}

void ControlPlayListDifficultyMode::DrawButton(int32_t mode, std::string_view title, engine::Color image, engine::Color text) const {
    ControlPlayListDifficultyModeItem* item = ItemOf(mode);
    if (item == nullptr) return;
    if (item->TextTitle) {
        item->TextTitle->SetText(std::string(title));
        item->TextTitle->color = text;
    }
    if (item->Image) item->Image->color = image;
}

void ControlPlayListDifficultyMode::SetUIFromPlayList(std::shared_ptr<PlayListTrack> playListTrack) {
    if (!TakeRow(std::move(playListTrack))) return;
    const PlayListTrack& row = *currentPlayListTrack;
    for (int32_t mode = 0; mode < SelectorModeCount; ++mode) {
        const auto slot = static_cast<std::size_t>(mode);
        PlayListMapLockType lockType = row.GetPlayListMapLockTypeFromMode(mode);
        // A difficulty below 1 means the mode has no chart: the button gets the NONE title on a
        // faint image, yet its lock marks are still set from the row's lock type below.
        if (row.Difficultys[slot] < 1) {
            DrawButton(mode, PlayListHelper::NONE, colorUnselected, engine::Color::White());
        } else {
            bool greyed = !row.IsCanPlay[slot];
            // An ad play opens the low modes.
            if (row.IsAdTrack && mode <= LastAdOpenMode) {
                // Both colour and marks are overridden: on an ad row a locked mode 3 with a chart
                // is drawn white with type NONE, while mode 5 keeps its own lock.
                greyed = false;
                lockType = PlayListMapLockType::NONE;
            }
            DrawButton(mode, difficultyTitle[slot], engine::Color::White(), greyed ? colorUnselected : engine::Color::White());
        }
        if (ControlPlayListDifficultyModeItem* item = ItemOf(mode)) {
            item->SetLockLevel(PlayListHelper::IsLockLevel(lockType));
            item->SetLockUnPurchased(PlayListHelper::IsLockCanNotPlay(lockType));
        }
    }
    FinishDrawing();
}

void ControlPlayListDifficultyMode::SetUIFromNotPlayList(std::shared_ptr<PlayListTrack> playListTrack) {
    if (!TakeRow(std::move(playListTrack))) return;
    const PlayListTrack& row = *currentPlayListTrack;
    for (int32_t mode = 0; mode < SelectorModeCount; ++mode) {
        const bool chart = row.Difficultys[static_cast<std::size_t>(mode)] >= 1;
        // One answer drives both the title colour and the level mark, also for a mode without a
        // chart.
        const bool locked = PlayListHelper::IsLockFromNotPlayList(row, mode);
        DrawButton(mode, chart ? difficultyTitle[static_cast<std::size_t>(mode)] : PlayListHelper::NONE,
                   chart ? engine::Color::White() : colorUnselected, locked ? colorUnselected : engine::Color::White());
        if (ControlPlayListDifficultyModeItem* item = ItemOf(mode)) item->SetLockLevel(locked);
    }
    FinishDrawing();
}

void ControlPlayListDifficultyMode::SetUIGuest(std::shared_ptr<PlayListTrack> playListTrack) {
    if (!TakeRow(std::move(playListTrack))) return;
    const PlayListTrack& row = *currentPlayListTrack;
    for (int32_t mode = 0; mode < SelectorModeCount; ++mode) {
        const auto slot = static_cast<std::size_t>(mode);
        const bool high = mode > LastAdOpenMode;
        const bool chart = row.Difficultys[slot] >= 1;
        const PlayListMapLockType lockType = row.GetPlayListMapLockTypeFromMode(mode);
        if (!chart) {
            DrawButton(mode, PlayListHelper::NONE, colorUnselected, engine::Color::White());
        } else {
            // IsCanPlay only matters above mode 4 here: when it is false, mode 3 stays white and
            // mode 5 is greyed.
            const bool greyed = !row.IsCanPlay[slot] && high;
            DrawButton(mode, difficultyTitle[slot], engine::Color::White(), greyed ? colorUnselected : engine::Color::White());
        }
        if (ControlPlayListDifficultyModeItem* item = ItemOf(mode)) {
            item->SetLockLevel(high && PlayListHelper::IsLockLevel(lockType));
            item->SetLockUnPurchased(high && PlayListHelper::IsLockCanNotPlay(lockType));
        }
    }
    FinishDrawing();
}

// No row is involved: the one kept from an earlier drawing stays, and just the selected mode
// changes.
void ControlPlayListDifficultyMode::SetUIDarkArea(int32_t mode) {
    currentMode = mode;
    for (int32_t i = 0; i < SelectorModeCount; ++i)
        DrawButton(i, difficultyTitle[static_cast<std::size_t>(i)], engine::Color::White(), engine::Color::White());
    FinishDrawing();
}

void ControlPlayListDifficultyMode::FinishDrawing() {
    DrawSelection({ControlPlayListDifficultyModeItemList, SelectionMarker.Get(), ObjectThumbList.Get(), ObjectMultiList.Get(),
                   FingerModeHandle.Get(), ImageThumb.Get(), ImageMulti.Get(), colorUnselected},
                  currentMode);
}

// Works from the given parts and reads no component state. A mode without a button leaves the
// marker where it is but still switches the list and the knob.
void ControlPlayListDifficultyMode::DrawSelection(const SelectionParts& parts, int32_t mode) {
    const auto slot = static_cast<std::size_t>(mode);
    ControlPlayListDifficultyModeItem* item = mode >= 0 && slot < parts.Items.size() ? parts.Items[slot].Get() : nullptr;
    const auto placeMarker = [&] {
        if (parts.Marker && item) parts.Marker->SetPosition(item->GetGameObject().GetTransform().Position());
    };
    placeMarker();
    if (parts.Marker) parts.Marker->GetGameObject().SetActive(true);
    const bool thumb = PlayListHelper::IsThumbByMode(mode);
    if (parts.ThumbList) parts.ThumbList->SetActive(thumb);
    if (parts.MultiList) parts.MultiList->SetActive(!thumb);
    // The lists' visibility changed: place the marker on the shown button.
    placeMarker();
    MoveHandle(parts.Handle, thumb ? parts.Thumb : parts.Multi);
    if (parts.Thumb) parts.Thumb->color = thumb ? engine::Color::White() : parts.Unselected;
    if (parts.Multi) parts.Multi->color = thumb ? parts.Unselected : engine::Color::White();
}

void ControlPlayListDifficultyMode::MoveFingerModeHandle(bool isThumb) {
    // Moves the knob alone; the finger lists, colours and currentMode are left as they are.
    MoveHandle(FingerModeHandle.Get(), (isThumb ? ImageThumb : ImageMulti).Get());
}

void ControlPlayListDifficultyMode::MoveHandle(engine::Transform* handle, const engine::Image* end) {
    if (!handle || !end) return;
    // The target is a local position, so the handle and the end images need the same parent space
    // for the knob to land on it.
    engine::tweens::LocalMove(*handle, end->GetGameObject().GetTransform().LocalPosition(), handleMoveDuration)
        .SetEase(engine::Ease::OutCubic);
}

void ControlPlayListDifficultyMode::ShowToastMessageFingerMode(bool isThumb) {
    VodiVoza::LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(
        ToastMessage(isThumb ? "Thumb Mode" : "Multi Finger Mode", kFingerModeToastSeconds)));
}

void ControlPlayListDifficultyMode::SetFreindSelectedMode(int32_t frinedMode) {
    const bool friendThumb = PlayListHelper::IsThumbByMode(frinedMode);
    // A friend in the other finger mode has picked a button in the list that is not shown, so the
    // mark goes on the switch's end instead. Each branch hides the other marker, which keeps the
    // two from showing together.
    if (friendThumb != PlayListHelper::IsThumbByMode(currentMode)) {
        if (FriendDifficultyMarker) FriendDifficultyMarker->GetGameObject().SetActive(false);
        if (!FriendFingerModeMarker) return;
        FriendFingerModeMarker->GetGameObject().SetActive(true);
        const engine::Ref<engine::Image>& finger = friendThumb ? ImageThumb : ImageMulti;
        if (finger) FriendFingerModeMarker->SetPosition(finger->GetGameObject().GetTransform().Position());
        return;
    }
    if (FriendFingerModeMarker) FriendFingerModeMarker->GetGameObject().SetActive(false);
    if (!FriendDifficultyMarker) return;
    FriendDifficultyMarker->GetGameObject().SetActive(true);
    if (ControlPlayListDifficultyModeItem* item = ItemOf(frinedMode))
        FriendDifficultyMarker->SetPosition(item->GetGameObject().GetTransform().Position());
}

}  // namespace Tonvale::UI
