/*
 * Tears down the play HUD. Each widget's own game object is destroyed through its reference, which
 * also reaches widgets that no longer sit under the scouter. The versus variant removes its gauge
 * first and then takes the same path.
 */
#include "play/field/view/hud/ControlIngameScouter.h"

#include "engine/core/GameObject.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"

namespace Tonvale::UI {

void ControlIngameScouter::DestroyScouter() {
    for (engine::Component* widget :
         {static_cast<engine::Component*>(ControlIngameRate.Get()), static_cast<engine::Component*>(ControlIngameScore.Get()),
          static_cast<engine::Component*>(ControlIngameHp.Get()), static_cast<engine::Component*>(ControlIngameProgress.Get()),
          static_cast<engine::Component*>(ControlIngameTrackInfo.Get())})
        if (widget) engine::Destroy(&widget->GetGameObject());
    // Goes last, because the references read above are members of this component.
    engine::Destroy(&GetGameObject());
}

void ControlIngameScouterTessgridB::DestroyScouter() {
    if (ControlReziAlbumVersusHp) engine::Destroy(&ControlReziAlbumVersusHp->GetGameObject());
    // The base call also destroys this object, so the gauge has to be handled before it.
    ControlIngameScouter::DestroyScouter();
}

}  // namespace Tonvale::UI
