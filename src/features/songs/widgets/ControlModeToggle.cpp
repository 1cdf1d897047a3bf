/*
 * Shows one mode of a track on a toggle and passes the toggle's changes on to its own listeners.
 * Setup looks up the chart and either fills in the texts and colours or greys the control out. It
 * also stores the mode colour, which OnToggle later fades the texts back to.
 */
#include "features/songs/widgets/ControlModeToggle.h"

#include "engine/anim/Animator.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/PlayListRules.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlModeToggle::Awake() {
    if (Toggle) AddSubscription(ListenTo(*Toggle, Toggle->onValueChanged, [this](bool isOn) { OnToggle(isOn); }));
}

void ControlModeToggle::Setup(const Models::Track& track, int32_t mode) {
    // Set before the chart lookup, so MainColor() is this mode's colour even without a chart. Mode
    // 2 reads "color.mode.2" here and "word.mode.2" for the name.
    mainColor = Util::ColorFromHex(L::Get(engine::Format("color.mode.{0}", mode)));
    const Models::Map* map = PlayListRules().MapOf(track.TrackID, mode);
    if (map == nullptr) {
        if (TextName) TextName->SetText("");
        if (TextLevel) TextLevel->SetText("");
        for (const auto& graphic : Graphics)
            if (graphic) graphic->color = COLOR_DISABLE;
        if (Toggle) Toggle->SetInteractable(false);
        return;
    }
    if (TextName) TextName->SetText(L::Get(engine::Format("word.mode.{0}", mode)));
    // The cast drops any fraction of the difficulty, so the level is shown as a whole number.
    if (TextLevel) TextLevel->SetText(engine::Format("{0}", static_cast<int32_t>(map->Difficulty())));
    for (const auto& graphic : Graphics)
        if (graphic) graphic->color = mainColor;
    if (Toggle) Toggle->SetInteractable(true);
}

// Selected texts fade to white, deselected ones to the mode colour. Listeners are invoked last,
// once the fade and the animator flag are set.
void ControlModeToggle::OnToggle(bool isOn) {
    const engine::Color target = isOn ? engine::Color::White() : mainColor;
    for (const auto& text : {TextName, TextLevel})
        if (text) engine::tweens::ColorTo(*text, target, TextFadeDuration);
    if (Animator) Animator->SetBool("active", isOn);
    onValueChanged.Invoke(isOn);
}

}  // namespace Tonvale::UI
