/*
 * Shows one constraint as a row and opens its detail popup on a click. Setup stores a copy of the
 * constraint, and both SetIngameValue and the popup work from that copy, so they do nothing before
 * the first Setup.
 */
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/PopupAlbumPlayConstraintDetail.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlReziAlbumPlayConstraintItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ShowPlayConstraintDetail(); }));
}

void ControlReziAlbumPlayConstraintItem::Setup(const Models::AlbumPlayConstraint& constraint) {
    // SetIngameValue never hides the marker of a counter row, so a reused row has to start with it
    // off.
    if (RectAlert) RectAlert->GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    albumPlayConstraint = constraint;
    if (TextValue) TextValue->SetText(Helper::ReziAlbumHelper::GetPlayConstraintValueString(constraint));
    // The load is started without being awaited, so the row is active with its text set before the
    // icon arrives.
    if (ImageLoader)
        VodiVoza::LoomTaskExtension::Run(
            ImageLoader->LoadImageFromKey(engine::Format("rezi_album.constraint.icon.{0}", constraint.ConditionKey)),
            VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlReziAlbumPlayConstraintItem::HideItem() { GetGameObject().SetActive(false); }

void ControlReziAlbumPlayConstraintItem::SetIngameValue(int32_t value) {
    if (!albumPlayConstraint) return;
    using Helper::ReziAlbumHelper;
    const std::string& key = albumPlayConstraint->ConditionKey;
    const int32_t threshold = albumPlayConstraint->ConditionValue1;
    if (key == ReziAlbumHelper::CONSTRAINT_MISS_COUNT || key == ReziAlbumHelper::CONSTRAINT_GREAT_UNDER_COUNT ||
        key == ReziAlbumHelper::CONSTRAINT_GOOD_UNDER_COUNT) {
        // With 12 left of 20 the text is "12/20" and the marker is untouched; at 10 it appears.
        if (TextValue) TextValue->SetText(engine::Format("{0}/{1}", value, threshold));
        // Once shown, the marker stays for the rest of the play.
        if (value <= minAlertCount && RectAlert) RectAlert->GetGameObject().SetActive(true);
    } else if (key == ReziAlbumHelper::CONSTRAINT_RATE_OVER) {
        // Unlike a counter's, this marker goes off again once the rate recovers; a rate equal to
        // the threshold counts as met. The text shows the threshold and not the current rate:
        // 950000 gives "95.00%".
        if (RectAlert) RectAlert->GetGameObject().SetActive(value < threshold);
        if (TextValue) TextValue->SetText(engine::Format("{0:f2}%", static_cast<float>(threshold) * 0.0001f));
    }
}

void ControlReziAlbumPlayConstraintItem::ShowPlayConstraintDetail() {
    if (!albumPlayConstraint) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_button", 1.0f);
    PopupManager::ShowPopup<PopupAlbumPlayConstraintDetail>(PopupAlbumPlayConstraintDetailArgs(*albumPlayConstraint, RectSelf), false,
                                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
