/*
 * Shows the end-of-play banner in one call: it picks the sprite of the clear state, activates the
 * object, plays the matching sound and turns on the leading decoration rects. A state other than
 * the three tested here is silent and keeps just the first rect.
 */
#include "play/field/screen/ControlSuperAnim.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "play/field/actions/ClearState.h"

namespace Tonvale::UI {

void ControlSuperAnim::Play(int32_t clearState) {
    if (ImageAllPerfect && clearState >= 0 && static_cast<size_t>(clearState) < SpriteClears.size())
        ImageAllPerfect->SetSprite(SpriteClears[static_cast<size_t>(clearState)]);
    GetGameObject().SetActive(true);
    int32_t shown = 0;
    std::string sound;
    if (clearState == static_cast<int32_t>(ClearState::ALL_PERFECT)) {
        // `shown` is the last index to turn on, not a count: of seven rects, all perfect shows 0
        // to 6 and a full combo 0 to 4.
        shown = static_cast<int32_t>(ClearRectList.size()) - 1;
        sound = "sfx/sfx_allperfect";
    } else if (clearState == static_cast<int32_t>(ClearState::ALL_COMBO)) {
        shown = AllComboMaxIndex;
        sound = "sfx/sfx_allcombo";
    } else if (clearState == static_cast<int32_t>(ClearState::CLEAR)) {
        sound = "sfx/sfx_clear";
    }
    if (!sound.empty()) VodiVoza::UI::SceneManager::PlaySfx(sound);
    // Walks the whole list, so that rects left on by an earlier, better result are turned off.
    for (size_t i = 0; i < ClearRectList.size(); ++i)
        if (ClearRectList[i]) ClearRectList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) <= shown);
}

}  // namespace Tonvale::UI
