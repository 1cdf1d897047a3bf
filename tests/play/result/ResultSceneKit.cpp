/*
 * Provides what the result scene tests share: a finished play with chosen numbers, a signed-in
 * user with a small catalogue, and steps to open the scene and wait for it. A test passes the play
 * from Logic to Bag, adds its own entries, hands the bag to Open and calls Reveal before it checks
 * the finished screen.
 */
#include "play/result/ResultSceneKit.h"

namespace resulttest {

// The chart has a single note and is there only to construct the logic; the results are written in
// directly and need not fit it. Score, misses and combo are set after SetClearScore so that the
// given values are the ones that stand.
std::shared_ptr<Tonvale::IngameLogic> Logic(int32_t perfect, double score, int32_t miss, int32_t maxCombo) {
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

void ResultSceneTest::SetUp() {
    FrameTest::SetUp();
    StartGame();
    // Both hosts point to the test server, so the scene's calls end up in the requests that
    // RequestsTo counts.
    Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
    user = std::make_shared<Tonvale::User>();
    user->Token = "token";
    user->NickName = "mira";
    // Track 5 comes first because Bag takes the first track and the first map, and map 51 belongs
    // to it.
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 5, "PackPk": 1, "title": "song", "coverFileName": "song.png"}, {"pk": 6, "PackPk": 1, "title": "other"}])",
        tests::nodes::Track);
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
        R"([{"pk": 51, "TrackPk": 5, "mode": 0, "mapFileName": "song.bytes", "mapItemKey": "map.song.0"}])", tests::nodes::Map);
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 1, "title": "First Pack", "packItemKey": "pack.first"}])",
                                                               tests::nodes::Pack);
    Tonvale::Global::SetUser(user);
}

void ResultSceneTest::TearDown() {
    // Without this, the hosts would still name this test's server after it has ended.
    Tonvale::ServerHosts::Reset();
    FrameTest::TearDown();
}

std::shared_ptr<VodiVoza::UI::SceneParameters> ResultSceneTest::Bag(Tonvale::IngameEndState endState, std::shared_ptr<Tonvale::IngameLogic> logic,
                                                                    Tonvale::Models::PlayType playType) {
    // Needs at least one track and one map in the user. The bag is returned open, so a test can
    // add entries such as "exp" before opening the scene.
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

// Returns as soon as the scene is current; its opening is still running, so call Reveal before
// checking the end state.
Tonvale::UI::SceneResult3& ResultSceneTest::Open(std::shared_ptr<VodiVoza::UI::SceneParameters> bag) {
    SwitchTo<Tonvale::UI::SceneResult3>(std::move(bag));
    auto* scene = Current<Tonvale::UI::SceneResult3>();
    EXPECT_TRUE(scene);
    return *scene;
}

bool ResultSceneTest::Reveal(Tonvale::UI::SceneResult3& scene) {
    // The reference notices when the scene goes away, which also ends the wait, so the flag of a
    // scene that is gone is not read.
    engine::Ref<Tonvale::UI::SceneResult3> alive(&scene);
    return StepUntil([&] { return !alive || alive->isOpeningDone; });
}

size_t ResultSceneTest::RequestsTo(const std::string& path) const {
    size_t count = 0;
    // Counts exact matches of the path, whatever the request's method.
    for (const auto& request : server.Requests()) count += request.Path == path ? 1 : 0;
    return count;
}

// The marker keeps a text that is not set apart from one that is empty.
std::string ResultSceneTest::Text(const engine::Ref<Tonvale::UI::CRichText>& text) { return text ? text->GetText() : std::string("<none>"); }

bool ResultSceneTest::Shown(const engine::GameObject& object) { return object.ActiveSelf(); }

}  // namespace resulttest
