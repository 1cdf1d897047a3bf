/*
 * Builds the object trees of the track, home and sticker preview popups and registers the builders
 * with the popup manager. Each builder receives an empty root and the popup component, creates the
 * children, and stores references to them in the popup's public fields, which the popup's own code
 * later tests and uses. Positions and sizes are fixed numbers relative to the parent. Parts that
 * fade get their clip through ShopParts::FadeClip, under the name by which the popup plays it.
 */
#include "features/shop/preview/PreviewTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/music/ShopMusicTemplates.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "features/shop/preview/PopupPreviewCharacter.h"
#include "features/shop/preview/PopupPreviewHome.h"
#include "features/shop/preview/PopupPreviewSticker.h"
#include "features/shop/preview/PopupPreviewTrack.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

// A widget built by `build` as a child of `parent` at `position`.
template <class T>
T& PreviewWidget(const char* name, void (*build)(engine::GameObject&), engine::GameObject& parent, engine::Vector2 position) {
    engine::Ref<engine::GameObject> made = engine::Build(name, build, &parent);
    engine::RectTransformOf(*made)->SetAnchoredPosition(position);
    // `build` must put a T on the object it is given, because the component is dereferenced
    // without a test.
    return *made->GetComponent<T>();
}

void BuildPopupPreviewTrack(engine::GameObject& root, PopupPreviewTrack& popup) {
    // Must come before the first use of `clip`, which writes to its slot by index and does not
    // grow the list. The five slots match the five values of PreviewTrackAnimationType.
    popup.AnimationControllerList.resize(5);
    // Derives the slot and the clip name from one index, so the popup later plays each part under
    // the name it was given here. CTR_PREVIEW_TRACK_COVER, for example, is 2: slot 2 and the clip
    // of that name.
    const auto clip = [&popup](engine::GameObject& object, PopupPreviewTrack::PreviewTrackAnimationType type) {
        const size_t index = static_cast<size_t>(type);
        popup.AnimationControllerList[index] = &ShopParts::FadeClip(object, PopupPreviewTrack::AnimationClipName(index));
    };
    engine::Image& ground = ChildPanel("UiBackground", root, {0, -10}, {1180, 620}, PanelStyle::Popup);
    clip(ground.GetGameObject(), PopupPreviewTrack::PreviewTrackAnimationType::UI_BACKGROUND);
    popup.TextTitle = &SizedToFit(ChildText("TextTitle", ground.GetGameObject(), {0, 268}, {900, Theme::LineHeight(TextRole::Title)}, TextRole::Title), 18);

    auto& cover = PreviewWidget<ControlPreviewTrackCover>("ControlPreviewTrackCover", BuildPreviewCover, ground.GetGameObject(), {-330, 60});
    clip(cover.GetGameObject(), PopupPreviewTrack::PreviewTrackAnimationType::CTR_PREVIEW_TRACK_COVER);
    popup.CtrPreviewTrackCover = &cover;
    auto& level = PreviewWidget<ControlPreviewTrackLevel>("ControlPreviewTrackLevel", BuildPreviewLevel, ground.GetGameObject(), {-330, -200});
    clip(level.GetGameObject(), PopupPreviewTrack::PreviewTrackAnimationType::CTR_PREVIEW_TRACK_LEVEL);
    popup.CtrPreviewTrackLevel = &level;
    auto& scroll = PreviewWidget<ControlPreviewTrackScroll>("ControlPreviewTrackScroll", BuildPreviewScroll, ground.GetGameObject(), {260, -20});
    // A hidden model row kept under the scroll and handed to it as SubscriptionTrackItemTemplate;
    // it is not a row of the list itself, hence the SetActive(false) that follows.
    engine::Ref<engine::GameObject> membershipRow = engine::Build("ControlPreviewSubscriptionTrack", BuildPreviewSubscriptionRow, &scroll.GetGameObject());
    membershipRow->SetActive(false);
    scroll.SubscriptionTrackItemTemplate = membershipRow->GetComponent<ControlPreviewTrackItem>();
    clip(scroll.GetGameObject(), PopupPreviewTrack::PreviewTrackAnimationType::CTR_PREVIEW_TRACK_SCROLL);
    popup.CtrPreviewTrackScroll = &scroll;

    // A child of the root and not of the panel, so it needs a fade clip of its own to come and go
    // with the rest.
    CButton& back = ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    clip(back.GetGameObject(), PopupPreviewTrack::PreviewTrackAnimationType::CTR_BACKBUTTON);
    popup.ButtonBack = &back;
    popup.CtrPreventTouch = &ShopParts::Blocker(root);
}

void BuildPopupPreviewHome(engine::GameObject& root, PopupPreviewHome& popup) {
    engine::GameObject& background = Child("ControlBackground", root, {0, 0}, {1280, 720});
    // The background takes the size of the root from here on, whatever the 1280 by 720 it was
    // created with.
    engine::RectTransformOf(background)->Stretch();
    popup.CtrBackground = &background.AddComponent<ControlBackgroundGenerator>();
    // Only a mounting point: the builder puts no character here, and the small size is not that of
    // a picture.
    popup.RectCharacterPivot = &Child("RectCharacterPivot", root, {-260, -40}, {10, 10});
    engine::Image& bar = ChildPanel("Bar", root, {0, -320}, {1280, 80}, PanelStyle::Glass);
    ChildCaption("TextHint", bar.GetGameObject(), {-120, 0}, {800, Theme::LineHeight(TextRole::Body)}, "popup.previewhome.hint", TextRole::Body);
    popup.ButtonClose = &ChildButton("ButtonClose", bar.GetGameObject(), {500, 0}, {200, 56}, "popup.previewhome.close", ButtonStyle::Secondary);
    engine::GameObject& spinner = Child("ControlLoading", root, {0, 0}, {120, 120});
    // Fills the object made above; the ControlLoading component can be fetched only after this
    // call.
    BuildControlLoading(spinner);
    popup.CtrLoading = spinner.GetComponent<ControlLoading>();
}

void BuildPopupPreviewSticker(engine::GameObject& root, PopupPreviewSticker& popup) {
    engine::Image& frame = ChildPanel("Frame", root, {0, 0}, {520, 520}, PanelStyle::Popup);
    // The clip sits on the frame, and the stage, name and close button are its children, so one
    // clip serves the whole popup where the track preview uses five.
    popup.AnimationUI = &ShopParts::FadeClip(frame.GetGameObject(), PopupPreviewSticker::AnimationClip);
    ChildPanel("Stage", frame.GetGameObject(), {0, 40}, {400, 320}, PanelStyle::Inset);
    // Shares the stage's position, so a sticker attached here sits at the middle of the stage. It
    // is a sibling of the stage and not its child, so moving one means moving both.
    popup.RectStickerPivot = &Child("RectStickerPivot", frame.GetGameObject(), {0, 40}, {10, 10});
    popup.TextName = &SizedToFit(ChildText("TextName", frame.GetGameObject(), {0, -160}, {440, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading), 14);
    // A second text with the same place, size and role as TextName, but not fitted to the space.
    // It is switched off at once, so the two names are not drawn over each other.
    popup.TextNameLayout = &ChildText("TextNameLayout", frame.GetGameObject(), {0, -160}, {440, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    popup.TextNameLayout->GetGameObject().SetActive(false);
    popup.ButtonClose = &ChildButton("ButtonClose", frame.GetGameObject(), {0, -220}, {200, 52}, "popup.previewsticker.close", ButtonStyle::Quiet);
    popup.ImagePreventTouch = &ShopParts::Blocker(root);
}

}  // namespace

// Registers three of the previews. The character preview supplies its own registration, and the
// sticker preview is not included, so PopupPreviewSticker::RegisterTemplate has to be called
// separately.
void RegisterPreviewTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPreviewTrack>(registry, BuildPopupPreviewTrack, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupPreviewHome>(registry, BuildPopupPreviewHome, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    PopupPreviewCharacter::RegisterTemplate(registry);
}

}  // namespace Tonvale::Shop

namespace Tonvale::UI {

// Defined here and not beside the popup's other methods, because the builder is in an unnamed
// namespace and can be named only within this source file.
void PopupPreviewSticker::RegisterTemplate(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPreviewSticker>(registry, Shop::BuildPopupPreviewSticker, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
