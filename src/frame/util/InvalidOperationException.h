#pragma once

#include <stdexcept>
#include <string>

namespace VodiVoza {

// A call that the object's state does not allow yet.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace VodiVoza
