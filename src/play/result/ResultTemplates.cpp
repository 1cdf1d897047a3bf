/*
 * Builds the play result screen in code: the builders create child objects with set places and
 * sizes, add components and store references to the parts in the component that uses them.
 * BuildResultScene assembles the whole screen and passes on an inactive object that holds the
 * reward slot template. The ResultWidgetHelper functions let other screens reuse the reward strip,
 * the experience panel and the exp orb through plain engine::Component references, which are cast
 * back to the real type where they come in. RegisterTemplates ties the scene and the popup to
 * their builders.
 */
#include "play/result/ResultTemplates.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "play/result/ControlExpEnergy.h"
#include "play/result/ControlExperience.h"
#include "play/result/ControlExperoenceItem.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "play/result/PopupAdPlayResultStore.h"
#include "play/result/ResultWidgetHelper.h"
#include "models/play/Exp.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::PlayResult {

namespace {

// The reveal: the grade counts one after another, the rate, the rank, the record mark, the character and
// the rewards; the hooks are the scene's.
constexpr std::string_view kResultRevealClip = R"({"name": "SCENE.result3", "length": 2.0, "wrapMode": "once",
 "events": [
  {"time": 0.10, "function": "TextCountEvent", "int": 0}, {"time": 0.15, "function": "TextCountEvent", "int": 1},
  {"time": 0.20, "function": "TextCountEvent", "int": 2}, {"time": 0.25, "function": "TextCountEvent", "int": 3},
  {"time": 0.30, "function": "TextCountEvent", "int": 4}, {"time": 0.35, "function": "TextCountEvent", "int": 5},
  {"time": 0.40, "function": "TextCountEvent", "int": 6}, {"time": 0.50, "function": "RateCounting"},
  {"time": 0.55, "function": "TextCountEvent", "int": 8}, {"time": 0.60, "function": "TextCountEvent", "int": 9},
  {"time": 0.70, "function": "TextCountEvent", "int": 7}, {"time": 1.20, "function": "SoundEffectRank"},
  {"time": 1.40, "function": "SoundEffectNewRecored"}, {"time": 1.50, "function": "CharacterMove"},
  {"time": 1.80, "function": "RewardAnim"}]})";

// The clear types' words and colours, by end state: failed, then clear, risk clear, full combo and all perfect.
struct ResultStateLook {
    // Null for a state without a word; its ribbon is then built bare.
    const char* labelKey;
    engine::Color colour;
};
// The position is the state's number: 0 is failed, 3 is clear, 6 is all perfect. Entries 1 and 2
// carry nothing, yet they still produce an image each, because dropping them would shift the later
// ones in scene.ImageResults.
const ResultStateLook kResultStates[] = {{"result.state.failed", UI::Palette::Danger},  {nullptr, {}}, {nullptr, {}},
                                         {"result.state.clear", UI::Palette::Tide},     {"result.state.riskclear", UI::Palette::Ember},
                                         {"result.state.fullcombo", UI::Palette::Mint}, {"result.state.perfectclear", UI::Palette::Gold}};
// The judgements' captions and colours, in the grade rows' order.
struct ResultGradeLook {
    const char* captionKey;
    engine::Color colour;
};
// The rule sets' pictures: risk, full combo, all perfect.
struct RuleIcon {
    std::string_view icon;
};
// The order here becomes the order of parts.RectMode, so position 0 is risk; inserting a picture
// in the middle would renumber those after it.
constexpr RuleIcon kRuleIcons[] = {{"sprite/icon/rule_risk"}, {"sprite/icon/rule_allcombo"}, {"sprite/icon/rule_allperfect"}};
// BuildResultScene reads this by row number for four rows, in step with the first four entries of
// its `names`; a shorter table would be read past its end.
const ResultGradeLook kResultGrades[] = {{"caption.perfect", UI::Palette::Gold}, {"caption.great", UI::Palette::Mint},
                                         {"caption.good", UI::Palette::Sky},     {"caption.miss", UI::Palette::Danger}};

// Images made here let touches through, so decoration can lie over a button without swallowing its
// presses. A part that has to catch touches turns raycastTarget on again, as ImageBlind does.
UI::CImage& ResultImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    auto& image = UI::Child(name, parent, at, size).AddComponent<UI::CImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

UI::CRichText& ResultText(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, UI::TextRole role,
                          engine::Color colour = UI::Palette::Text) {
    return UI::ChildText(name, parent, at, size, role, colour);
}

UI::CButton& ResultButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const char* key,
                          UI::ButtonStyle style) {
    return UI::ChildButton(name, parent, at, size, key, style);
}

// A caption from the localisation table, on the left of its line.
UI::CRichText& ResultCaption(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const char* key,
                             engine::Color colour = UI::Palette::Mist, UI::TextRole role = UI::TextRole::Label) {
    UI::CRichText& caption = UI::ChildCaption(name, parent, at, size, key, role);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    caption.color = colour;
    return caption;
}

// A frame of the theme tinted `colour`, for the screen's smaller parts.
UI::CImage& ResultFrame(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                        std::string_view frame = "sprite/ui/frame_small") {
    UI::CImage& image = ResultImage(name, parent, at, size, colour);
    UI::Theme::ApplyFrame(image, {frame, colour, UI::Palette::Text});
    return image;
}

// The transform is dereferenced unchecked, so this relies on UI::Child giving the object a
// RectTransform.
engine::RectTransform& ResultRect(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    return *engine::RectTransformOf(UI::Child(name, parent, at, size));
}

// One reward slot of the strip: its frame, icon and amount.
void BuildResultRewardSlot(engine::GameObject& root) {
    // The root isn't made by UI::Child, so it gets its RectTransform and size here. The strip's
    // layout leaves sizes alone, so 96 by 96 is what a copy keeps in the row.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({96, 96});
    auto& slot = root.AddComponent<UI::ControlItem>();
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    UI::Theme::ApplyItemSlot(*slot.ImageBackground);
    engine::GameObject& picture = UI::Child("Picture", root, {0, 6}, {96, 96});
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = ResultImage("Icon", picture, {0, 0}, {UI::ControlItem::MaxSize, UI::ControlItem::MaxSize}, engine::Color::White());
    // The loader sits on Picture while the image sits on its child Icon; this reference joins the
    // two.
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ResultText("TextAmount", root, {0, -36}, {96, 22}, UI::TextRole::Label);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
    // At y 40 and 24 high the badges reach up to 52, slightly over the slot's top edge at 48.
    engine::GameObject& badges = UI::Child("CTR_BonusEffect", root, {0, 40}, {96, 24});
    slot.CTR_BonusEffect = &badges.AddComponent<UI::ControlBonusEffect>();
}

// Builds the panel and the strip as siblings under `parent`, not one inside the other: the panel
// is centred at y -196 and the strip at -212, 16 lower, which leaves room for the caption. The
// slot template goes under `templates`, which the caller has to keep inactive, or the bare
// template would be on show. Only the strip is returned; BuildRewardBox finds the panel by its
// name.
UI::ControlScrollRewardItemSimple& BuildRewardStrip(engine::GameObject& parent, engine::GameObject& templates) {
    engine::GameObject& panel = UI::ChildPanel("RewardsPanel", parent, {380, -196}, {400, 150}, UI::PanelStyle::Screen).GetGameObject();
    // The caption rides the panel's top edge, so a panel that widens with its rewards keeps it inside.
    engine::RectTransform& caption = *engine::RectTransformOf(ResultCaption("RewardsCaption", panel, {0, 56}, {360, 24}, "caption.rewards").GetGameObject());
    // Anchored across the panel's top edge, the caption's width is the panel's minus 40: 400 gives
    // the 360 it was created with, and a panel widened to 600 would give 560.
    caption.SetAnchorMin({0, 1});
    caption.SetAnchorMax({1, 1});
    caption.SetSizeDelta({-40, 24});
    // The panel is 150 high, so its top is 75 above the centre; 19 below that is 56, the height at
    // which the caption was created.
    caption.SetAnchoredPosition({0, -19});
    engine::GameObject& object = UI::Child("ControlScrollRewardItemSimple", parent, {380, -212}, {340, 110});
    auto& strip = object.AddComponent<UI::ControlScrollRewardItemSimple>();
    engine::GameObject& row = UI::Child("RectParent", object, {0, 0}, {340, 110});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // With control and expansion off, the row only places its children and leaves their sizes.
    // Three slots of 96 with spacing 12 take 3 * 96 + 2 * 12 = 312 of the 340 units, while four
    // would take 420 and run over both ends.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    strip.RectParent = engine::RectTransformOf(row);
    // A child of the row itself and as large as a slot, so once shown it takes a slot's place in
    // the layout. It starts hidden; the strip turns it on when there are more rewards than
    // MaxItemCount allows.
    UI::CButton& showAll = ResultButton("ButtonShowAllItems", row, {0, 0}, {96, 96}, "scene.result.showall", UI::ButtonStyle::Secondary);
    strip.ButtonShowAllItems = &showAll;
    strip.RectShowAllItems = engine::RectTransformOf(showAll.GetGameObject());
    showAll.GetGameObject().SetActive(false);
    // The strip makes a copy of this object for a reward and activates the copy, so the template
    // itself can stay under an inactive parent.
    auto slot = engine::Build("ControlItem", BuildResultRewardSlot, &templates);
    strip.ControlItemTemplate = slot->GetComponent<UI::ControlItem>();
    return strip;
}

// The background, the button and the card all hang under ImageBG, so moving that one transform
// carries the whole panel while the outer object keeps its place. The card is a
// ControlExperoenceItem with its own set of references; the panel reaches it through Item.
UI::ControlExperience& BuildExperience(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlExperience", parent, {490, 100}, {300, 200});
    auto& panel = object.AddComponent<UI::ControlExperience>();
    UI::CImage& background = ResultImage("ImageBG", object, {UI::ControlExperience::MoveAnchorPositionX, 0}, {300, 200}, engine::Color::White());
    UI::Theme::ApplyPanel(background, UI::PanelStyle::Screen);
    panel.ImageBG = background.GetRectTransform();
    engine::GameObject& bg = background.GetGameObject();
    // The background reaches from -150 to 150 and the button from -190 to -150, so it forms a tab
    // outside the left edge that moves along with the panel.
    panel.ButtonOnOff = &ResultButton("ButtonOnOff", bg, {-170, 0}, {40, 120}, "", UI::ButtonStyle::Secondary);
    UI::CImage& arrow = ResultImage("ImageArrow", panel.ButtonOnOff->GetGameObject(), {0, 0}, {24, 24}, engine::Color::White());
    arrow.SetSprite(UI::Theme::Picture("sprite/icon/back"));
    arrow.preserveAspect = true;
    panel.ImageArrow = arrow.GetRectTransform();
    ResultCaption("ExperienceCaption", bg, {10, 80}, {260, 24}, "caption.experience");
    engine::GameObject& card = UI::Child("ControlExperoenceItem", bg, {0, 0}, {280, 180});
    auto& item = card.AddComponent<UI::ControlExperoenceItem>();
    item.ImageIcon = &ResultImage("ImageIcon", card, {-90, 20}, {72, 72}, engine::Color::White());
    item.ImageIcon->SetSprite(UI::Theme::Picture("sprite/itemicon/itemicon_character.exp"));
    item.ImageIcon->preserveAspect = true;
    item.TextTitle = &ResultText("TextTitle", card, {40, 40}, {180, 30}, UI::TextRole::Label);
    UI::CImage& barBack = ResultFrame("ImageExpBack", card, {0, -30}, {240, 16}, UI::Palette::Ink.WithAlpha(0.8f), "sprite/ui/frame_pill");
    // At 236 by 12 inside the 240 by 16 back, the bar leaves a rim of 2 on every side.
    UI::CImage& bar = ResultImage("ImageExp", barBack.GetGameObject(), {0, 0}, {236, 12}, UI::Palette::Sky);
    bar.SetSprite(UI::Theme::Picture("sprite/ui/bar"));
    // A filled image is cut off at its fill amount, so progress can be shown without resizing the
    // bar or squeezing its picture.
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    item.ImageExp = &bar;
    item.TextExp = &ResultText("TextExp", card, {-40, -60}, {160, 26}, UI::TextRole::Label);
    item.TextPercent = &ResultText("TextPercent", card, {90, -60}, {80, 26}, UI::TextRole::Label, UI::Palette::Sky);
    // The pill and the arrow share this parent, so one switch of RectLevelUp shows or hides the
    // whole mark, while ImageUp and ImageUpArrow can still be moved separately.
    engine::GameObject& levelUp = UI::Child("RectLevelUp", card, {90, 30}, {60, 60});
    item.RectLevelUp = engine::RectTransformOf(levelUp);
    item.ImageUp = ResultFrame("ImageUp", levelUp, {0, 0}, {50, 24}, UI::Palette::Gold).GetRectTransform();
    UI::CImage& upArrow = ResultImage("ImageUpArrow", levelUp, {0, 24}, {22, 22}, UI::Palette::Gold);
    upArrow.SetSprite(UI::Theme::Picture("sprite/icon/speed"));
    upArrow.preserveAspect = true;
    item.ImageUpArrow = upArrow.GetRectTransform();
    item.CTR_BonusEffect = &UI::Child("CTR_BonusEffect", card, {0, 80}, {200, 24}).AddComponent<UI::ControlBonusEffect>();
    // The button covers the whole 280 by 180 card. Its image is made clear and not removed,
    // because the image is what catches the presses, and as first sibling it lies beneath the
    // card's parts. The pictures above it come from ResultImage and so let the touches through to
    // it.
    item.ButtonGoConstellation = &ResultButton("ButtonGoConstellation", card, {0, 0}, {280, 180}, "", UI::ButtonStyle::Secondary);
    item.ButtonGoConstellation->GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    item.ButtonGoConstellation->GetGameObject().SetAsFirstSibling();
    panel.Item = &item;
    return panel;
}

// Builds the full set of parts side by side in one row: the lunatic frame, nine difficulty frames,
// three rule frames and the level. Nothing is hidden here; the references go to
// DifficultyMarkHelper together in one struct.
engine::Component& BuildDifficultyMark(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlDifficultyMark", parent, {-420, 30}, {220, 40});
    engine::Component& mark = DifficultyMarkHelper::AddMark(object);
    DifficultyMarkParts parts;
    parts.LayoutGroup = &object.AddComponent<engine::HorizontalLayoutGroup>();
    parts.LayoutGroup->spacing = 4;
    // The frames' differing widths, 36, 110 and 48, have to survive the layout, so the group may
    // place its children but not resize them.
    parts.LayoutGroup->childControlWidth = parts.LayoutGroup->childControlHeight = false;
    parts.LayoutGroup->childForceExpandWidth = parts.LayoutGroup->childForceExpandHeight = false;
    // The position is left at zero here and for the other frames, because the layout group sets
    // it.
    UI::CImage& lunatic = ResultFrame("RectLunatic", object, {}, {36, 36}, engine::Color::FromBytes(120, 40, 80, 255));
    UI::ChildIcon("Icon", lunatic.GetGameObject(), {0, 0}, {28, 28}, "sprite/icon/lunatic");
    parts.RectLunatic = lunatic.GetRectTransform();
    for (int32_t mode = 0; mode < 9; ++mode) {
        // Runs from blue to orange: mode 0 gives (60, 120, 220), mode 4 gives (140, 120, 140) and
        // mode 8 gives (220, 120, 60). More modes would need a smaller step: mode 10 would make
        // red 260, which wraps to 4 in a byte.
        const engine::Color color = engine::Color::FromBytes(static_cast<uint8_t>(60 + mode * 20), 120, static_cast<uint8_t>(220 - mode * 20), 255);
        UI::CImage& frame = ResultFrame("RectDifficulty", object, {}, {110, 36}, color);
        // The chart's difficulty in its name, as the song list writes it.
        if (static_cast<size_t>(mode) < UI::SceneResult3::Difficulty.size()) {
            // The check above guards the lookup, as Difficulty may hold fewer names than there are
            // modes; a frame beyond them stays without text.
            UI::CRichText& name = ResultText("Name", frame.GetGameObject(), {0, 0}, {104, 32}, UI::TextRole::Label);
            name.fontStyle = engine::FontStyle::Bold;
            name.SetText(std::string(UI::SceneResult3::Difficulty[static_cast<size_t>(mode)]));
        }
        // Pushed whether or not the frame got a name, so the position in RectDifficulty equals the
        // mode number.
        parts.RectDifficulty.push_back(frame.GetRectTransform());
    }
    for (const RuleIcon& rule : kRuleIcons) {
        UI::CImage& frame = ResultFrame("RectMode", object, {}, {36, 36}, UI::Palette::Raised);
        UI::ChildIcon("Icon", frame.GetGameObject(), {0, 0}, {28, 28}, rule.icon, UI::Palette::Gold);
        parts.RectMode.push_back(frame.GetRectTransform());
    }
    UI::CImage& level = ResultFrame("RectLevel", object, {}, {48, 36}, UI::Palette::Ink);
    parts.RectLevel = level.GetRectTransform();
    UI::CRichText& levelText = ResultText("TextLevel", level.GetGameObject(), {0, 0}, {48, 36}, UI::TextRole::Body);
    levelText.fontStyle = engine::FontStyle::Bold;
    parts.TextLevel = &levelText;
    // Comes after all the building, since the struct is filled step by step above and is complete
    // only here.
    DifficultyMarkHelper::SetParts(mark, parts);
    return mark;
}

UI::ControlUserProfile& BuildResultProfile(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlUserProfile", parent, {-420, 306}, {400, 72});
    UI::Theme::ApplyPanel(object.AddComponent<engine::Image>(), UI::PanelStyle::Bar);
    auto& profile = object.AddComponent<UI::ControlUserProfile>();
    // The icon of 56 and the border of 64 share a centre, which leaves a rim of 4. The border
    // spans x -196 to -132, just inside the bar's left end at -200. Icon, border and title are
    // bare rects without a picture or text of their own.
    profile.RectIcon = &ResultRect("RectIcon", object, {-164, 0}, {56, 56});
    profile.RectBorder = &ResultRect("RectBorder", object, {-164, 0}, {64, 64});
    profile.RectTitle = &ResultRect("RectTitle", object, {-48, -20}, {160, 22});
    profile.TextNickname = &ResultText("TextNickname", object, {-49, 10}, {150, 30}, UI::TextRole::Body);
    profile.TextNickname->fontStyle = engine::FontStyle::Bold;
    profile.TextNickname->alignment = engine::TextAnchor::MiddleLeft;
    // The two ratings with their caption.
    UI::SizedToFit(ResultCaption("RatingCaption", object, {68, 0}, {70, 22}, "caption.rating", UI::Palette::Mist, UI::TextRole::Caption), 9);
    // The two rating rows are 26 high at y 14 and -14, so they span 1 to 27 and -27 to -1, with a
    // gap of 2. The text and the mark are children of their rect, so hiding one rect removes that
    // rating as a whole.
    profile.RectThumbAstralRating = &ResultRect("RectThumbAstralRating", object, {150, 14}, {90, 26});
    profile.TextThumbAstralRating = &ResultText("TextThumbAstralRating", profile.RectThumbAstralRating->GetGameObject(), {0, 0}, {90, 26},
                                                UI::TextRole::Label);
    profile.RectMultiAstralRating = &ResultRect("RectMultiAstralRating", object, {150, -14}, {90, 26});
    profile.TextMultiAstralRating = &ResultText("TextMultiAstralRating", profile.RectMultiAstralRating->GetGameObject(), {0, 0}, {90, 26},
                                                UI::TextRole::Label);
    // Each rating after its finger mode's mark.
    UI::ChildIcon("ImageFingerMode", profile.RectThumbAstralRating->GetGameObject(), {-36, 0}, {18, 18},
                  UI::ControlUserProfile::ThumbRatingMark);
    UI::ChildIcon("ImageFingerMode", profile.RectMultiAstralRating->GetGameObject(), {-36, 0}, {18, 18},
                  UI::ControlUserProfile::MultiRatingMark);
    return profile;
}

// Returns the slider for the caller to store and also writes scene.SliderHPGradient, since the
// return value can't carry the gradient as well.
engine::Slider& BuildHpSlider(engine::GameObject& parent, UI::SceneResult3& scene) {
    // Between the clear ribbon and the bar, touching neither.
    ResultCaption("HpCaption", parent, {35, 82}, {50, 22}, "caption.hp");
    UI::CImage& background = ResultFrame("SliderHP", parent, {170, 82}, {220, 20}, UI::Palette::Ink.WithAlpha(0.8f), "sprite/ui/frame_pill");
    auto& slider = background.GetGameObject().AddComponent<engine::Slider>();
    // The slider sizes its fill through the fill's anchors inside this area. Stretch makes the
    // area follow the background, and the zero size delta below adds nothing beyond the anchors,
    // so value 0 gives no width and value 1 the full 220.
    engine::GameObject& area = UI::Child("Fill Area", background.GetGameObject(), {0, 0}, {0, 0});
    engine::RectTransformOf(area)->Stretch();
    UI::CImage& fill = ResultFrame("Fill", area, {0, 0}, {0, 0}, engine::Color::White(), "sprite/ui/frame_pill");
    fill.GetRectTransform()->SetSizeDelta({});
    slider.fillRect = fill.GetRectTransform();
    auto& gradient = fill.GetGameObject().AddComponent<engine::UiGradient>();
    gradient.direction = engine::UiGradient::Direction::Vertical;
    scene.SliderHPGradient = &gradient;
    slider.SetNormalizedValue(0.0f);
    return slider;
}

// Children are added from back to front: backdrop, character pivot, panels with their texts,
// buttons, then overlays. A later sibling lies over an earlier one, so a new part has to be
// inserted at the depth it should have. Positions are measured from the centre of a 1280 by 720
// layout.
void BuildResultScene(engine::GameObject& root, UI::SceneResult3& scene) {
    engine::RectTransformOf(root)->Stretch();
    root.AddComponent<engine::Image>().color = UI::Palette::Night;
    engine::Image& sky = UI::ChildIcon("Sky", root, {0, 0}, {1280, 720}, "sprite/lobby/backdrop", UI::Palette::Mist);
    // The picture has to fill its whole box; keeping its own proportions could leave uncovered
    // strips at the edges.
    sky.preserveAspect = false;
    auto& cover = sky.GetGameObject().AddComponent<ResolutionBackground>();
    cover.CheckX = cover.CheckY = true;
    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    // Switched off before anything is built under it, so the reward slot template that
    // BuildRewardStrip puts here never appears by itself.
    templates.SetActive(false);

    engine::GameObject& backgroundObject = UI::Child("ControlBackground", root, {0, 0}, {1280, 720});
    scene.ControlBackground = &backgroundObject.AddComponent<UI::ControlBackgroundGenerator>();
    scene.RectCharacterPivot = &ResultRect("RectCharacterPivot", root, {380, 40}, {400, 600});

    // The track: its cover in a card, the pack, title and artist beside it, its chart under it.
    UI::ChildPanel("TrackPanel", root, {-420, 130}, {400, 270}, UI::PanelStyle::Screen);
    // The frame of 168 around the cover of 152 leaves a border of 8. The cover is a RawImage,
    // which takes a texture and not a sprite.
    UI::CImage& coverFrame = ResultFrame("CoverFrame", root, {-530, 160}, {168, 168}, UI::Palette::Raised, "sprite/ui/frame");
    engine::GameObject& coverObject = UI::Child("ImageCover", coverFrame.GetGameObject(), {0, 0}, {152, 152});
    scene.ImageCover = &coverObject.AddComponent<engine::RawImage>();
    scene.ControlPackIconLoader = &UI::Child("ControlPackIconLoader", root, {-600, 230}, {40, 40}).AddComponent<UI::ControlPackIconLoader>();
    scene.TextPackTitle = &ResultText("TextPackTitle", root, {-330, 222}, {180, 24}, UI::TextRole::Caption, UI::Palette::Mist);
    scene.TextTitle = &ResultText("TextTitle", root, {-330, 190}, {180, 40}, UI::TextRole::Heading);
    // A long title shrinks to fit its 180 by 40 box, starting from the heading size and going no
    // lower than the label size.
    scene.TextTitle->resizeTextForBestFit = true;
    scene.TextTitle->resizeTextMinSize = UI::Theme::FontSize(UI::TextRole::Label);
    scene.TextTitle->resizeTextMaxSize = UI::Theme::FontSize(UI::TextRole::Heading);
    scene.TextArtist = &ResultText("TextArtist", root, {-330, 158}, {180, 28}, UI::TextRole::Label, UI::Palette::Mist);
    // The three boxes are centred at x -330 and are 180 wide, so with left alignment the lines
    // start together at -420, which is 26 to the right of the cover frame's edge at -446.
    for (UI::CRichText* line : {scene.TextPackTitle.Get(), scene.TextTitle.Get(), scene.TextArtist.Get()}) line->alignment = engine::TextAnchor::MiddleLeft;
    scene.ControlDifficultyMark = &BuildDifficultyMark(root);

    // The rank's medallion, the clear type's ribbon with its word, the rate with its caption, the record mark.
    scene.ImageRank = &ResultImage("ImageRank", root, {-120, 175}, {130, 130}, engine::Color::White());
    scene.ImageRank->preserveAspect = true;
    // The pictures rank_0 to rank_9 are added in order, so a rank's number is its position in
    // SpriteRanks. SpriteAllMiss uses the same picture as rank 0.
    for (int32_t rank = 0; rank < 10; ++rank) scene.SpriteRanks.push_back(UI::Theme::Picture("sprite/rank/rank_" + std::to_string(rank)));
    scene.SpriteAllMiss = UI::Theme::Picture("sprite/rank/rank_0");
    // The seven ribbons are stacked at one place and start inactive, so a result is shown by
    // turning on the one at the state's index. With two of them on, their words would be printed
    // over each other.
    for (const ResultStateLook& state : kResultStates) {
        UI::CImage& image = ResultImage("ImageResult", root, {-120, 82}, {210, 44}, state.colour);
        image.SetSprite(UI::Theme::Picture("sprite/result/ribbon"));
        // Sliced keeps the ribbon's ends in shape while its middle stretches to the width of 210.
        image.type = engine::Image::Type::Sliced;
        if (state.labelKey) {
            UI::CRichText& word = UI::ChildCaption("Word", image.GetGameObject(), {0, 2}, {180, 40}, state.labelKey, UI::TextRole::Body);
            word.color = UI::Palette::Text;
            word.fontStyle = engine::FontStyle::Bold;
        }
        image.GetGameObject().SetActive(false);
        scene.ImageResults.push_back(&image);
    }
    // Has the same place and size as the state ribbons but is an object of its own outside
    // ImageResults, so it has to be switched separately and not together with one of them.
    scene.RectAllMiss = &ResultRect("RectAllMiss", root, {-120, 82}, {210, 44});
    UI::Theme::ApplyFrame(scene.RectAllMiss->GetGameObject().AddComponent<engine::Image>(), {"sprite/result/ribbon", UI::Palette::Bloom, UI::Palette::Text});
    UI::ChildCaption("Word", scene.RectAllMiss->GetGameObject(), {0, 2}, {180, 40}, "caption.miss", UI::TextRole::Body).color = UI::Palette::Text;
    scene.RectAllMiss->GetGameObject().SetActive(false);
    ResultCaption("RateCaption", root, {90, 222}, {220, 24}, "caption.accuracy");
    scene.TextRate = &ResultText("TextRate", root, {120, 180}, {280, 64}, UI::TextRole::Display);
    scene.TextRate->alignment = engine::TextAnchor::MiddleLeft;
    scene.ImageNewRecord = &ResultImage("ImageNewRecord", root, {250, 222}, {130, 34}, UI::Palette::Bloom);
    UI::Theme::ApplyFrame(*scene.ImageNewRecord, {"sprite/ui/frame_pill", UI::Palette::Bloom, UI::Palette::Text});
    UI::ChildCaption("Word", scene.ImageNewRecord->GetGameObject(), {0, 0}, {124, 30}, "result.state.newrecord", UI::TextRole::Label).color = UI::Palette::Text;
    scene.ImageNewRecord->GetGameObject().SetActive(false);
    scene.ImageLunaticMark = &ResultFrame("ImageLunaticMark", root, {-590, 30}, {36, 36}, engine::Color::FromBytes(120, 40, 80, 255));
    UI::ChildIcon("Icon", scene.ImageLunaticMark->GetGameObject(), {0, 0}, {28, 28}, "sprite/icon/lunatic");
    scene.SliderHP = &BuildHpSlider(root, scene);

    // The grade rows: perfect, great, good, miss, each with its caption in its judgement's colour; beside
    // them the early and late counts and the longest combo; under them the score and what it gained.
    const char* names[10] = {"TextPerfect", "TextGreat", "TextGood", "TextMiss", "TextPlus", "TextMinus", "TextMaxCombo",
                             "TextRateGain", "TextScore", "TextScoreGain"};
    // The rows are placed from the Grades object and not from the panel. Grades is centred at y
    // -210, 15 above the panel's centre, so the first row at y 60 ends up at -150 on the screen.
    UI::ChildPanel("GradesPanel", root, {-250, -225}, {660, 200}, UI::PanelStyle::Screen);
    engine::GameObject& grades = UI::Child("Grades", root, {-250, -210}, {560, 160});
    // Rows stand 36 apart and are 32 high: y is 60, 24, -12 and -48. The count and the rect of a
    // row are stored at the same position, 0 to 3, in TextCount and RectTextGradeList.
    for (int32_t row = 0; row < 4; ++row) {
        engine::RectTransform& rect = ResultRect("RectTextGrade", grades, {-150, 60.0f - 36.0f * static_cast<float>(row)}, {260, 32});
        scene.RectTextGradeList.push_back(&rect);
        ResultCaption("Caption", rect.GetGameObject(), {-60, 0}, {140, 32}, kResultGrades[row].captionKey, kResultGrades[row].colour,
                      UI::TextRole::Body);
        UI::CRichText& count = ResultText(names[row], rect.GetGameObject(), {60, 0}, {140, 32}, UI::TextRole::Body);
        count.alignment = engine::TextAnchor::MiddleRight;
        count.fontStyle = engine::FontStyle::Bold;
        scene.TextCount.push_back(&count);
    }
    // Fast, slow and the longest combo on the right; the rate's gain beside the rate; score and its gain below.
    const engine::Vector2 extraAt[6] = {{190, 60}, {190, 24}, {190, -12}, {120, 60}, {190, -54}, {190, -84}};
    // Read with i - 4: fast is entry 0 for count 4, and the gained score is entry 5 for count 9.
    // The positions and colours follow the same order, so a new count has to be added to all three
    // tables and to `names`.
    const char* extraCaptions[6] = {"caption.fast", "caption.slow", "caption.maxcombo", "caption.improvement", "caption.score", "caption.gained"};
    const engine::Color extraColours[6] = {UI::Palette::Sky, UI::Palette::Ember, UI::Palette::Mist, UI::Palette::Mist, UI::Palette::Mist,
                                           UI::Palette::Mist};
    // Continues TextCount at 4 to 9, which makes ten entries in the order of `names`. The reveal
    // clip passes the same range, 0 to 9, to TextCountEvent, with 7, the number of the rate's gain
    // here, coming after 8 and 9. Reordering the texts therefore means checking the clip's numbers
    // too.
    for (int32_t i = 4; i < 10; ++i) {
        engine::GameObject& parent = i == 7 ? root : grades;
        // The rate's gain belongs beside the rate, so it alone hangs on the root and has root
        // coordinates; the other five are placed within Grades.
        const engine::Vector2 at = i == 7 ? engine::Vector2{170, 132} : extraAt[i - 4];
        // The caption's box overlaps the count's. For count 4 at x 190 the caption spans 5 to 155
        // and the count 100 to 280; aligning one to the left and the other to the right keeps them
        // apart while both are short.
        ResultCaption("Caption", parent, {at.x - (i == 7 ? 140.0f : 110.0f), at.y}, {i == 7 ? 120.0f : 150.0f, 30}, extraCaptions[i - 4], extraColours[i - 4],
                      i == 7 ? UI::TextRole::Caption : UI::TextRole::Label);
        UI::CRichText& count = ResultText(names[i], parent, at, {180, 30}, i == 8 ? UI::TextRole::Heading : UI::TextRole::Body);
        count.alignment = engine::TextAnchor::MiddleRight;
        count.fontStyle = engine::FontStyle::Bold;
        if (i == 7 || i == 9) count.color = UI::Palette::Mint;
        scene.TextCount.push_back(&count);
    }

    scene.ControlUserProfile = &BuildResultProfile(root);
    scene.ControlExperience = &BuildExperience(root);
    scene.ControlScrollRewardItemSimple = &BuildRewardStrip(root, templates);
    // Centred under the strip, across the reward panel's lower edge at y -271.
    scene.TextRewardAnim = &ResultText("TextRewardAnim", root, {380, -262}, {360, 24}, UI::TextRole::Label, UI::Palette::Gold);
    scene.ControlPerformerEXP = &PerformerEXPHelper::BuildPerformerEXP(root);
    scene.ShareControl = &ResultRect("ShareControl", root, {590, 300}, {60, 60});
    UI::Theme::ApplyFrame(scene.ShareControl->GetGameObject().AddComponent<engine::Image>(), UI::Theme::Look(UI::ButtonStyle::Quiet));
    UI::ChildIcon("Icon", scene.ShareControl->GetGameObject(), {0, 0}, {36, 36}, "sprite/icon/share");

    // Event panels.
    scene.RectAllPlayerCoopEvent = &ResultRect("RectAllPlayerCoopEvent", root, {360, 250}, {300, 80});
    UI::Theme::ApplyPanel(scene.RectAllPlayerCoopEvent->GetGameObject().AddComponent<engine::Image>(), UI::PanelStyle::Card);
    scene.TextCoopPoint = &ResultText("TextCoopPoint", scene.RectAllPlayerCoopEvent->GetGameObject(), {0, 14}, {280, 30}, UI::TextRole::Body);
    scene.TextCoopPointSub = &ResultText("TextCoopPointSub", scene.RectAllPlayerCoopEvent->GetGameObject(), {0, -18}, {280, 24}, UI::TextRole::Label,
                                         UI::Palette::Mist);
    // A child of the coop panel, so it disappears with it; its own switch matters only while the
    // panel is on.
    scene.RectPointBonus2X = &ResultRect("RectPointBonus2X", scene.RectAllPlayerCoopEvent->GetGameObject(), {130, 30}, {40, 24});
    scene.RectAllPlayerCoopEvent->GetGameObject().SetActive(false);
    // Unlike the coop panel above, this part is left active by the builder.
    scene.RectAstralBoost = &ResultRect("RectAstralBoost", root, {360, 180}, {200, 40});
    scene.TextAstralBoostCost = &ResultText("TextAstralBoostCost", scene.RectAstralBoost->GetGameObject(), {0, 0}, {200, 40}, UI::TextRole::Label);

    // Buttons.
    scene.ButtonOK = &ResultButton("ButtonOK", root, {500, -320}, {200, 60}, "word.ok", UI::ButtonStyle::Primary);
    UI::CButton& retry = ResultButton("ButtonRetry", root, {280, -320}, {200, 60}, "word.retry", UI::ButtonStyle::Secondary);
    UI::ChildIcon("Icon", retry.GetGameObject(), {-70, 0}, {28, 28}, "sprite/icon/retry");
    scene.ButtonRetry = &retry;
    scene.ImageRetry = &ResultImage("ImageRetry", root, {280, -320}, {0, 0}, engine::Color::White());
    // ImageRetry is a holder of zero size at the button's own place. With the button under it,
    // moving or hiding the holder carries the button and its icon along, while scene.ButtonRetry
    // still refers to the button itself.
    retry.GetGameObject().SetParent(&scene.ImageRetry->GetGameObject(), true);
    // From this centre the three buttons land at x 60, 280 and 500 on the screen, so buy takes the
    // retry button's place and save takes the OK button's. The two sets can't be used at the same
    // time, which is why this one starts inactive.
    scene.RectADUI = &ResultRect("RectADUI", root, {280, -320}, {660, 70});
    engine::GameObject& ad = scene.RectADUI->GetGameObject();
    scene.ButtonNotRecord = &ResultButton("ButtonNotRecord", ad, {-220, 0}, {200, 60}, "scene.result.notrecord", UI::ButtonStyle::Quiet);
    scene.ButtonBuy = &ResultButton("ButtonBuy", ad, {0, 0}, {200, 60}, "scene.result.buy", UI::ButtonStyle::Gold);
    scene.ButtonSaveRecord = &ResultButton("ButtonSaveRecord", ad, {220, 0}, {200, 60}, "scene.result.saverecordbutton", UI::ButtonStyle::Primary);
    ad.SetActive(false);

    // Overlays.
    scene.ImageBlind = &ResultImage("ImageBlind", root, {0, 0}, {0, 0}, engine::Color::FromBytes(0, 0, 0, 0));
    scene.ImageBlind->GetRectTransform()->Stretch();
    // ResultImage turned this off. The blind has alpha 0 and covers the whole screen, so while
    // active it catches touches even though nothing is seen; left active from the start, it would
    // block the buttons beneath it.
    scene.ImageBlind->raycastTarget = true;
    scene.ImageBlind->GetGameObject().SetActive(false);
    scene.ControlPreventTouch = &UI::Child("ControlPreventTouch", root, {0, 0}, {0, 0}).AddComponent<UI::ControlPreventTouch>();
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    scene.ControlLoading = loading->GetComponent<UI::ControlLoading>();

    auto& animation = root.AddComponent<engine::Animation>();
    // The Animation knows the clip by ClipName, which is passed here, and not by the name inside
    // its JSON, so playing it has to go by ClipName.
    animation.AddClip(engine::AnimationClip::FromJson(kResultRevealClip), std::string(UI::SceneResult3::ClipName));
    scene.AnimationResult = &animation;
    // Kept apart from the reveal's Animation on an object of its own; no clip is added to it here.
    scene.AnimationReward = &UI::Child("AnimationReward", root, {0, 0}, {1, 1}).AddComponent<engine::Animation>();
}

}  // namespace

// The slot builder is local to this source, so other screens reach it through this function.
void ResultWidgetHelper::BuildRewardSlot(engine::GameObject& root) { BuildResultRewardSlot(root); }

ResultWidgetHelper::RewardBox ResultWidgetHelper::BuildRewardBox(engine::GameObject& parent, engine::GameObject& templates,
                                                                 engine::Vector2 position, int32_t maxItemCount) {
    // The strip's parts sit where the play result places them; the holder moves them to `position`.
    constexpr engine::Vector2 resultPlace = {380, -196};
    // For position {0, 0} the holder goes to {-380, 196}; the panel, built at {380, -196} within
    // it, then lands on {0, 0} and the strip on {0, -16}. If the panel's place in BuildRewardStrip
    // changes, resultPlace has to change with it.
    engine::GameObject& holder = UI::Child("RewardBox", parent, {position.x - resultPlace.x, position.y - resultPlace.y}, {1, 1});
    UI::ControlScrollRewardItemSimple& strip = BuildRewardStrip(holder, templates);
    // Setting it after the build is early enough, because the strip reads MaxItemCount only when
    // it lays out its slots or opens the popup.
    strip.MaxItemCount = maxItemCount;
    // The name has to match the one BuildRewardStrip gives the panel, as the found object is
    // dereferenced unchecked.
    return {strip, *engine::RectTransformOf(*holder.Find("RewardsPanel"))};
}

// Callers hold the strip as a plain component. A null reference or another type ends the task with
// nothing laid out and no error; otherwise the task lasts as long as the strip's own setup.
engine::Task<void> ResultWidgetHelper::SetupRewardStrip(engine::Ref<engine::Component> strip, std::vector<Models::UpdatedUserItem> updatedUserItems,
                                                        std::optional<Models::ItemAmount> teamCompetitionPoint) {
    auto* rewards = dynamic_cast<UI::ControlScrollRewardItemSimple*>(strip.Get());
    if (!rewards) co_return;
    engine::Task<void> setup = rewards->SetupItems(std::move(updatedUserItems), std::move(teamCompetitionPoint));
    co_await setup;
}

// Takes effect at the next layout; slots already in the row aren't rearranged. A component of
// another type is ignored.
void ResultWidgetHelper::SetRewardStripMaxItemCount(engine::Ref<engine::Component> strip, int32_t maxItemCount) {
    if (auto* rewards = dynamic_cast<UI::ControlScrollRewardItemSimple*>(strip.Get())) rewards->MaxItemCount = maxItemCount;
}

engine::Component& ResultWidgetHelper::BuildExperience(engine::GameObject& parent, engine::Vector2 position) {
    // The qualified name picks the namespace's builder, because a bare BuildExperience would find
    // this member function first. The panel is created at {490, 100} and then moved to `position`.
    UI::ControlExperience& panel = PlayResult::BuildExperience(parent);
    engine::RectTransformOf(panel.GetGameObject())->SetAnchoredPosition(position);
    return panel;
}

engine::Task<void> ResultWidgetHelper::SetupExperience(engine::Ref<engine::Component> panel, std::shared_ptr<const Models::Exp> exp, bool autoAnimation) {
    auto* experience = dynamic_cast<UI::ControlExperience*>(panel.Get());
    if (!experience) co_return;
    // Only a raw pointer is passed on, so the data has to outlive the setup: as a parameter, the
    // shared pointer stays in this coroutine's frame until the wait has ended. A null `exp` is
    // passed on as null.
    engine::Task<void> setup = experience->SetupAsync(exp.get(), autoAnimation);
    co_await setup;
}

engine::Task<void> ResultWidgetHelper::PlayExpAnimation(engine::Ref<engine::Component> panel) {
    auto* experience = dynamic_cast<UI::ControlExperience*>(panel.Get());
    if (!experience) co_return;
    co_await experience->PlayExpAnimation();
}

engine::Component& ResultWidgetHelper::BuildExpOrb(engine::GameObject& root, std::string_view picture) {
    auto& orb = root.AddComponent<UI::ControlExpEnergy>();
    // A root without a RectTransform is accepted; then only the child image carries the size of
    // 28.
    if (auto* rect = engine::RectTransformOf(root)) rect->SetSizeDelta({28, 28});
    auto& image = UI::Child("ImageSelf", root, {0, 0}, {28, 28}).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(picture));
    image.raycastTarget = false;
    orb.ImageSelf = &image;
    // Slow then fast, fast then slow, and a slight overshoot: each axis draws one.
    const engine::EaseCurve curves[] = {engine::EaseCurve({{0, 0}, {0.6f, 0.3f}, {1, 1}}), engine::EaseCurve({{0, 0}, {0.4f, 0.7f}, {1, 1}}),
                                        engine::EaseCurve({{0, 0}, {0.7f, 1.08f}, {1, 1}})};
    // The three lists get the same choices. Curve 0 has covered 0.3 of the way after 0.6 of the
    // time, curve 1 has covered 0.7 after 0.4, and curve 2 is at 1.08 after 0.7, so it goes 8%
    // past the goal before it settles at 1.
    orb.CurveX.assign(std::begin(curves), std::end(curves));
    orb.CurveY.assign(std::begin(curves), std::end(curves));
    orb.CurveResetY.assign(std::begin(curves), std::end(curves));
    return orb;
}

// When the component isn't an orb, the task ends at once and onArrive is never called, so a caller
// that counts arrivals has to pass a real one. Otherwise the wait lasts until the orb's own move
// task ends.
engine::Task<void> ResultWidgetHelper::MoveExp(engine::Ref<engine::Component> orb, engine::Ref<engine::Transform> start,
                                               engine::Ref<engine::Transform> end, std::function<void()> onArrive) {
    engine::Ref<UI::ControlExpEnergy> energy = dynamic_cast<UI::ControlExpEnergy*>(orb.Get());
    if (!energy) co_return;
    auto move = energy->MoveExp(std::move(start), std::move(end), std::move(onArrive));
    co_await move;
}

// BuildResultScene is local to this source, so this call is what makes the scene available to the
// registry; the popup's builder is declared in the popup's own header and registered along with
// it.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneResult3>(registry, BuildResultScene);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAdPlayResultStore>(registry, UI::BuildPopupAdPlayResultStore);
}

}  // namespace Tonvale::PlayResult
