/*
 * Fills one level row: the caller runs SetupAsync, which writes the name and share texts at once
 * and then waits for the badge picture. SetUISelected switches the highlight separately.
 */
#include "features/album/list/ControlAquaLevelDetailItem.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/localisation/L.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

std::string ControlAquaLevelDetailItem::LevelName(bool isThumb, int32_t level) {
    return L::Get(engine::Format(isThumb ? "aqua.level.thumb.{0}" : "aqua.level.multi.{0}", level));
}

std::string ControlAquaLevelDetailItem::ShareText(float percentage) {
    // The number is rounded first and ShareFormat then adds the label and percent sign, so 12.34
    // ends as "12.3%" after the label.
    return engine::Format(ShareFormat, L::Get("popup.aqualevelreachcount.rate"), engine::Format("{0:N1}", percentage));
}

engine::Task<void> ControlAquaLevelDetailItem::SetupAsync(bool isThumb, int32_t level, float percentage) {
    if (TextTitle) TextTitle->SetText(LevelName(isThumb, level));
    if (TextShare) TextShare->SetText(ShareText(percentage));
    if (!ControlAquaLevelImage) co_return;
    // The local reference lives in the coroutine frame, and no member is read after the wait.
    engine::Ref<UI::ControlAquaLevelImage> badge = ControlAquaLevelImage;
    co_await badge->LoadAquaLevel(isThumb, level);
}

void ControlAquaLevelDetailItem::SetUISelected(bool value) {
    if (RectSelected) RectSelected->GetGameObject().SetActive(value);
}

}  // namespace Tonvale::UI
