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
#include "features/lobby/SceneLogin2.h"
#include "frame/scenes/GameTemplates.h"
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
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return flags; }
    std::string SceneTitle() const override { return Label(); }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override {
        Journal::Write(Label() + ".OnInit");
        int32_t value = 0;
        if (sceneParameters.GetData("albumID", value)) albumID = value;
    }
    void OnEnterFrame(float) override {
        ++frames;
        if (onFrame) onFrame(*this);
    }
    void OnClose() override { Journal::Write(Label() + ".OnClose"); }

    virtual std::string Label() const = 0;

    VodiVoza::UI::IndicatorFlags flags = VodiVoza::UI::IndicatorFlags::NONE;
    std::function<void(ProbeScene&)> onFrame;
    int32_t albumID = -1;
    int32_t frames = 0;

protected:
    void Awake() override { Journal::Write(Label() + ".Awake"); }
    void OnDestroy() override { Journal::Write(Label() + ".OnDestroy"); }
};

class SceneAlpha : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneAlpha";
    std::string Label() const override { return "alpha"; }
};

class SceneBeta : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneBeta";
    std::string Label() const override { return "beta"; }
};

// A scene class whose template was never registered.
class SceneMissing : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneMissing";
    std::string Label() const override { return "missing"; }
};

// A template registered under a scene's name that holds no scene component.
class SceneHollow : public ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneHollow";
    std::string Label() const override { return "hollow"; }
};

// A fresh frame on a headless host: the game's templates plus the probe scenes.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        Journal::lines.clear();
        auto& registry = engine::TemplateRegistry::Main();
        Tonvale::RegisterTemplates(registry);
        VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneAlpha>(registry);
        VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneBeta>(registry);
        registry.Register("prefab/scene/SCENE.hollow", [](engine::GameObject& root) { root.name = "Hollow"; });
    }
    void TearDown() override { Tonvale::ResetFrameStaticState(); }

    // Builds the game's root and steps until start-up has reached the login scene.
    engine::GameObject& StartGame() {
        root = engine::TemplateRegistry::Main().Instantiate(Tonvale::kRootTemplate);
        EXPECT_TRUE(root);
        EXPECT_TRUE(host.StepUntil(
            [] { return VodiVoza::UI::SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLogin2>(); }, 60));
        // The splash sound took the first effect source: tests of what plays start from a quiet pool.
        VodiVoza::UI::SceneManager::StopAllSfx();
        if (VodiVoza::UI::SceneManager::singleton) VodiVoza::UI::SceneManager::singleton->audioSourceIndex = 0;
        return *root;
    }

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
