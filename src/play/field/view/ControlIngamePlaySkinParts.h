#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlIngameComboJudge;
class ControlIngameGear;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngameOffsetSignBase;
class ControlIngamePulseEffectBase;
class ControlIngameTriggerNoteBase;

// Stand-in until the play-skin parts land: the loaded part of each category that the note panel takes;
// nothing loads them yet.
class ControlIngamePlaySkinParts : public engine::Component {
public:
    engine::Ref<UI::ControlIngameNote> ControlIngameNote;
    engine::Ref<UI::ControlIngameComboJudge> ControlIngameComboJudge;
    engine::Ref<UI::ControlIngameGear> ControlIngameGear;
    engine::Ref<ControlIngamePulseEffectBase> ControlIngamePulseEffect;
    engine::Ref<ControlIngameOffsetSignBase> ControlIngameOffsetSign;
    engine::Ref<ControlIngameTriggerNoteBase> ControlIngameSpeedChangeMarker;
    engine::Ref<ControlIngameHitEffectBase> ControlIngameHitEffect;
};

}  // namespace Tonvale::UI
