#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "frame/util/InvalidCastException.h"

namespace VodiVoza::UI {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// A reference value as the bag keeps it: the object, and the type it was added as, which answers
// whether the object is a given type.
class StoredReference {
public:
    template <class U>
    static StoredReference Of(std::shared_ptr<U> value) {
        StoredReference stored;
        stored.object = std::move(value);
        stored.throwAsStoredType = [](const void* object) { throw static_cast<U*>(const_cast<void*>(object)); };
        return stored;
    }

    // The object as a V when it is one (its own type or a public base of it); null reads as any type.
    template <class V>
    bool Read(std::shared_ptr<V>& data) const {
        if (!object) {
            data = nullptr;
            return true;
        }
        // A thrown pointer is caught by a handler of any unambiguous public base: the one is-a test that
        // works on an object whose type is known only where it was stored.
        try {
            throwAsStoredType(object.get());
        } catch (V* asked) {
            data = std::shared_ptr<V>(object, asked);
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    std::shared_ptr<const void> object;
    void (*throwAsStoredType)(const void*) = nullptr;
};
}  // namespace detail

// What a scene sees of the parameter bag it was opened with.
class ISceneParameters {
public:
    virtual ~ISceneParameters() = default;

    // True with the stored value when `key` is present; false with T's default when it is absent.
    // A value must be of exactly the type T; a reference value (a std::shared_ptr) must hold a T, an
    // object of a class derived from T, or null. Anything else raises InvalidCastException.
    template <class T>
    bool GetData(std::string_view key, T& data) const {
        const std::any* stored = Find(key);
        if (!stored) {
            data = T();
            return false;
        }
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (const auto* reference = std::any_cast<detail::StoredReference>(stored)) {
                if (reference->Read(data)) return true;
            } else if (!stored->has_value() || stored->type() == typeid(std::nullptr_t)) {
                data = T();
                return true;
            }
        } else if (const T* value = std::any_cast<T>(stored)) {
            data = *value;
            return true;
        }
        throw InvalidCastException("scene parameter \"" + std::string(key) + "\" does not hold the type asked for");
    }

protected:
    // The stored value of `key`, or null when absent.
    virtual const std::any* Find(std::string_view key) const = 0;
};

}  // namespace VodiVoza::UI
