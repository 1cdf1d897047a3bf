#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "models/catalogue/PackCategory.h"

namespace Tonvale::Models {

class JsonReader;

// A pack of tracks.
class Pack {
public:
    enum class StateType : uint8_t { UNRELEASED = 0, RELEASED = 1, DELETED = 2, ONLY_PLAYLIST = 3 };

    explicit Pack(const JsonReader& node);

    // The membership pack's localised word for a SUBSCRIPTION pack, else the stored title.
    std::string Title() const;
    bool IsReleased() const { return State == StateType::RELEASED || State == StateType::ONLY_PLAYLIST; }

    int64_t PackID = 0;
    // The stored title; callers use Title().
    std::string packTitle;
    // No text when the server sends none.
    std::optional<std::string> PackItemKey;
    StateType State = StateType::UNRELEASED;
    Models::PackCategory PackCategory = Models::PackCategory::NORMAL;
    // The pack's filter category.
    std::string PackFilterCategory;
    // Display order.
    int64_t Order = 0;
    // HTML colour text of the pack's label.
    std::string PackLabelColor;
    engine::DateTime ReleaseDate;
    // The pack's cell in the pack icon atlas, from 1.
    int32_t IconAtlasPositionID = 1;
};

}  // namespace Tonvale::Models
