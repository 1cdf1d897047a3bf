/*
 * Builds in code the object trees of the music shop's track rows, track info panel and track
 * previews, and wires their components to the child parts they drive. Small helpers make the
 * shared pieces (covers, pack icons, level cells, row parts); the larger builders arrange them,
 * fill the component's references and leave state marks hidden. A panel with a list also builds
 * one inactive row and hands its component over as the item template. RegisterMusicTemplates ties
 * some builders to names, while the remaining entry points are plain functions to call directly.
 */
#include "features/shop/music/ShopMusicTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "features/shop/music/ControlShopMusicTrackItem.h"
#include "features/shop/music/ControlShopTrackPreviewItem.h"
#include "features/shop/music/ControlShopTrackPreviewScrollView.h"
#include "features/shop/membership/ControlPreviewSubscriptionTrack.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "features/songs/PlayListHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

// Positions in the builders are offsets from the parent's centre with y pointing up, so a 480-wide
// row runs from x = -240 to 240.
constexpr engine::Vector2 kTrackRowSize{480, 72};
constexpr engine::Vector2 kPreviewRowSize{460, 84};
constexpr float kThumbSize = 56.0f;
// Modes run from 0 to 7, and both level grids loop over them in that order.
constexpr int kModeCount = 8;

// A one-line text, shrinking to fit its box, and its sliding copy in a clipping box of the same place,
// kept hidden: the shrinking text is what the row shows.
UI::CRichText& SlidingText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, UI::TextRole role,
                           engine::Color colour, engine::Ref<SlidingRichText>& sliding) {
    UI::CRichText& text = UI::SizedToFit(UI::ChildText(name, parent, position, size, role, colour), UI::Theme::FontSize(UI::TextRole::Caption));
    text.alignment = engine::TextAnchor::MiddleLeft;
    // At least one line height tall, because the mask cuts whatever leaves the box: a 20-high
    // label with a line height of 24 gets a box of 24.
    engine::GameObject& box = UI::Child("Sliding", parent, position, {size.x, std::max(size.y, UI::Theme::LineHeight(role))});
    box.AddComponent<engine::RectMask2D>();
    UI::CRichText& copy = UI::ChildText("Text", box, {0, 0}, size, role, colour);
    copy.alignment = engine::TextAnchor::MiddleLeft;
    auto& marquee = copy.GetGameObject().AddComponent<SlidingRichText>();
    marquee.RectParent = engine::RectTransformOf(box);
    // Handed back through `sliding` so the row view can hold it although the box is inactive from
    // here on; code that wants the copy seen has to activate the box as well.
    sliding = &marquee;
    box.SetActive(false);
    return text;
}

engine::RawImage& CoverImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // The frame is 6 larger in both directions, which leaves a border of 3 around the cover, and
    // it is made first so that the cover lies over it.
    UI::ChildPanel("CoverFrame", parent, position, size + engine::Vector2{6, 6}, UI::PanelStyle::Inset);
    auto& cover = UI::Child(name, parent, position, size).AddComponent<engine::RawImage>();
    cover.raycastTarget = false;
    return cover;
}

UI::ControlPackIconLoader& PackIcon(engine::GameObject& parent, engine::Vector2 position, float size) {
    engine::GameObject& object = UI::Child("ControlPackIconLoader", parent, position, {size, size});
    auto& loader = object.AddComponent<UI::ControlPackIconLoader>();
    auto& icon = UI::Child("ImageIcon", object, {0, 0}, {size, size}).AddComponent<engine::RawImage>();
    icon.raycastTarget = false;
    // The loader sits on the outer object and is given this child image, which has the same size,
    // as its target.
    loader.ImageIcon = &icon;
    return loader;
}

// The parts of a track row under `main`: the row button, the spinning thumbnail with its play or
// selected mark, and the sliding title and artist.
void BuildTrackRowParts(engine::GameObject& main, UI::ShopTrackRowView& row, engine::Vector2 size) {
    // `row` is the view that both row components share, so the shop rows and the preview rows get
    // the same parts. `size` is the full row size although `main` is 6 lower: its width places the
    // parts, while its height matters only for the selected mark.
    auto& frame = main.AddComponent<engine::Image>();
    auto& button = main.AddComponent<UI::CButton>();
    UI::Theme::ApplyButton(button, frame, nullptr, UI::ButtonStyle::Secondary);
    // Set after ApplyButton, so that the row's own fill is the colour that stays.
    frame.color = UI::Theme::Look(UI::ControlPart::Row).fill;
    row.ButtonSelect = &button;
    row.RectMainRoot = engine::RectTransformOf(main);
    // Centre of the thumbnail, placed one M in from the left edge: at a width of 480 this is -240
    // + M + 28.
    const float left = -size.x / 2 + UI::Spacing::M + kThumbSize / 2;
    engine::GameObject& disc = UI::Child("Thumbnail", main, {left, 0}, {kThumbSize, kThumbSize});
    UI::Theme::ApplyPanel(disc.AddComponent<engine::Image>(), UI::PanelStyle::Inset);
    auto& spinner = disc.AddComponent<UI::Rotate>();
    spinner.Speed = {0.0f, 0.0f, -90.0f};
    // Disabled at first, so a new row shows a still cover until RotateCover is enabled.
    spinner.SetEnabled(false);
    row.RotateCover = &spinner;
    auto& thumb = UI::Child("RawImageThumbnailCover", disc, {0, 0}, {kThumbSize - 6, kThumbSize - 6}).AddComponent<engine::RawImage>();
    thumb.raycastTarget = false;
    row.RawImageThumbnailCover = &thumb;

    // Four M and 40 go to the margins and the mark. At a width of 480 the text is 384 - 4M wide
    // and ends at x = 200 - 2M, while the mark begins at 212 - M, so the two stay 12 + M apart.
    const float textWidth = size.x - kThumbSize - UI::Spacing::M * 4 - 40;
    const float textX = left + kThumbSize / 2 + UI::Spacing::M + textWidth / 2;
    row.TextTitle = &SlidingText("Title", main, {textX, 13}, {textWidth, 26}, UI::TextRole::Body, UI::Palette::Text, row.SlidingTextTitle);
    row.TextTitle->fontStyle = engine::FontStyle::Bold;
    row.TextArtist = &SlidingText("Artist", main, {textX, -15}, {textWidth, 20}, UI::TextRole::Label, UI::Palette::Mist, row.SlidingTextArtist);

    const engine::Vector2 markPlace{size.x / 2 - UI::Spacing::M - 14, 0};
    engine::GameObject& unselect = UI::Child("RectUnselect", main, markPlace, {28, 28});
    UI::ChildIcon("Play", unselect, {0, 0}, {28, 28}, "sprite/icon/play", UI::Palette::Mist);
    row.RectUnselect = engine::RectTransformOf(unselect);
    // Spans the whole row because the ring runs around it, while the pause icon takes the same
    // place as the play icon. The two holders are therefore alternatives: showing both would draw
    // one icon over the other.
    engine::GameObject& select = UI::Child("RectSelect", main, {0, 0}, size);
    UI::ChildMark("Ring", select, {0, 0}, size, "sprite/ui/frame", UI::Palette::Bloom).GetGameObject().SetActive(true);
    UI::ChildIcon("Pause", select, markPlace, {28, 28}, "sprite/icon/pause", UI::Palette::Bloom);
    row.RectSelect = engine::RectTransformOf(select);
    select.SetActive(false);
}

void BuildShopTrackPreviewItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kTrackRowSize);
    auto& row = root.AddComponent<UI::ControlShopTrackPreviewItem>();
    // One row object can serve as a pack heading or as a track. Both holders fill the same 480 ×
    // 72 area and both are left active here, so the choice falls to whatever sets up the row.
    engine::GameObject& title = UI::Child("RectPackTitle", root, {0, 0}, kTrackRowSize);
    UI::ChildMark("Divider", title, {0, -kTrackRowSize.y / 2 + 6}, {kTrackRowSize.x - 24, 2}, "sprite/ui/divider", UI::Palette::Line)
        .GetGameObject()
        .SetActive(true);
    // The pack's title over its own shadow.
    row.TextPackTitle2 = &UI::ChildText("TextPackTitleShadow", title, {2, -2}, {kTrackRowSize.x - 32, 36}, UI::TextRole::Heading, UI::Palette::Ink);
    row.TextPackTitle = &UI::ChildText("TextPackTitle", title, {0, 0}, {kTrackRowSize.x - 32, 36}, UI::TextRole::Heading, UI::Palette::Gold);
    // Both texts need the same alignment, or the shadow would no longer sit 2 to the right of and
    // 2 below its title.
    for (UI::CRichText* text : {row.TextPackTitle.Get(), row.TextPackTitle2.Get()}) text->alignment = engine::TextAnchor::MiddleLeft;
    row.RectPackTitle = engine::RectTransformOf(title);
    engine::GameObject& track = UI::Child("RectTrackPreview", root, {0, 0}, kTrackRowSize);
    row.RectTrackPreview = engine::RectTransformOf(track);
    // The button area is 6 lower than the row, which leaves a gap of 6 between buttons when rows
    // are stacked 72 apart.
    BuildTrackRowParts(UI::Child("RectMainRoot", track, {0, 0}, kTrackRowSize - engine::Vector2{0, 6}), row, kTrackRowSize);
}

engine::GameObject& LevelCell(engine::GameObject& parent, int mode, engine::Vector2 position, engine::Ref<UI::CRichText>& text) {
    engine::GameObject& cell = UI::Child("Level", parent, position, {112, 64});
    UI::Theme::ApplyPanel(cell.AddComponent<engine::Image>(), UI::PanelStyle::Card);
    // The mode's own title is its caption.
    UI::CRichText& caption = UI::ChildText("Caption", cell, {0, 16}, {104, 20}, UI::TextRole::Caption, UI::Palette::Mist);
    // Indexed without a range check, so `mode` must be a valid DifficultyTitle index; both callers
    // pass 0 to kModeCount - 1.
    caption.SetText(std::string(PlayListHelper::DifficultyTitle[static_cast<std::size_t>(mode)]));
    text = &UI::ChildText("TextLevel", cell, {0, -10}, {104, 30}, UI::TextRole::Heading);
    // Starts with the same label that TrackLevelText gives for a track without a released chart,
    // so an unfilled cell reads as having no level.
    text->SetText(std::string(PlayListHelper::NONE));
    return cell;
}

void BuildShopMusicTrackInfo(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({520, 640});
    auto& info = root.AddComponent<UI::ControlShopMusicTrackInfo>();
    engine::Image& panel = UI::ChildPanel("RectMianRoot", root, {0, 0}, {520, 640}, UI::PanelStyle::Screen);
    engine::GameObject& main = panel.GetGameObject();
    info.RectMianRoot = engine::RectTransformOf(main);
    info.audioSource = &root.AddComponent<engine::AudioSource>();

    info.ImageTrackCover = &CoverImage("ImageTrackCover", main, {-150, 196}, {196, 196});
    // Alpha 0 hides the cover while it has no picture; whatever fills it has to raise the alpha
    // too.
    info.ImageTrackCover->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Lies in the cover's lower right corner: the cover spans x -248 to -52 and y 98 to 294, the
    // icon x -100 to -52 and y 98 to 146.
    info.ControlPackIconLoader = &PackIcon(main, {-76, 122}, 48);
    for (int mode = 0; mode < kModeCount; ++mode) {
        engine::Ref<UI::CRichText> text;
        // Two columns and four rows, 120 by 68 apart for cells of 112 by 64. Mode 5 is column 1,
        // row 2, so it lands at x = 150, y = 262 - 136 = 126.
        LevelCell(main, mode, {30.0f + 120.0f * static_cast<float>(mode % 2), 262.0f - 68.0f * static_cast<float>(mode / 2)}, text);
        // Appended in loop order, which makes the index in TextLevelList equal to the mode.
        info.TextLevelList.push_back(text);
    }

    engine::GameObject& listObject = UI::Child("ControlShopTrackPreviewScrollView", main, {0, -150}, {500, 320});
    UI::Theme::ApplyPanel(listObject.AddComponent<engine::Image>(), UI::PanelStyle::Inset);
    // Clips the rows to the 500 × 320 box while they scroll.
    listObject.AddComponent<engine::RectMask2D>();
    auto& view = listObject.AddComponent<UI::Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    view.inertia = false;
    auto& content = *engine::RectTransformOf(UI::Child("Content", listObject, {0, 0}, {0, 0}));
    // Anchored to both top corners, the content follows the list's width and hangs from its top
    // edge.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    // Three components on one object form a chain: the track list refers to this facade, the
    // facade to the scroll view, and the scroll view to its content.
    auto& facade = listObject.AddComponent<UI::Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    facade.IsCycle = false;
    auto& list = listObject.AddComponent<UI::ControlShopTrackPreviewScrollView>();
    list.ControlInfinitieScrollView = &facade;
    // Built under the root and not in Content, so the template is not one of the scrolled rows,
    // and switched off so it is not seen. The list refers to its component, so the object has to
    // stay alive as long as the list makes rows from it.
    engine::Ref<engine::GameObject> row = engine::Build("ControlShopTrackPreviewItem", BuildShopTrackPreviewItem, &root);
    row->SetActive(false);
    list.ItemTemplate = row->GetComponent<UI::ControlShopTrackPreviewItem>();
    info.ControlShopTrackPreviewScrollView = &list;
}

template <class Row>
Row& BuildPreviewTrackItemOf(engine::GameObject& root) {
    // `Row` can be any component with the fields set below. Returning it lets
    // BuildPreviewSubscriptionRow add its own parts to the same layout.
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kPreviewRowSize);
    UI::Theme::ApplyPanel(root.AddComponent<engine::Image>(), UI::PanelStyle::Card);
    auto& row = root.AddComponent<Row>();
    // Centre of the 64-wide cover, at -230 + M + 32. The 300-wide texts are centred 32 + M + 150
    // further right, so they begin exactly one M after the cover.
    const float left = -kPreviewRowSize.x / 2 + UI::Spacing::M + 32;
    row.RawImageCover = &CoverImage("RawImageCover", root, {left, 0}, {64, 64});
    const float textX = left + 32 + UI::Spacing::M + 150;
    row.TextTitle = &UI::ChildText("TextTitle", root, {textX, 14}, {300, 28}, UI::TextRole::Body);
    row.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    row.TextTitle->fontStyle = engine::FontStyle::Bold;
    row.TextArtist = &UI::ChildText("TextArtist", root, {textX, -16}, {300, 22}, UI::TextRole::Label, UI::Palette::Mist);
    row.TextArtist->alignment = engine::TextAnchor::MiddleLeft;
    engine::GameObject& play = UI::Child("ButtonPlay", root, {kPreviewRowSize.x / 2 - 40, 0}, {56, 56});
    auto& frame = play.AddComponent<engine::Image>();
    row.ButtonPlay = &play.AddComponent<UI::CButton>();
    UI::Theme::ApplyButton(*row.ButtonPlay, frame, nullptr, UI::ButtonStyle::Quiet);
    // Both pictures are kept on the row, so the mark can be switched between them without another
    // lookup; play is the one shown first.
    row.SpritePlay = UI::Theme::Picture("sprite/icon/play");
    row.SpritePause = UI::Theme::Picture("sprite/icon/pause");
    auto& mark = UI::Child("ImagePlay", play, {0, 0}, {36, 36}).AddComponent<UI::CImage>();
    mark.SetSprite(row.SpritePlay);
    mark.preserveAspect = true;
    mark.color = UI::Theme::Look(UI::ButtonStyle::Quiet).text;
    mark.raycastTarget = false;
    row.ImagePlay = &mark;
    auto& spin = mark.GetGameObject().AddComponent<UI::Rotate>();
    spin.Speed = {0.0f, 0.0f, -60.0f};
    // This spin turns the play mark and not the cover, and it is off until something enables it.
    spin.SetEnabled(false);
    row.Rotate = &spin;
    return row;
}

void BuildPreviewTrackItem(engine::GameObject& root) { BuildPreviewTrackItemOf<UI::ControlPreviewTrackItem>(root); }

void BuildPreviewTrackScroll(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({480, 420});
    auto& scroll = root.AddComponent<UI::ControlPreviewTrackScroll>();
    engine::ScrollRect& view = UI::ChildScrollView("ScrollTrack", root, {0, 0}, {480, 420});
    auto& stack = view.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::S;
    stack.padding = {10, 10, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The group only places the rows and leaves them their own 460 × 84. With a padding of 10 on
    // each side a row fills the view's width exactly: 10 + 460 + 10 = 480.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    scroll.ScrollTrack = &view;
    engine::Ref<engine::GameObject> row = engine::Build("ControlPreviewTrackItem", BuildPreviewTrackItem, &root);
    // Inactive and outside the stack's content, the template takes up no place in the list.
    row->SetActive(false);
    scroll.TrackItemTemplate = row->GetComponent<UI::ControlPreviewTrackItem>();
}

void BuildPreviewTrackCover(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({320, 320});
    auto& cover = root.AddComponent<UI::ControlPreviewTrackCover>();
    cover.ImageCover = &CoverImage("ImageCover", root, {0, 0}, {300, 300});
    // The icon reaches 118 + 28 = 146 to the right and downwards, 4 short of the cover's edge at
    // 150.
    cover.ControlPackIconLoader = &PackIcon(root, {118, -118}, 56);
}

void BuildPreviewTrackLevel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({480, 144});
    auto& level = root.AddComponent<UI::ControlPreviewTrackLevel>();
    for (int mode = 0; mode < kModeCount; ++mode) {
        engine::Ref<UI::CRichText> text;
        // Four columns and two rows, 120 by 72 apart. Mode 5 is column 1, row 1, giving x = -60, y
        // = -36; the outermost cells end at x = -236 and 236, inside the width of 480.
        LevelCell(root, mode, {-180.0f + 120.0f * static_cast<float>(mode % 4), 36.0f - 72.0f * static_cast<float>(mode / 4)}, text);
        level.TextLevelList.push_back(text);
    }
}

}  // namespace

// These three forward to builders in the unnamed namespace, which other source files cannot name.
void BuildPreviewScroll(engine::GameObject& root) { BuildPreviewTrackScroll(root); }
void BuildPreviewCover(engine::GameObject& root) { BuildPreviewTrackCover(root); }
void BuildPreviewLevel(engine::GameObject& root) { BuildPreviewTrackLevel(root); }

void BuildPreviewSubscriptionRow(engine::GameObject& root) {
    // Has to come first: it gives the root its size and card, and creates the component whose type
    // fields are filled below.
    auto& row = BuildPreviewTrackItemOf<UI::ControlPreviewSubscriptionTrack>(root);
    auto& chip = UI::Child("RectType", root, {kPreviewRowSize.x / 2 - 150, 0}, {110, 30}).AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(chip, UI::ControlLook{"sprite/ui/frame_small", UI::Palette::Raised, UI::Palette::Text});
    chip.raycastTarget = false;
    // Hidden until a row has a type to show; activating RectType brings up the frame and its label
    // together, since the label is a child of the chip.
    chip.GetGameObject().SetActive(false);
    row.RectType = &chip.GetGameObject();
    row.ImageType = &chip;
    row.TextType = &UI::SizedToFit(UI::ChildText("TextType", chip.GetGameObject(), {0, 0}, {104, 26}, UI::TextRole::Caption), 10);
}

void BuildShopMusicTrackItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kTrackRowSize);
    auto& row = root.AddComponent<UI::ControlShopMusicTrackItem>();
    // Same parts as the track half of the preview row, but directly under the root, as this row
    // has no pack heading.
    BuildTrackRowParts(UI::Child("RectMainRoot", root, {0, 0}, kTrackRowSize - engine::Vector2{0, 6}), row, kTrackRowSize);
}

void RegisterMusicTemplates(engine::TemplateRegistry& registry) {
    // The strings are lookup keys, so renaming one also means changing the places that ask for it.
    // The row builders for the two lists are not registered here, because their panels build them
    // directly.
    registry.Register("ControlShopMusicTrackInfo", BuildShopMusicTrackInfo);
    registry.Register("ControlShopMusicTrackItem", BuildShopMusicTrackItem);
    registry.Register("ControlPreviewTrackScroll", BuildPreviewTrackScroll);
    registry.Register("ControlPreviewTrackCover", BuildPreviewTrackCover);
    registry.Register("ControlPreviewTrackLevel", BuildPreviewTrackLevel);
}

}  // namespace Tonvale::Shop
