#pragma once

#include <stdexcept>
#include <string>

namespace VodiVoza {

// A scene switch whose template, or the template's scene component, is missing.
class SceneNotFoundException : public std::runtime_error {
public:
    explicit SceneNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace VodiVoza
