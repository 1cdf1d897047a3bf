#pragma once

// The rich text lives with the other widgets; this name stays for the code that includes it here.
#include "ui/kit/widgets/CRichText.h"
