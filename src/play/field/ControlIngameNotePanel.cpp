#include "play/field/ControlIngameNotePanel.h"

#include <memory>
#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "play/field/PatternMap.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/actions/IngameActionHelper.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

namespace {

// Loads one stage action and parks it under the hidden rect. A missing template is logged and left out.
void ParkIngameActionAsset(ControlIngameNotePanel* panel, const std::string& name, const std::string& path,
                           engine::Ref<engine::GameObject> instance) {
    auto* action = instance ? instance->GetComponent<ControlIngameActionTriggerNoteBase>() : nullptr;
    if (!panel || !action) {
        if (!action) Log::Error("에셋이 없습니다 " + path);
        if (instance) engine::Destroy(instance.Get());
        return;
    }
    instance->name = name;
    engine::GameObject* hidden = nullptr;
    if (panel->controlGamePlayUI && panel->controlGamePlayUI->RectHiden)
        hidden = &panel->controlGamePlayUI->RectHiden->GetGameObject();
    instance->SetParent(hidden, false);
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    instance->SetActive(false);
    panel->IngameActionAssetList.emplace_back(action);
}

engine::Task<void> LoadIngameActionAsset(engine::Ref<ControlIngameNotePanel> panel, std::string name,
                                         std::shared_ptr<int32_t> pending) {
    VodiVoza::InstantiateGameObject loader(engine::Format(ControlIngameNotePanel::IngameActionAssetFormat, name));
    co_await loader.Load();
    ParkIngameActionAsset(panel.Get(), name, loader.Path(), loader.ResultGameObject);
    --*pending;
}

}  // namespace

// perfect, great, good; both tables score up to 1,000,000.
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfig({{50, 1.0, true}, {70, 0.8, true}, {140, 0.5, true}},
                                                                  1000000.0);
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfigLunatic({{25, 1.0, true}, {50, 0.8, true}, {90, 0.5, true}},
                                                                         1000000.0);

engine::Task<void> ControlIngameNotePanel::InitIngameAction() {
    for (const auto& asset : IngameActionAssetList)
        if (asset) engine::Destroy(&asset->GetGameObject());
    IngameActionAssetList.clear();
    if (!patternMap || !patternMap->IsIngameActionExist()) co_return;
    const auto names = patternMap->GetIngameActionAssetStringList();
    auto pending = std::make_shared<int32_t>(static_cast<int32_t>(names.size()));
    for (const auto& name : names)
        VodiVoza::LoomTaskExtension::Run(LoadIngameActionAsset(engine::Ref<ControlIngameNotePanel>(this), name, pending),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    engine::WaitUntil allArrived([pending] { return *pending <= 0; });
    co_await allArrived;
}

void ControlIngameNotePanel::FireIngameAction(int32_t paramA, int32_t paramB) {
    const std::string name = IngameActionHelper::GetIngameActionName(paramA);
    for (const auto& asset : IngameActionAssetList) {
        if (!asset || asset->GetGameObject().name != name) continue;
        VodiVoza::LoomTaskExtension::Run(asset->IngameAction(engine::Ref<ControlIngameNotePanel>(this), paramB),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    Log::Error("에셋이 없습니다 " + name);
}

}  // namespace Tonvale::UI
