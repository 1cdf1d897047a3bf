#include "features/social/FriendListTemplates.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/ControlMultiPlayRoomItem.h"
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
    image.raycastTarget = false;
    Theme::ApplyFrame(image, {frame, color, Palette::Text});
    return object;
}

int32_t Size(TextRole role) { return Theme::FontSize(role); }

CRichText& LeftText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize) {
    CRichText& text = SizedToFit(ChildText(name, parent, position, size, fontSize), 12);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

CButton& RowButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey, ButtonStyle style) {
    CButton& button = ChildButton(name, parent, position, {130, 52}, labelKey, style);
    button.targetGraphic = button.GetGameObject().GetComponent<engine::Image>();
    return button;
}

// The root of a row or tab: its size, its backing, and a button over the whole of it.
CButton& PressableRoot(engine::GameObject& root, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& image = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(image, PanelStyle::Card);
    auto& button = root.AddComponent<CButton>();
    button.targetGraphic = &image;
    return button;
}

std::string_view TabTitleKey(FriendTabType tab) {
    switch (tab) {
        case FriendTabType::FRIEND_LIST: return "popup.friend.tab.list";
        case FriendTabType::FRIEND_REQUESTED_LIST: return "popup.friend.tab.requested";
        case FriendTabType::FRIEND_SEARCH_LIST: return "popup.friend.tab.search";
        case FriendTabType::FRIEND_MULTIPLAY_ROOMLIST: return "popup.friend.tab.room";
        case FriendTabType::FRIEND_MAIL: return "popup.friend.tab.mail";
    }
    return {};
}

}  // namespace

// The profile block of a row: icon in its border, nickname over title, the two ratings with their badges.
UI::ControlUserProfile& BuildRowProfile(engine::GameObject& row) {
    engine::GameObject& block = Child("ControlUserProfile", row, {-190, 0}, {420, 88});
    auto& profile = block.AddComponent<UI::ControlUserProfile>();
    profile.RectIcon = engine::RectTransformOf(Box("RectIcon", block, {-170, 0}, {68, 68}, "sprite/ui/frame_inset", Palette::Raised));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", block, {-170, 0}, {76, 76}));
    profile.TextNickname = &LeftText("TextNickname", block, {-10, 16}, {240, 34}, Size(TextRole::Body));
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", block, {-10, -20}, {240, 26}));
    const auto rating = [&](const char* name, float y, engine::Ref<engine::RectTransform>& area, engine::Ref<CRichText>& text,
                            engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& object = Child(name, block, {175, y}, {110, 30});
        area = engine::RectTransformOf(object);
        auto& image = Child("ControlAquaLevelImage", object, {-40, 0}, {24, 24}).AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
        text = &LeftText("Text", object, {16, 0}, {76, 28}, Size(TextRole::Label));
    };
    rating("RectThumbAstralRating", 18, profile.RectThumbAstralRating, profile.TextThumbAstralRating, profile.ControlAquaLevelThumb);
    rating("RectMultiAstralRating", -18, profile.RectMultiAstralRating, profile.TextMultiAstralRating, profile.ControlAquaLevelMulti);
    return profile;
}

void BuildControlFriendBoxItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 100});
    auto& item = root.AddComponent<ControlFriendBoxItem>();
    item.ButtonSelf = &self;
    item.ControlUserProfile = &BuildRowProfile(root);
    item.TextLastActive = &LeftText("TextLastActive", root, {130, 0}, {170, 40}, Size(TextRole::Label));
    item.ButtonReject = &RowButton("ButtonReject", root, {240, 0}, "popup.friend.button.reject", ButtonStyle::Danger);
    item.ButtonAccept = &RowButton("ButtonAccept", root, {380, 0}, "popup.friend.button.accept", ButtonStyle::Primary);
    item.ButtonRequest = &RowButton("ButtonRequest", root, {380, 0}, "popup.friend.button.request", ButtonStyle::Secondary);
    item.ButtonGift = &RowButton("ButtonGift", root, {240, 0}, "", ButtonStyle::Secondary);
    item.ButtonRealTimePlay = &RowButton("ButtonRealTimePlay", root, {240, 0}, "", ButtonStyle::Secondary);
    item.ButtonGift->GetGameObject().SetActive(false);
    item.ButtonRealTimePlay->GetGameObject().SetActive(false);
}

void BuildControlFriendTab(engine::GameObject& root, FriendTabType tab) {
    CButton& self = PressableRoot(root, {180, 64});
    auto& control = root.AddComponent<ControlFriendTab>();
    control.FriendTabState = tab;
    control.ButtonTabSelf = &self;
    control.TextTitle = &SizedToFit(Localized(ChildText("TextTitle", root, {0, 2}, {164, 50}, Size(TextRole::Body)), TabTitleKey(tab)), 12);
    control.ObjectSelected = &Box("ObjectSelected", root, {0, -27}, {164, 6}, "sprite/ui/frame_pill", Palette::Bloom);
    engine::GameObject& alarm = Box("ObjectAlarm", root, {78, 24}, {32, 32}, "sprite/ui/badge", Palette::Danger);
    control.ObjectAlarm = &alarm;
    control.TextAlarmCount = &SizedToFit(ChildText("TextAlarmCount", alarm, {0, 0}, {30, 30}, Size(TextRole::Caption)), 10);
    control.SetUIUnselected();
    alarm.SetActive(false);
}

void BuildControlMultiPlayRoomItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 90});
    auto& item = root.AddComponent<ControlMultiPlayRoomItem>();
    item.ButtonSelf = &self;
    item.TextTitle = &LeftText("TextTitle", root, {-260, 14}, {340, 36}, Size(TextRole::Heading));
    item.TextRoomCode = &LeftText("TextRoomCode", root, {-260, -22}, {340, 28}, Size(TextRole::Label));
    item.TextRoomCode->color = Palette::Mist;
    for (int32_t i = 0; i < ControlMultiPlayRoomItem::MAX_PLAYER_COUNT; ++i) {
        engine::GameObject& slot = Box("ObjectPlayerSlot", root, {70.0f + 180.0f * static_cast<float>(i), 0}, {170, 56}, "sprite/ui/frame_inset", Palette::Raised);
        item.ObjectPlayerSlots.push_back(&slot);
        item.TextPlayerNicknames.push_back(&SizedToFit(ChildText("TextNickname", slot, {0, 0}, {160, 50}, Size(TextRole::Body)), 12));
    }
    item.TextPlayerCount = &ChildText("TextPlayerCount", root, {390, 0}, {100, 50}, Size(TextRole::Heading));
}

}  // namespace Tonvale::UI
