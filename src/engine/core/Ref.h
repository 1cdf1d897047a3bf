#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle on it; outlives the object while handles remain.
struct Anchor {
    Object* target = nullptr;
    uint32_t refs = 1;
};
inline void Retain(Anchor* anchor) {
    if (anchor) ++anchor->refs;
}
// Frees the anchor once its last holder lets go. Out of line: inlined beside a copy's Retain, the delete
// made GCC take the next read of the count for a use after free.
void FreeAnchor(Anchor* anchor);
inline void Release(Anchor* anchor) {
    if (anchor && --anchor->refs == 0) FreeAnchor(anchor);
}
Anchor* AnchorOf(const Object* object);
}  // namespace detail

// A weak handle on an engine object or component. Once the object is destroyed every handle
// on it reads as empty, so "is it still there" is a plain `if (handle)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor(object ? detail::AnchorOf(object) : nullptr) { detail::Retain(anchor); }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : anchor(other.anchor) { detail::Retain(anchor); }
    Ref(Ref&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    Ref& operator=(const Ref& other) {
        detail::Retain(other.anchor);
        detail::Release(anchor);
        anchor = other.anchor;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            detail::Release(anchor);
            anchor = std::exchange(other.anchor, nullptr);
        }
        return *this;
    }
    ~Ref() { detail::Release(anchor); }

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return anchor && anchor->target ? static_cast<T*>(anchor->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object as another type, or an empty handle when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        detail::Release(anchor);
        anchor = nullptr;
    }

private:
    detail::Anchor* anchor = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return static_cast<const void*>(static_cast<const Object*>(a.Get())) ==
           static_cast<const void*>(static_cast<const Object*>(b.Get()));
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.Get() == nullptr;
}

}  // namespace engine
