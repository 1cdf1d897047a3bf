/*
 * Declares a POST that adds no form field of its own; its finish handler does nothing, so the
 * current User and the stored token stay as they were.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Deletes the signed-in account.
class ApiDeleteUser : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/delete";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDeleteUser(const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
