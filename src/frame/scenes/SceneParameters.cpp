/*
 * Keeps a bag's values in one map, with Add as the single way in, so single pairs and whole bags
 * meet the same duplicate check.
 */
#include "frame/scenes/SceneParameters.h"

#include "frame/util/DuplicateKeyException.h"

namespace VodiVoza::UI {

std::shared_ptr<const SceneParameters> SceneParameters::Empty() {
    static const std::shared_ptr<const SceneParameters> empty = std::make_shared<SceneParameters>();
    return empty;
}

std::shared_ptr<SceneParameters> SceneParameters::Create() { return std::make_shared<SceneParameters>(); }

SceneParameters& SceneParameters::AddAll(const SceneParameters& other) {
    // Adding a non-empty bag to itself throws at its first key.
    for (const auto& [key, value] : other.parameters) Add(key, value);
    return *this;
}

SceneParameters& SceneParameters::Add(std::string key, std::any value) {
    // The check must come first: std::map::emplace would silently keep the old value.
    if (parameters.contains(key))
        throw DuplicateKeyException("scene parameter \"" + key + "\" has already been added");
    parameters.emplace(std::move(key), std::move(value));
    return *this;
}

const std::any* SceneParameters::Find(std::string_view key) const {
    auto it = parameters.find(key);
    return it == parameters.end() ? nullptr : &it->second;
}

}  // namespace VodiVoza::UI
