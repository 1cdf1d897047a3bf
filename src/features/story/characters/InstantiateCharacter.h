#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/assets/InstantiateAsset.h"

namespace Tonvale::UI {
class ControlCharacterBase;
}

namespace VodiVoza {

// Character templates; a key that gives nothing is logged.
class InstantiateCharacter : public InstantiateAsset {
public:
    explicit InstantiateCharacter(std::string key);
    engine::Ref<Tonvale::UI::ControlCharacterBase> ResultCharacter;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace VodiVoza
