// A 2,000-element canvas: 500 rows of a background, a label and two icons in a vertical layout,
// recorded every frame; once with nothing changed, once with the whole layout redone.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Returns the rect of the content object, the one a forced layout starts from. The local handles
// are gone by then, so the reference relies on the engine keeping the objects and must not be used
// after the state is reset.
RectTransform& BuildCanvas() {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto content = GameObject::CreateUI("Content", canvas);
    auto& contentRect = *RectTransformOf(*content);
    // Anchored across the top edge with the pivot at the top, so the content grows downwards as
    // its height changes.
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1});
    auto& group = content->AddComponent<VerticalLayoutGroup>();
    group.spacing = 4;
    // Rows keep their preferred height instead of sharing out spare space, and the fitter sizes
    // the content to their sum: 500 rows of 40 and 499 gaps of 4 make 21,996, before any padding.
    group.childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 500; ++i) {
        auto row = GameObject::CreateUI("Row" + std::to_string(i), content);
        row->AddComponent<Image>();
        row->AddComponent<LayoutElement>().preferredHeight = 40;
        auto label = GameObject::CreateUI("Label", row);
        RectTransformOf(*label)->Stretch();
        label->AddComponent<Text>().SetText("Row " + std::to_string(i));
        for (int k = 0; k < 2; ++k) {
            auto icon = GameObject::CreateUI("Icon", row);
            RectTransformOf(*icon)->SetAnchoredPosition({static_cast<float>(k * 50), 0});
            RectTransformOf(*icon)->SetSizeDelta({32, 32});
            icon->AddComponent<Image>();
        }
    }
    return contentRect;
}

void BM_CanvasRecord(benchmark::State& state) {
    ResetStaticState();
    RectTransform& content = BuildCanvas();
    RecordingRenderer recorder;
    // One pass before the timing, so that work done only on a canvas's first render is not
    // counted.
    CanvasPass::Render(recorder);
    const bool relayout = state.range(0) != 0;
    for (auto _ : state) {
        if (relayout) LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        CanvasPass::Render(recorder);
        benchmark::DoNotOptimize(recorder.Commands().data());
    }
    // Written by hand as 500 rows of 4 elements, the canvas and content objects left out; it has
    // to follow any change to BuildCanvas.
    state.counters["elements"] = 2000;
    state.counters["draws"] = static_cast<double>(recorder.Commands().size());
    state.SetLabel(relayout ? "layout and record" : "record");
    ResetStaticState();
}
BENCHMARK(BM_CanvasRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
