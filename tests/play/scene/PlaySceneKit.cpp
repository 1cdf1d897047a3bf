/*
 * Builds what a play needs without real content: an encoded sine clip, a chart of late notes, a
 * signed-in player and factories for the skin parts. The file names in the player's records match
 * the paths the test server answers, which is how a play finds the clip and the chart.
 */
#include "play/scene/PlaySceneKit.h"

namespace playscene {

const std::string& OggSeconds(int seconds) {
    static std::map<int, std::string> made;
    // Indexing adds an empty string for a new length, which the check below takes as not made yet.
    // Map entries stay put when others are added, so references handed out earlier remain valid.
    std::string& bytes = made[seconds];
    if (bytes.empty()) {
        // The length must not be negative, since the cast would wrap it to a huge count; 8 seconds
        // give 64000 samples.
        std::vector<float> samples(static_cast<size_t>(seconds) * kAudioRate);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.05f * static_cast<float>(std::sin(i * 0.3));
        const auto encoded = Tonvale::Tools::EncodeOggVorbis(samples, 1, kAudioRate, 0.0f);
        bytes.assign(encoded.begin(), encoded.end());
    }
    return bytes;
}

std::string LateChart(int count) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4)};
    // Notes are 20 ms apart and go round lanes 0 to 4: with a count of 20 the last falls at 100380
    // ms on lane 4, inside a 120-second clip.
    for (int i = 0; i < count; ++i) records.push_back(tests::Note(100000 + i * 20, static_cast<uint8_t>(i % 5)));
    const auto bytes = tests::ChartBytes(records);
    return std::string(bytes.begin(), bytes.end());
}

std::shared_ptr<Tonvale::User> PublishPlayer() {
    auto user = std::make_shared<Tonvale::User>();
    user->Token = "token";
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 5, "PackPk": 1, "title": "song", "audioFileName": "song.ogg"}])", tests::nodes::Track);
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
        R"([{"pk": 51, "TrackPk": 5, "mode": 0, "mapFileName": "song.bytes"}])", tests::nodes::Map);
    Tonvale::Global::SetUser(user);
    return user;
}

void RegisterPlaySkin() {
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
        // The key pointer is captured by value because the registered factory outlives this call;
        // the keys are string literals, so the pointer stays good.
        registry.Register(key, [key](engine::GameObject& root) {
            root.AddComponent<Part>();
            root.tag = key;
        });
    };
    tagged.operator()<Tonvale::UI::ControlIngameComboJudge>("playcombojudge.default");
    tagged.operator()<Tonvale::UI::ControlIngameBackground>("playbackground.default");
    // Same class as the default background, so the tag is what tells the two apart.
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
