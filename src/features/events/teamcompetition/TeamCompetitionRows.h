#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"

namespace Tonvale::UI::TeamCompetitionRows {

// A shown copy of a row template under `parent`, at position zero and scale one; empty without either.
template <class T>
engine::Ref<T> MakeFromTemplate(const engine::Ref<T>& itemTemplate, const engine::Ref<engine::RectTransform>& parent) {
    if (!itemTemplate || !parent) return nullptr;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(itemTemplate->GetGameObject(), &parent->GetGameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* rect = engine::RectTransformOf(*copy)) {
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalPosition({0, 0, 0});
    }
    return engine::Ref<T>(copy->template GetComponent<T>());
}

// Runs `task`, then counts it as ended; the count outlives the waiting task.
inline engine::Task<void> Counted(engine::Task<void> task, std::shared_ptr<int32_t> count) {
    co_await task;
    ++*count;
}

}  // namespace Tonvale::UI::TeamCompetitionRows
