#pragma once

#include <string>

namespace Tonvale::Festival {

// The exhibition upload's settings: the exhibition key and the upload password the server checks. Both
// are settings of the kiosk build (TONVALE_EXHIBITION_KEY, TONVALE_EXHIBITION_UPLOAD_PASSWORD), empty
// unless set, and never written to the log.
struct ExhibitionUpload {
    std::string exhibitionKey;
    std::string password;

    // The build's settings, or those a test put in their place.
    static const ExhibitionUpload& Current();
    static void Set(ExhibitionUpload settings);
    // Back to the build's settings.
    static void Reset();
};

}  // namespace Tonvale::Festival
