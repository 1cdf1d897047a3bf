// The pictures a start shows (the title's key art, logo and decorations, the frames of the controls and
// the home buttons' icons), read the two ways the game could: each SVG rendered when it is loaded, at
// the screen's scale, or the PNG the build rendered of it at the scale the screen reads. One run reads
// every picture once; the argument is the screen's scale in hundredths (1280 × 720: 100, 1920 × 1080: 150).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<uint8_t>> StartUpSources() {
    std::vector<std::vector<uint8_t>> sources;
    for (const char* folder : {"sprite/title", "sprite/ui", "sprite/icon"})
        for (const auto& entry : fs::directory_iterator(fs::path(TONVALE_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".svg") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            sources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return sources;
}

void BM_StartUpPicturesRenderedFromSvg(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    const auto sources = StartUpSources();
    for (auto _ : state)
        for (const auto& source : sources) benchmark::DoNotOptimize(engine::VectorPicture::Render(source, scale));
    state.counters["pictures"] = static_cast<double>(sources.size());
}
BENCHMARK(BM_StartUpPicturesRenderedFromSvg)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

// Baseline: the same pictures as the build renders them, decoded.
void BM_StartUpPicturesDecodedFromBuildPng(benchmark::State& state) {
    const float scale = engine::VectorPicture::RenderedScaleFor(static_cast<float>(state.range(0)) / 100.0f);
    std::vector<std::vector<uint8_t>> pngs;
    for (const auto& source : StartUpSources()) pngs.push_back(engine::VectorPicture::RenderPng(source, scale));
    for (auto _ : state)
        for (const auto& png : pngs) benchmark::DoNotOptimize(engine::Texture::Decode(png));
    state.counters["pictures"] = static_cast<double>(pngs.size());
}
BENCHMARK(BM_StartUpPicturesDecodedFromBuildPng)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
