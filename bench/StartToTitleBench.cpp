// Start to the title: the game's root built on a headless host, every frame drawn and at most one every 1/60 s
// of real time as the game's loop runs them, pictures decoded off the frame as the window's host decodes them,
// until the frame that first draws the title scene with its texts. With the localisation tables the build
// joins into one asset (baseline `/0`: the content folder's tables, one a frame). A first start makes the data
// folder and its preference store; a later one (`/1`) starts again in the folder a start before it left.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "BenchWalk.h"
#include "engine/core/Application.h"
#include "engine/render/PictureCache.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/routes/GameTemplates.h"
#include "frame/scenes/SceneManager.h"

namespace {

struct StartFigures {
    // From the root's building to the end of the title's first frame.
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    double longest = 0.0;
    int frames = 0;
    std::string error;
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The frame kit's fixture driven by hand, outside a test: one start of the game.
class StartUp : public frametest::FrameTest {
public:
    void TestBody() override {}

    StartFigures Walk(bool joinedTables) {
        SetUp();
        if (!joinedTables) engine::Application::SetJoinedTablesPath("");
        engine::PictureCache::SetDecodeOffFrame(true);
        StartFigures figures;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        auto nextFrame = start;
        root = engine::TemplateRegistry::Main().Instantiate(Tonvale::kRootTemplate);
        while (!VodiVoza::UI::SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLogin2>() && figures.frames < 600) {
            std::this_thread::sleep_until(nextFrame);
            const auto frameStart = std::chrono::steady_clock::now();
            nextFrame = frameStart + std::chrono::microseconds(16667);
            host.Step();
            figures.longest = std::max(figures.longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
            ++figures.frames;
        }
        figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.cpuSeconds = ProcessCpuSeconds() - cpuStart;
        // The case named: the frame counted last drew the title scene, its texts read.
        if (!Current<Tonvale::UI::SceneLogin2>()) figures.error = "the title did not open";
        else if (Tonvale::L::Get("word.notice") != "Notice") figures.error = "the title opened without its texts";
        TearDown();
        return figures;
    }
};

void BM_StartToTitle(benchmark::State& state) {
    const bool joined = state.range(0) == 1;
    const bool later = state.range(1) == 1;
    StartFigures all;
    for (auto _ : state) {
        const StartFigures figures = benchwalk::Fresh<StartFigures>([&] {
            if (later) {
                // A start before, in the same folders; the process's state made fresh again.
                StartUp().Walk(joined);
                engine::ResetStaticState();
                Tonvale::ResetFrameStaticState();
                platform::ResetStaticState();
                engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), tests::TestFolders::Content());
                engine::Application::SetJoinedTablesPath(TONVALE_TABLE_DIR);
            }
            return StartUp().Walk(joined);
        });
        if (!figures.error.empty()) {
            state.SkipWithError(figures.error.c_str());
            break;
        }
        state.SetIterationTime(figures.seconds);
        all.seconds = std::max(all.seconds, figures.seconds);
        all.cpuSeconds += figures.cpuSeconds;
        all.longest = std::max(all.longest, figures.longest);
        all.frames = std::max(all.frames, figures.frames);
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(std::string(later ? "a later start, " : "a first start, ") +
                   (joined ? "the tables joined by the build" : "the content folder's tables one a frame (baseline)"));
    state.counters["slowest_ms"] = all.seconds * 1e3;
    state.counters["frames"] = all.frames;
    state.counters["cpu_ms"] = all.cpuSeconds * 1e3 / runs;
    state.counters["worst_frame_ms"] = all.longest * 1e3;
}
BENCHMARK(BM_StartToTitle)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"joined", "later"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
