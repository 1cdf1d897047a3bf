#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/play/GameMode.h"
#include "models/play/PlayType.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlOptionCharming;
class ControlOptionGamePatternMode;
class ControlOptionGameRestrictionMode;
class ControlOptionNoteSpeed;
class ControlPlayCustomizationShortCut;
class ControlUserPlaySkin;

// The option widgets of a pre-play popup: note speed, pattern mode, rule set and hit sound in a two by
// two grid, and below them the note-skin preview with the sticker and field shortcuts.
struct PlayOptionWidgets {
    engine::Ref<UI::ControlOptionNoteSpeed> ControlOptionNoteSpeed;
    engine::Ref<UI::ControlOptionGamePatternMode> ControlOptionGamePatternMode;
    engine::Ref<UI::ControlOptionGameRestrictionMode> ControlOptionGameRestrictionMode;
    engine::Ref<UI::ControlOptionCharming> ControlOptionCharming;
    engine::Ref<UI::ControlUserPlaySkin> ControlUserPlaySkin;
    engine::Ref<UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutSticker;
    engine::Ref<UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutDetail;
};

// Builds the option widgets on a popup's panel and drives them for a popup that may not reach their
// classes. Every call takes an empty handle as "no such widget" and does nothing.
class PlayOptionWidgetsHelper {
public:
    // The pictures of the pattern modes and of the rule sets, indexed by their values (rule 4 is unused).
    static constexpr std::array<std::string_view, 3> PatternModeIcons = {"sprite/icon/pattern_none", "sprite/icon/pattern_mirror",
                                                                         "sprite/icon/pattern_random"};
    static constexpr std::array<std::string_view, 8> RestrictionModeIcons = {
        "sprite/icon/rule_none",     "sprite/icon/rule_risk",     "sprite/icon/rule_allcombo", "sprite/icon/rule_allperfect",
        "sprite/icon/rule_none",     "sprite/icon/rule_darkarea", "sprite/icon/rule_album",    "sprite/icon/rule_friend"};

    // The widgets on `parent`, the grid's top-left card centred at (-150, 70) and the whole spanning
    // 480 by 250 around (-25, -15).
    static PlayOptionWidgets Build(engine::GameObject& parent);

    // Runs `action` after the player changed something in the play customisation opened from the
    // note-skin preview or a shortcut.
    static void SetRefreshAction(const PlayOptionWidgets& widgets, const std::function<void()>& action);

    // Shows the saved note speed unless a fixed one is set.
    static void SetNoteSpeedUI(const engine::Ref<ControlOptionNoteSpeed>& widget);
    // Shows `noteSpeed` (thousandths) and fixes it: the saved speed no longer shows.
    static void SetFixedNoteSpeed(const engine::Ref<ControlOptionNoteSpeed>& widget, int32_t noteSpeed);
    static bool IsFixNoteSpeed(const engine::Ref<ControlOptionNoteSpeed>& widget);

    static void SetPatternModeUI(const engine::Ref<ControlOptionGamePatternMode>& widget, GameMode gameMode);
    // The pattern mode shown; NONE without a widget.
    static GameMode GetPatternMode(const engine::Ref<ControlOptionGamePatternMode>& widget);

    // Fixes the rule set to `restrictionMode` of `playType`: a tap no longer opens the chooser.
    static void SetFixedRestrictionMode(const engine::Ref<ControlOptionGameRestrictionMode>& widget, RestrictionMode restrictionMode,
                                        Models::PlayType playType);

    static void SetCharmingFix(const engine::Ref<ControlOptionCharming>& widget, bool value);
    static engine::Task<void> SetupCharmingAsync(engine::Ref<UI::ControlOptionCharming> widget);

    static engine::Task<void> SetPlaySkinUIAsync(engine::Ref<UI::ControlUserPlaySkin> widget);
    static void RefreshPlaySkin(const engine::Ref<ControlUserPlaySkin>& widget);
};

}  // namespace Tonvale::UI
