#pragma once

#include "engine/core/Task.h"

namespace Tonvale::Helper {

// The play-panel tutorial and its one-time offer before the first play.
class TutorialHelper {
public:
    // Offers the play-panel tutorial once per installation, never to a guest; the setting is cleared
    // before the question, whatever the answer.
    static engine::Task<void> ShowFirstGamePlayTutorial();
    // Opens the play-panel tutorial and waits until it closes.
    static engine::Task<void> ShowPopupGamePlayTutorial();
};

}  // namespace Tonvale::Helper
