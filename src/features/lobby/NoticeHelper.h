#pragma once

namespace Tonvale::Helper {

// Stand-in until the notices land: the rules over the fetched notices and the opened-notice list.
class NoticeHelper {
public:
    // Stand-in: no notice is unread until the notice list and its opened marks exist.
    static bool IsNeedShowNoticeAlarmFromLobby() { return false; }
};

}  // namespace Tonvale::Helper
