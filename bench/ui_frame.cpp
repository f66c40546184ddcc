// Per-frame cost of the UI: laying out and collecting a canvas, and finding what is under a pointer,
// for a scrolling list of rows (image, label, button) of growing length.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

using namespace engine;

// Builds a clipped view over a column of rows, with an event system to query. The objects live in
// the engine's world, so eventSystem is valid only until the destructor shuts the engine down.
struct ListScene {
    explicit ListScene(int rows) {
        Engine::Init({true, 0});
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        eventSystem = es;
        auto* view = GameObject::Create("View", root->transform());
        auto* vrt = view->AddComponent<RectTransform>();
        vrt->sizeDelta = {600, 700};
        view->AddComponent<RectMask2D>();
        auto* content = GameObject::Create("Content", view->transform());
        auto* crt = content->AddComponent<RectTransform>();
        // Anchored to the view's full width at its top edge, with the pivot at the top, so the
        // content grows downwards as rows are added.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        auto* group = content->AddComponent<VerticalLayoutGroup>();
        group->spacing = 4;
        group->childForceExpandHeight = false;
        // Rows keep their own height of 80. Ten rows with nine gaps of 4 come to 836, so even the
        // shortest list overflows the view's 700.
        group->childControlHeight = false;
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = crt;
        for (int i = 0; i < rows; ++i) {
            auto* row = GameObject::Create("Row", content->transform());
            RectTransform::Of(row)->sizeDelta = {0, 80};
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            auto* label = GameObject::Create("Label", row->transform());
            RectTransform::Of(label)->Stretch();
            auto* text = label->AddComponent<Text>();
            text->text = "Row " + std::to_string(i);
            // Takes labels out of pointer hits, leaving the row's image as the target.
            text->raycastTarget = false;
        }
    }
    ~ListScene() { Engine::Shutdown(); }
    EventSystem* eventSystem;
};

void BM_UpdateCanvases(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) Canvas::UpdateCanvases();
    // Counts rows as items, so the rate is in rows per second and can be compared across list
    // lengths.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateCanvases)->Arg(10)->Arg(100)->Arg(500);

void BM_RaycastAll(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    // Lays the list out before timing, since the rows need their final rectangles before a pointer
    // can be tested against them.
    Canvas::UpdateCanvases();
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        scene.eventSystem->RaycastAll({683, 500}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll)->Arg(10)->Arg(100)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
