/*
 * Builds the widget trees of the two profile popups and registers their builders. Each popup
 * builder adds a ControlUserProfileUI to the root and stores references to the new widgets in it
 * and in the popup's own fields. Small helpers make single texts, pictures and marks; larger ones
 * combine them into the card, the home page and the item tabs, and both popups share the card and
 * the home page. Entry builders make the hidden templates that sit in the content of the lists.
 * Order matters in places, because later steps use references set by earlier ones.
 */
#include "features/social/UserProfileTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/ReverseBadgeHelper.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlProfileSubjectItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupOtherUserProfile.h"
#include "features/songs/PlayListHelper.h"
#include "models/catalogue/DifficultyMode.h"
#include "features/social/PopupUserProfile2.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

using Tab = PopupUserProfile2::AnimationTabType;

// Where a tab panel rests and how large it is. It spans x from 222 - 270 = -48 to 222 + 270 = 492,
// which leaves 18 units before the tab column, whose left edge is at 572 - 62 = 510. A change to
// either has to respect the other.
constexpr engine::Vector2 kPanelAt{222, -24};
constexpr engine::Vector2 kPanelSize{540, 600};
// The side of the square icon, border and character entries. Both the grid cells and the entry
// roots take it, so the two sizes cannot drift apart.
constexpr float kEntry = 96;

// A clip that brings its object in: alpha 0 to 1 while it slides from `from` to `to`.
std::shared_ptr<engine::AnimationClip> EnterClip(std::string_view name, engine::Vector2 from, engine::Vector2 to, float length = 0.25f) {
    // Doubled braces come out as literal JSON braces; numbered ones are arguments. A tab panel
    // sliding from {282, -24} to {222, -24} in 0.25 gets alpha keys [[0, 0], [0.25, 1]] and x keys
    // [[0, 282], [0.25, 222]]. The name goes in unescaped, so it must not contain a quote or a
    // backslash.
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [
            {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}},
            {{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {2}], [{1}, {4}]]}},
            {{"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, {3}], [{1}, {5}]]}}]}})",
        name, length, from.x, from.y, to.x, to.y));
}

::AnimationController& Animated(engine::GameObject& object, std::string_view clip, engine::Vector2 from, engine::Vector2 to) {
    // The clip has a curve for the CanvasGroup's alpha with an empty path, so the group has to be
    // on the same object as the Animation. The group also lets the children fade together with
    // their parent.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip(EnterClip(clip, from, to));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // The controller is told the name of the clip added above. Both come from the same argument,
    // and they have to stay equal for the controller to refer to a clip that the Animation holds.
    controller.currentClipName = std::string(clip);
    return controller;
}

CRichText& ProfileCaption(const char* name, engine::GameObject& parent, engine::Vector2 at, float width, const char* key,
                          TextRole role = TextRole::Label) {
    // The text comes from a localisation key, unlike ProfileValue, whose text is set later by
    // code. The role sets the rect's height, while the size handed to SizedToFit is the Caption
    // size whatever the role is.
    return SizedToFit(ChildCaption(name, parent, at, {width, Theme::LineHeight(role)}, key, role), Theme::FontSize(TextRole::Caption));
}

CRichText& ProfileValue(const char* name, engine::GameObject& parent, engine::Vector2 at, float width, TextRole role,
                        engine::Color colour = Palette::Text) {
    CRichText& text = SizedToFit(ChildText(name, parent, at, {width, Theme::LineHeight(role)}, role, colour), Theme::FontSize(TextRole::Caption));
    return text;
}

CRichText& LeftValue(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                     engine::Color colour = Palette::Text) {
    // Unlike ProfileValue, this does not go through SizedToFit and takes a full size, so a caller
    // can reserve several lines, as the item description does with twice the Label line height.
    CRichText& text = ChildText(name, parent, at, size, role, colour);
    text.alignment = engine::TextAnchor::UpperLeft;
    return text;
}

CImage& ProfilePicture(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view key,
                       engine::Color colour = engine::Color::White()) {
    auto& image = Child(name, parent, at, size).AddComponent<CImage>();
    // Pictures never take touches, so a tap on one reaches the button or ground beneath it. An
    // entry relies on this, because its pictures cover most of its button.
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.color = colour;
    // An empty key leaves the image without a sprite. It is used for pictures that depend on data,
    // such as the entry's own picture, the chosen item and the element.
    if (!key.empty()) image.SetSprite(Theme::Picture(key));
    return image;
}

// A hidden mark stretched over `size`: a sliced frame picture of the content, tinted.
engine::RectTransform& MarkRect(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view picture,
                                engine::Color colour) {
    engine::GameObject& object = Child(name, parent, at, size);
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    Theme::ApplyFrame(image, {picture, colour, Palette::Text});
    // The object is hidden, yet its rect is returned, so the caller can store the reference and
    // show the mark later. A mark that has to be visible from the start must be activated by the
    // caller.
    object.SetActive(false);
    return *engine::RectTransformOf(object);
}

// Stretches the object over its parent, whatever the screen's shape.
void Stretch(engine::GameObject& object) {
    // With the anchors at opposite corners, the size delta is added to the parent's size. It
    // therefore has to become zero: the {1280, 720} given at creation would otherwise make the
    // rect that much larger than its parent.
    auto* rect = engine::RectTransformOf(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}

// A clear layer over the whole screen that takes every touch while it is shown; it starts hidden.
CImage& PreventTouchLayer(engine::GameObject& root) {
    engine::GameObject& prevent = Child("ImagePreventTouch", root, {0, 0}, {1280, 720});
    Stretch(prevent);
    auto& blocker = prevent.AddComponent<CImage>();
    // The layer is invisible through its colour, not by being disabled: the image has to remain an
    // active graphic to receive touches. Showing the object is what turns the blocking on.
    blocker.color = engine::Color{0, 0, 0, 0};
    prevent.SetActive(false);
    return blocker;
}

// A list of entries in a grid over the scroll view's content, with its entry template hidden in it.
engine::ScrollRect& EntryGrid(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Vector2 cell,
                              int32_t columns) {
    // The cell width, the column count, 10 units of spacing and 12 of padding on each side have to
    // fit the view. Three background cells need 3 * 150 + 2 * 10 + 24 = 494 of 510, and two title
    // cells need 2 * 230 + 10 + 24 = 494.
    engine::ScrollRect& scroll = ChildScrollView(name, parent, at, size);
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {10, 10};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.padding = {12, 12, 12, 12};
    return scroll;
}

template <class T>
engine::Ref<T> EntryTemplate(const char* name, engine::TemplateBuilder builder, engine::ScrollRect& scroll) {
    // The template is built as a child of the scroll content and then hidden, so it is not seen as
    // an entry of the list. T has to be a component the builder puts on the root, or a base of it:
    // the icon tab asks for ControlProfileItem and its builder adds ControlProfileIconItem2.
    engine::Ref<engine::GameObject> object = engine::Build(name, std::move(builder), &scroll.content->GetGameObject());
    object->SetActive(false);
    return object->GetComponent<T>();
}

// The detail part of an item tab: the picture chosen, its name and description, the time left of a
// time-limited item and the apply button with its label.
struct ItemDetail {
    // Stays unset when the detail is built without a chosen picture, as in the character and
    // background tabs.
    engine::Ref<CImage> selected;
    engine::Ref<CRichText> name;
    engine::Ref<CRichText> description;
    engine::Ref<engine::RectTransform> endTime;
    engine::Ref<CRichText> endTimeText;
    engine::Ref<CImage> applyImage;
    engine::Ref<CRichText> applyLabel;
    engine::Ref<CButton> apply;
    engine::Ref<RectRebuildLayout> rebuild;
};

ItemDetail BuildItemDetail(engine::GameObject& panel, bool withSelectedPicture) {
    ItemDetail detail;
    engine::GameObject& area = ChildPanel("RectDetail", panel, {0, -200}, {510, 180}, PanelStyle::Card).GetGameObject();
    // The texts move right to make room for the picture. The picture covers x -238 to -142, and a
    // text 360 wide centred at 40 starts at -140, just beside it. Without a picture the centre
    // moves to -20 and the text starts at -200.
    const float textX = withSelectedPicture ? 40 : -20;
    if (withSelectedPicture) detail.selected = &ProfilePicture("ImageSelected", area, {-190, 20}, {96, 96}, "");
    detail.name = &LeftValue("TextName", area, {textX, 58}, {360, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    detail.description = &LeftValue("TextDescription", area, {textX, 0}, {360, 2 * Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    // The row follows textX, so it is centred at -50 beside a picture and at -110 without one. It
    // starts hidden, because it applies to time-limited items alone.
    engine::GameObject& end = Child("RectEndTime", area, {textX - 90, -62}, {280, Theme::LineHeight(TextRole::Label)});
    ProfilePicture("Icon", end, {-124, 0}, {24, 24}, "sprite/icon/clock", Palette::Gold);
    ProfileCaption("Caption", end, {-56, 0}, 100, "popup.userprofile.remaintime");
    detail.endTimeText = &ProfileValue("TextEndTime", end, {70, 0}, 150, TextRole::Label, Palette::Gold);
    end.SetActive(false);
    detail.endTime = engine::RectTransformOf(end);
    engine::GameObject& applyObject = Child("ButtonApply", area, {175, -58}, {140, 52});
    auto& plate = applyObject.AddComponent<CImage>();
    plate.type = engine::Image::Type::Sliced;
    plate.SetSprite(Theme::Picture("sprite/profile/apply_on"));
    auto& apply = applyObject.AddComponent<CButton>();
    // The same plate is the button's target graphic and the applyImage handed out. Code that swaps
    // the sprite to show whether the item can be applied therefore changes the button's own face.
    apply.targetGraphic = &plate;
    CRichText& label = SizedToFit(ChildText("Label", applyObject, {0, 0}, {128, Theme::LineHeight(TextRole::Body)}, TextRole::Body,
                                            Palette::TextOnLight), 12);
    Localized(label, "word.apply");
    detail.applyImage = &plate;
    detail.applyLabel = &label;
    detail.apply = &apply;
    detail.rebuild = &area.AddComponent<RectRebuildLayout>();
    return detail;
}

// Where a tab's detail widgets go in the view record; a tab without a chosen picture has none.
struct DetailPlaces {
    // These are pointers to members, which lets one PlaceDetail serve five tabs with differently
    // named fields. The lists are filled by position, and four of the entries share the type of a
    // CRichText reference, so a swapped pair compiles and puts a text in the wrong field. Keep the
    // order: end time row, apply image, name, description, apply label, end time text, apply
    // button, rebuild.
    engine::Ref<engine::RectTransform> ControlUserProfileUI::*endTime;
    engine::Ref<CImage> ControlUserProfileUI::*applyImage;
    engine::Ref<CRichText> ControlUserProfileUI::*name;
    engine::Ref<CRichText> ControlUserProfileUI::*description;
    engine::Ref<CRichText> ControlUserProfileUI::*applyLabel;
    engine::Ref<CRichText> ControlUserProfileUI::*endTimeText;
    engine::Ref<CButton> ControlUserProfileUI::*apply;
    engine::Ref<RectRebuildLayout> ControlUserProfileUI::*rebuild;
    // The one member with a default, and last for that reason: the character and background tabs
    // leave it out of their lists.
    engine::Ref<CImage> ControlUserProfileUI::*selected = nullptr;
};

void PlaceDetail(ControlUserProfileUI& ui, const ItemDetail& detail, const DetailPlaces& places) {
    // Copies the references, not the widgets, so the detail record can be a local that ends with
    // the calling builder.
    ui.*places.endTime = detail.endTime;
    ui.*places.applyImage = detail.applyImage;
    ui.*places.name = detail.name;
    ui.*places.description = detail.description;
    ui.*places.applyLabel = detail.applyLabel;
    ui.*places.endTimeText = detail.endTimeText;
    ui.*places.apply = detail.apply;
    ui.*places.rebuild = detail.rebuild;
    // The null check is required, since using a null member pointer is undefined behaviour. The
    // icon, border and title tabs name a field here; the other two item tabs do not.
    if (places.selected) ui.*places.selected = detail.selected;
}

engine::GameObject& TabPanel(engine::GameObject& root, PopupUserProfile2& popup, Tab tab, const char* name) {
    engine::GameObject& panel = ChildPanel(name, root, kPanelAt, kPanelSize, PanelStyle::Glass).GetGameObject();
    // The controller is stored at the tab's enum value, so the popup can find a panel's animation
    // from the tab alone. The panel enters from 60 units to the right, from x 282 to 222, and its
    // clip name comes from the popup class, which keeps the two in agreement.
    popup.AnimationTabUI[static_cast<size_t>(tab)] =
        &Animated(panel, PopupUserProfile2::ClipName(tab), {kPanelAt.x + 60, kPanelAt.y}, kPanelAt);
    return panel;
}

// ---- The card ----

ControlUserProfile& BuildCard(engine::GameObject& root, engine::Ref<::AnimationController>& clip, ControlUserProfileUI& ui) {
    engine::GameObject& holder = ChildPanel("ControlUserProfileHolder", root, {-372, 214}, {500, 140}, PanelStyle::Glass).GetGameObject();
    // The caller chooses where the controller goes, because the two popups keep it in different
    // arrays. The holder is what moves, dropping from y 246 to 214, while the card inside stays at
    // {0, 0} and can be laid out without regard to the animation.
    clip = &Animated(holder, "CTR_USERPROFILE_PROFILE", {-372, 246}, {-372, 214});
    engine::GameObject& block = Child("ControlUserProfile", holder, {0, 0}, {500, 140});
    auto& card = block.AddComponent<ControlUserProfile>();
    // Ground, icon and border share one centre and differ in size: 96, 88 and 104. The icon leaves
    // 4 units of the ground visible on each side, and the border reaches 4 units beyond it.
    engine::Image& iconGround = ChildPanel("RectIconGround", block, {-180, 8}, {96, 96}, PanelStyle::Inset);
    iconGround.raycastTarget = false;
    card.RectIcon = engine::RectTransformOf(Child("RectIcon", block, {-180, 8}, {88, 88}));
    card.RectBorder = engine::RectTransformOf(Child("RectBorder", block, {-180, 8}, {104, 104}));
    // The nickname's rect follows its text; the change button is placed after it once the layout is done.
    engine::GameObject& nicknameRow = Child("RectNickname", block, {40, 36}, {320, Theme::LineHeight(TextRole::Heading)});
    CRichText& nickname = LeftValue("TextNickname", nicknameRow, {0, 0}, {150, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    nickname.alignment = engine::TextAnchor::MiddleLeft;
    auto* nicknameRect = engine::RectTransformOf(nickname.GetGameObject());
    nicknameRect->SetAnchorMin({0, 0.5f});
    nicknameRect->SetAnchorMax({0, 0.5f});
    // With the pivot and both anchors at the left edge, the fitted width grows to the right and
    // the name keeps its start. A centred pivot would push a longer name out of the row on the
    // left.
    nicknameRect->SetPivot({0, 0.5f});
    nicknameRect->SetAnchoredPosition({0, 0});
    nickname.GetGameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    card.TextNickname = &nickname;
    card.TextPerformerLevel = &ProfileValue("TextPerformerLevel", block, {-180, -56}, 96, TextRole::Label, Palette::Gold);
    card.RectTitle = engine::RectTransformOf(Child("RectTitle", block, {0, -6}, {240, 32}));
    CButton& changeNickname = ChildIconButton("ButtonChangeNickName", nicknameRow, {0, 0}, {44, 44}, "sprite/profile/edit", ButtonStyle::Quiet);
    auto* changeRect = engine::RectTransformOf(changeNickname.GetGameObject());
    changeRect->SetAnchorMin({0, 0.5f});
    changeRect->SetAnchorMax({0, 0.5f});
    // A starting place, measured from the row's left edge because the anchors were moved there.
    // The final x depends on the width of the nickname, which is not known while the tree is
    // built.
    changeRect->SetAnchoredPosition({200, 0});
    ui.ButtonChangeNickName = &changeNickname;
    // Builds one rating with its badge, caption and value, and writes the three references through
    // its parameters. The thumb and multi ratings thus share a layout and differ in x, caption key
    // and the card fields they fill.
    const auto rating = [&](const char* name, float x, const char* key, engine::Ref<engine::RectTransform>& area, engine::Ref<CRichText>& text,
                            engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& object = Child(name, block, {x, -46}, {150, Theme::LineHeight(TextRole::Body)});
        area = engine::RectTransformOf(object);
        auto& image = Child("ControlAquaLevelImage", object, {-60, 0}, {28, 28}).AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
        ProfileCaption("Caption", object, {-14, 0}, 60, key, TextRole::Caption);
        text = &ProfileValue("Text", object, {46, 0}, 64, TextRole::Body, Palette::Sky);
    };
    rating("RectThumbAstralRating", -30, "popup.playlistfingermode.thumb", card.RectThumbAstralRating, card.TextThumbAstralRating,
           card.ControlAquaLevelThumb);
    rating("RectMultiAstralRating", 140, "popup.playlistfingermode.multi", card.RectMultiAstralRating, card.TextMultiAstralRating,
           card.ControlAquaLevelMulti);
    return card;
}

// ---- The home tab ----

void BuildPlayBlock(engine::GameObject& parent, const char* name, float y, const char* headingKey, engine::Ref<engine::RectTransform>& rect,
                    engine::Ref<CImage>& onMark, std::array<ControlUserProfileUI::Texts<4>*, 3> rows,
                    std::array<Models::DifficultyMode, 4> columns) {
    engine::GameObject& block = ChildPanel(name, parent, {0, y}, {510, 150}, PanelStyle::Card).GetGameObject();
    rect = engine::RectTransformOf(block);
    ProfileCaption("Heading", block, {-185, 50}, 110, headingKey, TextRole::Body).color = Palette::Text;
    // Left visible here. BuildHomeContent hides it again for a profile that has no finger mode
    // switch.
    onMark = &ProfilePicture("ImageOn", block, {-112, 50}, {24, 24}, "sprite/profile/item_in_use");
    for (size_t column = 0; column < 4; ++column) {
        // Columns are 88 apart and 84 wide, at x -40, 48, 136 and 224. The title is looked up by
        // the enum value of the mode, not by the column number, so each mode passed in has to have
        // an entry in DifficultyTitle.
        const std::string_view title = PlayListHelper::DifficultyTitle[static_cast<size_t>(columns[column])];
        CRichText& group = SizedToFit(ChildText("Difficulty", block, {-40 + 88.0f * column, 50}, {84, Theme::LineHeight(TextRole::Caption)},
                                                TextRole::Caption, Palette::Mist), 10);
        group.SetText(std::string(title));
    }
    // The order has to match the arrays the caller passes in rows: clears, all combos, all
    // perfects. The index alone ties a caption to its values, so a different order would show
    // right numbers under wrong headings.
    const char* rowKeys[] = {"popup.userprofile.clear", "popup.userprofile.allcombo", "popup.userprofile.allperfect"};
    for (size_t row = 0; row < 3; ++row) {
        // Rows go down by 31 from y 12, so they are at 12, -19 and -50, below the headings at 50.
        const float rowY = 12 - 31.0f * row;
        ProfileCaption(rowKeys[row], block, {-170, rowY}, 140, rowKeys[row]);
        for (size_t column = 0; column < 4; ++column) {
            CRichText& value = ProfileValue("Value", block, {-40 + 88.0f * column, rowY}, 84, TextRole::Body);
            // The dash stands until a real count is set, so a profile that is still loading does
            // not read as zero.
            value.SetText("-");
            (*rows[row])[column] = &value;
        }
    }
}

// The home page: the play-info and stellar pages with their switch; the own profile adds the panel that
// changes which finger mode is public.
void BuildHomeContent(engine::GameObject& panel, ControlUserProfileUI& ui, engine::Ref<ControlCopyUID>& copyUID,
                      engine::Ref<ControlProfileConstellItem>& stellarTemplate, bool withChangeMode) {
    // The page buttons belong to the panel and not to either page, so they stay in place when one
    // page is hidden and the other shown.
    ui.ButtonHomePlayInfo = &ChildButton("ButtonHomePlayInfo", panel, {-130, 262}, {240, 52}, "popup.userprofile.playinfo", ButtonStyle::Secondary);
    ui.ButtonHomeStellarInfo =
        &ChildButton("ButtonHomeStellarInfo", panel, {130, 262}, {240, 52}, "popup.userprofile.stellarinfo", ButtonStyle::Secondary);
    // The marker under the page buttons slides to the page shown; the buttons' rects are where it stops.
    ui.RectPlayInfo = engine::RectTransformOf(ui.ButtonHomePlayInfo->GetGameObject());
    ui.RectStellarInfo = engine::RectTransformOf(ui.ButtonHomeStellarInfo->GetGameObject());
    ui.RectHomeSelected = &MarkRect("RectHomeSelected", panel, {-130, 262}, {240, 52}, "sprite/ui/frame_line", Palette::Bloom);
    // MarkRect returns a hidden object, but this marker has to be seen at once. It starts with the
    // position and size of the play info button, which matches the page that is visible after the
    // build.
    ui.RectHomeSelected->GetGameObject().SetActive(true);

    engine::GameObject& playInfo = Child("RectHomePlayInfo", panel, {0, -30}, {520, 520});
    ui.RectHomePlayInfo = engine::RectTransformOf(playInfo);
    engine::GameObject& play = Child("RectPlayContent", playInfo, {0, 0}, {520, 520});

    engine::GameObject& summary = ChildPanel("RectSummary", play, {0, 196}, {510, 112}, PanelStyle::Card).GetGameObject();
    ProfileCaption("CaptionAchievement", summary, {-170, 30}, 150, "popup.userprofile.achievement");
    ui.TextTotalCntClearAchievement = &ProfileValue("TextAchievement", summary, {-170, -8}, 150, TextRole::Heading, Palette::Gold);
    ui.TextTotalCntClearAchievement->SetText("-");
    ProfileCaption("CaptionDarkArea", summary, {90, 38}, 320, "popup.userprofile.darkarea");
    // The index ties each caption to its slot in TextDarkAreaBestScores: 0 is accuracy, 1 thumb
    // and 2 multi. The columns are at x -10, 92 and 194, each 98 wide with 4 units between them.
    const char* bestKeys[] = {"popup.userprofile.darkarea.acc", "popup.playlistfingermode.thumb", "popup.playlistfingermode.multi"};
    for (size_t i = 0; i < 3; ++i) {
        const float x = -10 + 102.0f * i;
        ProfileCaption(bestKeys[i], summary, {x, 8}, 98, bestKeys[i], TextRole::Caption);
        CRichText& best = ProfileValue("TextDarkAreaBest", summary, {x, -26}, 98, TextRole::Body);
        best.SetText("-");
        ui.TextDarkAreaBestScores[i] = &best;
    }

    using Mode = Models::DifficultyMode;
    // The thumb block shows the four modes from NORMAL to ABYSS, and the multi block below it
    // shows S_HARD, S_HARDPLUS, CHAOS and COSMOS. The fields passed here have to belong to the
    // same finger mode as the columns.
    BuildPlayBlock(play, "RectThumbPlay", 50, "popup.playlistfingermode.thumb", ui.RectThumbPlay, ui.ImageThumbOn,
                   {&ui.TextThumbClears, &ui.TextThumbAllCombos, &ui.TextThumbAllPerfects}, {Mode::NORMAL, Mode::HARD, Mode::HARDPLUS, Mode::ABYSS});
    BuildPlayBlock(play, "RectMultiPlay", -110, "popup.playlistfingermode.multi", ui.RectMultiPlay, ui.ImageMultiOn,
                   {&ui.TextMultiClears, &ui.TextMultiAllCombos, &ui.TextMultiAllPerfects},
                   {Mode::S_HARD, Mode::S_HARDPLUS, Mode::CHAOS, Mode::COSMOS});

    engine::GameObject& uid = ChildPanel("ControlCopyUID", play, {-90, -222}, {330, 56}, PanelStyle::Inset).GetGameObject();
    // The copy control, its text and its button are wired here, and the control is handed back
    // through copyUID because each popup keeps it in a field of its own, outside the shared view
    // record.
    auto& copy = uid.AddComponent<ControlCopyUID>();
    copy.LocalizationEntry = "popup.friend.copyuid";
    ProfileCaption("Caption", uid, {-120, 0}, 70, "popup.userprofile.uid");
    copy.TextContent = &ProfileValue("TextContent", uid, {0, 0}, 160, TextRole::Body, Palette::Gold);
    copy.ButtonCopy = &ChildButton("ButtonCopy", uid, {120, 0}, {80, 44}, "popup.playwithfriendroom.copy", ButtonStyle::Quiet);
    copyUID = &copy;
    if (withChangeMode) {
        ui.ButtonShowChangeMode =
            &ChildButton("ButtonShowChangeMode", play, {170, -222}, {170, 52}, "popup.userprofile.changemode", ButtonStyle::Secondary);
        // The chooser is a child of the panel, not of the play page, and starts hidden. Its
        // references are set in this branch alone, so for another player's profile the chooser
        // fields are left untouched and must be checked before use.
        engine::GameObject& change = ChildPanel("RectChangeMode", panel, {0, -20}, {460, 260}, PanelStyle::Popup).GetGameObject();
        ProfileCaption("Title", change, {0, 90}, 400, "popup.userprofile.changemode", TextRole::Body).color = Palette::Text;
        ui.ButtonThumbApply = &ChildButton("ButtonThumbApply", change, {-105, 0}, {190, 56}, "popup.playlistfingermode.thumb", ButtonStyle::Primary);
        ui.ButtonMultiApply = &ChildButton("ButtonMultiApply", change, {105, 0}, {190, 56}, "popup.playlistfingermode.multi", ButtonStyle::Primary);
        ui.ButtonCloseChangeMode = &ChildIconButton("ButtonCloseChangeMode", change, {190, 90}, {48, 48}, "sprite/icon/close", ButtonStyle::Quiet);
        change.SetActive(false);
        ui.RectChangeMode = engine::RectTransformOf(change);
    } else {
        // Has to come after both BuildPlayBlock calls, which create these marks and leave them
        // visible. Without the switch there is no public mode to point out here, so neither block
        // is marked.
        if (ui.ImageThumbOn) ui.ImageThumbOn->GetGameObject().SetActive(false);
        if (ui.ImageMultiOn) ui.ImageMultiOn->GetGameObject().SetActive(false);
    }

    engine::GameObject& stellarInfo = Child("RectHomeStellarInfo", panel, {0, -30}, {520, 520});
    ui.RectHomeStellarInfo = engine::RectTransformOf(stellarInfo);
    engine::GameObject& stellar = Child("RectStellarContent", stellarInfo, {0, 0}, {520, 520});
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewStellar", stellar, {0, 0}, {510, 500});
    ui.ScrollViewStellar = &scroll;
    // The column stacks the groups, so the {0, 0} given to each is no real position. Their width
    // of 486 is the view's 510 less 12 of padding on each side.
    auto& column = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8;
    column.padding = {12, 12, 12, 12};
    // One key for each group, used as its object name and its caption. BelongCount must not exceed
    // these four, or the loop reads past the end of the array.
    const char* belongKeys[] = {"popup.userprofile.belong.0", "popup.userprofile.belong.1", "popup.userprofile.belong.2", "popup.userprofile.belong.3"};
    for (size_t i = 0; i < ControlUserProfileUI::BelongCount; ++i) {
        engine::GameObject& group = Child(belongKeys[i], scroll.content->GetGameObject(), {0, 0}, {486, 130});
        ProfileCaption("Caption", group, {-150, 48}, 220, belongKeys[i], TextRole::Body).alignment = engine::TextAnchor::MiddleLeft;
        engine::GameObject& grid = Child("RectBelong", group, {0, -16}, {486, 96});
        grid.AddComponent<ControlProfileStellarGrid>();
        auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
        // The cell has to equal the size BuildControlProfileConstellItem gives its root, {80, 96}.
        // Five cells take 5 * 80 + 4 * 8 = 432 of the 486 available; a sixth would need 520.
        layout.cellSize = {80, 96};
        layout.spacing = {8, 8};
        ui.RectBelongs[i] = engine::RectTransformOf(grid);
    }
    // One template serves all the groups. It sits in the scroll content beside them and not inside
    // a grid, so it belongs to none of them.
    stellarTemplate = EntryTemplate<ControlProfileConstellItem>("ControlProfileConstellItem", BuildControlProfileConstellItem, scroll);
    // Hidden last, once its contents are built, so that the popup opens with the play info page
    // alone.
    stellarInfo.SetActive(false);
}

void BuildHome(engine::GameObject& root, PopupUserProfile2& popup, ControlUserProfileUI& ui) {
    engine::GameObject& panel = TabPanel(root, popup, Tab::CTR_USERPROFILE_TAB_HOME, "RectTabHome");
    BuildHomeContent(panel, ui, popup.ControlCopyUID, popup.StellarItemTemplate, true);
}

// ---- The item tabs ----

void BuildCharacterTab(engine::GameObject& root, PopupUserProfile2& popup, ControlUserProfileUI& ui) {
    engine::GameObject& panel = TabPanel(root, popup, Tab::CTR_USERPROFILE_TAB_CHARACTER, "RectTabCharacter");
    // Four cells of 96 take 4 * 96 + 3 * 10 + 24 = 438 of the 510 units of width.
    engine::ScrollRect& scroll = EntryGrid("ScrollViewCharacter", panel, {0, 110}, {510, 340}, {kEntry, kEntry}, 4);
    ui.ScrollViewCharacter = &scroll;
    popup.CharacterItemTemplate = EntryTemplate<ControlProfileItem>("ControlProfileCharacterItem2", BuildControlProfileCharacterItem2, scroll);
    ItemDetail detail = BuildItemDetail(panel, false);
    using View = ControlUserProfileUI;
    PlaceDetail(ui, detail, {&View::RectEndTimeCharacter, &View::ImageButtonApplyCharacter, &View::TextCharacterName, &View::TextCharacterDescription,
                             &View::TextApplyCharacter, &View::TextEndTimeCharacter, &View::ButtonApplyCharacter, &View::RebuildCharacter});
    // ItemDetail does not carry the card it was built in, so the card is reached as the parent of
    // the name text. The element picture and the job are placed in the card's coordinates; the
    // panel is the fallback when there is no parent.
    engine::GameObject& area = detail.name->GetGameObject().Parent() ? *detail.name->GetGameObject().Parent() : panel;
    ui.ImageElement = &ProfilePicture("ImageElement", area, {-250, 58}, {36, 36}, "");
    ui.TextCharacterJob = &ProfileValue("TextJob", area, {200, 58}, 140, TextRole::Label, Palette::Mist);
    ui.TextCharacterSkill = &LeftValue("TextSkill", panel, {-20, -80}, {470, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Sky);
    ui.ButtonDressRoom = &ChildButton("ButtonDressRoom", panel, {-150, -30}, {180, 48}, "popup.userprofile.dressroom", ButtonStyle::Secondary);
    ui.ButtonPreview = &ChildIconButton("ButtonPreview", panel, {220, -30}, {56, 48}, "sprite/icon/eye", ButtonStyle::Quiet);
    // This button belongs to the root and not to the panel, so hiding or fading the panel for the
    // preview does not take away the way back from it.
    ui.ButtonClosePreview = &ChildIconButton("ButtonClosePreview", root, {580, -300}, {64, 56}, "sprite/icon/eye_off", ButtonStyle::Secondary);
}

void BuildBackgroundTab(engine::GameObject& root, PopupUserProfile2& popup, ControlUserProfileUI& ui) {
    engine::GameObject& panel = TabPanel(root, popup, Tab::CTR_USERPROFILE_TAB_BACKGROUND, "RectTabBackground");
    engine::ScrollRect& scroll = EntryGrid("ScrollViewBackground", panel, {0, 110}, {510, 340}, {150, 86}, 3);
    ui.ScrollViewBackground = &scroll;
    popup.BackgroundItemTemplate = EntryTemplate<ControlProfileItem>("ControlProfileBackgroundItem2", BuildControlProfileBackgroundItem2, scroll);
    ItemDetail detail = BuildItemDetail(panel, false);
    using View = ControlUserProfileUI;
    PlaceDetail(ui, detail, {&View::RectEndTimeBackground, &View::ImageButtonApplyBackground, &View::TextBackgroundName, &View::TextBackgroundDescription,
                             &View::TextApplyBackground, &View::TextEndTimeBackground, &View::ButtonApplyBackground, &View::RebuildBackground});
    ui.ButtonPreviewBackground = &ChildIconButton("ButtonPreviewBackground", panel, {220, -30}, {56, 48}, "sprite/icon/eye", ButtonStyle::Quiet);
    // As in the character tab, the way out of the preview is kept outside the panel.
    ui.ButtonClosePreviewBackground =
        &ChildIconButton("ButtonClosePreviewBackground", root, {580, -300}, {64, 56}, "sprite/icon/eye_off", ButtonStyle::Secondary);
}

void BuildDecorationTab(engine::GameObject& root, PopupUserProfile2& popup, Tab tab, const char* name, const char* listName,
                        engine::TemplateBuilder entry, const char* entryName, engine::Vector2 cell, int32_t columns,
                        engine::Ref<engine::ScrollRect>& scrollRef, engine::Ref<ControlProfileItem>& templateRef, ItemDetail& detail) {
    // The icon, border and title tabs differ in their entry, cell and column count, so those are
    // parameters. The list and template references go straight to the caller's fields, while the
    // detail is returned for the caller to place, because the target fields have different names
    // in each tab.
    engine::GameObject& panel = TabPanel(root, popup, tab, name);
    engine::ScrollRect& scroll = EntryGrid(listName, panel, {0, 100}, {510, 360}, cell, columns);
    scrollRef = &scroll;
    templateRef = EntryTemplate<ControlProfileItem>(entryName, std::move(entry), scroll);
    detail = BuildItemDetail(panel, true);
}

// ---- The entries ----

// The shared look of an entry: its ground, picture, owned frame, lock, selection and in-use marks.
void BuildEntry(engine::GameObject& root, ControlProfileItem& item, engine::Vector2 size, engine::Vector2 pictureAt, engine::Vector2 picture) {
    // The size has to be the cell size of the grid that shows the entry, because the frame, lock
    // and selection marks below are laid out from it.
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& ground = root.AddComponent<CImage>();
    Theme::ApplyPanel(ground, PanelStyle::Inset);
    item.ButtonSelf = &root.AddComponent<CButton>();
    // The ground on the root is the button's graphic and the part meant to be tapped. The pictures
    // and marks above it take no touches, so a locked entry can still be tapped.
    item.ButtonSelf->targetGraphic = &ground;
    item.ImageSelf = &ProfilePicture("ImageSelf", root, pictureAt, picture, "");
    auto& frame = ProfilePicture("ImageDefaultFrame", root, {0, 0}, size, "sprite/profile/item_frame");
    // ProfilePicture keeps a picture's proportions, which would stop the frame from filling an
    // entry that is not square, such as the {230, 72} title. Slicing then stretches the middle and
    // keeps the corners.
    frame.preserveAspect = false;
    frame.type = engine::Image::Type::Sliced;
    item.ImageDefaultFrame = &frame;
    engine::RectTransform& lock = MarkRect("RectLock", root, {0, 0}, size, "sprite/profile/item_locked", engine::Color::White());
    ProfilePicture("Icon", lock.GetGameObject(), {0, 0}, {32, 32}, "sprite/icon/lock", Palette::Mist);
    item.RectLock = &lock;
    item.RectSelected = &MarkRect("RectSelected", root, {0, 0}, size, "sprite/ui/frame_line", Palette::Bloom);
    // The mark sits 16 units in from the top right corner: at {32, 32} for a 96 entry and at {99,
    // 20} for a {230, 72} title.
    CImage& inUse = ProfilePicture("RectIsUse", root, {size.x / 2 - 16, size.y / 2 - 16}, {26, 26}, "sprite/profile/item_in_use");
    inUse.GetGameObject().SetActive(false);
    item.RectIsUse = engine::RectTransformOf(inUse.GetGameObject());
}

}  // namespace

void BuildControlProfileIconItem2(engine::GameObject& root) {
    BuildEntry(root, root.AddComponent<ControlProfileIconItem2>(), {kEntry, kEntry}, {0, 0}, {80, 80});
}

void BuildControlProfileBorderItem2(engine::GameObject& root) {
    BuildEntry(root, root.AddComponent<ControlProfileBorderItem2>(), {kEntry, kEntry}, {0, 0}, {88, 88});
}

void BuildControlProfileTitleItem2(engine::GameObject& root) {
    // The item is kept in a variable because TextTitle is set on the title's own type after
    // BuildEntry has filled the shared fields. The picture covers y -12 to 28, which leaves the
    // lower part for the text centred at -20.
    auto& item = root.AddComponent<ControlProfileTitleItem2>();
    BuildEntry(root, item, {230, 72}, {0, 8}, {210, 40});
    item.TextTitle = &ProfileValue("TextTitle", root, {0, -20}, 210, TextRole::Caption, Palette::Mist);
}

void BuildControlProfileBackgroundItem2(engine::GameObject& root) {
    // The size repeats the {150, 86} cell of BuildBackgroundTab, so both have to change together.
    BuildEntry(root, root.AddComponent<ControlProfileBackgroundItem2>(), {150, 86}, {0, 0}, {142, 78});
}

void BuildControlProfileCharacterItem2(engine::GameObject& root) {
    BuildEntry(root, root.AddComponent<ControlProfileCharacterItem2>(), {kEntry, kEntry}, {0, 0}, {88, 88});
}

void BuildControlProfileConstellItem(engine::GameObject& root) {
    // This entry does not use BuildEntry: it has no button, lock or selection, since the stellar
    // page only displays. The size matches the grid cell in BuildHomeContent.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({80, 96});
    auto& item = root.AddComponent<ControlProfileConstellItem>();
    Theme::ApplyPanel(Child("Ground", root, {0, 8}, {76, 76}).AddComponent<engine::Image>(), PanelStyle::Inset);
    CImage& icon = ProfilePicture("ImageSelf", root, {0, 8}, {68, 68}, "");
    auto& effect = icon.GetGameObject().AddComponent<engine::UiEffect>();
    effect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    // The picture starts fully grey. The effect is handed out as ImageEffect, so the item can
    // bring the colour back for an entry that should show it.
    effect.effectFactor = 1.0f;
    item.ImageSelf = &icon;
    item.ImageEffect = &effect;
    item.ControlReverseUI = &Characters::ReverseBadgeHelper::BuildReverseBadge(root, {0, -38}, {64, 22});
}

void BuildPopupUserProfile2(engine::GameObject& root, PopupUserProfile2& popup) {
    // The view record is created first because the builders below write into it as they go. The
    // popup keeps its own reference to it.
    auto& ui = root.AddComponent<ControlUserProfileUI>();
    popup.UI = &ui;

    engine::GameObject& background = Child("RectBackground", root, {0, 0}, {1280, 720});
    Stretch(background);
    engine::Image& ground = background.AddComponent<engine::Image>();
    ground.color = Palette::Night;
    // The ground takes touches as well as covering the screen, so a tap between the panels does
    // not reach what lies under the popup.
    ground.raycastTarget = true;
    ui.RectBackground = popup.RectBackground = engine::RectTransformOf(background);

    // Resting places for the character, stored in the order middle, left, hidden, which is also
    // their index in the list. At x -1000 a character 420 wide ends at -790, beyond the left edge
    // of a 1280 screen at -640.
    const engine::Vector2 pivots[] = {{-250, -40}, {-420, -40}, {-1000, -40}};
    const char* pivotNames[] = {"RectPivotMiddle", "RectPivotLeft", "RectPivotHide"};
    for (size_t i = 0; i < 3; ++i) popup.RectCharacterPivotList.push_back(engine::RectTransformOf(Child(pivotNames[i], root, pivots[i], {10, 10})));
    engine::GameObject& character = Child("RectCharacter", root, pivots[0], {420, 620});
    ui.RectCharacter = popup.RectCharacter = engine::RectTransformOf(character);

    // AnimationAloneUI keeps the card at 0 and the touch layer at 1, AnimationUI keeps the tab
    // column at 0 and the back button at 1, and the tab panels have an array of their own. The
    // places are fixed, so code that plays these clips depends on them.
    ui.ControlUserProfile = &BuildCard(root, popup.AnimationAloneUI[0], ui);

    BuildHome(root, popup, ui);
    BuildCharacterTab(root, popup, ui);
    BuildBackgroundTab(root, popup, ui);
    // Filled by BuildDecorationTab and copied into the view record right after. The border and
    // title tabs below repeat this pair of calls, and without the second one the detail widgets
    // would exist but be out of the popup's reach.
    ItemDetail icon;
    BuildDecorationTab(root, popup, Tab::CTR_USERPROFILE_TAB_ICON, "RectTabIcon", "ScrollViewIcon", BuildControlProfileIconItem2,
                       "ControlProfileIconItem2", {kEntry, kEntry}, 4, ui.ScrollViewIcon, popup.IconItemTemplate, icon);
    using View = ControlUserProfileUI;
    PlaceDetail(ui, icon, {&View::RectEndTimeIcon, &View::ImageButtonApplyIcon, &View::TextIconName, &View::TextIconDescription, &View::TextApplyIcon,
                           &View::TextEndTimeIcon, &View::ButtonIconApply, &View::RebuildIcon, &View::ImageSelectedIcon});
    ItemDetail border;
    BuildDecorationTab(root, popup, Tab::CTR_USERPROFILE_TAB_BORDER, "RectTabBorder", "ScrollViewBorder", BuildControlProfileBorderItem2,
                       "ControlProfileBorderItem2", {kEntry, kEntry}, 4, ui.ScrollViewBorder, popup.BorderItemTemplate, border);
    PlaceDetail(ui, border, {&View::RectEndTimeBorder, &View::ImageButtonApplyBorder, &View::TextBorderName, &View::TextBorderDescription, &View::TextApplyBorder,
                             &View::TextEndTimeBorder, &View::ButtonApplyBorder, &View::RebuildBorder, &View::ImageSelectedBorder});
    ItemDetail title;
    BuildDecorationTab(root, popup, Tab::CTR_USERPROFILE_TAB_TITLE, "RectTabTitle", "ScrollViewTitle", BuildControlProfileTitleItem2,
                       "ControlProfileTitleItem2", {230, 72}, 2, ui.ScrollViewTitle, popup.TitleItemTemplate, title);
    PlaceDetail(ui, title, {&View::RectEndTimeTitle, &View::ImageButtonApplyTitle, &View::TextTitleName, &View::TextTitleDescription, &View::TextApplyTitle,
                            &View::TextEndTimeTitle, &View::ButtonApplyTitle, &View::RebuildTitle, &View::ImageSelectedTitle});
    // The line goes into the title tab's detail card, reached through the name's parent. Its x of
    // 40 is the text position used beside a chosen picture. Without a parent it is left out and
    // the reference stays unset.
    if (title.name && title.name->GetGameObject().Parent())
        ui.TextTitleLine = &ProfileValue("TextTitleLine", *title.name->GetGameObject().Parent(), {40, -34}, 300, TextRole::Label, Palette::Gold);

    // The tab column at the right edge.
    engine::GameObject& tabs = Child("RectTabs", root, {572, -36}, {124, 500});
    popup.AnimationUI[0] = &Animated(tabs, "CTR_USERPROFILE_TAB", {700, -36}, {572, -36});
    // These sprites have to be set before the loop below, which gives them to the tab buttons. The
    // popup finds the same ones in the view record when it changes a button later.
    ui.SpriteTabButtonON = Theme::Picture("sprite/profile/tab_on");
    ui.SpriteTabButtonOff = Theme::Picture("sprite/profile/tab_off");
    ui.SpriteButtonApply = Theme::Picture("sprite/profile/apply_on");
    ui.SpriteButtonDisable = Theme::Picture("sprite/profile/apply_off");
    // The order gives each button its index in ButtonTab and ImageButtonTab. TabCount must not
    // exceed these six keys, and a new tab needs a key here.
    const char* tabKeys[] = {"popup.userprofile.tab.home",   "popup.userprofile.tab.character", "popup.userprofile.tab.background",
                             "popup.userprofile.tab.icon",   "popup.userprofile.tab.border",    "popup.userprofile.tab.title"};
    for (size_t i = 0; i < PopupUserProfile2::TabCount; ++i) {
        // Six buttons 70 high at a step of 82 stand at y 205, 123, 41, -41, -123 and -205, so they
        // are centred on the column with 12 units between them.
        engine::GameObject& tab = Child(tabKeys[i], tabs, {0, 205 - 82.0f * i}, {120, 70});
        auto& image = tab.AddComponent<CImage>();
        image.type = engine::Image::Type::Sliced;
        // The first button, home, starts as the chosen one, in keeping with the first key in the
        // list.
        image.SetSprite(i == 0 ? ui.SpriteTabButtonON : ui.SpriteTabButtonOff);
        auto& button = tab.AddComponent<CButton>();
        button.targetGraphic = &image;
        CRichText& label = SizedToFit(ChildText("Label", tab, {0, 0}, {108, Theme::LineHeight(TextRole::Label)}, TextRole::Label), 12);
        Localized(label, tabKeys[i]);
        ui.ButtonTab[i] = &button;
        ui.ImageButtonTab[i] = &image;
    }

    engine::GameObject& back = Child("RectBack", root, {590, 252}, {72, 60});
    popup.AnimationUI[1] = &Animated(back, "CTR_BACKBUTTON_TOPRIGHT", {590, 330}, {590, 252});
    ui.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);

    // Added after every other child of the root, so that it comes above them and can stop touches
    // on each.
    CImage& blocker = PreventTouchLayer(root);
    // Start and end are the same, so the clip changes nothing but the alpha. {0, 0} is also the
    // position Stretch sets, which keeps the layer over the whole screen while the clip plays.
    popup.AnimationAloneUI[1] = &Animated(blocker.GetGameObject(), "CTR_USERPROFILE_PREVENTFADE", {0, 0}, {0, 0});
    ui.ImagePreventTouch = popup.ImagePreventTouch = &blocker;
}

void BuildPopupOtherUserProfile(engine::GameObject& root, PopupOtherUserProfile& popup) {
    using Clip = PopupOtherUserProfile::AnimationUiType;
    // Shortens the calls below. Index and clip name both come from the same enum value, so a
    // controller cannot end up in the slot of another clip.
    const auto clipName = [](Clip clip) { return PopupOtherUserProfile::ClipName(clip); };
    auto& ui = root.AddComponent<ControlUserProfileUI>();
    popup.UI = &ui;

    engine::GameObject& background = Child("RectBackground", root, {0, 0}, {1280, 720});
    Stretch(background);
    engine::Image& ground = background.AddComponent<engine::Image>();
    ground.color = Palette::Night;
    ground.raycastTarget = true;
    ui.RectBackground = engine::RectTransformOf(background);
    // The generated background is a child of the plain ground, so the dark colour is there while
    // nothing has been generated yet.
    engine::GameObject& generated = Child("ControlBackgroundGenerator", background, {0, 0}, {1280, 720});
    Stretch(generated);
    popup.Background = &generated.AddComponent<ControlBackgroundGenerator>();

    // The place is the same as the left pivot of the own profile. There is a single resting place
    // here, so no pivot list is built.
    engine::GameObject& character = Child("RectCharacter", root, {-420, -40}, {420, 620});
    ui.RectCharacter = popup.RectCharacter = engine::RectTransformOf(character);

    ui.ControlUserProfile = &BuildCard(root, popup.AnimationUI[static_cast<size_t>(Clip::CTR_USERPROFILE_PROFILE)], ui);
    // The shared card always builds the rename button, so it is hidden here, where the profile is
    // another player's.
    if (ui.ButtonChangeNickName) ui.ButtonChangeNickName->GetGameObject().SetActive(false);

    engine::GameObject& panel = ChildPanel("RectTabHome", root, kPanelAt, kPanelSize, PanelStyle::Glass).GetGameObject();
    popup.AnimationUI[static_cast<size_t>(Clip::CTR_USERPROFILE_TAB_HOME)] =
        &Animated(panel, clipName(Clip::CTR_USERPROFILE_TAB_HOME), {kPanelAt.x + 60, kPanelAt.y}, kPanelAt);
    // The false leaves out the finger mode chooser and hides the two marks. This popup builds no
    // item tabs, so the fields for lists, item details and tab buttons in the view record are not
    // set by this builder.
    BuildHomeContent(panel, ui, popup.ControlCopyUID, popup.StellarItemTemplate, false);

    // The back button and, between friends, the way to end the friendship.
    engine::GameObject& side = Child("RectUID", root, {590, 252}, {72, 60});
    popup.AnimationUI[static_cast<size_t>(Clip::CTR_USERPROFILE_UID)] = &Animated(side, clipName(Clip::CTR_USERPROFILE_UID), {590, 330}, {590, 252});
    // The back button goes into the popup's own field and not into the view record, unlike in the
    // own profile, where ui.ButtonBack holds it.
    popup.ButtonBack = &ChildIconButton("ButtonBack", side, {0, 0}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    engine::GameObject& remove = ChildPanel("GroupDeleteFriend", root, {-372, -300}, {300, 72}, PanelStyle::Glass).GetGameObject();
    popup.ButtonDeleteFriend = &ChildButton("ButtonDeleteFriend", remove, {0, 0}, {270, 56}, "popup.friend.button.delete", ButtonStyle::Danger);
    // Hidden until the popup knows that the two players are friends. The group is stored and not
    // just the button, so the glass panel behind it appears and disappears too.
    remove.SetActive(false);
    popup.GroupDeleteFriend = &remove;

    // Added last, as in the own profile, but without a clip: here the layer is shown or hidden
    // with no fade.
    ui.ImagePreventTouch = &PreventTouchLayer(root);
}

void RegisterUserProfileTemplates(engine::TemplateRegistry& registry) {
    // Each popup type is paired with the builder that takes that type, so the popup passed in is
    // the one whose fields get filled. The entry builders need no registration, because the list
    // builders pass them directly to EntryTemplate.
    PopupManager::RegisterPopupTemplate<PopupUserProfile2>(registry, BuildPopupUserProfile2);
    PopupManager::RegisterPopupTemplate<PopupOtherUserProfile>(registry, BuildPopupOtherUserProfile);
    // The dress room the character tab opens, until its own feature registers it.
}

}  // namespace Tonvale::UI
