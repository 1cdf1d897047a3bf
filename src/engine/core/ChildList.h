#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The ordered children of one object, or the roots of the tree; it owns them. Each member knows its
// slot, so appending and removing any member cost O(1) whatever its place. A removal from the middle
// leaves a hole that the next read by index at or past it closes, so members leaving one by one cost
// a linear walk in all, in any order; reads before the first hole, and of either end, never wait.
class ChildList {
public:
    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(slots.size() - first - holes); }
    bool Empty() const { return Count() == 0; }
    // The member at `index` in order, or nullptr when out of range.
    GameObject* At(int32_t index) const;
    GameObject* Front() const { return Empty() ? nullptr : slots[first].get(); }
    GameObject* Back() const { return Empty() ? nullptr : slots.back().get(); }
    // The place of a member in order.
    int32_t IndexOf(const GameObject& member) const;

    void Append(std::unique_ptr<GameObject> member);
    // Removes a member and hands it over; nullptr when it is not one.
    std::unique_ptr<GameObject> Take(GameObject& member);
    // Moves a member to `index` (clamped to the list), keeping the others' order.
    void Move(GameObject& member, int32_t index);

private:
    // No place: no hole, or not a member.
    static constexpr std::size_t kNone = SIZE_MAX;

    // The member's place in `slots`, or kNone.
    std::size_t PlaceOf(const GameObject& member) const;
    // Closes every hole, keeping the order.
    void Close() const;
    // Gives back the slots emptied at the front once they are most of the list.
    void DropFront();

    // Reads by index close holes, so the slots change under const access.
    mutable std::vector<std::unique_ptr<GameObject>> slots;
    // A member's place in `slots` is its slot number less this, so dropping the front renumbers nobody.
    std::size_t base = 0;
    // Slots before it were emptied from the front; the slot at it and the last slot are never empty.
    std::size_t first = 0;
    // Empty slots past `first`.
    mutable std::size_t holes = 0;
    // No hole lies before it.
    mutable std::size_t firstHole = kNone;
};

}  // namespace engine
