/*
 * Reads one story definition from a node at construction, with its goal, state and text keys.
 */
#include "models/characters/CharacterStory.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterStory::CharacterStory(const JsonReader& node) {
    ID = node.Long("pk");
    Order = node.Int("order");
    RootCharacterKey = node.Text("rootCharacterKey");
    StoryKey = node.Text("storyKey");
    State = StateTypeFromInt(node.Int("state"));
    GoalAwaken = node.Int("goalAwaken");
    GoalReverse = node.Int("goalReverse");
    ConstellationCharacterID = node.Long("ConstellCharacterPk");
    // The story item is optional: the flag falls back to false, and its key is read with
    // TextOrEmpty.
    HasStoryItem = node.Bool("hasStoryItem", false);
    StoryItemKey = node.TextOrEmpty("storyItemKey");
}

}  // namespace Tonvale::Models
