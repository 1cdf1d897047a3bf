/*
 * Declares a loader that offers the loaded banner's control, typed, beside the base class's plain
 * result.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/assets/InstantiateAsset.h"

namespace Tonvale::UI {
class ControlEventBannerBase;
}

namespace VodiVoza {

class InstantiateEventBanner : public InstantiateAsset {
public:
    explicit InstantiateEventBanner(std::string key);
    // Set by Finished, so read it only after the load completes.
    engine::Ref<Tonvale::UI::ControlEventBannerBase> BannerResult;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace VodiVoza
