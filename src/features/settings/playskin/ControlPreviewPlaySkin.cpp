/*
 * Both kinds of preview run through one coroutine, which resizes the render target, picks the part
 * keys, awaits the field's load and then starts the note demo. IsNoteReady ties the steps
 * together: it is lowered before the load and raised as the last step. The canvas is detached from
 * its host during setup, so teardown has to destroy it explicitly.
 */
#include "features/settings/playskin/ControlPreviewPlaySkin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/Vector.h"
#include "engine/ui/Canvas.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

// Gives the part loader the key of every reward that is a play-skin part of the catalogue.
void PreviewTakeRewardParts(ControlIngamePlaySkinParts& parts, const std::vector<Models::RewardItem>& rewardList) {
    // Without a user there is no catalogue to look in, and the parts keep the default keys set
    // before this call.
    const std::shared_ptr<User> user = Global::User();
    if (!user) return;
    for (const Models::RewardItem& reward : rewardList) {
        // A reward supplies just its key; the category comes from the matching catalogue entry,
        // and a reward with no match is skipped.
        const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& entry) { return entry.Key == reward.Key(); });
        if (item && PlaySkinPartsHelper::IsPlaySkinCategory(item->Category)) parts.SetPlaySkinKey(item->Category, item->Key);
    }
}

}  // namespace

void ControlPreviewPlaySkin::Update() {
    if (ControlIngamePanelBase) ControlIngamePanelBase->PanelUINoteUpdate();
}

void ControlPreviewPlaySkin::OnDestroy() { DestoryCanvas(); }

// Clearing the reference after the destroy keeps a second call from destroying the canvas again.
void ControlPreviewPlaySkin::DestoryCanvas() {
    if (CamerePreview && CamerePreview->targetTexture) CamerePreview->targetTexture->Release();
    if (CanvasPreview) engine::Destroy(&CanvasPreview->GetGameObject());
    CanvasPreview = nullptr;
}

void ControlPreviewPlaySkin::SetSpinner(bool on) {
    if (ControlLoading) ControlLoading->SetLoading(on, LoadingType::BASIC);
}

engine::Task<void> ControlPreviewPlaySkin::SetupPreview(std::vector<Models::RewardItem> rewardList) {
    return SetupCore(engine::Ref<ControlPreviewPlaySkin>(*this), std::move(rewardList), false, false);
}

engine::Task<void> ControlPreviewPlaySkin::SetupDefaultPreview(bool isVertical) {
    return SetupCore(engine::Ref<ControlPreviewPlaySkin>(*this), {}, true, isVertical);
}

void ControlPreviewPlaySkin::PrepareCanvas(bool isDefault) {
    // Floats keep the fraction in the size ratios below: a CustomWidth of 300 with a design width
    // of 1000 and a converted width of 1500 gives 450.
    const float designWidth = static_cast<float>(Util::DefaultWidth());
    const float designHeight = static_cast<float>(Util::DefaultHeight());
    if (CamerePreview && CamerePreview->targetTexture) {
        CamerePreview->targetTexture->Release();
        // The casts drop any fraction, so 1920.6 becomes 1920 texels, while the scaler below keeps
        // the float.
        CamerePreview->targetTexture->Resize(static_cast<int32_t>(Util::convertedWidth), static_cast<int32_t>(Util::convertedHeight));
    }
    if (CanvsScaler) CanvsScaler->referenceResolution = {Util::convertedWidth, Util::convertedHeight};
    // The product's image is halved on whole design units; the default one takes the custom size.
    const engine::Vector2 size =
        isDefault ? engine::Vector2{CustomWidth * Util::convertedWidth / designWidth, CustomHeight * Util::convertedHeight / designHeight}
                  : engine::Vector2{Util::convertedWidth * static_cast<float>(Util::DefaultWidth() / 2) / designWidth,
                                    Util::convertedHeight * static_cast<float>(Util::DefaultHeight() / 2) / designHeight};
    if (RectPreviewRawImage) RectPreviewRawImage->SetSizeDelta(size);
    if (ControlIngamePanelBase) ControlIngamePanelBase->IsNoteReady = false;
    SetSpinner(true);
    if (CanvasPreview) CanvasPreview->GetGameObject().SetParent(nullptr);
}

// Static, with its arguments taken by value, so that the coroutine frame owns the handle and the
// rewards across the await instead of relying on a bare this pointer.
engine::Task<void> ControlPreviewPlaySkin::SetupCore(engine::Ref<ControlPreviewPlaySkin> self, std::vector<Models::RewardItem> rewardList,
                                                     bool isDefault, bool isVertical) {
    if (!self) co_return;
    self->PrepareCanvas(isDefault);
    engine::Ref<ControlIngamePanel> preview = self->ControlIngamePanelBase;
    if (preview) {
        preview->SetPanelUserConfigs(isDefault ? isVertical : UserConfigs::PanelVertical.Value());
        if (ControlIngamePlaySkinParts* parts = preview->ControlIngamePlaySkinParts.Get()) {
            // Defaults go first; in the reverse order they would overwrite the keys taken from the
            // rewards.
            parts->SetDefaultPlaySkinKey();
            if (!isDefault) PreviewTakeRewardParts(*parts, rewardList);
        }
        co_await preview->SetupPlaySkinUiAsync();
    }
    // The component may have been destroyed during the load, so the handle is tested again before
    // its members are touched.
    if (!self) co_return;
    if (preview) {
        preview->SetViewPanel();
        preview->ResetNoteUpdate();
    }
    // Outside the preview check, so the spinner also stops when no panel is assigned.
    self->SetSpinner(false);
    if (preview) preview->IsNoteReady = true;
}

}  // namespace Tonvale::UI
