/*
 * Keeps the chosen finger set and shows the one button that matches it. A click on that button
 * selects the other set, then tells the owner through the stored callback.
 */
#include "features/songs/widgets/ControlModeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlModeUI::Awake() {
    // The visible button names the current set, so clicking thumb asks for multi (false) and
    // clicking multi asks for thumb (true).
    if (ButtonThumb) AddSubscription(ListenTo(*ButtonThumb, ButtonThumb->onClick, [this] { OnClickFinger(false); }));
    if (ButtonMulti) AddSubscription(ListenTo(*ButtonMulti, ButtonMulti->onClick, [this] { OnClickFinger(true); }));
    if (ObjectFestivalDescriptionThumb) ObjectFestivalDescriptionThumb->SetActive(Util::IsFestival());
    if (ObjectFestivalDescriptionMulti) ObjectFestivalDescriptionMulti->SetActive(Util::IsFestival());
}

// Doesn't run the callback, so the owner can set the state from outside without being notified.
void ControlModeUI::SetFingerMode(bool thumb) {
    isThumb = thumb;
    if (ButtonThumb) ButtonThumb->GetGameObject().SetActive(thumb);
    if (ButtonMulti) ButtonMulti->GetGameObject().SetActive(!thumb);
}

void ControlModeUI::OnClickFinger(bool toThumb) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    ControlPlayListDifficultyMode::ShowToastMessageFingerMode(toThumb);
    SetFingerMode(toThumb);
    // Runs after SetFingerMode, so IsThumb() already gives the new set inside the callback.
    if (actionChangeFingerMode) actionChangeFingerMode(toThumb);
}

}  // namespace Tonvale::UI
