/*
 * Builds the playlist scene's object tree in code and stores pointers to its parts in the scene
 * and its UI component. Small helpers make one image, text, button, mark or clip; larger builders
 * combine them into panels, and BuildScenePlayList runs these in a fixed order. The order matters:
 * a part created later lies over its earlier siblings, and the tutorial and the friend-room lists
 * need pointers that earlier builders filled in. List rows are built once as inactive templates.
 * Parts that animate get clips made from JSON text, whose curves target components on the same
 * object.
 */
#include "features/songs/ScenePlayListTemplate.h"

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/EventBannerHelper.h"
#include "features/songs/widgets/ControlLobbyPerformerLevel.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/filter/ControlPlayListFilterMainCategory.h"
#include "features/songs/filter/ControlPlayListFilterSubCategory.h"
#include "features/songs/filter/ControlPlayListFilterSubCategoryItem.h"
#include "features/songs/panels/ControlPlayListFavorite.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/ranking/ControlPlayListRankingItem.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlMaskCharacterIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "features/songs/widgets/ControlScrollHandler.h"
#include "features/songs/widgets/ControlWaitAlert.h"
#include "features/social/PlayWithFriendHelper.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

const engine::Color kPanelColour = Palette::Deep.WithAlpha(0.92f);
const engine::Color kButtonColour = Palette::Raised;
const engine::Color kMarkColour = Palette::Gold;

// The filter's tab labels, by category.
constexpr std::string_view kPlayListSceneTabLabels[] = {
    "scene.playlist.tab.all",        "scene.playlist.tab.original", "scene.playlist.tab.premium",   "scene.playlist.tab.collaboration",
    "scene.playlist.tab.membership", "scene.playlist.tab.single",   "scene.playlist.tab.favorites", "scene.playlist.tab.adplay"};

// Base of the image-backed helpers: it makes the child and puts the Image on it. The returned
// component also leads to the object through GetGameObject, which is how callers add a button or a
// control to the same object.
engine::Image& PlayListSceneImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& PlayListScenePanel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  PanelStyle style = PanelStyle::Screen) {
    return ChildPanel(name, parent, position, size, style);
}

// Text made here is no raycast target, so a label laid over a button leaves the touch to the
// button's own image. Callers that want another colour or weight set it on the returned component
// afterwards.
engine::Text& PlayListSceneText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                int32_t fontSize, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    auto& text = Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = anchor;
    text.fontSize = fontSize;
    text.color = Palette::Text;
    text.raycastTarget = false;
    return text;
}

// A localised text that shrinks to fit its box.
CRichText& PlayListSceneLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                              std::string_view key) {
    return SizedToFit(Localized(ChildText(name, parent, position, size, role), key), 11);
}

// A button of the theme's frame tinted `color`, labelled with the text of `labelKey` (none when empty).
engine::Button& PlayListSceneButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    std::string_view labelKey, engine::Color color = kButtonColour) {
    // The colour is set twice on purpose. ApplyButton styles the image in between, so the
    // assignment after it makes the caller's tint the one that stays, whatever colour the theme
    // left there. The filter's nearly transparent tabs depend on this.
    engine::Image& image = PlayListSceneImage(name, parent, position, size, color);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    Theme::ApplyButton(button, image, nullptr, ButtonStyle::Secondary);
    image.color = color;
    // With a key, the label box is 6 units narrower than the button, 3 on each side. With an empty
    // key no child is made at all, so callers that need a pointer to the text pass "" and add
    // their own.
    if (!labelKey.empty()) PlayListSceneLabel("Label", image.GetGameObject(), {0, 0}, {size.x - 6, size.y}, TextRole::Label, labelKey);
    return button;
}

// A button marked with a symbol, the same in every language.
engine::Button& PlayListSceneSymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                          std::string_view symbol) {
    // The empty key keeps the localisation table out of it; the symbol is then written straight
    // into a plain text that fills the button.
    engine::Button& button = PlayListSceneButton(name, parent, position, size, "");
    PlayListSceneText("Label", button.GetGameObject(), {0, 0}, size, Theme::FontSize(TextRole::Label), engine::TextAnchor::MiddleCenter)
        .SetText(std::string(symbol));
    return button;
}

// A button in a style of the theme: its picture on the left and its word from the localisation table.
engine::Button& PlayListSceneIconButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                        std::string_view iconKey, const char* labelKey, ButtonStyle style = ButtonStyle::Secondary) {
    // The key is a plain C string here and its first character is read below, so it must not be
    // null; pass "" for a button with a picture alone.
    CButton& button = ChildButton(name, parent, position, size, labelKey, style);
    // Without a word the picture sits in the middle and its side is the button's height less
    // Spacing::M. It takes the style's text colour, as the labelled form does, so both kinds
    // match.
    if (labelKey[0] == '\0') {
        ChildIcon("Icon", button.GetGameObject(), {0, 0}, {size.y - Spacing::M, size.y - Spacing::M}, iconKey, Theme::Look(style).text);
        return button;
    }
    // The picture is a square a little lower than the button, with its left edge Spacing::S inside
    // the frame. For a 130 by 56 button the side is 56 - L and the centre is at -65 + side / 2 +
    // S.
    const float side = size.y - Spacing::L;
    ChildIcon("Icon", button.GetGameObject(), {-size.x / 2 + side / 2 + Spacing::S, 0}, {side, side}, iconKey, Theme::Look(style).text);
    // ChildButton has already made the label across the button, so it is found again and moved
    // rather than created. If no label is found, the button simply keeps its picture.
    if (auto* label = button.GetGameObject().GetComponentInChildren<CRichText>()) {
        auto* rect = label->GetRectTransform();
        // Clear of the picture and of the frame's right edge; a longer word shrinks further than a plain button's.
        rect->SetAnchoredPosition({side / 2, 0});
        // The box gives up the picture's width plus Spacing::M, and the shift by side / 2 puts all
        // of the picture's share on the left. At width 130 the box runs from -65 + side + M / 2 to
        // 65 - M / 2. The text must be fitted again afterwards, since the box has shrunk.
        rect->SetSizeDelta({size.x - side - Spacing::M, size.y});
        SizedToFit(*label, 11);
    }
    return button;
}

// A mark that starts hidden: a picture of the content by key, tinted.
engine::GameObject& PlayListSceneMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color color = kMarkColour, std::string_view picture = "sprite/ui/badge") {
    // The object is returned instead of the image because callers mostly switch marks on and off;
    // the few that need the image or the transform fetch it from the object.
    return ChildMark(name, parent, position, size, picture, color).GetGameObject();
}

// A clip of `length` seconds over one property of the object itself.
std::shared_ptr<engine::AnimationClip> PlayListSceneClip(std::string_view name, float length, std::string_view type,
                                                         std::string_view property, float from, float to) {
    // Doubled braces come out as single JSON braces, and {1} is used twice so that the last key
    // falls exactly at the clip's end. Length 0.3 from 0 to 1 gives the keys [[0, 0], [0.3, 1]].
    // Nothing is escaped, so name, type and property must not contain quotes or backslashes. The
    // empty path means the object that carries the animation, which must therefore own the named
    // component.
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "{2}", "property": "{3}", "keys": [[0, {4}], [{1}, {5}]]}}]}})",
        name, length, type, property, from, to));
}

::AnimationController& PlayListSceneAnimated(engine::GameObject& object, const std::vector<std::shared_ptr<engine::AnimationClip>>& clips) {
    // The Animation has to exist before the controller, which is given a pointer to it. The clips
    // are found by name later, so the names passed in must be the ones the owning control asks
    // for.
    auto& animation = object.AddComponent<engine::Animation>();
    for (const auto& clip : clips) animation.AddClip(clip);
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

}  // namespace

// Makes one object serve as viewport, mask and scroller, with the facade on top that the controls
// talk to. The caller adds its own control to the same object and supplies the row template; no
// rows are made here.
Extend::ControlInfinitieScrollView& PlayListSceneVerticalList(engine::GameObject& object, bool cycle) {
    Theme::ApplyPanel(object.AddComponent<engine::Image>(), PanelStyle::Inset);
    // Clips the rows to the panel's rectangle; without it, rows scrolled past the edge would be
    // drawn over the neighbouring parts.
    object.AddComponent<engine::RectMask2D>();
    auto& view = object.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    // A cycling list has no first or last row to spring back to, so its movement is unrestricted.
    // A list with ends uses the elastic type, which pulls the content back when it is dragged past
    // one of them.
    view.movementType = cycle ? engine::ScrollRect::MovementType::Unrestricted : engine::ScrollRect::MovementType::Elastic;
    view.inertia = false;
    auto& content = *engine::RectTransformOf(Child("Content", object, {0, 0}, {0, 0}));
    // Both anchors lie on the viewport's top edge, from its left corner to its right. With a size
    // of zero the content is then as wide as the viewport, and its height grows downwards from the
    // top as the scroller sets it.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    auto& facade = object.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    // The cycle choice is stated twice, here for the facade and above as the movement type. Keep
    // the two in step: a cycling facade over an elastic view would be pulled back at an edge it
    // does not have.
    facade.IsCycle = cycle;
    return facade;
}

namespace {

// Fills a song row on an object that already carries an Image, which is dereferenced unchecked on
// the next lines. Both the list's row template and the large main item use it, so places and
// widths are shares of the given size and only the font size is passed separately.
void BuildPlayListRow(engine::GameObject& root, ControlPlayListItem& item, engine::Vector2 size, int32_t titleSize) {
    item.ButtonSelf = &root.AddComponent<engine::Button>();
    engine::Image& frame = *root.GetComponent<engine::Image>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    frame.color = Theme::Look(ControlPart::Row).fill;
    // For a 460 by 84 row the title is centred at (-46, 12.6) and 322 wide, so it runs from -207
    // to 115. That leaves the lamp, which ends at -207.6, free on the left and the level column,
    // which starts at 128.8, free on the right.
    item.TextTitle = &PlayListSceneText("Title", root, {-size.x * 0.1f, size.y * 0.15f}, {size.x * 0.7f, size.y * 0.4f}, titleSize);
    item.TextTitle->fontStyle = engine::FontStyle::Bold;
    // The other fonts follow the title: at 22 the artist's line is 16 and the level 26; at 24 they
    // are 18 and 28. A title size of 6 or less would leave nothing for the artist.
    item.TextArtist = &PlayListSceneText("Artist", root, {-size.x * 0.1f, -size.y * 0.22f}, {size.x * 0.7f, size.y * 0.3f}, titleSize - 6);
    item.TextArtist->color = Palette::Mist;
    // The level with its caption above it.
    CRichText& levelCaption = ChildCaption("LevelCaption", root, {size.x * 0.38f, size.y * 0.26f}, {size.x * 0.2f, 20}, "caption.level",
                                           TextRole::Caption);
    // ChildCaption made this text, not the helper that turns raycasts off, so it is done by hand
    // to leave touches to the row's button.
    levelCaption.raycastTarget = false;
    item.TextLevel = &PlayListSceneText("Level", root, {size.x * 0.38f, -size.y * 0.06f}, {size.x * 0.2f, size.y * 0.5f}, titleSize + 4,
                                        engine::TextAnchor::MiddleCenter);
    item.TextLevel->fontStyle = engine::FontStyle::Bold;
    item.ObjectLock = &PlayListSceneMark("Lock", root, {size.x * 0.28f, 0}, {22, 22}, Palette::Danger, "sprite/icon/lock");
    // The lamp is kept twice, as an object to show or hide and as an image to colour.
    engine::GameObject& lamp = PlayListSceneMark("Lamp", root, {-size.x * 0.46f, 0}, {8, size.y * 0.6f}, kMarkColour, "sprite/ui/frame_small");
    item.ObjectLamp = &lamp;
    item.ImageLamp = lamp.GetComponent<engine::Image>();
    // The small marks step by 4% of the width. In a 460 row that is 18.4 units for 16-unit
    // pictures, which leaves a gap of 2.4, so a further mark in this line needs a step at least as
    // large.
    item.ObjectOriginal = &PlayListSceneMark("Original", root, {size.x * 0.2f, size.y * 0.32f}, {16, 16}, Palette::Gold, "sprite/icon/original");
    item.ObjectNew = &PlayListSceneMark("New", root, {size.x * 0.24f, size.y * 0.32f}, {16, 16}, Palette::Mint, "sprite/icon/new");
    item.ObjectTeamBonus = &PlayListSceneMark("TeamBonus", root, {size.x * 0.28f, size.y * 0.32f}, {16, 16}, Palette::Sky, "sprite/icon/team_bonus");
    item.ObjectSuperBonus = &PlayListSceneMark("SuperBonus", root, {size.x * 0.32f, size.y * 0.32f}, {16, 16}, Palette::Gold, "sprite/icon/super_bonus");
    item.ObjectAdPlay = &PlayListSceneMark("AdPlay", root, {size.x * 0.2f, -size.y * 0.32f}, {16, 16}, Palette::Gold,
                                           "sprite/itemicon/itemicon_advertisement");
    // The rotation's last week: time running out.
    item.ObjectAdFinalWeek = &PlayListSceneMark("AdFinalWeek", root, {size.x * 0.24f, -size.y * 0.32f}, {16, 16}, Palette::Ember, "sprite/icon/clock");
}

// The song list on the left with the large main item beside it.
void BuildSongList(engine::GameObject& left, engine::GameObject& right, ScenePlayList& scene) {
    // The scroller, the list control and the scroll handler share this one object. The list is 460
    // wide, the same as its rows.
    engine::GameObject& listObject = Child("ControlPlayListScrollView", left, {0, -40}, {460, 480});
    Extend::ControlInfinitieScrollView& facade = PlayListSceneVerticalList(listObject, true);
    auto& list = listObject.AddComponent<ControlPlayListScrollView>();
    list.ControlInfinitieScrollView = &facade;
    scene.ControlPlayListScrollView = &list;
    scene.ControlScrollHandler = &listObject.AddComponent<UI::ControlScrollHandler>();
    // The template hangs under the left panel and not under the scrolling content, so it is never
    // one of the list's own entries. The Image is added before BuildPlayListRow runs because that
    // function looks it up.
    engine::Ref<engine::GameObject> row = engine::Build("ControlPlayListItem", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({460, 84});
        object.AddComponent<engine::Image>();
        // The size repeats the one given to the RectTransform. The two must change together, or
        // the row's parts are laid out for a different rectangle than the one the row has.
        BuildPlayListRow(object, object.AddComponent<ControlPlayListItem>(), {460, 84}, 22);
    }, &left);
    // Switched off so that the pattern itself is not seen; the list control holds on to its item
    // component.
    row->SetActive(false);
    list.ItemTemplate = row->GetComponent<ControlPlayListItem>();
    engine::GameObject& main = PlayListSceneImage("MainItem", right, {0, 215}, {520, 90}, engine::Color::White()).GetGameObject();
    auto& mainItem = main.AddComponent<ControlPlayListItem>();
    // Must come before the tint that follows, since it colours the frame as an ordinary row. The
    // weights of the mix add up to 1, so a channel of 0.2 in Tide and 0.4 in Raised gives 0.11 +
    // 0.18 = 0.29.
    BuildPlayListRow(main, mainItem, {520, 90}, 24);
    // The chosen track's row: a mix of the main action's colour and the controls', dark enough for the artist's line.
    main.GetComponent<engine::Image>()->color = Palette::Tide * 0.55f + Palette::Raised * 0.45f;
    list.MainControlPlayListItem = &mainItem;
}

// Builds a single button for each mode, sorted into the thumb or the multi list, plus the button
// that changes between the finger modes. The marker is created before the buttons so that it lies
// behind them.
void BuildDifficultyMode(engine::GameObject& left, ScenePlayList& scene) {
    engine::GameObject& bar = PlayListScenePanel("ControlPlayListDifficultyMode", left, {0, 250}, {460, 56}, PanelStyle::Inset).GetGameObject();
    auto& selector = bar.AddComponent<ControlPlayListDifficultyMode>();
    // The marker frames the selected button from behind.
    selector.SelectionMarker = &PlayListSceneMark("SelectionMarker", bar, {0, 0}, {98, 46}, Palette::Bloom, "sprite/ui/frame_small").GetTransform();
    // Marks start hidden, but this one has to be visible from the beginning.
    selector.SelectionMarker->GetGameObject().SetActive(true);
    // The two lists cover the same box, so the first button of one lies exactly over the first of
    // the other. Nothing here picks between them; the selector receives both.
    engine::GameObject& thumb = Child("ThumbList", bar, {30, 0}, {400, 50});
    engine::GameObject& multi = Child("MultiList", bar, {30, 0}, {400, 50});
    selector.ObjectThumbList = &thumb;
    selector.ObjectMultiList = &multi;
    // Each list counts its own places, so its buttons stand side by side from the left however the
    // modes are split between the two.
    int32_t thumbPlace = 0;
    int32_t multiPlace = 0;
    // The upper bound is included, so TrackMaxMode itself gets a button.
    for (int32_t mode = 0; mode <= PlayListHelper::TrackMaxMode; ++mode) {
        const bool isThumb = PlayListHelper::IsThumbByMode(mode);
        // A reference, so the place++ below moves on the counter of the chosen list alone. Places
        // 0 to 3 give x = -150, -50, 50 and 150. The fourth button ends at 196, just inside the
        // 400-wide list, and a fifth would stand outside it.
        int32_t& place = isThumb ? thumbPlace : multiPlace;
        const std::string name = "Mode" + std::to_string(mode);
        engine::Button& button = PlayListSceneButton(name.c_str(), isThumb ? thumb : multi,
                                                     {-150.0f + 100.0f * static_cast<float>(place++), 0}, {92, 40}, "", Palette::Raised);
        auto& item = button.GetGameObject().AddComponent<ControlPlayListDifficultyModeItem>();
        item.Button = &button;
        // The mode's strip takes the selector's tint.
        item.Image = &PlayListSceneImage("Image", button.GetGameObject(), {0, -16}, {84, 4}, engine::Color::White());
        item.Image->raycastTarget = false;
        item.TextTitle = &PlayListSceneText("Title", button.GetGameObject(), {0, 2}, {92, 30}, 16, engine::TextAnchor::MiddleCenter);
        item.TextTitle->fontStyle = engine::FontStyle::Bold;
        // The two locks use the same picture and differ in colour and corner: gold at the top
        // right for the level, the danger colour at the bottom right for the purchase.
        item.ObjectLockLevel = &PlayListSceneMark("LockLevel", button.GetGameObject(), {36, 12}, {14, 14}, Palette::Gold, "sprite/icon/lock");
        item.ObjectLockUnPurchased = &PlayListSceneMark("LockUnPurchased", button.GetGameObject(), {36, -12}, {14, 14}, Palette::Danger,
                                                        "sprite/icon/lock");
        // Appended for either kind of mode, so the index in this list equals the mode number even
        // though the buttons sit under two parents.
        selector.ControlPlayListDifficultyModeItemList.emplace_back(&item);
    }
    engine::Button& change = PlayListSceneButton("ButtonChangeMode", bar, {-205, 0}, {44, 44}, "", Palette::Raised);
    selector.ButtonChangeMode = &change;
    selector.ImageThumb = &PlayListSceneImage("ImageThumb", change.GetGameObject(), {-10, 0}, {14, 24}, engine::Color::White());
    selector.ImageMulti = &PlayListSceneImage("ImageMulti", change.GetGameObject(), {10, 0}, {14, 24}, engine::Color::White());
    // The two finger modes' pictures, tinted by the selector.
    for (auto [image, key] : {std::pair{selector.ImageThumb.Get(), "sprite/album/finger_thumb"}, std::pair{selector.ImageMulti.Get(), "sprite/album/finger_multi"}}) {
        image->SetSprite(Theme::Picture(key));
        // The boxes are 14 by 24, so without this the pictures would be stretched to that shape.
        image->preserveAspect = true;
    }
    // Starts at x = -10, below the thumb picture; the multi picture is at 10. The transform is
    // kept so that the handle can be moved between them.
    selector.FingerModeHandle = &PlayListSceneImage("FingerModeHandle", change.GetGameObject(), {-10, -18}, {14, 4}, kMarkColour)
                                     .GetGameObject()
                                     .GetTransform();
    // Both friend markers are hidden and kept as transforms, since their place depends on what the
    // friend has chosen. The second starts above the change button, at the same x of -205.
    selector.FriendDifficultyMarker = &PlayListSceneMark("FriendDifficultyMarker", bar, {0, 24}, {10, 10}).GetTransform();
    selector.FriendFingerModeMarker = &PlayListSceneMark("FriendFingerModeMarker", bar, {-205, 24}, {10, 10}).GetTransform();
    scene.ControlPlayListDifficultyMode = &selector;
}

// Makes the panel only; the contents come from a separate function so that they can be put into
// another panel as well.
void BuildTrackInfo(engine::GameObject& right, ScenePlayList& scene) {
    engine::GameObject& panel = PlayListScenePanel("ControlPlayListTrackInfo", right, {0, 30}, {520, 240}).GetGameObject();
    auto& info = panel.AddComponent<ControlPlayListTrackInfo>();
    BuildPlayListTrackInfoParts(panel, info);
    scene.ControlPlayListTrackInfo = &info;
}

}  // namespace

// Lays out a chart's details on any panel and fills in the info control's pointers. The
// coordinates are fixed and measured from the panel's centre, so the panel should be about 520 by
// 240, as in BuildTrackInfo.
void BuildPlayListTrackInfoParts(engine::GameObject& panel, ControlPlayListTrackInfo& info) {
    // The cover in a card's frame.
    ChildPanel("CoverFrame", panel, {-170, 25}, {152, 152}, PanelStyle::Card);
    // At 140 inside the 152 frame, the cover leaves a rim of 6 on each side. The frame is made
    // first so that it stays behind.
    auto& cover = Child("RawImageCover", panel, {-170, 25}, {140, 140}).AddComponent<engine::RawImage>();
    info.RawImageCover = &cover;
    // The clock and the time are children of this strip, so moving or hiding the strip takes both
    // along.
    info.RectPlayUIBG = engine::RectTransformOf(PlayListScenePanel("PlayUIBG", panel, {-170, -75}, {96, 30}, PanelStyle::Bar).GetGameObject());
    ChildIcon("Clock", info.RectPlayUIBG->GetGameObject(), {-32, 0}, {20, 20}, "sprite/icon/clock", Palette::Mist);
    info.TextPlayTime = &PlayListSceneText("TextPlayTime", info.RectPlayUIBG->GetGameObject(), {10, 0}, {70, 30}, 16,
                                           engine::TextAnchor::MiddleCenter);
    info.ObjectSpeedChange = &PlayListSceneMark("ObjectSpeedChange", panel, {-100, -75}, {28, 28}, Palette::Ember, "sprite/icon/speed");
    info.ImageFavorite = &ChildIcon("ImageFavorite", panel, {-100, 95}, {30, 30}, "sprite/icon/favorite_on", Palette::Bloom);
    // Both looks are loaded now so that the info control can swap the sprite whenever the
    // favourite state changes. The icon above begins with the "on" picture.
    info.SpriteFavoriteOn = Theme::Picture("sprite/icon/favorite_on");
    info.SpriteFavoriteOff = Theme::Picture("sprite/icon/favorite");
    info.ImageRank = &PlayListSceneImage("ImageRank", panel, {30, 70}, {72, 72}, engine::Color::White());
    info.ImageRank->preserveAspect = true;
    // The index in SpriteRank is the number in the picture's name: entry 0 is rank_0 and entry 9
    // is rank_9. Code that indexes it must stay within 0 to 9.
    for (int32_t rank = 0; rank < 10; ++rank) info.SpriteRank.push_back(Theme::Picture("sprite/rank/rank_" + std::to_string(rank)));
    // The record's captions and figures start right of the rank picture.
    ChildCaption("RateCaption", panel, {168, 110}, {176, 20}, "caption.bestrate", TextRole::Caption).alignment = engine::TextAnchor::MiddleLeft;
    // The texts at x = 168 and 176 wide run from 80 to 256. The rank picture ends at 66 and the
    // panel at 260, so there is little room to widen either.
    info.TextRate = &PlayListSceneText("TextRate", panel, {168, 86}, {176, 38}, 26);
    info.TextRate->fontStyle = engine::FontStyle::Bold;
    ChildCaption("ScoreCaption", panel, {168, 62}, {176, 20}, "caption.score", TextRole::Caption).alignment = engine::TextAnchor::MiddleLeft;
    info.TextScore = &PlayListSceneText("TextScore", panel, {168, 38}, {176, 30}, 20);
    engine::GameObject& lock = Child("RectLockMain", panel, {90, -45}, {320, 140});
    info.RectLockMain = &lock;
    // The shown reasons, "or" lines and buttons stack in the group's order.
    auto& stack = lock.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 2.0f;
    // The four switches make the group place its children but leave their sizes alone. With size
    // control or forced expansion on, the lines and buttons would be resized to fill the area.
    stack.childControlWidth = false;
    stack.childControlHeight = false;
    stack.childForceExpandWidth = false;
    stack.childForceExpandHeight = false;
    // Pairs an object name with the address of the field to fill, so one loop serves all the lock
    // texts. The order counts: it becomes the order of ListLockText and the order in which the
    // lines are stacked. A new reason needs an entry here to get a text at all.
    const std::vector<std::pair<const char*, engine::Ref<engine::Text>*>> reasons = {
        {"TextLockAbyss", &info.TextLockAbyss},       {"TextLockChaos", &info.TextLockChaos},
        {"TextLockCosmos", &info.TextLockCosmos},     {"TextLockPurchase", &info.TextLockPurchase},
        {"TextLockRozezuz", &info.TextLockRozezuz},   {"TextLockZove", &info.TextLockZove},
        {"TextLockBattlePass", &info.TextLockBattlePass}, {"TextLockPerformerLevel", &info.TextLockPerformerLevel},
        {"TextLockSingle", &info.TextLockSingle},     {"TextLockDarkMoon", &info.TextLockDarkMoon},
        {"TextLockMembership", &info.TextLockMembership}, {"TextLockNotObtainable", &info.TextLockNotObtainable},
        {"TextLockLogin", &info.TextLockLogin}};
    // Starting heights only. The steps of 12 are half a line's height of 24, so the lines would
    // overlap if the layout group did not arrange them.
    float y = 60;
    for (const auto& [name, field] : reasons) {
        *field = &PlayListSceneText(name, lock, {0, y}, {320, 24}, 16);
        // Comes after the assignment above, as the list copies the field; pushed earlier, it would
        // hold an empty reference.
        info.ListLockText.push_back(*field);
        y -= 12;
    }
    // Created after the reasons and before the buttons, which puts it between them in the stack.
    info.TextLockOr = &PlayListSceneText("TextLockOr", lock, {0, -20}, {320, 20}, 14, engine::TextAnchor::MiddleCenter);
    info.ButtonLockPurchase = &ChildButton("ButtonLockPurchase", lock, {-110, -60}, {100, 36}, "scene.playlist.lock.buy", ButtonStyle::Gold);
    info.ButtonLockObtain = &ChildButton("ButtonLockObtain", lock, {0, -60}, {100, 36}, "scene.playlist.lock.get", ButtonStyle::Primary);
    info.ButtonPerformer = &ChildButton("ButtonPerformer", lock, {110, -60}, {100, 36}, "scene.playlist.lock.level", ButtonStyle::Secondary);
    info.ButtonLockMembership = &ChildButton("ButtonLockMembership", lock, {0, -60}, {100, 36}, "scene.playlist.membership", ButtonStyle::Secondary);
    // A child of the panel, not of the lock area, so it can be shown while the whole lock area is
    // off.
    info.RectLockPlayWithFriend = &PlayListSceneMark("RectLockPlayWithFriend", panel, {90, -60}, {320, 40}, Palette::Raised, "sprite/ui/frame_small");
    // Hidden until a locked chart shows them; a friend room's selection shows no lock part at all.
    lock.SetActive(false);
    info.RectLockPlayWithFriend->SetActive(false);
}

namespace {

// Builds the main action button with its costs and, beside it, the event toggle. The toggle is a
// sibling and not a child of the button, but the ready control holds the pointer to it.
void BuildReady(engine::GameObject& right, ScenePlayList& scene) {
    engine::Image& image = PlayListSceneImage("ControlPlayListReady", right, {120, -235}, {260, 90}, engine::Color::White());
    engine::GameObject& object = image.GetGameObject();
    auto& ready = object.AddComponent<ControlPlayListReady>();
    ready.ButtonReady = &object.AddComponent<engine::Button>();
    Theme::ApplyButton(*ready.ButtonReady, image, nullptr, ButtonStyle::Play);
    ready.ImageReady = &image;
    // The lunatic look lies over the button's light and shows while lunatic is on.
    ready.ImageLunatic = &PlayListSceneImage("ImageLunatic", object, {0, 0}, {260, 90}, engine::Color::FromBytes(255, 255, 255, 0));
    // The frame's tint has zero alpha as well, so styling the overlay does not make it appear. It
    // stays invisible until something raises the alpha of its colour.
    Theme::ApplyFrame(*ready.ImageLunatic, {"sprite/songs/ready_lunatic", engine::Color::FromBytes(255, 255, 255, 0), Palette::Text});
    // The overlay covers the whole button and would otherwise be hit in its place, even while
    // transparent.
    ready.ImageLunatic->raycastTarget = false;
    // The button's word is a picture: ready, unlock or play, by the chart's state.
    ready.SpriteReady = Theme::Picture("sprite/songs/title_ready");
    ready.SpriteUnlock = Theme::Picture("sprite/songs/title_unlock");
    ready.SpritePlay = Theme::Picture("sprite/songs/title_play");
    ready.ImageReadyTitle = &PlayListSceneImage("ImageReadyTitle", object, {0, 4}, {160, 40}, engine::Color::White());
    ready.ImageReadyTitle->SetSprite(ready.SpriteReady);
    // Has to follow SetSprite, because the size is taken from the sprite; the 160 by 40 given at
    // creation is only a placeholder.
    ready.ImageReadyTitle->SetNativeSize();
    ready.ImageReadyTitle->raycastTarget = false;
    ready.ObjectAdMark = &PlayListSceneMark("ObjectAdMark", object, {-110, 35}, {26, 26}, Palette::Gold, "sprite/itemicon/itemicon_advertisement");
    ready.ObjectCancel = &PlayListSceneMark("ObjectCancel", object, {110, 35}, {24, 24}, Palette::Text, "sprite/icon/close");
    engine::GameObject& costs = Child("ObjectCostGroup", object, {0, -60}, {260, 24});
    ready.ObjectCostGroup = &costs;
    // Three slots at x = -80, 0 and 80, each 76 wide, leave gaps of 4 and stay inside the 260-wide
    // group. They start hidden one by one, so an unused slot shows no empty icon or amount.
    for (int32_t i = 0; i < 3; ++i) {
        const std::string name = "Cost" + std::to_string(i);
        engine::GameObject& slot = Child(name.c_str(), costs, {-80.0f + 80.0f * static_cast<float>(i), 0}, {76, 24});
        engine::Image& icon = PlayListSceneImage("Icon", slot, {-26, 0}, {22, 22}, engine::Color::White());
        icon.preserveAspect = true;
        // The fields are filled by position: slot object, icon, amount text. A change in that
        // structure's order has to be repeated here.
        ready.CostSlots.push_back({&slot, &icon, &PlayListSceneText("Amount", slot, {10, 0}, {50, 24}, 16)});
        slot.SetActive(false);
    }
    engine::Image& toggleImage = PlayListScenePanel("ControlPlayEventToggle", right, {-120, -235}, {180, 60}, PanelStyle::Card);
    engine::GameObject& toggleObject = toggleImage.GetGameObject();
    auto& toggle = toggleObject.AddComponent<ControlPlayEventToggle>();
    toggle.ObjectMain = &toggleObject;
    // On and off lie at the same spot, so just one of them should be active at a time.
    toggle.ObjectOn = &PlayListSceneMark("ObjectOn", toggleObject, {-60, 0}, {28, 28}, Palette::Mint, "sprite/ui/check");
    toggle.ObjectOff = &PlayListSceneMark("ObjectOff", toggleObject, {-60, 0}, {28, 28}, Palette::Faint, "sprite/ui/frame_small");
    toggle.ObjectPointBonus = &PlayListSceneMark("ObjectPointBonus", toggleObject, {60, 20}, {24, 24}, Palette::Gold, "sprite/icon/new");
    toggle.ButtonToggle = &toggleObject.AddComponent<engine::Button>();
    // Wired by hand in place of ApplyButton, so the card's frame keeps its own look while the
    // button still tints it with the theme's state colours.
    toggle.ButtonToggle->targetGraphic = &toggleImage;
    toggle.ButtonToggle->colors = Theme::StateColors();
    CRichText& caption = ChildCaption("Caption", toggleObject, {14, 0}, {120, 40}, "popup.globalplayoption.eventplay", TextRole::Label);
    caption.color = Palette::Text;
    // Off until an event in its play phase gives it the stored choice.
    toggle.ObjectOff->SetActive(true);
    ready.ControlPlayEventToggle = &toggle;
    scene.ControlPlayListReady = &ready;
}

}  // namespace

// Takes just the parent and returns the control without touching the scene, so the caller decides
// where to store it. The panel is left hidden.
ControlPlayListRanking& BuildPlayListRanking(engine::GameObject& root) {
    engine::GameObject& panel = PlayListScenePanel("ControlPlayListRanking", root, {300, 0}, {520, 560}, PanelStyle::Popup).GetGameObject();
    auto& ranking = panel.AddComponent<ControlPlayListRanking>();
    ranking.RectMain = &panel;
    ranking.ButtonTop = &ChildButton("ButtonTop", panel, {-170, 240}, {150, 44}, "scene.playlist.ranking.top", ButtonStyle::Secondary);
    ranking.ButtonMy = &ChildButton("ButtonMy", panel, {-10, 240}, {150, 44}, "scene.playlist.ranking.my", ButtonStyle::Secondary);
    ranking.ButtonFriend = &ChildButton("ButtonFriend", panel, {150, 240}, {130, 44}, "scene.playlist.ranking.friend", ButtonStyle::Secondary);
    // Each mark has the x and width of the button above it. The buttons end at y = 218 and the
    // marks start at 216, so moving or resizing a button means changing its mark too.
    ranking.ObjectMarkTop = &PlayListSceneMark("ObjectMarkTop", panel, {-170, 214}, {150, 4}, Palette::Bloom, "sprite/ui/frame_small");
    ranking.ObjectMarkMy = &PlayListSceneMark("ObjectMarkMy", panel, {-10, 214}, {150, 4}, Palette::Bloom, "sprite/ui/frame_small");
    ranking.ObjectMarkFriend = &PlayListSceneMark("ObjectMarkFriend", panel, {150, 214}, {130, 4}, Palette::Bloom, "sprite/ui/frame_small");
    ranking.ButtonClose = &ChildIconButton("ButtonClose", panel, {220, 300}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);
    ranking.ButtonRefresh = &ChildIconButton("ButtonRefresh", panel, {160, 300}, {52, 52}, "sprite/icon/retry", ButtonStyle::Quiet);
    engine::GameObject& listObject = Child("RankingList", panel, {0, -30}, {480, 460});
    // Not cyclic: a ranking has a first and a last place, and wrapping would put the end next to
    // the top.
    ranking.ControlInfinitieScrollView = &PlayListSceneVerticalList(listObject, false);
    engine::Ref<engine::GameObject> item = engine::Build("ControlPlayListRankingItem", [](engine::GameObject& row) {
        row.AddComponent<engine::RectTransform>().SetSizeDelta({480, 56});
        auto& view = row.AddComponent<ControlPlayListRankingItem>();
        view.ImageBG = &row.AddComponent<engine::Image>();
        view.Button = &row.AddComponent<engine::Button>();
        Theme::ApplyButton(*view.Button, *view.ImageBG, nullptr, ButtonStyle::Secondary);
        // After ApplyButton, so that the row colour replaces whatever the button style set.
        view.ImageBG->color = Theme::Look(ControlPart::Row).fill;
        view.TextRank = &PlayListSceneText("TextRank", row, {-200, 0}, {70, 50}, 22, engine::TextAnchor::MiddleCenter);
        view.TextRank->fontStyle = engine::FontStyle::Bold;
        view.TextRank->color = Palette::Gold;
        view.TextScore = &PlayListSceneText("TextScore", row, {110, 0}, {240, 50}, 22, engine::TextAnchor::MiddleRight);
    }, &panel);
    item->SetActive(false);
    // The raw object is stored here, unlike the song list, which keeps the item component of its
    // template.
    ranking.ObjectRankingItem = item.Get();
    panel.SetActive(false);
    return ranking;
}

namespace {

void BuildFilter(engine::GameObject& root, ScenePlayList& scene) {
    engine::GameObject& panel = PlayListSceneImage("ControlPlayListFilter", root, {0, 0}, {1280, 720}, Palette::Ink.WithAlpha(0.94f)).GetGameObject();
    // The fade clip below animates the alpha of a CanvasGroup on this same object, so the
    // component must be there for it to act on. It fades the panel with everything inside.
    panel.AddComponent<engine::CanvasGroup>();
    auto& filter = panel.AddComponent<ControlPlayListFilter>();
    filter.ObjectRoot = &panel;
    filter.AnimationController =
        &PlayListSceneAnimated(panel, {PlayListSceneClip(ControlPlayListFilter::CLIP_NAME, 0.3f, "CanvasGroup", "alpha", 0.0f, 1.0f)});
    filter.ButtonClose = &ChildIconButton("ButtonClose", panel, {570, 300}, {60, 60}, "sprite/icon/close", ButtonStyle::Quiet);
    filter.ObjectEmptyFavorite = &PlayListSceneMark("ObjectEmptyFavorite", panel, {200, -300}, {400, 40}, Palette::Raised, "sprite/ui/frame_small");
    engine::GameObject& tabs = Child("MainCategory", panel, {-420, 0}, {240, 600});
    auto& main = tabs.AddComponent<ControlPlayListFilterMainCategory>();
    // Made before the tabs so that it lies behind their titles. It has the size and place of tab
    // 0, at y = 245, so that tab looks selected at first.
    engine::Image& marker = PlayListSceneImage("SelectedMarker", tabs, {0, 245}, {240, 60}, engine::Color::White());
    Theme::ApplyFrame(marker, Theme::Look(ControlPart::TabOn));
    main.SelectedMarker = &marker.GetGameObject().GetTransform();
    // Runs up to and including AD_PLAY and uses the category's number as index into the label
    // table. The table has eight entries, so AD_PLAY may be at most 7, and the labels must stand
    // in the enum's order. Tab 0 is at y = 245 and tab 7 at 245 - 490 = -245, which centres the
    // column.
    for (int32_t i = 0; i <= static_cast<int32_t>(PlayListMainCategoryType::AD_PLAY); ++i) {
        const auto category = static_cast<PlayListMainCategoryType>(i);
        const std::string name = "Tab" + std::to_string(i);
        // An alpha of 1 in 255 is practically invisible, so the marker behind shows through, yet
        // the image remains as the button's surface.
        engine::Button& button = PlayListSceneButton(name.c_str(), tabs, {0, 245.0f - 70.0f * static_cast<float>(i)}, {240, 60}, "",
                                                     engine::Color::FromBytes(0, 0, 0, 1));
        auto& tab = button.GetGameObject().AddComponent<ControlPlayListFilterMainCategoryItem>();
        tab.CategoryType = category;
        tab.Button = &button;
        // Added here and not through the button's label key, because the item needs the pointer to
        // its title.
        tab.TextTitle = &PlayListSceneLabel("Title", button.GetGameObject(), {0, 0}, {220, 60}, TextRole::Body, kPlayListSceneTabLabels[i]);
        tab.TextTitle->fontStyle = engine::FontStyle::Bold;
        main.ControlPlayListFilterMainCategoryItemList.push_back(&tab);
    }
    filter.ControlPlayListFilterMainCategory = &main;
    engine::GameObject& carousel = Child("SubCategory", panel, {160, 0}, {640, 600});
    auto& sub = carousel.AddComponent<ControlPlayListFilterSubCategory>();
    // The carousel object is viewport and control at once, and it wraps around, unlike the
    // ranking.
    sub.ControlInfinitieScrollView = &PlayListSceneVerticalList(carousel, true);
    engine::Ref<engine::GameObject> entry = engine::Build("ControlPlayListFilterSubCategoryItem", [](engine::GameObject& row) {
        row.AddComponent<engine::RectTransform>().SetSizeDelta({640, 90});
        engine::Image& background = row.AddComponent<engine::Image>();
        auto& item = row.AddComponent<ControlPlayListFilterSubCategoryItem>();
        item.Button = &row.AddComponent<engine::Button>();
        Theme::ApplyButton(*item.Button, background, nullptr, ButtonStyle::Secondary);
        background.color = Theme::Look(ControlPart::Row).fill;
        item.ImageIcon = &PlayListSceneImage("ImageIcon", row, {-270, 0}, {60, 60}, engine::Color::White());
        item.ImageIcon->preserveAspect = true;
        // The three fixed pictures are stored on the item so that it can choose one by the kind of
        // entry it shows.
        item.SpriteAll = Theme::Picture("sprite/icon/home_freeplay");
        item.SpriteFavorite = Theme::Picture("sprite/icon/favorite_on");
        item.SpriteAdPlay = Theme::Picture("sprite/itemicon/itemicon_advertisement");
        item.TextTitle = &PlayListSceneText("TextTitle", row, {-20, 0}, {380, 60}, 24);
        item.TextTitle->fontStyle = engine::FontStyle::Bold;
        // Six tags in two lines of three, at x = 200, 230 and 260 and y = 20 and -20. The title's
        // box ends at 170 and the first tag begins at 189, so the two stay apart.
        item.ObjectTagLock = &PlayListSceneMark("TagLock", row, {200, 20}, {22, 22}, Palette::Danger, "sprite/icon/lock");
        item.ObjectTagPack = &PlayListSceneMark("TagPack", row, {230, 20}, {22, 22}, Palette::Gold, "sprite/icon/home_shop");
        item.ObjectTagNew = &PlayListSceneMark("TagNew", row, {260, 20}, {22, 22}, Palette::Mint, "sprite/icon/new");
        item.ObjectTagAd = &PlayListSceneMark("TagAd", row, {200, -20}, {22, 22}, Palette::Gold, "sprite/itemicon/itemicon_advertisement");
        item.ObjectTagTeamBonus = &PlayListSceneMark("TagTeamBonus", row, {230, -20}, {20, 20}, Palette::Sky, "sprite/icon/team_bonus");
        item.ObjectTagSuperBonus = &PlayListSceneMark("TagSuperBonus", row, {260, -20}, {20, 20}, Palette::Gold, "sprite/icon/super_bonus");
    }, &panel);
    entry->SetActive(false);
    sub.ItemTemplate = entry->GetComponent<ControlPlayListFilterSubCategoryItem>();
    filter.ControlPlayListFilterSubCategory = &sub;
    // Created last in the panel so that, when switched on, it lies over the tabs, the list and the
    // close button and takes their touches. Parts added after it would remain touchable.
    engine::Image& touchBlocker = PlayListSceneImage("ObjectTouchBlocker", panel, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 1));
    touchBlocker.GetGameObject().SetActive(false);
    filter.ObjectTouchBlocker = &touchBlocker.GetGameObject();
    // Hidden only once complete; the filter stays closed until something activates this object.
    panel.SetActive(false);
    scene.ControlPlayListFilter = &filter;
}

}  // namespace

void BuildPlayListBackdrop(engine::GameObject& root, ControlScenePlayListUI& ui) {
    engine::Image& backdrop = PlayListSceneImage("ControlPlayListBG", root, {0, 0}, {1280, 720}, Palette::Night);
    // The 1280 by 720 size is just the starting value; stretched, the backdrop fills a root of
    // another shape too.
    engine::RectTransformOf(backdrop.GetGameObject())->Stretch();
    backdrop.raycastTarget = false;
    auto& bg = backdrop.GetGameObject().AddComponent<ControlPlayListBG>();
    using Look = ControlPlayListBG::AnimationLunaticType;
    // Animates the red channel alone, so green and blue keep the values of Palette::Night through
    // all looks.
    const auto look = [](Look type, float fromRed, float toRed) {
        return PlayListSceneClip(ControlPlayListBG::ClipName(type), 0.4f, "Image", "color.r", fromRed, toRed);
    };
    // The default look rests at red 0.07 and the lunatic look at 0.5. Switching runs between these
    // two, opening starts from 0 and closing returns to 0. Each clip thus begins where the one
    // before it ended: lunatic open stops at 0.5, and both the switch to default and the lunatic
    // close start there. Change a resting value in all the clips that use it.
    bg.AnimationController = &PlayListSceneAnimated(
        backdrop.GetGameObject(), {look(Look::CTR_PLAYLISTBG_DEFALUT, 0.5f, 0.07f), look(Look::CTR_PLAYLISTBG_LUNATIC, 0.07f, 0.5f),
                                   look(Look::CTR_PLAYLISTBG_DEFALUT_OPEN, 0.0f, 0.07f), look(Look::CTR_PLAYLISTBG_LUNATIC_OPEN, 0.0f, 0.5f),
                                   look(Look::CTR_PLAYLISTBG_DEFALUT_CLOSE, 0.07f, 0.0f), look(Look::CTR_PLAYLISTBG_LUNATIC_CLOSE, 0.5f, 0.0f)});
    bg.ParticleDefault = &Child("ParticleDefault", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    bg.ParticleLunatic = &Child("ParticleLunatic", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    ui.ControlPlayListBG = &bg;
}

// The button sits inside a root object of the same size, and that root is what the scene later
// lists as a host-only part.
void BuildPlayListLunaticIcon(engine::GameObject& right, ControlScenePlayListUI& ui) {
    engine::GameObject& lunaticRoot = Child("ObjectLunaticRoot", right, {200, -140}, {120, 56});
    ui.ObjectLunaticRoot = &lunaticRoot;
    engine::Button& button =
        PlayListSceneIconButton("ControlLunaticIcon", lunaticRoot, {0, 0}, {120, 56}, "sprite/icon/lunatic", "scene.playlist.lunatic");
    // Red is 120 of 255, about 0.47, which is where the "on" clip starts and the "off" clip ends.
    // With another value the colour would jump when a clip begins.
    button.GetGameObject().GetComponent<engine::Image>()->color = engine::Color::FromBytes(120, 40, 80, 255);
    auto& icon = button.GetGameObject().AddComponent<ControlLunaticIcon>();
    icon.Button = &button;
    using Type = ControlLunaticIcon::AnimationLunaticType;
    icon.AnimationController = &PlayListSceneAnimated(
        button.GetGameObject(), {PlayListSceneClip(ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_ON), 0.3f, "Image", "color.r", 0.47f, 0.95f),
                                 PlayListSceneClip(ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_OFF), 0.3f, "Image", "color.r", 0.95f, 0.47f)});
    icon.ObjectShine = &PlayListSceneMark("ObjectShine", button.GetGameObject(), {50, 22}, {16, 16}, Palette::Gold, "sprite/icon/new");
    ui.ControlLunaticIcon = &icon;
}

// Makes a panel that slides in sideways while fading in, and registers its controller with the UI.
// The panel is created at its resting place; a negative offset brings it in from the left, a
// positive one from the right.
engine::GameObject& PlayListSceneSlidingPanel(const char* name, engine::GameObject& root, const std::string& clip,
                                              engine::Vector2 position, engine::Vector2 size, float offset,
                                              ControlScenePlayListUI& ui) {
    engine::GameObject& panel = Child(name, root, position, size);
    panel.AddComponent<engine::CanvasGroup>();
    // The clip moves x from position.x + offset to position.x in 0.3 seconds, with alpha going
    // from 0 to 1. The left panel, at -340 with offset -400, goes from -740 to -340; the right
    // one, at 300 with offset 400, from 700 to 300. The end value is baked into the clip, so a
    // panel moved later would slide back to its old x.
    ui.AnimationControllers.push_back(&PlayListSceneAnimated(
        panel, {engine::AnimationClip::FromJson(engine::Format(
                   R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, {1}], [0.3, {2}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}]}})",
                   clip, position.x + offset, position.x))}));
    return panel;
}

// The friend room's parts: both players' cards, the guest's levels, the emoticons, the ready cover and the
// wait notice; all hidden until the scene opens in a room.
void BuildPlayListFriendRoom(engine::GameObject& root, ScenePlayList& scene) {
    engine::GameObject& room = Child("ObjectPlayWithFriend", root, {0, 0}, {1280, 720});
    scene.ObjectsPlayWithFriend.push_back(&room);
    // The cards sit under the ranking button, clear of the list, the top bar and the ready panel.
    PlayWithFriendHelper::BuildPlayerCard(room, "ControlPlayWithFriendPlayListUserMe", {115, -228}, scene.ControlPlayWithFriendPlayListUserMe);
    PlayWithFriendHelper::BuildPlayerCard(room, "ControlPlayWithFriendPlayListUserFriend", {115, -305}, scene.ControlPlayWithFriendPlayListUserFriend);
    for (const auto* card : {&scene.ControlPlayWithFriendPlayListUserMe, &scene.ControlPlayWithFriendPlayListUserFriend}) {
        // CardObject may return null, in which case the scaling is skipped. The cards are shrunk
        // to three quarters as a whole, so their inner layout stays as it was built.
        if (engine::GameObject* object = PlayWithFriendHelper::CardObject(*card)) object->GetTransform().SetLocalScale({0.75f, 0.75f, 1.0f});
        // Each card's emoticon pops at its left, in the gap before the list, level with the card.
        PlayWithFriendHelper::PopBubbleBeside(*card, {-104, 0});
    }
    PlayWithFriendHelper::BuildGuestDifficulty(room, {-340, -40}, 0.62f, scene.ControlPlayWithFriendGuestDifficulty);
    PlayWithFriendHelper::BuildEmoticonList(root, {-590, -300}, scene.ControlEmoticonList);

    // The ready cover: the ready panel and the emoticons move over it; the player's card says it is ready.
    engine::Image& cover = PlayListSceneImage("ObjectReadyOverlay", root, {0, 0}, {1280, 720}, Palette::Deep.WithAlpha(0.55f));
    // Stretched like the backdrop, so no edge of the screen stays bright when the root is not 1280
    // by 720.
    engine::RectTransformOf(cover.GetGameObject())->Stretch();
    scene.ObjectReadyOverlay = &cover.GetGameObject();
    cover.GetGameObject().SetActive(false);

    // Created after the cover, so the notice stays readable when both are shown.
    engine::Image& wait = PlayListScenePanel("ControlWaitAlert", root, {0, 140}, {560, 110}, PanelStyle::Card);
    auto& alert = wait.GetGameObject().AddComponent<ControlWaitAlert>();
    alert.TextContent = &PlayListSceneText("TextContent", wait.GetGameObject(), {0, 0}, {520, 90}, 22, engine::TextAnchor::MiddleCenter);
    scene.ControlWaitAlert = &alert;
    wait.GetGameObject().SetActive(false);
}

// Makes the transparent sheet that holds back touches for the whole scene. It is reachable in two
// ways, as the object in the UI component and as the returned control, and both mean the same
// object.
ControlPreventTouch& BuildPlayListBlocker(engine::GameObject& root, ControlScenePlayListUI& ui) {
    engine::Image& blocker = PlayListSceneImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::Clear());
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    // Target of the alpha clip below, which looks for a CanvasGroup on the blocker itself.
    blocker.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& prevent = blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    prevent.AnimationController =
        &PlayListSceneAnimated(blocker.GetGameObject(), {PlayListSceneClip(ControlPreventTouch::ClipName, 0.2f, "CanvasGroup", "alpha", 0.0f, 1.0f)});
    ui.ObjectTouchBlocker = &blocker.GetGameObject();
    blocker.GetGameObject().SetActive(false);
    return prevent;
}

// The button has no label of its own; the sort control keeps the pointer to the title, which can
// then change with the chosen order. The title's box starts at -51, right beside the icon, which
// ends at -50.
ControlPlayListSort& BuildPlayListSort(engine::GameObject& parent, engine::Vector2 position) {
    engine::Button& sort = PlayListSceneButton("ControlPlayListSort", parent, position, {160, 44}, "", Palette::Raised);
    ChildIcon("Icon", sort.GetGameObject(), {-62, 0}, {24, 24}, "sprite/icon/sort", Palette::Mist);
    auto& sortControl = sort.GetGameObject().AddComponent<ControlPlayListSort>();
    sortControl.ButtonSort = &sort;
    sortControl.TextSortTitle = &PlayListSceneText("TextSortTitle", sort.GetGameObject(), {12, 0}, {126, 44}, 18,
                                                   engine::TextAnchor::MiddleCenter);
    sortControl.TextSortTitle->fontStyle = engine::FontStyle::Bold;
    return sortControl;
}

ControlPlayListFavoriteCharacters& BuildPlayListFavoriteCharacters(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& strip = Child("ControlPlayListFavoriteCharacters", parent, position, {200, 40});
    auto& characters = strip.AddComponent<ControlPlayListFavoriteCharacters>();
    characters.ObjectStrip = &strip;
    // The icons line up from the strip's right end, each copy beside the last.
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = Spacing::S;
    // The group lines the icons up but leaves them at their own 36 by 36.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    row.childAlignment = engine::TextAnchor::MiddleRight;
    engine::Ref<engine::GameObject> icon = engine::Build("ControlMaskCharacterIcon", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({36, 36});
        auto& mask = object.AddComponent<ControlMaskCharacterIcon>();
        mask.ImageIcon = &object.AddComponent<engine::Image>();
    }, &strip);
    // Inactive so that the pattern does not show up in the strip as an extra icon.
    icon->SetActive(false);
    characters.IconTemplate = icon->GetComponent<ControlMaskCharacterIcon>();
    return characters;
}

// The helper behind this has internal linkage, being in an unnamed namespace, so code in another
// source file cannot call it directly. This wrapper passes the call on with the default button
// colour.
engine::Button& PlayListSceneButtonOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                      std::string_view labelKey) {
    return PlayListSceneButton(name, parent, position, size, labelKey);
}

// As above for plain texts, but always centred, whereas the helper aligns to the left by default.
engine::Text& PlayListSceneTextOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  int32_t fontSize) {
    return PlayListSceneText(name, parent, position, size, fontSize, engine::TextAnchor::MiddleCenter);
}

// Assembles the whole scene on the given root. The calls read like a drawing order from back to
// front, so moving one changes what covers what as well as which pointers are ready for the next.
void BuildScenePlayList(engine::GameObject& root, ScenePlayList& scene) {
    auto& ui = root.AddComponent<ControlScenePlayListUI>();
    scene.ControlScenePlayListUI = &ui;
    // First, so that everything built afterwards lies in front of it.
    BuildPlayListBackdrop(root, ui);

    // The controllers are appended in the order left, right, back. Each clip name comes from the
    // scene's own AnimationUiName, which keeps the names here equal to those the scene uses.
    engine::GameObject& left = PlayListSceneSlidingPanel("LeftPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::SCENE_PLAYLIST_LEFT), {-340, -20},
                                                         {480, 640}, -400, ui);
    engine::GameObject& right = PlayListSceneSlidingPanel("RightPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::SCENE_PLAYLIST_RIGHT),
                                                          {300, -20}, {560, 640}, 400, ui);
    engine::GameObject& back = PlayListSceneSlidingPanel("BackPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::CTR_BACKBUTTON), {-590, 320},
                                                         {80, 60}, -200, ui);

    BuildDifficultyMode(left, scene);
    BuildSongList(left, right, scene);
    engine::Button& category = PlayListSceneButton("ButtonShowCategory", left, {-110, 300}, {240, 44}, "", Palette::Raised);
    // The title is still null because its text is made on the next line, as a child of this
    // button.
    ui.CategoryButtons.push_back({&category, nullptr, category.GetGameObject().GetComponent<engine::Image>()});
    ui.TextCategoryTitle = &PlayListSceneText("TextCategoryTitle", category.GetGameObject(), {0, 0}, {220, 44}, 20,
                                              engine::TextAnchor::MiddleCenter);
    ui.TextCategoryTitle->fontStyle = engine::FontStyle::Bold;
    // Completes the entry pushed above. This works only while that entry is the last one, so
    // another category button must not be pushed in between.
    ui.CategoryButtons.back().TextTitle = ui.TextCategoryTitle;
    ui.ObjectCategoryShine = &PlayListSceneMark("ObjectCategoryShine", category.GetGameObject(), {110, 16}, {14, 14}, Palette::Gold, "sprite/icon/new");
    scene.ControlPlayListSort = &BuildPlayListSort(left, {150, 300});

    BuildTrackInfo(right, scene);
    BuildReady(right, scene);
    BuildPlayListLunaticIcon(right, ui);
    // Ranking, favourite, membership and lunatic share the line at y = -140: -265 to -135, -125 to
    // 5, 12 to 132 and 140 to 260. The gaps are 10, 7 and 8, so widening one button means moving
    // the others.
    ui.ButtonRanking = &PlayListSceneIconButton("ButtonRanking", right, {-200, -140}, {130, 56}, "sprite/icon/ranking", "scene.playlist.ranking");
    engine::Button& favorite =
        PlayListSceneIconButton("ButtonFavorite", right, {-60, -140}, {130, 56}, "sprite/icon/favorite", "scene.playlist.favorite");
    ui.ButtonFavorite = &favorite;
    // Lives on the favourite button's own object, so hiding the button hides the control with it.
    scene.ControlPlayListFavorite = &favorite.GetGameObject().AddComponent<ControlPlayListFavorite>();
    ui.ButtonMembership =
        &PlayListSceneIconButton("ButtonMembership", right, {72, -140}, {120, 56}, "sprite/icon/member", "scene.playlist.membership");
    ui.ButtonTutorial = &ChildIconButton("ButtonTutorial", right, {240, 285}, {50, 50}, "sprite/icon/help", ButtonStyle::Quiet);
    scene.ControlPlayListFavoriteCharacters = &BuildPlayListFavoriteCharacters(right, kFavoriteCharactersPlace);
    engine::GameObject& performer = Child("ControlPerformerLevel", right, {180, 285}, {50, 44});
    auto& performerImage = performer.AddComponent<engine::Image>();
    auto& performerLevel = performer.AddComponent<ControlLobbyPerformerLevel>();
    performerLevel.ButtonSelf = &performer.AddComponent<CButton>();
    Theme::ApplyButton(*performerLevel.ButtonSelf, performerImage, nullptr, ButtonStyle::Secondary);
    ChildIcon("Icon", performer, {0, 0}, {32, 32}, "sprite/itemicon/itemicon_character.exp");
    performerLevel.RectAlarm = &PlayListSceneMark("RectAlarm", performer, {20, 16}, {14, 14}, Palette::Danger);
    performerLevel.RectShine = &PlayListSceneMark("RectShine", performer, {0, 0}, {50, 44}, Palette::Gold.WithAlpha(0.4f), "sprite/ui/frame_small");
    scene.ControlPerformerLevel = &performerLevel;
    // The banner strip, small, in the free corner above the main item.
    scene.ControlEventBannerViewer = &EventBannerHelper::BuildViewer(right, {-120, 296});
    // The viewer is scaled as a whole to 40%, which shrinks its contents evenly without a second
    // layout.
    scene.ControlEventBannerViewer->GetTransform().SetLocalScale({0.4f, 0.4f, 1.0f});

    ui.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    ui.ButtonRefreshTracks = &PlayListSceneSymbolButton("ButtonRefreshTracks", root, {560, 320}, {60, 40}, "T");
    ui.ButtonRefreshMaps = &PlayListSceneSymbolButton("ButtonRefreshMaps", root, {620, 320}, {60, 40}, "M");
    scene.TextCountDown = &PlayListSceneText("TextCountDown", root, {0, 320}, {200, 40}, 28, engine::TextAnchor::MiddleCenter);

    // The ranking and then the filter hang directly under the root, after the sliding panels, so
    // they open on top of them and do not slide along.
    scene.ControlPlayListRanking = &BuildPlayListRanking(root);
    BuildFilter(root, scene);

    // Turns a missing part into a null object instead of dereferencing it.
    const auto objectOf = [](const engine::Component* part) { return part ? &part->GetGameObject() : nullptr; };
    // Has to wait until the list, the track info, the category button and the difficulty bar
    // exist, because their objects are handed over here. They are passed in that order.
    scene.TutorialPlayer = &Helper::TutorialHelper::BuildPlaylistTutorial(
        root, {objectOf(scene.ControlPlayListScrollView.Get()), objectOf(scene.ControlPlayListTrackInfo.Get()), &category.GetGameObject(),
               objectOf(scene.ControlPlayListDifficultyMode.Get())});

    BuildPlayListFriendRoom(root, scene);
    // Only collects the objects; nothing is switched off at this point. A part that was not built
    // is skipped, so the list holds no null entries from here.
    const auto hide = [&scene](engine::Component* part) {
        if (part) scene.ObjectsHideInPlayWithFriend.push_back(&part->GetGameObject());
    };
    hide(&category);
    hide(ui.ButtonFavorite.Get());
    hide(ui.ButtonMembership.Get());
    hide(ui.ButtonTutorial.Get());
    hide(scene.ControlPerformerLevel.Get());
    hide(scene.ControlEventBannerViewer.Get());
    // Added without a check, since BuildPlayListLunaticIcon has set it above in all cases. The
    // lunatic switch, the difficulty bar and the sort button form a separate list from the parts
    // hidden for both players.
    scene.ObjectsHostOnly.push_back(ui.ObjectLunaticRoot);
    if (scene.ControlPlayListDifficultyMode) scene.ObjectsHostOnly.push_back(&scene.ControlPlayListDifficultyMode->GetGameObject());
    if (scene.ControlPlayListSort) scene.ObjectsHostOnly.push_back(&scene.ControlPlayListSort->GetGameObject());

    // Must stay the last part built: the blocker can only hold back touches for what lies beneath
    // it, and that includes the filter, the ranking and the friend room.
    scene.ControlPreventTouch = &BuildPlayListBlocker(root, ui);
}

}  // namespace Tonvale::UI
