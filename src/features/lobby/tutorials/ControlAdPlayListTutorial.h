#pragma once

#include "features/lobby/tutorials/ControlToastMessageTutorial.h"

namespace Tonvale::UI {

class CRichText;

// The ad-play track list's message tutorial: its second message counts the tracks of the rotation.
class ControlAdPlayListTutorial : public ControlToastMessageTutorial {
public:
    engine::Task<void> ShowTutorial() override;

    // The text of the second message.
    engine::Ref<CRichText> TextSecondMessage;

private:
    static engine::Task<void> ShowAdPlayListTutorialCore(engine::Ref<ControlAdPlayListTutorial> self);
};

}  // namespace Tonvale::UI
