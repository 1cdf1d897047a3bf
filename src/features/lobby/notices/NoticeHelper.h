#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class Notice;
class NoticeBannerBase;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The notices the player has opened, kept per account on the device, and what a tap on a notice or an
// event banner does.
class NoticeHelper {
public:
    // The notice's English title is not in the current account's opened list.
    static bool IsNeedShowNoticeAlarm(const Models::Notice& notice);
    // Adds the English title to the opened list when it is not there yet, and stores the list.
    static void SaveNoticeShown(const Models::Notice& notice);
    // False for a guest and before the first notice fetch of this sign-in; else whether a fetched notice
    // is unopened.
    static bool IsNeedShowNoticeAlarmFromLobby();
    // Performs the banner's action; a target that matches no record does nothing.
    static void NoticeAction(const Models::NoticeBannerBase& bannerBase);

    // The current account's opened list, in the order of first opening.
    static std::vector<std::string> GetNoticeShownList();
    // An http or https address with a host; anything else is not opened.
    static bool IsOpenableLink(std::string_view address);
};

}  // namespace Tonvale::Helper
