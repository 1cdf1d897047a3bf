#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "play/ChartBuilder.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "tools/content/OggVorbisEncoder.h"

// What the play scene's tests share: the content a play downloads and play-skin parts of their own.
namespace playscene {

inline constexpr int32_t kAudioRate = 8000;
inline const tests::TextPairs kClose{{"Connection", "close"}};

// A quiet Ogg Vorbis clip of the given length, made once per length.
const std::string& OggSeconds(int seconds);

// `count` taps far after the start, so that the field judges none of them while a test drives the scene.
std::string LateChart(int count);

// A signed-in player who owns track 5 ("song.ogg") with its chart 51 ("song.bytes"), published as the
// current user.
std::shared_ptr<Tonvale::User> PublishPlayer();

// Every category's default part, and the gear and background of one themed skill; a part's object is
// tagged with its key. The scouter carries the HUD widgets.
void RegisterPlaySkin();

}  // namespace playscene
