#pragma once

namespace Tonvale::UI {

// The tutorial spotlight for screens that only dim and block everything around a step of their own.
class EventPopupHelper {
public:
    // Opens the spotlight with its dim background and touch blocker as asked; nothing without one.
    static void Open(bool bgOnOff, bool preventTouch);
    static void Close();
};

}  // namespace Tonvale::UI
