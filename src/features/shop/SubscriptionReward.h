#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tonvale::Models {

class JsonReader;

// The icon and border that a membership grants, held by a component of the membership views; no reply
// carries it.
class SubscriptionReward : public engine::Component {
public:
    SubscriptionReward() = default;
    explicit SubscriptionReward(const JsonReader& node);

    std::string IconItemKey;
    std::string BorderItemKey;
};

}  // namespace Tonvale::Models
