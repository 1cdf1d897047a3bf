/*
 * Builds the ad-play option popup and the three widgets it shares with the ad-play list scene: the
 * track row, the difficulty selector and the ready button. The widget builders create the objects
 * under a given parent, store pointers to them in the widget's component and return that
 * component, so the caller can keep its address. The popup builder places these widgets in the two
 * halves of the common option layout. A change to a widget's inner layout therefore shows in both
 * the popup and the scene.
 */
#include "features/songs/adplay/AdPlayTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "frame/popups/PopupManager.h"
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "play/options/PlayOptionTemplates.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::AdPlay {

using namespace Tonvale::UI;
using PlayOptions::OptionButton;
using PlayOptions::OptionImage;
using PlayOptions::OptionMark;
using PlayOptions::OptionText;

namespace {

const engine::Color kAdPlayRow = engine::Color::FromBytes(60, 66, 120, 245);
const engine::Color kAdPlayPanel = engine::Color::FromBytes(28, 30, 54, 235);
const engine::Color kAdPlayHandle = engine::Color::FromBytes(255, 210, 110, 255);

// Hands the common layout's parts to the popup first, then adds the ad-play ones. The row is
// stored in the layout's UI component, while the selector and the ready button go to the popup
// itself. The blocker is built after everything else.
void BuildAdPlayOption(engine::GameObject& root, PopupAdPlayOption& popup) {
    PlayOptions::OptionLayout layout = PlayOptions::BuildOptionLayout(root);
    ControlPopupGlobalPlayOption2UI& ui = *layout.UI;
    PlayOptions::TakeOptionLayout(layout, popup);
    ui.ControlAdPlayListItem = &BuildAdPlayListItem(*layout.Left, "ControlAdPlayListItem", {0, 220}, {460, 84});
    popup.ControlAdPlayListDifficultyMode = &BuildAdPlayListDifficultyMode(*layout.Left, {0, 120});
    popup.ControlAdPlayListReady = &BuildAdPlayListReady(*layout.Right, {120, -200});
    popup.audioSource = &root.AddComponent<engine::AudioSource>();
    PlayOptions::BuildOptionBlocker(root, ui);
}

}  // namespace

// Creates a row with its own background image, which meets the precondition of
// BuildAdPlayListItemOn.
ControlAdPlayListItem& BuildAdPlayListItem(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& row = OptionImage(name, parent, position, size, kAdPlayRow).GetGameObject();
    return BuildAdPlayListItemOn(row, size);
}

// Fills an existing row, which must already carry an Image because the button takes it as its
// target graphic. `size` should match the row's real size, since the parts are placed from it and
// not from the row's transform.
ControlAdPlayListItem& BuildAdPlayListItemOn(engine::GameObject& row, engine::Vector2 size) {
    auto& item = row.AddComponent<ControlAdPlayListItem>();
    item.RectMain = &row;
    // Half the width, so right-hand parts keep their distance from the edge. At width 460 this is
    // 230: the level text centres on 180 and the lock on 130. The title is 320 wide around -40 and
    // ends at 120, just short of the lock's left edge at 121.
    const float right = size.x / 2.0f;
    item.TextTitle = &OptionText("Title", row, {-40, 12}, {size.x - 140, 34}, 22);
    item.TextArtist = &OptionText("Artist", row, {-40, -18}, {size.x - 140, 26}, 16);
    item.TextLevel = &OptionText("Level", row, {right - 50, 0}, {90, 50}, 24);
    item.RectLock = &OptionMark("RectLock", row, {right - 100, 0}, {18, 18});
    item.RectLamp = &OptionMark("RectLamp", row, {-right + 14, 0}, {8, 40}, "sprite/ui/frame_small");
    // Points to the same object as RectLamp, giving direct access to the lamp's image as well as
    // to its object.
    item.ImageLamp = item.RectLamp->GetComponent<engine::Image>();
    // Final, lock and ad marks share one x and stand at y 28, 0 and -28, so they can show together
    // without overlapping.
    item.RectFinal = &OptionMark("RectFinal", row, {right - 100, 28}, {18, 18}, "sprite/icon/clock", UI::Palette::Ember);
    item.RectOriginal = &OptionMark("RectOriginal", row, {right - 150, 28}, {18, 18}, "sprite/icon/original", UI::Palette::Gold);
    item.RectAd = &OptionMark("RectAd", row, {right - 100, -28}, {20, 20}, "sprite/itemicon/itemicon_advertisement", engine::Color::White());
    // The button is on the row itself, which makes the whole row the tap area.
    item.ButtonSelf = &row.AddComponent<engine::Button>();
    item.ButtonSelf->targetGraphic = row.GetComponent<engine::Image>();
    return item;
}

// Builds the mode bar with its highlight, two item lists and the button that carries the finger
// images. Both lists cover the same rectangle, and one BuildModeItems call fills them together
// with the selector's item list.
ControlAdPlayListDifficultyMode& BuildAdPlayListDifficultyMode(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& bar = OptionImage("ControlAdPlayListDifficultyMode", parent, position, {460, 56}, kAdPlayPanel).GetGameObject();
    auto& selector = bar.AddComponent<ControlAdPlayListDifficultyMode>();
    selector.RectSelected = &OptionMark("RectSelected", bar, {0, 0}, {98, 46}, "sprite/ui/frame_small", UI::Palette::Bloom).GetTransform();
    engine::GameObject& thumb = Child("RectThumbList", bar, {30, 0}, {400, 50});
    engine::GameObject& multi = Child("RectMultiList", bar, {30, 0}, {400, 50});
    selector.RectThumbList = &thumb;
    selector.RectMultiList = &multi;
    PlayOptions::BuildModeItems(thumb, multi, selector.ControlPlayListDifficultyModeItemList);
    // Spans x -227 to -183 on the 460-wide bar, clear of the lists, which begin at -170. Widening
    // the lists to the left would run into it.
    engine::Button& change = OptionButton("ButtonChangeMode", bar, {-205, 0}, {44, 44}, "");
    selector.ButtonChangeMode = &change;
    selector.ImageFingerThumb = &OptionImage("ImageFingerThumb", change.GetGameObject(), {-10, 0}, {14, 24}, engine::Color::White());
    selector.ImageFingerMulti = &OptionImage("ImageFingerMulti", change.GetGameObject(), {10, 0}, {14, 24}, engine::Color::White());
    // Starts at x -10, centred below the thumb image; the multi image is centred at 10.
    selector.ImageFingerModeHandle =
        &OptionImage("ImageFingerModeHandle", change.GetGameObject(), {-10, -18}, {14, 4}, kAdPlayHandle).GetGameObject().GetTransform();
    return selector;
}

// Puts the component, the button and its image on one object. The event toggle is the exception:
// it is built on `parent`, beside the button, so hiding the button leaves the toggle and a second
// call on the same parent adds another one.
ControlAdPlayListReady& BuildAdPlayListReady(engine::GameObject& parent, engine::Vector2 position) {
    engine::Image& image = OptionImage("ControlAdPlayListReady", parent, position, {260, 90}, engine::Color::FromBytes(230, 90, 140, 255));
    engine::GameObject& object = image.GetGameObject();
    auto& ready = object.AddComponent<ControlAdPlayListReady>();
    ready.ButtonReady = &object.AddComponent<engine::Button>();
    ready.ButtonReady->targetGraphic = &image;
    ready.ImageReady = &image;
    ready.ImageReadyTitle = &OptionImage("ImageReadyTitle", object, {0, 0}, {160, 40}, engine::Color::White());
    // The title lies over the button, so it ignores raycasts and leaves taps to the button's own
    // image.
    ready.ImageReadyTitle->raycastTarget = false;
    // Covers the full button but starts with alpha 0, so it is invisible until its colour is
    // changed; it ignores raycasts for the same reason as the title.
    ready.ImageLunatic = &OptionImage("ImageLunatic", object, {0, 0}, {260, 90}, engine::Color::FromBytes(255, 255, 255, 0));
    ready.ImageLunatic->raycastTarget = false;
    ready.RectAD = &OptionMark("RectAD", object, {-110, 35}, {26, 26}, "sprite/itemicon/itemicon_advertisement", engine::Color::White());
    ready.TextADCount = &ChildText("TextADCount", object, {80, 35}, {100, 20}, 14);
    // Returns the holder of the cost slots and fills RectCostList with the slots in the same call.
    ready.RectCost = &PlayOptions::BuildCostSlots(object, ready.RectCostList);
    ready.ControlPlayEventToggle = &PlayOptions::BuildEventToggle(parent);
    return ready;
}

// Registers the popup with its builder and currency indicator flag; the list scene that uses the
// same widgets is registered separately, with the song scenes.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupAdPlayOption>(registry, BuildAdPlayOption, VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
}

}  // namespace Tonvale::AdPlay
