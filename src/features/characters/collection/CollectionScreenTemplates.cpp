/*
 * Lays out the character collection scene and its four popups in code and registers them as
 * templates. Each registered builder receives a root and the scene or popup component, creates
 * child objects under the root and stores references to them in the component's fields, which is
 * how the running screen finds its parts. Positions count from the parent's centre with y upwards,
 * and later siblings draw over earlier ones, so the order of creation matters. Repeated entries
 * are built once, switched off and kept as models to copy. No account or character data is read
 * here.
 */
#include "features/characters/collection/CollectionScreenTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/SceneCollection.h"
#include "features/characters/collection/CollectionTemplates.h"
#include "features/characters/collection/ControlCollectionCharacter.h"
#include "features/characters/collection/ControlCollectionInfo.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/PopupFavoriteSong.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/PopupReverseReward.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "models/characters/ReverseSlots.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {
// Apart from the widgets' helpers, which share this folder's batches.
namespace screens {

using CollectionLook::Group;
using CollectionLook::Picture;
using CollectionLook::RectOf;

constexpr std::string_view kStar = "sprite/characters/star";
constexpr std::string_view kStarSlot = "sprite/characters/star_slot";
// Seconds; both the clip length and the time of its closing keys, so the motion ends together with
// the clip.
constexpr float kPanelFade = 0.3f;

CRichText& Fitted(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                  engine::Color colour = Palette::Text) {
    return SizedToFit(ChildText(name, parent, at, size, role, colour), Theme::FontSize(TextRole::Caption) - 3);
}

// A horizontal list whose entries keep their sizes, left to right from the start.
engine::ScrollRect& Row(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& view = Child(name, parent, at, size);
    Theme::ApplyPanel(view.AddComponent<engine::Image>(), PanelStyle::Inset);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, size);
    auto& rect = RectOf(content);
    // Anchors and pivot all sit at the middle of the left edge, so when the fitter widens the
    // content it grows to the right and the first entry stays at the start.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = Spacing::M;
    layout.padding = {Spacing::M, Spacing::M, 0, 0};
    // The group only positions the entries; letting it control or expand sizes would override the
    // size each template gives its root.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // Width follows the active entries: three cards of 176 give 528 plus two gaps and two side
    // paddings of Spacing::M. The height stays that of the view.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &rect;
    return scroll;
}

template <class T>
engine::Ref<T> Hidden(const char* name, engine::TemplateBuilder builder, engine::GameObject& parent) {
    // The model hangs under the caller's parent, not in the list it will fill, so the list's
    // layout and loops over its children do not meet it. T has to be a component the builder puts
    // on its root; one on a child would not be found.
    engine::Ref<engine::GameObject> object = engine::Build(name, std::move(builder), &parent);
    object->SetActive(false);
    return object->GetComponent<T>();
}

// ---- Reverse popups ----

void BuildCostItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({150, 56});
    auto& row = root.AddComponent<ControlReverseCostItem>();
    ChildPanel("Frame", root, {0, 0}, {150, 56}, PanelStyle::Card).raycastTarget = false;
    // Blank until an icon is set; it spans x -66 to -26 and the amount starts at -23, so both fit
    // the 150 wide frame.
    row.ImageIcon = &Picture("ImageIcon", root, {-46, 0}, {40, 40}, "sprite/transparent");
    row.TextAmount = &Fitted("TextAmount", root, {22, 0}, {90, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    row.TextAmount->alignment = engine::TextAnchor::MiddleLeft;
}

// One side of the step: its name, its marks and its level line.
void StepColumn(engine::GameObject& parent, float x, const char* name, engine::Ref<CRichText>& step, engine::Ref<CRichText>& level,
                std::vector<engine::Ref<CImage>>& marks) {
    engine::GameObject& column = ChildPanel(name, parent, {x, 70}, {300, 170}, PanelStyle::Card).GetGameObject();
    step = &Fitted("TextStep", column, {0, 52}, {260, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    const auto count = static_cast<int32_t>(Models::ReverseStepCount);
    for (int32_t i = 0; i < count; ++i) {
        // Centres the row for any count: five marks stand at -80, -40, 0, 40 and 80, four at -60,
        // -20, 20 and 60. Seven still fit the 300 wide column (120 + 16 = 136 of 150), eight would
        // not (156).
        const engine::Vector2 at{(static_cast<float>(i) - (count - 1) * 0.5f) * 40.0f, 4};
        Picture("ImageSlot", column, at, {32, 32}, kStarSlot);
        // Only the star goes into the list, and it is made after its slot so that it covers it.
        // Entries are appended, so the list must come in empty for index i to mean the star at
        // place i.
        marks.emplace_back(&Picture("ImageMark", column, at, {32, 32}, kStar));
    }
    level = &Fitted("TextLevel", column, {0, -48}, {260, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Mist);
}

void BuildReverseReady(engine::GameObject& root, PopupReverseReady& popup) {
    const engine::Vector2 size{780, 540};
    engine::GameObject& frame = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", frame, {0, size.y / 2 - 40}, {500, Theme::LineHeight(TextRole::Title)}, "popup.reverseready.title", TextRole::Title)
        .color = Palette::Text;
    popup.ButtonBack = &ChildIconButton("ButtonBack", frame, {-size.x / 2 + 44, size.y / 2 - 40}, {52, 52}, "sprite/icon/back", ButtonStyle::Quiet);
    // Both columns are 300 wide at x -200 and 200, which leaves the gap from -50 to 50 for the 44
    // wide arrow.
    StepColumn(frame, -200, "RectBefore", popup.TextBeforeStep, popup.TextBeforeLevel, popup.BeforeMarkList);
    StepColumn(frame, 200, "RectAfter", popup.TextAfterStep, popup.TextAfterLevel, popup.AfterMarkList);
    Picture("ImageArrow", frame, {0, 70}, {44, 44}, "sprite/icon/play", Palette::Bloom);
    ChildCaption("CaptionLevel", frame, {-90, -50}, {200, Theme::LineHeight(TextRole::Label)}, "popup.reverseready.level");
    popup.TextLevel = &Fitted("TextLevel", frame, {70, -50}, {120, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    ChildCaption("CaptionCost", frame, {0, -94}, {400, Theme::LineHeight(TextRole::Label)}, "popup.reverseready.cost");
    engine::GameObject& costs = Child("RectCost", frame, {0, -142}, {size.x - 80, 60});
    auto& line = costs.AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = Spacing::M;
    // Entries keep their 150 by 56 and are centred as a group, so one cost or several stay in the
    // middle; four take 600 plus three gaps of the 700 available.
    line.childControlWidth = line.childControlHeight = false;
    line.childForceExpandWidth = line.childForceExpandHeight = false;
    line.childAlignment = engine::TextAnchor::MiddleCenter;
    popup.RectCost = &RectOf(costs);
    popup.CostItemTemplate = Hidden<ControlReverseCostItem>("ControlReverseCostItem", BuildCostItem, frame);
    popup.ButtonReverse = &ChildButton("ButtonReverse", frame, {0, -size.y / 2 + 50}, {260, 56}, "popup.reverseready.button", ButtonStyle::Primary);
    popup.TextReverse = popup.ButtonReverse->GetGameObject().GetComponentInChildren<CRichText>(true);
}

void BuildReverseReward(engine::GameObject& root, PopupReverseReward& popup) {
    const engine::Vector2 size{620, 640};
    engine::GameObject& frame = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", frame, {0, size.y / 2 - 40}, {460, Theme::LineHeight(TextRole::Title)}, "popup.reversereward.title", TextRole::Title)
        .color = Palette::Text;
    popup.ButtonClose = &ChildIconButton("ButtonClose", frame, {size.x / 2 - 44, size.y / 2 - 40}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);
    engine::ScrollRect& scroll = ChildScrollView("ScrollRect", frame, {0, -30}, {size.x - 60, size.y - 120});
    auto& column = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = Spacing::S;
    column.padding = {Spacing::S, Spacing::S, Spacing::S, Spacing::S};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    popup.ScrollRect = &scroll;
    // The lambda drops the reference that BuildControlReverseRewardItem returns, giving the
    // builder the same void form as the others.
    popup.RewardItemTemplate = Hidden<ControlReverseRewardItem>(
        "ControlReverseRewardItem", [](engine::GameObject& row) { BuildControlReverseRewardItem(row); }, frame);
}

// ---- Dress room ----

void BuildDressRoomItem(engine::GameObject& root) {
    const engine::Vector2 size{176, 250};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& item = root.AddComponent<ControlConstellDressRoomItem>();
    // Image and button sit on the root itself, so the whole card is the click area and whatever is
    // laid over it has to let touches through.
    auto& face = root.AddComponent<engine::Image>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, face, nullptr, ButtonStyle::Secondary);
    // Set after ApplyButton so that the Row fill is what the face ends up with.
    face.color = Theme::Look(ControlPart::Row).fill;
    item.ImageSelf = &Picture("ImageSelf", root, {0, 8}, {156, 220}, "sprite/transparent");
    engine::Image& lock = ChildPanel("RectLock", root, {0, 0}, size, PanelStyle::Glass);
    lock.raycastTarget = false;
    Picture("ImageLock", lock.GetGameObject(), {0, 0}, {44, 44}, "sprite/icon/lock", Palette::Mist);
    // The lock and the in-use strip are left switched on here, so code that fills an entry must
    // set both for each copy.
    item.RectLock = &RectOf(lock.GetGameObject());
    engine::GameObject& use = Child("RectIsUse", root, {0, -size.y / 2 + 22}, {size.x - 16, 32});
    ChildPanel("Frame", use, {0, 0}, {size.x - 16, 32}, PanelStyle::Card).raycastTarget = false;
    Picture("ImageCheck", use, {-60, 0}, {22, 22}, "sprite/icon/ok", Palette::Mint);
    SizedToFit(Localized(ChildText("TextUse", use, {14, 0}, {110, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mint), "word.used"),
               10);
    item.RectIsUse = &RectOf(use);
    // Made last so that the selection frame lies over the picture, the lock and the strip.
    engine::Image& selected = ChildMark("RectSelected", root, {0, 0}, size, Theme::Look(ControlPart::RowSelected).frame,
                                        Theme::Look(ControlPart::RowSelected).fill);
    item.RectSelected = &RectOf(selected.GetGameObject());
}

void BuildDressRoom(engine::GameObject& root, PopupDressRoom& popup) {
    const engine::Vector2 size{1020, 600};
    engine::GameObject& frame = ChildPanel("RectMain", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    popup.RectMain = &RectOf(frame);
    popup.TextTitle = &Fitted("TextTitle", frame, {0, size.y / 2 - 40}, {600, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    popup.TextCount = &Fitted("TextCount", frame, {size.x / 2 - 130, size.y / 2 - 40}, {200, Theme::LineHeight(TextRole::Label)}, TextRole::Label,
                              Palette::Mist);
    popup.ButtonDressRoomBack =
        &ChildIconButton("ButtonDressRoomBack", frame, {-size.x / 2 + 44, size.y / 2 - 40}, {52, 52}, "sprite/icon/back", ButtonStyle::Quiet);
    // 290 high for cards of 250, which leaves 20 above and below; the list ends at y -125 and the
    // skin's name is centred at -165.
    popup.ScrollViewDressRoom = &Row("ScrollViewDressRoom", frame, {0, 20}, {size.x - 60, 290});
    popup.DressRoomItemTemplate = Hidden<ControlConstellDressRoomItem>("ControlConstellDressRoomItem", BuildDressRoomItem, frame);
    popup.TextSkinName = &Fitted("TextSkinName", frame, {0, -165}, {600, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    popup.ButtonDressRoomApply = &ChildButton("ButtonDressRoomApply", frame, {0, -size.y / 2 + 50}, {300, 56}, "", ButtonStyle::Primary);
    popup.TextApply = popup.ButtonDressRoomApply->GetGameObject().GetComponentInChildren<CRichText>(true);
}

// ---- Favourite songs ----

void BuildFavoriteMusicItem(engine::GameObject& root) {
    const engine::Vector2 size{176, 200};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& item = root.AddComponent<ControlConstellFavoriteMusicItem>();
    auto& face = root.AddComponent<engine::Image>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, face, nullptr, ButtonStyle::Secondary);
    face.color = Theme::Look(ControlPart::Row).fill;
    engine::GameObject& cover = Child("ImageCover", root, {0, 6}, {156, 156});
    auto& raw = cover.AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    item.ImageCover = &raw;
    // Centred at 60, -72, so the icon straddles the lower edge of the cover (y -72) and stays 8
    // inside the card; it is made after the cover to draw on top.
    engine::GameObject& icon = Child("ImagePackIcon", root, {size.x / 2 - 28, -size.y / 2 + 28}, {40, 40});
    auto& iconImage = icon.AddComponent<engine::RawImage>();
    iconImage.raycastTarget = false;
    auto& loader = icon.AddComponent<ControlPackIconLoader>();
    loader.ImageIcon = &iconImage;
    item.ControlPackIconLoader = &loader;
    auto& selected = Child("ImageSelected", root, {0, 0}, size).AddComponent<CImage>();
    selected.SetSprite(Theme::Picture(Theme::Look(ControlPart::RowSelected).frame));
    selected.type = engine::Image::Type::Sliced;
    selected.color = Palette::Bloom;
    selected.raycastTarget = false;
    // Disables the component and not the object, so selecting an entry means enabling this image;
    // activating the object changes nothing.
    selected.SetEnabled(false);
    item.ImageSelected = &selected;
}

void BuildFavoriteSong(engine::GameObject& root, PopupFavoriteSong& popup) {
    const engine::Vector2 size{1020, 600};
    engine::GameObject& frame = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    popup.TextTitle = &Fitted("TextTitle", frame, {0, size.y / 2 - 40}, {640, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    popup.TextExplanation = &Fitted("TextExplanation", frame, {0, size.y / 2 - 86}, {size.x - 120, Theme::LineHeight(TextRole::Body)}, TextRole::Body,
                                    Palette::Mist);
    popup.ButtonBack = &ChildIconButton("ButtonBack", frame, {-size.x / 2 + 44, size.y / 2 - 40}, {52, 52}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.ScrollViewFavoriteMusic = &Row("ScrollViewFavoriteMusic", frame, {0, 20}, {size.x - 60, 230});
    popup.FavoriteMusicItemTemplate = Hidden<ControlConstellFavoriteMusicItem>("ControlConstellFavoriteMusicItem", BuildFavoriteMusicItem, frame);
    popup.TextTrackTitle = &Fitted("TextTrackTitle", frame, {0, -138}, {700, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    popup.TextArtist = &Fitted("TextArtist", frame, {0, -176}, {700, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Mist);
    popup.ButtonOk = &ChildButton("ButtonOk", frame, {0, -size.y / 2 + 50}, {260, 56}, "word.ok", ButtonStyle::Primary);
    popup.ImageButtonOk = popup.ButtonOk->GetGameObject().GetComponent<engine::Image>();
}

// ---- Scene ----

// A panel clip that fades the object in while it slides `slide` units sideways into place.
::AnimationController& SlidingPanel(engine::GameObject& object, std::string_view clip, float x, float slide) {
    // The curves address an empty path, the object itself, so the group whose alpha they drive
    // must be on this same object.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces are literal ones for Format. With x 0 and slide -60 the position keys read
    // [0, -60] and [0.3, 0]: the panel starts 60 to the left, transparent, and ends in place and
    // opaque.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {2}], [{1}, {3}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kPanelFade, x + slide, x)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clip);
    return controller;
}

engine::GameObject& Panel(engine::GameObject& root, SceneCollection& scene, SceneCollection::AnimationType type, const char* name, float x,
                          float slide) {
    // The panel has the full 1280 by 720 and is centred when x is 0, so child positions inside it
    // are scene positions.
    engine::GameObject& panel = Child(name, root, {x, 0}, {1280, 720});
    // Controllers are appended in the order BuildScene calls Panel: back, left, right. The clip's
    // name comes from the type, not from the place in the list.
    scene.AnimationControllerList.emplace_back(&SlidingPanel(panel, SceneCollection::AnimationName(static_cast<size_t>(type)), x, slide));
    return panel;
}

template <class T>
T& Widget(const char* name, T& (*build)(engine::GameObject&), engine::GameObject& parent, engine::Vector2 at) {
    // 1 by 1 is a placeholder, as each widget builder used here sizes its own root through SizeOf.
    engine::GameObject& object = Child(name, parent, at, {1, 1});
    T& widget = build(object);
    // Set again after the build, so the widget stands at this point whatever its builder did to
    // the root's rect.
    RectOf(object).SetAnchoredPosition(at);
    return widget;
}

CButton& SideButton(const char* name, engine::GameObject& parent, float y, std::string_view icon, const char* caption, ButtonStyle style) {
    CButton& button = ChildIconButton(name, parent, {0, y}, {64, 64}, icon, style);
    // The caption is a child of the button and hides with it; at y -44 it is centred 12 below the
    // button's edge and, at 96, is wider than the button's 64.
    SizedToFit(ChildCaption("Caption", button.GetGameObject(), {0, -44}, {96, Theme::LineHeight(TextRole::Caption)}, caption, TextRole::Caption), 10);
    return button;
}

void BuildScene(engine::GameObject& root, SceneCollection& scene) {
    engine::Image& ground = ChildIcon("ImageBG", root, {0, 0}, {1280, 720}, "sprite/characters/collection_bg");
    // With the aspect released, the stretched picture fills the root even where its shape is not
    // 16:9.
    ground.preserveAspect = false;
    RectOf(ground.GetGameObject()).Stretch();

    engine::GameObject& back = Panel(root, scene, SceneCollection::AnimationType::CTR_BACKBUTTON, "RectBack", 0, -40);
    scene.ButtonBack = &ChildIconButton("ButtonBack", back, {-596, 318}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    CRichText& title = ChildCaption("TextTitle", back, {-440, 318}, {220, Theme::LineHeight(TextRole::Title)}, "scene.title.constellation", TextRole::Title);
    title.color = Palette::Text;
    SizedToFit(title, Theme::FontSize(TextRole::Heading));

    engine::GameObject& left = Panel(root, scene, SceneCollection::AnimationType::SCENE_COLLECTION_LEFT, "RectLeft", 0, -60);
    scene.ControlCollectionScroll = &Widget<ControlCollectionScroll>("ControlCollectionScroll", BuildControlCollectionScroll, left, {-548, -34});
    scene.ControlCollectionCharacter = &Widget<ControlCollectionCharacter>("ControlCollectionCharacter", BuildControlCollectionCharacter, left, {-226, 60});
    // Made after the figure, whose area reaches down to y -250, because this panel starts at -150
    // and has to draw over its lower part.
    scene.ControlCollectionReverse = &Widget<ControlCollectionReverse>("ControlCollectionReverse", BuildControlCollectionReverse, left, {-226, -250});
    // The representative button sits in the character's representative area, shown only for an owned one.
    engine::GameObject& area = scene.ControlCollectionCharacter->RectRepresentative->GetGameObject();
    // Needs the character widget built first, as it hangs inside RectRepresentative and so shows
    // and hides with it. The area's centre is at 280 in the widget, which puts the button at 224.
    engine::GameObject& representative = Child("ButtonRepresentative", area, {170, -56}, {48, 48});
    auto& mark = representative.AddComponent<CImage>();
    mark.SetSprite(Theme::Picture("sprite/characters/representative_off"));
    mark.preserveAspect = true;
    scene.ButtonRepresentative = &representative.AddComponent<CButton>();
    scene.ButtonRepresentative->targetGraphic = &mark;
    scene.ImageRepresentative = &mark;
    // Both states' pictures are handed over, so the scene can swap sprites on ImageRepresentative
    // without looking them up; the button starts with the off picture.
    scene.SpirteRepresentative = Theme::Picture("sprite/characters/representative");
    scene.SpriteNotRepresentative = Theme::Picture("sprite/characters/representative_off");

    engine::GameObject& right = Panel(root, scene, SceneCollection::AnimationType::SCENE_COLLECTION_RIGHT, "RectRight", 0, 60);
    // Column of 96 centred at 38, so x -10 to 86; the info widget, 520 wide at 350, begins at 90.
    engine::GameObject& side = Child("RectButtons", right, {38, -20}, {96, 600});
    scene.ButtonDressRoom = &SideButton("ButtonDressRoom", side, 210, "sprite/characters/dressroom", "scene.collection.dressroom", ButtonStyle::Secondary);
    scene.ButtonFavoriteSong =
        &SideButton("ButtonFavoriteSong", side, 90, "sprite/characters/favorite_song", "scene.collection.favoritesong", ButtonStyle::Secondary);
    scene.ButtonReverseReward =
        &SideButton("ButtonReverseReward", side, -30, "sprite/characters/reverse_reward", "scene.collection.reversereward", ButtonStyle::Secondary);
    // The button has a group of its own, so button and caption can be shown or hidden through one
    // rect.
    scene.RectReverseReady = &Group("RectReverseReady", side, {0, -170}, {96, 110});
    scene.ButtonReverseReady = &SideButton("ButtonReverseReady", scene.RectReverseReady->GetGameObject(), 0, "sprite/characters/reverse_ready",
                                           "scene.collection.reverseready", ButtonStyle::Primary);
    scene.ControlCollectionInfo = &Widget<ControlCollectionInfo>("ControlCollectionInfo", BuildControlCollectionInfo, right, {350, -20});

    // Attached to the root and not to the right panel, so that panel's slide and fade leave it
    // alone, and made later so that it draws over the info widget.
    scene.ControlCollectionStory = &Widget<ControlCollectionStory>("ControlCollectionStory", BuildControlCollectionStory, root, {300, -20});

    // Last child of the root, hence in front of all the rest, where it can catch touches before
    // the widgets do. Clearing the colour makes it invisible but leaves it a touch target.
    engine::Image& cover = ChildPanel("ControlPreventTouch", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(cover.GetGameObject()).Stretch();
    cover.color = engine::Color::Clear();
    scene.ControlPreventTouch = &cover.GetGameObject().AddComponent<ControlPreventTouch>();
}

}  // namespace screens
}  // namespace

void RegisterCollectionTemplates(engine::TemplateRegistry& registry) {
    // The component type and the builder's second parameter have to agree, as the builder fills
    // the fields of that very type.
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneCollection>(registry, screens::BuildScene);
    const auto flags = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;
    PopupManager::RegisterPopupTemplate<PopupReverseReady>(registry, screens::BuildReverseReady, flags);
    PopupManager::RegisterPopupTemplate<PopupReverseReward>(registry, screens::BuildReverseReward, flags);
    PopupManager::RegisterPopupTemplate<PopupDressRoom>(registry, screens::BuildDressRoom, flags);
    PopupManager::RegisterPopupTemplate<PopupFavoriteSong>(registry, screens::BuildFavoriteSong, flags);
}

}  // namespace Tonvale::UI
