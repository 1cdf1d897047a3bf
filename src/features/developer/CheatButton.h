#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// The cheat panel's fold-out bar: a lobby character from a fixed list, any story by its key, and three
// spare buttons for ad-hoc tests. Binds only in the test-server build.
class CheatButton : public engine::Component {
public:
    // Binds the toggle and the buttons; their tasks run on the frame task runner at level 0.
    void TestButtonInit();
    // Asks for a number of CheatCharacterKeys and opens the lobby with that character.
    engine::Task<void> ChangeHomeCharacterSkin();
    // Asks for a story key and opens the story player with it.
    engine::Task<void> ShowStory();
    engine::Task<void> CheatPublic1() { co_return; }
    engine::Task<void> CheatPublic2() { co_return; }
    void CheatPublic3() {}

    // One "n. name" line a key, the name being the key's second dot-separated part.
    std::string CharacterPrompt() const;

    engine::Ref<engine::GameObject> RectCheatMain;
    engine::Ref<engine::Toggle> ToggleShowHide;
    engine::Ref<CButton> ButtonCharacter;
    engine::Ref<CButton> ButtonStory;
    engine::Ref<CButton> ButtonTest1;
    engine::Ref<CButton> ButtonTest2;
    engine::Ref<CButton> ButtonTest3;
    std::vector<std::string> CheatCharacterKeys{"character.idol_iris",   "character.twilight_iris", "character.idol_libera",
                                                "character.twilight_libera", "character.idol_rezi", "character.twilight_rezi",
                                                "character.idol_zove",   "character.twilight_zove"};

protected:
    void Start() override { TestButtonInit(); }
};

}  // namespace Tonvale::UI
