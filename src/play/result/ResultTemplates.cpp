#include "play/result/ResultTemplates.h"

#include <string>
#include <string_view>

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
#include "features/missions/ControlPerformerEXP.h"
#include "features/songs/ControlDifficultyMark.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "play/result/ControlExperience.h"
#include "play/result/ControlExperoenceItem.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "play/result/PopupAdPlayResultStore.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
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

std::shared_ptr<engine::Sprite> ResultColourSprite(const char* name, uint8_t r, uint8_t g, uint8_t b) {
    return engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {r, g, b, 255}, name), {}, {0.5f, 0.5f},
                                  engine::Sprite::kDefaultPixelsPerUnit, {}, name);
}

UI::CImage& ResultImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    auto& image = UI::Child(name, parent, at, size).AddComponent<UI::CImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

UI::CRichText& ResultText(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
    return UI::ChildText(name, parent, at, size, fontSize);
}

UI::CButton& ResultButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const char* key,
                          engine::Color color) {
    return UI::ChildButton(name, parent, at, size, key, color);
}

engine::RectTransform& ResultRect(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    return *engine::RectTransformOf(UI::Child(name, parent, at, size));
}

// One reward slot of the strip: its frame, icon and amount.
void BuildResultRewardSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({96, 96});
    auto& slot = root.AddComponent<UI::ControlItem>();
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    slot.ImageBackground->color = engine::Color::FromBytes(40, 44, 64, 255);
    engine::GameObject& picture = UI::Child("Picture", root, {0, 6}, {96, 96});
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = ResultImage("Icon", picture, {0, 0}, {UI::ControlItem::MaxSize, UI::ControlItem::MaxSize}, engine::Color::White());
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ResultText("TextAmount", root, {0, -36}, {96, 22}, 16);
    engine::GameObject& badges = UI::Child("CTR_BonusEffect", root, {0, 40}, {96, 24});
    slot.CTR_BonusEffect = &badges.AddComponent<UI::ControlBonusEffect>();
}

UI::ControlScrollRewardItemSimple& BuildRewardStrip(engine::GameObject& parent, engine::GameObject& templates) {
    engine::GameObject& object = UI::Child("ControlScrollRewardItemSimple", parent, {360, -250}, {340, 110});
    auto& strip = object.AddComponent<UI::ControlScrollRewardItemSimple>();
    engine::GameObject& row = UI::Child("RectParent", object, {0, 0}, {340, 110});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    strip.RectParent = engine::RectTransformOf(row);
    UI::CButton& showAll = ResultButton("ButtonShowAllItems", row, {0, 0}, {96, 96}, "scene.result.showall",
                                        engine::Color::FromBytes(70, 80, 120, 255));
    strip.ButtonShowAllItems = &showAll;
    strip.RectShowAllItems = engine::RectTransformOf(showAll.GetGameObject());
    showAll.GetGameObject().SetActive(false);
    auto slot = engine::Build("ControlItem", BuildResultRewardSlot, &templates);
    strip.ControlItemTemplate = slot->GetComponent<UI::ControlItem>();
    return strip;
}

UI::ControlExperience& BuildExperience(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlExperience", parent, {490, 120}, {300, 200});
    auto& panel = object.AddComponent<UI::ControlExperience>();
    UI::CImage& background = ResultImage("ImageBG", object, {UI::ControlExperience::MoveAnchorPositionX, 0}, {300, 200},
                                         engine::Color::FromBytes(28, 32, 52, 235));
    panel.ImageBG = background.GetRectTransform();
    engine::GameObject& bg = background.GetGameObject();
    panel.ButtonOnOff = &ResultButton("ButtonOnOff", bg, {-170, 0}, {40, 120}, "", engine::Color::FromBytes(60, 70, 110, 255));
    panel.ImageArrow = ResultImage("ImageArrow", panel.ButtonOnOff->GetGameObject(), {0, 0}, {20, 30}, engine::Color::White()).GetRectTransform();
    engine::GameObject& card = UI::Child("ControlExperoenceItem", bg, {0, 0}, {280, 180});
    auto& item = card.AddComponent<UI::ControlExperoenceItem>();
    item.ImageIcon = &ResultImage("ImageIcon", card, {-90, 30}, {80, 80}, engine::Color::White());
    item.TextTitle = &ResultText("TextTitle", card, {40, 50}, {180, 30}, 20);
    UI::CImage& barBack = ResultImage("ImageExpBack", card, {0, -30}, {240, 16}, engine::Color::FromBytes(50, 50, 70, 255));
    UI::CImage& bar = ResultImage("ImageExp", barBack.GetGameObject(), {0, 0}, {240, 16}, engine::Color::FromBytes(120, 210, 255, 255));
    bar.SetSprite(ResultColourSprite("result_exp_bar", 255, 255, 255));
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    item.ImageExp = &bar;
    item.TextExp = &ResultText("TextExp", card, {-40, -60}, {160, 26}, 18);
    item.TextPercent = &ResultText("TextPercent", card, {90, -60}, {80, 26}, 18);
    engine::GameObject& levelUp = UI::Child("RectLevelUp", card, {90, 30}, {60, 60});
    item.RectLevelUp = engine::RectTransformOf(levelUp);
    item.ImageUp = ResultImage("ImageUp", levelUp, {0, 0}, {50, 24}, engine::Color::FromBytes(255, 220, 90, 255)).GetRectTransform();
    item.ImageUpArrow = ResultImage("ImageUpArrow", levelUp, {0, 24}, {20, 20}, engine::Color::FromBytes(255, 220, 90, 255)).GetRectTransform();
    item.CTR_BonusEffect = &UI::Child("CTR_BonusEffect", card, {0, 80}, {200, 24}).AddComponent<UI::ControlBonusEffect>();
    item.ButtonGoConstellation = &ResultButton("ButtonGoConstellation", card, {0, 0}, {280, 180}, "", engine::Color::FromBytes(0, 0, 0, 0));
    item.ButtonGoConstellation->GetGameObject().SetAsFirstSibling();
    panel.Item = &item;
    return panel;
}

UI::ControlDifficultyMark& BuildDifficultyMark(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlDifficultyMark", parent, {-400, 190}, {260, 40});
    auto& mark = object.AddComponent<UI::ControlDifficultyMark>();
    mark.LayoutGroup = &object.AddComponent<engine::HorizontalLayoutGroup>();
    mark.LayoutGroup->spacing = 4;
    mark.LayoutGroup->childControlWidth = mark.LayoutGroup->childControlHeight = false;
    mark.LayoutGroup->childForceExpandWidth = mark.LayoutGroup->childForceExpandHeight = false;
    mark.RectLunatic = ResultImage("RectLunatic", object, {}, {36, 36}, engine::Color::FromBytes(200, 40, 60, 255)).GetRectTransform();
    for (int32_t mode = 0; mode < 9; ++mode) {
        const engine::Color color = engine::Color::FromBytes(static_cast<uint8_t>(60 + mode * 20), 120, static_cast<uint8_t>(220 - mode * 20), 255);
        mark.RectDifficulty.push_back(ResultImage("RectDifficulty", object, {}, {110, 36}, color).GetRectTransform());
    }
    for (int32_t rule = 0; rule < 3; ++rule)
        mark.RectMode.push_back(ResultImage("RectMode", object, {}, {36, 36}, engine::Color::FromBytes(240, 180, 60, 255)).GetRectTransform());
    UI::CImage& level = ResultImage("RectLevel", object, {}, {48, 36}, engine::Color::FromBytes(30, 30, 50, 255));
    mark.RectLevel = level.GetRectTransform();
    mark.TextLevel = &ResultText("TextLevel", level.GetGameObject(), {0, 0}, {48, 36}, 22);
    return mark;
}

UI::ControlUserProfile& BuildResultProfile(engine::GameObject& parent) {
    engine::GameObject& object = UI::Child("ControlUserProfile", parent, {-420, 300}, {400, 80});
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(28, 32, 52, 220);
    auto& profile = object.AddComponent<UI::ControlUserProfile>();
    profile.RectIcon = &ResultRect("RectIcon", object, {-160, 0}, {64, 64});
    profile.RectBorder = &ResultRect("RectBorder", object, {-160, 0}, {72, 72});
    profile.RectTitle = &ResultRect("RectTitle", object, {40, -22}, {220, 24});
    profile.TextNickname = &ResultText("TextNickname", object, {40, 12}, {240, 32}, 22);
    profile.RectThumbAstralRating = &ResultRect("RectThumbAstralRating", object, {250, 16}, {90, 28});
    profile.TextThumbAstralRating = &ResultText("TextThumbAstralRating", profile.RectThumbAstralRating->GetGameObject(), {0, 0}, {90, 28}, 18);
    profile.RectMultiAstralRating = &ResultRect("RectMultiAstralRating", object, {250, -16}, {90, 28});
    profile.TextMultiAstralRating = &ResultText("TextMultiAstralRating", profile.RectMultiAstralRating->GetGameObject(), {0, 0}, {90, 28}, 18);
    return profile;
}

engine::Slider& BuildHpSlider(engine::GameObject& parent, UI::SceneResult3& scene) {
    UI::CImage& background = ResultImage("SliderHP", parent, {-250, -110}, {560, 26}, engine::Color::FromBytes(30, 30, 40, 255));
    auto& slider = background.GetGameObject().AddComponent<engine::Slider>();
    engine::GameObject& area = UI::Child("Fill Area", background.GetGameObject(), {0, 0}, {0, 0});
    engine::RectTransformOf(area)->Stretch();
    UI::CImage& fill = ResultImage("Fill", area, {0, 0}, {0, 0}, engine::Color::White());
    fill.GetRectTransform()->SetSizeDelta({});
    slider.fillRect = fill.GetRectTransform();
    auto& gradient = fill.GetGameObject().AddComponent<engine::UiGradient>();
    gradient.direction = engine::UiGradient::Direction::Vertical;
    scene.SliderHPGradient = &gradient;
    slider.SetNormalizedValue(0.0f);
    return slider;
}

void BuildResultScene(engine::GameObject& root, UI::SceneResult3& scene) {
    engine::RectTransformOf(root)->Stretch();
    root.AddComponent<engine::Image>().color = engine::Color::FromBytes(14, 16, 30, 255);
    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);

    engine::GameObject& backgroundObject = UI::Child("ControlBackground", root, {0, 0}, {1280, 720});
    scene.ControlBackground = &backgroundObject.AddComponent<UI::ControlBackgroundGenerator>();
    scene.RectCharacterPivot = &ResultRect("RectCharacterPivot", root, {300, 40}, {400, 600});

    // The track.
    UI::CImage& coverFrame = ResultImage("CoverFrame", root, {-500, 60}, {220, 220}, engine::Color::FromBytes(40, 44, 70, 255));
    engine::GameObject& cover = UI::Child("ImageCover", coverFrame.GetGameObject(), {0, 0}, {200, 200});
    scene.ImageCover = &cover.AddComponent<engine::RawImage>();
    scene.ControlPackIconLoader = &UI::Child("ControlPackIconLoader", root, {-590, 190}, {40, 40}).AddComponent<UI::ControlPackIconLoader>();
    scene.TextPackTitle = &ResultText("TextPackTitle", root, {-240, 250}, {400, 28}, 18);
    scene.TextTitle = &ResultText("TextTitle", root, {-200, 220}, {480, 44}, 30);
    scene.TextArtist = &ResultText("TextArtist", root, {-200, 160}, {480, 30}, 20);
    scene.ControlDifficultyMark = &BuildDifficultyMark(root);

    // Rank, clear type, rate and score.
    scene.ImageRank = &ResultImage("ImageRank", root, {-250, 80}, {120, 120}, engine::Color::White());
    const uint8_t rankShades[10][3] = {{90, 90, 90}, {140, 90, 90}, {170, 120, 90}, {190, 150, 90}, {200, 180, 90},
                                      {210, 200, 100}, {150, 210, 130}, {110, 200, 220}, {150, 140, 250}, {255, 230, 120}};
    for (const auto& shade : rankShades) scene.SpriteRanks.push_back(ResultColourSprite("result_rank", shade[0], shade[1], shade[2]));
    scene.SpriteAllMiss = ResultColourSprite("result_allmiss", 250, 80, 200);
    const uint8_t clearShades[7][3] = {{200, 60, 60}, {0, 0, 0}, {0, 0, 0}, {90, 200, 120}, {230, 120, 60}, {90, 170, 250}, {250, 220, 90}};
    for (int32_t i = 0; i < 7; ++i) {
        UI::CImage& image = ResultImage("ImageResult", root, {-100, 80}, {150, 40},
                                        engine::Color::FromBytes(clearShades[i][0], clearShades[i][1], clearShades[i][2], 255));
        image.GetGameObject().SetActive(false);
        scene.ImageResults.push_back(&image);
    }
    scene.RectAllMiss = &ResultRect("RectAllMiss", root, {-100, 80}, {150, 40});
    scene.RectAllMiss->GetGameObject().AddComponent<engine::Image>().color = engine::Color::FromBytes(250, 80, 200, 255);
    scene.RectAllMiss->GetGameObject().SetActive(false);
    scene.TextRate = &ResultText("TextRate", root, {-150, 20}, {300, 64}, 44);
    scene.ImageNewRecord = &ResultImage("ImageNewRecord", root, {30, 40}, {90, 30}, engine::Color::FromBytes(255, 90, 120, 255));
    scene.ImageNewRecord->GetGameObject().SetActive(false);
    scene.ImageLunaticMark = &ResultImage("ImageLunaticMark", root, {-560, 190}, {36, 36}, engine::Color::FromBytes(200, 40, 60, 255));
    scene.SliderHP = &BuildHpSlider(root, scene);

    // The grade rows: perfect, great, good, miss; then the plus and minus counts, combo, gains and score.
    const char* names[10] = {"TextPerfect", "TextGreat", "TextGood", "TextMiss", "TextPlus", "TextMinus", "TextMaxCombo",
                             "TextRateGain", "TextScore", "TextScoreGain"};
    engine::GameObject& grades = UI::Child("Grades", root, {-250, -220}, {560, 160});
    for (int32_t row = 0; row < 4; ++row) {
        engine::RectTransform& rect = ResultRect("RectTextGrade", grades, {-140, 60.0f - 36.0f * static_cast<float>(row)}, {260, 32});
        scene.RectTextGradeList.push_back(&rect);
        scene.TextCount.push_back(&ResultText(names[row], rect.GetGameObject(), {60, 0}, {140, 36}, 24));
    }
    const engine::Vector2 extraAt[6] = {{140, 60}, {140, 24}, {140, -12}, {60, 242}, {180, -48}, {180, -80}};
    for (int32_t i = 4; i < 10; ++i)
        scene.TextCount.push_back(&ResultText(names[i], i == 7 ? root : grades, extraAt[i - 4], {180, i == 8 ? 42.0f : 32.0f}, i == 8 ? 28 : 22));

    scene.ControlUserProfile = &BuildResultProfile(root);
    scene.ControlExperience = &BuildExperience(root);
    scene.ControlScrollRewardItemSimple = &BuildRewardStrip(root, templates);
    scene.TextRewardAnim = &ResultText("TextRewardAnim", root, {360, -180}, {300, 24}, 18);
    scene.ControlPerformerEXP = &UI::Child("ControlPerformerEXP", root, {0, 300}, {300, 40}).AddComponent<UI::ControlPerformerEXP>();
    scene.ShareControl = &ResultRect("ShareControl", root, {590, 300}, {60, 60});
    scene.ShareControl->GetGameObject().AddComponent<engine::Image>().color = engine::Color::FromBytes(70, 80, 120, 255);

    // Event panels.
    scene.RectAllPlayerCoopEvent = &ResultRect("RectAllPlayerCoopEvent", root, {360, 250}, {300, 80});
    scene.RectAllPlayerCoopEvent->GetGameObject().AddComponent<engine::Image>().color = engine::Color::FromBytes(60, 40, 90, 230);
    scene.TextCoopPoint = &ResultText("TextCoopPoint", scene.RectAllPlayerCoopEvent->GetGameObject(), {0, 14}, {280, 30}, 24);
    scene.TextCoopPointSub = &ResultText("TextCoopPointSub", scene.RectAllPlayerCoopEvent->GetGameObject(), {0, -18}, {280, 24}, 18);
    scene.RectPointBonus2X = &ResultRect("RectPointBonus2X", scene.RectAllPlayerCoopEvent->GetGameObject(), {130, 30}, {40, 24});
    scene.RectAllPlayerCoopEvent->GetGameObject().SetActive(false);
    scene.RectAstralBoost = &ResultRect("RectAstralBoost", root, {360, 180}, {200, 40});
    scene.TextAstralBoostCost = &ResultText("TextAstralBoostCost", scene.RectAstralBoost->GetGameObject(), {0, 0}, {200, 40}, 20);

    // Buttons.
    scene.ButtonOK = &ResultButton("ButtonOK", root, {500, -320}, {200, 60}, "word.ok", engine::Color::FromBytes(80, 96, 160, 255));
    UI::CButton& retry = ResultButton("ButtonRetry", root, {280, -320}, {200, 60}, "word.retry", engine::Color::FromBytes(96, 80, 140, 255));
    scene.ButtonRetry = &retry;
    scene.ImageRetry = &ResultImage("ImageRetry", root, {280, -320}, {0, 0}, engine::Color::White());
    retry.GetGameObject().SetParent(&scene.ImageRetry->GetGameObject(), true);
    scene.RectADUI = &ResultRect("RectADUI", root, {280, -320}, {660, 70});
    engine::GameObject& ad = scene.RectADUI->GetGameObject();
    scene.ButtonNotRecord = &ResultButton("ButtonNotRecord", ad, {-220, 0}, {200, 60}, "scene.result.notrecord", engine::Color::FromBytes(90, 90, 110, 255));
    scene.ButtonBuy = &ResultButton("ButtonBuy", ad, {0, 0}, {200, 60}, "scene.result.buy", engine::Color::FromBytes(80, 140, 100, 255));
    scene.ButtonSaveRecord =
        &ResultButton("ButtonSaveRecord", ad, {220, 0}, {200, 60}, "scene.result.saverecordbutton", engine::Color::FromBytes(160, 110, 60, 255));
    ad.SetActive(false);

    // Overlays.
    scene.ImageBlind = &ResultImage("ImageBlind", root, {0, 0}, {0, 0}, engine::Color::FromBytes(0, 0, 0, 0));
    scene.ImageBlind->GetRectTransform()->Stretch();
    scene.ImageBlind->raycastTarget = true;
    scene.ImageBlind->GetGameObject().SetActive(false);
    scene.ControlPreventTouch = &UI::Child("ControlPreventTouch", root, {0, 0}, {0, 0}).AddComponent<UI::ControlPreventTouch>();
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    scene.ControlLoading = loading->GetComponent<UI::ControlLoading>();

    auto& animation = root.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(kResultRevealClip), std::string(UI::SceneResult3::ClipName));
    scene.AnimationResult = &animation;
    scene.AnimationReward = &UI::Child("AnimationReward", root, {0, 0}, {1, 1}).AddComponent<engine::Animation>();
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneResult3>(registry, BuildResultScene);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAdPlayResultStore>(registry, UI::BuildPopupAdPlayResultStore);
}

}  // namespace Tonvale::PlayResult
