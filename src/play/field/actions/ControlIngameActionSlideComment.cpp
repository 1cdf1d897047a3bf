/*
 * Feeds sliding comments to an effect object in answer to steps. Any step first sets the stage up
 * if isInit is false, and HIDE tears it down and clears isInit, so the next step sets it up again.
 * Pausing goes straight to the effect.
 */
#include "play/field/actions/ControlIngameActionSlideComment.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ControlSlideCommentEffect.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

engine::Task<void> ControlIngameActionSlideComment::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel,
                                                                 int32_t paramB) {
    if (!isInit) {
        isInit = true;
        ControlGamePlayUI* ui = notePanel ? notePanel->controlGamePlayUI.Get() : nullptr;
        // False keeps the local placement under the new parent; with no back layer the object
        // stays where it is.
        if (ui && ui->RectViewportBack) GetGameObject().SetParent(&ui->RectViewportBack->GetGameObject(), false);
        GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        GetGameObject().SetActive(true);
        // Needed after an earlier HIDE, which switched the effect object off.
        if (ControlSlideCommentEffect) ControlSlideCommentEffect->GetGameObject().SetActive(true);
    }
    if (paramB == static_cast<int32_t>(Slide_Comment::COMMENT_TEST1)) {
        if (ControlSlideCommentEffect) ControlSlideCommentEffect->ShowComment(TEST1);
    } else if (paramB == static_cast<int32_t>(Slide_Comment::HIDE)) {
        if (ControlSlideCommentEffect) {
            // Comments are cleared before the object goes inactive, so a later setup does not
            // bring old ones back.
            ControlSlideCommentEffect->HideAllComment();
            ControlSlideCommentEffect->GetGameObject().SetActive(false);
        }
        // Makes the following step activate both objects again. A HIDE that arrives first sets
        // everything up and takes it down within the same call.
        isInit = false;
        GetGameObject().SetActive(false);
    }
    co_return;
}

void ControlIngameActionSlideComment::StopAction() {
    if (ControlSlideCommentEffect) ControlSlideCommentEffect->SetPause(true);
}

void ControlIngameActionSlideComment::PlayAgain() {
    if (ControlSlideCommentEffect) ControlSlideCommentEffect->SetPause(false);
}

}  // namespace Tonvale::UI
