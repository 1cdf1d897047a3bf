#pragma once

// The guide popups of the screens: the paged guide, the per-mode guides and the pre-play tooltips.
#include "features/lobby/PopupGuideBase.h"
#include "features/lobby/PopupGuidePerMode.h"
#include "features/lobby/PopupGuideTooltip.h"
