#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/scenes/Scene.h"

namespace engine {
class Text;
}

namespace Tonvale::UI {

// The login scene. Signing in comes with the server session; until then it only stands.
class SceneLogin2 : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneLogin2";

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "login"; }
    void OnInit(const VodiVoza::UI::ISceneParameters&) override {}
    void OnEnterFrame(float) override {}
    void OnClose() override {}

    // The status line.
    engine::Ref<engine::Text> TextStatus;
};

}  // namespace Tonvale::UI
