/*
 * Fills the item question: one icon on both sides, the holding before and after the cost, each
 * count written to its text and its shadow, then the question itself.
 */
#include "frame/popups/PopupUseItemYesNo.h"

#include <string>

#include "engine/ui/Image.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

void SetCount(const engine::Ref<CRichText>& text, int64_t value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

engine::Task<void> PopupUseItemYesNo::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUseItemYesNo>> popupArgs) {
    const auto* args = dynamic_cast<const PopupUseItemYesNoArgs*>(popupArgs.get());
    // Without arguments of this type the template's contents stay untouched.
    if (!args) co_return;
    for (const engine::Ref<engine::Image>& image : {ImageUseItemBefore, ImageUseItemAfter})
        if (image) image->SetSprite(Util::GetSpriteItemIcon(args->UseItemKey));
    const std::shared_ptr<Tonvale::User> user = Global::User();
    // With no user the holding counts as 0, so a cost of 5 shows 0 and -5.
    const int64_t held = user ? user->GetItemAmount(args->UseItemKey) : 0;
    const int64_t after = held - args->UseItemCost;
    SetCount(TxtUseItemBefore, held);
    SetCount(TxtUseItemBefore2, held);
    SetCount(TxtUseItemAfter, after);
    SetCount(TxtUseItemAfter2, after);
    ShowContent(args->Content);
}

}  // namespace Tonvale::UI
