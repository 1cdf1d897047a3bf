#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Small steps the lottery's widgets share.
namespace Tonvale::UI::Lottery {

inline void Show(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// The entry of a list at `index` when the list has it and it is set; an index outside plays nothing.
inline engine::ParticleSystem* ParticleAt(const std::vector<engine::Ref<engine::ParticleSystem>>& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

inline void PlayAt(const std::vector<engine::Ref<engine::ParticleSystem>>& list, int32_t index) {
    if (engine::ParticleSystem* particle = ParticleAt(list, index)) particle->Play();
}

inline void EndLoopAt(const std::vector<engine::Ref<engine::ParticleSystem>>& list, int32_t index) {
    if (engine::ParticleSystem* particle = ParticleAt(list, index)) particle->loop = false;
}

// The out-circular ease.
inline float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }

}  // namespace Tonvale::UI::Lottery
