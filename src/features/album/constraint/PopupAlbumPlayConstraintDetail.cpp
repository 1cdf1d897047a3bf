/*
 * Shows a constraint's tooltip in two stages. Setup writes the texts while the bubble is inactive,
 * then a separate task waits for the hidden copy's layout, gives its size to the visible
 * background and switches the bubble on. The pivot offset depends on the finished background
 * height, so sizing has to come before placing.
 */
#include "features/album/constraint/PopupAlbumPlayConstraintDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupAlbumPlayConstraintDetail::Awake() {
    if (ButtonBack) {
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_button_close", 1.0f);
            Close();
        }));
    }
}

engine::Task<void> PopupAlbumPlayConstraintDetail::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlbumPlayConstraintDetail>> popupArgs) {
    const auto* args = dynamic_cast<const PopupAlbumPlayConstraintDetailArgs*>(popupArgs.get());
    if (args == nullptr) co_return;
    albumPlayConstraint = args->AlbumPlayConstraint;
    if (RectTooltip) {
        if (args->RectStart) RectTooltip->SetPosition(args->RectStart->Position());
        // Stays off until AnimationTooltipSize has sized it, so the bubble isn't seen at its old
        // size.
        RectTooltip->GetGameObject().SetActive(false);
    }
    const std::string title = albumPlayConstraint->Title();
    const std::string description = albumPlayConstraint->Description();
    for (CRichText* text : {TextTitle.Get(), TextTitleTrick.Get()})
        if (text != nullptr) text->SetText(title);
    for (CRichText* text : {TextDescription.Get(), TextDescriptionTrick.Get()})
        if (text != nullptr) text->SetText(description);
    // Setup doesn't wait for the sizing. The task is static and holds a Ref, so it can tell when
    // the popup has gone.
    VodiVoza::LoomTaskExtension::Run(AnimationTooltipSize(engine::Ref<PopupAlbumPlayConstraintDetail>(this)),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
    co_return;
}

engine::Task<void> PopupAlbumPlayConstraintDetail::AnimationTooltipSize(engine::Ref<PopupAlbumPlayConstraintDetail> self) {
    if (!self) co_return;
    if (self->RebuildLayout) {
        auto rebuild = self->RebuildLayout->RebuildAsync();
        co_await rebuild;
    }
    // Checked again because the popup may have been destroyed during the wait.
    if (!self || !self->RectBG || !self->RectTooltip) co_return;
    if (self->RectBGTrick) self->RectBG->SetSizeDelta({self->RectBGTrick->Width(), self->RectBGTrick->Height() + DefailtAddHeight});
    if (self->RectTooltipPivot)
        self->RectTooltipPivot->SetLocalPosition(
            GetTooltipPivotPosition(self->RectTooltip->LocalPosition(), self->RectBG->SizeDelta().y, Util::convertedWidth));
    self->RectTooltip->GetGameObject().SetActive(true);
}

engine::Vector3 PopupAlbumPlayConstraintDetail::GetTooltipPivotPosition(engine::Vector3 tooltip, float bgHeight, float width) {
    float x = 0.0f;
    // With a width of 1280 the limits are -490 and 490: a row at -600 shifts the pivot 150 right,
    // one at 600 shifts it 150 left.
    if (tooltip.x < -width * 0.5f + TooltipBasicWidthInterval)
        x = TooltipBasicWidthInterval;
    else if (tooltip.x > width * 0.5f - TooltipBasicWidthInterval)
        x = -TooltipBasicWidthInterval;
    // For a height of 200 this gives -120 above the middle and 120 elsewhere, y = 0 included.
    const float y = tooltip.y > 0.0f ? -(bgHeight * 0.5f) - TooltipBasicHeightInterval : bgHeight * 0.5f + TooltipBasicHeightInterval;
    return {x, y, 0.0f};
}

}  // namespace Tonvale::UI
