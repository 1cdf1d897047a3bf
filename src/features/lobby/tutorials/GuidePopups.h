#pragma once

// The guide popups of the screens: the paged guide, the per-mode guides and the pre-play tooltips.
#include "features/lobby/tutorials/PopupGuideBase.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "features/lobby/tutorials/PopupGuideTooltip.h"
