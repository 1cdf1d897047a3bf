#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale {

// The pointers that went down on a duplication-checking button since the last accepted click: the first
// button to take its click empties the list, so the other fingers of the same burst lose theirs.
class ButtonManager {
public:
    static inline std::vector<int32_t> PointIdList;

    static void AddPointerID(int32_t id) { PointIdList.push_back(id); }
    // Removes the first occurrence.
    static void RemovePointerID(int32_t id);
    static bool IsContainsPointer(int32_t id);
    static void ClearPointerID() { PointIdList.clear(); }

    static void Reset() { PointIdList.clear(); }
};

}  // namespace Tonvale
