/*
 * Shows a filter choice as on or off through its sprite, check mark and title colour, and passes
 * presses on to the handler given by SetOnClick.
 */
#include "features/album/scene/ControlReziAlbumFilterButton.h"

#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlReziAlbumFilterButton::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
        VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
        // The press leaves IsButtonOn alone; the handler's owner decides which buttons are on and
        // calls SetUIButton.
        if (onClick && FilterType) onClick(*FilterType);
    }));
}

void ControlReziAlbumFilterButton::SetUIButton(bool on) {
    IsButtonOn = on;
    SetUI();
}

void ControlReziAlbumFilterButton::SetUI() {
    if (ImageButton) ImageButton->SetSprite(IsButtonOn ? SpriteFilterActive : SpriteFilterDisable);
    if (ImageCheckBox) ImageCheckBox->SetEnabled(IsButtonOn);
    if (TextTitle) TextTitle->color = IsButtonOn ? colorSelected : colorUnselected;
}

}  // namespace Tonvale::UI
