/*
 * Drives the game's frame under test with probe scenes whose lifecycle calls land in a shared
 * journal. SetUp clears the static state and the journal before it registers templates, so each
 * test starts from the same frame, and StartGame then builds the real root and steps the host
 * until the login scene is visited.
 */
#include "frame/FrameTestKit.h"

namespace frametest {

VodiVoza::UI::IndicatorFlags ProbeScene::IndicatorFlags() const { return flags; }
std::string ProbeScene::SceneTitle() const { return Label(); }
void ProbeScene::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    Journal::Write(Label() + ".OnInit");
    int32_t value = 0;
    // Without an "albumID" parameter the field keeps its earlier value, -1 in a new scene.
    if (sceneParameters.GetData("albumID", value)) albumID = value;
}
void ProbeScene::OnEnterFrame(float) {
    ++frames;
    // The hook runs after the count, so it sees frames == 1 on its first call.
    if (onFrame) onFrame(*this);
}
void ProbeScene::OnClose() { Journal::Write(Label() + ".OnClose"); }
void ProbeScene::Awake() { Journal::Write(Label() + ".Awake"); }
void ProbeScene::OnDestroy() { Journal::Write(Label() + ".OnDestroy"); }

std::string SceneAlpha::Label() const { return "alpha"; }
std::string SceneBeta::Label() const { return "beta"; }
std::string SceneMissing::Label() const { return "missing"; }
std::string SceneHollow::Label() const { return "hollow"; }

void FrameTest::SetUp() {
    Tonvale::ResetFrameStaticState();
    Journal::lines.clear();
    auto& registry = engine::TemplateRegistry::Main();
    Tonvale::RegisterTemplates(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneAlpha>(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneBeta>(registry);
    // Registered by hand so that the template exists but carries no scene component.
    registry.Register("prefab/scene/SCENE.hollow", [](engine::GameObject& root) { root.name = "Hollow"; });
}
void FrameTest::TearDown() { Tonvale::ResetFrameStaticState(); }

engine::GameObject& FrameTest::StartGame() {
    root = engine::TemplateRegistry::Main().Instantiate(Tonvale::kRootTemplate);
    EXPECT_TRUE(root);
    // Gives start-up at most 60 frames; a miss fails the test but still returns the root.
    EXPECT_TRUE(host.StepUntil(
        [] { return VodiVoza::UI::SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLogin2>(); }, 60));
    // The splash sound took the first effect source: tests of what plays start from a quiet pool.
    VodiVoza::UI::SceneManager::StopAllSfx();
    if (VodiVoza::UI::SceneManager::singleton) VodiVoza::UI::SceneManager::singleton->audioSourceIndex = 0;
    return *root;
}

}  // namespace frametest
