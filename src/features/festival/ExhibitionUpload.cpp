/*
 * Holds the process-wide upload settings, which start from the build's two macros and can be
 * replaced or restored as a whole.
 */
#include "features/festival/ExhibitionUpload.h"

#include <utility>

#include "features/festival/ExhibitionUploadConfig.h"

namespace Tonvale::Festival {

namespace {

ExhibitionUpload BuildSettings() { return ExhibitionUpload{TONVALE_EXHIBITION_KEY, TONVALE_EXHIBITION_UPLOAD_PASSWORD}; }

ExhibitionUpload& Settings() {
    static ExhibitionUpload settings = BuildSettings();
    return settings;
}

}  // namespace

// The returned reference sees later Set and Reset calls, since both assign into the same object.
const ExhibitionUpload& ExhibitionUpload::Current() { return Settings(); }

void ExhibitionUpload::Set(ExhibitionUpload settings) { Settings() = std::move(settings); }

void ExhibitionUpload::Reset() { Settings() = BuildSettings(); }

}  // namespace Tonvale::Festival
