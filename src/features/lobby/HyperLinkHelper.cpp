#include "features/lobby/HyperLinkHelper.h"

#include "engine/core/Application.h"
#include "features/lobby/OutsideLinks.h"

namespace Tonvale {

void HyperLinkHelper::OpenURLX() { engine::Application::OpenURL(TONVALE_LINK_X); }

void HyperLinkHelper::OpenURLDiscord() { engine::Application::OpenURL(TONVALE_LINK_DISCORD); }

void HyperLinkHelper::OpenURLYoutube() { engine::Application::OpenURL(TONVALE_LINK_YOUTUBE); }

void HyperLinkHelper::OpenURLHomepage() { engine::Application::OpenURL(TONVALE_LINK_HOMEPAGE); }

void HyperLinkHelper::OpenURLContact() {
    const std::string homepage = TONVALE_LINK_HOMEPAGE;
    const char* separator = homepage.find('?') == std::string::npos ? "?" : "&";
    engine::Application::OpenURL(homepage + separator + "doNotShowPV=1#ContactUs");
}

std::string HyperLinkHelper::TermsPageUrl(const std::string& language) {
    return language == "ko" ? TONVALE_TERMS_URL_KO : TONVALE_TERMS_URL_EN;
}

}  // namespace Tonvale
