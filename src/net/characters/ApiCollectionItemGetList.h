#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The items of the collection; the reply's body is the list itself, without an envelope.
class ApiCollectionItemGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/collection/item";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiCollectionItemGetList(const std::string& token);

    // In body order; none until a successful reply.
    Collection<Models::Item> Items;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
