#include "play/options/PlayOptionTemplates.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "frame/popups/PopupManager.h"
#include "play/options/ControlOptionItems.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/options/PopupModeSelect.h"
#include "play/options/PopupNoteSkin.h"
#include "play/options/PopupNoteSpeed2.h"
#include "play/options/PopupSuggestionOption.h"
#include "play/sync/SyncTemplates.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::PlayOptions {

using namespace Tonvale::UI;

namespace {

const engine::Color kOptionPanel = engine::Color::FromBytes(28, 30, 54, 235);
const engine::Color kOptionButton = engine::Color::FromBytes(80, 96, 160, 255);
const engine::Color kOptionMark = engine::Color::FromBytes(255, 210, 110, 255);
const engine::Color kOptionReadyLabel = engine::Color::FromBytes(60, 20, 50, 255);

}  // namespace

engine::Image& OptionImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& OptionText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         int32_t fontSize) {
    auto& text = Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

namespace {

// A localised text that shrinks to fit its box.
CRichText& OptionLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                       std::string_view key) {
    return SizedToFit(Localized(ChildText(name, parent, position, size, fontSize), key), 12);
}

// A button marked with a symbol, the same in every language.
engine::Button& OptionSymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                   std::string_view symbol) {
    engine::Button& button = OptionButton(name, parent, position, size, "");
    OptionText("Label", button.GetGameObject(), {0, 0}, size, 22).SetText(std::string(symbol));
    return button;
}

}  // namespace

engine::Button& OptionButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                             std::string_view labelKey) {
    engine::Image& image = OptionImage(name, parent, position, size, kOptionButton);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    if (!labelKey.empty()) OptionLabel("Label", image.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 22, labelKey);
    return button;
}

engine::GameObject& OptionMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = OptionImage(name, parent, position, size, kOptionMark);
    image.raycastTarget = false;
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

::AnimationController& OptionAnimated(engine::GameObject& object, const std::vector<std::string>& names, std::string_view type,
                                      std::string_view property, float from, float to) {
    auto& animation = object.AddComponent<engine::Animation>();
    for (const std::string& name : names)
        animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
            R"({{"name": "{0}", "length": 0.2, "curves": [{{"path": "", "type": "{1}", "property": "{2}", "keys": [[0, {3}], [0.2, {4}]]}}]}})",
            name, type, property, from, to)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

namespace {

// The chooser's frame: its open clip scales it in.
engine::GameObject& ChooserPanel(engine::GameObject& root, engine::Vector2 size, engine::Ref<::AnimationController>& controller) {
    engine::GameObject& panel = OptionImage("Panel", root, {0, 0}, size, kOptionPanel).GetGameObject();
    controller = &OptionAnimated(panel, {"CTR_NOTESKIN_OPEN"}, "Transform", "localScale.y", 0.0f, 1.0f);
    return panel;
}

engine::ScrollRect& ChooserScroll(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size,
                                  engine::GameObject*& content) {
    engine::GameObject& view = Child("ScrollItem", panel, position, size);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    content = &Child("Content", view, {0, 0}, size);
    scroll.content = engine::RectTransformOf(*content);
    return scroll;
}

// One entry of a mode list with its three marks.
template <class Item>
Item& ModeItem(engine::GameObject& content, int32_t place, std::string_view labelKey) {
    engine::Button& button = OptionButton(("Item" + std::to_string(place)).c_str(), content,
                                          {0, 110.0f - 70.0f * static_cast<float>(place)}, {360, 60}, labelKey);
    auto& item = button.GetGameObject().AddComponent<Item>();
    item.ButtonSelf = &button;
    item.RectUsed = &OptionMark("RectUsed", button.GetGameObject(), {-160, 0}, {16, 16});
    item.RectSelected = &OptionMark("RectSelected", button.GetGameObject(), {160, 0}, {16, 16});
    item.RectLock = &OptionMark("RectLock", button.GetGameObject(), {140, 0}, {16, 16});
    return item;
}

template <class Popup>
void ChooserButtons(engine::GameObject& panel, Popup& popup) {
    popup.ButtonBack = &OptionButton("ButtonBack", panel, {-120, -230}, {200, 60}, "popup.globalplayoption.back");
    popup.ButtonOK = &OptionButton("ButtonOK", panel, {120, -230}, {200, 60}, "popup.globalplayoption.ok");
    popup.TextTitle = &OptionText("TextTitle", panel, {0, 220}, {560, 40}, 28);
    popup.TextDescription = &OptionText("TextDescription", panel, {0, 180}, {560, 40}, 20);
}

void BuildPatternModeSelect(engine::GameObject& root, PopupPatternModeSelect& popup) {
    engine::GameObject& panel = ChooserPanel(root, {640, 540}, popup.AnimationController);
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, -10}, {400, 300}, content);
    const std::pair<GameMode, std::string_view> modes[] = {{GameMode::NONE, "popup.globalplayoption.none"},
                                                           {GameMode::MIRROR, "popup.globalplayoption.mirror"},
                                                           {GameMode::RANDOM, "popup.globalplayoption.random"}};
    for (int32_t i = 0; i < 3; ++i) {
        auto& item = ModeItem<ControlGameModeItem>(*content, i, modes[i].second);
        item.GameMode = modes[i].first;
        popup.GameModeItemList.emplace_back(&item);
    }
    ChooserButtons(panel, popup);
}

void BuildRestrictionModeSelect(engine::GameObject& root, PopupRestrictionModeSelect& popup) {
    engine::GameObject& panel = ChooserPanel(root, {640, 540}, popup.AnimationController);
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, -10}, {400, 300}, content);
    const std::pair<RestrictionMode, std::string_view> modes[] = {{RestrictionMode::NONE, "popup.globalplayoption.none"},
                                                                  {RestrictionMode::RISK, "popup.globalplayoption.risk"},
                                                                  {RestrictionMode::ALL_COMBO, "popup.globalplayoption.allcombo"},
                                                                  {RestrictionMode::ALL_PERFECT, "popup.globalplayoption.allperfect"}};
    for (int32_t i = 0; i < 4; ++i) {
        auto& item = ModeItem<ControlRestrictionModeItem>(*content, i, modes[i].second);
        item.RestrictionMode = modes[i].first;
        popup.RestrictionModeItemList.emplace_back(&item);
    }
    ChooserButtons(panel, popup);
    popup.RectMissionGeneralRisk = &OptionMark("RectMissionGeneralRisk", panel, {250, 40}, {24, 24});
}

void BuildNoteSpeedItem(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta({120, 80});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = kOptionButton;
    auto& item = object.AddComponent<ControlNoteSpeedItem>();
    item.ButtonSelf = &object.AddComponent<engine::Button>();
    item.ButtonSelf->targetGraphic = &image;
    item.TextSpeed = &OptionText("TextSpeed", object, {0, 0}, {120, 80}, 28);
}

void BuildNoteSpeed(engine::GameObject& root, PopupNoteSpeed2& popup) {
    engine::GameObject& panel = ChooserPanel(root, {900, 480}, popup.AnimationController);
    engine::GameObject& wheel = Child("scrollview", panel, {0, 40}, {600, 100});
    wheel.AddComponent<engine::RectMask2D>();
    auto& view = wheel.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = false;
    view.horizontal = true;
    view.inertia = false;
    auto& content = *engine::RectTransformOf(Child("Content", wheel, {0, 0}, {0, 0}));
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({0, 1});
    view.content = &content;
    auto& facade = wheel.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    popup.scrollview = &facade;
    engine::Ref<engine::GameObject> item = engine::Build("ControlNoteSpeedItem", BuildNoteSpeedItem, &panel);
    item->SetActive(false);
    popup.ItemTemplate = item;
    popup.ButtonSlow5 = &OptionSymbolButton("ButtonSlow5", panel, {-330, -80}, {110, 60}, "<<");
    popup.ButtonSlow1 = &OptionSymbolButton("ButtonSlow1", panel, {-200, -80}, {110, 60}, "<");
    popup.ButtonFast1 = &OptionSymbolButton("ButtonFast1", panel, {200, -80}, {110, 60}, ">");
    popup.ButtonFast5 = &OptionSymbolButton("ButtonFast5", panel, {330, -80}, {110, 60}, ">>");
    popup.ButtonBack = &OptionButton("ButtonBack", panel, {-120, -190}, {200, 60}, "popup.globalplayoption.back");
    popup.ButtonOK = &OptionButton("ButtonOK", panel, {120, -190}, {200, 60}, "popup.globalplayoption.ok");
}

void BuildNoteSkinItem(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta({140, 160});
    auto& item = object.AddComponent<ControlNoteSkinItem>();
    item.ImageSelf = &OptionImage("ImageSelf", object, {0, 20}, {120, 100}, engine::Color::White());
    item.TextName = &OptionText("TextName", object, {0, -50}, {140, 30}, 18);
    item.TextApply = &OptionText("TextApply", object, {0, -72}, {140, 20}, 14);
    item.ButtonSelf = &object.AddComponent<engine::Button>();
    item.ButtonSelf->targetGraphic = item.ImageSelf;
    item.RectSelected = &OptionMark("RectSelected", object, {55, 65}, {16, 16});
    item.RectLock = &OptionMark("RectLock", object, {-55, 65}, {16, 16});
}

void BuildNoteSkinRow(engine::GameObject& object) { object.AddComponent<engine::RectTransform>().SetSizeDelta({760, 170}); }

void BuildNoteSkin(engine::GameObject& root, PopupNoteSkin& popup) {
    engine::GameObject& panel = ChooserPanel(root, {900, 600}, popup.AnimationController);
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, 20}, {800, 420}, content);
    popup.RectContent = content;
    engine::Ref<engine::GameObject> row = engine::Build("Row", BuildNoteSkinRow, &panel);
    row->SetActive(false);
    popup.RowTemplate = row;
    engine::Ref<engine::GameObject> item = engine::Build("ControlNoteSkinItem", BuildNoteSkinItem, &panel);
    item->SetActive(false);
    popup.ItemTemplate = item;
    popup.ButtonBack = &OptionButton("ButtonBack", panel, {-120, -250}, {200, 60}, "popup.globalplayoption.back");
    popup.ButtonOK = &OptionButton("ButtonOK", panel, {120, -250}, {200, 60}, "popup.globalplayoption.ok");
}

void BuildSuggestionOption(engine::GameObject& root, PopupSuggestionOption& popup) {
    engine::GameObject& panel = OptionImage("Panel", root, {0, 0}, {720, 440}, kOptionPanel).GetGameObject();
    for (int32_t i = 0; i < 3; ++i)
        popup.ButtonSuggestionList.emplace_back(&OptionButton(("ButtonSuggestion" + std::to_string(i)).c_str(), panel,
                                                              {-220.0f + 220.0f * static_cast<float>(i), 20}, {200, 200},
                                                              "popup.suggestionoption.preset" + std::to_string(i + 1)));
    popup.ButtonBack = &OptionButton("ButtonBack", panel, {0, -170}, {200, 60}, "popup.globalplayoption.back");
}

// ---- The option popup ----

void BuildOptionWidgets(engine::GameObject& right, OptionLayout& popup) {
    engine::Button& speedButton = OptionButton("ControlOptionNoteSpeed", right, {-150, 60}, {220, 70}, "");
    auto& speed = speedButton.GetGameObject().AddComponent<ControlOptionNoteSpeed>();
    speed.ButtonChangeNoteSpeed = &speedButton;
    speed.TextSpeed = &ChildText("TextSpeed", speedButton.GetGameObject(), {0, 0}, {220, 70}, 26);
    speed.RectFix = &OptionMark("RectFix", speedButton.GetGameObject(), {100, 28}, {14, 14});
    popup.ControlOptionNoteSpeed = &speed;

    engine::Button& patternButton = OptionButton("ControlOptionGamePatternMode", right, {100, 60}, {220, 70}, "popup.globalplayoption.pattern");
    auto& pattern = patternButton.GetGameObject().AddComponent<ControlOptionGamePatternMode>();
    pattern.ButtonChangeGamePatternMode = &patternButton;
    pattern.ImageGamePatternModeIcon = &OptionImage("Icon", patternButton.GetGameObject(), {-80, 0}, {40, 40}, engine::Color::White());
    pattern.RectFix = &OptionMark("RectFix", patternButton.GetGameObject(), {100, 28}, {14, 14});
    popup.ControlOptionPatternMode = &pattern;

    engine::Button& ruleButton = OptionButton("ControlOptionGameRestrictionMode", right, {-150, -30}, {220, 70}, "popup.globalplayoption.rule");
    auto& rule = ruleButton.GetGameObject().AddComponent<ControlOptionGameRestrictionMode>();
    rule.ButtonChangeGameRestrictionMode = &ruleButton;
    rule.ImageButton = ruleButton.GetGameObject().GetComponent<engine::Image>();
    rule.ImageRestrictionMode = &OptionImage("Icon", ruleButton.GetGameObject(), {-80, 0}, {40, 40}, engine::Color::White());
    rule.RectFixed = &OptionMark("RectFixed", ruleButton.GetGameObject(), {100, 28}, {14, 14});
    rule.RectShine = &OptionMark("RectShine", ruleButton.GetGameObject(), {0, 0}, {220, 70});
    popup.ControlOptionGameRestictionMode = &rule;

    engine::Button& charmingButton = OptionButton("ControlOptionCharming", right, {100, -30}, {220, 70}, "");
    auto& charming = charmingButton.GetGameObject().AddComponent<ControlOptionCharming>();
    charming.ButtonChangeCharming = &charmingButton;
    charming.ImageCharming = &OptionImage("ImageCharming", charmingButton.GetGameObject(), {-80, 0}, {40, 40}, engine::Color::White());
    charming.TextName = &ChildText("TextName", charmingButton.GetGameObject(), {20, 0}, {160, 60}, 20);
    charming.RectFix = &OptionMark("RectFix", charmingButton.GetGameObject(), {100, 28}, {14, 14});
    charming.ControlLoading = engine::Build("ControlLoading", BuildControlLoading, &charmingButton.GetGameObject())->GetComponent<ControlLoading>();
    popup.ControlOptionCharming = &charming;

    engine::GameObject& skinObject = OptionImage("ControlUserPlaySkin", right, {-150, -110}, {220, 56}, kOptionButton).GetGameObject();
    auto& skin = skinObject.AddComponent<ControlUserPlaySkin>();
    skin.ButtonChangePlaySkin = &skinObject.AddComponent<CButton>();
    skin.ImagePlaySkinNote = &Child("ImagePlaySkinNote", skinObject, {-80, 0}, {40, 40}).AddComponent<CImage>();
    popup.ControlUserPlaySkin = &skin;
    const std::pair<const char*, PopupPlayCustomize::PanelSettingType> shortcuts[] = {
        {"ShortCutSticker", PopupPlayCustomize::PanelSettingType::STICKER}, {"ShortCutDetail", PopupPlayCustomize::PanelSettingType::DETAIL}};
    for (const auto& [name, type] : shortcuts) {
        engine::GameObject& object = OptionImage(name, right, {type == PopupPlayCustomize::PanelSettingType::STICKER ? 100.0f : 220.0f, -110},
                                                 {110, 56}, kOptionButton)
                                         .GetGameObject();
        OptionLabel("Label", object, {0, 0}, {104, 56}, 20,
                    type == PopupPlayCustomize::PanelSettingType::STICKER ? "popup.playcustomize.sticker" : "popup.playcustomize.detail");
        auto& shortcut = object.AddComponent<ControlPlayCustomizationShortCut>();
        shortcut.ButtonSelf = &object.AddComponent<CButton>();
        shortcut.SettingType = type;
        (type == PopupPlayCustomize::PanelSettingType::STICKER ? popup.ControlPlayCustomizationShortCutSticker
                                                               : popup.ControlPlayCustomizationShortCutDetail) = &shortcut;
    }
}

void BuildOptionSelector(engine::GameObject& left, PopupGlobalPlayOption2& popup) {
    engine::GameObject& bar = OptionImage("ControlPlayListDifficultyMode", left, {0, 120}, {460, 56}, kOptionPanel).GetGameObject();
    auto& selector = bar.AddComponent<ControlPlayListDifficultyMode>();
    selector.SelectionMarker = &OptionMark("SelectionMarker", bar, {0, 0}, {98, 46}).GetTransform();
    selector.SelectionMarker->GetGameObject().SetActive(true);
    engine::GameObject& thumb = Child("ThumbList", bar, {30, 0}, {400, 50});
    engine::GameObject& multi = Child("MultiList", bar, {30, 0}, {400, 50});
    selector.ObjectThumbList = &thumb;
    selector.ObjectMultiList = &multi;
    BuildModeItems(thumb, multi, selector.ControlPlayListDifficultyModeItemList);
    engine::Button& change = OptionButton("ButtonChangeMode", bar, {-205, 0}, {44, 44}, "");
    selector.ButtonChangeMode = &change;
    selector.ImageThumb = &OptionImage("ImageThumb", change.GetGameObject(), {-10, 0}, {14, 24}, engine::Color::White());
    selector.ImageMulti = &OptionImage("ImageMulti", change.GetGameObject(), {10, 0}, {14, 24}, engine::Color::White());
    selector.FingerModeHandle = &OptionImage("FingerModeHandle", change.GetGameObject(), {-10, -18}, {14, 4}, kOptionMark)
                                     .GetGameObject()
                                     .GetTransform();
    selector.FriendDifficultyMarker = &OptionMark("FriendDifficultyMarker", bar, {0, 24}, {10, 10}).GetTransform();
    selector.FriendFingerModeMarker = &OptionMark("FriendFingerModeMarker", bar, {-205, 24}, {10, 10}).GetTransform();
    popup.ControlPlayListDifficultyMode = &selector;
}

void BuildOptionReady(engine::GameObject& right, PopupGlobalPlayOption2& popup) {
    engine::Image& image = OptionImage("ControlPlayListReady", right, {120, -200}, {260, 90}, engine::Color::FromBytes(230, 90, 140, 255));
    engine::GameObject& object = image.GetGameObject();
    auto& ready = object.AddComponent<ControlPlayListReady>();
    ready.ButtonReady = &object.AddComponent<engine::Button>();
    ready.ButtonReady->targetGraphic = &image;
    ready.ImageReady = &image;
    ready.ImageReadyTitle = &OptionImage("ImageReadyTitle", object, {0, 0}, {160, 40}, engine::Color::White());
    ready.ImageReadyTitle->raycastTarget = false;
    ready.ImageLunatic = &OptionImage("ImageLunatic", object, {0, 0}, {260, 90}, engine::Color::FromBytes(255, 255, 255, 0));
    ready.ImageLunatic->raycastTarget = false;
    // The title pictures are not drawn yet: the word stands over the button, after the lunatic overlay.
    CRichText& label = OptionLabel("Label", object, {0, 0}, {200, 50}, 28, "scene.playlist.play");
    label.color = kOptionReadyLabel;
    ready.ObjectAdMark = &OptionMark("ObjectAdMark", object, {-110, 35}, {24, 16});
    ready.ObjectCancel = &OptionMark("ObjectCancel", object, {110, 35}, {24, 16});
    ready.ObjectCostGroup = &BuildCostSlots(object, ready.CostSlots);
    ready.ControlPlayEventToggle = &BuildEventToggle(right);
    popup.ControlPlayListReady = &ready;
}

// Built first, so that it lies under every other part.
void BuildOptionBackdrop(engine::GameObject& root, ControlPopupGlobalPlayOption2UI& ui) {
    engine::Image& backdrop = OptionImage("ControlPlayListBG", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(18, 20, 44, 255));
    engine::RectTransformOf(backdrop.GetGameObject())->Stretch();
    backdrop.raycastTarget = false;
    auto& bg = backdrop.GetGameObject().AddComponent<ControlPlayListBG>();
    using Look = ControlPlayListBG::AnimationLunaticType;
    std::vector<std::string> looks;
    for (int32_t look = 0; look <= static_cast<int32_t>(Look::CTR_PLAYLISTBG_LUNATIC_CLOSE); ++look)
        looks.push_back(ControlPlayListBG::ClipName(static_cast<Look>(look)));
    bg.AnimationController = &OptionAnimated(backdrop.GetGameObject(), looks, "Image", "color.r", 0.07f, 0.5f);
    bg.ParticleDefault = &Child("ParticleDefault", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    bg.ParticleLunatic = &Child("ParticleLunatic", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    ui.ControlPlayListBG = &bg;
}

void BuildOptionLunaticIcon(engine::GameObject& right, ControlPopupGlobalPlayOption2UI& ui) {
    // Above the option buttons, clear of the customise shortcuts.
    engine::Button& lunatic = OptionButton("ControlLunaticIcon", right, {200, 150}, {120, 56}, "scene.playlist.lunatic");
    auto& icon = lunatic.GetGameObject().AddComponent<ControlLunaticIcon>();
    icon.Button = &lunatic;
    using Type = ControlLunaticIcon::AnimationLunaticType;
    icon.AnimationController = &OptionAnimated(lunatic.GetGameObject(),
                                               {ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_ON),
                                                ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_OFF)},
                                               "Image", "color.r", 0.47f, 0.95f);
    icon.ObjectShine = &OptionMark("ObjectShine", lunatic.GetGameObject(), {50, 22}, {16, 16});
    ui.ControlLunaticIcon = &icon;
}

void BuildOptionTrackRow(engine::GameObject& left, ControlPopupGlobalPlayOption2UI& ui) {
    engine::GameObject& row = OptionImage("ControlPlayListItem", left, {0, 220}, {460, 84}, engine::Color::FromBytes(60, 66, 120, 245))
                                  .GetGameObject();
    auto& item = row.AddComponent<ControlPlayListItem>();
    item.TextTitle = &OptionText("Title", row, {-40, 12}, {320, 34}, 22);
    item.TextArtist = &OptionText("Artist", row, {-40, -18}, {320, 26}, 16);
    item.TextLevel = &OptionText("Level", row, {180, 0}, {90, 50}, 24);
    item.ObjectLock = &OptionMark("Lock", row, {130, 0}, {18, 18});
    ui.ControlPlayListItem = &item;
    // A course shows its astral bonus in the track row's place.
    engine::GameObject& bonus = OptionImage("ControlAstralBonusUI", left, {0, 220}, {460, 84}, engine::Color::FromBytes(60, 66, 120, 245))
                                    .GetGameObject();
    ui.ControlAstralBonusUI = &bonus.AddComponent<ControlAstralBonusUI>();
    bonus.SetActive(false);
}

void BuildGlobalPlayOption(engine::GameObject& root, PopupGlobalPlayOption2& popup) {
    OptionLayout layout = BuildOptionLayout(root);
    ControlPopupGlobalPlayOption2UI& ui = *layout.UI;
    TakeOptionLayout(layout, popup);
    BuildOptionTrackRow(*layout.Left, ui);
    BuildOptionSelector(*layout.Left, popup);
    BuildOptionReady(*layout.Right, popup);
    BuildOptionBlocker(root, ui);
}

}  // namespace

OptionLayout BuildOptionLayout(engine::GameObject& root) {
    OptionLayout layout;
    auto& ui = root.AddComponent<ControlPopupGlobalPlayOption2UI>();
    layout.UI = &ui;
    BuildOptionBackdrop(root, ui);
    engine::GameObject& left = Child("Left", root, {-320, 0}, {520, 600});
    engine::GameObject& right = Child("SCENE_PLAYLIST_RIGHT", root, {320, 0}, {560, 600});
    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-580, 300}, {100, 80});
    layout.Left = &left;
    layout.Right = &right;
    for (const auto type : {PopupGlobalPlayOption2::AnimationUIType::SCENE_PLAYLIST_RIGHT, PopupGlobalPlayOption2::AnimationUIType::CTR_BACKBUTTON})
        ui.AnimationUiContorller.emplace_back(&OptionAnimated(type == PopupGlobalPlayOption2::AnimationUIType::CTR_BACKBUTTON ? back : right,
                                                              {PopupGlobalPlayOption2::AnimationUIName(type)}, "Transform",
                                                              "localScale.x", 0.0f, 1.0f));
    BuildOptionLunaticIcon(right, ui);
    ui.RectCharacter = &Child("RectCharacter", left, {0, -120}, {400, 400});
    BuildOptionWidgets(right, layout);
    ui.ButtonSuggestionOption = &OptionButton("ButtonSuggestionOption", right, {-150, -160}, {220, 40}, "popup.globalplayoption.presets");
    layout.ControlAstralBoost = &BuildControlAstralBoost(right);
    ui.ButtonBack = &OptionButton("ButtonBack", back, {0, 0}, {100, 80}, "popup.globalplayoption.back");
    return layout;
}

void BuildOptionBlocker(engine::GameObject& root, ControlPopupGlobalPlayOption2UI& ui) {
    engine::Image& blocker = OptionImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    ui.ControlPreventTouch = &blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
}

void BuildModeItems(engine::GameObject& thumb, engine::GameObject& multi, std::vector<engine::Ref<ControlPlayListDifficultyModeItem>>& items) {
    int32_t places[2] = {0, 0};
    for (int32_t mode = 0; mode <= PlayListHelper::TrackMaxMode; ++mode) {
        const bool isThumb = PlayListHelper::IsThumbByMode(mode);
        int32_t& place = places[isThumb ? 0 : 1];
        engine::Button& button = OptionButton(("Mode" + std::to_string(mode)).c_str(), isThumb ? thumb : multi,
                                              {-150.0f + 100.0f * static_cast<float>(place++), 0}, {92, 40}, "");
        auto& item = button.GetGameObject().AddComponent<ControlPlayListDifficultyModeItem>();
        item.Button = &button;
        item.Image = &OptionImage("Image", button.GetGameObject(), {0, -16}, {84, 4}, engine::Color::White());
        item.Image->raycastTarget = false;
        item.TextTitle = &OptionText("Title", button.GetGameObject(), {0, 2}, {92, 30}, 16);
        item.ObjectLockLevel = &OptionMark("LockLevel", button.GetGameObject(), {38, 14}, {10, 10});
        item.ObjectLockUnPurchased = &OptionMark("LockUnPurchased", button.GetGameObject(), {38, -14}, {10, 10});
        items.emplace_back(&item);
    }
}

engine::GameObject& BuildCostSlots(engine::GameObject& parent, std::vector<ControlPlayListReady::CostSlot>& slots) {
    engine::GameObject& costs = Child("ObjectCostGroup", parent, {0, -60}, {260, 24});
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject& slot = Child(("Cost" + std::to_string(i)).c_str(), costs, {-80.0f + 80.0f * static_cast<float>(i), 0}, {76, 24});
        slots.push_back({&slot, &OptionImage("Icon", slot, {-26, 0}, {20, 20}, engine::Color::White()),
                         &OptionText("Amount", slot, {10, 0}, {50, 24}, 16)});
        slot.SetActive(false);
    }
    return costs;
}

ControlPlayEventToggle& BuildEventToggle(engine::GameObject& right) {
    // Below the presets button, clear of it.
    engine::Image& toggleImage = OptionImage("ControlPlayEventToggle", right, {-120, -216}, {180, 60}, kOptionPanel);
    engine::GameObject& toggleObject = toggleImage.GetGameObject();
    auto& toggle = toggleObject.AddComponent<ControlPlayEventToggle>();
    toggle.ObjectMain = &toggleObject;
    toggle.ObjectOn = &OptionMark("ObjectOn", toggleObject, {-60, 0}, {24, 24});
    toggle.ObjectOff = &OptionMark("ObjectOff", toggleObject, {-60, 0}, {24, 24});
    toggle.ObjectPointBonus = &OptionMark("ObjectPointBonus", toggleObject, {60, 20}, {24, 14});
    CRichText& label = ChildText("Label", toggleObject, {16, 0}, {130, 44}, 18);
    label.m_IsLocalizationEntry = true;
    label.m_LocalizationEntryKey = "popup.globalplayoption.eventplay";
    toggle.ButtonToggle = &toggleObject.AddComponent<engine::Button>();
    toggle.ButtonToggle->targetGraphic = &toggleImage;
    return toggle;
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupGlobalPlayOption2>(registry, BuildGlobalPlayOption,
                                                                VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupPatternModeSelect>(registry, BuildPatternModeSelect);
    PopupManager::RegisterPopupTemplate<PopupRestrictionModeSelect>(registry, BuildRestrictionModeSelect);
    PopupManager::RegisterPopupTemplate<PopupNoteSpeed2>(registry, BuildNoteSpeed);
    PopupManager::RegisterPopupTemplate<PopupNoteSkin>(registry, BuildNoteSkin);
    PopupManager::RegisterPopupTemplate<PopupSuggestionOption>(registry, BuildSuggestionOption);
    PlaySync::RegisterTemplates(registry);
}

}  // namespace Tonvale::PlayOptions
