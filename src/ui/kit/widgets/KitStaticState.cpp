#include "ui/kit/widgets/KitStaticState.h"

#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/ButtonManager.h"
#include "ui/kit/widgets/TouchManager.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

void ResetKitStaticState() {
    ButtonManager::Reset();
    TouchManager::Reset();
    Vibrator::Reset();
    Theme::Reset();
}

}  // namespace Tonvale::UI
