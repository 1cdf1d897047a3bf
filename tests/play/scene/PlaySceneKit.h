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
#include "play/field/view/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameHp.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlIngameRate.h"
#include "play/field/view/ControlIngameScore.h"
#include "play/field/view/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "tools/content/OggVorbisEncoder.h"

// What the play scene's tests share: the content a play downloads and play-skin parts of their own.
namespace playscene {

inline constexpr int32_t kAudioRate = 8000;
inline const tests::TextPairs kClose{{"Connection", "close"}};

// A quiet Ogg Vorbis clip of the given length, made once per length.
inline const std::string& OggSeconds(int seconds) {
    static std::map<int, std::string> made;
    std::string& bytes = made[seconds];
    if (bytes.empty()) {
        std::vector<float> samples(static_cast<size_t>(seconds) * kAudioRate);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.05f * static_cast<float>(std::sin(i * 0.3));
        const auto encoded = Tonvale::Tools::EncodeOggVorbis(samples, 1, kAudioRate, 0.0f);
        bytes.assign(encoded.begin(), encoded.end());
    }
    return bytes;
}

// `count` taps far after the start, so that the field judges none of them while a test drives the scene.
inline std::string LateChart(int count) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4)};
    for (int i = 0; i < count; ++i) records.push_back(tests::Note(100000 + i * 20, static_cast<uint8_t>(i % 5)));
    const auto bytes = tests::ChartBytes(records);
    return std::string(bytes.begin(), bytes.end());
}

// A signed-in player who owns track 5 ("song.ogg") with its chart 51 ("song.bytes"), published as the
// current user.
inline std::shared_ptr<Tonvale::User> PublishPlayer() {
    auto user = std::make_shared<Tonvale::User>();
    user->Token = "token";
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 5, "PackPk": 1, "title": "song", "audioFileName": "song.ogg"}])", tests::nodes::Track);
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
        R"([{"pk": 51, "TrackPk": 5, "mode": 0, "mapFileName": "song.bytes"}])", tests::nodes::Map);
    Tonvale::Global::SetUser(user);
    return user;
}

// Every category's default part, and the gear and background of one themed skill; a part's object is
// tagged with its key. The scouter carries the HUD widgets.
inline void RegisterPlaySkin() {
    auto& registry = engine::TemplateRegistry::Main();
    registry.Register("playscouter.default", [](engine::GameObject& root) {
        auto& scouter = root.AddComponent<Tonvale::UI::ControlIngameScouter>();
        scouter.ControlIngameRate = &engine::GameObject::CreateUI("Rate", &root)->AddComponent<Tonvale::UI::ControlIngameRate>();
        scouter.ControlIngameScore = &engine::GameObject::CreateUI("Score", &root)->AddComponent<Tonvale::UI::ControlIngameScore>();
        scouter.ControlIngameHp = &engine::GameObject::CreateUI("Hp", &root)->AddComponent<Tonvale::UI::ControlIngameHp>();
        scouter.ControlIngameProgress =
            &engine::GameObject::CreateUI("Progress", &root)->AddComponent<Tonvale::UI::ControlIngameProgressSlider>();
        scouter.ControlIngameTrackInfo =
            &engine::GameObject::CreateUI("TrackInfo", &root)->AddComponent<Tonvale::UI::ControlIngameTrackInfo>();
    });
    const auto tagged = [&registry]<class Part>(const char* key) {
        registry.Register(key, [key](engine::GameObject& root) {
            root.AddComponent<Part>();
            root.tag = key;
        });
    };
    tagged.operator()<Tonvale::UI::ControlIngameComboJudge>("playcombojudge.default");
    tagged.operator()<Tonvale::UI::ControlIngameBackground>("playbackground.default");
    tagged.operator()<Tonvale::UI::ControlIngameBackground>("playbackground.vantor");
    tagged.operator()<Tonvale::UI::ControlIngameNote>("playnote.default");
    tagged.operator()<Tonvale::UI::ControlIngameGear>("playgear.default");
    tagged.operator()<Tonvale::UI::ControlIngameGear>("playgear.vantor");
    tagged.operator()<Tonvale::UI::ControlIngamePulseEffectBase>("playpulseeffect.default");
    tagged.operator()<Tonvale::UI::ControlIngameOffsetSignBase>("playoffsetsign.default");
    tagged.operator()<Tonvale::UI::ControlIngameTriggerNoteBase>("playspeedchangemarker.default");
    tagged.operator()<Tonvale::UI::ControlIngameHitEffectBase>("playhiteffect.default");
}

}  // namespace playscene
