/*
 * Drives a pack tab: its toggle state sets the look, and SetupAsync sets the picture and the count
 * badge. Awake connects the toggle's change event to OnToggle and registers the matching removal
 * as a subscription of the component.
 */
#include "features/lobby/achievement/ControlPackItem.h"

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "frame/assets/LoadAsset.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlPackItem::Awake() {
    self = GetGameObject().GetComponent<engine::Toggle>();
    if (!self) return;
    const int32_t listener = self->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
    // The removal captures the toggle by handle instead of going through this, and tests it in
    // case the toggle is gone first.
    AddSubscription(engine::Subscription([toggle = self, listener] {
        if (toggle) toggle->onValueChanged.RemoveListener(listener);
    }));
}

void ControlPackItem::OnToggle(bool on) {
    if (ImageToggle) ImageToggle->color = engine::Color{1.0f, 1.0f, 1.0f, on ? 1.0f : OffAlpha};
    if (ImageOnBack) ImageOnBack->GetGameObject().SetActive(on);
    if (on && AnimationToggle) AnimationToggle->Play();
}

engine::Task<void> ControlPackItem::SetupAsync(std::string packKey, bool, int32_t notice) {
    engine::Ref<ControlPackItem> owner = this;
    // Set before the load is awaited, so the key can be read while the picture is still loading.
    PackKey = packKey;
    self = GetGameObject().GetComponent<engine::Toggle>();
    // The key is lower-cased for the asset name: "Abc" gives "achievement_abc_tapped".
    VodiVoza::LoadAssetSprite sprite(engine::Format("achievement_{0}_tapped", engine::strings::ToLowerInvariant(packKey)));
    co_await sprite.Load();
    // The tab may have been destroyed during the load.
    if (!owner) co_return;
    if (ImageToggle) ImageToggle->SetSprite(sprite.Result);
    if (ImageNotice) ImageNotice->GetGameObject().SetActive(notice > 0);
    if (TextNotice) TextNotice->SetText(engine::Format("{0}", notice));
}

}  // namespace Tonvale::UI
