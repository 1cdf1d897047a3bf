#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The result screen of a play of one track; the play's end flow switches here with the result bag.
class SceneResult3 : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneResult3";
    std::string SceneTitle() const override { return "result"; }
};

}  // namespace Tonvale::UI
