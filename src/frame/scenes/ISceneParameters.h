#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/util/InvalidCastException.h"

namespace VodiVoza::UI {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
}  // namespace detail

// What a scene sees of the parameter bag it was opened with.
class ISceneParameters {
public:
    virtual ~ISceneParameters() = default;

    // True with the stored value when `key` is present; false with T's default when it is absent.
    // A value must be of exactly the type T; a reference value (a std::shared_ptr of the type it was
    // stored as) may also be null. Anything else raises InvalidCastException.
    template <class T>
    bool GetData(std::string_view key, T& data) const {
        const std::any* stored = Find(key);
        if (!stored) {
            data = T();
            return false;
        }
        if (const T* value = std::any_cast<T>(stored)) {
            data = *value;
            return true;
        }
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (!stored->has_value() || stored->type() == typeid(std::nullptr_t)) {
                data = T();
                return true;
            }
        }
        throw InvalidCastException("scene parameter \"" + std::string(key) + "\" does not hold the type asked for");
    }

protected:
    // The stored value of `key`, or null when absent.
    virtual const std::any* Find(std::string_view key) const = 0;
};

}  // namespace VodiVoza::UI
