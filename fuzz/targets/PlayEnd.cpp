// The play end: the result sent under the play start's public key, and the readers of the reply's rewards,
// achievements, team points, experience and follow-up flags. A reader reads or fails with RecordReadError; the
// experience it reads is the sum of its parts; a body that is encrypted decrypts to itself.
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "frame/data/DataEncryptor.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/WebRequest.h"
#include "net/play/PlayEndSteps.h"
#include "platform/Base64.h"
#include "support/RecordNodes.h"
#include "support/TestRsaKey.h"

namespace fuzz::PlayEnd {

namespace {

using Tonvale::Api::PlayEndSteps;
using Tonvale::Models::RecordReadError;

template <class Read>
void Reading(const Read& read) {
    try {
        read();
    } catch (const RecordReadError&) {
    }
}

void ReadReply(const Tonvale::Models::JsonReader& data) {
    Reading([&] { (void)PlayEndSteps::ReadUpdatedItems(data, nullptr, true); });
    Reading([&] { (void)PlayEndSteps::ReadAchievements(data); });
    Reading([&] { (void)PlayEndSteps::ReadTeamCompetitionPoint(data); });
    Reading([&] { (void)PlayEndSteps::ReadFollowUpFlags(data); });
    Reading([&] {
        const auto exp = PlayEndSteps::ReadExp(data);
        if (!exp) return;
        const __int128 parts = static_cast<__int128>(exp->DefaultValue) + exp->RankBonus + exp->SkillBonus + exp->FavoriteBonus +
                               exp->ServerEventBonus + exp->SystemBonus + exp->AstralBoostBonus;
        Require(parts == exp->TotalValue, "the experience read is the sum of its parts");
    });
}

// A form request that is never sent.
struct EndRequest : VodiVoza::WebRequestPost {
    using WebRequestPost::WebRequestPost;
    engine::Task<void> Finished() override { co_return; }
};

// The body under the run's key, and that key under the public key: the fields are added all or none, and
// under the test key the body decrypts to itself.
void Encrypt(const std::string& body, const std::string& publicKey, bool known) {
    EndRequest request("http://127.0.0.1/api/play/end", std::nullopt, 30, false);
    const bool added = PlayEndSteps::AddEncryptedBody(request, body, publicKey);
    Require(request.FormFields.size() == (added ? 3u : 0u), "the encrypted fields are added all or none");
    if (!added) return;
    const auto cipher = platform::Base64::Decode(request.FormFields[0].second);
    Require(cipher && Tonvale::Helper::DataEncryptor::AESDecrypt(cipher.Value()) == body, "the body decrypts to itself");
    if (!known) return;
    const auto key = platform::Base64::Decode(request.FormFields[1].second);
    Require(key && tests::TestRsaKey::Shared().DecryptOaepSha1(key.Value()), "the key decrypts under the private half");
}

}  // namespace

void Run(Input data) {
    static const bool ready = (Tonvale::Helper::DataEncryptor::Init(), true);
    (void)ready;
    const std::string text(Text(data));
    if (const auto document = Tonvale::Models::JsonDocument::Parse(text)) ReadReply(document->Root());
    Encrypt(text, tests::TestRsaKey::Shared().PublicXml(), true);
    // The key text comes from the play start's reply: any text.
    Encrypt("{\"score\":1}", text, false);
}

std::vector<std::string> Seeds() {
    using namespace tests::nodes;
    const nlohmann::json none = nlohmann::json::object();
    nlohmann::json reply = {{"updatedUserItems", nlohmann::json::array({UpdatedUserItem(none, none)})},
                            {"achievedList", nlohmann::json::array({Achievement(none)})},
                            {"updatedUserPoint", UpdatedUserItem(none, none)},
                            {"isExp", true},
                            {"exp", Exp(none)},
                            {"isMissionResearchable", true},
                            {"isZoveStageRecallable", false}};
    return {reply.dump(), R"({"isExp":false})", tests::TestRsaKey::Shared().PublicXml()};
}

std::vector<std::string> Generated() {
    using namespace tests::nodes;
    const nlohmann::json none = nlohmann::json::object();
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    return {nlohmann::json({{"isExp", true}, {"exp", Exp({{"default", max}, {"rankBonus", max}})}}).dump(),
            nlohmann::json({{"isExp", true}, {"exp", Exp({{"default", min}, {"rankBonus", min}})}}).dump(),
            nlohmann::json({{"isExp", true}, {"exp", Exp({{"default", max}, {"rankBonus", min}, {"skillBonus", max}})}}).dump()};
}

}  // namespace fuzz::PlayEnd
