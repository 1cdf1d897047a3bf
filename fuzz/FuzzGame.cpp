#include "FuzzTarget.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/routes/GameTemplates.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/FrameStaticState.h"
#include "platform/StaticState.h"

namespace fuzz {

namespace {

bool started = false;

// A libFuzzer program ends by exit(): the tasks still running then are stopped before the statics they stand
// on go, so that their frames are freed rather than reported as leaks.
void StopTasks() { engine::TaskScheduler::StopAll(); }

}  // namespace

engine::TestHost& StartedGame() {
    static engine::TestHost host;
    static engine::Ref<engine::GameObject> root = [] {
        Tonvale::ResetFrameStaticState();
        auto& registry = engine::TemplateRegistry::Main();
        Tonvale::RegisterTemplates(registry);
        engine::Ref<engine::GameObject> made = registry.Instantiate(Tonvale::kRootTemplate);
        Require(static_cast<bool>(made), "the game's root is built");
        Require(host.StepUntil([] { return VodiVoza::UI::SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLogin2>(); }, 60),
                "the game reaches its sign-in scene");
        started = true;
        std::atexit(StopTasks);
        return made;
    }();
    return host;
}

}  // namespace fuzz

namespace fuzz {

void EndRun() {
    if (!started) return;
    engine::ResetStaticState();
    Tonvale::ResetFrameStaticState();
    platform::ResetStaticState();
}

}  // namespace fuzz
