/*
 * Shows which finger mode is active and the player's level in it. SetUI is the redraw path: it
 * stores the mode, tints the two icons, loads the badge and slides the handle. A click on the
 * switch changes nothing here by itself; it calls the action given to InitAquaLevel, whose owner
 * is expected to come back through SetUI.
 */
#include "features/album/list/ControlReziAlbumAquaLevel.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/PopupReziAlbumAquaLevelDetail.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlReziAlbumAquaLevel::Start() {
    if (ButtonFingerMode)
        AddSubscription(ButtonFingerMode->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // The action is read at click time, so InitAquaLevel may run before or after Start;
            // without one the click does nothing.
            if (actionChangeFingerMode) actionChangeFingerMode();
        }));
    if (!ButtonDetail) return;
    ButtonDetail->GetGameObject().SetActive(Helper::ReziAlbumHelper::IsAquaLevelDetailOpen());
    AddSubscription(ButtonDetail->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickDeatil(); }));
}

void ControlReziAlbumAquaLevel::SetUI(bool isThumb) {
    // Stored first because LoadAquaLevel and the detail popup read the member, not the parameter.
    isThumbMode = isThumb;
    if (ImageFingerThumb) ImageFingerThumb->color = isThumb ? engine::Color::White() : colorHide;
    if (ImageFingerMulti) ImageFingerMulti->color = isThumb ? colorHide : engine::Color::White();
    LoadAquaLevel();
    MoveFingerModeHandle(isThumb);
}

void ControlReziAlbumAquaLevel::LoadAquaLevel() {
    const auto user = Global::User();
    // Without a user or profile there is no level to read, so the badge stays as it was.
    if (!ControlAquaLevelImage || !user || !user->Profile()) return;
    const int32_t level = isThumbMode ? user->Profile()->AquaThumbLevel : user->Profile()->AquaMultiLevel;
    VodiVoza::LoomTaskExtension::Run(ControlAquaLevelImage->LoadAquaLevel(isThumbMode, level), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlReziAlbumAquaLevel::MoveFingerModeHandle(bool isThumb) {
    engine::Image* target = isThumb ? ImageFingerThumb.Get() : ImageFingerMulti.Get();
    if (!ImageFingerModeHandle || !target) return;
    // The goal is the icon's local position, which is right for the handle only while both share
    // the same parent space.
    tweenHandle = engine::tweens::LocalMove(ImageFingerModeHandle->GetTransform(), target->GetTransform().LocalPosition(), handleMoveDuration);
    tweenHandle.SetEase(engine::Ease::OutCubic);
}

void ControlReziAlbumAquaLevel::OnClickDeatil() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_open");
    PopupManager::ShowPopup<PopupReziAlbumAquaLevelDetail>(PopupReziAlbumAquaLevelDetailArgs(isThumbMode), true,
                                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
