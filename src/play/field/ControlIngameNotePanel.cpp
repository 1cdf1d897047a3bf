#include "play/field/ControlIngameNotePanel.h"

namespace Tonvale::UI {

// perfect, great, good; both tables score up to 1,000,000.
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfig({{50, 1.0, true}, {70, 0.8, true}, {140, 0.5, true}},
                                                                  1000000.0);
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfigLunatic({{25, 1.0, true}, {50, 0.8, true}, {90, 0.5, true}},
                                                                         1000000.0);

}  // namespace Tonvale::UI
