/*
 * Builds the calibration popup's object tree in code and registers it as the template of
 * PopupSync. Small helpers make images, texts and buttons, and the build functions place them and
 * store a reference to each part that PopupSync drives. The measuring and result views share one
 * parent, and the visual view is that parent's sibling, so PopupSync changes views by showing and
 * hiding whole objects. The metronome's sound is computed here as well, from the same loop and
 * beat constants that PopupSync measures with.
 */
#include "play/sync/SyncTemplates.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/sync/ControlSyncButton.h"
#include "frame/popups/PopupManager.h"
#include "play/sync/PopupSync.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::PlaySync {

namespace {

using namespace Tonvale::UI;

const engine::Color kSyncPanel = engine::Color::FromBytes(28, 30, 54, 240);
const engine::Color kSyncButton = engine::Color::FromBytes(80, 96, 160, 255);
const engine::Color kSyncMark = engine::Color::FromBytes(255, 210, 110, 255);

constexpr int32_t kMetronomeRate = 22050;
constexpr float kMetronomeClickSeconds = 0.03f;
constexpr float kMetronomeClickPitch = 1000.0f;

// Two seconds of silence with one short click on the beat, one second in.
std::shared_ptr<engine::AudioClip> BuildMetronomeClip() {
    // At 22050 frames a second this gives 44100 frames, with the click starting at frame 22050.
    // The clip must last LoopSeconds, because PopupSync folds the metronome's time by that length.
    const auto frames = static_cast<std::size_t>(PopupSync::LoopSeconds * kMetronomeRate);
    std::vector<float> samples(frames, 0.0f);
    const auto beat = static_cast<std::size_t>(PopupSync::BeatSeconds * kMetronomeRate);
    const auto length = static_cast<std::size_t>(kMetronomeClickSeconds * kMetronomeRate);
    constexpr float kTwoPi = 6.28318530718f;
    // The click is 661 frames long, about 30 waves of the 1000 Hz tone. The second condition stops
    // the writes at the buffer's end should the constants change.
    for (std::size_t i = 0; i < length && beat + i < frames; ++i) {
        const float seconds = static_cast<float>(i) / kMetronomeRate;
        // Falls in a straight line from 1 to almost 0, so the click fades out instead of breaking
        // off, and no sample goes beyond 0.8.
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(length);
        samples[beat + i] = 0.8f * decay * std::sin(kTwoPi * kMetronomeClickPitch * seconds);
    }
    return engine::AudioClip::FromSamples(std::move(samples), 1, kMetronomeRate, "sync_metronome");
}

engine::Image& SyncImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& SyncText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                       int32_t fontSize, std::string text) {
    engine::Text& label = ChildText(name, parent, position, size, fontSize);
    label.SetText(std::move(text));
    return label;
}

// A text of the localisation key that shrinks to fit its box.
CRichText& SyncCaption(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                       const char* key) {
    return SizedToFit(Localized(ChildText(name, parent, position, size, fontSize), key), 12);
}

engine::Button& SyncButtonFace(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = SyncImage(name, parent, position, size, kSyncButton);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

// A button with a label of the localisation key.
engine::Button& SyncButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           const char* labelKey) {
    engine::Button& button = SyncButtonFace(name, parent, position, size);
    // The label's box is 6 units narrower than the face: 154 in a button 160 wide.
    SyncCaption("Label", button.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 22, labelKey);
    return button;
}

// A fine-tuning button marked with its step in milliseconds, the same in every language.
engine::Button& SyncStepButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* step) {
    engine::Button& button = SyncButtonFace(name, parent, position, {100, 56});
    SyncText("Label", button.GetGameObject(), {0, 0}, {100, 56}, 22, step);
    return button;
}

// ControlSyncButton goes on the image's own object, because that image is the graphic that takes
// the raycasts.
ControlSyncButton& SyncTapButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = SyncImage(name, parent, position, size, kSyncButton);
    return image.GetGameObject().AddComponent<ControlSyncButton>();
}

// Measuring: the tap target with its flashes, one mark per tap, the count-down and the guide.
void BuildSyncSet(engine::GameObject& ui, PopupSync& popup) {
    engine::GameObject& set = Child("Set", ui, {0, 20}, {800, 420});
    popup.Set = &set;
    popup.ImageHighlight = &SyncImage("ImageHighlight", set, {0, 40}, {160, 160}, PopupSync::CLEAR);
    // The highlight grows to twice its size, 320 units and so past the 220 of the tap button, and
    // must not take presses meant for other controls.
    popup.ImageHighlight->raycastTarget = false;
    popup.ButtonTap = &SyncTapButton("ButtonTap", set, {0, 40}, {220, 220});
    popup.ImageTap = &SyncImage("ImageTap", popup.ButtonTap->GetGameObject(), {0, 0}, {160, 160}, PopupSync::CLEAR);
    // Lies over the button it belongs to, so it leaves the raycasts to that button.
    popup.ImageTap->raycastTarget = false;
    popup.TextStep = &SyncText("TextStep", popup.ButtonTap->GetGameObject(), {0, 0}, {200, 60}, 36, "TOUCH");
    for (int32_t i = 0; i < PopupSync::TapCount; ++i) {
        // The marks stand at -90, -30, 30 and 90, which is centred for a TapCount of 4; another
        // count needs another start.
        engine::Image& mark = SyncImage("ImageHit", set, {-90.0f + 60.0f * static_cast<float>(i), -120}, {40, 40}, kSyncMark);
        mark.raycastTarget = false;
        mark.GetGameObject().SetActive(false);
        // ShowStep lights the marks by index, so the order here is the order in which they appear.
        popup.ImageHit.emplace_back(&mark.GetGameObject());
    }
    engine::Text& guide = SyncCaption("Guide", set, {0, 180}, {760, 50}, 22, "popup.sync.guide");
    popup.Guide = &guide.GetGameObject();
    popup.ButtonRetry2 = &SyncButton("ButtonRetry2", set, {300, -170}, {160, 56}, "popup.sync.retry");
}

// The result: the value with its fine-tuning, retry and save.
void BuildSyncCheck(engine::GameObject& ui, PopupSync& popup) {
    engine::GameObject& check = Child("Check", ui, {0, 20}, {800, 420});
    popup.Check = &check;
    popup.TextSync = &SyncText("TextSync", check, {0, 100}, {300, 80}, 48, "0ms");
    const float row = -10.0f;
    // The texts are labels only: the amounts are set in PopupSync::Bind, where -10 is -0.01
    // seconds, so the two must change together.
    popup.ButtonSyncM10 = &SyncStepButton("ButtonSyncM10", check, {-330, row}, "-10");
    popup.ButtonSyncM5 = &SyncStepButton("ButtonSyncM5", check, {-220, row}, "-5");
    popup.ButtonSyncM1 = &SyncStepButton("ButtonSyncM1", check, {-110, row}, "-1");
    popup.ButtonSyncP1 = &SyncStepButton("ButtonSyncP1", check, {110, row}, "+1");
    popup.ButtonSyncP5 = &SyncStepButton("ButtonSyncP5", check, {220, row}, "+5");
    popup.ButtonSyncP10 = &SyncStepButton("ButtonSyncP10", check, {330, row}, "+10");
    popup.ButtonRetry = &SyncButton("ButtonRetry", check, {-130, -150}, {200, 64}, "popup.sync.retry");
    popup.ButtonOk = &SyncButton("ButtonOk", check, {130, -150}, {200, 64}, "word.ok");
    // Set and Check start in opposite states, as ShowStep keeps them.
    check.SetActive(false);
}

void BuildSyncVisual(engine::GameObject& panel, PopupSync& popup) {
    engine::GameObject& visual = Child("RectVisualSync", panel, {0, 0}, {900, 560});
    popup.RectVisualSync = &visual;
    popup.ButtonVisualSync = &SyncTapButton("ButtonVisualSync", visual, {0, -60}, {240, 240});
    popup.TextVisualSync = &SyncText("TextVisualSync", visual, {0, 150}, {300, 70}, 40, "");
    // Stays hidden until OnClickChangeModeVisualSync swaps it with RectUI.
    visual.SetActive(false);
}

void BuildSync(engine::GameObject& root, PopupSync& popup) {
    engine::GameObject& panel = SyncImage("Panel", root, {0, 0}, {900, 560}, kSyncPanel).GetGameObject();
    // The source sits on the root, outside the views that get hidden, so a change of view does not
    // switch the metronome off. PopupSync reads its time but never starts it, hence playOnAwake.
    auto& metronome = root.AddComponent<engine::AudioSource>();
    metronome.SetClip(BuildMetronomeClip());
    metronome.SetLoop(true);
    metronome.playOnAwake = true;
    popup.Metronome = &metronome;

    engine::GameObject& ui = Child("RectUI", panel, {0, 0}, {900, 560});
    popup.RectUI = &ui;
    SyncCaption("Title", ui, {0, 240}, {600, 50}, 30, "popup.sync.title");
    BuildSyncSet(ui, popup);
    BuildSyncCheck(ui, popup);
    // A child of RectUI rather than of Check, so ShowStep has to switch it separately.
    engine::Button& details = SyncButton("ButtonDetails", ui, {-330, 240}, {160, 50}, "popup.sync.details");
    popup.ButtonDetails = &details.GetGameObject();
    details.GetGameObject().SetActive(false);
    popup.ButtonChangeModeVisualSync = &SyncButton("ButtonChangeModeVisualSync", ui, {330, 240}, {160, 50}, "popup.sync.visual");
    // Outside Set and Check, so it can be pressed both while measuring and at the result.
    popup.ButtonCancel = &SyncButton("ButtonCancel", ui, {0, -240}, {200, 56}, "popup.sync.cancel");
    BuildSyncVisual(panel, popup);
}

}  // namespace

// BuildSync fills the references that PopupSync works with; the popup tests them before use and
// passes over empty ones.
void RegisterTemplates(engine::TemplateRegistry& registry) { PopupManager::RegisterPopupTemplate<PopupSync>(registry, BuildSync); }

}  // namespace Tonvale::PlaySync
