/*
 * Declares the loader for story objects, which adds a typed reference to the result.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/assets/InstantiateAsset.h"

namespace Tonvale::UI {
class ControlStoryAsset;
}

namespace VodiVoza {

// Story stage objects.
class InstantiateStoryAsset : public InstantiateAsset {
public:
    explicit InstantiateStoryAsset(std::string key);
    // Set in Finished, so read it only after loading has ended.
    engine::Ref<Tonvale::UI::ControlStoryAsset> ResultStoryAsset;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace VodiVoza
