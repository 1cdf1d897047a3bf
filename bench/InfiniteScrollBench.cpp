// A 10,000-row list dragged from its top to its bottom over 600 frames (about 17 rows a frame) on the
// recycling infinite scroll view, each frame run whole by the test host (update, tweens, layout, drawing);
// beside it the same 600 frames with the list left still, and the same drag over a plain scroll view
// that holds all 10,000 rows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/util/FrameStaticState.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace {

using namespace engine;
using Tonvale::UI::Extend::ControlInfinitieScrollView;
using Tonvale::UI::Extend::UIExtendInfiniteScrollView;

// The plain view lays its rows 100 units apart, so this many rows make a content 1,000,000 units
// high behind a 500-unit viewport.
constexpr int kRows = 10000;
constexpr int kFrames = 600;

// Builds the row template both benchmarks copy. The label has to stay the root's first child,
// because the texts are written through FirstChild().
void BuildRow(GameObject& root) {
    root.AddComponent<RectTransform>().SetSizeDelta({300, 100});
    root.AddComponent<Image>();
    auto label = GameObject::CreateUI("Label", &root);
    RectTransformOf(*label)->Stretch();
    label->AddComponent<Text>();
}

// The owner: writes the row's number into the view that shows it.
class RowBinder : public Tonvale::UI::IInfiniteScrollAction {
public:
    void ScrollTic() override {}
    // The index is a row of the list, not a view. GetItemIndex turns it into a slot of rows, so
    // one view is written again for row after row as it is reused.
    void InfiniteScrollItemInit(int32_t index) override {
        // Counted before the view is looked at, so a call whose slot holds no view still counts.
        ++binds;
        auto& label = rows[static_cast<std::size_t>(facade->GetItemIndex(index))];
        if (label) label->GetGameObject().FirstChild()->GetComponent<Text>()->SetText("Row " + std::to_string(index));
    }
    void InfiniteScrollEnd(int32_t) override {}

    // Has to be set before the scroll is initialised, since the callback dereferences it without a
    // check.
    ControlInfinitieScrollView* facade = nullptr;
    std::vector<Ref<Image>> rows;
    // Not reset before the timed loop, so binds made during set-up are part of the total.
    int64_t binds = 0;
};

// A 300 x 500 masked viewport on a canvas, and its top-anchored content.
struct Viewport {
    GameObject* list = nullptr;
    RectTransform* content = nullptr;
};

Viewport MakeViewport() {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto list = GameObject::CreateUI("List", canvas);
    RectTransformOf(*list)->SetSizeDelta({300, 500});
    list->AddComponent<Image>();
    list->AddComponent<RectMask2D>();
    auto content = GameObject::CreateUI("Content", list);
    auto* rect = RectTransformOf(*content);
    // Both anchors lie on the viewport's top edge and the pivot on the content's own top, so added
    // height grows downward and a width delta of 0 means the viewport's width.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    return {list.Get(), rect};
}

// Run before and after each benchmark, so that neither starts from static state the other left.
void ResetAll() {
    ResetStaticState();
    Tonvale::ResetFrameStaticState();
}

void BM_InfiniteScroll10000Rows(benchmark::State& state) {
    ResetAll();
    const bool dragged = state.range(0) != 0;
    {
        // The inner block ends the host's life, and that of the row and the binder, before the
        // closing ResetAll clears the static state.
        TestHost host;
        const Viewport viewport = MakeViewport();
        auto& view = viewport.list->AddComponent<UIExtendInfiniteScrollView>();
        view.horizontal = false;
        view.content = viewport.content;
        auto& facade = viewport.list->AddComponent<ControlInfinitieScrollView>();
        facade.infiniteScrollView = &view;
        auto row = Build("Row", BuildRow);
        RowBinder binder;
        binder.facade = &facade;
        facade.InitScroll<Image>(&binder, *row, binder.rows, 0);
        facade.RefreshScroll(kRows, 0);
        facade.SetScrollIndex(0);
        facade.RefreshAllItem();
        // One step outside the timing takes the first layout and drawing of the new views.
        host.Step();
        for (auto _ : state) {
            // Position 1 is the top and 0 the bottom, so each pass starts again from the top.
            view.SetVerticalNormalizedPosition(1);
            for (int frame = 1; frame <= kFrames; ++frame) {
                if (dragged) {
                    view.DragControlDown();
                    // Frame 1 sets 1 - 1/600, about 0.9983, and frame 600 sets exactly 0.
                    view.SetVerticalNormalizedPosition(1.0f - static_cast<float>(frame) / kFrames);
                }
                host.Step();
            }
        }
        state.counters["views"] = static_cast<double>(binder.rows.size());
        state.counters["binds_per_pass"] = static_cast<double>(binder.binds) / static_cast<double>(state.iterations());
        // The two flags turn the count into time per frame: a pass of 60 ms over 600 frames shows
        // as 100 microseconds.
        state.counters["frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.SetLabel(dragged ? "dragged through" : "still");
    }
    ResetAll();
}
BENCHMARK(BM_InfiniteScroll10000Rows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The baseline that does not recycle: every row is an object of its own under the content.
void BM_PlainScrollView10000Rows(benchmark::State& state) {
    ResetAll();
    {
        TestHost host;
        const Viewport viewport = MakeViewport();
        auto& view = viewport.list->AddComponent<ScrollRect>();
        view.horizontal = false;
        viewport.content->SetSizeDelta({0, 100.0f * kRows});
        view.content = viewport.content;
        auto row = Build("Row", BuildRow);
        for (int i = 0; i < kRows; ++i) {
            auto copy = Instantiate(*row, &viewport.content->GetGameObject());
            auto* rect = RectTransformOf(*copy);
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            // Half a row plus i whole rows below the top: row 0 sits at -50 and row 9999 at
            // -999,950, half a row above the content's bottom edge.
            rect->SetAnchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
            copy->FirstChild()->GetComponent<Text>()->SetText("Row " + std::to_string(i));
        }
        // The template goes before the first step, so only the 10,000 copies remain.
        DestroyImmediate(row.Get());
        host.Step();
        for (auto _ : state) {
            view.SetVerticalNormalizedPosition(1);
            for (int frame = 1; frame <= kFrames; ++frame) {
                view.SetVerticalNormalizedPosition(1.0f - static_cast<float>(frame) / kFrames);
                host.Step();
            }
        }
        state.counters["frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    ResetAll();
}
BENCHMARK(BM_PlainScrollView10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
