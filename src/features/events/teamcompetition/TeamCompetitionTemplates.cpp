/*
 * Builds the object trees of the team competition's popups and stage parts in code and registers
 * the builders as templates. A builder adds the component, creates its children and stores
 * references to them in the component's fields, which is how the popup classes find their buttons,
 * texts and lists. Repeated rows are built once under an inactive Templates object and copied
 * later at run time. RegisterTeamCompetitionTemplates ties it together: popups are registered by
 * type, other parts by name. Positions are offsets from the parent's centre unless anchors are
 * changed, with y pointing up.
 */
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollView.h"
#include "features/events/teamcompetition/ControlCompetitionTeamSuperBonusTrackSimple.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionRankingItem.h"
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"
#include "features/events/teamcompetition/PopupCompetitionTeamBonusTracks.h"
#include "features/events/teamcompetition/PopupCompetitionTeamPointReward.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRanking.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRankingReward.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRewardSimple.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/RewardSlotLook.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Events {

namespace {

using namespace Tonvale::UI;

// Also used by BuildRanking to place the list's viewport, so the row and the scroll position stay
// in step when the height changes.
constexpr engine::Vector2 RankingRowSize{640, 76};
// Rows of 720 in a list 760 wide leave 20 on either side.
constexpr engine::Vector2 LadderRowSize{720, 104};
constexpr engine::Vector2 TrackRowSize{720, 96};

// Null if the object has no rect. Builders that are handed a root test for this; for objects made
// by Child the result is used directly.
engine::RectTransform* RectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

// Returns the mark's rect instead of its image, because the components switch marks on and off and
// don't change their pictures.
engine::Ref<engine::RectTransform> MarkRect(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                            std::string_view picture) {
    engine::Image& mark = ChildMark(name, parent, position, size, picture, engine::Color::White());
    return RectOf(mark.GetGameObject());
}

// Takes no taps, so a decorative picture can lie over a button without blocking it.
CImage& ChildCImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<CImage>();
    image.SetSprite(Theme::Picture(picture));
    image.raycastTarget = false;
    return image;
}

// A picture loaded by key, kept to its shape, that takes no taps.
ControlAddressableImageLoader& PictureLoader(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // The loader and its image share one object. The transparent sprite keeps the place empty
    // until a picture is put there.
    engine::GameObject& picture = Child("Picture", parent, position, size);
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    auto& icon = picture.AddComponent<CImage>();
    icon.SetSprite(Util::SpriteTransparent());
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    loader.ImageSelf = &icon;
    return loader;
}

// The competition's reward slot: a card with the item's picture, its amount and the claimed and locked marks.
constexpr RewardSlotLook CompetitionSlot{.lockMark = true};

// For a slot that belongs to its parent for good, such as the one in a point reward row. Slots
// that are copied at run time come from SlotTemplate.
engine::Ref<ControlItem> RewardSlot(engine::GameObject& parent, engine::Vector2 position, float side) {
    return &AddRewardSlot(parent, position, side, CompetitionSlot);
}

// A slot template that code copies: made with its builder, so that its copies are whole.
engine::Ref<ControlItem> SlotTemplate(engine::GameObject& templates) {
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", [](engine::GameObject& object) { BuildRewardSlot(object, CompetitionSlot); }, &templates);
    return slot->GetComponent<ControlItem>();
}

// A vertical list whose content stacks its rows.
engine::ScrollRect& RowList(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView(name, parent, position, size);
    auto& layout = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = Spacing::S;
    layout.padding = {Spacing::S, Spacing::S, Spacing::S, Spacing::S};
    // The layout only places the rows and neither resizes nor stretches them, so the size a row
    // builder sets is the size shown.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    return scroll;
}

// A strip that scrolls sideways only. The mask on the view cuts off slots that run past its edges.
engine::ScrollRect& SlotStrip(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& view = Child(name, parent, position, size);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, size);
    auto* rect = RectOf(content);
    // Anchored and pivoted at the middle of the left edge, so the content grows to the right as
    // slots are added and the first slot stays at the start.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = Spacing::S;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // Makes the content as wide as its slots. Without it the content would keep the view's width
    // and there would be nothing to scroll.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

// The icon and title are bare places, and only the nickname gets a text here. At width 340 the
// icon's centre is at -138 and the texts run from -80 to 160.
ControlUserProfile& ProfileBlock(engine::GameObject& parent, engine::Vector2 position, float width, bool badges) {
    engine::GameObject& object = Child("ControlUserProfile", parent, position, {width, 64});
    auto& profile = object.AddComponent<ControlUserProfile>();
    profile.RectIcon = RectOf(Child("RectIcon", object, {-width * 0.5f + 32, 0}, {52, 52}));
    // The border is 8 larger than the icon at the same centre, which leaves a rim of 4 all round.
    profile.RectBorder = RectOf(Child("RectBorder", object, {-width * 0.5f + 32, 0}, {60, 60}));
    profile.RectTitle = RectOf(Child("RectTitle", object, {40, 16}, {width - 100, 24}));
    profile.TextNickname = &ChildText("TextNickname", object, {40, -12}, {width - 100, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    profile.TextNickname->alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(*profile.TextNickname, 12);
    // Without badges the two level fields stay unset.
    if (badges) {
        profile.ControlAquaLevelThumb = &Child("ControlAquaLevelThumb", object, {width * 0.5f - 52, 0}, {30, 30}).AddComponent<ControlAquaLevelImage>();
        profile.ControlAquaLevelMulti = &Child("ControlAquaLevelMulti", object, {width * 0.5f - 18, 0}, {30, 30}).AddComponent<ControlAquaLevelImage>();
        profile.ControlAquaLevelThumb->preserveAspect = true;
        profile.ControlAquaLevelMulti->preserveAspect = true;
    }
    return profile;
}

// The four badges lie on the same spot, so a row has to show one at a time. Their order is a
// contract: ControlCompetitionTeamRankingRewardItem::RefreshUI uses the index, 0 to 2 for the
// first three places and 3 for the rest.
std::array<engine::Ref<engine::RectTransform>, 4> RankBadges(engine::GameObject& parent, engine::Vector2 position) {
    std::array<engine::Ref<engine::RectTransform>, 4> badges;
    const char* names[] = {"RectRank1", "RectRank2", "RectRank3", "RectRankOther"};
    const char* pictures[] = {"sprite/events/teamcompetition/rank_1", "sprite/events/teamcompetition/rank_2", "sprite/events/teamcompetition/rank_3",
                              "sprite/events/teamcompetition/rank_other"};
    for (size_t i = 0; i < badges.size(); ++i) badges[i] = MarkRect(names[i], parent, position, {56, 56}, pictures[i]);
    return badges;
}

// Placed from the frame's top right corner, so it fits any popup size: in a frame of 760 by 600
// its centre is at 336, 260.
CButton& CloseButton(engine::GameObject& frame, engine::Vector2 size) {
    return ChildIconButton("ButtonClose", frame, {size.x * 0.5f - 44, size.y * 0.5f - 40}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);
}

// The title is 200 narrower than the frame, which keeps it 30 clear of the close button on the
// right at any width. Pass `title` only when the popup writes its own title later; others give a
// text key.
engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size, const char* titleKey, CRichText** title = nullptr) {
    engine::GameObject& frame = ChildPanel("RectBG", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    CRichText& text = ChildCaption("TextTitle", frame, {0, size.y * 0.5f - 40}, {size.x - 200, Theme::LineHeight(TextRole::Title)}, titleKey, TextRole::Title);
    text.color = Palette::Text;
    if (title) *title = &text;
    return frame;
}

// Holds the patterns for copying. The parent is inactive, so the patterns don't show, while a copy
// is placed under another parent and switched on by MakeFromTemplate.
engine::GameObject& Templates(engine::GameObject& frame) {
    engine::GameObject& templates = Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);
    return templates;
}

// ---- Rankings ----

void BuildRankingScrollItem(engine::GameObject& row) {
    // The row's root is made bare by engine::Build, so its rect and size are set here first.
    row.AddComponent<engine::RectTransform>().SetSizeDelta(RankingRowSize);
    auto& item = row.AddComponent<ControlCompetitionTeamRankingScrollItem>();
    auto& background = row.AddComponent<engine::Image>();
    Theme::ApplyPanel(background, PanelStyle::Card);
    item.ButtonSelf = &row.AddComponent<CButton>();
    // The row's card is the button's graphic, so the whole row reacts to a tap.
    item.ButtonSelf->targetGraphic = &background;
    // Half of 640 gives -320, so the badge's centre is at -276 and its left edge 16 inside the
    // row.
    const float left = -RankingRowSize.x * 0.5f;
    item.RectRankList = RankBadges(row, {left + 44, 0});
    // Over its 56-pixel badge, a one-digit place within it.
    item.TextRank = &ChildText("TextRank", row, {left + 44, 0}, {72, 52}, 34);
    item.TextRank->fontStyle = engine::FontStyle::Bold;
    SizedToFit(*item.TextRank, 18);
    // 340 wide around -20, the profile ends at 150, just before the score column that runs from
    // 151 to 301.
    item.ControlUserProfile = &ProfileBlock(row, {-20, 0}, 340, true);
    ChildCaption("CaptionScore", row, {226, 14}, {150, Theme::LineHeight(TextRole::Caption)}, "popup.competitionteamrank.caption_point", TextRole::Caption);
    item.TextScore = &ChildText("TextScore", row, {226, -10}, {150, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold);
}

// The row for one band of places: badge on the left, reward strip on the right. The strip runs
// from -180 to 300 and starts empty, because LoadRewards fills it.
void BuildRankingRewardItem(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({640, 112});
    auto& item = row.AddComponent<ControlCompetitionTeamRankingRewardItem>();
    Theme::ApplyPanel(row.AddComponent<engine::Image>(), PanelStyle::Card);
    item.RectRankList = RankBadges(row, {-270, 0});
    // On the same spot as the badges; RefreshUI shows it only for bands that end below third
    // place, where it carries the places.
    item.TextRank = &ChildText("TextRank", row, {-270, 0}, {90, 72}, TextRole::Body);
    engine::ScrollRect& strip = SlotStrip("ScrollReward", row, {60, 0}, {480, 100});
    item.RectRewardContent = strip.content;
    // The slot template lies inside the row, so a copied row brings along its own pattern for its
    // slots.
    engine::GameObject& templates = Templates(row);
    item.ControlItemTemplate = SlotTemplate(templates);
}

// Stacks the ranking popup from top to bottom: title, two tabs, the list with its cover, then the
// player's place and the reward button. Later children are meant to lie over earlier ones, so the
// cover follows the list and the loading sign comes last.
void BuildRanking(engine::GameObject& root, PopupCompetitionTeamRanking& popup) {
    const engine::Vector2 size{760, 600};
    engine::GameObject& frame = PopupFrame(root, size, "popup.competitionteamrank.title");
    popup.ButtonClose = &CloseButton(frame, size);
    // The tabs run from -320 to -20 and from 20 to 320. Their labels start empty, because
    // SetupAsync writes the team names once the ranking is loaded.
    popup.ButtonTeam1 = &ChildTab("ButtonTeam1", frame, {-170, size.y * 0.5f - 100}, {300, 52}, "");
    popup.ButtonTeam2 = &ChildTab("ButtonTeam2", frame, {170, size.y * 0.5f - 100}, {300, 52}, "");
    // RefreshUI changes the sprite and the label colour of the tabs, so it needs the button's own
    // image and the text inside it.
    popup.ImageTeam1 = popup.ButtonTeam1->GetGameObject().GetComponent<engine::Image>();
    popup.ImageTeam2 = popup.ButtonTeam2->GetGameObject().GetComponent<engine::Image>();
    popup.TextTeam1 = popup.ButtonTeam1->GetGameObject().GetComponentInChildren<CRichText>();
    popup.TextTeam2 = popup.ButtonTeam2->GetGameObject().GetComponentInChildren<CRichText>();
    // Taken from the theme's tab looks, so the sprites RefreshUI sets match other tabs of the kit.
    popup.SpriteSelectedTab = Theme::Picture(Theme::Look(ControlPart::TabOn).frame);
    popup.SpriteUnselectedTab = Theme::Picture(Theme::Look(ControlPart::TabOff).frame);

    constexpr engine::Vector2 listSize{680, 370};
    engine::GameObject& listObject = Child("ScrollViewRanking", frame, {0, -26}, listSize);
    Theme::ApplyPanel(listObject.AddComponent<engine::Image>(), PanelStyle::Inset);
    // The mask belongs on the list and not on the viewport, since the viewport set up below
    // reaches past the list's top and must be cut at the visible frame.
    listObject.AddComponent<engine::RectMask2D>();
    auto& view = listObject.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    // The list centres its current row in its viewport: a viewport whose centre is the first row's place
    // at the top of the visible list, reaching down to its bottom, shows the ranking from the top.
    const float firstRow = listSize.y * 0.5f - RankingRowSize.y * 0.5f - Spacing::S;
    // With a list of 370 and rows of 76, the first row's centre is 185 - 38 = 147, less S. The
    // height is twice the way from there to the list's bottom at -185, so 664 less 2 S, and the
    // viewport ends exactly at the bottom edge.
    const float portHeight = 2.0f * (firstRow + listSize.y * 0.5f);
    engine::GameObject& port = Child("Viewport", listObject, {0, firstRow}, {listSize.x, portHeight});
    view.viewport = RectOf(port);
    auto& content = *RectOf(Child("Content", port, {0, 0}, {0, 0}));
    // The content spans the viewport's width and hangs from its top edge, so it extends downwards.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1.0f});
    view.content = &content;
    auto& facade = listObject.AddComponent<Extend::ControlInfinitieScrollView>();
    // Three components on one object form a chain: the ranking list drives the facade, which
    // drives the scroll view.
    facade.infiniteScrollView = &view;
    // A ranking has a first and a last place, so it must not wrap round.
    facade.IsCycle = false;
    auto& list = listObject.AddComponent<ControlCompetitionTeamRankingScrollView>();
    list.ControlInfinitieScrollView = &facade;
    engine::GameObject& templates = Templates(frame);
    // The pattern goes into the frame's Templates object and not into the scrolling content, where
    // it would take up a place among the rows.
    engine::Ref<engine::GameObject> row = engine::Build("ControlCompetitionTeamRankingScrollItem", BuildRankingScrollItem, &templates);
    list.ItemTemplate = row->GetComponent<ControlCompetitionTeamRankingScrollItem>();
    popup.ScrollView = &list;

    // The same place and size as the list, so it hides all the rows while the tabs above it stay
    // free to tap and the player can go back.
    engine::Image& cover = ChildPanel("RectNotMyTeam", frame, {0, -26}, listSize, PanelStyle::Card);
    ChildIcon("IconHidden", cover.GetGameObject(), {0, 60}, {64, 64}, "sprite/icon/eye_off", Palette::Mist);
    popup.TextShowDate = &ChildText("TextShowDate", cover.GetGameObject(), {0, -20}, {600, 80}, TextRole::Body, Palette::Mist);
    popup.RectNotMyTeam = RectOf(cover.GetGameObject());
    // Starts hidden, and RefreshUI decides for each tab whether it shows.
    cover.GetGameObject().SetActive(false);

    popup.TextMyRank = &ChildText("TextMyRank", frame, {-150, -size.y * 0.5f + 50}, {360, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    popup.ButtonReward = &ChildButton("ButtonReward", frame, {200, -size.y * 0.5f + 50}, {240, 56}, "popup.competitionteamrank.reward", ButtonStyle::Secondary);
    // Built last, so that it lies over the rest of the frame. SetupAsync turns it on before the
    // refresh and off after it.
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &frame);
    popup.ControlLoading = loading->GetComponent<ControlLoading>();
}

// Only the frame, an empty list and the row pattern are made here; RefreshReward adds the rows
// under RectContent.
void BuildRankingReward(engine::GameObject& root, PopupCompetitionTeamRankingReward& popup) {
    const engine::Vector2 size{760, 620};
    CRichText* title = nullptr;
    // The title key is empty because SetupAsync writes a title with the team's name, for which the
    // text is handed back.
    engine::GameObject& frame = PopupFrame(root, size, "", &title);
    popup.TextTitle = title;
    popup.ButtonClose = &CloseButton(frame, size);
    // Rows of 640 in a list of 700 leave 30 on either side.
    engine::ScrollRect& list = RowList("ScrollReward", frame, {0, -30}, {700, 500});
    popup.RectContent = list.content;
    engine::GameObject& templates = Templates(frame);
    engine::Ref<engine::GameObject> row = engine::Build("ControlCompetitionTeamRankingRewardItem", BuildRankingRewardItem, &templates);
    popup.ItemTemplate = row->GetComponent<ControlCompetitionTeamRankingRewardItem>();
}

// ---- Point rewards ----

void BuildPointRewardItem(engine::GameObject& row) {
    // One step of the ladder, from left to right: required points, reward slot, reward name, then
    // the claim button or the received sign.
    row.AddComponent<engine::RectTransform>().SetSizeDelta(LadderRowSize);
    auto& item = row.AddComponent<ControlCompetitionTeamPointRewardItem>();
    Theme::ApplyPanel(row.AddComponent<engine::Image>(), PanelStyle::Card);
    // Half of 720 gives -360, so the points column runs from -350 to -210 and the slot from -192
    // to -108.
    const float left = -LadderRowSize.x * 0.5f;
    ChildCaption("CaptionRequired", row, {left + 80, 18}, {140, Theme::LineHeight(TextRole::Caption)}, "popup.competitionteampointreward.required", TextRole::Caption);
    item.TextRequiredPoint = &ChildText("TextRequiredPoint", row, {left + 80, -10}, {140, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    item.ControlItem = RewardSlot(row, {left + 210, 0}, 84);
    // Sits on the slot's upper right corner, so it has to be built after the slot to lie on top
    // and take the tap.
    item.ButtonTooltip = &ChildIconButton("ButtonTooltip", row, {left + 250, 32}, {28, 28}, "sprite/icon/help", ButtonStyle::Quiet);
    // Points at the button itself, so switching this rect off removes the button as well.
    item.RectTooltip = RectOf(item.ButtonTooltip->GetGameObject());
    item.TextRewardName = &ChildText("TextRewardName", row, {20, 10}, {280, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    item.TextRewardName->alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(*item.TextRewardName, 12);
    // The text is a child of the mark, so one switch hides both.
    item.RectTeamOnly = MarkRect("RectTeamOnly", row, {-80, -24}, {80, 28}, "sprite/events/teamcompetition/mark_teamonly");
    ChildCaption("TextTeamOnly", item.RectTeamOnly->GetGameObject(), {0, 0}, {76, 24}, "popup.competitionteampointreward.teamonly", TextRole::Caption).color =
        Palette::TextOnLight;
    item.ButtonReceive = &ChildButton("ButtonReceive", row, {270, 0}, {150, 52}, "popup.competitionteampointreward.receive", ButtonStyle::Primary);
    // Again the button's own rect: a row that can't be claimed loses the whole button, not just a
    // highlight.
    item.RectIsCanReceive = RectOf(item.ButtonReceive->GetGameObject());
    // Takes exactly the place of the receive button, 195 to 345 across, so the column keeps its
    // width whichever of the two is shown.
    engine::Image& received = ChildPanel("RectReceived", row, {270, 0}, {150, 52}, PanelStyle::Inset);
    ChildCaption("TextReceived", received.GetGameObject(), {0, 0}, {140, 40}, "popup.competitionteampointreward.received").color = Palette::Mint;
    item.RectReceived = RectOf(received.GetGameObject());
}

// The list runs from -240 to 220 in height and the claim-all button from -308 to -252, which
// leaves 12 between them. Changing the frame's height moves the button but not the list, so check
// both.
void BuildPointReward(engine::GameObject& root, PopupCompetitionTeamPointReward& popup) {
    const engine::Vector2 size{820, 660};
    engine::GameObject& frame = PopupFrame(root, size, "popup.competitionteampointreward.title");
    popup.ButtonClose = &CloseButton(frame, size);
    engine::ScrollRect& list = RowList("ScrollReward", frame, {0, -10}, {760, 460});
    popup.RectContent = list.content;
    popup.ButtonGetAll = &ChildButton("ButtonGetAll", frame, {0, -size.y * 0.5f + 50}, {280, 56}, "popup.competitionteampointreward.receiveall", ButtonStyle::Primary);
    // The button already has a label from its key; the popup keeps a reference so that it can
    // alter the label later.
    popup.TextGetAll = popup.ButtonGetAll->GetGameObject().GetComponentInChildren<CRichText>();
    engine::GameObject& templates = Templates(frame);
    engine::Ref<engine::GameObject> row = engine::Build("ControlCompetitionTeamPointRewardItem", BuildPointRewardItem, &templates);
    popup.ItemTemplate = row->GetComponent<ControlCompetitionTeamPointRewardItem>();
}

// The slots lie in a plain grid with no row component around them, so the popup's template is the
// slot itself.
void BuildRewardSimple(engine::GameObject& root, PopupCompetitionTeamRewardSimple& popup) {
    const engine::Vector2 size{760, 420};
    engine::GameObject& frame = PopupFrame(root, size, "popup.competitionteamrewardsimple.title");
    popup.ButtonClose = &CloseButton(frame, size);
    engine::GameObject& view = Child("ScrollReward", frame, {0, -20}, {700, 280});
    Theme::ApplyPanel(view.AddComponent<engine::Image>(), PanelStyle::Inset);
    engine::GameObject& content = Child("Content", view, {0, 0}, {680, 260});
    // A grid sets the size of its children, so copied slots become 84 by 84 whatever size their
    // template has.
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {84, 84};
    grid.spacing = {Spacing::S, Spacing::S};
    popup.RectContent = RectOf(content);
    engine::GameObject& templates = Templates(frame);
    popup.ControlItemTemplate = SlotTemplate(templates);
}

// ---- Bonus tracks ----

void BuildBonusTrackItem(engine::GameObject& row) {
    // A track row with the cover on the left, the title in the middle and the lock on the right,
    // where it ends 30 before the row's edge.
    row.AddComponent<engine::RectTransform>().SetSizeDelta(TrackRowSize);
    auto& item = row.AddComponent<ControlCompetitionTeamSuperBonusTrackItem>();
    auto& background = row.AddComponent<engine::Image>();
    Theme::ApplyPanel(background, PanelStyle::Card);
    item.ButtonSelf = &row.AddComponent<CButton>();
    // The whole card takes the tap; the cover has its raycast turned off, so a tap on it still
    // counts for the row.
    item.ButtonSelf->targetGraphic = &background;
    const float left = -TrackRowSize.x * 0.5f;
    engine::GameObject& cover = Child("RawImageTrack", row, {left + 56, 0}, {80, 80});
    item.RawImageTrack = &cover.AddComponent<engine::RawImage>();
    item.RawImageTrack->raycastTarget = false;
    item.TextTitle = &ChildText("TextTitle", row, {20, 0}, {420, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    item.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(*item.TextTitle, 12);
    // Lies across the top edge of the cover, so it has to come after it.
    item.RectSuperBonus = MarkRect("RectSuperBonus", row, {left + 56, 34}, {96, 32}, "sprite/events/teamcompetition/mark_superbonus");
    ChildCaption("TextSuperBonus", item.RectSuperBonus->GetGameObject(), {10, 0}, {70, 26}, "popup.competitionteambonustrack.superbonus", TextRole::Caption);
    item.RectLock = MarkRect("RectLock", row, {TrackRowSize.x * 0.5f - 50, 0}, {40, 40}, "sprite/icon/lock");
}

// The frame has no button at its foot, so the list can be 520 high here against 460 in the point
// reward popup of nearly the same size.
void BuildBonusTracks(engine::GameObject& root, PopupCompetitionTeamBonusTracks& popup) {
    const engine::Vector2 size{820, 640};
    engine::GameObject& frame = PopupFrame(root, size, "popup.competitionteambonustrack.title");
    popup.ButtonClose = &CloseButton(frame, size);
    engine::ScrollRect& list = RowList("ScrollTrack", frame, {0, -30}, {760, 520});
    // RectContent is the parent for copied rows; the vertical layout on it places them, so they
    // need no positions of their own.
    popup.RectContent = list.content;
    engine::GameObject& templates = Templates(frame);
    engine::Ref<engine::GameObject> row = engine::Build("ControlCompetitionTeamSuperBonusTrackItem", BuildBonusTrackItem, &templates);
    popup.ItemTemplate = row->GetComponent<ControlCompetitionTeamSuperBonusTrackItem>();
}

// A small card for one bonus, showing either a loaded picture or a track's cover, with the title
// below.
void BuildSuperBonusTrackSimpleItem(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({160, 190});
    auto& item = row.AddComponent<ControlCompetitionTeamSuperBonusTrackSimpleItem>();
    Theme::ApplyPanel(row.AddComponent<engine::Image>(), PanelStyle::Card);
    item.ControlAddressableImageLoader = &PictureLoader(row, {0, 20}, {140, 140});
    // A track's cover, in the picture's place.
    auto& cover = Child("RawImageCover", row, {0, 20}, {140, 140}).AddComponent<engine::RawImage>();
    // The cover takes no taps, like the picture beneath it.
    cover.raycastTarget = false;
    // Starts disabled, as an enabled raw image without a texture would paint over the picture on
    // the same spot.
    cover.SetEnabled(false);
    // The loader now holds both targets, the image set in PictureLoader and this raw image.
    item.ControlAddressableImageLoader->RawImageSelf = &cover;
    item.TextTitle = &ChildText("TextTitle", row, {0, -72}, {150, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption);
    SizedToFit(*item.TextTitle, 10);
    item.RectTrack = MarkRect("RectTrack", row, {-56, 72}, {28, 28}, "sprite/icon/play");
    // Centred on the picture and built after it, so it lies on top when shown.
    item.RectFavorite = MarkRect("RectFavorite", row, {0, 20}, {72, 72}, "sprite/icon/favorite_on");
}

// ---- Result stage ----

void BuildTeamSide(engine::GameObject& parent, ControlTeamCompetitionResult::TeamSide& side, float x, const char* suffix) {
    // The suffix gives the two sides different object names, Team1 and Team2; their children have
    // the same names on both sides.
    const std::string name = std::string("Team") + suffix;
    engine::GameObject& root = Child(name.c_str(), parent, {x, 0}, {520, 680});
    // Comes first, so the light shines from behind the character. It starts hidden and at its
    // smallest width.
    side.ImageLight = &ChildCImage("ImageLight", root, {0, 20}, {ControlTeamCompetitionResult::LightMinWidth, 620}, "sprite/events/teamcompetition/light");
    side.ImageLight->GetGameObject().SetActive(false);
    engine::GameObject& characterObject = Child("ControlTeamCompetitionSymbolCharacter", root, {0, 40}, {420, 460});
    side.Character = &characterObject.AddComponent<ControlTeamCompetitionSymbolCharacter>();
    // An empty place of the character's full size, under which the figure itself can be put.
    side.Character->RectCharacterFacePivot = RectOf(Child("RectCharacterFacePivot", characterObject, {0, 0}, {420, 460}));
    engine::Image& bubble = ChildPanel("RectDialogue", characterObject, {0, 200}, {400, 90}, PanelStyle::Card);
    side.Character->RectDialogue = RectOf(bubble.GetGameObject());
    // The shadow is a second text one pixel to the right and down, built first so that it lies
    // beneath. The two texts need the same words, or the shadow shows something else.
    side.Character->TextDialogueShadow = &ChildText("TextDialogueShadow", bubble.GetGameObject(), {1, -1}, {380, 80}, TextRole::Body, Palette::Ink);
    side.Character->TextDialogue = &ChildText("TextDialogue", bubble.GetGameObject(), {0, 0}, {380, 80}, TextRole::Body);
    engine::Image& plate = ChildPanel("RectCharacterName", characterObject, {0, -200}, {260, 48}, PanelStyle::Popup);
    side.Character->RectCharacterName = RectOf(plate.GetGameObject());
    side.Character->TextCharacterName = &ChildText("TextCharacterName", plate.GetGameObject(), {0, 0}, {240, 40}, TextRole::Label);
    // The lead banner and the win banner below share one centre, so only one of them may be shown
    // at a time.
    side.RectSuperiority = MarkRect("RectSuperiority", root, {0, -250}, {320, 72}, "sprite/events/teamcompetition/banner_lead");
    ChildCaption("TextSuperiority", side.RectSuperiority->GetGameObject(), {0, 0}, {280, 48}, "popup.teamcompetitionevent.superiority", TextRole::Heading).color =
        Palette::TextOnLight;
    side.RectWin = MarkRect("RectWin", root, {0, -250}, {360, 96}, "sprite/events/teamcompetition/banner_win");
    ChildCaption("TextWin", side.RectWin->GetGameObject(), {0, 0}, {300, 56}, "popup.teamcompetitionevent.win", TextRole::Title).color = Palette::TextOnLight;
    side.RectMyTeam = MarkRect("RectMyTeam", root, {0, 300}, {96, 32}, "sprite/events/teamcompetition/mark_myteam");
    ChildCaption("TextMyTeam", side.RectMyTeam->GetGameObject(), {8, 0}, {70, 26}, "popup.teamcompetitionevent.myteam", TextRole::Caption);
    // The slot and its amount share this hidden parent, so the reward appears as a whole.
    engine::GameObject& reward = Child("RectResultReward", root, {0, -320}, {300, 100});
    reward.SetActive(false);
    side.RectResultReward = RectOf(reward);
    side.ControlItem = RewardSlot(reward, {-80, 0}, 84);
    side.TextReward = &ChildText("TextReward", reward, {60, 0}, {180, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Gold);
    // A small object at the banner's centre, where the particles start.
    engine::GameObject& lead = Child("ParticleEffectSuperiority", root, {0, -250}, {8, 8});
    side.ParticleEffectSuperiority = &lead.AddComponent<engine::ParticleSystem>();
    // Neither effect plays by itself when the object is switched on; they have to be started.
    side.ParticleEffectSuperiority->playOnAwake = false;
    side.ParticleEffectSuperiority->loop = false;
    // Lets the particles be drawn as part of the UI instead of in the world.
    lead.AddComponent<engine::UiParticles>();
    engine::GameObject& win = Child("ParticleEffectWin", root, {0, 200}, {8, 8});
    auto& winParticles = win.AddComponent<engine::ParticleSystem>();
    winParticles.playOnAwake = false;
    win.AddComponent<engine::UiParticles>();
    // Kept as a list, so a side can have more than one win effect; BuildTeamCompetitionResult
    // collects whatever is in it.
    side.ParticleEffectWinList.push_back(&winParticles);
}

}  // namespace

// Two full-size pictures on top of each other, the front one hidden. Both begin with the neutral
// picture, so neither shows a team before one is chosen.
void BuildTeamCompetitionBackground(engine::GameObject& root) {
    auto* rect = RectOf(root);
    // The root may come with or without a rect, and adding a second one must be avoided.
    if (rect == nullptr) rect = &root.AddComponent<engine::RectTransform>();
    rect->Stretch();
    auto& background = root.AddComponent<ControlTeamCompetitionBackground>();
    background.SpriteBoth = Theme::Picture("sprite/events/teamcompetition/bg_both");
    background.SpriteTeam1 = Theme::Picture("sprite/events/teamcompetition/bg_team1");
    background.SpriteTeam2 = Theme::Picture("sprite/events/teamcompetition/bg_team2");
    background.ImageBackground = &ChildCImage("ImageBackground", root, {0, 0}, {1280, 720}, "sprite/events/teamcompetition/bg_both");
    // Stretching replaces the size of 1280 by 720 given above, so the picture follows the root on
    // other screen shapes.
    RectOf(background.ImageBackground->GetGameObject())->Stretch();
    background.ImageFront = &ChildCImage("ImageFront", root, {0, 0}, {1280, 720}, "sprite/events/teamcompetition/bg_both");
    RectOf(background.ImageFront->GetGameObject())->Stretch();
    background.ImageFront->GetGameObject().SetActive(false);
}

void BuildTeamCompetitionTitle(engine::GameObject& root) {
    // The default size applies only if the root has no rect yet; otherwise the size it was given
    // stays.
    if (RectOf(root) == nullptr) root.AddComponent<engine::RectTransform>().SetSizeDelta({520, 160});
    auto& title = root.AddComponent<ControlTeamCompetitionTitle>();
    title.ImageTitle = &ChildCImage("ImageTitle", root, {0, 10}, {520, 120}, "sprite/events/teamcompetition/title");
    title.ImageTeam = &ChildCImage("ImageTeam", root, {0, -60}, {520, 40}, "sprite/events/teamcompetition/title_team");
    // The shine is an effect on the title picture's own object, so it must be added there and not
    // on the root.
    title.Shine = &title.ImageTitle->GetGameObject().AddComponent<engine::UiShiny>();
    ChildCaption("TextTitle", title.ImageTitle->GetGameObject(), {0, 0}, {440, 60}, "popup.teamcompetitionevent.title", TextRole::Title).color = Palette::Gold;
}

// Builds the result stage: the animation, both team sides and the buttons that lead on. All
// visible parts lie under RectMainRoot, while the animation and its controller sit on the root.
void BuildTeamCompetitionResult(engine::GameObject& root) {
    auto* rect = RectOf(root);
    if (rect == nullptr) rect = &root.AddComponent<engine::RectTransform>();
    rect->Stretch();
    auto& result = root.AddComponent<ControlTeamCompetitionResult>();
    auto& animation = root.AddComponent<engine::Animation>();
    // The same constant names the file and the clip inside the animation, so the clip is played by
    // the name it was loaded with. If it is missing, an error is logged and the stage is still
    // built, without that animation.
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(std::string("anim/") + std::string(ControlTeamCompetitionResult::AnimationClip)))
        animation.AddClip(clip, std::string(ControlTeamCompetitionResult::AnimationClip));
    else
        Log::Error("team result clip not found: {0}", ControlTeamCompetitionResult::AnimationClip);
    // The leading colons name the class in the global namespace.
    auto& controller = root.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    result.AnimationController = &controller;

    engine::GameObject& main = Child("RectMainRoot", root, {0, 0}, {1280, 720});
    // A canvas group lets everything under the main root be faded together.
    main.AddComponent<engine::CanvasGroup>();
    result.RectMainRoot = RectOf(main);
    // An empty place of 520 by 160, the default size of the title template.
    result.RectTitle = RectOf(Child("RectTitle", main, {0, 280}, {520, 160}));
    // The sides are 520 wide around -320 and 320, so they run from -580 to -60 and from 60 to 580
    // and leave a gap of 120 in the middle. Index 0 is team 1.
    BuildTeamSide(main, result.Teams[0], -320, "1");
    BuildTeamSide(main, result.Teams[1], 320, "2");
    result.ButtonResultEnd = &ChildButton("ButtonResultEnd", main, {0, -320}, {220, 56}, "word.ok", ButtonStyle::Primary);
    // This and the ranking button's holder below share one place and both start hidden, so only
    // one of them should be switched on at a time.
    engine::GameObject& showTeam = Child("RectShowTeamPopup", main, {0, -250}, {260, 60});
    result.ButtonShowTeamPopup = &ChildButton("ButtonShowTeamPopup", showTeam, {0, 0}, {240, 56}, "popup.teamcompetitionevent.showteam", ButtonStyle::Secondary);
    result.RectShowTeamPopup = RectOf(showTeam);
    showTeam.SetActive(false);
    engine::GameObject& showRanking = Child("RectShowRankingPopup", main, {0, -250}, {260, 60});
    result.ButtonShowRankingPopup =
        &ChildButton("ButtonShowRankingPopup", showRanking, {0, 0}, {240, 56}, "popup.teamcompetitionevent.showranking", ButtonStyle::Secondary);
    result.RectShowRankingPopup = RectOf(showRanking);
    showRanking.SetActive(false);
    // Has to run after both BuildTeamSide calls, which fill the lists. Only the win effects are
    // gathered; the lead effect is set not to loop and is left out.
    for (auto& side : result.Teams)
        for (const auto& particles : side.ParticleEffectWinList) result.ParticleLoopList.push_back(particles);
    // Switched off last, so the stage stays invisible until it is activated.
    root.SetActive(false);
}

// A card with the player's points on the left, the next reward on the right and the points still
// missing below.
void BuildTeamCompetitionUserProgress(engine::GameObject& root) {
    if (RectOf(root) == nullptr) root.AddComponent<engine::RectTransform>().SetSizeDelta({420, 120});
    auto& progress = root.AddComponent<ControlTeamCompetitionUserProgress>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    ChildCaption("CaptionPoint", root, {-90, 32}, {200, Theme::LineHeight(TextRole::Caption)}, "popup.competitionteampointreward.mypoint", TextRole::Caption);
    progress.TextCurrentPoint = &ChildText("TextCurrentPoint", root, {-90, 0}, {200, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    // A fixed slot and not a template, since only one reward, the next one, is shown at a time.
    progress.NextRewardItem = RewardSlot(root, {100, 6}, 84);
    ChildCaption("CaptionRemain", root, {-90, -32}, {200, Theme::LineHeight(TextRole::Caption)}, "popup.competitionteampointreward.remain", TextRole::Caption);
    progress.TextRemainPoint = &ChildText("TextRemainPoint", root, {170, -40}, {120, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
}

// A compact ranking row of fixed design, apart from the scrolling rows built by
// BuildRankingScrollItem.
void BuildTeamCompetitionRankingItem(engine::GameObject& root) {
    if (RectOf(root) == nullptr) root.AddComponent<engine::RectTransform>().SetSizeDelta({460, 76});
    auto& item = root.AddComponent<ControlTeamCompetitionRankingItem>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    // One image whose sprite can be changed, instead of four stacked badges; the first place's
    // picture is only its starting value.
    item.ImageRank = &ChildIcon("ImageRank", root, {-196, 0}, {52, 52}, "sprite/events/teamcompetition/rank_1");
    item.TextRank = &ChildText("TextRank", root, {-196, 0}, {52, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    // The order is that of the places, so index 0 is the first place and place 3 is at index 2.
    for (const char* picture : {"sprite/events/teamcompetition/rank_1", "sprite/events/teamcompetition/rank_2", "sprite/events/teamcompetition/rank_3"})
        item.SpriteRankList.push_back(Theme::Picture(picture));
    // At width 260 around -20 the profile runs from -150 to 110, between the badge ending at -170
    // and the points starting at 115. The level badges are left out here.
    item.ControlUserProfile = &ProfileBlock(root, {-20, 0}, 260, false);
    item.TextPoint = &ChildText("TextPoint", root, {170, 0}, {110, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Gold);
}

// A sideways strip of bonus cards. Cards of 190 in a strip of 200 leave 5 above and below.
void BuildTeamCompetitionSuperBonusTrackSimple(engine::GameObject& root) {
    if (RectOf(root) == nullptr) root.AddComponent<engine::RectTransform>().SetSizeDelta({700, 210});
    auto& list = root.AddComponent<ControlCompetitionTeamSuperBonusTrackSimple>();
    engine::ScrollRect& strip = SlotStrip("ScrollBonus", root, {0, 0}, {700, 200});
    list.RectContent = strip.content;
    // The templates hang on the root and not in the strip's content, where the layout would deal
    // with them as well.
    engine::GameObject& templates = Templates(root);
    engine::Ref<engine::GameObject> entry = engine::Build("ControlCompetitionTeamSuperBonusTrackSimpleItem", BuildSuperBonusTrackSimpleItem, &templates);
    list.ItemTemplate = entry->GetComponent<ControlCompetitionTeamSuperBonusTrackSimpleItem>();
}

// Has to run before one of these popups or parts is asked for. A new builder above has no effect
// until it gets a line here.
void RegisterTeamCompetitionTemplates(engine::TemplateRegistry& registry) {
    using VodiVoza::UI::IndicatorFlags;
    // The type argument links the builder to its popup class, so the builder's second parameter
    // must be that same class.
    PopupManager::RegisterPopupTemplate<PopupCompetitionTeamRanking>(registry, BuildRanking, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupCompetitionTeamRankingReward>(registry, BuildRankingReward, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupCompetitionTeamPointReward>(registry, BuildPointReward, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupCompetitionTeamRewardSimple>(registry, BuildRewardSimple, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupManager::RegisterPopupTemplate<PopupCompetitionTeamBonusTracks>(registry, BuildBonusTracks, IndicatorFlags::DO_NOT_OVERRIDE);
    // These names are lookup keys, so renaming one means changing the places that ask for it.
    registry.Register("ControlTeamCompetitionResult", BuildTeamCompetitionResult);
    registry.Register("ControlTeamCompetitionUserProgress", BuildTeamCompetitionUserProgress);
    registry.Register("ControlTeamCompetitionRankingItem", BuildTeamCompetitionRankingItem);
    registry.Register("ControlCompetitionTeamSuperBonusTrackSimple", BuildTeamCompetitionSuperBonusTrackSimple);
    // The name ends in the competition's key, so another competition can have its own background
    // and title under its own key.
    registry.Register(std::string("teamcompetition_background_") + std::string(SampleTeamCompetitionKey), BuildTeamCompetitionBackground);
    registry.Register(std::string("teamcompetition_title_") + std::string(SampleTeamCompetitionKey), BuildTeamCompetitionTitle);
}

}  // namespace Tonvale::Events
