/*
 * Builds the album widgets and popups in code. A builder adds the components, places the children,
 * loads their pictures and stores refs to the parts in the widget's fields; the album data is left
 * for the widget to fill in. Builders nest: the list builds the album row twice, once as a
 * template and once as the large row, and the info panel creates a fixed number of chart and
 * constraint cards. Children added later draw over earlier ones, so the order of creation is also
 * the order of layers. RegisterWidgetTemplates ties the builders to names or popup types.
 */
#include "features/album/list/AlbumWidgetTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "features/album/list/ControlAquaLevelDetailItem.h"
#include "features/album/list/ControlReziAlbumAquaLevel.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/ControlReziAlbumLampReward.h"
#include "features/album/list/ControlReziAlbumListScrollView.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/list/ControlReziAlbumMapNotOwnItem.h"
#include "features/album/list/ControlSpriteSwapAction.h"
#include "features/album/list/PopupAlbumMapNotOwn.h"
#include "features/album/list/PopupAquaLevelUp.h"
#include "features/album/list/PopupReziAlbumAquaLevelDetail.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/RewardSlotLook.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Album {

namespace {

using namespace Tonvale::UI;

// The size of a row in the list, and the fallback in BuildReziAlbumItem for a root that has no
// width yet.
constexpr engine::Vector2 RowSize{460, 104};
// Larger than RowSize both ways, so the large row covers the one at rest under it with 30 to spare
// at each side and 8 above and below.
constexpr engine::Vector2 MainRowSize{520, 120};
// The list and the main row over its middle, where the list comes to rest.
constexpr float ListHeight = 584.0f;
// The offsets in BuildReziAlbumInfo are worked out from this size, measured from the panel's
// centre: the top edge is at 300 and the right edge at 350.
constexpr engine::Vector2 InfoSize{700, 600};
constexpr engine::Vector2 MapItemSize{150, 212};
// How many cards are created up front, both for the charts of the info panel and for the rows of
// PopupAlbumMapNotOwn. The builders add no more later, so this is also the most that either list
// holds.
constexpr int32_t MapRowCount = 6;
constexpr int32_t ProgressStepCount = 6;
constexpr int32_t OpenConditionCount = 4;
// BuildReziAlbumInfo places these three to a line, so six fill two lines; a seventh would start a
// third line at y = -96, below the 150 high block.
constexpr int32_t ConstraintCount = 6;
// In AlbumCategoryType order.
constexpr const char* CategoryBadges[] = {"sprite/album/type_normal",        "sprite/album/type_challenge", "sprite/album/type_event",
                                          "sprite/album/type_collaboration", "sprite/album/type_special",   "sprite/album/type_membership"};
// In AlbumFingerMode order.
constexpr const char* FingerMarks[] = {"sprite/album/finger_thumb", "sprite/album/finger_multi", "sprite/album/finger_both"};
// Copied in this order into SpriteLevelRomanList, where the index is one less than the numeral:
// roman_1 is at 0 and roman_12 at 11.
constexpr const char* RomanNumerals[] = {"sprite/album/roman_1", "sprite/album/roman_2",  "sprite/album/roman_3",  "sprite/album/roman_4",
                                         "sprite/album/roman_5", "sprite/album/roman_6",  "sprite/album/roman_7",  "sprite/album/roman_8",
                                         "sprite/album/roman_9", "sprite/album/roman_10", "sprite/album/roman_11", "sprite/album/roman_12"};
// The order here is the order of SpriteList in the reveal's ControlSpriteSwapAction.
constexpr const char* RevealFrames[] = {"sprite/album/reveal_1", "sprite/album/reveal_2", "sprite/album/reveal_3", "sprite/album/reveal_4"};

// Null when the object has no RectTransform yet. Builders that may be handed such a root test for
// it and add one.
engine::RectTransform* RectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

// An icon that keeps the proportions of its picture, so `size` is the box it fits in and not
// always the size drawn. Callers that need the box filled use ChildIcon and turn preserveAspect
// off.
engine::Image& AlbumPlain(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture) {
    engine::Image& image = ChildIcon(name, parent, position, size, picture);
    image.preserveAspect = true;
    return image;
}

// A strip of `count` children of equal width along the parent's width.
engine::HorizontalLayoutGroup& EvenRow(engine::GameObject& object) {
    auto& layout = object.AddComponent<engine::HorizontalLayoutGroup>();
    // The group sets the widths, so the width a child was created with gives way to its share: six
    // progress steps get a sixth of the strip each, whatever their own 32 says. Heights stay as
    // created.
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    return layout;
}

// The album's reward slot: the item's picture over a card, its amount, and a check once it is claimed.
constexpr RewardSlotLook AlbumSlot{.side = 92, .amountLift = 14};

ControlItem& AlbumRewardSlot(engine::GameObject& parent, engine::Vector2 position, float side) {
    return AddRewardSlot(parent, position, side, AlbumSlot);
}

// Adds a particle system drawn in the UI and stores it in `slot`. When the settings are absent or
// can't be applied the error is logged and the system is kept with what it has, so `slot` is
// filled in either case and callers may use it straight away.
void AddParticle(engine::GameObject& parent, const char* name, const char* settings, engine::Ref<engine::ParticleSystem>& slot) {
    engine::GameObject& object = Child(name, parent, {0, 0}, {8, 8});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    std::string error;
    auto text = engine::Content::LoadResource<engine::TextAsset>(settings);
    if (!text)
        Log::Error("aqua particle settings not found: {0}", settings);
    else if (!particles.ApplySettings(text->text, error))
        Log::Error("aqua particle settings {0}: {1}", settings, error);
    // Set after ApplySettings, so that the settings text can't start the particles on its own or
    // put another picture in place of the glow.
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture("sprite/album/aqua_glow");
    object.AddComponent<engine::UiParticles>();
    slot = &particles;
}

}  // namespace

// Lets code outside this namespace block add a slot in the album's look, since AlbumSlot and its
// helper are local to it.
UI::ControlItem& BuildAlbumRewardSlotAt(engine::GameObject& parent, engine::Vector2 position, float side) {
    return AlbumRewardSlot(parent, position, side);
}

// Builds one album row for both uses: the list's template and the large row over it. Offsets are
// taken from the root's size, while font roles and picture sizes are fixed, so a larger row gains
// space for its texts and doesn't scale up. The root must have its final size before the call.
void BuildReziAlbumItem(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    // A width above zero means the caller has chosen the size: the large row arrives with 520 x
    // 120 and keeps it. A rect just added above, or one with no width, becomes 460 x 104.
    const engine::Vector2 size = rootRect->SizeDelta().x > 0 ? rootRect->SizeDelta() : RowSize;
    rootRect->SetSizeDelta(size);
    auto& item = root.AddComponent<ControlReziAlbumItem>();
    engine::Image& frame = root.AddComponent<engine::Image>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    // Comes after ApplyButton, which is handed the same image, so the row fill is the colour that
    // stays.
    frame.color = Theme::Look(ControlPart::Row).fill;

    engine::GameObject& main = Child("RectMain", root, {0, 0}, size);
    RectOf(main)->Stretch();
    item.RectMain = RectOf(main);
    const float w = size.x;
    const float h = size.y;

    // The difficulty: the number with its caption, or a picture for a challenge album.
    ChildCaption("CaptionDifficulty", main, {-w * 0.5f + 48, h * 0.5f - 18}, {84, Theme::LineHeight(TextRole::Caption)}, "rezi_album.row.difficulty",
                 TextRole::Caption);
    item.TextDifficulty = &ChildText("TextDifficulty", main, {-w * 0.5f + 48, -8}, {84, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    // Shares its place with the number above, so it starts inactive; a row shows one or the other.
    engine::GameObject& difficulty = Child("ImageDiffculty", main, {-w * 0.5f + 48, -6}, {56, 56});
    item.ImageDiffculty = &difficulty.AddComponent<CImage>();
    item.ImageDiffculty->preserveAspect = true;
    item.ImageDiffculty->raycastTarget = false;
    difficulty.SetActive(false);
    for (const char* numeral : RomanNumerals) item.SpriteLevelRomanList.push_back(Theme::Picture(numeral));

    // Keeps 100 free at the left for the difficulty and 150 at the right for badges and lamps. In
    // a row 460 wide the texts start at -130 and are 210 wide, ending at 80; in the large row they
    // run from -160 to 110.
    const float textLeft = -w * 0.5f + 100;
    const float textWidth = w - 100 - 150;
    item.TextTitle = &ChildText("TextTitle", main, {textLeft + textWidth * 0.5f, h * 0.18f}, {textWidth, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    item.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(*item.TextTitle, Theme::FontSize(TextRole::Caption));
    // The three marks lie on the same spot, in the order of the finger modes. None is switched off
    // here, so choosing the one to show is left to the item.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Image& mark = AlbumPlain("RectFingerMode", main, {textLeft + 14, -h * 0.22f}, {28, 28}, FingerMarks[i]);
        item.RectFingerModeList.push_back(RectOf(mark.GetGameObject()));
    }
    // Starts 40 to the right of the title to clear the finger mark, which is 28 wide, and is 40
    // narrower, so both texts end at the same right edge.
    item.TextDate = &ChildText("TextDate", main, {textLeft + 40 + (textWidth - 40) * 0.5f, -h * 0.22f}, {textWidth - 40, Theme::LineHeight(TextRole::Caption)},
                               TextRole::Caption, Palette::Mist);
    item.TextDate->alignment = engine::TextAnchor::MiddleLeft;

    // The category badge and the lamps on the right.
    engine::GameObject& types = Child("RectTypeMain", main, {w * 0.5f - 74, h * 0.2f}, {120, 30});
    item.RectTypeMain = RectOf(types);
    // The badges keep their own 60 x 30 and are packed to the right, so a single visible badge
    // sits against the right edge of the strip. The strip is 120 wide, room for two side by side.
    auto& typeLayout = types.AddComponent<engine::HorizontalLayoutGroup>();
    typeLayout.childControlWidth = typeLayout.childControlHeight = false;
    typeLayout.childForceExpandWidth = typeLayout.childForceExpandHeight = false;
    typeLayout.childAlignment = engine::TextAnchor::MiddleRight;
    for (const char* badge : CategoryBadges) {
        engine::Image& image = AlbumPlain("RectType", types, {0, 0}, {60, 30}, badge);
        item.RectTypeList.push_back(RectOf(image.GetGameObject()));
    }
    // Gives the item a way to have the strip laid out again after it changes which badges are
    // visible.
    item.RectRebuildLayout = &types.AddComponent<RectRebuildLayout>();
    // Each lamp lies exactly over its socket, which is added first and so remains to be seen when
    // the lamp is hidden. In a row 460 wide the centres are at 112, 146 and 180, leaving 4 between
    // neighbours.
    for (int i = 0; i < 3; ++i) {
        AlbumPlain("ImageLampSocket", main, {w * 0.5f - 118 + i * 34.0f, -h * 0.22f}, {30, 30}, "sprite/album/lamp_socket");
        engine::Image& lamp = AlbumPlain("ImageLamp", main, {w * 0.5f - 118 + i * 34.0f, -h * 0.22f}, {30, 30}, "sprite/album/lamp_general_1");
        item.ImageLampList.push_back(&lamp);
    }
    // The pictures of both sets are loaded here, so the item can change a lamp between general and
    // challenge by assigning a sprite.
    item.SpriteLamp1General = Theme::Picture("sprite/album/lamp_general_1");
    item.SpriteLamp2General = Theme::Picture("sprite/album/lamp_general_2");
    item.SpriteLamp3General = Theme::Picture("sprite/album/lamp_general_3");
    item.SpriteLamp1Challenge = Theme::Picture("sprite/album/lamp_challenge_1");
    item.SpriteLamp2Challenge = Theme::Picture("sprite/album/lamp_challenge_2");
    item.SpriteLamp3Challenge = Theme::Picture("sprite/album/lamp_challenge_3");

    // Added to the root after RectMain, so the cover lies over the whole content of the row. It
    // fills the row at the cost of the picture's proportions; the small lock is its child and is
    // shown and hidden with it.
    engine::Image& lock = ChildMark("RectLock", root, {0, 0}, size, "sprite/album/lock_cover", engine::Color::White());
    lock.preserveAspect = false;
    RectOf(lock.GetGameObject())->Stretch();
    ChildIcon("ImageLock", lock.GetGameObject(), {w * 0.5f - 150, 0}, {30, 30}, "sprite/icon/lock", Palette::Text);
    item.RectLock = RectOf(lock.GetGameObject());
    // Comes after the lock cover, so the badge stays visible on a locked row.
    engine::Image& alarm = ChildMark("RectAlarm", root, {w * 0.5f - 30, h * 0.5f - 6}, {48, 24}, "sprite/album/new_badge", engine::Color::White());
    item.RectAlarm = RectOf(alarm.GetGameObject());
}

// Puts the list together from the inside out: the scroll view and its facade, the list component,
// the template row, then the large row with its reveal. The list component is started at the end,
// when its fields are filled.
void BuildReziAlbumListScrollView(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({MainRowSize.x, ListHeight});

    engine::GameObject& listObject = Child("ScrollAlbum", root, {0, 0}, {RowSize.x, ListHeight});
    Theme::ApplyPanel(listObject.AddComponent<engine::Image>(), PanelStyle::Inset);
    // Cuts off the rows that reach past the panel's edge while the list scrolls.
    listObject.AddComponent<engine::RectMask2D>();
    auto& view = listObject.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    // Without inertia the scroll rect adds no glide of its own once a drag ends, leaving the
    // list's movement to the code that brings a row to rest in the middle.
    view.inertia = false;
    auto& content = *RectOf(Child("Content", listObject, {0, 0}, {0, 0}));
    // Anchored along the top edge over the full width. With a size of zero it is therefore as wide
    // as the panel and has no height until the rows give it one.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    auto& facade = listObject.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    facade.IsCycle = false;

    auto& list = root.AddComponent<ControlReziAlbumListScrollView>();
    list.ControlInfinitieScrollView = &facade;
    // The new object gets its rect and RowSize before BuildReziAlbumItem runs, because that
    // builder reads the size to place its children.
    engine::Ref<engine::GameObject> row = engine::Build("ControlReziAlbumItem", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta(RowSize);
        BuildReziAlbumItem(object);
    }, &root);
    // The template is a source for copies and would otherwise appear as an extra row in the middle
    // of the list.
    row->SetActive(false);
    list.ItemTemplate = row->GetComponent<ControlReziAlbumItem>();

    // The chosen album drawn large over the row at rest under it, so it shows once; taps and drags reach
    // that row and the list through it.
    engine::GameObject& main = Child("MainControlReziAlbumItem", root, {0, 0}, MainRowSize);
    BuildReziAlbumItem(main);
    // Replaces the fill that BuildReziAlbumItem has just set, so it must follow that call. The
    // weights, 0.55 and 0.45, add up to 1, which keeps the mix within the range of the two
    // colours, alpha included.
    main.GetComponent<engine::Image>()->color = Palette::Tide * 0.55f + Palette::Raised * 0.45f;
    // A group setting reaches the whole subtree, so the row's button and the reveal picture need
    // no setting of their own to let input through.
    main.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    list.MainControlReziAlbumItem = main.GetComponent<ControlReziAlbumItem>();

    // As a child of the large row, added after its other parts, the reveal draws over them and
    // moves with the row. It starts inactive and is square, 128 each way, so it reaches 4 past the
    // row's top and bottom.
    engine::GameObject& reveal = Child("ControlSpriteSwapAction", main, {0, 0}, {128, 128});
    auto& swap = reveal.AddComponent<ControlSpriteSwapAction>();
    swap.ImageSelf = &reveal.AddComponent<engine::Image>();
    swap.ImageSelf->raycastTarget = false;
    for (const char* frame : RevealFrames) swap.SpriteList.push_back(Theme::Picture(frame));
    reveal.SetActive(false);
    list.ControlSpriteSwapAction = &swap;
    // Has to stay last: by now the facade, the template row, the large row and the reveal are all
    // assigned.
    list.InitScroll();
}

namespace {

// A horizontal scroll view over a sunken panel; its content, held at the left, grows with its row.
engine::ScrollRect& HorizontalList(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // The panel picture and the mask sit on the view itself, while cards are added to the content
    // below it. Callers reach that through `content` of the scroll rect returned.
    engine::GameObject& view = Child(name, parent, position, size);
    Theme::ApplyPanel(view.AddComponent<engine::Image>(), PanelStyle::Inset);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, size);
    auto* rect = RectOf(content);
    // Anchor and pivot are both at the middle of the left edge, so a change of width moves the
    // right edge alone and the first card stays where it is.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = UI::Spacing::S;
    layout.padding = {UI::Spacing::S, UI::Spacing::S, 0, 0};
    // Cards keep the size they were created with. The content's width follows from them: three
    // visible cards of 150 need 450, plus two gaps and the padding at both ends.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // Fits the width to the cards and leaves the height at the one given, so the list scrolls
    // sideways as soon as the cards need more than the view's width.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

// Fills one chart card. The root must already have its rect at MapItemSize and carry `item`; this
// function sets neither, which lets the single card and the cards of the info panel share it.
void BuildMapItem(engine::GameObject& root, ControlReziAlbumMapItem& item) {
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    item.TextIndex = &ChildText("TextIndex", root, {-MapItemSize.x * 0.5f + 22, MapItemSize.y * 0.5f - 18}, {32, Theme::LineHeight(TextRole::Label)},
                                TextRole::Label, Palette::Gold);
    engine::GameObject& cover = Child("ImageAlbumCover", root, {0, 14}, {112, 112});
    item.ImageAlbumCover = &cover.AddComponent<engine::RawImage>();
    item.ImageAlbumCover->raycastTarget = false;
    // Kept by the item to stand in for the cover of a chart that isn't to be shown.
    item.SpriteHidden = Theme::Picture("sprite/album/hidden_cover");
    // A child of the cover, so it follows it. The cover reaches 56 from its centre and the lock
    // 53, which puts it just inside the top right corner.
    engine::Image& lock = ChildMark("RectlockMap", cover, {40, 40}, {26, 26}, "sprite/icon/lock", Palette::Ember);
    item.RectlockMap = &lock.GetGameObject();
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &cover);
    item.ControlLoading = loading->GetComponent<ControlLoading>();
    item.ButtonPlayPreview = &ChildIconButton("ButtonPlayPreview", root, {44, -28}, {40, 40}, "sprite/icon/play", ButtonStyle::Quiet);
    // The icon is taken to be the button's first child. If the button has none, ImagePlay stays
    // unset, so the item can't count on it; with it, the item can change between SpritePlay and
    // SpriteStop on the same button.
    if (item.ButtonPlayPreview->GetGameObject().ChildCount() > 0)
        item.ImagePlay = item.ButtonPlayPreview->GetGameObject().GetChild(0)->GetComponent<engine::Image>();
    item.SpritePlay = Theme::Picture("sprite/icon/play");
    item.SpriteStop = Theme::Picture("sprite/album/preview_stop");
    item.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(root, {-8, -76});
    if (auto* markRect = RectOf(item.ControlDifficultyMark->GetGameObject())) markRect->SetLocalScale({0.95f, 0.95f, 1.0f});
}

// Like BuildMapItem, expects the root to have its rect and size and to carry `item`. The size
// assumed is 88 x 48, which both callers set.
void BuildConstraintItem(engine::GameObject& root, ControlReziAlbumPlayConstraintItem& item) {
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Inset);
    item.ButtonSelf = &root.AddComponent<CButton>();
    item.RectSelf = RectOf(root);
    engine::GameObject& icon = Child("ImageLoader", root, {-30, 0}, {36, 36});
    auto& loader = icon.AddComponent<ControlAddressableImageLoader>();
    loader.ImageSelf = &icon.AddComponent<CImage>();
    loader.ImageSelf->preserveAspect = true;
    // Gives the icon a picture from the start, before the loader has put anything into the same
    // image.
    loader.ImageSelf->SetSprite(Theme::Picture("sprite/icon/rule"));
    item.ImageLoader = &loader;
    item.TextValue = &ChildText("TextValue", root, {20, 0}, {56, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
    // Centred near the top right corner and 14 across, so it reaches 3 past the right edge and 1
    // past the top and reads as a mark on the card.
    engine::Image& alert = ChildMark("RectAlert", root, {40, 18}, {14, 14}, Theme::Look(ControlPart::Badge).frame, Palette::Danger);
    item.RectAlert = RectOf(alert.GetGameObject());
}

}  // namespace

// A single chart card on its own root. This adds what BuildMapItem leaves to its caller: the rect,
// the size and the component.
void BuildReziAlbumMapItem(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta(MapItemSize);
    BuildMapItem(root, root.AddComponent<ControlReziAlbumMapItem>());
}

// The single constraint card, prepared for BuildConstraintItem in the same way; the size has to
// match the one used in BuildReziAlbumInfo.
void BuildReziAlbumPlayConstraintItem(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({88, 48});
    BuildConstraintItem(root, root.AddComponent<ControlReziAlbumPlayConstraintItem>());
}

// Lays out the detail panel from top to bottom: the progress strip at y = 220, the charts from 174
// down to -54, and below them, from -125 to -275, the lamps at the left and the constraints at the
// right. The parts that vary in number are created up front, and the info component turns on those
// it needs.
void BuildReziAlbumInfo(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta(InfoSize);
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Screen);
    auto& info = root.AddComponent<ControlReziAlbumInfo>();
    const float top = InfoSize.y * 0.5f;

    // The run: a strip from the first stage to the last with a ring per stage and a pointer over the next.
    ChildCaption("CaptionProgress", root, {0, top - 30}, {InfoSize.x - 60, Theme::LineHeight(TextRole::Label)}, "rezi_album.detail.progress");
    engine::GameObject& progress = Child("RectProgress", root, {0, top - 80}, {ControlReziAlbumInfo::DefaultProgressWidth, 16});
    engine::Image& track = ChildIcon("ImageProgressTrack", progress, {0, 0}, {ControlReziAlbumInfo::DefaultProgressWidth, 16}, "sprite/album/progress_track");
    // Stretched to the strip's exact width; keeping the proportions could leave it shorter than
    // the row of steps laid over it.
    track.preserveAspect = false;
    engine::Image& fill = ChildIcon("ImageProgress", progress, {0, 0}, {ControlReziAlbumInfo::DefaultProgressWidth, 16}, "sprite/album/progress_bar");
    fill.preserveAspect = false;
    // A filled image uncovers its picture from one side by fillAmount, so progress changes neither
    // the rect nor the scale. The track behind it keeps showing the full length.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    info.ImageProgress = &fill;
    engine::GameObject& steps = Child("RectProgressLayout", progress, {0, 0}, {ControlReziAlbumInfo::DefaultProgressWidth, 40});
    EvenRow(steps);
    info.RectProgressLayout = RectOf(steps);
    // Each pass adds one entry to the step, ring and pointer lists, so the same index means the
    // same stage in all three. Adding to one without the others would put the pointer over the
    // wrong ring.
    for (int i = 0; i < ProgressStepCount; ++i) {
        engine::GameObject& step = Child("RectProgressStep", steps, {0, 0}, {32, 40});
        info.RectProgressStepList.push_back(RectOf(step));
        engine::Image& ring = AlbumPlain("ImageProgressStep", step, {0, 0}, {28, 28}, "sprite/album/progress_step");
        info.ImageProgressStepList.push_back(&ring);
        // There is one pointer per step instead of one that moves: the layout group decides where
        // a step ends up, and its child simply goes along.
        engine::Image& marker = ChildMark("RectCurrentPosition", step, {0, 30}, {24, 24}, "sprite/album/progress_marker", engine::Color::White());
        info.RectCurrentPosition.push_back(RectOf(marker.GetGameObject()));
    }

    // The charts, side by side.
    engine::ScrollRect& scroll = HorizontalList("ScrollTrackList", root, {0, top - 240}, {InfoSize.x - 40, MapItemSize.y + 16});
    engine::GameObject& content = scroll.content->GetGameObject();
    info.ScrollTrackList = &scroll;
    // The cards start inactive, and an inactive child takes no room in the layout group, so the
    // row is as long as the charts shown. They sit in the scroll content and not in the view, or
    // they wouldn't move with it.
    for (int i = 0; i < MapRowCount; ++i) {
        engine::GameObject& mapObject = Child("ControlReziAlbumMapItem", content, {0, 0}, MapItemSize);
        auto& mapItem = mapObject.AddComponent<ControlReziAlbumMapItem>();
        BuildMapItem(mapObject, mapItem);
        info.ControlReziAlbumMapItemList.push_back(&mapItem);
        mapObject.SetActive(false);
    }

    // The lamps with their conditions, and the constraints beside them.
    engine::GameObject& lampObject = Child("ControlReziAlbumLamp", root, {-InfoSize.x * 0.5f + 200, -top + 100}, {360, 150});
    auto& lamp = lampObject.AddComponent<ControlReziAlbumLamp>();
    ChildCaption("CaptionLamp", lampObject, {0, 62}, {340, Theme::LineHeight(TextRole::Caption)}, "rezi_album.detail.lamp", TextRole::Caption);
    for (int i = 0; i < 3; ++i) {
        // The lines are at 26, -14 and -54, 40 apart for lamps 34 high. The index ties a lamp to
        // its condition, as both lists grow by one in each pass.
        const float y = 26 - i * 40.0f;
        AlbumPlain("ImageLampSocket", lampObject, {-150, y}, {34, 34}, "sprite/album/lamp_socket");
        engine::Image& image = AlbumPlain("ImageLamp", lampObject, {-150, y}, {34, 34}, "sprite/album/lamp_general");
        lamp.ImageLampList.push_back(&image);
        engine::GameObject& holder = Child("RectCondition", lampObject, {24, y}, {300, Theme::LineHeight(TextRole::Label)});
        CRichText& text = ChildText("TextCondition", holder, {0, 0}, {300, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
        text.alignment = engine::TextAnchor::MiddleLeft;
        SizedToFit(text, Theme::FontSize(TextRole::Caption));
        lamp.TextConditionList.push_back(&text);
    }
    lamp.SpriteLampGeneral = Theme::Picture("sprite/album/lamp_general");
    lamp.SpriteLampChallenge = Theme::Picture("sprite/album/lamp_challenge");
    info.ControlReziAlbumLampItem = &lamp;

    engine::GameObject& constraints = Child("RectPlayConstraint", root, {InfoSize.x * 0.5f - 160, -top + 100}, {290, 150});
    ChildCaption("CaptionConstraint", constraints, {0, 62}, {280, Theme::LineHeight(TextRole::Caption)}, "rezi_album.detail.constraint", TextRole::Caption);
    for (int i = 0; i < ConstraintCount; ++i) {
        const engine::Vector2 position{-96 + (i % 3) * 96.0f, 16 - (i / 3) * 56.0f};
        engine::GameObject& object = Child("ControlReziAlbumPlayConstraintItem", constraints, position, {88, 48});
        auto& constraint = object.AddComponent<ControlReziAlbumPlayConstraintItem>();
        BuildConstraintItem(object, constraint);
        info.ControlReziAlbumPlayConstraintItemList.push_back(&constraint);
        object.SetActive(false);
    }

    // The lock over the charts with the open conditions.
    engine::Image& lockPanel = ChildPanel("RectLock", root, {0, top - 240}, {InfoSize.x - 40, MapItemSize.y + 16}, PanelStyle::Glass);
    info.RectLock = RectOf(lockPanel.GetGameObject());
    ChildIcon("ImageLock", lockPanel.GetGameObject(), {0, 70}, {40, 40}, "sprite/icon/lock", Palette::Text);
    for (int i = 0; i < OpenConditionCount; ++i) {
        // The four lines run from 24 down to -72 in steps of 32, under the lock icon and within
        // the panel, which reaches down to -114.
        CRichText& text = ChildText("TextOpenCondition", lockPanel.GetGameObject(), {0, 24 - i * 32.0f}, {InfoSize.x - 100, Theme::LineHeight(TextRole::Label)},
                                    TextRole::Label);
        SizedToFit(text, Theme::FontSize(TextRole::Caption));
        info.TextOpenConditionList.push_back(&text);
    }
    // Starts hidden, so an album shows its charts unless the info component finds it locked.
    lockPanel.GetGameObject().SetActive(false);
}

// Has a button above a card with three slots. Both are handed to the component, which can thus
// show or hide the list as one part through RectList.
void BuildReziAlbumLampReward(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({320, 160});
    auto& reward = root.AddComponent<ControlReziAlbumLampReward>();
    reward.ButtonReward = &ChildButton("ButtonReward", root, {0, 56}, {240, 48}, "rezi_album.detail.lampreward", ButtonStyle::Gold);
    engine::Image& list = ChildPanel("RectList", root, {0, -26}, {320, 104}, PanelStyle::Card);
    reward.RectList = RectOf(list.GetGameObject());
    // One slot for each of the three lamps, in the same order. With centres 100 apart and a side
    // of 84 they run from -142 to 142 on a card that ends at 160.
    for (int i = 0; i < 3; ++i) reward.ControlItemList.push_back(&AlbumRewardSlot(list.GetGameObject(), {-100 + i * 100.0f, 0}, 84));
}

// A level badge at the left, the finger mode switch in the middle and the button for the details
// at the right. Building sets no level and no mode; the switch merely starts in its left position.
void BuildReziAlbumAquaLevel(engine::GameObject& root) {
    auto* rootRect = RectOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({300, 96});
    auto& aqua = root.AddComponent<ControlReziAlbumAquaLevel>();
    engine::GameObject& badge = Child("ControlAquaLevelImage", root, {-110, 0}, {80, 80});
    aqua.ControlAquaLevelImage = &badge.AddComponent<ControlAquaLevelImage>();
    aqua.ControlAquaLevelImage->preserveAspect = true;
    // Starts the badge without a level, so nothing is claimed before the real one is known.
    aqua.ControlAquaLevelImage->ClearAqualLevel();
    // The switch shows its two finger pictures, the chosen one under the handle.
    engine::GameObject& switchObject = Child("ButtonFingerMode", root, {20, 0}, {148, 56});
    auto& switchFrame = switchObject.AddComponent<engine::Image>();
    aqua.ButtonFingerMode = &switchObject.AddComponent<CButton>();
    Theme::ApplyButton(*aqua.ButtonFingerMode, switchFrame, nullptr, ButtonStyle::Secondary);
    // Added before the two finger pictures so that it lies behind them. It starts at -36, the
    // place of the thumb picture; 36, the place of the multi picture, is its other position.
    engine::Image& handle = ChildIcon("ImageFingerModeHandle", switchObject, {-36, 0}, {60, 44}, Theme::Look(ControlPart::TabOn).frame, Palette::Bloom);
    handle.preserveAspect = false;
    // Sliced, so the frame's corners keep their shape at 60 x 44.
    handle.type = engine::Image::Type::Sliced;
    aqua.ImageFingerModeHandle = &handle;
    aqua.ImageFingerThumb = &AlbumPlain("ImageFingerThumb", switchObject, {-36, 0}, {36, 36}, "sprite/album/finger_thumb");
    aqua.ImageFingerMulti = &AlbumPlain("ImageFingerMulti", switchObject, {36, 0}, {36, 36}, "sprite/album/finger_multi");
    aqua.ButtonDetail = &ChildIconButton("ButtonDetail", root, {126, 0}, {48, 48}, "sprite/icon/help", ButtonStyle::Quiet);
}

namespace {

void BuildMapNotOwnItem(engine::GameObject& root) {
    // The width comes from the popup's own constant, so that its sums over item width and spacing
    // agree with what is drawn. The rect is added without a test because engine::Build hands over
    // a new object.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({static_cast<float>(PopupAlbumMapNotOwn::ItemWidth), 250});
    auto& item = root.AddComponent<ControlReziAlbumMapNotOwnItem>();
    engine::Image& frame = root.AddComponent<engine::Image>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    frame.color = Theme::Look(ControlPart::Row).fill;
    // The content has a holder of its own inside the button, so it can be moved or faded apart
    // from the layout, which places the root.
    engine::GameObject& main = Child("RectMain", root, {0, 0}, {160, 250});
    item.RectMain = RectOf(main);
    engine::GameObject& cover = Child("ImageCover", main, {0, 40}, {140, 140});
    item.ImageCover = &cover.AddComponent<engine::RawImage>();
    item.ImageCover->raycastTarget = false;
    // Fully transparent at first: a RawImage without a texture draws as a plain white square.
    // Whoever sets the cover has to bring the alpha back up as well.
    item.ImageCover->color = engine::Color{1, 1, 1, 0};
    ChildIcon("ImageLock", cover, {54, 54}, {26, 26}, "sprite/icon/lock", Palette::Ember);
    item.TextTrackTitle = &ChildText("TextTrackTitle", main, {0, -50}, {150, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
    SizedToFit(*item.TextTrackTitle, Theme::FontSize(TextRole::Caption));
    item.TextPackTitle = &ChildText("TextPackTitle", main, {0, -76}, {150, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Gold);
    SizedToFit(*item.TextPackTitle, 11);
    item.TextArtist = &ChildText("TextArtist", main, {0, -100}, {150, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist);
    SizedToFit(*item.TextArtist, 11);
}

// Fills the popup that lists charts the player doesn't own: texts at the top, the row of charts in
// the middle and the two buttons at the bottom. The frame is 60 wider than the view, a margin of
// 30 at each side.
void BuildMapNotOwn(engine::GameObject& root, PopupAlbumMapNotOwn& popup) {
    const engine::Vector2 size{static_cast<float>(PopupAlbumMapNotOwn::ViewWidth) + 60, 560};
    engine::Image& bg = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup);
    engine::GameObject& frame = bg.GetGameObject();
    ChildCaption("TextTitle", frame, {0, size.y * 0.5f - 40}, {size.x - 80, Theme::LineHeight(TextRole::Title)}, "popup.albummapnotown.title", TextRole::Title)
        .color = Palette::Text;
    popup.TextDescription = &ChildText("TextDescription", frame, {0, size.y * 0.5f - 90}, {size.x - 80, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    popup.TextDescription2 = &ChildText("TextDescription2", frame, {0, size.y * 0.5f - 124}, {size.x - 80, Theme::LineHeight(TextRole::Label)}, TextRole::Label,
                                        Palette::Gold);
    engine::GameObject& rows = Child("RectItems", frame, {0, 0}, {static_cast<float>(PopupAlbumMapNotOwn::ViewWidth), 260});
    auto& layout = rows.AddComponent<engine::HorizontalLayoutGroup>();
    // Taken from the popup's constant, like the item width, so both sides count the same distance
    // from one item to the next.
    layout.spacing = static_cast<float>(PopupAlbumMapNotOwn::Spacing);
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // Handed over so the popup can change the row's alignment or padding to suit the number of
    // items.
    popup.LayoutItems = &layout;
    // The rows are built once and kept inactive; the popup fills and shows as many as it needs, up
    // to MapRowCount.
    for (int i = 0; i < MapRowCount; ++i) {
        engine::Ref<engine::GameObject> row = engine::Build("ControlReziAlbumMapNotOwnItem", BuildMapNotOwnItem, &rows);
        row->SetActive(false);
        popup.ControlReziAlbumMapNotOwnItemList.push_back(row->GetComponent<ControlReziAlbumMapNotOwnItem>());
    }
    // The two buttons are 240 wide and centred 150 to either side, which leaves a gap of 60
    // between them.
    popup.ButtonClose = &ChildButton("ButtonClose", frame, {-150, -size.y * 0.5f + 50}, {240, 56}, "word.close", ButtonStyle::Quiet);
    popup.ButtonPlay = &ChildButton("ButtonPlay", frame, {150, -size.y * 0.5f + 50}, {240, 56}, "popup.albummapnotown.play", ButtonStyle::Primary);
    // Built last, so the loading sign lies over the rows and the buttons.
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &frame);
    popup.ControlLoading = loading->GetComponent<ControlLoading>();
}

// Builds the level-up popup around one animation clip, with the old and the new badge on the same
// spot and the particles above both. Playing the clip and starting the particles is left to the
// popup.
void BuildAquaLevelUp(engine::GameObject& root, PopupAquaLevelUp& popup) {
    auto& animation = root.AddComponent<engine::Animation>();
    // The clip is loaded by its resource path but added under clipName, the name it is then known
    // by. If it can't be loaded the error is logged and the popup is still built, with its texts
    // and its close button.
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>("anim/AQUA_LEVEL_UP"))
        animation.AddClip(clip, std::string(PopupAquaLevelUp::clipName));
    else
        Log::Error("aqua level clip not found: {0}", PopupAquaLevelUp::clipName);
    auto& controller = root.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    popup.AnimationAquaLevelkUp = &controller;

    // The background is a sibling of the parts that follow and not their parent, so it has to be
    // created first to lie behind them.
    ChildPanel("RectBG", root, {0, 0}, {820, 600}, PanelStyle::Popup);
    ChildCaption("TextTitle", root, {0, 220}, {700, Theme::LineHeight(TextRole::Title)}, "popup.aqualevelup.title", TextRole::Title).color = Palette::Sky;
    engine::GameObject& badge = Child("RectBadge", root, {0, 30}, {260, 260});
    engine::GameObject& oldBadge = Child("ControlAquaLevelImageOld", badge, {0, 0}, {220, 220});
    popup.ControlAquaLevelImageOld = &oldBadge.AddComponent<ControlAquaLevelImage>();
    popup.ControlAquaLevelImageOld->preserveAspect = true;
    // Added after the old badge at the same place and size, so the new one covers it wherever both
    // are visible.
    engine::GameObject& newBadge = Child("ControlAquaLevelImageNew", badge, {0, 0}, {220, 220});
    popup.ControlAquaLevelImageNew = &newBadge.AddComponent<ControlAquaLevelImage>();
    popup.ControlAquaLevelImageNew->preserveAspect = true;
    // Over the badges: the drops rise around the old one and burst out of the new one.
    engine::GameObject& particles = Child("RectParticle", badge, {0, 0}, {260, 260});
    // Both finger modes use the same two settings files. AddParticle has filled the four fields by
    // the time it returns, which the colour lines below depend on.
    AddParticle(particles, "ParticleThumbStart", "particles/aqua_start", popup.ParticleThumbStart);
    AddParticle(particles, "ParticleThumbBurst", "particles/aqua_burst", popup.ParticleThumbBurst);
    AddParticle(particles, "ParticleMultiStart", "particles/aqua_start", popup.ParticleMultiStart);
    AddParticle(particles, "ParticleMultiBurst", "particles/aqua_burst", popup.ParticleMultiBurst);
    // What sets the multi pair apart is this upper start colour. It is assigned after AddParticle,
    // since applying the settings could otherwise overwrite it.
    popup.ParticleMultiStart->startColorMax = Palette::Bloom;
    popup.ParticleMultiBurst->startColorMax = Palette::Bloom;
    popup.TextDescription = &ChildText("TextDescription", root, {0, -140}, {800, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    SizedToFit(*popup.TextDescription, Theme::FontSize(TextRole::Body));
    popup.ButtonClose = &ChildButton("ButtonClose", root, {0, -240}, {240, 56}, "word.ok", ButtonStyle::Primary);
}

// One level in the detail list: the badge, its title and its share, for a copy to be filled in.
// The card is 150 x 230, which leaves 10 above and below in the list that is 250 high.
void BuildAquaLevelDetailItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({150, 230});
    auto& item = root.AddComponent<ControlAquaLevelDetailItem>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    // As large as the card and added before the badge and the texts, so it frames the card without
    // covering them.
    engine::Image& selected = ChildMark("RectSelected", root, {0, 0}, {150, 230}, Theme::Look(ControlPart::RowSelected).frame,
                                        Theme::Look(ControlPart::RowSelected).fill);
    item.RectSelected = RectOf(selected.GetGameObject());
    engine::GameObject& badge = Child("ControlAquaLevelImage", root, {0, 40}, {110, 110});
    item.ControlAquaLevelImage = &badge.AddComponent<ControlAquaLevelImage>();
    item.ControlAquaLevelImage->preserveAspect = true;
    item.TextTitle = &ChildText("TextTitle", root, {0, -48}, {140, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
    SizedToFit(*item.TextTitle, 11);
    item.TextShare = &ChildText("TextShare", root, {0, -84}, {140, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist);
    SizedToFit(*item.TextShare, 11);
}

// Builds the level popup: two mode buttons, a sideways list of levels and, below it, either the
// next reward or the note for the top level. Levels and reward items aren't created here; the
// popup gets a template for each to copy into the two lists.
void BuildAquaLevelDetail(engine::GameObject& root, PopupReziAlbumAquaLevelDetail& popup) {
    const engine::Vector2 size{1100, 620};
    engine::Image& bg = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup);
    engine::GameObject& frame = bg.GetGameObject();
    // Holds the templates and is inactive itself, which hides them although their own active flag
    // stays on. A copy placed under an active parent therefore shows without being switched on.
    engine::GameObject& templates = Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);
    ChildCaption("TextTitle", frame, {0, size.y * 0.5f - 40}, {600, Theme::LineHeight(TextRole::Title)}, "popup.aqualevel.title", TextRole::Title).color =
        Palette::Text;
    popup.ButtonThumb = &ChildButton("ButtonThumb", frame, {-120, size.y * 0.5f - 100}, {220, 52}, "popup.aqualevel.thumb", ButtonStyle::Secondary);
    popup.ButtomMulti = &ChildButton("ButtomMulti", frame, {120, size.y * 0.5f - 100}, {220, 52}, "popup.aqualevel.multi", ButtonStyle::Secondary);
    // The buttons' own background images, kept so the popup can mark the chosen mode by putting
    // SpriteSelected on one and SpriteUnselected on the other.
    popup.ImageButtonThumb = popup.ButtonThumb->GetGameObject().GetComponent<engine::Image>();
    popup.ImageButtonMulti = popup.ButtomMulti->GetGameObject().GetComponent<engine::Image>();
    popup.SpriteSelected = Theme::Picture(Theme::Look(ControlPart::TabOn).frame);
    popup.SpriteUnselected = Theme::Picture(Theme::Look(ControlPart::TabOff).frame);
    popup.ButtonBack = &ChildIconButton("ButtonBack", frame, {-size.x * 0.5f + 44, size.y * 0.5f - 40}, {52, 52}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.ScrollAquaLevelDetail = &HorizontalList("ScrollAquaLevelDetail", frame, {0, 30}, {size.x - 60, 250});
    auto row = engine::Build("ControlAquaLevelDetailItem", BuildAquaLevelDetailItem, &templates);
    popup.ControlAquaLevelDetailItemTemplate = row->GetComponent<ControlAquaLevelDetailItem>();

    // Lies at the same place and has the same size as RectMaxLevel further down, so the popup must
    // show one of them at a time.
    engine::GameObject& reward = Child("RectReward", frame, {0, -210}, {size.x - 60, 150});
    popup.RectReward = RectOf(reward);
    ChildCaption("CaptionReward", reward, {0, 58}, {600, Theme::LineHeight(TextRole::Label)}, "popup.aqualevel.nextreward");
    popup.ScrollItem = &HorizontalList("ScrollItem", reward, {0, -14}, {size.x - 60, 110});
    // The registry-style builder receives just the object, so the lambda adds the look. It is the
    // AlbumSlot used by the other reward slots here, which keeps them alike.
    auto slot = engine::Build("ControlItem", [](engine::GameObject& object) { BuildRewardSlot(object, AlbumSlot); }, &templates);
    popup.ControlItemTemplate = slot->GetComponent<ControlItem>();
    engine::Image& top = ChildPanel("RectMaxLevel", frame, {0, -210}, {size.x - 60, 150}, PanelStyle::Card);
    ChildCaption("TextMaxLevel", top.GetGameObject(), {0, 0}, {600, Theme::LineHeight(TextRole::Heading)}, "popup.aqualevel.maxlevel", TextRole::Heading).color =
        Palette::Gold;
    popup.RectMaxLevel = RectOf(top.GetGameObject());
    // Starts hidden, leaving the reward as the view shown first.
    top.GetGameObject().SetActive(false);
}

}  // namespace

// Plain widgets are registered under a name, which has to match the one used to build them. Popups
// are registered by their type, and their builders also receive the popup component, so they fill
// its fields without looking it up on the root.
void RegisterWidgetTemplates(engine::TemplateRegistry& registry) {
    registry.Register("ControlReziAlbumListScrollView", BuildReziAlbumListScrollView);
    registry.Register("ControlReziAlbumInfo", BuildReziAlbumInfo);
    registry.Register("ControlReziAlbumLampReward", BuildReziAlbumLampReward);
    registry.Register("ControlReziAlbumAquaLevel", BuildReziAlbumAquaLevel);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAlbumMapNotOwn>(registry, BuildMapNotOwn, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAquaLevelUp>(registry, BuildAquaLevelUp, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReziAlbumAquaLevelDetail>(registry, BuildAquaLevelDetail,
                                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::Album
