#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "play/ChartBuilder.h"
#include "play/field/IngameLogic.h"
#include "play/field/PatternMap.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/result/SceneResult3.h"
#include "platform/net/HttpClient.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "engine/ui/Slider.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"

// What the result scene's tests share: a signed-in player with one track, the logic of a play, the
// result bag the play's end flow fills, and a way to run the opening to its end.
namespace resulttest {

// The judgement of a play: `perfect` perfect hits and the given rate; no other grades.
std::shared_ptr<Tonvale::IngameLogic> Logic(int32_t perfect, double score, int32_t miss = 0, int32_t maxCombo = 0);

class ResultSceneTest : public frametest::FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The bag of a recorded free play of track 5 that ended `endState`.
    std::shared_ptr<VodiVoza::UI::SceneParameters> Bag(Tonvale::IngameEndState endState, std::shared_ptr<Tonvale::IngameLogic> logic,
                                                       Tonvale::Models::PlayType playType = Tonvale::Models::PlayType::FREE_PLAY);

    Tonvale::UI::SceneResult3& Open(std::shared_ptr<VodiVoza::UI::SceneParameters> bag);

    template <class Predicate>
    bool StepUntil(Predicate done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            platform::HttpClient::Main().WaitForActivity(1);
            host.Step();
        }
        return done();
    }

    // Runs the opening sequence, with its reveal, to its end.
    bool Reveal(Tonvale::UI::SceneResult3& scene);

    // Requests the server received on that path.
    size_t RequestsTo(const std::string& path) const;

    static std::string Text(const engine::Ref<Tonvale::UI::CRichText>& text);
    static bool Shown(const engine::GameObject& object);

    tests::LoopbackHttpServer server;
    std::shared_ptr<Tonvale::User> user;
};

}  // namespace resulttest
