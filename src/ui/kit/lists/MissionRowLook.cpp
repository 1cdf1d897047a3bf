/*
 * Builds the object tree of a mission row in code and stores its parts in the fields of the
 * ControlMissionItem, which later draws through them. BuildRowBase lays out the parts under
 * RectMain and makes one reward slot with BuildRewardSlot, kept as the template that the row's
 * further slots come from. The order of creation matters, since later siblings draw over earlier
 * ones. Parts that depend on the mission's state, such as the completed cover, start hidden.
 */
#include "ui/kit/lists/MissionRowLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/ControlMissionItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI::MissionRowLook {

namespace {

constexpr float kTitleX = -215.0f;
constexpr float kTitleWidth = 430.0f;
constexpr float kSlotsX = 125.0f;

// A plain picture that takes no clicks, so it never blocks a button lying under it.
CImage& RowImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(picture));
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Fills an empty root as one slot and wires the ControlItem's fields to its children. The root
// gets its RectTransform first, because the background image and the children are laid out on it.
void BuildRewardSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSlotSize);
    auto& slot = root.AddComponent<ControlItem>();
    // The slot shows in white: its tile carries its own colours.
    slot.ImageBackground = &root.AddComponent<CImage>();
    Theme::ApplyFrame(*slot.ImageBackground, {"sprite/missions/slot", engine::Color::White(), Palette::Text});
    engine::GameObject& picture = Child("Picture", root, {0, 6}, kRowSlotSize);
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = Child("Icon", picture, {0, 0}, {ControlItem::MaxSize * 0.8f, ControlItem::MaxSize * 0.8f}).AddComponent<CImage>();
    icon.raycastTarget = false;
    // The loader and the slot share this one image: what the loader loads appears in the icon that
    // the slot itself refers to.
    loader.ImageSelf = &icon;
    slot.ImageRewardItem = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ChildText("TextAmount", root, {0, -27}, {72, 22}, TextRole::Caption, Palette::Gold);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
    auto& complete = RowImage("ImageComplete", root, {0, 0}, {56, 56}, "sprite/ui/check");
    complete.color = Palette::Mint;
    complete.preserveAspect = true;
    // Hidden at first, so a new slot doesn't look claimed before its state is drawn.
    complete.GetGameObject().SetActive(false);
    slot.ImageComplete = &complete;
}

// The parts every mission row has; the row's own parts go on top.

void BuildRowBase(engine::GameObject& root, ControlMissionItem& row, std::string_view background) {
    // The visible base parts all hang under RectMain, so they can be moved or scaled together
    // without touching the root.
    engine::GameObject& main = Child("RectMain", root, {0, 0}, kRowSize);
    row.RectMain = engine::RectTransformOf(main);
    row.ImageBG = &main.AddComponent<CImage>();
    // Sliced drawing keeps the picture's borders at their own size while its middle stretches to
    // the row.
    row.ImageBG->type = engine::Image::Type::Sliced;
    row.ImageBG->SetSprite(Theme::Picture(background));

    row.TextTitle = &SizedToFit(ChildText("TextTitle", main, {kTitleX, 22}, {kTitleWidth, 34}, TextRole::Body), 14);
    row.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    row.TextTitle->fontStyle = engine::FontStyle::Bold;

    // Counted from the centres, the track runs from -430 to -100 and the progress text below from
    // -90 to 0, so the two share the title's width with a gap of 10.
    auto& track = Child("ImageProgressBack", main, {kTitleX - 50, -22}, {kTitleWidth - 100, 14}).AddComponent<CImage>();
    auto& fill = Child("ImageProgress", track.GetGameObject(), {0, 0}, {kTitleWidth - 100, 14}).AddComponent<CImage>();
    Theme::ApplySlider(track, fill, nullptr, Palette::Mint);
    // The fill covers the whole track; how much of it is seen comes from its fill amount, not from
    // its width. That is why it is of the Filled type, growing horizontally.
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    row.ImageProgressBack = &track;
    row.ImageProgress = &fill;
    row.TextProgress = &ChildText("TextProgress", main, {kTitleX + kTitleWidth / 2 - 45, -22}, {90, 26}, TextRole::Label, Palette::Mist);
    row.TextProgress->alignment = engine::TextAnchor::MiddleRight;

    // Wide enough for three slots and the two gaps between them. Fewer slots stay centred through
    // the layout's alignment.
    engine::GameObject& slots = Child("RectItemScrollParent", main, {kSlotsX, 0}, {3 * kRowSlotSize.x + 2 * Spacing::S, kRowSlotSize.y});
    auto& layout = slots.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = Spacing::S;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout group only places the slots. Without these two lines it could resize or spread
    // them, and they would lose their kRowSlotSize.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    row.RectItemScrollParent = engine::RectTransformOf(slots);

    // The button is made with an empty label, since the row writes its own text, TextGetReward,
    // which changes with the claim state. That text is 12 narrower than the button, leaving 6 on
    // each side.
    auto& receive = ChildButton("ButtonGetReward", main, {kButtonX, 0}, kButtonSize, "", ButtonStyle::Gold);
    row.ButtonGetReward = &receive;
    row.TextGetReward = &ChildText("TextGetReward", receive.GetGameObject(), {0, 0}, {kButtonSize.x - 12, 40}, TextRole::Body,
                                       Theme::Look(ButtonStyle::Gold).text);
    // Takes the same place and size as the receive button, so it covers that one wherever both are
    // shown.
    row.ButtonMove = &ChildIconButton("ButtonMove", main, {kButtonX, 0}, kButtonSize, "sprite/missions/move", ButtonStyle::Primary);

    // Made after the other parts of RectMain so that it shades them. Neither the shade nor the
    // stamp takes clicks, so the buttons beneath can still be pressed while the cover is shown.
    engine::GameObject& completed = Child("RectCompleted", main, {0, 0}, kRowSize);
    auto& shade = completed.AddComponent<engine::Image>();
    shade.color = Palette::Ink.WithAlpha(0.35f);
    shade.raycastTarget = false;
    row.RectCompleted = engine::RectTransformOf(completed);
    auto& stamp = RowImage("ImageCompleteMark", completed, {kButtonX, 0}, {96, 96}, "sprite/missions/stamp");
    stamp.preserveAspect = true;
    row.ImageCompleteMark = &stamp;
    completed.SetActive(false);

    // The inactive parent keeps the template out of sight while the template itself needs no
    // hiding, so a copy placed under an active parent can show.
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildRewardSlot, &templates);
    row.ControlItemTemplate = slot->GetComponent<ControlItem>();
}


}  // namespace Tonvale::UI::MissionRowLook
