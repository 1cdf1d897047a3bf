#pragma once

#include <string>

namespace Tonvale {

// Opens the maker's outside pages in the system browser. The addresses are settings of the build.
class HyperLinkHelper {
public:
    static void OpenURLX();
    static void OpenURLDiscord();
    static void OpenURLYoutube();
    static void OpenURLHomepage();
    // The home page's contact part: its query "doNotShowPV=1" and fragment "ContactUs".
    static void OpenURLContact();

    // The personal-information terms in that language: Korean for "ko", English for every other.
    static std::string TermsPageUrl(const std::string& language);
};

}  // namespace Tonvale
