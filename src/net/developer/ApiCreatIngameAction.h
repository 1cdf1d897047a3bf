#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Creates a chart's stage-action assignments, one for each listed play type. A tool of the chart panel.
class ApiCreatIngameAction : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/map/create/ingameAction";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiCreatIngameAction(int64_t mapID, const std::string& ingameActionKey, const std::vector<int32_t>& playTypeList,
                         const std::string& token);

    // The assignments made, in reply order (empty when the reply names none); unset until a successful reply.
    Collection<Models::IngameActionByPlayType> IngameActionByPlayTypes;

protected:
    engine::Task<void> Finished() override;
};

// A JSON array of whole numbers, "[0,3]", as the stage-action requests send their lists.
template <class T>
std::string JsonNumberArray(const std::vector<T>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace Tonvale::Api
