/*
 * Builds the story's staged assets in code and registers each under a "storyasset_" key. A builder
 * gets a root already sized to the stage, adds the control component, creates the child objects
 * and stores pointers to them in the control's fields; the control moves and fades them later.
 * Small helpers make the pictures, sparks and gauge that several builders share. Children created
 * later draw over earlier ones, so the order of creation is also the stacking order, and animation
 * clips find their targets by child name.
 */
#include "features/story/assets/StagedStoryAssetTemplates.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/CharacterSealOruna.h"
#include "features/story/assets/ControlAssetFindOruna.h"
#include "features/story/assets/ControlBlink.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/assets/ControlDarkOruna.h"
#include "features/story/assets/ControlGlassBreak.h"
#include "features/story/assets/ControlStoryAssetReziAlbum.h"
#include "features/story/assets/ControlStorySync.h"
#include "features/story/assets/ControlStoryTouchAsset.h"
#include "features/story/player/ControlUserActionHold.h"
#include "features/story/player/ControlUserActionHoldStave.h"
#include "features/story/player/ControlUserActionTouch.h"
#include "features/story/assets/ControlZoveFace.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

// RegisterStaged gives each root this size. Child positions count from the centre, so the visible
// stage runs from -640 to 640 across and from -360 to 360 up.
constexpr engine::Vector2 kFullStage{1280, 720};

std::shared_ptr<engine::Sprite> StorySprite(std::string_view key) { return UI::Theme::Picture(key); }

// The picture ignores the pointer, so it cannot block a button or touch surface beneath it; a
// caller that wants touches must switch raycastTarget back on. An empty picture name skips the
// lookup and leaves the image without a sprite.
engine::Image& StagedPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture,
                       engine::Color color = engine::Color::White()) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    if (!picture.empty()) image.SetSprite(StorySprite(picture));
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Follows the same rules as StagedPicture but adds the kit's CImage, the type the album controls
// are wired with.
UI::CImage& StagedCImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture,
                     engine::Color color = engine::Color::White()) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    if (!picture.empty()) image.SetSprite(StorySprite(picture));
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A transparent surface over the whole stage that takes the pointer for its asset.
engine::Image& PromptTouchSurface(engine::GameObject& root) {
    auto& surface = root.AddComponent<engine::Image>();
    // A clear colour hides the image without taking it out of pointer hits, so the root can be
    // touched across its whole area.
    surface.color = engine::Color::Clear();
    surface.raycastTarget = true;
    return surface;
}

// Dereferences without a test, so the object must already have a rect transform, as the ones made
// by UI::Child do.
engine::RectTransform& RectOf(engine::GameObject& object) { return *engine::RectTransformOf(object); }

engine::ParticleSystem& PromptSparks(const char* name, engine::GameObject& parent, engine::Vector2 size, engine::Color color, bool loop) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, size);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.loop = loop;
    // The sparks stay idle until a control starts them. A system that does not loop then emits for
    // 1.5 s, which at 16 a second makes about 24 sparks.
    system.playOnAwake = false;
    system.duration = 1.5f;
    system.startLifetime = engine::MinMax(0.6f, 1.2f);
    system.startSpeed = engine::MinMax(40.0f, 120.0f);
    system.startSize = engine::MinMax(8.0f, 18.0f);
    system.startColor = color;
    system.startColorMax = engine::Color::White();
    system.rateOverTime = 16.0f;
    system.shape.kind = engine::ParticleSystem::ShapeKind::Circle;
    system.colorOverLifetime = true;
    // Ends on the same tint at zero alpha, so a spark fades out without its hue drifting towards
    // another colour.
    system.endColor = color.WithAlpha(0.0f);
    system.sprite = StorySprite("sprite/story/prompt_spark");
    object.AddComponent<engine::UiParticles>().system = &system;
    return system;
}

// ---- Eyelid, face, dark title character, glass ----

void BuildBlink(engine::GameObject& root) {
    auto& blink = root.AddComponent<UI::ControlBlink>();
    // Created before ImageMain and therefore beneath it. It begins clear and without a sprite, so
    // it adds nothing to the picture at first.
    blink.ImageSub = &StagedPicture("ImageSub", root, {0, 0}, kFullStage, "", engine::Color::Clear());
    blink.ImageMain = &StagedPicture("ImageMain", root, {0, 0}, kFullStage, "sprite/story/blink_0");
    // The frames go in by rising number, so list index and frame number agree: index 0 is the
    // sprite ImageMain already shows.
    for (const char* frame : {"sprite/story/blink_0", "sprite/story/blink_1", "sprite/story/blink_2", "sprite/story/blink_3", "sprite/story/blink_4"})
        blink.SpriteBlinks.push_back(StorySprite(frame));
}

void BuildFace(engine::GameObject& root) {
    auto& face = root.AddComponent<UI::ControlZoveFace>();
    face.SpriteSad = StorySprite("sprite/story/face_sad");
    face.SpriteSmile = StorySprite("sprite/story/face_sadsmile");
    // Both images share one place and size, so the incoming face lines up with the old one during
    // a cross-fade. Move or resize them together.
    face.ImageMain = &StagedPicture("ImageMain", root, {0, 40}, {420, 420}, "sprite/story/face_sad");
    face.ImageSub = &StagedPicture("ImageSub", root, {0, 40}, {420, 420}, "sprite/story/face_sad");
    // ControlZoveFace::Change switches this image on for its fade and off afterwards, so it begins
    // in that resting state.
    face.ImageSub->GetGameObject().SetActive(false);
}

void BuildDarkOruna(engine::GameObject& root) {
    auto& oruna = root.AddComponent<UI::ControlDarkOruna>();
    oruna.ImageSilhouette = &StagedPicture("ImageSilhouette", root, {0, 0}, kFullStage, "sprite/story/dark_silhouette");
    oruna.ImageMain = &StagedPicture("ImageMain", root, {0, 10}, {460, 620}, "sprite/story/dark_oruna");
    // Each instance gets a material of its own, so changing the glitch on one does not affect
    // another.
    oruna.MaterialGlitch = std::make_shared<engine::Material>();
    oruna.MaterialGlitch->name = "glitch";
    // Texture offsets are fractions of the texture, so 0.015 shifts the picture by 1.5 percent of
    // its width.
    oruna.MaterialGlitch->mainTextureOffset = {0.015f, 0.0f};
}

void BuildGlassBreak(engine::GameObject& root) {
    auto& glass = root.AddComponent<UI::ControlGlassBreak>();
    glass.ImageMain = &StagedPicture("ImageMain", root, {0, 0}, kFullStage, "sprite/story/glass_0");
    // Added by rising stage number, so index 0 matches the sprite ImageMain starts with.
    for (const char* stage : {"sprite/story/glass_0", "sprite/story/glass_1", "sprite/story/glass_2"}) glass.SpriteGlasses.push_back(StorySprite(stage));
}

// The sealed character drifts from the centre up to the horizon while the sky behind her clears.
void BuildFindOruna(engine::GameObject& root, const engine::TemplateRegistry& registry) {
    auto& find = root.AddComponent<UI::ControlAssetFindOruna>();
    find.ImageBG = &StagedPicture("ImageBG", root, {0, 0}, kFullStage, "sprite/story/find_sky");
    find.UIEffectBG = &find.ImageBG->GetGameObject().AddComponent<engine::UiEffect>();
    find.UIEffectBG->blurMode = engine::UiEffect::BlurMode::Medium;
    // The three pivots are small empty rects that only mark positions. The centre pivot shares the
    // character's starting place at (0, -20), and the move pivot lies 170 units above it at (0,
    // 150).
    find.RectBgPivot = &RectOf(UI::Child("RectBgPivot", root, {0, 120}, {10, 10}));
    find.RectPivotOrunaCenter = &RectOf(UI::Child("RectPivotOrunaCenter", root, {0, -20}, {10, 10}));
    find.RectPivotOrunaMove = &RectOf(UI::Child("RectPivotOrunaMove", root, {0, 150}, {10, 10}));
    engine::GameObject& oruna = UI::Child("SealOruna", root, {0, -20}, {300, 520});
    // The character is looked up when this asset is built, not when it is registered, so its
    // template may be registered later than this one. If the registry returns nothing, SealOruna
    // stays unset.
    if (engine::Ref<engine::GameObject> sealed = registry.Instantiate(CharacterViewHelper::SealedCharacterKey, &oruna))
        find.SealOruna = sealed->GetComponent<UI::CharacterSealOruna>();
    // The ground is created between the two fog strips, which puts one fog behind it and the other
    // in front.
    find.RectFog1 = &RectOf(StagedPicture("ImageFog1", root, {0, 0}, {1280, 240}, "sprite/story/find_fog").GetGameObject());
    find.ImageFog1 = find.RectFog1->GetGameObject().GetComponent<engine::Image>();
    find.ImageGround = &StagedPicture("ImageGround", root, {0, 0}, {1280, 200}, "sprite/story/find_ground");
    find.RectFog2 = &RectOf(StagedPicture("ImageFog2", root, {0, 0}, {1280, 160}, "sprite/story/find_fog").GetGameObject());
    find.ImageFog2 = find.RectFog2->GetGameObject().GetComponent<engine::Image>();
    // Anchored to the stage's bottom centre with the pivot on their own top edge, the strips at
    // position 0 hang just below the stage. The 200-high ground then covers -200 to 0 measured
    // from the bottom edge, and raising its y to 200 brings it fully into view.
    for (engine::RectTransform* strip : {find.RectFog1.Get(), &RectOf(find.ImageGround->GetGameObject()), find.RectFog2.Get()}) {
        strip->SetAnchorMin({0.5f, 0.0f});
        strip->SetAnchorMax({0.5f, 0.0f});
        strip->SetPivot({0.5f, 1.0f});
    }
    engine::GameObject& zuzu = UI::Child("Zuzu", root, {-380, -60}, {300, 520});
    find.Zuzu = &CharacterViewHelper::BuildCharacterView(zuzu, "character.zuzu");
    engine::GameObject& vizi = UI::Child("Vizi", root, {380, -60}, {300, 520});
    find.Vizi = &CharacterViewHelper::BuildCharacterView(vizi, "character.vizi");
}

// ---- Prompts ----

void BuildTouch(engine::GameObject& root) {
    PromptTouchSurface(root);
    root.AddComponent<UI::ControlStoryTouchAsset>();
}

void BuildAstralTouch(engine::GameObject& root) {
    auto& touch = root.AddComponent<UI::ControlAstralTouch>();
    engine::GameObject& object = UI::Child("ButtonAstralTouch", root, {0, 0}, {220, 220});
    // Added directly rather than through StagedPicture, which would turn off the pointer hits the
    // button depends on. No stage-wide surface is made here, so a tap has to land on the 220 by
    // 220 star.
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(StorySprite("sprite/story/prompt_star"));
    touch.ButtonAstralTouch = &object.AddComponent<UI::CButton>();
    touch.ButtonAstralTouch->targetGraphic = &image;
}

// The gauge's ring, its two radial fills and the touch hint; shared by the hold and tap prompts.
template <class Prompt>
void BuildGauge(engine::GameObject& root, Prompt& prompt) {
    // Prompt can be any control that has fields with these names, including the spelling
    // AduioSource; renaming one in a single control breaks the build for that prompt.
    engine::GameObject& gauge = UI::Child("Gauge", root, {0, 20}, {240, 240});
    prompt.RectTouch = &RectOf(UI::Child("RectTouch", gauge, {0, 0}, {240, 240}));
    StagedPicture("ImageTouch", prompt.RectTouch->GetGameObject(), {0, 0}, {240, 240}, "sprite/story/prompt_touch");
    prompt.RectFill = &RectOf(UI::Child("RectFill", gauge, {0, 0}, {240, 240}));
    // The fill group is off at first, so the gauge shows only the touch hint and the ring until
    // the control switches it on.
    prompt.RectFill->GetGameObject().SetActive(false);
    // Created after RectFill, so the ring's outline stays visible on top of both fills.
    prompt.ImageRound = &StagedPicture("ImageRound", gauge, {0, 0}, {240, 240}, "sprite/story/prompt_ring");
    for (auto* fill : {&prompt.ImageFill1, &prompt.ImageFill2}) {
        // Comparing addresses tells which field this pass is filling. The second one gets the
        // smaller core, 170 against 240, and is drawn over the first, so the outer fill still
        // shows as a band around it.
        const bool inner = fill == &prompt.ImageFill2;
        engine::Image& image = StagedPicture(inner ? "ImageFill2" : "ImageFill1", prompt.RectFill->GetGameObject(), {0, 0},
                                       inner ? engine::Vector2{170, 170} : engine::Vector2{240, 240}, inner ? "sprite/story/prompt_core" : "sprite/story/prompt_fill");
        image.type = engine::Image::Type::Filled;
        image.fillMethod = engine::Image::FillMethod::Radial360;
        image.fillOrigin = 2;
        // Both fills start empty. The amount runs from 0 to 1 around the circle, so 0.25 would
        // show a quarter of it.
        image.SetFillAmount(0.0f);
        *fill = &image;
    }
    // Loops, because a hold has no fixed length; once started, the sparks go on until they are
    // stopped.
    prompt.ParticleEffect = &PromptSparks("ParticleEffect", gauge, {240, 240}, UI::Palette::Sky, true);
    prompt.TextDescription = &UI::ChildText("TextDescription", root, {0, -170}, {900, 60}, UI::TextRole::Heading);
    prompt.AduioSource = &root.AddComponent<engine::AudioSource>();
}

void BuildHold(engine::GameObject& root) {
    // The surface sits on the root, behind the gauge. The gauge's pictures let the pointer
    // through, so a press on them still reaches this surface and the prompt can be held away from
    // the ring as well.
    PromptTouchSurface(root);
    auto& hold = root.AddComponent<UI::ControlUserActionHold>();
    BuildGauge(root, hold);
}

// The chain closes in over 0.6 s, turning from clear to opaque while it shrinks from 1400 to 520
// units. The path must match the child name used in BuildHoldChain, or the curves have no target.
constexpr const char* kChainClip = R"({"name": "CTR_USERACTION_HOLD_CHAIN", "length": 0.6, "curves": [
    {"path": "ImageChain", "type": "Image", "property": "color.a", "keys": [[0, 0], [0.6, 1]]},
    {"path": "ImageChain", "type": "RectTransform", "property": "sizeDelta.x", "keys": [[0, 1400], [0.6, 520]]},
    {"path": "ImageChain", "type": "RectTransform", "property": "sizeDelta.y", "keys": [[0, 1400], [0.6, 520]]}]})";
// Begins where the closing clip ends, opaque at 520 units, so playing it next causes no jump. The
// chain then grows to 760 while it fades over 0.8 s.
constexpr const char* kChainFadeClip = R"({"name": "CTR_USERACTION_HOLD_CHAIN_FADEOUT", "length": 0.8, "curves": [
    {"path": "ImageChain", "type": "Image", "property": "color.a", "keys": [[0, 1], [0.8, 0]]},
    {"path": "ImageChain", "type": "RectTransform", "property": "sizeDelta.x", "keys": [[0, 520], [0.8, 760]]},
    {"path": "ImageChain", "type": "RectTransform", "property": "sizeDelta.y", "keys": [[0, 520], [0.8, 760]]}]})";

void BuildHoldChain(engine::GameObject& root) {
    PromptTouchSurface(root);
    auto& hold = root.AddComponent<UI::ControlUserActionHoldChain>();
    engine::GameObject& chain = UI::Child("Chain", root, {0, 20}, {520, 520});
    StagedPicture("ImageChain", chain, {0, 0}, {520, 520}, "sprite/story/prompt_chain");
    // Has to sit on the parent of ImageChain, because the clips' paths are resolved from the
    // object that holds the animation.
    auto& animation = chain.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(kChainClip));
    animation.AddClip(engine::AnimationClip::FromJson(kChainFadeClip));
    // Added once the animation has both clips, so the controller finds them in place when it
    // starts.
    hold.AnimationChain = &chain.AddComponent<AnimationController>();
    // Built after the chain, so the gauge lies in front of it.
    BuildGauge(root, hold);
}

void BuildUserTouch(engine::GameObject& root) {
    auto& touch = root.AddComponent<UI::ControlUserActionTouch>();
    // Created first to lie behind the gauge, and clear so that the stage is not veiled until the
    // control gives it a colour.
    touch.ImageBG = &StagedPicture("ImageBG", root, {0, 0}, kFullStage, "sprite/story/prompt_veil", engine::Color::Clear());
    BuildGauge(root, touch);
    // As a child of RectTouch the button moves with the touch hint and is switched on and off with
    // it.
    engine::GameObject& button = UI::Child("ButtonTouch", touch.RectTouch->GetGameObject(), {0, 0}, {240, 240});
    auto& surface = button.AddComponent<engine::Image>();
    // The invisible image gives the button its 240 by 240 hit area, since the gauge's own pictures
    // ignore the pointer.
    surface.color = engine::Color::Clear();
    touch.ButtonTouch = &button.AddComponent<UI::CButton>();
    touch.ButtonTouch->targetGraphic = &surface;
    // BuildGauge leaves the hint on, but this prompt starts with it off. The button inside goes
    // off too, so it cannot be tapped until the control shows the hint.
    touch.RectTouch->GetGameObject().SetActive(false);
}

// The stave spans the stage's middle and takes the pointer; the marker rides an arc over it.
void BuildHoldStave(engine::GameObject& root) {
    auto& stave = root.AddComponent<UI::ControlUserActionHoldStave>();
    stave.ImageBG = &StagedPicture("ImageBG", root, {0, 0}, kFullStage, "sprite/story/prompt_veil", engine::Color::Clear());
    stave.ImageStaveBlack = &StagedPicture("ImageStaveBlack", root, {0, 10}, {1240, 380}, "sprite/story/stave_black", engine::Color::Clear());
    // The backing takes the pointer: a finger counts while it is over the stave.
    stave.ImageStaveBlack->raycastTarget = true;
    stave.ImageStave = &StagedPicture("ImageStave", root, {0, 10}, {1200, 360}, "sprite/story/stave_dim");
    // The mask begins at the left end of the 1200-wide stave with no width, and its pivot is on
    // its left edge. Widening it therefore uncovers the lit stave from left to right: a width of
    // 300 shows the first quarter.
    engine::GameObject& mask = UI::Child("RectMask", stave.ImageStave->GetGameObject(), {-600, 0}, {0, 360});
    stave.RectMask = &RectOf(mask);
    stave.RectMask->SetPivot({0.0f, 0.5f});
    mask.AddComponent<engine::RectMask2D>();
    engine::Image& lit = StagedPicture("ImageStaveLit", mask, {600, 0}, {1200, 360}, "sprite/story/stave");
    engine::RectTransform& litRect = RectOf(lit.GetGameObject());
    // Anchored to the mask's left edge so that the lit stave stays still while the mask widens.
    // Its centre lies 600 units from that edge, half its own width, which places it exactly over
    // the dim stave. With centre anchors it would slide as the mask grew.
    litRect.SetAnchorMin({0.0f, 0.5f});
    litRect.SetAnchorMax({0.0f, 0.5f});
    // Starts 50 units inside the stave's left end, which is at -600. The note, the hand and two of
    // the spark systems are its children, so moving this one rect carries them all.
    stave.RectMoveMain = &RectOf(UI::Child("RectMoveMain", root, {-550, 0}, {120, 120}));
    // Keys run from 0 to 1 and mirror around the middle: 0.05 at both ends, 0.22 at the quarters
    // and 0.3 at the top, so the marker comes down the way it went up.
    stave.PositionYCurve = engine::EaseCurve({{0.0f, 0.05f}, {0.25f, 0.22f}, {0.5f, 0.3f}, {0.75f, 0.22f}, {1.0f, 0.05f}});
    stave.ImageHold = &StagedPicture("ImageHold", stave.RectMoveMain->GetGameObject(), {0, 0}, {120, 120}, "sprite/story/stave_note");
    stave.ImageHand = &StagedPicture("ImageHand", stave.RectMoveMain->GetGameObject(), {0, -50}, {96, 112}, "sprite/story/prompt_hand");
    stave.ParticleSpread1 = &PromptSparks("ParticleSpread1", stave.RectMoveMain->GetGameObject(), {140, 140}, UI::Palette::Sky, true);
    stave.ParticleSpread2 = &PromptSparks("ParticleSpread2", stave.RectMoveMain->GetGameObject(), {220, 220}, UI::Palette::Bloom, true);
    // Belongs to the root instead of the marker, so it covers the whole stave and stays in place.
    // It does not loop, which makes it a single burst rather than a trail.
    stave.ParticleSpread3 = &PromptSparks("ParticleSpread3", root, {1200, 360}, UI::Palette::Gold, false);
    stave.RectTouch = &RectOf(UI::Child("RectTouch", root, {0, -230}, {120, 120}));
    StagedPicture("ImageTouch", stave.RectTouch->GetGameObject(), {0, 0}, {96, 96}, "sprite/story/prompt_touch");
    stave.TextDescription = &UI::ChildText("TextDescription", root, {0, -300}, {900, 50}, UI::TextRole::Heading);
}

// ---- Sync calibration ----

constexpr int32_t kKnockRate = 22050;

// Two seconds of silence but for a short wooden knock one second in.
std::shared_ptr<engine::AudioClip> KnockLoop() {
    // Two seconds at 22050 samples a second make 44100 samples. They start at zero, so only the
    // knock has to be written.
    std::vector<float> samples(static_cast<size_t>(2 * kKnockRate), 0.0f);
    // Sample 22050 is exactly one second in. Taps are measured against this moment, so moving the
    // knock would shift the measured offset by the same time.
    const size_t start = kKnockRate;
    // 22050 / 25 gives 882 samples, a knock of 40 ms that ends well inside the buffer.
    const size_t length = kKnockRate / 25;
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kKnockRate;
        // After 40 ms the envelope has fallen to e^-3.6, about 0.03, so the return to silence is
        // too small a step to sound like a second click.
        const float envelope = std::exp(-t * 90.0f);
        // The two amplitudes add up to 0.85 at most, which keeps each sample inside -1 to 1
        // without clipping.
        samples[start + i] = envelope * (0.6f * std::sin(2.0f * std::numbers::pi_v<float> * 1250.0f * t) +
                                         0.25f * std::sin(2.0f * std::numbers::pi_v<float> * 2600.0f * t));
    }
    return engine::AudioClip::FromSamples(std::move(samples), 1, kKnockRate, "story_sync_knock");
}

engine::Button& SyncStepButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* label) {
    return UI::ChildButton(name, parent, position, {110, 56}, label, UI::ButtonStyle::Secondary);
}

void BuildSync(engine::GameObject& root) {
    auto& sync = root.AddComponent<UI::ControlStorySync>();
    UI::ChildPanel("Panel", root, {0, 0}, {760, 440}, UI::PanelStyle::Popup);
    UI::ChildText("TextTitle", root, {0, 170}, {700, 50}, UI::TextRole::Title).SetText("");
    // Finds the title as the root's last child, so nothing may be added to the root between the
    // line above and this one, or the key would be bound to the wrong object.
    UI::Localized(*root.GetChild(root.ChildCount() - 1)->GetComponent<UI::CRichText>(), "story.sync.title");

    engine::GameObject& tap = UI::Child("RectTap", root, {0, -20}, {720, 340});
    sync.RectTap = &tap;
    UI::ChildCaption("TextGuide", tap, {0, 110}, {680, 40}, "story.sync.guide", UI::TextRole::Body);
    engine::GameObject& pad = UI::Child("ButtonTap", tap, {0, -40}, {220, 220});
    auto& padImage = pad.AddComponent<engine::Image>();
    padImage.SetSprite(StorySprite("sprite/story/sync_pad"));
    auto& button = pad.AddComponent<engine::Button>();
    // Clicking on press keeps the time a finger rests on the pad out of the measurement; a click
    // on release would make each tap look later than it was.
    button.clickOnPointerDown = true;
    button.targetGraphic = &padImage;
    sync.ButtonTap = &button;

    // Covers the same area as RectTap, because the two panels take turns: one for measuring, the
    // other for tuning. Both are left on here, so the control has to hide one.
    engine::GameObject& tune = UI::Child("RectSync", root, {0, -20}, {720, 340});
    sync.RectSync = &tune;
    UI::ChildCaption("TextSyncCaption", tune, {0, 120}, {680, 34}, "story.sync.offset", UI::TextRole::Label);
    sync.TextSync = &UI::ChildText("TextSync", tune, {0, 70}, {300, 70}, UI::TextRole::Display);
    // Columns are 120 units apart and the buttons 110 wide, which leaves gaps of 10. From left to
    // right the steps go from minus ten to plus ten.
    const float x[] = {-300, -180, -60, 60, 180, 300};
    sync.ButtonSyncM10 = &SyncStepButton("ButtonSyncM10", tune, {x[0], -20}, "story.sync.m10");
    sync.ButtonSyncM5 = &SyncStepButton("ButtonSyncM5", tune, {x[1], -20}, "story.sync.m5");
    sync.ButtonSyncM1 = &SyncStepButton("ButtonSyncM1", tune, {x[2], -20}, "story.sync.m1");
    sync.ButtonSyncP1 = &SyncStepButton("ButtonSyncP1", tune, {x[3], -20}, "story.sync.p1");
    sync.ButtonSyncP5 = &SyncStepButton("ButtonSyncP5", tune, {x[4], -20}, "story.sync.p5");
    sync.ButtonSyncP10 = &SyncStepButton("ButtonSyncP10", tune, {x[5], -20}, "story.sync.p10");
    sync.ButtonRetry = &UI::ChildButton("ButtonRetry", tune, {-200, -120}, {180, 60}, "story.sync.retry", UI::ButtonStyle::Quiet);
    sync.ButtonRetry2 = &UI::ChildButton("ButtonRetry2", tune, {0, -120}, {180, 60}, "story.sync.restart", UI::ButtonStyle::Secondary);
    sync.ButtonSave = &UI::ChildButton("ButtonSave", tune, {200, -120}, {180, 60}, "story.sync.save", UI::ButtonStyle::Primary);

    auto& metronome = root.AddComponent<engine::AudioSource>();
    metronome.SetClip(KnockLoop());
    // Looping the two-second clip puts knocks at 1, 3, 5 s and so on, while the clip's time
    // returns to zero every 2 s. With the knock in the middle of the loop, a tap up to a second
    // early or late still falls in the same pass.
    metronome.SetLoop(true);
    metronome.playOnAwake = true;
    sync.Metronome = &metronome;
}

// The empty path aims the curve at the object holding the animation, so the frame and its gears
// fade in together over 0.5 s. The name must equal ControlGearUI::CTR_GEAR_UI.
constexpr const char* kGearClip = R"({"name": "CTR_GEAR_UI", "length": 0.5, "curves": [
    {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}]})";
// The reverse of the opening fade, starting at the full alpha where that one ends. Its name must
// equal ControlGearUI::CTR_GEAR_UI_HIDE.
constexpr const char* kGearHideClip = R"({"name": "CTR_GEAR_UI_HIDE", "length": 0.5, "curves": [
    {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]})";

void BuildGearUI(engine::GameObject& root) {
    auto& asset = root.AddComponent<UI::ControlStoryGearUI>();
    engine::GameObject& frame = UI::Child("ControlGearUI", root, {0, 0}, kFullStage);
    // Kept off during assembly, because ControlGearUI acts on its gears and animation as soon as
    // it is enabled and they do not exist yet.
    frame.SetActive(false);
    // Both gear clips drive the alpha of this group; without it they would have nothing to fade.
    frame.AddComponent<engine::CanvasGroup>();
    auto& animation = frame.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(kGearClip));
    animation.AddClip(engine::AnimationClip::FromJson(kGearHideClip));
    auto& gear = frame.AddComponent<UI::ControlGearUI>();
    gear.AnimationGear = &frame.AddComponent<AnimationController>();
    struct Cog {
        engine::Vector2 place;
        float size;
        float speed;
    };
    // Each row holds place, size and speed. The two gears in a corner turn in opposite directions,
    // as meshed gears do, and the smaller one turns faster: 24 against -40 at the upper left, -20
    // against 36 at the lower right.
    const Cog cogs[] = {{{-560, 280}, 220, 24}, {{-420, 330}, 130, -40}, {{560, -280}, 240, -20}, {{430, -330}, 120, 36}};
    for (const Cog& cog : cogs) {
        engine::Image& image = StagedPicture("Gear", frame, cog.place, {cog.size, cog.size}, "sprite/story/gear");
        auto& spinner = image.GetGameObject().AddComponent<UI::Rotate>();
        spinner.Speed = {0.0f, 0.0f, cog.speed};
        // The list keeps the order of the table, so index 0 is the large gear at the upper left.
        // Reordering the rows changes which gear an index means.
        gear.RotateDeco.push_back(&spinner);
    }
    asset.ControlGearUI = &gear;
    // Has to stay last: the gear's OnEnable may run from here, and by now its gears, clips and
    // controller are all set.
    frame.SetActive(true);
}

// ---- Challenge album ----

void BuildAlbumChallenge(engine::GameObject& root) {
    auto& intro = root.AddComponent<UI::ControlStoryAssetReziAlbumChallenge>();
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, kFullStage);
    intro.RectMain = &RectOf(main);
    intro.ImageBG_1 = &StagedCImage("ImageBG_1", main, {0, 0}, kFullStage, "sprite/story/versus_back");
    intro.ImageBG_2 = &StagedCImage("ImageBG_2", main, {300, 0}, {520, 720}, "sprite/story/versus_rezi");
    engine::GameObject& screen = UI::Child("RectScreenMain", main, {-200, 0}, {500, 8});
    intro.RectScreenMain = &RectOf(screen);
    intro.ImageScreen = &StagedCImage("ImageScreen", screen, {0, 0}, {500, 8}, "sprite/story/versus_screen");
    // Replaces the fixed 500 by 8 size given at creation with one that follows the parent.
    RectOf(intro.ImageScreen->GetGameObject()).Stretch();
    intro.ImageScreenTop = &StagedCImage("ImageScreenTop", screen, {0, 0}, {520, 12}, "sprite/story/versus_edge");
    RectOf(intro.ImageScreenTop->GetGameObject()).SetAnchorMin({0.5f, 1.0f});
    RectOf(intro.ImageScreenTop->GetGameObject()).SetAnchorMax({0.5f, 1.0f});
    intro.ImageScreenBottom = &StagedCImage("ImageScreenBottom", screen, {0, 0}, {520, 12}, "sprite/story/versus_edge");
    RectOf(intro.ImageScreenBottom->GetGameObject()).SetAnchorMin({0.5f, 0.0f});
    RectOf(intro.ImageScreenBottom->GetGameObject()).SetAnchorMax({0.5f, 0.0f});
    intro.TMPUIUserName = &UI::ChildText("TMPUIUserName", screen, {-120, 0}, {220, 50}, UI::TextRole::Heading, UI::Palette::Sky);
    intro.TMPUIReziName = &UI::ChildText("TMPUIReziName", screen, {120, 0}, {220, 50}, UI::TextRole::Heading, UI::Palette::Bloom);
    UI::ChildText("TextVersus", screen, {0, 0}, {60, 50}, UI::TextRole::Heading, UI::Palette::Gold).SetText("VS");
    // Created after the screen so that the banner covers it where the two overlap in the middle of
    // the stage.
    intro.ImageMessage = &StagedCImage("ImageMessage", main, {0, 0}, {720, 150}, "sprite/story/versus_banner");
    UI::ChildCaption("TextMessage", intro.ImageMessage->GetGameObject(), {0, 0}, {640, 60}, "story.rezialbum.challenge", UI::TextRole::Title);
    engine::GameObject& versus = UI::Child("AnimationVersus", root, {0, 0}, kFullStage);
    auto& animation = versus.AddComponent<engine::Animation>();
    // The mark lands in 0.2 s, shrinking from 900 to 300 units as it turns opaque, and then swells
    // slowly to 340 by 0.66 s. The path refers to the ImageVersus child created below.
    animation.AddClip(engine::AnimationClip::FromJson(R"({"name": "CTR_VERSUS", "length": 0.66, "curves": [
        {"path": "ImageVersus", "type": "Image", "property": "color.a", "keys": [[0, 0], [0.2, 1], [0.66, 1]]},
        {"path": "ImageVersus", "type": "RectTransform", "property": "sizeDelta.x", "keys": [[0, 900], [0.2, 300], [0.66, 340]]},
        {"path": "ImageVersus", "type": "RectTransform", "property": "sizeDelta.y", "keys": [[0, 900], [0.2, 300], [0.66, 340]]}]})"));
    StagedCImage("ImageVersus", versus, {0, 0}, {300, 300}, "sprite/story/versus_mark");
    intro.AnimationVersus = &versus.AddComponent<AnimationController>();
    // Must repeat the name given in the clip's JSON, since the controller refers to the clip by
    // name.
    intro.AnimationVersus->currentClipName = "CTR_VERSUS";
}

// One player's score panel: icon, name and the counting score.
engine::RectTransform& ChallengeScorePanel(const char* name, engine::GameObject& root, float x, UI::CImage*& icon, UI::CRichText*& nameLabel,
                                  UI::CRichText*& score, engine::Color accent) {
    // The three pointer parameters are outputs, set before the function returns. They point at
    // components owned by the panel's objects and are valid only as long as those exist.
    engine::Image& panel = UI::ChildPanel(name, root, {x, 0}, {420, 300}, UI::PanelStyle::Popup);
    engine::GameObject& object = panel.GetGameObject();
    icon = &StagedCImage("ImageIcon", object, {0, 70}, {120, 120}, "sprite/story/result_plain");
    nameLabel = &UI::ChildText("TMPUIName", object, {0, -20}, {380, 44}, UI::TextRole::Heading, accent);
    UI::ChildCaption("TextScoreCaption", object, {0, -62}, {380, 28}, "story.rezialbum.score", UI::TextRole::Label);
    score = &UI::ChildText("TMPUIScore", object, {0, -104}, {380, 60}, UI::TextRole::Display);
    return RectOf(object);
}

void BuildAlbumChallengeResult(engine::GameObject& root) {
    auto& board = root.AddComponent<UI::ControlStoryAssetReziAlbumChallengeResult>();
    // The helper writes through references to raw pointers, so these locals receive the parts of
    // both panels before they are stored in the board's fields.
    UI::CImage* myIcon = nullptr;
    UI::CImage* reziIcon = nullptr;
    UI::CRichText* myName = nullptr;
    UI::CRichText* myScore = nullptr;
    UI::CRichText* reziName = nullptr;
    UI::CRichText* reziScore = nullptr;
    // The panels stand 250 units either side of the centre and are 420 wide, so their inner edges
    // are at -40 and 40 with a gap of 80 between them.
    board.RectMy = &ChallengeScorePanel("RectMy", root, -250, myIcon, myName, myScore, UI::Palette::Sky);
    board.RectRezi = &ChallengeScorePanel("RectRezi", root, 250, reziIcon, reziName, reziScore, UI::Palette::Bloom);
    board.ImageMyIcon = myIcon;
    board.ImageReziIocn = reziIcon;
    board.TMPUIMyName = myName;
    board.TMPUIMyScore = myScore;
    board.TMPUIReziName = reziName;
    board.TMPUIReziSocre = reziScore;
    // Being a centred child of the same size, the copy covers the icon exactly and moves with it.
    // It can be made only after the first panel, because myIcon is null until then.
    board.ImageMyIconCopy = &StagedCImage("ImageMyIconCopy", myIcon->GetGameObject(), {0, 0}, {120, 120}, "sprite/story/result_win");
    board.SpriteMyWin = StorySprite("sprite/story/result_win");
    board.SpriteReziLose = StorySprite("sprite/story/result_lose");
}

void BuildAlbumDialogueRezi(engine::GameObject& root) {
    auto& speech = root.AddComponent<UI::ControlStoryAssetReziAlbumDiologueRezi>();
    StagedCImage("ImageRezi", root, {-430, -60}, {360, 520}, "sprite/story/versus_rezi");
    engine::Image& plate = UI::ChildPanel("ImagePlate", root, {110, -230}, {880, 170}, UI::PanelStyle::Popup);
    UI::ChildText("TextName", plate.GetGameObject(), {-330, 100}, {200, 40}, UI::TextRole::Heading, UI::Palette::Bloom).SetText("");
    // The name label is fetched as the plate's last child, so it must be localized before the
    // content text or the mark is added.
    UI::Localized(*plate.GetGameObject().GetChild(plate.GetGameObject().ChildCount() - 1)->GetComponent<UI::CRichText>(), "character.rezi");
    speech.TMPUIContent = &UI::ChildText("TMPUIContent", plate.GetGameObject(), {0, 0}, {820, 130}, UI::TextRole::Body);
    // Aligned to the upper left so that the first line stays where it is however many lines the
    // speech has.
    speech.TMPUIContent->alignment = engine::TextAnchor::UpperLeft;
    // Sits in the plate's lower right corner, 30 units in from the right edge: half the 880 width
    // is 440, and the mark is at 410.
    speech.ImageMark = &StagedCImage("ImageMark", plate.GetGameObject(), {410, -60}, {28, 28}, "sprite/story/next_mark", UI::Palette::Bloom);
}

void BuildAlbumDialogueMessage(engine::GameObject& root) {
    auto& box = root.AddComponent<UI::ControlStoryAssetReziAlbumDiologueMessage>();
    // The frame starts as a 60 by 60 square. The picture inside is stretched to it, so resizing
    // the frame resizes the box, and slicing keeps the border from being distorted on the way.
    engine::GameObject& frame = UI::Child("RectMessageBox", root, {0, 0}, {60, 60});
    box.RectMessageBox = &RectOf(frame);
    box.ImageMessage = &StagedCImage("ImageMessage", frame, {0, 0}, {60, 60}, "sprite/story/message_box");
    box.ImageMessage->type = engine::Image::Type::Sliced;
    RectOf(box.ImageMessage->GetGameObject()).Stretch();
    // Has its own 900 by 120 size instead of stretching with the frame, so its lines do not wrap
    // again while the box changes size.
    box.TMPUIContent = &UI::ChildText("TMPUIContent", frame, {0, 0}, {900, 120}, UI::TextRole::Body, UI::Palette::Mint);
    box.ImageMark = &StagedCImage("ImageMark", frame, {0, -56}, {28, 28}, "sprite/story/next_mark", UI::Palette::Mint);
    // Anchored to the bottom edge, the mark keeps its place 56 units below that edge at any height
    // of the box.
    RectOf(box.ImageMark->GetGameObject()).SetAnchorMin({0.5f, 0.0f});
    RectOf(box.ImageMark->GetGameObject()).SetAnchorMax({0.5f, 0.0f});
}

// Registers a builder under "storyasset_" plus the name, so "blink" is found as
// "storyasset_blink". The builder is copied into the stored function and runs at each
// instantiation, long after this call has returned, so whatever it points to must still exist
// then.
template <class Builder>
void RegisterStaged(engine::TemplateRegistry& registry, std::string_view name, Builder build) {
    registry.Register("storyasset_" + std::string(name), [build](engine::GameObject& root) {
        auto* rect = engine::RectTransformOf(root);
        // The root may come without a rect transform, so one is added when needed. It is sized
        // before the builder runs, because the children are laid out relative to it.
        if (!rect) rect = &root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kFullStage);
        build(root);
    });
}

}  // namespace

// The names given here end up in the lookup keys, so changing one breaks lookups by the old key,
// while the builder functions can be renamed freely. Some names differ from their builders:
// "noahface" is built by BuildFace.
void RegisterStagedStoryAssetTemplates(engine::TemplateRegistry& registry) {
    RegisterStaged(registry, "blink", BuildBlink);
    RegisterStaged(registry, "noahface", BuildFace);
    RegisterStaged(registry, "darkoruna", BuildDarkOruna);
    RegisterStaged(registry, "breakglass", BuildGlassBreak);
    // Kept as a pointer and used whenever "find_oruna" is built, so the registry must stay at the
    // same address for as long as its templates are in use.
    const engine::TemplateRegistry* characters = &registry;
    RegisterStaged(registry, "find_oruna", [characters](engine::GameObject& root) { BuildFindOruna(root, *characters); });
    RegisterStaged(registry, "touch", BuildTouch);
    RegisterStaged(registry, "astral_touch", BuildAstralTouch);
    RegisterStaged(registry, "user_action_hold", BuildHold);
    RegisterStaged(registry, "user_action_hold_chain", BuildHoldChain);
    RegisterStaged(registry, "user_action_touch", BuildUserTouch);
    RegisterStaged(registry, "user_action_hold_stave", BuildHoldStave);
    RegisterStaged(registry, "sync", BuildSync);
    RegisterStaged(registry, "gear_ui", BuildGearUI);
    RegisterStaged(registry, "rezi_album_challenge", BuildAlbumChallenge);
    RegisterStaged(registry, "rezi_album_challenge_result", BuildAlbumChallengeResult);
    RegisterStaged(registry, "rezi_album_dialogue_rezi", BuildAlbumDialogueRezi);
    RegisterStaged(registry, "rezi_album_dialogue_message", BuildAlbumDialogueMessage);
}

}  // namespace Tonvale::Story
