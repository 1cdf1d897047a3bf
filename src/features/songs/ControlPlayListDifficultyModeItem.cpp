/*
 * Switches the two lock marks of one mode button on or off independently; a mark that is not bound
 * is skipped.
 */
#include "features/songs/ControlPlayListDifficultyModeItem.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlPlayListDifficultyModeItem::SetLockLevel(bool value) {
    if (ObjectLockLevel) ObjectLockLevel->SetActive(value);
}

void ControlPlayListDifficultyModeItem::SetLockUnPurchased(bool value) {
    if (ObjectLockUnPurchased) ObjectLockUnPurchased->SetActive(value);
}

}  // namespace Tonvale::UI
