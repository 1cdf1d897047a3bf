/*
 * Builds the object trees of the course lobby's parts: the astral bonus card, the pack panel, the
 * row of chosen pack slots and the slot machine popup. Each builder creates child objects at fixed
 * positions and stores them in the fields of the component that later drives them, so the
 * behaviour itself lives in those components. Parts that should not show at first are switched off
 * here and are switched on by their component. The small helpers at the top are shared, so a pack
 * slot is made the same way for the panel and for the scene.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/ControlDarkareaSelectPack.h"
#include "features/course/CourseParts.h"
#include "features/course/DarkAreaTemplates.h"
#include "features/course/PopupSlotMachine.h"
#include "features/course/SceneDarkArea2.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

using namespace CourseParts;

namespace {

// Read once and then kept, so the layouts below use the line heights as they were at that moment.
const float kLobbyBody = Theme::LineHeight(TextRole::Body);
const float kLobbyCaption = Theme::LineHeight(TextRole::Caption);
const float kLobbyLabel = Theme::LineHeight(TextRole::Label);

// The loader sits on the outer object and the picture on a child. The picture takes no touches, so
// that a tap on a pack's icon reaches the button below it.
ControlPackIconLoader& LobbyPackIcon(engine::GameObject& parent, engine::Vector2 position, float size) {
    engine::GameObject& object = Child("ControlPackIconLoader", parent, position, {size, size});
    auto& loader = object.AddComponent<ControlPackIconLoader>();
    auto& icon = Child("ImageIcon", object, {0, 0}, {size, size}).AddComponent<engine::RawImage>();
    icon.raycastTarget = false;
    loader.ImageIcon = &icon;
    return loader;
}

// A chosen pack's slot: a sunken frame holding the pack's icon, hidden until a pack fills it.
ControlDarkAreaPackIconItem& PackSlot(engine::GameObject& parent, int32_t index, engine::Vector2 position, float size) {
    // The icon is 10 smaller than the frame, which leaves a rim of 5 on each side: a slot of 58
    // holds an icon of 48. The frame is switched on again by LoadPackIcon.
    engine::GameObject& frame = ChildPanel(("ControlDarkAreaPackIconItem" + std::to_string(index)).c_str(), parent, position, {size, size}, PanelStyle::Inset)
                                    .GetGameObject();
    auto& slot = frame.AddComponent<ControlDarkAreaPackIconItem>();
    slot.ImageSelf = &LobbyPackIcon(frame, {0, 0}, size - 10);
    frame.SetActive(false);
    return slot;
}

// One pack of the panel: its icon and name, the selected frame and the lock.
void BuildPackRow(engine::GameObject& row) {
    // The size equals the grid's cell in BuildSelectPack, so both have to change together. The
    // button of 140 leaves 5 free on each side, and the selected frame of 146 runs through that
    // rim.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({150, 150});
    auto& item = row.AddComponent<ControlSelectPackItem>();
    CButton& button = ChildButton("ButtonSelf", row, {0, 0}, {140, 140}, "", ButtonStyle::Secondary);
    item.ButtonSelf = &button;
    item.ImageSelf = &LobbyPackIcon(button.GetGameObject(), {0, 14}, 84);
    item.TextName = &SizedToFit(ChildText("TextName", button.GetGameObject(), {0, -50}, {ControlSelectPackItem::maxTextTitleWidth, kLobbyCaption},
                                          TextRole::Caption),
                                Theme::FontSize(TextRole::Caption) - 6);
    engine::Image& selected = ChildMark("RectSelected", row, {0, 0}, {146, 146}, "sprite/ui/frame_line", Palette::Bloom);
    item.RectSelected = &selected.GetGameObject();
    engine::GameObject& lock = Child("RectLock", row, {0, 0}, {140, 140});
    auto& dim = lock.AddComponent<engine::Image>();
    dim.color = engine::Color{0.02f, 0.02f, 0.08f, 0.6f};
    // The shade covers the whole button but lets touches through. A locked row must still get its
    // tap, because that tap starts the way to unlock the pack.
    dim.raycastTarget = false;
    ChildIcon("Lock", lock, {0, 10}, {48, 48}, "sprite/icon/lock", Palette::Mist);
    lock.SetActive(false);
    item.RectLock = &lock;
}

}  // namespace

// The count and the "over" text share one place on the card, so only one of the two may be active
// at a time; the card starts with the count.
ControlAstralBonusUI& BuildAstralBonus(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& card = ChildPanel("ControlAstralBonusUI", parent, position, {360, 128}, PanelStyle::Card).GetGameObject();
    auto& bonus = card.AddComponent<ControlAstralBonusUI>();
    ChildCaption("CountDownCaption", card, {-70, 40}, {200, kLobbyCaption}, "scene.darkarea.astralend", TextRole::Caption);
    bonus.TextRemainTime = &ChildText("TextRemainTime", card, {-70, 12}, {200, kLobbyBody}, TextRole::Heading, Palette::Sky);
    engine::GameObject& normal = Child("RectAstralBonus", card, {-70, -34}, {220, kLobbyBody});
    bonus.RectAstralBonus = &normal;
    bonus.TextAstralBonusCount = &ChildText("TextAstralBonusCount", normal, {0, 0}, {220, kLobbyBody}, TextRole::Label, Palette::Gold);
    engine::GameObject& over = Child("RectOverAstralBonus", card, {-70, -34}, {220, kLobbyBody});
    Localized(ChildText("TextOver", over, {0, 0}, {220, kLobbyBody}, TextRole::Label, Palette::Bloom), "scene.darkarea.astralover");
    over.SetActive(false);
    bonus.RectOverAstralBonus = &over;
    bonus.ButtonAstralBonusInfo = &ChildIconButton("ButtonAstralBonusInfo", card, {60, 40}, {36, 36}, "sprite/icon/help", ButtonStyle::Quiet);

    CButton& inject = ChildButton("ButtonAstralInject", card, {128, -4}, {92, 108}, "", ButtonStyle::Quiet);
    bonus.ButtonAstralInject = &inject;
    engine::GameObject& injectObject = inject.GetGameObject();
    auto& fill = Child("ImageInjectBgOn", injectObject, {0, 0}, {88, 104}).AddComponent<engine::Image>();
    fill.SetSprite(Theme::Picture("sprite/ui/frame_small"));
    // A vertically filled image shows as much of itself as its fill amount says, so the injector's
    // level is set through that one number. It starts at 0, which shows nothing.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Vertical;
    fill.color = engine::Color{0.31f, 0.82f, 1.0f, 0.35f};
    fill.SetFillAmount(0);
    fill.raycastTarget = false;
    bonus.ImageInjectBgOn = &fill;
    ChildIcon("Injector", injectObject, {0, 14}, {56, 56}, "sprite/course/injector", engine::Color{1, 1, 1, 0.35f});
    // Lies exactly over the faint injector icon with the same picture and starts fully
    // transparent. Raising its colour lights the injector up without moving or swapping anything.
    auto& lit = ChildIcon("ImageAstralInjectorOn", injectObject, {0, 14}, {56, 56}, "sprite/course/injector", Util::ColorTransparentWhite);
    bonus.ImageAstralInjectorOn = &lit;
    ChildCaption("InjectorCaption", injectObject, {0, -20}, {88, kLobbyCaption}, "scene.darkarea.injector", TextRole::Caption);
    bonus.TextInjectState = &ChildText("TextInjectState", injectObject, {0, -40}, {88, kLobbyCaption}, TextRole::Caption, Palette::Sky);
    bonus.TextInjectState->SetText("OFF");
    engine::Image& marker = ChildMark("RectAstralInject", injectObject, {0, 0}, {92, 108}, "sprite/ui/frame_line", Palette::Sky);
    bonus.RectAstralInject = &marker.GetGameObject();
    return bonus;
}

// The component sits on the holder, which stays active, while RectBG and RectMain are the parts
// that get hidden. A closed panel can therefore still run InitAsync and OpenSelectPack.
ControlDarkareaSelectPack& BuildSelectPack(engine::GameObject& root, SceneDarkArea2& scene) {
    engine::GameObject& holder = Child("ControlDarkareaSelectPack", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(holder)->Stretch();
    auto& panel = holder.AddComponent<ControlDarkareaSelectPack>();
    panel.sceneDarkArea2 = &scene;
    // Covers the whole screen behind the window and, unlike the icons, keeps taking touches, so
    // taps beside the panel don't reach the scene.
    engine::GameObject& dim = Child("RectBG", holder, {0, 0}, {1280, 720});
    engine::RectTransformOf(dim)->Stretch();
    dim.AddComponent<engine::Image>().color = Palette::Scrim;
    dim.SetActive(false);
    panel.RectBG = &dim;

    engine::GameObject& main = ChildPanel("RectMain", holder, {0, -10}, {1060, 640}, PanelStyle::Popup).GetGameObject();
    panel.RectMain = &main;
    // The -10 repeats the y position of RectMain above, and both have to change together. The clip
    // carries the name that the panel passes when it opens and closes.
    panel.AnimationController = &RisingClip(main, ControlDarkareaSelectPack::ClipName, -10, 30, FadeSeconds);
    ChildCaption("Title", main, {-300, 280}, {400, Theme::LineHeight(TextRole::Title)}, "scene.darkarea.selectpack", TextRole::Title);
    panel.ButtonBack = &ChildIconButton("ButtonBack", main, {490, 280}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);

    engine::ScrollRect& scroll = ChildScrollView("ScrollPack", main, {-170, -30}, {660, 540});
    panel.ScrollPack = &scroll;
    // Four columns of 150 with three gaps of 8 take 624, and with the left padding of 10 that
    // makes 634 of the scroll view's 660. A fifth column would not fit.
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {150, 150};
    grid.spacing = {8, 8};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.padding.left = 10;
    grid.padding.top = 10;
    grid.padding.bottom = 10;
    // One row is built as the pattern for the others and kept inactive, so GetSelectPackItem has
    // to switch its copies on. It hangs under RectMain and not in the scroll content, where it
    // would be among the real rows.
    engine::Ref<engine::GameObject> row = engine::Build("ControlSelectPackItem", BuildPackRow, &main);
    row->SetActive(false);
    panel.RowTemplate = row.Get();

    engine::GameObject& side = ChildPanel("RectSide", main, {340, -30}, {340, 540}, PanelStyle::Inset).GetGameObject();
    panel.TextPackCount = &ChildText("TextPackCount", side, {0, 232}, {300, kLobbyBody}, TextRole::Heading, Palette::Gold);
    // The centres run from -128 in steps of 64 to 128, so slots of 58 stand 6 apart. The order of
    // the list is the order on screen, and SetPackCountUI fills it by index.
    for (int32_t i = 0; i < 5; ++i) {
        const float x = -128.0f + 64.0f * static_cast<float>(i);
        panel.ControlDarkAreaPackIconItemList.emplace_back(&PackSlot(side, i, {x, 170}, 58));
    }
    ChildCaption("EffectCaption", side, {0, 100}, {300, kLobbyLabel}, "scene.darkarea.appliedeffect", TextRole::Label);
    // The height has to hold two lines, since from three packs on the dark matter line stands
    // above the extension line.
    panel.TextAppliedEffectInfo = &ChildText("TextAppliedEffectInfo", side, {0, 30}, {300, 100}, TextRole::Body, Palette::Sky);
    panel.ButtonAllDelatedSelectPack = &ChildButton("ButtonAllDelatedSelectPack", side, {0, -120}, {240, 56}, "scene.darkarea.clearpacks", ButtonStyle::Secondary);
    panel.ButtonOK = &ChildButton("ButtonOK", side, {0, -210}, {240, 64}, "word.ok", ButtonStyle::Primary);
    main.SetActive(false);
    return panel;
}

// Puts five slots around the centre: with centre.x at 0 they stand at -136, -68, 0, 68 and 136,
// which leaves 8 between slots of 60. The slots are appended to the scene's list, so a second call
// for the same scene would add five more.
void BuildDarkAreaPackSlots(engine::GameObject& parent, SceneDarkArea2& scene, engine::Vector2 centre) {
    for (int32_t i = 0; i < 5; ++i) {
        const float x = centre.x - 136.0f + 68.0f * static_cast<float>(i);
        scene.ControlDarkAreaPackIconItems.emplace_back(&PackSlot(parent, i, {x, centre.y}, 60));
    }
}

// ---- Slot machine ----

namespace {

// The index counts from 0 but the object names from 1, so index 0 becomes ControlSlotMachineRect1,
// like the popup field it is stored in.
ControlSlotMachineRectInfo& SlotInfo(engine::GameObject& parent, int32_t index, engine::Vector2 position) {
    engine::GameObject& card = ChildPanel(("ControlSlotMachineRect" + std::to_string(index + 1)).c_str(), parent, position, {250, 112}, PanelStyle::Card)
                                   .GetGameObject();
    auto& info = card.AddComponent<ControlSlotMachineRectInfo>();
    info.TextTitle = &SizedToFit(ChildText("TextTitle", card, {0, 32}, {230, kLobbyBody}, TextRole::Body), Theme::FontSize(TextRole::Caption) - 2);
    info.TextArtist = &SizedToFit(ChildText("TextArtist", card, {0, 4}, {230, kLobbyCaption}, TextRole::Caption, Palette::Mist),
                                  Theme::FontSize(TextRole::Caption) - 4);
    info.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(card, {0, -32});
    return info;
}

::AnimationController& SlotFrame(engine::GameObject& object, float y) { return RisingClip(object, PopupSlotMachine::ClipSlot, y, 20, FadeSeconds); }

}  // namespace

// Builds from back to front: scrim, backdrop, the three song reels, the bonus reel, the song
// cards, the buttons and last the touch blocker. The order in which the popup's lists are filled
// matters, because their entries are told apart by index alone.
void BuildPopupSlotMachine(engine::GameObject& root, PopupSlotMachine& popup) {
    engine::GameObject& scrim = Child("Scrim", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(scrim)->Stretch();
    scrim.AddComponent<engine::Image>().color = Palette::Scrim;
    auto& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/course/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    ChildCaption("Title", root, {0, 318}, {600, Theme::LineHeight(TextRole::Title)}, "popup.slotmachine.title", TextRole::Title);

    // The reels' window is scaled down: the reel rule places its covers in a window of twice SlotHeight.
    constexpr float kReelScale = 0.42f;
    // The reels stand at -330, -60 and 210. The song cards further down use the same three x
    // values, so that each card stays under its reel; move them together.
    for (int32_t reel = 0; reel < 3; ++reel) {
        const float x = -330.0f + 270.0f * static_cast<float>(reel);
        engine::GameObject& frame = Child(("Reel" + std::to_string(reel + 1)).c_str(), root, {x, 110}, {230, 300});
        popup.AnimationSlots.emplace_back(&SlotFrame(frame, 110));
        auto& back = ChildPicture("ReelWindow", frame, {0, 0}, {230, 300}, "sprite/course/reel");
        back.preserveAspect = false;
        engine::GameObject& window = Child("Window", frame, {0, 0}, {210, 280});
        // Cuts off what lies outside the window, so covers can move in and out of view at its
        // edges.
        window.AddComponent<engine::RectMask2D>();
        engine::GameObject& strip = Child("Strip", window, {0, 0}, {210, 280});
        // Scales the covers and their distances alike: a cover of 400 by 340 appears as 168 by
        // about 143 inside the window of 210 by 280.
        strip.GetTransform().SetLocalScale({kReelScale, kReelScale, 1});
        for (int32_t k = 0; k < 3; ++k) {
            // Uses the popup's own rule for the time MoveTime, so the covers stand where that rule
            // puts them at the end of a move, even before a draw.
            engine::RawImage& image = Cover(strip, {0, PopupSlotMachine::SlotY(PopupSlotMachine::MoveTime, k, PopupSlotMachine::SlotHeight)}, {400, 340});
            popup.RawImageSlots[static_cast<std::size_t>(reel)].emplace_back(&image);
        }
    }

    engine::GameObject& bonusFrame = Child("BonusReel", root, {480, 110}, {150, 180});
    // Added after the three song reels, so the bonus reel's clip has index 3 in AnimationSlots.
    popup.AnimationSlots.emplace_back(&SlotFrame(bonusFrame, 110));
    auto& bonusBack = ChildPicture("ImageBonusSlot", bonusFrame, {0, 0}, {150, 150}, "sprite/course/bonus_slot");
    popup.ImageBonusSlot = &bonusBack;
    popup.SpriteAstralBonusSlot = Theme::Picture("sprite/course/bonus_slot");
    popup.SpriteAstralBonusOverSlot = Theme::Picture("sprite/course/bonus_slot_over");
    engine::GameObject& bonusWindow = Child("Window", bonusFrame, {0, 0}, {130, 130});
    bonusWindow.AddComponent<engine::RectMask2D>();
    engine::GameObject& bonusStrip = Child("Strip", bonusWindow, {0, 0}, {130, 130});
    // Brings a cell of 200 by 110 down to 120 by 66, which fits the window of 130.
    constexpr float kBonusScale = 0.6f;
    bonusStrip.GetTransform().SetLocalScale({kBonusScale, kBonusScale, 1});
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject& cell =
            Child(("RectBonus" + std::to_string(k)).c_str(), bonusStrip, {0, PopupSlotMachine::SlotY(PopupSlotMachine::MoveTime, k, PopupSlotMachine::BonusSlotHeight)},
                  {200, 110});
        // RectBonus, ImageBonusItem and TextBonusValue grow together in this loop, so the same
        // index means the same cell in all three.
        popup.RectBonus.emplace_back(&cell);
        auto& icon = Child("ImageBonusItem", cell, {0, 16}, {80, 80}).AddComponent<CImage>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        // A transparent sprite keeps the icon invisible until the popup gives it a real one.
        icon.SetSprite(Util::SpriteTransparent());
        popup.ImageBonusItem.emplace_back(&icon);
        popup.TextBonusValue.emplace_back(&ChildText("TextBonusValue", cell, {0, -40}, {200, 36}, TextRole::Heading, Palette::Gold));
    }

    popup.ControlSlotMachineRect1 = &SlotInfo(root, 0, {-330, -110});
    popup.ControlSlotMachineRect2 = &SlotInfo(root, 1, {-60, -110});
    popup.ControlSlotMachineRect3 = &SlotInfo(root, 2, {210, -110});
    popup.TextCumulatingScore = &ChildText("TextCumulatingScore", root, {480, -110}, {240, kLobbyBody}, TextRole::Label);

    // The buttons and the redraw price share one parent, so the popup can show or hide them in one
    // step.
    engine::GameObject& buttons = Child("RectDrawEndUi", root, {0, -250}, {900, 90});
    popup.RectDrawEndUi = &buttons;
    popup.ButtonCancel = &ChildButton("ButtonCancel", buttons, {-300, 0}, {220, 64}, "popup.slotmachine.cancelbutton", ButtonStyle::Quiet);
    CButton& redraw = ChildButton("ButtonRedraw", buttons, {0, 0}, {240, 64}, "popup.slotmachine.redraw", ButtonStyle::Gold);
    popup.ButtonRedraw = &redraw;
    auto& cost = Child("ImageRedrawCost", buttons, {-40, -50}, {28, 28}).AddComponent<CImage>();
    cost.preserveAspect = true;
    cost.raycastTarget = false;
    cost.SetSprite(Util::SpriteTransparent());
    popup.ImageRedrawCost = &cost;
    popup.TextRedrawPrice = &ChildText("TextRedrawPrice", buttons, {20, -50}, {100, kLobbyCaption}, TextRole::Label, Palette::Gold);
    popup.ButtonStart = &ChildButton("ButtonStart", buttons, {300, 0}, {240, 64}, "popup.slotmachine.start", ButtonStyle::Primary);

    // The image is fully transparent but, unlike the icons, still takes touches, so while active
    // it catches taps on the whole screen without being seen. It is built last to lie over the
    // buttons and starts inactive, as it would otherwise block the popup from the beginning.
    engine::GameObject& blocker = Child("ImagePreventTouch", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(blocker)->Stretch();
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    blocker.SetActive(false);
    popup.ImagePreventTouch = &blocker;
}

}  // namespace Tonvale::UI
