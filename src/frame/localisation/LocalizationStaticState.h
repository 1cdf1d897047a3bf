#pragma once

namespace Tonvale {

// Returns the localisation language and tables' holder, the font table, the add/remove versions, the
// preview cache and the content host to how the process started.
void ResetLocalizationStaticState();

}  // namespace Tonvale
