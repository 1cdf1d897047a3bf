#pragma once

#include <stdexcept>
#include <string>

namespace VodiVoza {

// A key added to a dictionary that already holds it.
class DuplicateKeyException : public std::invalid_argument {
public:
    explicit DuplicateKeyException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace VodiVoza
