#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Uploads the exhibition play log: the upload password, the exhibition key and the whole log text as
// the form fields "pw", "exhibition" and "data", in that order. The reply is not read.
class ApiExhibitionStatisticRegister : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/exhibitionstatisticregister";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiExhibitionStatisticRegister(const std::string& password, const std::string& data, const std::string& exhibitionKey,
                                   const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
