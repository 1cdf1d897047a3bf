#include "features/songs/ScenePlayListTemplate.h"

#include <string>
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
#include "features/events/ControlEventBannerViewer.h"
#include "features/lobby/ControlLobbyPerformerLevel.h"
#include "features/lobby/tutorials/ControlPlaylistTutorial.h"
#include "features/lobby/tutorials/StepTutorialTemplates.h"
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
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

const engine::Color kPanelColour = engine::Color::FromBytes(28, 30, 54, 230);
const engine::Color kButtonColour = engine::Color::FromBytes(80, 96, 160, 255);
const engine::Color kMarkColour = engine::Color::FromBytes(255, 210, 110, 255);

// The filter's tab labels, by category.
constexpr std::string_view kPlayListSceneTabLabels[] = {
    "scene.playlist.tab.all",        "scene.playlist.tab.original", "scene.playlist.tab.premium",   "scene.playlist.tab.collaboration",
    "scene.playlist.tab.membership", "scene.playlist.tab.single",   "scene.playlist.tab.favorites", "scene.playlist.tab.adplay"};

engine::Image& PlayListSceneImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& PlayListSceneText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                int32_t fontSize, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    auto& text = Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = anchor;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

// A localised text that shrinks to fit its box.
CRichText& PlayListSceneLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                              std::string_view key) {
    return SizedToFit(Localized(ChildText(name, parent, position, size, fontSize), key), 11);
}

// A button labelled with the text of `labelKey` (none when empty).
engine::Button& PlayListSceneButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    std::string_view labelKey, engine::Color color = kButtonColour) {
    engine::Image& image = PlayListSceneImage(name, parent, position, size, color);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    if (!labelKey.empty()) PlayListSceneLabel("Label", image.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 20, labelKey);
    return button;
}

// A button marked with a symbol, the same in every language.
engine::Button& PlayListSceneSymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                          std::string_view symbol) {
    engine::Button& button = PlayListSceneButton(name, parent, position, size, "");
    PlayListSceneText("Label", button.GetGameObject(), {0, 0}, size, 20, engine::TextAnchor::MiddleCenter).SetText(std::string(symbol));
    return button;
}

// A mark that starts hidden.
engine::GameObject& PlayListSceneMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color color = kMarkColour) {
    engine::GameObject& mark = PlayListSceneImage(name, parent, position, size, color).GetGameObject();
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    mark.SetActive(false);
    return mark;
}

// A clip of `length` seconds over one property of the object itself.
std::shared_ptr<engine::AnimationClip> PlayListSceneClip(std::string_view name, float length, std::string_view type,
                                                         std::string_view property, float from, float to) {
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "{2}", "property": "{3}", "keys": [[0, {4}], [{1}, {5}]]}}]}})",
        name, length, type, property, from, to));
}

::AnimationController& PlayListSceneAnimated(engine::GameObject& object, const std::vector<std::shared_ptr<engine::AnimationClip>>& clips) {
    auto& animation = object.AddComponent<engine::Animation>();
    for (const auto& clip : clips) animation.AddClip(clip);
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

}  // namespace

Extend::ControlInfinitieScrollView& PlayListSceneVerticalList(engine::GameObject& object, bool cycle) {
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 40);
    object.AddComponent<engine::RectMask2D>();
    auto& view = object.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = cycle ? engine::ScrollRect::MovementType::Unrestricted : engine::ScrollRect::MovementType::Elastic;
    view.inertia = false;
    auto& content = *engine::RectTransformOf(Child("Content", object, {0, 0}, {0, 0}));
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    auto& facade = object.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    facade.IsCycle = cycle;
    return facade;
}

namespace {

void BuildPlayListRow(engine::GameObject& root, ControlPlayListItem& item, engine::Vector2 size, int32_t titleSize) {
    item.ButtonSelf = &root.AddComponent<engine::Button>();
    item.ButtonSelf->targetGraphic = root.GetComponent<engine::Image>();
    item.TextTitle = &PlayListSceneText("Title", root, {-size.x * 0.1f, size.y * 0.15f}, {size.x * 0.7f, size.y * 0.4f}, titleSize);
    item.TextArtist = &PlayListSceneText("Artist", root, {-size.x * 0.1f, -size.y * 0.22f}, {size.x * 0.7f, size.y * 0.3f}, titleSize - 6);
    item.TextLevel = &PlayListSceneText("Level", root, {size.x * 0.38f, 0}, {size.x * 0.2f, size.y * 0.6f}, titleSize + 2,
                                        engine::TextAnchor::MiddleCenter);
    item.ObjectLock = &PlayListSceneMark("Lock", root, {size.x * 0.28f, 0}, {18, 18}, engine::Color::FromBytes(200, 80, 80, 255));
    engine::GameObject& lamp = PlayListSceneMark("Lamp", root, {-size.x * 0.46f, 0}, {10, size.y * 0.6f});
    item.ObjectLamp = &lamp;
    item.ImageLamp = lamp.GetComponent<engine::Image>();
    item.ObjectOriginal = &PlayListSceneMark("Original", root, {size.x * 0.2f, size.y * 0.32f}, {14, 14});
    item.ObjectNew = &PlayListSceneMark("New", root, {size.x * 0.24f, size.y * 0.32f}, {14, 14}, engine::Color::FromBytes(120, 220, 140, 255));
    item.ObjectTeamBonus = &PlayListSceneMark("TeamBonus", root, {size.x * 0.28f, size.y * 0.32f}, {14, 14});
    item.ObjectSuperBonus = &PlayListSceneMark("SuperBonus", root, {size.x * 0.32f, size.y * 0.32f}, {14, 14});
    item.ObjectAdPlay = &PlayListSceneMark("AdPlay", root, {size.x * 0.2f, -size.y * 0.32f}, {14, 14});
    item.ObjectAdFinalWeek = &PlayListSceneMark("AdFinalWeek", root, {size.x * 0.24f, -size.y * 0.32f}, {14, 14});
}

// The song list on the left with the large main item beside it.
void BuildSongList(engine::GameObject& left, engine::GameObject& right, ScenePlayList& scene) {
    engine::GameObject& listObject = Child("ControlPlayListScrollView", left, {0, -40}, {460, 480});
    Extend::ControlInfinitieScrollView& facade = PlayListSceneVerticalList(listObject, true);
    auto& list = listObject.AddComponent<ControlPlayListScrollView>();
    list.ControlInfinitieScrollView = &facade;
    scene.ControlPlayListScrollView = &list;
    scene.ControlScrollHandler = &listObject.AddComponent<UI::ControlScrollHandler>();
    engine::Ref<engine::GameObject> row = engine::Build("ControlPlayListItem", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({460, 84});
        object.AddComponent<engine::Image>().color = engine::Color::FromBytes(44, 48, 86, 235);
        BuildPlayListRow(object, object.AddComponent<ControlPlayListItem>(), {460, 84}, 22);
    }, &left);
    row->SetActive(false);
    list.ItemTemplate = row->GetComponent<ControlPlayListItem>();
    engine::GameObject& main = PlayListSceneImage("MainItem", right, {0, 215}, {520, 90}, engine::Color::FromBytes(60, 66, 120, 245))
                                   .GetGameObject();
    auto& mainItem = main.AddComponent<ControlPlayListItem>();
    BuildPlayListRow(main, mainItem, {520, 90}, 24);
    list.MainControlPlayListItem = &mainItem;
}

void BuildDifficultyMode(engine::GameObject& left, ScenePlayList& scene) {
    engine::GameObject& bar = PlayListSceneImage("ControlPlayListDifficultyMode", left, {0, 250}, {460, 56}, kPanelColour).GetGameObject();
    auto& selector = bar.AddComponent<ControlPlayListDifficultyMode>();
    // The marker frames the selected button from behind.
    selector.SelectionMarker = &PlayListSceneMark("SelectionMarker", bar, {0, 0}, {98, 46}).GetTransform();
    selector.SelectionMarker->GetGameObject().SetActive(true);
    engine::GameObject& thumb = Child("ThumbList", bar, {30, 0}, {400, 50});
    engine::GameObject& multi = Child("MultiList", bar, {30, 0}, {400, 50});
    selector.ObjectThumbList = &thumb;
    selector.ObjectMultiList = &multi;
    int32_t thumbPlace = 0;
    int32_t multiPlace = 0;
    for (int32_t mode = 0; mode <= PlayListHelper::TrackMaxMode; ++mode) {
        const bool isThumb = PlayListHelper::IsThumbByMode(mode);
        int32_t& place = isThumb ? thumbPlace : multiPlace;
        const std::string name = "Mode" + std::to_string(mode);
        engine::Button& button = PlayListSceneButton(name.c_str(), isThumb ? thumb : multi,
                                                     {-150.0f + 100.0f * static_cast<float>(place++), 0}, {92, 40}, "",
                                                     engine::Color::FromBytes(50, 54, 90, 255));
        auto& item = button.GetGameObject().AddComponent<ControlPlayListDifficultyModeItem>();
        item.Button = &button;
        // The mode's strip takes the selector's tint.
        item.Image = &PlayListSceneImage("Image", button.GetGameObject(), {0, -16}, {84, 4}, engine::Color::White());
        item.Image->raycastTarget = false;
        item.TextTitle = &PlayListSceneText("Title", button.GetGameObject(), {0, 2}, {92, 30}, 16, engine::TextAnchor::MiddleCenter);
        item.ObjectLockLevel = &PlayListSceneMark("LockLevel", button.GetGameObject(), {38, 14}, {10, 10});
        item.ObjectLockUnPurchased = &PlayListSceneMark("LockUnPurchased", button.GetGameObject(), {38, -14}, {10, 10},
                                                        engine::Color::FromBytes(200, 80, 80, 255));
        selector.ControlPlayListDifficultyModeItemList.emplace_back(&item);
    }
    engine::Button& change = PlayListSceneButton("ButtonChangeMode", bar, {-205, 0}, {44, 44}, "", engine::Color::FromBytes(50, 54, 90, 255));
    selector.ButtonChangeMode = &change;
    selector.ImageThumb = &PlayListSceneImage("ImageThumb", change.GetGameObject(), {-10, 0}, {14, 24}, engine::Color::White());
    selector.ImageMulti = &PlayListSceneImage("ImageMulti", change.GetGameObject(), {10, 0}, {14, 24}, engine::Color::White());
    selector.FingerModeHandle = &PlayListSceneImage("FingerModeHandle", change.GetGameObject(), {-10, -18}, {14, 4}, kMarkColour)
                                     .GetGameObject()
                                     .GetTransform();
    selector.FriendDifficultyMarker = &PlayListSceneMark("FriendDifficultyMarker", bar, {0, 24}, {10, 10}).GetTransform();
    selector.FriendFingerModeMarker = &PlayListSceneMark("FriendFingerModeMarker", bar, {-205, 24}, {10, 10}).GetTransform();
    scene.ControlPlayListDifficultyMode = &selector;
}

void BuildTrackInfo(engine::GameObject& right, ScenePlayList& scene) {
    engine::GameObject& panel = PlayListSceneImage("ControlPlayListTrackInfo", right, {0, 30}, {520, 240}, kPanelColour).GetGameObject();
    auto& info = panel.AddComponent<ControlPlayListTrackInfo>();
    BuildPlayListTrackInfoParts(panel, info);
    scene.ControlPlayListTrackInfo = &info;
}

}  // namespace

void BuildPlayListTrackInfoParts(engine::GameObject& panel, ControlPlayListTrackInfo& info) {
    auto& cover = Child("RawImageCover", panel, {-170, 25}, {140, 140}).AddComponent<engine::RawImage>();
    info.RawImageCover = &cover;
    info.RectPlayUIBG = engine::RectTransformOf(PlayListSceneImage("PlayUIBG", panel, {-170, -75}, {80, 30}, kButtonColour).GetGameObject());
    info.TextPlayTime = &PlayListSceneText("TextPlayTime", info.RectPlayUIBG->GetGameObject(), {0, 0}, {80, 30}, 16,
                                           engine::TextAnchor::MiddleCenter);
    info.ObjectSpeedChange = &PlayListSceneMark("ObjectSpeedChange", panel, {-110, -75}, {30, 20});
    info.ImageFavorite = &PlayListSceneImage("ImageFavorite", panel, {-100, 95}, {28, 28}, kMarkColour);
    info.ImageRank = &PlayListSceneImage("ImageRank", panel, {40, 80}, {60, 60}, engine::Color::FromBytes(255, 255, 255, 200));
    info.TextRate = &PlayListSceneText("TextRate", panel, {150, 95}, {200, 36}, 24);
    info.TextScore = &PlayListSceneText("TextScore", panel, {150, 60}, {200, 36}, 24);
    engine::GameObject& lock = Child("RectLockMain", panel, {90, -45}, {320, 140});
    info.RectLockMain = &lock;
    // The shown reasons, "or" lines and buttons stack in the group's order.
    auto& stack = lock.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 2.0f;
    stack.childControlWidth = false;
    stack.childControlHeight = false;
    stack.childForceExpandWidth = false;
    stack.childForceExpandHeight = false;
    const std::vector<std::pair<const char*, engine::Ref<engine::Text>*>> reasons = {
        {"TextLockAbyss", &info.TextLockAbyss},       {"TextLockChaos", &info.TextLockChaos},
        {"TextLockCosmos", &info.TextLockCosmos},     {"TextLockPurchase", &info.TextLockPurchase},
        {"TextLockRozezuz", &info.TextLockRozezuz},   {"TextLockZove", &info.TextLockZove},
        {"TextLockBattlePass", &info.TextLockBattlePass}, {"TextLockPerformerLevel", &info.TextLockPerformerLevel},
        {"TextLockSingle", &info.TextLockSingle},     {"TextLockDarkMoon", &info.TextLockDarkMoon},
        {"TextLockMembership", &info.TextLockMembership}, {"TextLockNotObtainable", &info.TextLockNotObtainable},
        {"TextLockLogin", &info.TextLockLogin}};
    float y = 60;
    for (const auto& [name, field] : reasons) {
        *field = &PlayListSceneText(name, lock, {0, y}, {320, 24}, 16);
        info.ListLockText.push_back(*field);
        y -= 12;
    }
    info.TextLockOr = &PlayListSceneText("TextLockOr", lock, {0, -20}, {320, 20}, 14, engine::TextAnchor::MiddleCenter);
    info.ButtonLockPurchase = &PlayListSceneButton("ButtonLockPurchase", lock, {-110, -60}, {96, 32}, "scene.playlist.lock.buy");
    info.ButtonLockObtain = &PlayListSceneButton("ButtonLockObtain", lock, {0, -60}, {96, 32}, "scene.playlist.lock.get");
    info.ButtonPerformer = &PlayListSceneButton("ButtonPerformer", lock, {110, -60}, {96, 32}, "scene.playlist.lock.level");
    info.ButtonLockMembership = &PlayListSceneButton("ButtonLockMembership", lock, {0, -60}, {96, 32}, "scene.playlist.membership");
    info.RectLockPlayWithFriend = &PlayListSceneMark("RectLockPlayWithFriend", panel, {90, -60}, {320, 40});
}

namespace {

void BuildReady(engine::GameObject& right, ScenePlayList& scene) {
    engine::Image& image = PlayListSceneImage("ControlPlayListReady", right, {120, -235}, {260, 90}, engine::Color::FromBytes(230, 90, 140, 255));
    engine::GameObject& object = image.GetGameObject();
    auto& ready = object.AddComponent<ControlPlayListReady>();
    ready.ButtonReady = &object.AddComponent<engine::Button>();
    ready.ButtonReady->targetGraphic = &image;
    ready.ImageReady = &image;
    ready.ImageReadyTitle = &PlayListSceneImage("ImageReadyTitle", object, {0, 0}, {160, 40}, engine::Color::White());
    ready.ImageReadyTitle->raycastTarget = false;
    ready.ImageLunatic = &PlayListSceneImage("ImageLunatic", object, {0, 0}, {260, 90}, engine::Color::FromBytes(255, 255, 255, 0));
    ready.ImageLunatic->raycastTarget = false;
    ready.ObjectAdMark = &PlayListSceneMark("ObjectAdMark", object, {-110, 35}, {24, 16});
    ready.ObjectCancel = &PlayListSceneMark("ObjectCancel", object, {110, 35}, {24, 16});
    engine::GameObject& costs = Child("ObjectCostGroup", object, {0, -60}, {260, 24});
    ready.ObjectCostGroup = &costs;
    for (int32_t i = 0; i < 3; ++i) {
        const std::string name = "Cost" + std::to_string(i);
        engine::GameObject& slot = Child(name.c_str(), costs, {-80.0f + 80.0f * static_cast<float>(i), 0}, {76, 24});
        ready.CostSlots.push_back({&slot, &PlayListSceneImage("Icon", slot, {-26, 0}, {20, 20}, engine::Color::White()),
                                   &PlayListSceneText("Amount", slot, {10, 0}, {50, 24}, 16)});
        slot.SetActive(false);
    }
    CRichText& label = PlayListSceneLabel("Label", object, {0, 0}, {160, 50}, 28, "scene.playlist.play");
    label.color = engine::Color::FromBytes(60, 20, 50, 255);
    engine::Image& toggleImage = PlayListSceneImage("ControlPlayEventToggle", right, {-120, -235}, {180, 60}, kPanelColour);
    engine::GameObject& toggleObject = toggleImage.GetGameObject();
    auto& toggle = toggleObject.AddComponent<ControlPlayEventToggle>();
    toggle.ObjectMain = &toggleObject;
    toggle.ObjectOn = &PlayListSceneMark("ObjectOn", toggleObject, {-60, 0}, {24, 24});
    toggle.ObjectOff = &PlayListSceneMark("ObjectOff", toggleObject, {-60, 0}, {24, 24}, engine::Color::FromBytes(90, 90, 110, 255));
    toggle.ObjectPointBonus = &PlayListSceneMark("ObjectPointBonus", toggleObject, {60, 20}, {24, 14});
    CRichText& toggleLabel = ChildText("Label", toggleObject, {16, 0}, {130, 44}, 18);
    toggleLabel.m_IsLocalizationEntry = true;
    toggleLabel.m_LocalizationEntryKey = "popup.globalplayoption.eventplay";
    toggle.ButtonToggle = &toggleObject.AddComponent<engine::Button>();
    toggle.ButtonToggle->targetGraphic = &toggleImage;
    ready.ControlPlayEventToggle = &toggle;
    scene.ControlPlayListReady = &ready;
}

}  // namespace

ControlPlayListRanking& BuildPlayListRanking(engine::GameObject& root) {
    engine::GameObject& panel = PlayListSceneImage("ControlPlayListRanking", root, {300, 0}, {520, 560}, engine::Color::FromBytes(20, 22, 40, 245))
                                    .GetGameObject();
    auto& ranking = panel.AddComponent<ControlPlayListRanking>();
    ranking.RectMain = &panel;
    ranking.ButtonTop = &PlayListSceneButton("ButtonTop", panel, {-170, 240}, {150, 44}, "scene.playlist.ranking.top");
    ranking.ButtonMy = &PlayListSceneButton("ButtonMy", panel, {-10, 240}, {150, 44}, "scene.playlist.ranking.my");
    ranking.ButtonFriend = &PlayListSceneButton("ButtonFriend", panel, {150, 240}, {130, 44}, "scene.playlist.ranking.friend");
    ranking.ObjectMarkTop = &PlayListSceneMark("ObjectMarkTop", panel, {-170, 214}, {150, 4});
    ranking.ObjectMarkMy = &PlayListSceneMark("ObjectMarkMy", panel, {-10, 214}, {150, 4});
    ranking.ObjectMarkFriend = &PlayListSceneMark("ObjectMarkFriend", panel, {150, 214}, {130, 4});
    ranking.ButtonClose = &PlayListSceneSymbolButton("ButtonClose", panel, {230, 300}, {50, 44}, "X");
    ranking.ButtonRefresh = &PlayListSceneSymbolButton("ButtonRefresh", panel, {170, 300}, {50, 44}, "R");
    engine::GameObject& listObject = Child("RankingList", panel, {0, -30}, {480, 460});
    ranking.ControlInfinitieScrollView = &PlayListSceneVerticalList(listObject, false);
    engine::Ref<engine::GameObject> item = engine::Build("ControlPlayListRankingItem", [](engine::GameObject& row) {
        row.AddComponent<engine::RectTransform>().SetSizeDelta({480, 56});
        auto& view = row.AddComponent<ControlPlayListRankingItem>();
        view.ImageBG = &row.AddComponent<engine::Image>();
        view.ImageBG->color = engine::Color::FromBytes(44, 48, 86, 235);
        view.Button = &row.AddComponent<engine::Button>();
        view.Button->targetGraphic = view.ImageBG;
        view.TextRank = &PlayListSceneText("TextRank", row, {-200, 0}, {70, 50}, 22, engine::TextAnchor::MiddleCenter);
        view.TextScore = &PlayListSceneText("TextScore", row, {110, 0}, {240, 50}, 22, engine::TextAnchor::MiddleRight);
    }, &panel);
    item->SetActive(false);
    ranking.ObjectRankingItem = item.Get();
    panel.SetActive(false);
    return ranking;
}

namespace {

void BuildFilter(engine::GameObject& root, ScenePlayList& scene) {
    engine::GameObject& panel = PlayListSceneImage("ControlPlayListFilter", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(12, 12, 24, 240))
                                    .GetGameObject();
    panel.AddComponent<engine::CanvasGroup>();
    auto& filter = panel.AddComponent<ControlPlayListFilter>();
    filter.ObjectRoot = &panel;
    filter.AnimationController =
        &PlayListSceneAnimated(panel, {PlayListSceneClip(ControlPlayListFilter::CLIP_NAME, 0.3f, "CanvasGroup", "alpha", 0.0f, 1.0f)});
    filter.ButtonClose = &PlayListSceneSymbolButton("ButtonClose", panel, {560, 300}, {80, 60}, "X");
    filter.ObjectEmptyFavorite = &PlayListSceneMark("ObjectEmptyFavorite", panel, {200, -300}, {400, 40});
    engine::GameObject& tabs = Child("MainCategory", panel, {-420, 0}, {240, 600});
    auto& main = tabs.AddComponent<ControlPlayListFilterMainCategory>();
    main.SelectedMarker = &PlayListSceneImage("SelectedMarker", tabs, {0, 245}, {240, 60}, engine::Color::FromBytes(70, 76, 130, 255))
                               .GetGameObject()
                               .GetTransform();
    for (int32_t i = 0; i <= static_cast<int32_t>(PlayListMainCategoryType::AD_PLAY); ++i) {
        const auto category = static_cast<PlayListMainCategoryType>(i);
        const std::string name = "Tab" + std::to_string(i);
        engine::Button& button = PlayListSceneButton(name.c_str(), tabs, {0, 245.0f - 70.0f * static_cast<float>(i)}, {240, 60}, "",
                                                     engine::Color::FromBytes(0, 0, 0, 1));
        auto& tab = button.GetGameObject().AddComponent<ControlPlayListFilterMainCategoryItem>();
        tab.CategoryType = category;
        tab.Button = &button;
        tab.TextTitle = &PlayListSceneLabel("Title", button.GetGameObject(), {0, 0}, {220, 60}, 22, kPlayListSceneTabLabels[i]);
        main.ControlPlayListFilterMainCategoryItemList.push_back(&tab);
    }
    filter.ControlPlayListFilterMainCategory = &main;
    engine::GameObject& carousel = Child("SubCategory", panel, {160, 0}, {640, 600});
    auto& sub = carousel.AddComponent<ControlPlayListFilterSubCategory>();
    sub.ControlInfinitieScrollView = &PlayListSceneVerticalList(carousel, true);
    engine::Ref<engine::GameObject> entry = engine::Build("ControlPlayListFilterSubCategoryItem", [](engine::GameObject& row) {
        row.AddComponent<engine::RectTransform>().SetSizeDelta({640, 90});
        engine::Image& background = row.AddComponent<engine::Image>();
        background.color = engine::Color::FromBytes(44, 48, 86, 235);
        auto& item = row.AddComponent<ControlPlayListFilterSubCategoryItem>();
        item.Button = &row.AddComponent<engine::Button>();
        item.Button->targetGraphic = &background;
        item.ImageIcon = &PlayListSceneImage("ImageIcon", row, {-270, 0}, {60, 60}, engine::Color::White());
        item.TextTitle = &PlayListSceneText("TextTitle", row, {-20, 0}, {380, 60}, 24);
        item.ObjectTagLock = &PlayListSceneMark("TagLock", row, {200, 20}, {20, 20}, engine::Color::FromBytes(200, 80, 80, 255));
        item.ObjectTagPack = &PlayListSceneMark("TagPack", row, {230, 20}, {20, 20});
        item.ObjectTagNew = &PlayListSceneMark("TagNew", row, {260, 20}, {20, 20}, engine::Color::FromBytes(120, 220, 140, 255));
        item.ObjectTagAd = &PlayListSceneMark("TagAd", row, {200, -20}, {20, 20});
        item.ObjectTagTeamBonus = &PlayListSceneMark("TagTeamBonus", row, {230, -20}, {20, 20});
        item.ObjectTagSuperBonus = &PlayListSceneMark("TagSuperBonus", row, {260, -20}, {20, 20});
    }, &panel);
    entry->SetActive(false);
    sub.ItemTemplate = entry->GetComponent<ControlPlayListFilterSubCategoryItem>();
    filter.ControlPlayListFilterSubCategory = &sub;
    filter.ObjectTouchBlocker = &PlayListSceneMark("ObjectTouchBlocker", panel, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 1));
    filter.ObjectTouchBlocker->GetComponent<engine::Image>()->raycastTarget = true;
    panel.SetActive(false);
    scene.ControlPlayListFilter = &filter;
}

}  // namespace

void BuildPlayListBackdrop(engine::GameObject& root, ControlScenePlayListUI& ui) {
    engine::Image& backdrop = PlayListSceneImage("ControlPlayListBG", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(18, 20, 44, 255));
    engine::RectTransformOf(backdrop.GetGameObject())->Stretch();
    backdrop.raycastTarget = false;
    auto& bg = backdrop.GetGameObject().AddComponent<ControlPlayListBG>();
    using Look = ControlPlayListBG::AnimationLunaticType;
    const auto look = [](Look type, float fromRed, float toRed) {
        return PlayListSceneClip(ControlPlayListBG::ClipName(type), 0.4f, "Image", "color.r", fromRed, toRed);
    };
    bg.AnimationController = &PlayListSceneAnimated(
        backdrop.GetGameObject(), {look(Look::CTR_PLAYLISTBG_DEFALUT, 0.5f, 0.07f), look(Look::CTR_PLAYLISTBG_LUNATIC, 0.07f, 0.5f),
                                   look(Look::CTR_PLAYLISTBG_DEFALUT_OPEN, 0.0f, 0.07f), look(Look::CTR_PLAYLISTBG_LUNATIC_OPEN, 0.0f, 0.5f),
                                   look(Look::CTR_PLAYLISTBG_DEFALUT_CLOSE, 0.07f, 0.0f), look(Look::CTR_PLAYLISTBG_LUNATIC_CLOSE, 0.5f, 0.0f)});
    bg.ParticleDefault = &Child("ParticleDefault", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    bg.ParticleLunatic = &Child("ParticleLunatic", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    ui.ControlPlayListBG = &bg;
}

void BuildPlayListLunaticIcon(engine::GameObject& right, ControlScenePlayListUI& ui) {
    engine::GameObject& lunaticRoot = Child("ObjectLunaticRoot", right, {200, -140}, {120, 56});
    ui.ObjectLunaticRoot = &lunaticRoot;
    engine::Button& button = PlayListSceneButton("ControlLunaticIcon", lunaticRoot, {0, 0}, {120, 56}, "scene.playlist.lunatic",
                                                 engine::Color::FromBytes(120, 40, 80, 255));
    auto& icon = button.GetGameObject().AddComponent<ControlLunaticIcon>();
    icon.Button = &button;
    using Type = ControlLunaticIcon::AnimationLunaticType;
    icon.AnimationController = &PlayListSceneAnimated(
        button.GetGameObject(), {PlayListSceneClip(ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_ON), 0.3f, "Image", "color.r", 0.47f, 0.95f),
                                 PlayListSceneClip(ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_OFF), 0.3f, "Image", "color.r", 0.95f, 0.47f)});
    icon.ObjectShine = &PlayListSceneMark("ObjectShine", button.GetGameObject(), {50, 22}, {16, 16});
    ui.ControlLunaticIcon = &icon;
}

engine::GameObject& PlayListSceneSlidingPanel(const char* name, engine::GameObject& root, const std::string& clip,
                                              engine::Vector2 position, engine::Vector2 size, float offset,
                                              ControlScenePlayListUI& ui) {
    engine::GameObject& panel = Child(name, root, position, size);
    panel.AddComponent<engine::CanvasGroup>();
    ui.AnimationControllers.push_back(&PlayListSceneAnimated(
        panel, {engine::AnimationClip::FromJson(engine::Format(
                   R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, {1}], [0.3, {2}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}]}})",
                   clip, position.x + offset, position.x))}));
    return panel;
}

ControlPreventTouch& BuildPlayListBlocker(engine::GameObject& root, ControlScenePlayListUI& ui) {
    engine::Image& blocker = PlayListSceneImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 0));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    blocker.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& prevent = blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    prevent.AnimationController =
        &PlayListSceneAnimated(blocker.GetGameObject(), {PlayListSceneClip(ControlPreventTouch::ClipName, 0.2f, "CanvasGroup", "alpha", 0.0f, 1.0f)});
    ui.ObjectTouchBlocker = &blocker.GetGameObject();
    blocker.GetGameObject().SetActive(false);
    return prevent;
}

ControlPlayListSort& BuildPlayListSort(engine::GameObject& parent, engine::Vector2 position) {
    engine::Button& sort = PlayListSceneButton("ControlPlayListSort", parent, position, {160, 44}, "", kPanelColour);
    auto& sortControl = sort.GetGameObject().AddComponent<ControlPlayListSort>();
    sortControl.ButtonSort = &sort;
    sortControl.TextSortTitle = &PlayListSceneText("TextSortTitle", sort.GetGameObject(), {0, 0}, {150, 44}, 18,
                                                   engine::TextAnchor::MiddleCenter);
    return sortControl;
}

ControlPlayListFavoriteCharacters& BuildPlayListFavoriteCharacters(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& strip = Child("ControlPlayListFavoriteCharacters", parent, position, {200, 30});
    auto& characters = strip.AddComponent<ControlPlayListFavoriteCharacters>();
    characters.ObjectStrip = &strip;
    engine::Ref<engine::GameObject> icon = engine::Build("ControlMaskCharacterIcon", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({36, 36});
        auto& mask = object.AddComponent<ControlMaskCharacterIcon>();
        mask.ImageIcon = &object.AddComponent<engine::Image>();
    }, &strip);
    icon->SetActive(false);
    characters.IconTemplate = icon->GetComponent<ControlMaskCharacterIcon>();
    return characters;
}

engine::Button& PlayListSceneButtonOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                      std::string_view labelKey) {
    return PlayListSceneButton(name, parent, position, size, labelKey);
}

engine::Text& PlayListSceneTextOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  int32_t fontSize) {
    return PlayListSceneText(name, parent, position, size, fontSize, engine::TextAnchor::MiddleCenter);
}

void BuildScenePlayList(engine::GameObject& root, ScenePlayList& scene) {
    auto& ui = root.AddComponent<ControlScenePlayListUI>();
    scene.ControlScenePlayListUI = &ui;
    BuildPlayListBackdrop(root, ui);

    engine::GameObject& left = PlayListSceneSlidingPanel("LeftPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::SCENE_PLAYLIST_LEFT), {-340, -20},
                                                         {480, 640}, -400, ui);
    engine::GameObject& right = PlayListSceneSlidingPanel("RightPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::SCENE_PLAYLIST_RIGHT),
                                                          {300, -20}, {560, 640}, 400, ui);
    engine::GameObject& back = PlayListSceneSlidingPanel("BackPanel", root, ScenePlayList::AnimationUiName(ScenePlayList::AnimationUiType::CTR_BACKBUTTON), {-590, 320},
                                                         {80, 60}, -200, ui);

    BuildDifficultyMode(left, scene);
    BuildSongList(left, right, scene);
    engine::Button& category = PlayListSceneButton("ButtonShowCategory", left, {-110, 300}, {240, 44}, "", kPanelColour);
    ui.CategoryButtons.push_back({&category, nullptr, category.GetGameObject().GetComponent<engine::Image>()});
    ui.TextCategoryTitle = &PlayListSceneText("TextCategoryTitle", category.GetGameObject(), {0, 0}, {220, 44}, 20,
                                              engine::TextAnchor::MiddleCenter);
    ui.CategoryButtons.back().TextTitle = ui.TextCategoryTitle;
    ui.ObjectCategoryShine = &PlayListSceneMark("ObjectCategoryShine", category.GetGameObject(), {110, 16}, {12, 12});
    scene.ControlPlayListSort = &BuildPlayListSort(left, {150, 300});

    BuildTrackInfo(right, scene);
    BuildReady(right, scene);
    BuildPlayListLunaticIcon(right, ui);
    ui.ButtonRanking = &PlayListSceneButton("ButtonRanking", right, {-200, -140}, {120, 56}, "scene.playlist.ranking");
    engine::Button& favorite = PlayListSceneButton("ButtonFavorite", right, {-60, -140}, {120, 56}, "scene.playlist.favorite");
    ui.ButtonFavorite = &favorite;
    scene.ControlPlayListFavorite = &favorite.GetGameObject().AddComponent<ControlPlayListFavorite>();
    ui.ButtonMembership = &PlayListSceneButton("ButtonMembership", right, {70, -140}, {110, 56}, "scene.playlist.membership");
    ui.ButtonTutorial = &PlayListSceneSymbolButton("ButtonTutorial", right, {240, 285}, {50, 44}, "?");
    scene.ControlPlayListFavoriteCharacters = &BuildPlayListFavoriteCharacters(right, {-150, 160});
    engine::GameObject& performer = Child("ControlPerformerLevel", right, {180, 285}, {50, 44});
    performer.AddComponent<engine::Image>().color = kButtonColour;
    auto& performerLevel = performer.AddComponent<ControlLobbyPerformerLevel>();
    performerLevel.ButtonSelf = &performer.AddComponent<CButton>();
    performerLevel.RectAlarm = &PlayListSceneMark("RectAlarm", performer, {20, 16}, {10, 10});
    performerLevel.RectShine = &PlayListSceneMark("RectShine", performer, {0, 0}, {50, 44});
    scene.ControlPerformerLevel = &performerLevel;
    scene.ControlEventBannerViewer = &Child("ControlEventBannerViewer", right, {0, 0}, {1, 1}).AddComponent<UI::ControlEventBannerViewer>();

    ui.ButtonBack = &PlayListSceneButton("ButtonBack", back, {0, 0}, {80, 60}, "scene.playlist.back");
    ui.ButtonRefreshTracks = &PlayListSceneSymbolButton("ButtonRefreshTracks", root, {560, 320}, {60, 40}, "T");
    ui.ButtonRefreshMaps = &PlayListSceneSymbolButton("ButtonRefreshMaps", root, {620, 320}, {60, 40}, "M");
    scene.TextCountDown = &PlayListSceneText("TextCountDown", root, {0, 320}, {200, 40}, 28, engine::TextAnchor::MiddleCenter);

    scene.ControlPlayListRanking = &BuildPlayListRanking(root);
    BuildFilter(root, scene);

    const auto objectOf = [](const engine::Component* part) { return part ? &part->GetGameObject() : nullptr; };
    scene.TutorialPlayer = &BuildPlaylistTutorial(root, {objectOf(scene.ControlPlayListScrollView.Get()), objectOf(scene.ControlPlayListTrackInfo.Get()),
                                                         &category.GetGameObject(), objectOf(scene.ControlPlayListDifficultyMode.Get())});

    scene.ControlPreventTouch = &BuildPlayListBlocker(root, ui);
}

}  // namespace Tonvale::UI
