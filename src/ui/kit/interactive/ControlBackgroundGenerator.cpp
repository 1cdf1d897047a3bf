/*
 * Swaps the visible background, either from the cache or by loading a new instance. A load can
 * outlast the generator, so the work is done in a static coroutine that checks its reference again
 * after the wait. The old background stays visible until the new one is ready.
 */
#include "ui/kit/interactive/ControlBackgroundGenerator.h"

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/util/Log.h"
#include "ui/kit/interactive/ControlBackgroundBase.h"

namespace Tonvale::UI {

engine::Task<void> ControlBackgroundGenerator::SetupAsync(std::string key) {
    // Only this entry lower-cases the key. LoadBackground uses its key as given, so "Forest" and
    // "forest" passed there are two cache entries.
    return LoadBackground(engine::strings::ToLowerInvariant(key));
}

engine::Task<void> ControlBackgroundGenerator::LoadBackground(std::string addressableKey) {
    return LoadCore(engine::Ref<ControlBackgroundGenerator>(this), std::move(addressableKey));
}

engine::Task<void> ControlBackgroundGenerator::LoadCore(engine::Ref<ControlBackgroundGenerator> self, std::string addressableKey) {
    if (!self) co_return;
    auto cached = self->controlBackgroundsList.find(addressableKey);
    // An entry whose background has since been destroyed is empty; it is loaded again and replaced
    // at the end.
    if (cached != self->controlBackgroundsList.end() && cached->second) {
        engine::Ref<UI::ControlBackgroundBase> background = cached->second;
        // Hiding comes first because the cached background may be the one already shown: it is
        // switched off and on again. The reverse order would leave it hidden.
        self->HideShown();
        background->GetGameObject().SetActive(true);
        self->ControlBackgroundBase = background;
        background->SetBackgroundKey(addressableKey);
        co_return;
    }

    VodiVoza::InstantiateBackground loader(addressableKey);
    co_await loader.Load();
    engine::Ref<engine::GameObject> instance = loader.ResultBackground;
    auto* found = instance ? instance->GetComponent<ControlBackgroundDefault>() : nullptr;
    // If the generator went away during the load, the new instance has no parent to clean it up
    // and is destroyed here, without an error in the log.
    if (!self || !found) {
        // A template without its background component is as unusable as a missing one.
        if (instance) engine::Destroy(instance.Get());
        if (self) Log::Error(NotFoundFormat, addressableKey);
        co_return;
    }
    self->HideShown();
    engine::Ref<UI::ControlBackgroundBase> background(static_cast<UI::ControlBackgroundBase*>(found));
    self->ControlBackgroundBase = background;
    background->SetBackgroundKey(addressableKey);
    engine::Transform& transform = instance->GetTransform();
    instance->SetParent(&self->GetGameObject(), false);
    // Set after parenting, so that the position and scale are relative to the generator.
    transform.SetLocalPosition({});
    transform.SetLocalScale(engine::Vector3::One());
    self->controlBackgroundsList[addressableKey] = background;
}

void ControlBackgroundGenerator::HideShown() {
    if (ControlBackgroundBase) ControlBackgroundBase->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
