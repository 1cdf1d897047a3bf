#pragma once

// The tutorial bases that other screens' own tutorials derive from: the animator-driven tutorial with
// next and skip buttons and the clip tutorial in steps.
#include "features/lobby/tutorials/ControlHomeTutorial.h"
#include "features/lobby/tutorials/ControlStepTutorial.h"
