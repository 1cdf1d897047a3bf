/*
 * Builds the friends popup and its rows, tabs and room entries as object trees, and stores each
 * piece the controls need in their fields, so that they need not look it up later.
 * BuildPopupFriend makes the frame first, then the header, the tabs, the overlapping content
 * panels and last a hidden row template. The helpers in the unnamed namespaces hold the looks that
 * several builders share. Positions count from the centre of the parent, with y growing upwards,
 * so the sums in the comments below start from half a parent's size.
 */
#include "features/social/FriendListTemplates.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/ControlMultiPlayRoomItem.h"
#include "features/social/PopupFriend.h"
#include "features/lobby/mail/CommunityMailHelper.h"
#include "engine/core/Templates.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/indicator/ControlUserProfile.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// A framed box of the theme: `frame` tinted `color`.
engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view frame,
                        engine::Color color) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    // Keeps the box out of hit testing, so a press on it falls to what lies beneath, such as the
    // backing image of the row or tab.
    image.raycastTarget = false;
    Theme::ApplyFrame(image, {frame, color, Palette::Text});
    return object;
}

// Turns a role into the plain number that LeftText takes; ChildText is called both ways here, with
// a number or with a role and a colour.
int32_t Size(TextRole role) { return Theme::FontSize(role); }

// The text starts at the left edge of its box, so names of different lengths begin at the same x.
// The position is still the centre of the box: at x 0 with width 220 the text begins at -110.
CRichText& LeftText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize) {
    CRichText& text = SizedToFit(ChildText(name, parent, position, size, fontSize), 12);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// The fixed width of 130 goes with the places the rows use, 240 and 380: the buttons span 175 to
// 305 and 315 to 445, which leaves 10 between them and 5 to the edge of a 900 wide row.
CButton& RowButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey, ButtonStyle style) {
    CButton& button = ChildButton(name, parent, position, {130, 52}, labelKey, style);
    // The button shows its state on this graphic, here the background image on its own object.
    button.targetGraphic = button.GetGameObject().GetComponent<engine::Image>();
    return button;
}

// The root of a row or tab: its size, its backing, and a button over the whole of it.
CButton& PressableRoot(engine::GameObject& root, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    // The raycast flag is left alone here, unlike in Box: this image is the surface that takes a
    // press for the whole row or tab.
    auto& image = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(image, PanelStyle::Card);
    auto& button = root.AddComponent<CButton>();
    button.targetGraphic = &image;
    return button;
}

// There is no default case, so a compiler that checks enum coverage can point out a new tab that
// has no title key yet.
std::string_view TabTitleKey(FriendTabType tab) {
    switch (tab) {
        case FriendTabType::FRIEND_LIST: return "popup.friend.tab.list";
        case FriendTabType::FRIEND_REQUESTED_LIST: return "popup.friend.tab.requested";
        case FriendTabType::FRIEND_SEARCH_LIST: return "popup.friend.tab.search";
        case FriendTabType::FRIEND_MULTIPLAY_ROOMLIST: return "popup.friend.tab.room";
        case FriendTabType::FRIEND_MAIL: return "popup.friend.tab.mail";
    }
    // Reached only by a value outside the five cases, which a cast from a number can produce.
    return {};
}

}  // namespace

// The profile block of a row: icon in its border, nickname over title, the two ratings, each after its
// finger mode's mark and its badge (a level 0 shows no badge, the mark still names the rating).
UI::ControlUserProfile& BuildRowProfile(engine::GameObject& row) {
    // With width 420 around x -190 the block covers -400 to 20 of a row that runs from -450 to
    // 450; the last-active text and the buttons stand to the right of it.
    engine::GameObject& block = Child("ControlUserProfile", row, {-190, 0}, {420, 88});
    auto& profile = block.AddComponent<UI::ControlUserProfile>();
    // Icon and border share a centre, and the border, 76 against 68, reaches 4 beyond the icon on
    // each side.
    profile.RectIcon = engine::RectTransformOf(Box("RectIcon", block, {-170, 0}, {68, 68}, "sprite/ui/frame_inset", Palette::Raised));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", block, {-170, 0}, {76, 76}));
    // Clear of the border by a small gap, short of the ratings.
    profile.TextNickname = &LeftText("TextNickname", block, {0, 16}, {220, 34}, Size(TextRole::Body));
    // Same span as the nickname, -110 to 110. The border ends at -132 and the ratings begin at
    // 116, so widening either text brings it close to the ratings first.
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", block, {0, -20}, {220, 26}));
    // Makes one rating line and writes its area, text and badge through the reference parameters,
    // straight into the profile's fields. Both lines come from here, so their marks, badges and
    // numbers stand exactly under each other.
    const auto rating = [&](const char* name, float y, std::string_view finger, engine::Ref<engine::RectTransform>& area,
                            engine::Ref<CRichText>& text, engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& object = Child(name, block, {171, y}, {110, 30});
        area = engine::RectTransformOf(object);
        ChildIcon("ImageFingerMode", object, {-44, 0}, {18, 18}, finger);
        auto& image = Child("ControlAquaLevelImage", object, {-22, 0}, {24, 24}).AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
        text = &LeftText("Text", object, {24, 0}, {76, 28}, Size(TextRole::Label));
    };
    // The lines are 30 high and sit at 18 and -18, which leaves a gap of 6 between them.
    rating("RectThumbAstralRating", 18, UI::ControlUserProfile::ThumbRatingMark, profile.RectThumbAstralRating,
           profile.TextThumbAstralRating, profile.ControlAquaLevelThumb);
    rating("RectMultiAstralRating", -18, UI::ControlUserProfile::MultiRatingMark, profile.RectMultiAstralRating,
           profile.TextMultiAstralRating, profile.ControlAquaLevelMulti);
    return profile;
}

// One row serves friends, requests and search results alike, so it carries the buttons of all of
// them. Several share a place: reject, gift and real-time play at x 240, accept and request at x
// 380. Whoever fills a row has to show at most one button for each place.
void BuildControlFriendBoxItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 100});
    auto& item = root.AddComponent<ControlFriendBoxItem>();
    item.ButtonSelf = &self;
    item.ControlUserProfile = &BuildRowProfile(root);
    item.TextLastActive = &LeftText("TextLastActive", root, {130, 0}, {170, 40}, Size(TextRole::Label));
    item.ButtonReject = &RowButton("ButtonReject", root, {240, 0}, "popup.friend.button.reject", ButtonStyle::Danger);
    item.ButtonAccept = &RowButton("ButtonAccept", root, {380, 0}, "popup.friend.button.accept", ButtonStyle::Primary);
    item.ButtonRequest = &RowButton("ButtonRequest", root, {380, 0}, "popup.friend.button.request", ButtonStyle::Secondary);
    // The text is found by the child name "Label" that ChildButton gives it, and the result is
    // used directly, so a rename there must be matched here.
    item.TextRequest = item.ButtonRequest->GetGameObject().Find("Label")->GetComponent<CRichText>();
    item.ButtonGift = &RowButton("ButtonGift", root, {240, 0}, "", ButtonStyle::Secondary);
    item.ButtonRealTimePlay = &RowButton("ButtonRealTimePlay", root, {240, 0}, "", ButtonStyle::Secondary);
    // Both stand where the reject button stands, so they start inactive and cover nothing until a
    // row asks for one of them.
    item.ButtonGift->GetGameObject().SetActive(false);
    item.ButtonRealTimePlay->GetGameObject().SetActive(false);
}

// Adds the control to `root` and stores the tab it stands for, so that a press on the button can
// be traced back to its list.
void BuildControlFriendTab(engine::GameObject& root, FriendTabType tab) {
    CButton& self = PressableRoot(root, {180, 64});
    auto& control = root.AddComponent<ControlFriendTab>();
    control.FriendTabState = tab;
    control.ButtonTabSelf = &self;
    control.TextTitle = &SizedToFit(Localized(ChildText("TextTitle", root, {0, 2}, {164, 50}, Size(TextRole::Body)), TabTitleKey(tab)), 12);
    // The marker spans y -30 to -24, just inside the lower edge of the tab at -32.
    control.ObjectSelected = &Box("ObjectSelected", root, {0, -27}, {164, 6}, "sprite/ui/frame_pill", Palette::Bloom);
    // The badge hangs over the upper right corner: it reaches x 94 and y 40, while the tab ends at
    // 90 and 32.
    engine::GameObject& alarm = Box("ObjectAlarm", root, {78, 24}, {32, 32}, "sprite/ui/badge", Palette::Danger);
    control.ObjectAlarm = &alarm;
    // The count is a child of the badge, so switching the badge off hides the number with it.
    control.TextAlarmCount = &SizedToFit(ChildText("TextAlarmCount", alarm, {0, 0}, {30, 30}, Size(TextRole::Caption)), 10);
    // Comes after the title and the marker have been stored, so that the control can work on them.
    // Each tab thus starts unselected, and the popup has to select one.
    control.SetUIUnselected();
    alarm.SetActive(false);
}

// Title and code stand on the left, the player slots in the middle and the count at the right
// edge, inside a row that runs from -450 to 450.
void BuildControlMultiPlayRoomItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 90});
    auto& item = root.AddComponent<ControlMultiPlayRoomItem>();
    item.ButtonSelf = &self;
    item.TextTitle = &LeftText("TextTitle", root, {-260, 14}, {340, 36}, Size(TextRole::Heading));
    item.TextRoomCode = &LeftText("TextRoomCode", root, {-260, -22}, {340, 28}, Size(TextRole::Label));
    item.TextRoomCode->color = Palette::Mist;
    for (int32_t i = 0; i < ControlMultiPlayRoomItem::MAX_PLAYER_COUNT; ++i) {
        // Slots are 180 apart and 170 wide: slot 0 is centred at 70 and slot 1 at 250, ending at
        // 335, just before the count's box begins at 340. A third slot would land at 430, on top
        // of the count.
        engine::GameObject& slot = Box("ObjectPlayerSlot", root, {70.0f + 180.0f * static_cast<float>(i), 0}, {170, 56}, "sprite/ui/frame_inset", Palette::Raised);
        // Slot and nickname are appended in the same pass, so one index names the same player in
        // both lists. Appending also means that the builder must run only once for an item.
        item.ObjectPlayerSlots.push_back(&slot);
        item.TextPlayerNicknames.push_back(&SizedToFit(ChildText("TextNickname", slot, {0, 0}, {160, 50}, Size(TextRole::Body)), 12));
    }
    item.TextPlayerCount = &ChildText("TextPlayerCount", root, {390, 0}, {100, 50}, Size(TextRole::Heading));
}

namespace {

// The frame spans y -340 to 340. The content, 456 high and centred at -86, covers -314 to 142,
// which keeps the title row at 300 and the tabs at 228 clear of it.
constexpr engine::Vector2 FriendskFrame{1160, 680};
constexpr engine::Vector2 FriendskContent{1080, 456};
constexpr engine::Vector2 FriendskContentAt{0, -86};

// A list of player rows stacked from the top.
engine::ScrollRect& FriendsRowList(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    // Rows only stack downwards, so sideways dragging is switched off.
    engine::ScrollRect& scroll = ChildScrollView(name, parent, at, size);
    scroll.horizontal = false;
    auto& column = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    column.padding = {12, 12, 12, 12};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // The group places the rows but neither resizes nor spreads them: each keeps the size its own
    // builder gave it, and a short list stays together at the top.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& fitter = scroll.content->GetGameObject().AddComponent<engine::ContentSizeFitter>();
    // Makes the content as tall as its rows, which is what gives the scroll view its range. Three
    // rows of 100 need 12 + 300 + 2 * 10 + 12 = 344 and fit into a view of 456; five need 564 and
    // scroll.
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return scroll;
}

// The height is always one line of the Label role, so callers choose only the place and the width.
CRichText& FriendsCaption(const char* name, engine::GameObject& parent, engine::Vector2 at, float width, const char* key) {
    return SizedToFit(ChildCaption(name, parent, at, {width, Theme::LineHeight(TextRole::Label)}, key), Theme::FontSize(TextRole::Caption));
}

void FriendsBuildSearchPanel(engine::GameObject& content, PopupFriend& popup) {
    engine::GameObject& search = Child("RectSearch", content, {0, 0}, FriendskContent);
    popup.RectSearch = &search;
    // Centred at 190 and 76 high, the bar ends at 228, flush with the top of the content.
    engine::GameObject& bar = ChildPanel("RectSearchBar", search, {0, 190}, {FriendskContent.x, 76}, PanelStyle::Card).GetGameObject();
    FriendsCaption("FriendsCaption", bar, {-430, 0}, 180, "popup.friend.search.caption");
    engine::InputField& field = ChildInputField("InputSearchUID", bar, {-120, 0}, {400, 56}, false);
    // Limits typing to whole numbers, as the search goes by a number and not by nickname.
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    CRichText& hint = ChildText("Placeholder", field.GetGameObject(), {0, 0}, {380, 56}, TextRole::Body, Palette::Faint);
    Localized(hint, "popup.friend.search.placeholder");
    // Tying the hint to the field lets the field hide it once something is typed; as a mere child
    // it would stay over the input.
    field.placeholder = &hint;
    popup.InputSearchUID = &field;
    popup.ButtonSearch = &ChildButton("ButtonSearch", bar, {175, 0}, {150, 56}, "popup.friend.button.search", ButtonStyle::Primary);
    popup.ButtonSearchCancel = &ChildIconButton("ButtonSearchCancel", bar, {290, 0}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);
    popup.ButtonSearchRefresh = &ChildIconButton("ButtonSearchRefresh", bar, {470, 0}, {56, 56}, "sprite/icon/retry", ButtonStyle::Quiet);
    // The list takes what the bar leaves: 456 - 92 = 364 high around -44, so from -226 to 138,
    // with 14 free below the bar's lower edge at 152.
    popup.ScrollViewSearchList = &FriendsRowList("ScrollViewSearchList", search, {0, -44}, {FriendskContent.x, FriendskContent.y - 92});
}

// Unlike the player lists, the rooms are a fixed set of rows that pages turn through: the rows are
// built once here and refilled for each page, so no scroll view or pool is needed.
void FriendsBuildRoomPanel(engine::GameObject& content, PopupFriend& popup) {
    engine::GameObject& rooms = Child("RectMultiPlay", content, {0, 0}, FriendskContent);
    popup.RectMultiPlay = &rooms;
    // Shrinks a 900 by 90 room row to 756 by about 76, so that it ends at x 308, short of the side
    // column that begins at 365. The step of 80 between rows is chosen for this height and has to
    // change with it.
    constexpr float rowScale = 0.84f;
    for (int32_t i = 0; i < PopupFriend::ROOM_MAX_COUNT; ++i) {
        engine::Ref<engine::GameObject> row = engine::Build("ControlMultiPlayRoomItem", BuildControlMultiPlayRoomItem, &rooms);
        auto* rect = engine::RectTransformOf(*row);
        rect->SetAnchoredPosition({-70, 186 - 80.0f * static_cast<float>(i)});
        row->GetTransform().SetLocalScale({rowScale, rowScale, 1});
        // A row stays hidden until the popup has a room to put in it, so a page that is not full
        // shows no blank rows.
        row->SetActive(false);
        popup.MultiPlayRoomItems[static_cast<size_t>(i)] = row->GetComponent<ControlMultiPlayRoomItem>();
    }
    // The side column: the ways into a room.
    engine::GameObject& side = ChildPanel("RectRoomActions", rooms, {450, 30}, {170, 340}, PanelStyle::Card).GetGameObject();
    ChildIcon("Icon", side, {0, 110}, {72, 72}, "sprite/icon/home_multiplay", Palette::Sky);
    popup.ButtonCreateRoom = &ChildButton("ButtonCreateRoom", side, {0, 20}, {150, 60}, "popup.friend.button.createroom", ButtonStyle::Primary);
    popup.ButtonJoinRoom = &ChildButton("ButtonJoinRoom", side, {0, -60}, {150, 60}, "popup.friend.button.joinroom", ButtonStyle::Secondary);
    SizedToFit(ChildCaption("Hint", side, {0, -128}, {150, 2 * Theme::LineHeight(TextRole::Caption)}, "popup.friend.room.hint", TextRole::Caption),
               10);
    // The pages and the refresh.
    engine::GameObject& pages = Child("RectPages", rooms, {-70, -210}, {760, 56});
    popup.ButtonPrevPage = &ChildButton("ButtonPrevPage", pages, {-140, 0}, {64, 52}, "popup.friend.page.prev", ButtonStyle::Quiet);
    FriendsCaption("CaptionPage", pages, {-40, 0}, 80, "popup.friend.page");
    popup.TextRoomPage = &ChildText("TextRoomPage", pages, {40, 0}, {90, 52}, TextRole::Heading);
    popup.ButtonNextPage = &ChildButton("ButtonNextPage", pages, {140, 0}, {64, 52}, "popup.friend.page.next", ButtonStyle::Quiet);
    popup.ButtonRefreshRoom = &ChildIconButton("ButtonRefreshRoom", pages, {330, 0}, {56, 52}, "sprite/icon/retry", ButtonStyle::Secondary);
    popup.TextRefreshDelay = &ChildText("TextRefreshDelay", pages, {250, 0}, {100, 40}, TextRole::Label, Palette::Mist);
    // Hidden from the start and shown only when there is a delay to tell; its box, 200 to 300,
    // lies directly left of the refresh button.
    popup.TextRefreshDelay->GetGameObject().SetActive(false);
}

}  // namespace

// Expects a fresh `root` and fills the references of `popup` as it goes. Nothing is wired to a
// press here: the buttons are only made and stored.
void BuildPopupFriend(engine::GameObject& root, PopupFriend& popup) {
    engine::GameObject& frame = ChildPanel("RectMain", root, {0, 0}, FriendskFrame, PanelStyle::Popup).GetGameObject();
    popup.RectMain = &frame;
    SizedToFit(ChildCaption("Title", frame, {0, FriendskFrame.y / 2 - 40}, {420, Theme::LineHeight(TextRole::Title)}, "popup.friend.title",
                            TextRole::Title), 18).color = Palette::Text;
    // Half the frame plus or minus a margin gives the corner: x -580 + 50 = -530, y 340 - 40 =
    // 300, level with the title.
    popup.ButtonBack = &ChildIconButton("ButtonBack", frame, {-FriendskFrame.x / 2 + 50, FriendskFrame.y / 2 - 40}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);

    // The player's own number and the friend count, each with its caption.
    engine::GameObject& uid = ChildPanel("RectUID", frame, {-300, FriendskFrame.y / 2 - 40}, {250, 52}, PanelStyle::Inset).GetGameObject();
    FriendsCaption("FriendsCaption", uid, {-70, 0}, 90, "popup.friend.myuid");
    popup.TextUID = &ChildText("TextUID", uid, {50, 0}, {140, 44}, TextRole::Body, Palette::Gold);
    engine::GameObject& count = ChildPanel("RectFriendCount", frame, {370, FriendskFrame.y / 2 - 40}, {230, 52}, PanelStyle::Inset).GetGameObject();
    ChildIcon("Icon", count, {-88, 0}, {32, 32}, "sprite/icon/home_friend", Palette::Sky);
    FriendsCaption("FriendsCaption", count, {-24, 0}, 90, "popup.friend.count");
    popup.TextFriendCount = &ChildText("TextFriendCount", count, {62, 0}, {100, 44}, TextRole::Body);

    for (size_t i = 0; i < PopupFriend::TabCount; ++i) {
        // The loop index is the enum value, so ControlFriendTabs can be indexed by tab. This holds
        // only while FriendTabType counts up from 0 without gaps; reordering the enum reorders the
        // tabs on screen.
        const auto tab = static_cast<FriendTabType>(i);
        // Tabs are 210 apart and 180 wide, so five of them run from -420 to 420 evenly around the
        // centre.
        engine::GameObject& object = Child("ControlFriendTab", frame, {-420.0f + 210.0f * static_cast<float>(i), FriendskFrame.y / 2 - 112}, {180, 64});
        BuildControlFriendTab(object, tab);
        popup.ControlFriendTabs[i] = object.GetComponent<ControlFriendTab>();
    }

    engine::GameObject& content = Child("RectContent", frame, FriendskContentAt, FriendskContent);
    popup.ScrollViewFriendList = &FriendsRowList("ScrollViewFriendList", content, {0, 0}, FriendskContent);
    popup.ScrollViewRequestedList = &FriendsRowList("ScrollViewRequestedList", content, {0, 0}, FriendskContent);
    FriendsBuildSearchPanel(content, popup);
    FriendsBuildRoomPanel(content, popup);
    engine::GameObject& mail = Child("RectMail", content, {0, 0}, FriendskContent);
    popup.MailManager = &Lobby::CommunityMailHelper::BuildMailPanel(mail);
    // The five panels lie on top of each other in the content, so all start hidden and the popup
    // shows the one of the chosen tab. A new panel has to join this list, or it would show through
    // the others.
    for (engine::GameObject* panel : {&popup.ScrollViewFriendList->GetGameObject(), &popup.ScrollViewRequestedList->GetGameObject(), popup.RectSearch.Get(),
                                      popup.RectMultiPlay.Get(), &mail})
        panel->SetActive(false);
    // A child of the content and not of a panel, so it can show a message whichever panel is
    // hidden; it is not in the list above and starts active.
    popup.TextMainDescription = &SizedToFit(ChildText("TextMainDescription", content, {0, 20}, {700, 60}, TextRole::Body, Palette::Mist), 14);

    // The row template, kept hidden; the pool copies it.
    engine::GameObject& templates = Child("Templates", frame, {0, 0}, {1, 1});
    // The parent is switched off, not the row. The row keeps its own active flag, so a copy placed
    // under a visible list appears without being switched on.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> row = engine::Build("ControlFriendBoxItem", BuildControlFriendBoxItem, &templates);
    popup.FriendBoxItemTemplate = row->GetComponent<ControlFriendBoxItem>();
}

}  // namespace Tonvale::UI
