/*
 * Supplies the cancel path and leaves building the request and handling its reply to the base
 * class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/lab/LabResearchRequest.h"

namespace Tonvale::Api {

// Cancels research on a lab product.
class ApiLabCancelResearch : public LabResearchRequest {
public:
    // {0}: the lab product's id.
    static constexpr std::string_view URL = "/api/lab/product/{0}/cancelResearch";

    ApiLabCancelResearch(int64_t id, const std::string& token) : LabResearchRequest(URL, id, token) {}
};

}  // namespace Tonvale::Api
