/*
 * Fills the popup that announces an unlocked home button and plays its clip both ways. SetupAsync
 * turns the button type into a picture and a localised name, plays the clip forwards and then
 * shows the close button. A click on that button runs CloseAnimated, which plays the same clip
 * backwards before the popup closes.
 */
#include "features/lobby/PopupUnlockHomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "frame/localisation/L.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

void ShowUnlockClose(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

}  // namespace

std::string_view PopupUnlockHomeButton::ContentNameKey(Tonvale::HomeButtonType type) {
    switch (type) {
        case Tonvale::HomeButtonType::DIRODIVOSHOP: return "scene.dirodivo.shop";
        case Tonvale::HomeButtonType::DARKAREA: return "scene.darkarea.title";
        case Tonvale::HomeButtonType::COLLECTION: return "scene.title.constellation";
        case Tonvale::HomeButtonType::ZOVE: return "scene.zove.title";
        case Tonvale::HomeButtonType::ROZEZUZ: return "scene.rozezuz.title";
        case Tonvale::HomeButtonType::REZI_ALBUM: return "scene.lanaalbum.title";
        default: return {};
    }
}

void PopupUnlockHomeButton::Awake() {
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { StartTask(CloseAnimated()); }));
}

engine::Task<void> PopupUnlockHomeButton::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUnlockHomeButton>> popupArgs) {
    // A null pointer and arguments of another type both give null here, and the popup is then left
    // as it was built.
    const auto* args = dynamic_cast<const PopupUnlockHomeButtonArgs*>(popupArgs.get());
    if (args == nullptr) co_return;
    engine::Ref<PopupUnlockHomeButton> self = this;
    ShowUnlockClose(ButtonClose, false);
    // The bounds check also covers a negative type, which becomes a huge size_t. With five
    // sprites, value 4 takes the last one and value 5 keeps the picture already set.
    const auto index = static_cast<size_t>(args->HomeButtonType);
    if (ImageButton && index < SpriteButtons.size()) ImageButton->SetSprite(SpriteButtons[index]);
    const std::string_view nameKey = ContentNameKey(args->HomeButtonType);
    // A type without a key skips the lookup, so both lines are formatted with an empty name.
    const std::string name = nameKey.empty() ? std::string() : L::Get(nameKey);
    if (TopTitle) TopTitle->SetText(L::Get("popup.asteguidecontentsunlock", name));
    if (BottomTitle) BottomTitle->SetText(L::Get("popup.asteguidecontentsaccesable", name));
    if (engine::Ref<::AnimationController> clip = AnimationUnlock) co_await clip->ForcePlay(1.0f, std::string(ClipName), true, nullptr);
    // The popup may be gone once the clip ends, hence the test. Without a clip the button appears
    // at once.
    if (self) ShowUnlockClose(self->ButtonClose, true);
}

engine::Task<void> PopupUnlockHomeButton::CloseAnimated() {
    engine::Ref<PopupUnlockHomeButton> self = this;
    // Hidden before the clip runs back, so a second click cannot start another close.
    ShowUnlockClose(ButtonClose, false);
    if (engine::Ref<::AnimationController> clip = AnimationUnlock) co_await clip->ForcePlay(-1.0f, std::string(ClipName), true, nullptr);
    if (self) self->Close();
}

}  // namespace Tonvale::UI
