/*
 * Builds the object trees of the story characters in code and registers them as templates by key.
 * There are three routes: Build makes a skeletal or image view from a row of kCharacters,
 * BuildSealedCharacter makes the chained figure, and the builders in kOwnViews make views with
 * classes of their own. All start with Parts, which lays out back, character and front layers;
 * figure, effects and extra pictures are then hung in these and handed to the view. Character
 * effects are built switched off, and their position in ControlCharacterEffectList is the index
 * that plays them.
 */
#include <array>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/story/characters/CharacterBrambul.h"
#include "features/story/characters/CharacterCodeI.h"
#include "features/story/characters/CharacterDedo.h"
#include "features/story/characters/CharacterMaidRezi.h"
#include "features/story/characters/CharacterSealOruna.h"
#include "features/story/characters/CharacterTaygete.h"
#include "features/story/characters/CharacterWitchVizi.h"
#include "features/story/characters/CharacterWrenmoss.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterEffects.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "play/field/actions/ControlLightStickEffect.h"
#include "play/field/actions/ControlSlideCommentEffect.h"
#include "play/field/actions/ControlSlideCommentItem.h"
#include "play/field/actions/ControlTransitionEffect.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/deco/UTweener.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

// Positions count from the centre of this area, so its floor lies at y = -520 / 2 = -260.
constexpr engine::Vector2 kViewSize{300.0f, 520.0f};
// Enlarges the skeletal figures and the chains alike, which keeps the chains in proportion to the
// body.
constexpr float kFigureScale = 1.3f;

// Effect order of the skeletal characters: what script rows and callers address by index.
enum OrunaEffect { kSparkles = 0, kStarBurst = 1, kLightSticks = 2, kStarPop = 3, kCoins = 4, kSpotlight = 5, kEffectCount };

// One row for the shared builders. The skeletal flag decides which fields count: figure and skin
// for a skeletal view, pictures for an image view.
struct CharacterLook {
    std::string_view skinKey;
    bool skeletal;
    std::string_view figure;  // the figure file of a skeletal view
    std::string_view skin;    // the figure's skin
    // An image view's pictures, one an emotion.
    std::array<std::string_view, 4> pictures;
};

// The first row doubles as the fallback of LookOf, so moving it changes what an unknown key shows.
// Rows with a single picture leave the other three slots empty, and ImageView skips those.
constexpr std::array<CharacterLook, 6> kCharacters{{
    {"character.oruna", true, "figures/oruna", "", {}},
    {"character.oruna_party", true, "figures/oruna", "party", {}},
    {"character.zove", false, "", "",
     {"sprite/character/zove/emotion_0", "sprite/character/zove/emotion_1", "sprite/character/zove/emotion_2",
      "sprite/character/zove/emotion_3"}},
    {"character.zuzu", false, "", "", {"sprite/character/zuzu"}},
    {"character.vizi", false, "", "", {"sprite/character/vizi"}},
    {"character.rezi", false, "", "", {"sprite/character/rezi"}},
}};
// Repeats the keys of kCharacters in the same order for SkinKeys to hand out. The two tables are
// not linked, so a new look needs an entry in both.
constexpr std::array<std::string_view, 6> kSkinKeys{"character.oruna", "character.oruna_party", "character.zove",
                                                     "character.zuzu", "character.vizi", "character.rezi"};

// A child that fills the view and shares its centre, so that positions mean the same in nested
// layers.
engine::GameObject& Layer(const char* name, engine::GameObject& parent) { return UI::Child(name, parent, {0, 0}, kViewSize); }

engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.preserveAspect = true;
    // Pictures are decoration and let pointer input through to what lies behind them.
    image.raycastTarget = false;
    return image;
}

// A skeletal figure on its own object, its feet at the bottom of the view.
UI::ControlSkeletonGraphic& Figure(const char* name, engine::GameObject& parent, std::string_view file, std::string_view skin,
                                   engine::Vector2 position, float scale) {
    engine::GameObject& object = UI::Child(name, parent, position, kViewSize);
    // With the pivot at the bottom centre, the position names the feet, and scaling grows the
    // figure upwards from there.
    engine::RectTransformOf(object)->SetPivot({0.5f, 0.0f});
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
    graphic.figure.SetData(engine::Content::LoadResource<engine::SkeletonData>(file));
    // An empty name keeps whatever skin the figure data starts with.
    if (!skin.empty()) graphic.figure.SetSkin(skin);
    return object.AddComponent<UI::ControlSkeletonGraphic>();
}

// How a particle effect spills: the system's timing, spread and look.
struct Spill {
    // The minimum and maximum pairs below are ranges, so particles of one effect differ in life,
    // speed and size.
    float duration;
    engine::MinMax lifetime;
    engine::MinMax speed;
    engine::MinMax size;
    float rate;
    engine::Vector2 box;
    engine::Color colour;
};

// Builds a looping particle effect from a Spill. The system does not play by itself and the object
// is switched off, so nothing spills until the effect is played.
UI::ControlCharacterParticleEffect& SpillEffect(const char* name, engine::GameObject& front, engine::Vector2 position,
                                                engine::Vector2 size, const Spill& spill, std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject& object = UI::Child(name, front, position, size);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.loop = true;
    system.duration = spill.duration;
    system.playOnAwake = false;
    system.startLifetime = spill.lifetime;
    system.startSpeed = spill.speed;
    system.startSize = spill.size;
    system.startColor = spill.colour;
    system.rateOverTime = spill.rate;
    system.shape.kind = engine::ParticleSystem::ShapeKind::Box;
    system.shape.boxSize = spill.box;
    system.colorOverLifetime = true;
    // Particles drift from their start colour to transparent white, so gold ones grow paler as
    // they vanish.
    system.endColor = engine::Color::White().WithAlpha(0.0f);
    system.sprite = std::move(sprite);
    // The system only simulates; this component is given the same system to draw it among the
    // interface pictures.
    object.AddComponent<engine::UiParticles>().system = &system;
    auto& effect = object.AddComponent<UI::ControlCharacterParticleEffect>();
    effect.ParticleSystemSelf = &system;
    object.SetActive(false);
    return effect;
}

UI::ControlCharacterEffectBase& Sparkles(engine::GameObject& front) {
    const Spill sparkles{2.0f, {1.2f, 2.0f}, {30.0f, 70.0f}, {14.0f, 30.0f}, 9.0f, {240.0f, 300.0f}, UI::Palette::Gold};
    auto& effect = SpillEffect("EffectSparkles", front, {0, 40}, kViewSize, sparkles, UI::Theme::Picture("sprite/character/oruna/star"));
    // These two settings have no field in Spill and are set on the finished system: a start
    // rotation between 0 and 90 and a start colour between gold and white.
    effect.ParticleSystemSelf->startRotation = engine::MinMax(0.0f, 90.0f);
    effect.ParticleSystemSelf->startColorMax = engine::Color::White();
    return effect;
}

// Wraps a skeleton in an object of its own, so the effect can be switched as a whole. The position
// moves the skeleton inside the wrapper, which stays centred on its parent.
UI::ControlCharacterSpineEffect& SpineEffect(const char* name, engine::GameObject& parent, std::string_view file,
                                             engine::Vector2 position) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, kViewSize);
    UI::ControlSkeletonGraphic& skeleton = Figure("Skeleton", object, file, "", position, 1.0f);
    // An effect plays through once, unlike the looping pose of a figure.
    skeleton.isLoop = false;
    auto& effect = object.AddComponent<UI::ControlCharacterSpineEffect>();
    effect.ControlSkeletonGraphic = &skeleton;
    object.SetActive(false);
    return effect;
}

// Adds a new tweener on each call, so one object can carry several, such as a fade in and a fade
// out. For alpha and rotation the value travels in x and the other two numbers stay 0.
UI::UTweener& Tween(engine::GameObject& object, UI::UTweener::Property property, engine::Vector3 from, engine::Vector3 to,
                    float duration, engine::Ease ease = engine::Ease::Linear) {
    auto& tween = object.AddComponent<UI::UTweener>();
    tween.property = property;
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    // Left disabled, so the tween does not move the object until an effect plays it.
    tween.SetEnabled(false);
    return tween;
}

// Four sticks behind the figure, two on each side, each with its pair of fades and a sway.
UI::ControlCharacterEffectBase& LightSticks(engine::GameObject& back) {
    engine::GameObject& object = Layer("EffectLightSticks", back);
    auto& effect = object.AddComponent<UI::ControlLightStickEffect>();
    // The x values mirror each other around the centre, and the outer pair stands 70 higher than
    // the inner one.
    const std::array<engine::Vector2, 4> places{{{-130, -60}, {-80, -130}, {80, -130}, {130, -60}}};
    for (size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& stick = UI::Child("LightStick", object, places[i], {120, 150});
        auto& control = stick.AddComponent<UI::ControlLightStick>();
        engine::GameObject& left = UI::Child("Left", stick, {-24, 0}, {40, 140});
        engine::GameObject& right = UI::Child("Right", stick, {24, 0}, {40, 140});
        for (engine::GameObject* side : {&left, &right}) {
            // The sides start transparent, so a stick that is switched on stays unseen until its
            // fade in runs.
            Picture(*side, UI::Theme::Picture("sprite/character/oruna/lightstick")).color = engine::Color::White().WithAlpha(0.0f);
            // Puts the turning point at the foot of the stick.
            engine::RectTransformOf(*side)->SetPivot({0.5f, 0.0f});
        }
        // Fading in takes 0.3 s and fading out 0.8 s, so the sticks light up quickly and die away
        // slowly.
        control.uTweenerFadeInLeft = &Tween(left, UI::UTweener::Property::Alpha, {0, 0, 0}, {1, 0, 0}, 0.3f);
        control.uTweenerFadeOutLeft = &Tween(left, UI::UTweener::Property::Alpha, {1, 0, 0}, {0, 0, 0}, 0.8f);
        control.uTweenerFadeInRight = &Tween(right, UI::UTweener::Property::Alpha, {0, 0, 0}, {1, 0, 0}, 0.3f);
        control.uTweenerFadeOutRight = &Tween(right, UI::UTweener::Property::Alpha, {1, 0, 0}, {0, 0, 0}, 0.8f);
        auto& sway = stick.AddComponent<UI::UTweener>();
        sway.property = UI::UTweener::Property::LocalRotationZ;
        sway.loopStyle = UI::UTweener::LoopStyle::PingPong;
        // Sticks 0 and 2 sway from -14 to 14 degrees and sticks 1 and 3 the other way round, so
        // neighbours lean against each other.
        sway.from = {i % 2 == 0 ? -14.0f : 14.0f, 0, 0};
        sway.to = {i % 2 == 0 ? 14.0f : -14.0f, 0, 0};
        sway.duration = 0.5f;
        sway.ease = engine::Ease::InOutSine;
        // The sway is set going here, unlike the fades, which wait for the effect. With 0.5 s for
        // each direction, a full swing takes 1 s.
        sway.PlayForward();
        stick.SetActive(false);
        effect.LightStickList.push_back(&control);
    }
    object.SetActive(false);
    return effect;
}

// A star that pops up beside her head and settles.
UI::ControlCharacterEffectBase& StarPop(engine::GameObject& front) {
    engine::GameObject& object = UI::Child("EffectStarPop", front, {96, 170}, {64, 64});
    Picture(object, UI::Theme::Picture("sprite/character/oruna/star"));
    auto& effect = object.AddComponent<UI::ControlCharacterTweenEffect>();
    // OutBack carries the star slightly past full size before it settles at 1.
    UI::UTweener& pop = Tween(object, UI::UTweener::Property::LocalScale, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.4f, engine::Ease::OutBack);
    UI::UTweener& spin = Tween(object, UI::UTweener::Property::LocalRotationZ, {-45, 0, 0}, {0, 0, 0}, 0.4f, engine::Ease::OutCubic);
    // Both tweens last 0.4 s, so the star stops growing and turning at the same moment.
    effect.uTweenerPlayList = {&pop, &spin};
    object.SetActive(false);
    return effect;
}

// Groups three coin animations under one effect. The coins are complete effects themselves and are
// built switched off, so the group has to play them through its list.
UI::ControlCharacterEffectBase& Coins(engine::GameObject& front) {
    engine::GameObject& object = Layer("EffectCoins", front);
    auto& effect = object.AddComponent<UI::ControlMoneySpineEffect>();
    const std::array<engine::Vector2, 3> places{{{-90, -40}, {90, -10}, {0, 30}}};
    for (const engine::Vector2 place : places)
        effect.SpineMoneyList.push_back(&SpineEffect("Coin", object, "figures/oruna_coin", place));
    object.SetActive(false);
    return effect;
}

// A spotlight behind her that fades in and out with its transition.
UI::ControlCharacterEffectBase& Spotlight(engine::GameObject& back) {
    // Two nested objects: the outer one carries the effect that the list addresses, the inner one
    // the picture and its 0.4 s transition. Both start switched off.
    engine::GameObject& object = Layer("EffectSpotlight", back);
    auto& effect = object.AddComponent<UI::ControlCharacterTransitionEffect>();
    engine::GameObject& light = Layer("Transition", object);
    auto& transition = light.AddComponent<UI::ControlTransitionEffect>();
    transition.ImageSelf = &Picture(light, UI::Theme::Picture("sprite/character/oruna/spotlight"));
    auto& fade = light.AddComponent<engine::UiTransitionEffect>();
    fade.duration = 0.4f;
    transition.TransitionEffect = &fade;
    effect.TransitionEffect = &transition;
    light.SetActive(false);
    object.SetActive(false);
    return effect;
}

// Fills the layers of a skeletal view: the figure in the middle, light sticks, spotlight and halo
// behind it, the other effects in front.
UI::ControlCharacterBase& SkeletalView(engine::GameObject& root, const CharacterLook& look, UI::ControlCharacterUI& parts) {
    UI::ControlSkeletonGraphic& skeleton =
        Figure("Figure", parts.RectCharacter->GetGameObject(), look.figure, look.skin,
               {0, -kViewSize.y / 2}, kFigureScale);
    auto& view = root.AddComponent<UI::ControlCharacterSpineGraphic>();
    view.CharacterFormatType = CharacterFormatType::CHARACTER_SPINE;
    view.SkeletonAnimation = &skeleton;
    engine::GameObject& back = parts.RectBack->GetGameObject();
    engine::GameObject& front = parts.RectFront->GetGameObject();
    // Sized first and then filled by enum value, so a slot depends on its name and not on the
    // order of these lines. A new enum value also needs an assignment here, or its slot stays
    // null.
    view.ControlCharacterEffectList.resize(kEffectCount);
    view.ControlCharacterEffectList[kSparkles] = &Sparkles(front);
    view.ControlCharacterEffectList[kStarBurst] = &SpineEffect("EffectStarBurst", front, "figures/oruna_sparkle", {0, 60});
    view.ControlCharacterEffectList[kLightSticks] = &LightSticks(back);
    view.ControlCharacterEffectList[kStarPop] = &StarPop(front);
    view.ControlCharacterEffectList[kCoins] = &Coins(front);
    view.ControlCharacterEffectList[kSpotlight] = &Spotlight(back);
    // Her star pin's glow, which the views switch on with her.
    engine::GameObject& glow = UI::Child("DecorationGlow", back, {0, 90}, {340, 340});
    Picture(glow, UI::Theme::Picture("sprite/character/oruna/halo"));
    // The halo goes in the decoration list and not among the effects, so it takes no effect index.
    auto& decoration = glow.AddComponent<UI::ControlCharacterDecorationImage>();
    view.ControlCharacterDecorationList.push_back(&decoration);
    return view;
}

// Makes the plain picture view: the pictures become the emotions in table order, and the first is
// shown at the start.
UI::ControlCharacterBase& ImageView(engine::GameObject& root, const CharacterLook& look, UI::ControlCharacterUI& parts) {
    auto& view = root.AddComponent<UI::ControlCharacterImage>();
    view.CharacterFormatType = CharacterFormatType::CHARACTER_IMAGE;
    for (const std::string_view picture : look.pictures)
        if (!picture.empty()) view.SpriteCharacters.push_back(UI::Theme::Picture(picture));
    // Taking the first picture needs at least one that is not empty in the row, as every image row
    // in kCharacters has.
    view.ImageMain = &Picture(parts.RectCharacter->GetGameObject(), view.SpriteCharacters.front());
    return view;
}

// Lays out the frame that all the views share and returns the component that holds its layers. The
// view itself is added later by the caller, which then links it through its UI field.
UI::ControlCharacterUI& Parts(engine::GameObject& root) {
    // A root that already has a rect keeps its own size; only a bare root gets the view size.
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>().SetSizeDelta(kViewSize);
    auto& parts = root.AddComponent<UI::ControlCharacterUI>();
    engine::GameObject& main = Layer("RectMain", root);
    parts.RectMain = engine::RectTransformOf(main);
    // The order matters: the layers are siblings made from back to front, so the figure covers
    // what is in RectBack and is covered by what is in RectFront.
    parts.RectBack = engine::RectTransformOf(Layer("RectBack", main));
    parts.RectCharacter = engine::RectTransformOf(Layer("RectCharacter", main));
    parts.RectFront = engine::RectTransformOf(Layer("RectFront", main));
    return parts;
}

// The layers have to exist before the view, because both view builders hang their objects in them.
UI::ControlCharacterBase& Build(engine::GameObject& root, const CharacterLook& look) {
    UI::ControlCharacterUI& parts = Parts(root);
    UI::ControlCharacterBase& view = look.skeletal ? SkeletalView(root, look, parts) : ImageView(root, look, parts);
    view.UI = &parts;
    return view;
}

// The title character bound by her chains: one chain behind her and one in front; sparkles as she
// fades in, a burst of stars and a spotlight as she breaks free.
void BuildSealedCharacter(engine::GameObject& root) {
    UI::ControlCharacterUI& parts = Parts(root);
    auto& view = root.AddComponent<UI::CharacterSealOruna>();
    view.UI = &parts;
    view.CharacterFormatType = CharacterFormatType::CHARACTER_SPINE;
    view.SkeletonAnimation = &Figure("Figure", parts.RectCharacter->GetGameObject(), "figures/oruna", "", {0, -kViewSize.y / 2}, kFigureScale);
    view.ChainBack = &Figure("ChainBack", parts.RectBack->GetGameObject(), "figures/oruna_chain", "", {0, -kViewSize.y / 2}, kFigureScale);
    // The front chain hangs 40 lower than the figure and the back chain, at -300 instead of -260,
    // so the two chains do not lie exactly over each other.
    view.ChainFront = &Figure("ChainFront", parts.RectFront->GetGameObject(), "figures/oruna_chain", "", {0, -kViewSize.y / 2 - 40}, kFigureScale);
    engine::GameObject& back = parts.RectBack->GetGameObject();
    engine::GameObject& front = parts.RectFront->GetGameObject();
    // CharacterSealOruna plays these by number: 0 as she fades in, 1 and 2 at her release. The
    // list does not follow OrunaEffect, where the spotlight is 5.
    view.ControlCharacterEffectList = {&Sparkles(front), &SpineEffect("EffectStarBurst", front, "figures/oruna_sparkle", {0, 60}),
                                       &Spotlight(back)};
}

// ---- The characters with image views of their own. Their pictures are drawn 2048 units high (the height
// the views' motions are written in) inside a holder scaled to the view.

constexpr float kUnit = kViewSize.y / UI::CharacterWrenmoss::basicHeight;
constexpr engine::Vector2 kFigureUnits{kViewSize.x / kUnit, UI::CharacterWrenmoss::basicHeight};

// Joins folder and name to a picture path, so "dedo" and "heart" give
// "sprite/character/dedo/heart".
std::shared_ptr<engine::Sprite> OwnPicture(std::string_view folder, std::string_view name) {
    return UI::Theme::Picture("sprite/character/" + std::string(folder) + "/" + std::string(name));
}

// The holder of a view's pictures in canvas units of the views' motions, its origin the view's centre.
engine::GameObject& Units(const char* name, engine::GameObject& parent, float scale = kUnit) {
    // The size is in the large units and the scale shrinks it, so at the default scale the holder
    // covers exactly 300 by 520 of the view.
    engine::GameObject& holder = UI::Child(name, parent, {0, 0}, kFigureUnits);
    holder.GetTransform().SetLocalScale({scale, scale, 1.0f});
    return holder;
}

// Does the shared part of an own view: layers, view component, emotion pictures and main picture.
// It returns with UI and ImageMain set, which the builders below rely on. The count must be at
// least 1, since the first picture is shown, and pictures are named from emotion_0 up to count
// minus 1.
template <class View>
View& OwnImageView(engine::GameObject& root, std::string_view folder, int emotions, engine::Vector2 figureSize = kFigureUnits) {
    UI::ControlCharacterUI& parts = Parts(root);
    auto& view = root.AddComponent<View>();
    view.UI = &parts;
    view.CharacterFormatType = CharacterFormatType::CHARACTER_IMAGE;
    for (int i = 0; i < emotions; ++i) view.SpriteCharacters.push_back(OwnPicture(folder, "emotion_" + std::to_string(i)));
    engine::GameObject& figure = UI::Child("ImageMain", Units("Figure", parts.RectCharacter->GetGameObject()), {0, 0}, figureSize);
    view.ImageMain = &Picture(figure, view.SpriteCharacters.front());
    return view;
}

// A bird whose neck grows: the picture stands on the view's floor and stretches upwards.
void BuildWrenmoss(engine::GameObject& root) {
    auto& view = OwnImageView<UI::CharacterWrenmoss>(root, "wrenmoss", 2);
    // Starts with height 0, so the second picture takes up no room until the view gives it a
    // height.
    engine::GameObject& deco = UI::Child("ImageDecoMain", Units("Decoration", view.UI->RectBack->GetGameObject()), {0, 0}, {kFigureUnits.x, 0});
    view.ImageDecoMain = &Picture(deco, view.SpriteCharacters.front());
    for (engine::Image* image : {view.ImageMain.Get(), view.ImageDecoMain.Get()}) {
        // With the aspect kept, a taller rect would not stretch the picture, so it is released for
        // both.
        image->preserveAspect = false;
        engine::RectTransform* rect = engine::RectTransformOf(image->GetGameObject());
        rect->SetPivot({0.5f, 0.0f});
        // Places the bottom pivot at -1024 units, the floor of the view, so that extra height goes
        // upwards only.
        rect->SetAnchoredPosition({0, -kFigureUnits.y / 2});
    }
}

// A figure with a small companion floating at her shoulder, its two antennae swaying.
void BuildCodeI(engine::GameObject& root) {
    auto& view = OwnImageView<UI::CharacterCodeI>(root, "code_i", 2);
    // The companion's pictures go in a list of their own, apart from the emotions of the main
    // figure.
    for (const std::string_view name : {"qq_0", "qq_1", "qq_2"}) view.SpriteSubCharacter.push_back(OwnPicture("code_i", name));
    view.SpriteSubCharacterCloseEye = OwnPicture("code_i", "qq_closeeye");
    engine::GameObject& companion = UI::Child("SubCharacter", view.UI->RectFront->GetGameObject(), {112, 40}, {84, 84});
    // The antennae are made before the companion's picture further down, so that picture covers
    // their lower ends. The list receives left first, then right.
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& antenna = UI::Child(side < 0 ? "RectSubCharacterLeft" : "RectSubCharacterRight", companion,
                                                {side * 22, 26}, {20, 30});
        // Pivoted at the bottom, so an antenna sways from where it meets the head.
        engine::RectTransformOf(antenna)->SetPivot({0.5f, 0.0f});
        view.ImageSubCharacterDeco.push_back(&Picture(antenna, OwnPicture("code_i", "qq_ear")));
        (side < 0 ? view.RectSubCharacterLeft : view.RectSubCharacterRight) = engine::RectTransformOf(antenna);
    }
    view.ImageSubCharacter = &Picture(UI::Child("ImageSubCharacter", companion, {0, 0}, {84, 84}), view.SpriteSubCharacter.front());
}

// A round berry whose emotion 2 lies stretched out, its bramble vine growing on from its right end.
void BuildBrambul(engine::GameObject& root) {
    // Uses a square picture of 2048 units, which comes to 520 by 520 in the view and so reaches
    // past its 300 width on both sides.
    auto& view = OwnImageView<UI::CharacterBrambul>(root, "brambul", 5, {2048, 2048});
    // This holder has half the usual scale, so its x of 1024 equals 512 figure units, or 130 in
    // the view. The height of 2048 becomes 260.
    engine::GameObject& vine = UI::Child("ImageBrambulDeco", Units("Decoration", view.UI->RectFront->GetGameObject(), kUnit * 0.5f),
                                         {1024, 0}, {0, 2048});
    // Pivoted at the left edge with width 0, so a growing width extends the vine to the right
    // only.
    engine::RectTransformOf(vine)->SetPivot({0.0f, 0.5f});
    view.ImageBrambulDeco = &Picture(vine, OwnPicture("brambul", "deco"));
    // Width and height have to change independently while the vine grows.
    view.ImageBrambulDeco->preserveAspect = false;
    vine.SetActive(false);
}

// A picture that springs from 0.4 of its size to full size in 0.3 s, slightly past it on the way,
// in the manner of StarPop but without the turn.
UI::ControlCharacterTweenEffect& PopEffect(const char* name, engine::GameObject& front, engine::Vector2 position, engine::Vector2 size,
                                           std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject& object = UI::Child(name, front, position, size);
    Picture(object, std::move(sprite));
    auto& effect = object.AddComponent<UI::ControlCharacterTweenEffect>();
    effect.uTweenerPlayList = {&Tween(object, UI::UTweener::Property::LocalScale, {0.4f, 0.4f, 1}, {1, 1, 1}, 0.3f, engine::Ease::OutBack)};
    object.SetActive(false);
    return effect;
}

// A figure holding her heart; hearts spill and strain lines show as she squeezes it, a cross vein as it throbs.
void BuildDedo(engine::GameObject& root) {
    auto& view = OwnImageView<UI::CharacterDedo>(root, "dedo", 7);
    engine::GameObject& front = view.UI->RectFront->GetGameObject();
    // Shared by the heart, its particles and the squeeze lines, so that they stay centred on one
    // point.
    constexpr engine::Vector2 heart{0, -150};
    view.RectHeart = engine::RectTransformOf(UI::Child("RectHeart", front, heart, {96, 90}));
    Picture(view.RectHeart->GetGameObject(), OwnPicture("dedo", "heart"));
    const Spill spill{1.0f, {0.8f, 1.4f}, {60.0f, 120.0f}, {16.0f, 30.0f}, 12.0f, {120.0f, 40.0f}, engine::Color::White()};
    auto& hearts = SpillEffect("EffectHearts", front, heart, {120, 60}, spill, OwnPicture("dedo", "heart_small"));
    // The same particle system that effect 0 plays, not a second one; a change made through either
    // reaches both.
    view.DefaultParticle = hearts.ParticleSystemSelf;
    // The order sets the effect numbers: 0 for the hearts, 1 for the squeeze, 2 for the cross
    // vein. The pop effects are also made in this order, so later ones lie over earlier ones.
    view.ControlCharacterEffectList = {&hearts, &PopEffect("EffectSqueeze", front, heart, {200, 100}, OwnPicture("dedo", "squeeze")),
                                       &PopEffect("EffectAngry", front, {70, 150}, {54, 54}, OwnPicture("dedo", "angry"))};
}

// A maid whose comments slide across in three rows in front of her.
void BuildMaidRezi(engine::GameObject& root) {
    auto& view = OwnImageView<UI::CharacterMaidRezi>(root, "maidrezi", 2);
    // Three times as wide as the view, which gives the comments room to slide beyond both of its
    // sides.
    engine::GameObject& layer = UI::Child("SlideComment", view.UI->RectFront->GetGameObject(), {0, 0}, {900, kViewSize.y});
    auto& comments = layer.AddComponent<UI::ControlSlideCommentEffect>();
    engine::GameObject& grid = UI::Child("RectGrid", layer, {0, 0}, {900, kViewSize.y});
    comments.RectGrid = engine::RectTransformOf(grid);
    for (int row = 0; row < 3; ++row) {
        // The rows start at x = 200, 90 apart: y = 170, 80 and -10. A start point and its slide
        // rect share one index, so the two lists must grow together.
        comments.RectStartPivotList.push_back(engine::RectTransformOf(UI::Child("Start", grid, {200, 170.0f - row * 90.0f}, {0, 0})));
        comments.RectSlideList.push_back(engine::RectTransformOf(UI::Child("Row", grid, {0, 0}, {0, 0})));
    }
    // Each comment is a copy of this one, so it is made as a template of its own.
    engine::Ref<engine::GameObject> item = engine::Build("Comment", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({640, 100});
        // Pivoted at the left middle, so a comment is placed by the start of its text and extends
        // to the right.
        engine::RectTransformOf(object)->SetPivot({0.0f, 0.5f});
        auto& comment = object.AddComponent<UI::ControlSlideCommentItem>();
        comment.TextSelf = &object.AddComponent<engine::Text>();
        UI::Theme::ApplyText(*comment.TextSelf, UI::TextRole::Heading, UI::Palette::Text);
        // A comment's size is drawn at random up to twice a heading's: one line, never cut.
        comment.TextSelf->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        comment.TextSelf->verticalOverflow = engine::VerticalWrapMode::Overflow;
        comment.TextSelf->alignment = engine::TextAnchor::MiddleLeft;
        engine::RectTransform* right = engine::RectTransformOf(UI::Child("RightPivot", object, {0, 0}, {0, 0}));
        // Anchored to the right edge, so the point follows when the width of the comment changes.
        right->SetAnchorMin({1.0f, 0.5f});
        right->SetAnchorMax({1.0f, 0.5f});
        comment.RectTextRightPivot = right;
    }, &grid);
    // The template stays switched off and serves only as the source of the copies.
    item->SetActive(false);
    comments.ControlSlideCommentItemTemplate = item->GetComponent<UI::ControlSlideCommentItem>();
    // CommentBurst switches this layer on before its first comment and off after the last one has
    // slid away.
    layer.SetActive(false);
    // Without this link CommentBurst returns at once and no comment appears.
    view.ControlSlideCommentEffect = &comments;
}

// A winged figure: her folded wings are in her pictures, the spread ones turn out from her shoulders.
void BuildTaygete(engine::GameObject& root) {
    // Sixteen pictures give the indices 0 to 15, and SpreadWing takes the last one. With fewer, it
    // would leave out the change to the dark picture.
    auto& view = OwnImageView<UI::CharacterTaygete>(root, "taygete", 16);
    view.SpriteCharacterEmotion9_NoWing = OwnPicture("taygete", "emotion_9_nowing");
    view.SpriteCharacterEmotion15_Dark = OwnPicture("taygete", "emotion_15_dark");
    // A child of the main picture, so the overlay moves with the figure and uses the same large
    // units.
    engine::GameObject& front = UI::Child("ImageCharacterFront", view.ImageMain->GetGameObject(), {0, 0}, kFigureUnits);
    // Set up by hand because Picture adds a plain Image, while the view's field needs a CImage.
    auto& overlay = front.AddComponent<UI::CImage>();
    overlay.SetSprite(view.SpriteCharacterEmotion15_Dark);
    overlay.preserveAspect = true;
    overlay.raycastTarget = false;
    view.ImageCharacterFront = &overlay;
    for (const float side : {-1.0f, 1.0f}) {
        // The wings hang in the back layer, behind the body, and are measured in view units and
        // not in figure units.
        engine::GameObject& wing = UI::Child(side < 0 ? "RectLeftWing" : "RectRightWing", view.UI->RectBack->GetGameObject(),
                                             {side * 12, -70}, {208, 240});
        // The pivots mirror each other near the lower inner corner, where the wing meets the
        // shoulder. On the left, 0.77 of 208 is about 160, so with x = -12 the wing spans from
        // about -172 to 36. SpreadWing turns and scales around this point.
        engine::RectTransformOf(wing)->SetPivot({side < 0 ? 0.77f : 0.23f, 0.05f});
        auto& image = wing.AddComponent<UI::CImage>();
        image.SetSprite(OwnPicture("taygete", side < 0 ? "wing_left" : "wing_right"));
        image.raycastTarget = false;
        (side < 0 ? view.RectLeftWing : view.RectRightWing) = engine::RectTransformOf(wing);
        (side < 0 ? view.ImageLeftWing : view.ImageRightWing) = &image;
        // Hidden at first, because the folded wings are part of the figure's own pictures.
        wing.SetActive(false);
    }
}

// A witch on her broom, hovering over her shadow.
void BuildWitchVizi(engine::GameObject& root) {
    auto& view = OwnImageView<UI::CharacterWitchVizi>(root, "witchvizi", 2);
    // Lies in the back layer 20 below the floor of the view, at y = -280, on its own object apart
    // from the figure.
    engine::GameObject& shadow = UI::Child("RectShadow", view.UI->RectBack->GetGameObject(), {0, -kViewSize.y / 2 - 20}, {180, 36});
    // Lets the picture fill the flat 180 by 36 rect whatever its own proportions are.
    Picture(shadow, OwnPicture("witchvizi", "shadow")).preserveAspect = false;
    view.RectShadow = engine::RectTransformOf(shadow);
}

// Pairs a template key with a plain function, so the builders must not need any captured state.
struct OwnView {
    std::string_view key;
    void (*build)(engine::GameObject&);
};
// A new own view needs only its builder and a row here; RegisterCharacterTemplates picks it up
// from this table.
constexpr std::array<OwnView, 7> kOwnViews{{{"character.wrenmoss", BuildWrenmoss},
                                            {"character.code_i", BuildCodeI},
                                            {"character.brambul", BuildBrambul},
                                            {"character.dedo", BuildDedo},
                                            {"character.maidrezi", BuildMaidRezi},
                                            {"character.taygete", BuildTaygete},
                                            {"character.witchvizi", BuildWitchVizi}}};

// Finds a row by exact key. An unknown key gives the first row, so the caller receives a usable
// look and no sign of the miss. The reference points into the constant table and stays valid.
const CharacterLook& LookOf(std::string_view skinKey) {
    for (const CharacterLook& look : kCharacters)
        if (look.skinKey == skinKey) return look;
    return kCharacters.front();
}

}  // namespace

// Returns a pointer into a constant array and writes its length to count, here 6. The sealed
// character and the own views are not among these keys.
const std::string_view* CharacterViewHelper::SkinKeys(int& count) {
    count = static_cast<int>(kSkinKeys.size());
    return kSkinKeys.data();
}

// Builds directly on a given root without going through the registry. Only kCharacters is
// searched, so the key of an own view gives the first look here.
UI::ControlCharacterBase& CharacterViewHelper::BuildCharacterView(engine::GameObject& root, std::string_view skinKey) {
    return Build(root, LookOf(skinKey));
}

void CharacterViewHelper::RegisterCharacterTemplates(engine::TemplateRegistry& registry) {
    for (const CharacterLook& look : kCharacters) {
        // The builder runs later, after this loop has ended. It keeps a pointer to the row, which
        // stays valid because the table is static.
        const CharacterLook* chosen = &look;
        registry.Register(look.skinKey, [chosen](engine::GameObject& root) { Build(root, *chosen); });
    }
    registry.Register(SealedCharacterKey, BuildSealedCharacter);
    // The own builders already have the signature the registry calls, so they are passed on
    // without a wrapper.
    for (const OwnView& own : kOwnViews) registry.Register(own.key, own.build);
}

}  // namespace Tonvale::Story
