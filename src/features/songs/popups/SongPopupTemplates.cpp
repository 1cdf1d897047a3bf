/*
 * Builds the object trees of the five song popups in code and registers a builder for each popup
 * type. A builder creates images, texts and buttons under the given root and stores references to
 * them in the popup's public fields, which the popup's own methods then use. Small helpers make
 * the common pieces: a plain image, a button with a label, a progress bar and a centred text. The
 * order of creation matters, because later siblings lie over earlier ones and take touches first.
 */
#include "features/songs/popups/SongPopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/songs/popups/PopupDownloadAllSong.h"
#include "features/songs/popups/PopupDownloadAssets.h"
#include "features/songs/popups/PopupPlayListFingerMode.h"
#include "features/songs/popups/PopupPlayListSort.h"
#include "features/songs/popups/PopupTrialTicketYesNo.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "frame/popups/PopupManager.h"
#include "models/catalogue/Track.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Shared by the sort grid and by the button pairs of the sort, download-all and trial ticket
// popups.
constexpr engine::Vector2 kSortButtonSize{240, 64};

// Creates a child object with a plain coloured image; the caller can reach the object through the
// returned image to add more parts.
engine::Image& SongPopupImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                              engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A button with its label; the caller fills the label.
engine::Button& SongPopupButtonFace(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    CRichText*& label) {
    engine::Image& image = SongPopupImage(name, parent, position, size, engine::Color::FromBytes(80, 96, 160, 255));
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    // The image is the button's face. The finger mode builder reads it back from here for its late
    // fade.
    button.targetGraphic = &image;
    // The label is 6 units narrower than the button, so a 240 wide button gets 234 for its text.
    label = &ChildText("Label", image.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 26);
    return button;
}

// A button labelled with the text of `labelKey`.
engine::Button& SongPopupButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                const std::string& labelKey) {
    // Filled by SongPopupButtonFace through the reference parameter, so it is valid when used
    // below.
    CRichText* label = nullptr;
    engine::Button& button = SongPopupButtonFace(name, parent, position, size, label);
    SizedToFit(Localized(*label, labelKey), 14);
    return button;
}

// A button labelled with `words` as they stand: the design's own sort titles, a close mark.
engine::Button& SongPopupWordsButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                     const std::string& words) {
    CRichText* label = nullptr;
    engine::Button& button = SongPopupButtonFace(name, parent, position, size, label);
    // Set directly, without a lookup by key, unlike the label of SongPopupButton.
    label->SetText(words);
    return button;
}

void BuildPopupPlayListSort(engine::GameObject& root, PopupPlayListSort& popup) {
    // Black at alpha 1 of 255 is practically invisible, yet the image gives the whole screen a
    // surface to click. A press outside the main panel closes the popup.
    auto& background = SongPopupImage("ButtonBG", root, {0, 0}, {1920, 1080}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(background.GetGameObject())->Stretch();
    popup.ButtonBG = &background.GetGameObject().AddComponent<engine::Button>();
    engine::Image& main = SongPopupImage("Main", root, {0, 0}, {600, 520}, engine::Color::FromBytes(32, 32, 48, 240));
    popup.RectMain = &main.GetGameObject().GetTransform();
    // Made before the sort buttons so that it lies behind them. At 252 by 72 against 240 by 64 it
    // shows as a border of 6 units at the sides and 4 above and below.
    popup.ImageSelected =
        &SongPopupImage("ImageSelected", main.GetGameObject(), {0, 0}, {252, 72}, engine::Color::FromBytes(255, 220, 120, 255));
    // The position in ButtonSorts must agree with ButtonIndexOf: two entries a key, ascending
    // first. Entry 5 is key 2 descending, in the right column at x 135 and y 170 - 160 = 10.
    for (int32_t i = 0; i < 8; ++i) {
        const auto type = static_cast<PlayListSortType>(i / 2);
        const float x = i % 2 == 0 ? -135.0f : 135.0f;
        const float y = 170.0f - 80.0f * static_cast<float>(i / 2);
        const std::string name = "ButtonSort" + std::to_string(i);
        popup.ButtonSorts.push_back(&SongPopupWordsButton(name.c_str(), main.GetGameObject(), {x, y}, kSortButtonSize,
                                                          ControlPlayListSort::SortTitle(type, i % 2 == 0)));
    }
    popup.ButtonCancel = &SongPopupButton("ButtonCancel", main.GetGameObject(), {-135, -200}, kSortButtonSize, "popup.playlist.cancel");
    popup.ButtonOk = &SongPopupButton("ButtonOk", main.GetGameObject(), {135, -200}, kSortButtonSize, "word.ok");
}

void BuildPopupPlayListFingerMode(engine::GameObject& root, PopupPlayListFingerMode& popup) {
    // Shown without a blinder, yet the choice must be made first: the whole screen takes the touches the
    // choice does not, so nothing of the scene beneath can be pressed.
    engine::Image& catcher = SongPopupImage("TouchCatcher", root, {0, 0}, {1920, 1080}, engine::Color::Clear());
    // Stretched to its parent, so the 1920 by 1080 given above is only a starting size.
    engine::RectTransformOf(catcher.GetGameObject())->Stretch();
    engine::Image& center = SongPopupImage("FingerModeCenter", root, {0, 50}, {900, 540}, engine::Color::FromBytes(32, 32, 48, 240));
    // The flight moves and scales this transform, which carries the title, both choices and the
    // highlight with it.
    popup.RectFingerModeCenter = &center.GetGameObject().GetTransform();
    // The panel and its title fade in the first half second of the flight.
    popup.FadeGraphics.push_back(&center);
    CRichText& title = ChildText("Title", center.GetGameObject(), {0, 228}, {860, 56}, 34);
    SizedToFit(Localized(title, "popup.playlistfingermode.title"), 20);
    title.raycastTarget = false;
    popup.FadeGraphics.push_back(&title);
    // Thumbs go left and several fingers right; both passes build the same parts and store them in
    // the fields of their side.
    for (bool thumb : {true, false}) {
        const float x = thumb ? -220.0f : 220.0f;
        engine::Button& button =
            SongPopupButton(thumb ? "ButtonThumb" : "ButtonMulti", center.GetGameObject(), {x, -24}, {380, 380}, thumb ? "popup.playlistfingermode.thumb" : "popup.playlistfingermode.multi");
        // Larger than the button by 8 units on each side, and a child of it, so that it can be
        // switched on and off as the selection mark.
        engine::Image& frame = SongPopupImage("Frame", button.GetGameObject(), {0, 0}, {396, 396},
                                              engine::Color::FromBytes(255, 220, 120, 160));
        // It covers the button and would otherwise take the button's touches.
        frame.raycastTarget = false;
        (thumb ? popup.ButtonThumb : popup.ButtonMulti) = &button;
        (thumb ? popup.ObjectFrameThumb : popup.ObjectFrameMulti) = &frame.GetGameObject();
        (thumb ? popup.RectThumb : popup.RectMulti) = &button.GetGameObject().GetTransform();
        // The button's face goes into the late list, so the choices outlast the panel behind them.
        popup.LateFadeGraphics.push_back(button.targetGraphic.Get());
    }
    // Placed at the centre for now; AnimationSelected moves it onto the chosen button.
    popup.ImageSelectedBG = &SongPopupImage("SelectedBG", center.GetGameObject(), {0, 0}, {400, 400}, engine::Color::White());
    popup.ImageSelectedFrame = &SongPopupImage("SelectedFrame", popup.ImageSelectedBG->GetGameObject(), {0, 0}, {400, 400},
                                               engine::Color::White());
    popup.ImageShine = &SongPopupImage("Shine", center.GetGameObject(), {0, 0}, {400, 400}, engine::Color::White());
    // Hidden until the confirmation. SelectedFrame needs no call of its own, because it is a child
    // of SelectedBG and is hidden with it.
    for (auto* image : {popup.ImageSelectedBG.Get(), popup.ImageShine.Get()}) {
        image->raycastTarget = false;
        image->GetGameObject().SetActive(false);
    }
    // A child of the root and not of the panel, so the flight does not move or shrink it.
    popup.ButtonConfirm = &SongPopupButton("ButtonConfirm", root, {0, -270}, {300, 80}, "word.ok");
    // Created last so that it lies over the choices and the confirm button while it is active.
    // SetBlock switches it, and the colour is practically invisible.
    engine::Image& blocker = SongPopupImage("TouchBlocker", root, {0, 0}, {1920, 1080}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    popup.ObjectTouchBlocker = &blocker.GetGameObject();
}

// A progress bar: its fill stretches from the left edge by the value.
engine::Slider& DownloadSlider(engine::GameObject& parent, engine::Vector2 position) {
    engine::Image& back = SongPopupImage("SliderDownload", parent, position, {560, 24}, engine::Color::FromBytes(16, 16, 24, 255));
    auto& slider = back.GetGameObject().AddComponent<engine::Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    engine::Image& fill = SongPopupImage("Fill", back.GetGameObject(), {0, 0}, {560, 24}, engine::Color::FromBytes(255, 220, 120, 255));
    fill.raycastTarget = false;
    // The slider sizes this child, so the fill starts with the same size as the back.
    slider.fillRect = engine::RectTransformOf(fill.GetGameObject());
    return slider;
}

// A centred line of text that takes no touches; the trial ticket popup uses it for its count as
// well.
engine::Text& DownloadText(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    auto& text = Child(name, parent, position, {560, 60}).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 28;
    text.raycastTarget = false;
    return text;
}

void BuildPopupDownloadAssets(engine::GameObject& root, PopupDownloadAssets& popup) {
    engine::Image& main = SongPopupImage("Main", root, {0, 0}, {720, 400}, engine::Color::FromBytes(32, 32, 48, 240));
    // Has the same place and size as ObjectDownload below. The popup shows one of the two at a
    // time.
    popup.ObjectSelect = &Child("ObjectSelect", main.GetGameObject(), {0, 0}, {720, 400});
    // Three squares side by side at x -200, 0 and 200, with 40 units between them.
    for (int32_t i = 0; i < 3; ++i) {
        const std::string name = "TrackRawImage" + std::to_string(i);
        auto& image = SongPopupImage(name.c_str(), *popup.ObjectSelect, {-200.0f + 200.0f * static_cast<float>(i), 40},
                                     {160, 160}, engine::Color::White());
        image.raycastTarget = false;
        popup.TrackRawImages.push_back(&image);
    }
    popup.ObjectDownload = &Child("ObjectDownload", main.GetGameObject(), {0, 0}, {720, 400});
    // Text and bar hang under ObjectDownload, so they appear together when the setup switches to
    // it.
    popup.TextProgress = &DownloadText("TextProgress", *popup.ObjectDownload, {0, 60});
    popup.SliderDownload = &DownloadSlider(*popup.ObjectDownload, {0, -40});
}

void BuildPopupDownloadAllSong(engine::GameObject& root, PopupDownloadAllSong& popup) {
    engine::Image& main = SongPopupImage("Main", root, {0, 0}, {720, 400}, engine::Color::FromBytes(32, 32, 48, 240));
    popup.TextProgress = &DownloadText("TextProgress", main.GetGameObject(), {0, 80});
    popup.SliderDownload = &DownloadSlider(main.GetGameObject(), {0, 0});
    popup.ButtonDownload = &SongPopupButton("ButtonDownload", main.GetGameObject(), {-135, -120}, kSortButtonSize, "popup.downloadallsong.download");
    popup.ButtonCancel = &SongPopupButton("ButtonCancel", main.GetGameObject(), {135, -120}, kSortButtonSize, "popup.playlist.cancel");
    // There is nothing to cancel before a run; RunDownload shows the button when it starts.
    popup.ButtonCancel->GetGameObject().SetActive(false);
    popup.ButtonClose = &SongPopupWordsButton("ButtonClose", main.GetGameObject(), {310, 150}, {64, 64}, "X");
}

// Its buttons sit at the same positions as those of the download-all popup, with the obtain button
// left and OK right.
void BuildPopupTrialTicketYesNo(engine::GameObject& root, PopupTrialTicketYesNo& popup) {
    engine::Image& main = SongPopupImage("Main", root, {0, 0}, {720, 400}, engine::Color::FromBytes(32, 32, 48, 240));
    popup.TextTrialTicket = &DownloadText("TextTrialTicket", main.GetGameObject(), {0, 60});
    popup.ButtonObtain = &SongPopupButton("ButtonObtain", main.GetGameObject(), {-135, -120}, kSortButtonSize, "popup.trialticketyesno.obtain");
    popup.ButtonOk = &SongPopupButton("ButtonOk", main.GetGameObject(), {135, -120}, kSortButtonSize, "word.ok");
    popup.ButtonClose = &SongPopupWordsButton("ButtonClose", main.GetGameObject(), {310, 150}, {64, 64}, "X");
}

}  // namespace

// The type and the builder on a line must belong together, since a builder fills the fields of its
// own popup class. A new song popup needs its builder above and a line here.
void RegisterSongPopupTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPlayListSort>(registry, BuildPopupPlayListSort);
    PopupManager::RegisterPopupTemplate<PopupPlayListFingerMode>(registry, BuildPopupPlayListFingerMode);
    PopupManager::RegisterPopupTemplate<PopupDownloadAssets>(registry, BuildPopupDownloadAssets);
    PopupManager::RegisterPopupTemplate<PopupDownloadAllSong>(registry, BuildPopupDownloadAllSong);
    PopupManager::RegisterPopupTemplate<PopupTrialTicketYesNo>(registry, BuildPopupTrialTicketYesNo);
}

}  // namespace Tonvale::UI
