#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Templates.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/play/Exp.h"
#include "models/play/PlayType.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/net/HttpClient.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "models/play/RestrictionMode.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"

namespace playscene {

// What a probed screen was opened with: none until it opens; `keys` false for an empty bag.
struct OpenedBag {
    bool keys = false;
    std::optional<Tonvale::IngameEndState> endState;
    std::optional<bool> newRecord;
    // A friend play's result: the friend left during the play.
    std::optional<bool> friendGone;
    bool hasExp = false;
    std::optional<bool> showInterstitial;
    std::optional<std::string> playToken;
    std::optional<std::string> pubKey;
    std::optional<float> hp;
    std::optional<int64_t> mapID;
    std::optional<int64_t> lastRate;
    std::optional<int64_t> lastScore;
    // The play's score as the result reads it.
    std::optional<double> score;
};
std::optional<OpenedBag>& LastOpenedBag();

// A screen of class Base that only notes the bag it was opened with.
template <class Base>
class BagProbe : public Base {
public:
    void OnInit(const VodiVoza::UI::ISceneParameters& bag) override {
        OpenedBag opened;
        Tonvale::IngameEndState endState{};
        if (bag.GetData("endState", endState)) opened.endState = endState;
        bool flag = false;
        if (bag.GetData("newRecord", flag)) opened.newRecord = flag;
        if (bag.GetData("showInterstitial", flag)) opened.showInterstitial = flag;
        if (bag.GetData("friendGone", flag)) opened.friendGone = flag;
        std::string text;
        if (bag.GetData("playToken", text)) opened.playToken = text;
        if (bag.GetData("pubKey", text)) opened.pubKey = text;
        float hp = 0.0f;
        if (bag.GetData("hp", hp)) opened.hp = hp;
        int64_t mapID = 0;
        if (bag.GetData("mapID", mapID)) opened.mapID = mapID;
        if (bag.GetData("lastRate", mapID)) opened.lastRate = mapID;
        if (bag.GetData("lastScore", mapID)) opened.lastScore = mapID;
        std::shared_ptr<Tonvale::Models::Exp> exp;
        opened.hasExp = bag.GetData("exp", exp) && exp;
        bool retry = false;
        opened.keys = bag.GetData("retry", retry) || opened.endState.has_value();
        std::shared_ptr<Tonvale::IngameLogic> logic;
        if (bag.GetData("ingameLogic", logic) && logic) opened.score = logic->Score;
        LastOpenedBag() = opened;
    }
    void OnEnterFrame(float) override {}
    void OnClose() override {}
};

// Puts a probe in the place of the screen Base.
template <class Base>
void ProbeScene() {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<BagProbe<Base>>(engine::TemplateRegistry::Main());
}

// The play scene inside the running game, on a loopback server that is also the content host.
class InTheGame : public frametest::FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void ServeSong(int seconds, int notes);

    std::shared_ptr<VodiVoza::UI::SceneParameters> Bag(Tonvale::SceneRoot root,
                                                       Tonvale::Models::PlayType playType = Tonvale::Models::PlayType::FREE_PLAY);
    void Play(Tonvale::SceneRoot root);
    void Play(std::shared_ptr<VodiVoza::UI::SceneParameters> bag);
    // Switches to the play scene and steps until its play has started.
    Tonvale::UI::SceneGamePlay* Started(std::shared_ptr<VodiVoza::UI::SceneParameters> bag);
    template <class Predicate>
    bool StepUntil(Predicate done, int frames = 2000) {
        for (int i = 0; i < frames && !done(); ++i) {
            platform::HttpClient::Main().WaitForActivity(2);
            host.Step();
        }
        return done();
    }

    tests::LoopbackHttpServer server;
    std::shared_ptr<Tonvale::User> user;
};

}  // namespace playscene
