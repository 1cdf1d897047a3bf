/*
 * Keeps owned members in a vector whose slots may be empty, and finds a member's slot from the
 * number stored in the member itself. Appending numbers the member, taking one out leaves a hole
 * or trims an end, and index reads or moves close holes when they need exact positions. Whatever
 * shifts a member between slots must rewrite its number.
 */
#include "engine/core/ChildList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Both are defined here because destroying the slots needs the complete GameObject, which the
// header only declares.
ChildList::ChildList() = default;
ChildList::~ChildList() = default;

std::size_t ChildList::PlaceOf(const GameObject& member) const {
    const std::size_t place = member.listSlot - base;  // wraps past the end for slots below the base
    // The pointer comparison rejects a member of another list whose number happens to fall in
    // range.
    return place < slots.size() && slots[place].get() == &member ? place : kNone;
}

GameObject* ChildList::At(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    if (first + static_cast<std::size_t>(index) >= firstHole) Close();
    return slots[first + static_cast<std::size_t>(index)].get();
}

// A non-member also gives 0, so the result alone does not prove membership.
int32_t ChildList::IndexOf(const GameObject& member) const {
    std::size_t place = PlaceOf(member);
    if (place == kNone) return 0;
    if (place >= firstHole) {
        Close();
        place = PlaceOf(member);
    }
    return static_cast<int32_t>(place - first);
}

void ChildList::Append(std::unique_ptr<GameObject> member) {
    // The number is written before the push, because the move leaves `member` null.
    member->listSlot = base + slots.size();
    slots.push_back(std::move(member));
    Transform::RectsChanged();
}

std::unique_ptr<GameObject> ChildList::Take(GameObject& member) {
    const std::size_t slot = PlaceOf(member);
    if (slot == kNone) return nullptr;
    auto owned = std::move(slots[slot]);
    Transform::RectsChanged();
    if (slot == first) {
        // The ends stay filled, so the holes next to them go with them.
        for (++first; first < slots.size() && !slots[first]; ++first) --holes;
    } else if (slot + 1 == slots.size()) {
        for (slots.pop_back(); slots.size() > first && !slots.back(); slots.pop_back()) --holes;
    } else {
        ++holes;
        firstHole = std::min(firstHole, slot);
    }
    if (holes == 0) firstHole = kNone;
    // Trimming the front may have passed the old bound. DropFront subtracts `first` from it, so it
    // must not be smaller.
    firstHole = std::max(firstHole, first);
    DropFront();
    return owned;
}

void ChildList::Move(GameObject& member, int32_t index) {
    if (PlaceOf(member) == kNone) return;
    Close();
    // The place is read again because Close() may have renumbered the member.
    const auto from = static_cast<std::ptrdiff_t>(PlaceOf(member));
    const auto to = static_cast<std::ptrdiff_t>(first) + std::clamp(index, 0, Count() - 1);
    if (from == to) return;
    Transform::RectsChanged();
    auto begin = slots.begin();
    if (from < to) {
        // Moving A to index 2 in A B C D gives B C A D; only the slots between both places need
        // new numbers.
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
    for (auto slot = std::min(from, to); slot <= std::max(from, to); ++slot)
        slots[static_cast<std::size_t>(slot)]->listSlot = base + static_cast<std::size_t>(slot);
}

void ChildList::Close() const {
    if (holes == 0) return;
    std::size_t kept = firstHole;
    for (std::size_t slot = firstHole; slot < slots.size(); ++slot) {
        if (!slots[slot]) continue;
        // Renumber before the move, which empties this slot. The objects themselves stay where
        // they are in memory.
        slots[slot]->listSlot = base + kept;
        if (kept != slot) slots[kept] = std::move(slots[slot]);
        ++kept;
    }
    slots.resize(kept);
    holes = 0;
    firstHole = kNone;
}

void ChildList::DropFront() {
    // Each slot moved here was preceded by one emptied from the front, which pays for it.
    if (first * 2 < slots.size()) return;
    slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(first));
    // With 4 of 8 slots emptied, number 5 over base 0 becomes place 1 over base 4.
    base += first;
    if (firstHole != kNone) firstHole -= first;
    first = 0;
}

}  // namespace engine
