#pragma once

namespace Tonvale {

// While one lives, the refresh tasks' requests (User's Update... tasks, the initial information and the
// dark moons' refresh) raise no network-error alert of
// their own: for a caller that has told the player of a failure already and reads the holdings again
// after it.
class QuietRefreshes {
public:
    QuietRefreshes();
    ~QuietRefreshes();
    QuietRefreshes(const QuietRefreshes&) = delete;
    QuietRefreshes& operator=(const QuietRefreshes&) = delete;
};

// Whether a QuietRefreshes lives: a refresh request then raises no alert of its own.
bool RefreshesAreQuiet();

}  // namespace Tonvale
