/*
 * Lets the player choose a sort key and direction, marking the current choice with a highlight.
 * SetupAsync loads the opener's values, places the mark and starts the opening zoom. A click on a
 * sort button changes orderType and Upper at once, while isChangeOrder turns true only through OK.
 * The opener must therefore look at isChangeOrder first, since a cancelled popup can hold changed
 * values.
 */
#include "features/songs/popups/PopupPlayListSort.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupPlayListSort::Awake() {
    for (std::size_t i = 0; i < ButtonSorts.size(); ++i) {
        // An empty entry is skipped but still counts, so the other buttons keep the index that
        // encodes their key and direction.
        if (!ButtonSorts[i]) continue;
        const auto index = static_cast<int32_t>(i);
        AddSubscription(ListenTo(*ButtonSorts[i], ButtonSorts[i]->onClick, [this, index] { OnClickSort(index); }));
    }
    if (ButtonCancel)
        AddSubscription(ListenTo(*ButtonCancel, ButtonCancel->onClick, [this] {
            SceneManager::PlaySfx("sfx/sfx_button_select");
            Close();
        }));
    if (ButtonOk)
        AddSubscription(ListenTo(*ButtonOk, ButtonOk->onClick, [this] {
            SceneManager::PlaySfx("sfx/sfx_button_select");
            isChangeOrder = true;
            Close();
        }));
    if (ButtonBG) AddSubscription(ListenTo(*ButtonBG, ButtonBG->onClick, [this] { Close(); }));
}

engine::Task<void> PopupPlayListSort::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayListSort>> popupArgs) {
    SceneManager::PlaySfx("sfx/sfx_drpdwn_open");
    // Cleared at each setup, so that an earlier OK cannot pass for a new one.
    isChangeOrder = false;
    if (const auto* args = dynamic_cast<const PopupPlayListSortArgs*>(popupArgs.get())) {
        orderType = args->orderType;
        Upper = args->Upper;
    }
    MoveSelected(ButtonIndexOf(orderType, Upper));
    if (RectMain) {
        RectMain->SetLocalScale(engine::Vector3::Zero());
        // Not awaited: the setup ends at once and the zoom from nothing to full size runs on.
        engine::tweens::Scale(*RectMain, 1.0f, OpenDuration).SetEase(engine::Ease::OutCubic);
    }
    co_return;
}

// Reverses ButtonIndexOf: index 5 gives key 5 / 2 = 2 and, being odd, descending; 2 * 2 + 1 leads
// back to 5.
void PopupPlayListSort::OnClickSort(int32_t index) {
    SceneManager::PlaySfx("sfx/sfx_button_select");
    Upper = index % 2 == 0;
    orderType = static_cast<PlayListSortType>(index / 2);
    MoveSelected(index);
}

void PopupPlayListSort::MoveSelected(int32_t index) {
    // A value outside the button list leaves the mark where it was; with eight buttons, 0 to 7 are
    // accepted.
    if (!ImageSelected || index < 0 || index >= static_cast<int32_t>(ButtonSorts.size())) return;
    const auto& button = ButtonSorts[static_cast<std::size_t>(index)];
    if (!button) return;
    ImageSelected->GetGameObject().GetTransform().SetPosition(button->GetGameObject().GetTransform().Position());
}

}  // namespace Tonvale::UI
