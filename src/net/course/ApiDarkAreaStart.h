#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "models/characters/Skills.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Starts a course play of the drawn maps: its play token, the public key its result is encrypted under
// and the skills that triggered. A reply without a key fails: a course result is never sent unencrypted.
class ApiDarkAreaStart : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkarea/start";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDarkAreaStart(std::span<const std::string> packKeys, std::span<const int64_t> mapIDs, const std::string& token);

    std::optional<std::string> PlayId;
    std::optional<std::string> PublicKey;
    std::optional<Models::Skills> TriggeredSkill;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
