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
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

const engine::Color kRowColor = engine::Color::FromBytes(34, 38, 64, 240);
const engine::Color kSlotColor = engine::Color::FromBytes(52, 58, 92, 255);
const engine::Color kAcceptColor = engine::Color::FromBytes(60, 170, 110);
const engine::Color kRejectColor = engine::Color::FromBytes(180, 70, 80);
const engine::Color kRequestColor = engine::Color::FromBytes(70, 120, 210);
const engine::Color kBadgeColor = engine::Color::FromBytes(230, 40, 60);

engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    return object;
}

CRichText& LeftText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize) {
    CRichText& text = SizedToFit(ChildText(name, parent, position, size, fontSize), 12);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

CButton& RowButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey, engine::Color color) {
    CButton& button = ChildButton(name, parent, position, {130, 52}, labelKey, color);
    button.targetGraphic = button.GetGameObject().GetComponent<engine::Image>();
    return button;
}

// The profile block of a row: icon in its border, nickname over title, the two ratings with their badges.
UI::ControlUserProfile& BuildRowProfile(engine::GameObject& row) {
    engine::GameObject& block = Child("ControlUserProfile", row, {-190, 0}, {420, 88});
    auto& profile = block.AddComponent<UI::ControlUserProfile>();
    profile.RectIcon = engine::RectTransformOf(Box("RectIcon", block, {-170, 0}, {68, 68}, kSlotColor));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", block, {-170, 0}, {76, 76}));
    profile.TextNickname = &LeftText("TextNickname", block, {-10, 16}, {240, 34}, 24);
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", block, {-10, -20}, {240, 26}));
    const auto rating = [&](const char* name, float y, engine::Ref<engine::RectTransform>& area, engine::Ref<CRichText>& text,
                            engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& object = Child(name, block, {175, y}, {110, 30});
        area = engine::RectTransformOf(object);
        auto& image = Child("ControlAquaLevelImage", object, {-40, 0}, {24, 24}).AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
        text = &LeftText("Text", object, {16, 0}, {76, 28}, 20);
    };
    rating("RectThumbAstralRating", 18, profile.RectThumbAstralRating, profile.TextThumbAstralRating, profile.ControlAquaLevelThumb);
    rating("RectMultiAstralRating", -18, profile.RectMultiAstralRating, profile.TextMultiAstralRating, profile.ControlAquaLevelMulti);
    return profile;
}

// The root of a row or tab: its size, its backing, and a button over the whole of it.
CButton& PressableRoot(engine::GameObject& root, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& image = root.AddComponent<engine::Image>();
    image.color = kRowColor;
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

void BuildControlFriendBoxItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 100});
    auto& item = root.AddComponent<ControlFriendBoxItem>();
    item.ButtonSelf = &self;
    item.ControlUserProfile = &BuildRowProfile(root);
    item.TextLastActive = &LeftText("TextLastActive", root, {130, 0}, {170, 40}, 20);
    item.ButtonReject = &RowButton("ButtonReject", root, {240, 0}, "popup.friend.button.reject", kRejectColor);
    item.ButtonAccept = &RowButton("ButtonAccept", root, {380, 0}, "popup.friend.button.accept", kAcceptColor);
    item.ButtonRequest = &RowButton("ButtonRequest", root, {380, 0}, "popup.friend.button.request", kRequestColor);
    item.ButtonGift = &RowButton("ButtonGift", root, {240, 0}, "", kSlotColor);
    item.ButtonRealTimePlay = &RowButton("ButtonRealTimePlay", root, {240, 0}, "", kSlotColor);
    item.ButtonGift->GetGameObject().SetActive(false);
    item.ButtonRealTimePlay->GetGameObject().SetActive(false);
}

void BuildControlFriendTab(engine::GameObject& root, FriendTabType tab) {
    CButton& self = PressableRoot(root, {180, 64});
    auto& control = root.AddComponent<ControlFriendTab>();
    control.FriendTabState = tab;
    control.ButtonTabSelf = &self;
    control.TextTitle = &SizedToFit(Localized(ChildText("TextTitle", root, {0, 2}, {164, 50}, 24), TabTitleKey(tab)), 12);
    control.ObjectSelected = &Box("ObjectSelected", root, {0, -29}, {180, 6}, engine::Color::FromBytes(120, 200, 255));
    engine::GameObject& alarm = Box("ObjectAlarm", root, {78, 24}, {32, 32}, kBadgeColor);
    control.ObjectAlarm = &alarm;
    control.TextAlarmCount = &SizedToFit(ChildText("TextAlarmCount", alarm, {0, 0}, {30, 30}, 18), 10);
    control.SetUIUnselected();
    alarm.SetActive(false);
}

void BuildControlMultiPlayRoomItem(engine::GameObject& root) {
    CButton& self = PressableRoot(root, {900, 90});
    auto& item = root.AddComponent<ControlMultiPlayRoomItem>();
    item.ButtonSelf = &self;
    item.TextTitle = &LeftText("TextTitle", root, {-260, 14}, {340, 36}, 26);
    item.TextRoomCode = &LeftText("TextRoomCode", root, {-260, -22}, {340, 28}, 20);
    item.TextRoomCode->color = engine::Color::FromBytes(170, 176, 200);
    for (int32_t i = 0; i < ControlMultiPlayRoomItem::MAX_PLAYER_COUNT; ++i) {
        engine::GameObject& slot = Box("ObjectPlayerSlot", root, {70.0f + 180.0f * static_cast<float>(i), 0}, {170, 56}, kSlotColor);
        item.ObjectPlayerSlots.push_back(&slot);
        item.TextPlayerNicknames.push_back(&SizedToFit(ChildText("TextNickname", slot, {0, 0}, {160, 50}, 22), 12));
    }
    item.TextPlayerCount = &ChildText("TextPlayerCount", root, {390, 0}, {100, 50}, 28);
}

}  // namespace Tonvale::UI
