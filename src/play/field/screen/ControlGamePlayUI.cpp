/*
 * Tells whether the song's source holds usable audio, and passes the debug text to and from its
 * optional label.
 */
#include "play/field/screen/ControlGamePlayUI.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

bool ControlGamePlayUI::IsNeedReloadAudio() const {
    if (!AudioPlayer || !AudioPlayer->Clip()) return true;
    // The bound is inclusive, so a clip of exactly 0.01 seconds still asks for a reload.
    return AudioPlayer->Clip()->Length() <= MIN_CLIP_LENGTH;
}

std::string ControlGamePlayUI::TextTest() const { return TextTestLabel ? TextTestLabel->GetText() : std::string(); }

void ControlGamePlayUI::SetTextTest(std::string value) {
    if (TextTestLabel) TextTestLabel->SetText(std::move(value));
}

}  // namespace Tonvale::UI
