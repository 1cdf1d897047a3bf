/*
 * Builds the sticker obtain popup's object tree in code and registers it as a template. The
 * builder creates child objects under the given root and stores pointers to them in the popup's
 * fields, so the popup component finds its controls already wired. Parts that fade go through the
 * same helper as the sticker panel, and the touch blocker is built last. Registration also hands
 * the registry on to the panel's own templates, so one call covers both sets.
 */
#include "features/settings/stickers/StickerTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/settings/stickers/ControlObtainButton.h"
#include "features/settings/stickers/PopupObtainSticker.h"
#include "features/settings/stickers/StickerSettingLayout.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Stickers {

namespace {

::AnimationController& StickerAnimated(engine::GameObject& object, std::string_view clipName, float length) {
    return UI::StickerSettingLayout::FadeAnimated(object, clipName, length);
}

// Returns the image rather than its object, so a caller can keep the image itself or go through
// GetGameObject to hang children and further components on it.
engine::Image& StickerPanelImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                 engine::Color color) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A full-screen, invisible touch blocker, hidden until raised.
UI::ControlPreventTouch& StickerPreventTouch(engine::GameObject& root) {
    engine::Image& blocker = StickerPanelImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 0));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    auto& prevent = blocker.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    prevent.AnimationController = &StickerAnimated(blocker.GetGameObject(), UI::ControlPreventTouch::ClipName, 0.2f);
    // Hidden only after the component and its fade controller are in place, so whoever raises it
    // gets a finished blocker.
    blocker.GetGameObject().SetActive(false);
    return prevent;
}

// The x positions split the frame in two: the sticker pivot sits at -240, while the texts and
// buttons form a column at 260.
void BuildPopupObtainSticker(engine::GameObject& root, UI::PopupObtainSticker& popup) {
    engine::GameObject& frame = StickerPanelImage("Frame", root, {0, 0}, {1040, 620}, engine::Color::FromBytes(32, 32, 52, 240)).GetGameObject();
    // The frame enters AnimationList first and the back button second; code that pairs clips with
    // list positions depends on this order.
    popup.AnimationList.push_back(&StickerAnimated(frame, "POPUP_OBTAIN_STICKER", 0.25f));
    popup.RectStickerPivot = engine::RectTransformOf(UI::Child("RectStickerPivot", frame, {-240, 0}, {512, 512}));
    popup.LabelStickerName = &UI::ChildText("LabelStickerName", frame, {260, 200}, {460, 60}, 32);
    popup.LabelStickerDescription = &UI::ChildText("LabelStickerDescription", frame, {260, 40}, {460, 220}, 22);

    engine::GameObject& purchase = UI::Child("ControlPurchaseButton", frame, {260, -200}, {300, 80});
    auto& button = purchase.AddComponent<UI::ControlPurchaseButton>();
    button.ButtonSelf = &UI::ChildButton("ButtonSelf", purchase, {0, 0}, {300, 80}, "word.buy", engine::Color::FromBytes(80, 96, 160, 255));
    button.LabelPrice = &UI::ChildText("LabelPrice", purchase, {40, 0}, {200, 60}, 26);
    popup.ControlPurchaseButton = &button;

    // Takes the same position and size as the purchase button, so the two cover each other
    // whenever both are active.
    engine::GameObject& obtain = UI::Child("ControlObtainButton", frame, {260, -200}, {300, 80});
    auto& obtainButton = obtain.AddComponent<UI::ControlObtainButton>();
    // The image is built by hand because ImageButton needs it as well; the CButton then goes on
    // that same object.
    engine::Image& obtainImage = StickerPanelImage("ButtonSelf", obtain, {0, 0}, {300, 80}, engine::Color::FromBytes(80, 140, 96, 255));
    obtainButton.ImageButton = &obtainImage;
    obtainButton.ButtonSelf = &obtainImage.GetGameObject().AddComponent<UI::CButton>();
    obtainButton.LabelObtainText = &UI::ChildText("LabelObtainText", obtain, {0, 0}, {280, 60}, 24);
    popup.ControlObtainButton = &obtainButton;

    // The fade sits on this wrapper, so its canvas group covers the close button inside it. The
    // wrapper is itself a child of the frame and so lies within the frame's group too.
    engine::GameObject& back = UI::Child("Back", frame, {470, 260}, {80, 80});
    popup.AnimationList.push_back(&StickerAnimated(back, "CTR_BACKBUTTON", 0.2f));
    popup.ButtonClose = &UI::ChildButton("ButtonClose", back, {0, 0}, {80, 80}, "word.back", engine::Color::FromBytes(90, 70, 90, 255));
    // Parented to the root, not the frame, which keeps the blocker outside the frame's canvas
    // group and its fade.
    popup.ControlPreventTouch = &StickerPreventTouch(root);
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupObtainSticker>(registry, BuildPopupObtainSticker);
    RegisterPanelTemplates(registry);
}

}  // namespace Tonvale::Stickers
