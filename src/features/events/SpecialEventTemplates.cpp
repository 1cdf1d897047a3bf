/*
 * Builds the object tree of the April-fools show popup and wires its parts into the fields of
 * PopupCrazy. An opening animation on the root drives a masked stage that holds the backgrounds,
 * the characters and the single pictures, while the play button stands outside that stage. The
 * builder only creates and connects; it starts neither the clip nor the music. Object names matter
 * where the clip's paths refer to them.
 */
#include "features/events/SpecialEventTemplates.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "features/events/PopupCrazy.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Events {

namespace {

constexpr engine::Vector2 kStage{1280, 720};

// The show's opening: the stage grows in and brightens.
constexpr const char* kCrazyClip = R"({"name": "CTR_CRAZY", "length": 0.4, "curves": [
    {"path": "RectStage", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.9], [0.4, 1]]},
    {"path": "RectStage", "type": "Transform", "property": "localScale.y", "keys": [[0, 0.9], [0.4, 1]]},
    {"path": "RectStage", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0.4], [0.4, 1]]}]})";

// Fits the sprite inside the given size without distortion, and lets taps pass through to what
// lies behind.
UI::CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(key));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void BuildCrazy(engine::GameObject& root, UI::PopupCrazy& popup) {
    engine::GameObject& stage = UI::Child("RectStage", root, {0, 0}, kStage);
    // The clip's alpha curve needs this CanvasGroup, and its paths look for RectStage below the
    // root, where the Animation sits. Renaming the stage or moving the Animation would leave the
    // curves without a target.
    stage.AddComponent<engine::CanvasGroup>();
    stage.AddComponent<engine::RectMask2D>();
    auto& animation = root.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(kCrazyClip));
    auto& controller = root.AddComponent<AnimationController>();
    controller.animationSelf = &animation;
    popup.AnimationMain = &controller;

    static constexpr std::array<const char*, 4> kBackgrounds{"ImageBG0", "ImageBG1", "ImageBG2", "ImageBG3"};
    for (size_t i = 0; i < kBackgrounds.size(); ++i) {
        // A band starts with zero size and shows nothing until its rect, kept in the popup under
        // the same index, is given one.
        engine::GameObject& band = UI::Child(kBackgrounds[i], stage, {0, 0}, {0, 0});
        auto& image = band.AddComponent<UI::CImage>();
        image.SetSprite(UI::Theme::Picture("sprite/events/special/crazy_bg"));
        image.raycastTarget = false;
        engine::RectTransform* rect = engine::RectTransformOf(band);
        rect->SetSizeDelta({0, 0});
        popup.ImageBG[i] = rect;
    }

    static constexpr std::array<const char*, 4> kCharacters{"RectCharacter0", "RectCharacter1", "RectCharacter2", "RectCharacter3"};
    engine::GameObject* lead = nullptr;
    for (size_t i = 0; i < kCharacters.size(); ++i) {
        engine::GameObject& place = UI::Child(kCharacters[i], stage, {0, 0}, {200, 240});
        popup.RectCharacters[i] = engine::RectTransformOf(place);
        // The second place stays without a picture and is remembered for the pivot below. The name
        // list must therefore keep at least two entries, because lead is dereferenced straight
        // after the loop.
        if (i == 1) lead = &place;
        else Picture("ImageCharacter", place, {0, 120}, {200, 240}, "sprite/events/special/crazy_character");
    }
    // The lead character stands in the second place on its pivot, which the pops squash.
    engine::GameObject& pivot = UI::Child("VoskPivot", *lead, {0, 0}, {0, 0});
    popup.VoskPivot = engine::RectTransformOf(pivot);
    // With a centred pivot the picture's lower edge lies at 150 - 300 / 2 = 0, right on VoskPivot,
    // so scaling that pivot keeps the feet in place.
    popup.Vosk = &Picture("Vosk", pivot, {0, 150}, {300, 300}, "sprite/events/special/vosk_face_0");
    popup.SpriteVoskFace = {UI::Theme::Picture("sprite/events/special/vosk_face_0"), UI::Theme::Picture("sprite/events/special/vosk_face_1")};

    popup.Sakura = &Picture("Sakura", stage, {-500, 250}, {160, 160}, "sprite/events/special/sakura");
    popup.SakuraWave = &Picture("SakuraWave", stage, {0, 250}, {640, 320}, "sprite/events/special/sakura_wave");
    popup.Early = &Picture("Early", stage, {0, 0}, {180, 180}, "sprite/events/special/early");
    popup.ggon = &Picture("ggon", stage, {500, 240}, {160, 160}, "sprite/events/special/ggon");

    // A child of the root and not of the stage, so the opening scale, the fade and the mask leave
    // the button alone.
    popup.ButtonPlay = &UI::ChildIconButton("ButtonPlay", root, {0, -230}, {110, 110}, "sprite/icon/play", UI::ButtonStyle::Primary);
    UI::ChildCaption("TextPlay", popup.ButtonPlay->GetGameObject(), {0, -80}, {360, 34}, "popup.crazy.play", UI::TextRole::Body).color =
        UI::Palette::Text;
    popup.AudioSource = &root.AddComponent<engine::AudioSource>();
    // Just the path is stored here; the source above gets no clip from this builder.
    popup.MusicPath = "bgm/result_ap";
}

}  // namespace

void RegisterSpecialEventTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupCrazy>(registry, BuildCrazy);
}

}  // namespace Tonvale::Events
