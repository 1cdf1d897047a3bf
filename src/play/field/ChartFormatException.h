#pragma once

#include <stdexcept>
#include <string>

namespace Tonvale {

// A chart file that cannot be played: too large, a note outside the lanes, a bar grid without end.
class ChartFormatException : public std::runtime_error {
public:
    explicit ChartFormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tonvale
