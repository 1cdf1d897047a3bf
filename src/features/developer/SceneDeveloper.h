#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/scenes/Scene.h"

namespace engine {
class InputField;
}

namespace Tonvale::UI {

class CButton;
class OrunaManager;

// The test-server build's developer scene: the inspector's inputs (item key and amount) and its four
// actions (grant, delete, media export, content-key audit) as fields and buttons over OrunaManager.
// The back button and the back key go to the home scene.
class SceneDeveloper : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneDeveloper";

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "developer"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    void OnBackKey() override { GoHome(); }

    engine::Ref<OrunaManager> Inspector;
    engine::Ref<engine::InputField> InputItemKey;
    engine::Ref<engine::InputField> InputItemAmount;
    engine::Ref<CButton> ButtonAddItem;
    engine::Ref<CButton> ButtonDeleteItem;
    engine::Ref<CButton> ButtonSaveMedia;
    engine::Ref<CButton> ButtonCheckAssets;
    engine::Ref<CButton> ButtonBack;

protected:
    // Binds the buttons; each action reads the fields when it is pressed.
    void Awake() override;

private:
    // The fields into the inspector's inputs; an amount that is not a number is 0.
    void ReadInputs();
    void GoHome();

    bool isLeaving = false;
};

}  // namespace Tonvale::UI
