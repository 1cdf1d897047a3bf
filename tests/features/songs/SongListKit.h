#pragma once

#include <string>

#include "engine/UiTestKit.h"
#include "engine/ui/Image.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace songworld {

// A vertical infinite list under `parent` as the song-select templates hold one: the scroll view and its
// facade on the viewport, the content as its child.
inline engine::GameObject& MakeVerticalList(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                            bool cycle = false) {
    auto& list = uikit::MakeRect(parent, name, {}, size);
    list.AddComponent<engine::Image>();
    auto& view = list.AddComponent<Tonvale::UI::Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    auto& content = uikit::RectOf(uikit::MakeRect(list, "Content", {}, {0, 0}));
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    auto& facade = list.AddComponent<Tonvale::UI::Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    facade.IsCycle = cycle;
    return list;
}

}  // namespace songworld
