/*
 * Builds the object trees of the single-track and subscription popups and registers them, together
 * with the product popup, with the template registry. Each builder receives a root object and the
 * popup component, hangs panels, texts and buttons under the root, and stores pointers to them in
 * the popup's public fields, which is how the popup reaches its parts later. The single-track
 * builder also fills the popup's list of animation controllers, one slot for each animated part.
 * RegisterProductTemplates is the one entry point from outside, since both builders here are local
 * to the file.
 */
#include "features/shop/products/ProductTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/membership/ControlShopContentMembership.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/membership/PopupSubscriptionShop.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/music/ShopMusicTemplates.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "features/shop/products/ProductPanelTemplates.h"
#include "features/shop/products/PopupShop.h"
#include "features/shop/products/PopupSingleTrackShop.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

void BuildPopupSingleTrackShop(engine::GameObject& root, PopupSingleTrackShop& popup) {
    // The list gets its full size before the first clip call, because clip assigns by index and
    // checks no bounds. An AnimationUIType passed to clip must therefore stay below 5; a new
    // animated part needs a larger size here.
    popup.AnimationUIList.resize(5);
    const auto clip = [&popup](engine::GameObject& object, PopupSingleTrackShop::AnimationUIType type) {
        const auto index = static_cast<size_t>(type);
        // Slot and clip name both come from the same index, so the controller in a slot plays the
        // clip that AnimationClipName gives for that position.
        popup.AnimationUIList[index] = &ShopParts::FadeClip(object, PopupSingleTrackShop::AnimationClipName(index));
    };
    engine::Image& background = ChildPanel("RectCommonBackground", root, {0, 0}, {1280, 720}, PanelStyle::Screen);
    engine::RectTransformOf(background.GetGameObject())->Stretch();
    // Set after ChildPanel returns, so this colour replaces whatever the panel style gave the
    // image.
    background.color = Palette::Night;
    clip(background.GetGameObject(), PopupSingleTrackShop::AnimationUIType::RECT_COMMONBACKGROUND);
    engine::Image& frame = ChildPanel("PopupSingleTrackShop", root, {0, -10}, {900, 600}, PanelStyle::Popup);
    clip(frame.GetGameObject(), PopupSingleTrackShop::AnimationUIType::POPUP_SINGLETRACKSHOP);
    popup.TextTitle = &SizedToFit(ChildText("TextTitle", frame.GetGameObject(), {0, 260}, {800, Theme::LineHeight(TextRole::Title)}, TextRole::Title), 16);

    engine::Ref<engine::GameObject> cover = engine::Build("ControlPreviewTrackCover", BuildPreviewCover, &frame.GetGameObject());
    engine::RectTransformOf(*cover)->SetAnchoredPosition({-200, 40});
    // The popup keeps the component and not the object, so BuildPreviewCover has to put a
    // ControlPreviewTrackCover on the object it is given.
    popup.CtrPreviewTrackCover = cover->GetComponent<ControlPreviewTrackCover>();
    clip(*cover, PopupSingleTrackShop::AnimationUIType::CTR_PREVIEW_TRACK_COVER);
    engine::Ref<engine::GameObject> level = engine::Build("ControlPreviewTrackLevel", BuildPreviewLevel, &frame.GetGameObject());
    engine::RectTransformOf(*level)->SetAnchoredPosition({0, -200});
    popup.CtrPreviewTrackLevel = level->GetComponent<ControlPreviewTrackLevel>();
    clip(*level, PopupSingleTrackShop::AnimationUIType::CTR_PREVIEW_TRACK_LEVEL_BOTTOM);

    ControlPurchaseButton& purchase = BuildShopPurchaseButton(frame.GetGameObject(), 220, 40);
    popup.CtrPurchaseButton = &purchase;
    // Refers to the button inside the purchase control and builds no second one, so the control
    // must exist first.
    popup.ButtonPurchased = purchase.ButtonSelf;
    popup.CtrVovireSale = &BuildShopVovireSale(frame.GetGameObject(), 220, 120);

    CButton& back = ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    // The back button hangs from root and not from frame, so it gets a slot and a clip of its own.
    clip(back.GetGameObject(), PopupSingleTrackShop::AnimationUIType::CTR_BACKBUTTON);
    popup.ButtonBack = &back;
    popup.CtrPreventTouch = &ShopParts::Blocker(root);
}

void BuildPopupSubscriptionShop(engine::GameObject& root, PopupSubscriptionShop& popup) {
    engine::Image& frame = ChildPanel("Frame", root, {0, -20}, {1192, 532}, PanelStyle::Popup);
    // The content is centred and 32 units smaller than the frame both ways (1192 - 1160 and 532 -
    // 500), which leaves a margin of 16 on each side.
    popup.ContentMembership = &BuildShopContentMembership(Child("ControlShopContentMembership", frame.GetGameObject(), {0, 0}, {1160, 500}));
    popup.ButtonBack = &ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
}

}  // namespace

void RegisterProductTemplates(engine::TemplateRegistry& registry) {
    // The popup type, its builder and its indicator flags are registered together; the builder's
    // second parameter must be that same popup type.
    PopupManager::RegisterPopupTemplate<PopupShop>(registry, BuildPopupShop, VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupSingleTrackShop>(registry, BuildPopupSingleTrackShop, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupSubscriptionShop>(registry, BuildPopupSubscriptionShop, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::Shop
