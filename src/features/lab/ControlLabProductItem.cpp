#include "features/lab/ControlLabProductItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/lab/IZuzuLabPackPreview.h"
#include "features/lab/RozezuzHelper.h"
#include "frame/util/Global.h"
#include "models/lab/LabProduct.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

engine::Task<void> ControlLabProductItem::SetupAsync(Models::LabProduct product, IZuzuLabPackPreview* owner, int32_t index) {
    labProduct = std::make_shared<const Models::LabProduct>(std::move(product));
    iZuzuLabPackPreview = owner;
    Index = index;
    const auto user = Global::User();
    IsLocked = !user || !user->GetPackUnlock(labProduct->RequiredPackID);
    if (TextTitle) TextTitle->SetText(labProduct->Name());
    if (ImageProduct) ImageProduct->color = engine::Color::White();
    if (RectCleared) RectCleared->SetActive(user && user->GetLabProductUnlock(labProduct->LabProductID));
    if (RectLinkedMelody) RectLinkedMelody->SetActive(false);
    RefreshAlarm();
    clickSelf.Dispose();
    if (ButtonSelf)
        clickSelf = ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (iZuzuLabPackPreview) iZuzuLabPackPreview->PreviewPack(Index);
        });
    co_return;
}

void ControlLabProductItem::RefreshAlarm() {
    if (RectAlarm && labProduct) RectAlarm->SetActive(Helper::RozezuzHelper::IsLabPorductShowAlarm(*labProduct));
}

void ControlLabProductItem::SetTransparent() {
    if (ImageProduct) ImageProduct->color = engine::Color{1, 1, 1, 0};
}

}  // namespace Tonvale::UI
