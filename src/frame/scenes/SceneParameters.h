#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/scenes/ISceneParameters.h"

namespace VodiVoza::UI {

// The string-keyed bag of values that travels with a scene switch; the only way scenes pass data.
class SceneParameters : public ISceneParameters {
public:
    // One shared empty bag, handed to a scene opened without parameters; read-only, so no caller can
    // fill it for everybody.
    static std::shared_ptr<const SceneParameters> Empty();
    static std::shared_ptr<SceneParameters> Create();

    // Adds the pair and returns this bag, so calls chain. A key already present raises
    // DuplicateKeyException and leaves the bag as it was. Text is kept as std::string; a reference
    // value (a std::shared_ptr) reads back as its own type or any public base of it.
    template <class T>
    SceneParameters& AddData(std::string key, T&& data) {
        using Stored = std::decay_t<T>;
        if constexpr (std::is_convertible_v<Stored, std::string_view> && !std::is_same_v<Stored, std::nullptr_t>) {
            return Add(std::move(key), std::any(std::string(std::string_view(data))));
        } else if constexpr (detail::IsSharedPtr<Stored>::value) {
            return Add(std::move(key), std::any(detail::StoredReference::Of(Stored(std::forward<T>(data)))));
        } else {
            return Add(std::move(key), std::any(Stored(std::forward<T>(data))));
        }
    }

    // Adds every pair of `other` under its own key; a key already present raises DuplicateKeyException
    // with the pairs before it added.
    SceneParameters& AddAll(const SceneParameters& other);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return parameters.size(); }

protected:
    const std::any* Find(std::string_view key) const override;

private:
    SceneParameters& Add(std::string key, std::any value);

    std::map<std::string, std::any, std::less<>> parameters;
};

}  // namespace VodiVoza::UI
