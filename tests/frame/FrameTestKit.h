#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/routes/GameTemplates.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/FrameStaticState.h"

namespace frametest {

// What the probe scenes and observers did, in order.
struct Journal {
    static inline std::vector<std::string> lines;
    static void Write(std::string line) { lines.push_back(std::move(line)); }
};

// A scene that writes its lifecycle to the journal and runs a hook once a frame.
class ProbeScene : public VodiVoza::UI::Scene {
public:
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override;
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override;
    void OnClose() override;

    virtual std::string Label() const = 0;

    VodiVoza::UI::IndicatorFlags flags = VodiVoza::UI::IndicatorFlags::NONE;
    std::function<void(ProbeScene&)> onFrame;
    int32_t albumID = -1;
    int32_t frames = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class SceneAlpha : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneAlpha";
    std::string Label() const override;
};

class SceneBeta : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneBeta";
    std::string Label() const override;
};

// A scene class whose template was never registered.
class SceneMissing : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneMissing";
    std::string Label() const override;
};

// A template registered under a scene's name that holds no scene component.
class SceneHollow : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneHollow";
    std::string Label() const override;
};

// A fresh frame on a headless host: the game's templates plus the probe scenes.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game's root and steps until start-up has reached the login scene.
    engine::GameObject& StartGame();

    // Switches and steps one frame, so that the switch has ended.
    template <class T>
    void SwitchTo(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
        VodiVoza::UI::SceneManager::SceneTo<T>(std::move(parameters));
        host.Step();
    }

    template <class T>
    static T* Current() {
        return dynamic_cast<T*>(VodiVoza::UI::SceneManager::GetCurrentScene());
    }

    engine::TestHost host;
    engine::Ref<engine::GameObject> root;
};

}  // namespace frametest
