#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Story {

// The story stage's staged and interactive assets, "storyasset_{name}": the eyelid, the face, the dark
// title character, the glass, the finding scene, the touch, hold, tap and stave prompts, the sync
// calibration with its gear frame, and the challenge album's versus intro, score board and speech.
void RegisterStagedStoryAssetTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Story
