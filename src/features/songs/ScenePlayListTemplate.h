#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Vector.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Tonvale::UI {

namespace Extend {
class ControlInfinitieScrollView;
}

class ControlPlayListFavoriteCharacters;
class ControlPlayListRanking;
class ControlPlayListSort;
class ControlPlayListTrackInfo;
class ControlPreventTouch;
class ControlScenePlayListUI;
class ScenePlayList;

// The song-select scene's parts: backdrop, the song list with its side panels, the category filter,
// the ranking panel, the back button and the touch blocker, each animated group with its clip.
void BuildScenePlayList(engine::GameObject& root, ScenePlayList& scene);

// Parts of the song-select layout that the ad-play list scene places as well.
// A vertical list on `object`: the scroll view, its facade and the content.
Extend::ControlInfinitieScrollView& PlayListSceneVerticalList(engine::GameObject& object, bool cycle);
// The track panel's cover, play time, marks, rank, rate, score and lock reasons on `panel`.
void BuildPlayListTrackInfoParts(engine::GameObject& panel, ControlPlayListTrackInfo& info);
ControlPlayListRanking& BuildPlayListRanking(engine::GameObject& root);
// The backdrop with its default and lunatic looks as tints of one picture.
void BuildPlayListBackdrop(engine::GameObject& root, ControlScenePlayListUI& ui);
void BuildPlayListLunaticIcon(engine::GameObject& right, ControlScenePlayListUI& ui);
// A panel that slides in from `offset` to its place and fades in with its clip.
engine::GameObject& PlayListSceneSlidingPanel(const char* name, engine::GameObject& root, const std::string& clip,
                                              engine::Vector2 position, engine::Vector2 size, float offset,
                                              ControlScenePlayListUI& ui);
// The full-screen touch blocker with its fade, built last.
ControlPreventTouch& BuildPlayListBlocker(engine::GameObject& root, ControlScenePlayListUI& ui);
ControlPlayListSort& BuildPlayListSort(engine::GameObject& parent, engine::Vector2 position);
// The characters whose favourite the track is, in a row from its right end; kFavoriteCharactersPlace puts
// it in the right panel, inside the track information's lower right corner.
ControlPlayListFavoriteCharacters& BuildPlayListFavoriteCharacters(engine::GameObject& parent, engine::Vector2 position);
inline constexpr engine::Vector2 kFavoriteCharactersPlace{150, -60};
// A button labelled with the text of `labelKey`, shrinking to fit.
engine::Button& PlayListSceneButtonOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                      std::string_view labelKey);
// A centred text that takes no taps.
engine::Text& PlayListSceneTextOf(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  int32_t fontSize);

}  // namespace Tonvale::UI
