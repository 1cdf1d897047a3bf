#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/PlayListTypes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// The song list's sort button: shows the stored sort and direction, and opens the sort chooser; a
// confirmed choice is stored and handed to the refresh action.
class ControlPlayListSort : public engine::Component {
public:
    static constexpr std::string_view Upper = "▲";
    static constexpr std::string_view Lower = "▼";

    // "TITLE ▲": the key's name and the direction's arrow.
    static std::string SortTitle(PlayListSortType type, bool upper);

    void SetActionRefresh(std::function<void()> callback) { actionRefresh = std::move(callback); }
    // Opens the chooser with the current sort and waits for it.
    engine::Task<void> ShowPopupPlayListSort();

    engine::Ref<engine::Button> ButtonSort;
    engine::Ref<engine::Text> TextSortTitle;

    PlayListSortType currentPlayListSortType = PlayListSortType::LEVEL;
    bool currentSortUpper = true;

protected:
    void Awake() override;

private:
    void SetTitle();

    std::function<void()> actionRefresh;
};

}  // namespace Tonvale::UI
