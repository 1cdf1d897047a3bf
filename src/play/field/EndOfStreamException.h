#pragma once

#include <stdexcept>
#include <string>

namespace Tonvale {

// Binary data that ends inside a value or record.
class EndOfStreamException : public std::runtime_error {
public:
    explicit EndOfStreamException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tonvale
