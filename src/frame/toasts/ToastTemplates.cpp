/*
 * Builds the object trees of both toast managers in code and wires the created parts into the
 * fields their components use. The small helpers make labels, panels, reward slots and banner
 * views; the two functions at the end assemble them under a given root. Message and skill toasts
 * become inactive templates that ToastMessageManager clones on demand, while each top banner is a
 * single view registered under its type and reused.
 */
#include "frame/toasts/ToastTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ControlToastSkillItem.h"
#include "frame/toasts/ControlToastTopMessageAchievement.h"
#include "frame/toasts/ControlToastTopMessageBattlePassMission.h"
#include "frame/toasts/ControlToastTopMessageDefault.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

using Models::ToastTopMessageType;

constexpr engine::Vector2 kToastSize{640, 110};
constexpr engine::Vector2 kBannerSize{720, 96};
constexpr engine::Vector2 kBannerSlotSize{72, 72};
// An alpha of 230 out of 255 is about 90 % opaque, so the scene shows faintly through the panels.
constexpr engine::Color kToastPanelColor = engine::Color::FromBytes(24, 24, 40, 230);

CRichText& ToastLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                      int fontSize) {
    auto& text = Child(name, parent, position, size).AddComponent<CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    // Labels take no taps, so a tap on the text goes to whatever lies behind it.
    text.raycastTarget = false;
    return text;
}

engine::Image& ToastPanelImage(engine::GameObject& object) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = kToastPanelColor;
    // Panels let taps through as well; blocking them is left to ImagePreventTouch.
    image.raycastTarget = false;
    return image;
}

// A toast: a background over the middle band of the screen, the one-line panel and the arrow panel.
void BuildToastItem(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors are at half height and span the full width. A size delta of 0 in x then means
    // as wide as the parent, while y gives a fixed height of 110.
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, kToastSize.y});
    auto& item = object.AddComponent<ControlToastItem>();
    item.ImageBG = &ToastPanelImage(Child("ImageBG", object, {0, 0}, kToastSize));
    engine::GameObject& normal = Child("RectNormal", object, {0, 0}, kToastSize);
    item.RectNormal = engine::RectTransformOf(normal);
    item.TextNormal = &ToastLabel("TextNormal", normal, {0, 0}, {600, 90}, 28);
    engine::GameObject& value = Child("RectValue", object, {0, 0}, kToastSize);
    item.RectValue = engine::RectTransformOf(value);
    item.TextValueTitle = &ToastLabel("TextValueTitle", value, {0, 30}, {600, 40}, 26);
    // The two texts mirror each other at x = -160 and 160 around the arrow at 0, all on the line y
    // = -20 below the title.
    item.TextBefore = &ToastLabel("TextBefore", value, {-160, -20}, {240, 44}, 28);
    item.TextAfter = &ToastLabel("TextAfter", value, {160, -20}, {240, 44}, 28);
    auto& arrow = Child("ImageArrow", value, {0, -20}, {40, 24}).AddComponent<engine::Image>();
    arrow.raycastTarget = false;
    item.ImageArrow = &arrow;
    // Both panels start hidden, so a fresh item shows nothing but its background.
    normal.SetActive(false);
    value.SetActive(false);
}

// A skill toast: the strip (a mask) over the character anchor, and the two texts.
void BuildToastSkillItem(engine::GameObject& object) {
    // No size is set here; SetToastCharacterSkillMessage gives each clone the manager's size.
    object.AddComponent<engine::RectTransform>();
    auto& item = object.AddComponent<ControlToastSkillItem>();
    // Built at the closed height of 20, the constant that ControlToastSkillItem itself defines, so
    // template and component agree on the closed state.
    engine::GameObject& mask = Child("RectImageMask", object, {0, 0}, {0, ControlToastSkillItem::ClosedMaskHeight});
    ToastPanelImage(mask);
    mask.AddComponent<engine::Mask>();
    item.RectImageMask = engine::RectTransformOf(mask);
    // A child of the mask, so the character is visible only where the strip is open. The two texts
    // below are clipped in the same way.
    engine::GameObject& pivot = Child("RectCharacterPivot", mask, {ControlToastSkillItem::CharacterStartX, 0}, {0, 0});
    item.RectCharacterPivot = engine::RectTransformOf(pivot);
    item.TextSkillTitle = &ToastLabel("TextSkillTitle", mask, {240, 60}, {560, 50}, 32);
    item.TextSkillDescription = &ToastLabel("TextSkillDescription", mask, {240, -20}, {560, 100}, 24);
}

// A reward slot: its picture and amount.
ControlItem& BannerSlot(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = Child("ControlItem", parent, position, kBannerSlotSize);
    auto& slot = object.AddComponent<ControlItem>();
    engine::GameObject& picture = Child("Picture", object, {0, 0}, kBannerSlotSize);
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    auto& icon = Child("Icon", picture, {0, 0}, {ControlItem::MaxSize, ControlItem::MaxSize}).AddComponent<CImage>();
    icon.raycastTarget = false;
    // The loader sits on the parent object while the image is on its child, so the link between
    // them has to be set by hand.
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ToastLabel("TextAmount", object, {0, -28}, {72, 26}, 16);
    return slot;
}

// A banner view hanging from the top edge; its banner sits above the edge until it slides in.
template <class View>
View& BannerView(const char* name, engine::GameObject& root) {
    // Works for a View that has RectMessageRoot and TextMessage, which
    // ControlToastTopMessageDefault and its subclasses provide.
    engine::GameObject& object = Child(name, root, {0, 0}, {0, 0});
    auto* rect = engine::RectTransformOf(object);
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With anchors and pivot on the top edge, local y = 0 is the edge itself and positive values
    // lie above it.
    rect->SetPivot({0.5f, 1.0f});
    auto& view = object.AddComponent<View>();
    engine::GameObject& banner = Child("RectMessageRoot", object, {0, 0}, kBannerSize);
    // The banner hangs down from its own top edge. At the start height of 200 its lower edge is at
    // 200 - 96 = 104 above the screen edge, so none of it shows.
    engine::RectTransformOf(banner)->SetPivot({0.5f, 1.0f});
    ToastPanelImage(banner);
    view.RectMessageRoot = engine::RectTransformOf(banner);
    view.TextMessage = &ToastLabel("TextMessage", banner, {0, -48}, {560, 60}, 26);
    return view;
}

}  // namespace

void BuildToastMessageManager(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& manager = root.AddComponent<ToastMessageManager>();
    engine::GameObject& blocker = Child("ImagePreventTouch", root, {0, 0}, {0, 0});
    engine::RectTransformOf(blocker)->Stretch();
    auto& image = blocker.AddComponent<engine::Image>();
    // Fully transparent, and unlike the other images here it keeps its raycast setting, so it can
    // catch taps without being seen.
    image.color = engine::Color::Clear();
    manager.ImagePreventTouch = &image;

    // The templates are built by their own builders, which their clones run again.
    engine::Ref<engine::GameObject> item = engine::Build("ToastItem", BuildToastItem, &root);
    // The template is only a source for clones and must not show; GetToast activates each clone
    // itself.
    item->SetActive(false);
    manager.ToastItemTemplate = item->GetComponent<ControlToastItem>();

    engine::Ref<engine::GameObject> skill = engine::Build("ToastSkillItem", BuildToastSkillItem, &root);
    // Hidden for the same reason; SetToastCharacterSkillMessage activates the clone before it
    // loads the picture.
    skill->SetActive(false);
    manager.ToastSkillItemTemplate = skill->GetComponent<ControlToastSkillItem>();
}

void BuildToastTopMessageManager(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& manager = root.AddComponent<ToastTopMessageManager>();
    // Stores the view's address with its type, so a view has to be registered to be found in the
    // manager's list.
    auto add = [&manager](ToastTopMessageType type, ControlToastTopMessageBase& view) {
        manager.ToastTopMessageViews.emplace_back(type, &view);
    };
    // These five types share one class but get a view each, so setting up a banner of one type
    // does not overwrite the text of another.
    for (const auto& [type, name] : {std::pair{ToastTopMessageType::DEFAULT, "Default"},
                                     std::pair{ToastTopMessageType::DAILY_MISSION, "DailyMission"},
                                     std::pair{ToastTopMessageType::WEEKLY_MISSION, "WeeklyMission"},
                                     std::pair{ToastTopMessageType::TEAMCOMPETITION_POINT, "TeamCompetitionPoint"},
                                     std::pair{ToastTopMessageType::TEAMCOMPETITION_MISSION, "TeamCompetitionMission"}})
        add(type, BannerView<ControlToastTopMessageDefault>(name, root));

    auto& achievement = BannerView<ControlToastTopMessageAchievement>("Achievement", root);
    // BannerView has just set RectMessageRoot, so it can be followed without a test. Parts added
    // to this object slide together with the banner; added to the view's own object they would
    // stay in place.
    engine::GameObject& achievementBanner = achievement.RectMessageRoot->GetGameObject();
    achievement.TextProgress = &ToastLabel("TextProgress", achievementBanner, {0, -80}, {560, 24}, 18);
    achievement.ItemReward = &BannerSlot(achievementBanner, {-310, -48});
    add(ToastTopMessageType::ACHIVEMENT, achievement);

    auto& battlePass = BannerView<ControlToastTopMessageBattlePassMission>("BattlePassMission", root);
    // Attached to the sliding banner too, at the same place as the achievement's slot.
    battlePass.ControlItem = &BannerSlot(battlePass.RectMessageRoot->GetGameObject(), {-310, -48});
    add(ToastTopMessageType::BATTLEPASSMISSION, battlePass);
}

}  // namespace Tonvale::UI
