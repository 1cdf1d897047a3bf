#pragma once

// Badge rules of the home scene's content that nothing asks yet.
class ContentBadgeHelper {
public:
    static bool IsCanShowRozezuzBadge() { return false; }
    // A member with a story chapter record that is not complete.
    static bool IsCanShowZoveBadge();
    // A member with a released constellation character that can take its reverse step.
    static bool IsCanConstellationBadge();
};
