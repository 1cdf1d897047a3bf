#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "play/ChartBuilder.h"
#include "play/field/IngameLogic.h"
#include "play/field/PatternMap.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/result/SceneResult3.h"
#include "platform/net/HttpClient.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "engine/ui/Slider.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"

// What the result scene's tests share: a signed-in player with one track, the logic of a play, the
// result bag the play's end flow fills, and a way to run the opening to its end.
namespace resulttest {

// The judgement of a play: `perfect` perfect hits and the given rate; no other grades.
inline std::shared_ptr<Tonvale::IngameLogic> Logic(int32_t perfect, double score, int32_t miss = 0, int32_t maxCombo = 0) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4)};
    records.push_back(tests::Note(100000, 0));
    auto chart = std::make_shared<Tonvale::PatternMap>(tests::ChartBytes(records), Tonvale::GameMode::NONE);
    auto logic = std::make_shared<Tonvale::IngameLogic>(Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig, chart, 5);
    logic->SetClearScore(perfect, 0);
    logic->Score = score;
    logic->MissCount = miss;
    logic->MaxCombo = maxCombo;
    return logic;
}

class ResultSceneTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        user = std::make_shared<Tonvale::User>();
        user->Token = "token";
        user->NickName = "mira";
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 5, "PackPk": 1, "title": "song", "coverFileName": "song.png"}, {"pk": 6, "PackPk": 1, "title": "other"}])",
            tests::nodes::Track);
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
            R"([{"pk": 51, "TrackPk": 5, "mode": 0, "mapFileName": "song.bytes", "mapItemKey": "map.song.0"}])", tests::nodes::Map);
        user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 1, "title": "First Pack", "packItemKey": "pack.first"}])",
                                                                   tests::nodes::Pack);
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        Tonvale::ServerHosts::Reset();
        FrameTest::TearDown();
    }

    // The bag of a recorded free play of track 5 that ended `endState`.
    std::shared_ptr<VodiVoza::UI::SceneParameters> Bag(Tonvale::IngameEndState endState, std::shared_ptr<Tonvale::IngameLogic> logic,
                                                       Tonvale::Models::PlayType playType = Tonvale::Models::PlayType::FREE_PLAY) {
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("playType", playType)
            .AddData("track", (*user->Tracks)[0])
            .AddData("map", std::make_shared<Tonvale::Models::Map>((*user->Maps)[0]))
            .AddData("ingameLogic", std::move(logic))
            .AddData("endState", endState)
            .AddData("restrictionMode", Tonvale::RestrictionMode::NONE)
            .AddData("gameMode", Tonvale::GameMode::NONE)
            .AddData("lunaticMode", false);
        return bag;
    }

    Tonvale::UI::SceneResult3& Open(std::shared_ptr<VodiVoza::UI::SceneParameters> bag) {
        SwitchTo<Tonvale::UI::SceneResult3>(std::move(bag));
        auto* scene = Current<Tonvale::UI::SceneResult3>();
        EXPECT_TRUE(scene);
        return *scene;
    }

    template <class Predicate>
    bool StepUntil(Predicate done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            platform::HttpClient::Main().WaitForActivity(1);
            host.Step();
        }
        return done();
    }

    // Runs the opening sequence, with its reveal, to its end.
    bool Reveal(Tonvale::UI::SceneResult3& scene) {
        engine::Ref<Tonvale::UI::SceneResult3> alive(&scene);
        return StepUntil([&] { return !alive || alive->isOpeningDone; });
    }

    // Requests the server received on that path.
    size_t RequestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.Path == path ? 1 : 0;
        return count;
    }

    static std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text) { return text ? text->GetText() : std::string("<none>"); }
    static bool Shown(const engine::GameObject& object) { return object.ActiveSelf(); }

    tests::LoopbackHttpServer server;
    std::shared_ptr<Tonvale::User> user;
};

}  // namespace resulttest
