#pragma once

#include <memory>

#include "engine/core/Task.h"

namespace VodiVoza {

// Marks an argument record as the arguments of popup class T.
template <class T>
struct IPopupArgs {
    virtual ~IPopupArgs() = default;
};

// The asynchronous setup of popup class T with its own argument record. A popup derived from another
// popup implements this for its own class too, so that each class answers its own record.
template <class T>
class IPopupSetupAsync {
public:
    virtual ~IPopupSetupAsync() = default;
    // Runs with the popup already on top of the stack; the show waits for it before it reports the popup.
    virtual engine::Task<void> SetupAsync(std::shared_ptr<const IPopupArgs<T>> popupArgs) = 0;
};

}  // namespace VodiVoza
