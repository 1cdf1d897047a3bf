/*
 * Ties a component to one way of using its object and turns each use into a sound. Awake looks up
 * the controls and picks a single source: the scroll view's drag, the button's click or a relayed
 * pointer click. All three end in PlaySfx, which gets a path from GetSfxPath and hands it to the
 * scene manager. GetSfxPath is static and keeps no state, so SoundFx reads the same table.
 */
#include "ui/kit/widgets/SoundButton.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/PointerRelay.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale {

namespace {

// A sound that follows the toggle's state: the first when on.
std::optional<std::string> ByToggle(const engine::Toggle* toggle, const char* on, const char* off) {
    // Without a toggle there is no state to follow, so the result is empty and PlaySfx stays
    // silent.
    if (!toggle) return std::nullopt;
    return std::string(toggle->IsOn() ? on : off);
}

}  // namespace

void SoundButton::Awake() {
    engine::GameObject& object = GetGameObject();
    button = object.GetComponent<engine::Button>();
    toggle = object.GetComponent<engine::Toggle>();
    selectable = object.GetComponent<engine::Selectable>();
    scrollRect = object.GetComponent<engine::ScrollRect>();
    dropdown = object.GetComponent<engine::Dropdown>();

    // The order of these checks chooses the source, and each return stops a second one from being
    // bound, so one use does not sound twice. A scroll view whose type is NONE falls through to
    // the controls below.
    if (scrollRect && scrollType != ScrollType::NONE) {
        bindsScroll = true;
        return;
    }
    if (button) {
        // The lambda may hold a plain this because the subscription is handed to this component
        // and takes the listener off the button when it ends.
        AddSubscription(UI::ListenTo(*button, button->onClick, [this] { PlaySfx(); }));
        return;
    }
    // A toggle, a dropdown or any other selectable: the sound follows each pointer click on it.
    if (toggle || dropdown || selectable) object.AddComponent<PointerRelay>().onClick = [alive = engine::Ref<SoundButton>(this)] {
        // The relay is a component of its own and holds this callback itself, with no subscription
        // to end it, so the reference is checked before use.
        if (alive) alive->PlaySfx();
    };
}

void SoundButton::OnInitializePotentialDrag(engine::PointerEventData& /*data*/) { PlayOnScroll(ScrollType::DRAG_INIT); }
void SoundButton::OnBeginDrag(engine::PointerEventData& /*data*/) { PlayOnScroll(ScrollType::DRAG_BEGIN); }
void SoundButton::OnEndDrag(engine::PointerEventData& /*data*/) { PlayOnScroll(ScrollType::DRAG_END); }

void SoundButton::PlayOnScroll(ScrollType moment) {
    // The drag handlers report every moment and the match is made here: with DRAG_END set, the
    // INIT and BEGIN calls do nothing. Without a bound scroll view, bindsScroll stays false and
    // drags are silent.
    if (bindsScroll && scrollType == moment) PlaySfx();
}

void SoundButton::PlaySfx() {
    if (auto path = GetSfxPath(SfxType, toggle.Get())) VodiVoza::UI::SceneManager::PlaySfx(*path, 1.0f, 0.0f);
}

// Several values share a path, for example STARTBUTTON and BUTTON_BACK. The toggle is read only
// for TOGGLE, DROPDOWN, TOGGLE_BUTTON_SELECT and LOBBY_TOGGLE; the other values accept null
// without any effect.
std::optional<std::string> SoundButton::GetSfxPath(Sfx type, const engine::Toggle* toggle) {
    switch (type) {
    case Sfx::BUTTON:
    case Sfx::BUTTON_SELECT: return "sfx/sfx_button_select";
    case Sfx::DIFFICULTYBUTTON: return "sfx/difficulty_button";
    case Sfx::PLAYBUTTON:
    case Sfx::BUTTON_PLAYSTART: return "sfx/sfx_playstart";
    case Sfx::STARTBUTTON:
    case Sfx::BUTTON_BACK: return "sfx/sfx_button_back";
    case Sfx::CLOSE: return "sfx/sfx_close";
    case Sfx::REWARD: return "sfx/sfx_reward";
    case Sfx::ACHIEVEMENT: return "sfx/sfx_achievement";
    case Sfx::CHANGE_OPTION:
    case Sfx::LUNATIC: return "sfx/sfx_option";
    case Sfx::MISSION_COMPLETE:
    case Sfx::ROZEZUZ_MISSION_COMPLETE: return "sfx/sfx_mission_complete";
    case Sfx::ROZEZUZ_PREVIEW: return "sfx/sfx_mission_select";
    case Sfx::ROZEZUZ_UNPERVIEW: return "sfx/sfx_mission_unsel";
    case Sfx::BUTTON_ENTER: return "sfx/sfx_button_enter";
    case Sfx::BUTTON_OPEN: return "sfx/sfx_open";
    case Sfx::BUTTON_TAB: return "sfx/sfx_tab";
    case Sfx::BUTTON_TAB_STUCK: return "sfx/sfx_tab_stuck";
    case Sfx::DIFFICULTY: return "sfx/sfx_difficulty";
    case Sfx::BUTTON_HOME: return "sfx/sfx_button_home";
    case Sfx::SCROLL_ON: return "sfx/sfx_scroll_on";
    case Sfx::NEXT: return "sfx/sfx_next";
    case Sfx::NOAHMOVE: return "sfx/sfx_noahmove";
    case Sfx::TOGGLE: return ByToggle(toggle, "sfx/sfx_toggle_ON", "sfx/sfx_toggle_OFF");
    // Open or closed is taken from the toggle on the object, not from the dropdown component.
    case Sfx::DROPDOWN: return ByToggle(toggle, "sfx/sfx_drpdwn_open", "sfx/sfx_drpdwn_close");
    case Sfx::BUTTON_UNSELCT: return "sfx/sfx_button_unsel";
    case Sfx::BUTTON_1ANN: {
        static constexpr std::array<const char*, 3> kTouches = {
            "sfx/sfx_1annivskintouch_a", "sfx/sfx_1annivskintouch_b", "sfx/sfx_1annivskintouch_c"};
        // Picks one of the three variants anew on each call. The index must stay within 0 to 2, so
        // this relies on Range leaving out its upper bound.
        return std::string(kTouches[static_cast<std::size_t>(engine::Random::Range(0, 3))]);
    }
    case Sfx::SCROLL_CON: return "sfx/sfx_scroll_con";
    case Sfx::TOGGLE_BUTTON_SELECT: return ByToggle(toggle, "sfx/sfx_button_select", "sfx/sfx_button_unsel");
    case Sfx::SHOP_TOGGLE: return "sfx/sfx_shop_toggle";
    case Sfx::LOBBY_TOGGLE: return ByToggle(toggle, "sfx/sfx_lobby_OPEN", "sfx/sfx_lobby_close");
    case Sfx::MISC: return "sfx/sfx_popup_misc";
    case Sfx::BUTTON_ALTER: return "sfx/sfx_button_alter";
    case Sfx::BROWSE: return "sfx/sfx_rsrchbrowse";
    case Sfx::PROF_BUTTON: return "sfx/sfx_prof_button";
    case Sfx::PROF_BUTTON_CLOSE: return "sfx/sfx_prof_button_close";
    case Sfx::AGM_REWARD: return "sfx/sfx_agm_reward";
    case Sfx::PROF_CARD_IBT: return "sfx/sfx_prof_card_IBT";
    case Sfx::SHOP_STARS_D:
    case Sfx::SPLASH_SCREEN: return std::nullopt;
    }
    // Reached only by a number that is no named value, since each enumerator has a case above.
    return std::nullopt;
}

}  // namespace Tonvale
