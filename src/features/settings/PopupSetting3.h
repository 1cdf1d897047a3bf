/*
 * Declares the settings popup, the arguments that choose its opening tab, the component holding
 * its widgets, and the toggle component used for its tabs. The popup reads and writes its widgets
 * through UI, and the tab toggles animate themselves by listening to their own engine toggle.
 * Private coroutines carry out the steps that wait for another popup or the server; those that use
 * the popup after waiting hold a reference to it and check that it still exists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Dropdown;
class GameObject;
class Image;
class Slider;
class Toggle;
}  // namespace engine

namespace Tonvale {
// Declared with its underlying type, which makes the enum complete enough to pass by value to
// Unlink without including its header.
enum class LoginSocialPlatform : int32_t;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCopyUID;
class ControlLoading;

class PopupSetting3;
struct PopupSetting3Args : VodiVoza::IPopupArgs<PopupSetting3> {
    explicit PopupSetting3Args(int32_t index) : Index(index) {}
    // The tab it opens on: 0 sound, 1 account, 2 etc.; any other value opens none.
    int32_t Index;
};

// Each value is the frame rate itself, so the code casts between this type and the engine's
// integer rate without a table. A new rate also needs a slider position and a window in
// OnFrameRateChanged.
enum class FrameRateType : int32_t { FrameRate60 = 60, FrameRate75 = 75, FrameRate90 = 90, FrameRate120 = 120 };

// One tab toggle of the settings: its on and off pictures follow the toggle.
class ControlToggleSetting : public engine::Component {
public:
    // HORIZONTAL_SCALE stretches the on picture along x, VERTICAL_SCALE swaps both pictures along
    // y, and TRANSPARENT cross-fades them.
    enum class Anim : int32_t { HORIZONTAL_SCALE = 0, VERTICAL_SCALE = 1, TRANSPARENT = 2 };

    // The engine toggle that drives this component. Without it Start does nothing, and ShowTab and
    // BindHandlers pass the tab's toggle over.
    engine::Ref<engine::Toggle> self;
    Anim AnimType = Anim::HORIZONTAL_SCALE;
    engine::Ref<engine::Image> ImageOn;
    engine::Ref<engine::Image> ImageOff;
    // The length given to every scale and colour tween of the change.
    float duration = 0.1f;
    engine::Ref<CRichText> TextTitle;
    // Title colours, used by HORIZONTAL_SCALE only. They must have the form "#RRGGBB", because
    // SettingHexColor turns text of any other shape into white.
    std::string StringHexColorOn = "#BA9BCF";
    std::string StringHexColorOff = "#DED6ED";

    // Sets the title text only; the pictures are first drawn in Start.
    void Setup(const std::string& title);

protected:
    void Start() override;

private:
    // The end state of the change to `isOn`.
    void Show(bool isOn);
};

// The widgets of the settings template.
class ControlPopupSettingUI : public engine::Component {
public:
    engine::Ref<ControlToggleSetting> ToggleSettingSound;
    engine::Ref<ControlToggleSetting> ToggleSettingAccount;
    engine::Ref<ControlToggleSetting> ToggleSettingEtc;
    engine::Ref<CButton> ButtonLiveControl;
    engine::Ref<CButton> ButtonClose;
    // The three tab contents, of which ShowTab leaves one active.
    engine::Ref<engine::GameObject> GroupSound;
    engine::Ref<engine::GameObject> GroupAccount;
    engine::Ref<engine::GameObject> GroupEtc;
    engine::Ref<engine::Slider> SliderBGM;
    engine::Ref<engine::Slider> SliderSystemSFX;
    engine::Ref<engine::Slider> SliderMusicSound;
    engine::Ref<engine::Slider> SliderPlaySFX;
    engine::Ref<engine::Slider> SliderVibrateShort;
    engine::Ref<engine::Slider> SliderVibrateLong;
    engine::Ref<CRichText> TextBGM;
    engine::Ref<CRichText> TextSystemSFX;
    engine::Ref<CRichText> TextMusicSound;
    engine::Ref<CRichText> TextPlaySFX;
    engine::Ref<CRichText> TextVibrateShort;
    engine::Ref<CRichText> TextVibrateLong;
    engine::Ref<CButton> ButtonIngameTutorial;
    engine::Ref<CButton> ButtonSync;
    // Account.
    engine::Ref<engine::GameObject> GroupSocialLink;
    // The type is written with its namespaces because the member has the same name and would
    // otherwise hide it within the class.
    engine::Ref<Tonvale::UI::ControlCopyUID> ControlCopyUID;
    engine::Ref<CRichText> TextNickName;
    engine::Ref<CRichText> TextNickNameChangeCost;
    engine::Ref<CRichText> TextNickNameFreeCount;
    engine::Ref<engine::Image> ImageNickNameChangeMoneyType;
    // For a signed-in user one of these two buttons is visible: this one without a change ticket,
    // the free one with at least one.
    engine::Ref<CButton> ButtonChangeNickName;
    engine::Ref<CButton> ButtonChangeNicknameFree;
    engine::Ref<CButton> ButtonLinkGoogle;
    engine::Ref<CButton> ButtonUnlinkGoogle;
    engine::Ref<CButton> ButtonLinkGameCenter;
    engine::Ref<CButton> ButtonUnlinkGameCenter;
    engine::Ref<CButton> ButtonLogout;
    engine::Ref<CButton> ButtonDeleteUser;
    engine::Ref<CButton> ButtonLogin;
    engine::Ref<CButton> ButtonTerm;
    engine::Ref<engine::GameObject> GroupLocalAccountLinked;
    engine::Ref<engine::GameObject> GroupLocalAccountUnlinked;
    // Shown in place of the local unlink button when the local account is the only login left.
    engine::Ref<engine::GameObject> ImageUnableToUnlink;
    engine::Ref<CButton> ButtonUnlinkLocalAccount;
    engine::Ref<CButton> ButtonChangePassWord;
    engine::Ref<CButton> ButtonChangeEmail;
    engine::Ref<CRichText> TextAccountId;
    engine::Ref<CRichText> TextPassword;
    engine::Ref<CRichText> TextEmail;
    engine::Ref<CButton> ButtonLinkLocalAccount;
    // Ratings.
    engine::Ref<engine::Toggle> ToggleThumbRate;
    engine::Ref<engine::Toggle> ToggleMultiRate;
    // Shows the opposite of the profile's DenyMultiRating, and its state decides which request the
    // apply button sends.
    engine::Ref<engine::Toggle> ToggleRatingApply;
    engine::Ref<CButton> ButtonRatingApply;
    engine::Ref<engine::GameObject> RectRateGroup;
    // Etc.
    engine::Ref<CButton> ButtonTwitter;
    engine::Ref<CButton> ButtonYouTube;
    engine::Ref<CButton> ButtonDiscord;
    engine::Ref<CButton> ButtonHomepage;
    engine::Ref<CButton> ButtonPrologue;
    engine::Ref<CButton> ButtonTutorial;
    engine::Ref<CButton> ButtonDownloadAllSong;
    engine::Ref<CButton> ButtonContact;
    engine::Ref<CButton> ButtonFeedback;
    engine::Ref<CButton> ButtonCredit;
    // Hidden unless the language chosen in the dropdown differs from the stored one.
    engine::Ref<CButton> ButtonApplyDropDown;
    engine::Ref<engine::Dropdown> DropdownLanguage;
    engine::Ref<engine::GameObject> RectFrameRate;
    engine::Ref<engine::Slider> SliderFrameRate;
    // Follows SliderFrameRate but rests only on the four snapped positions: 0, 0.33, 0.66 and 1.
    engine::Ref<engine::Slider> SliderFrameRateDeco;
    // The chosen rate, beside the slider.
    engine::Ref<CRichText> TextFrameRate;
    engine::Ref<engine::Toggle> ToggleVeziraDovovaAlarm;
};

// The settings: sound and vibration, the account, and the rest (frame rate, language, links).
// Local settings are written as their control changes; account and rating changes go to the server.
class PopupSetting3 : public Popup, public VodiVoza::IPopupSetupAsync<PopupSetting3> {
public:
    static constexpr std::string_view TypeName = "PopupSetting3";

    // Slider positions in percent, and the half-width of the window that snaps to each.
    static constexpr float FrameRate60 = 0.0f;
    // Together with FrameInterval this gives the window from 23 to 43 percent. The windows must
    // not overlap, since the first match wins.
    static constexpr float FrameRate75 = 33.0f;
    static constexpr float FrameRate90 = 66.0f;
    static constexpr float FrameRate120 = 100.0f;
    static constexpr float FrameInterval = 10.0f;

    // The dropdown's options, in order.
    static constexpr std::array<std::string_view, 5> LanguageNames = {"한국어", "English", "日本語", "简体中文", "繁体中文"};
    // Options 0 to 4 give their code; any other gives "en".
    static std::string GetLanguageCodeFromNumber(int32_t option);
    // floor(value x 100) in single precision.
    static int32_t SliderLabelNumber(float value);

    std::string PopupTitle() const override { return "setting"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetting3>> popupArgs) override;

    engine::Ref<ControlPopupSettingUI> UI;
    // Qualified for the same reason as the UID control: the member carries the name of its type.
    // It may be null, in which case SetSpinner does nothing.
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    // Zero is no enumerator and means that no rate has been recognised yet, so the first matching
    // slider position counts as a change.
    FrameRateType CurrentFrameRateType = static_cast<FrameRateType>(0);

    // Redraws the account widgets from the current user, the single-link protection included.
    void RefreshAccountGroup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Takes 0 for sound, 1 for account and 2 for etc.; other values are ignored.
    void ShowTab(int32_t index);
    void RefreshRatingGroup();
    void RefreshNicknameButtons();
    void LoadSoundSliders();
    void SetupEtcGroup();
    void BindHandlers();
    // `which` selects the setting: 0 BGM, 1 system effects, 2 music, 3 play effects, 4 short
    // vibration, 5 long vibration. The label may be null.
    void BindSoundSlider(engine::Slider* slider, CRichText* label, int32_t which);
    void OnFrameRateChanged(float value);
    // The current rate in the frame-rate label.
    void ShowFrameRate();
    void OnLanguageSelected();
    void SetSpinner(bool on);

    engine::Task<void> LiveControl();
    engine::Task<void> ChangeNickname();
    engine::Task<void> ChangeEmail();
    engine::Task<void> LinkLocalAccount();
    engine::Task<void> LinkPlatform();
    // Serves Google, Game Center and the local account alike; only the platform in the request
    // differs.
    engine::Task<void> Unlink(LoginSocialPlatform platform);
    engine::Task<void> Logout();
    engine::Task<void> DeleteUser();
    engine::Task<void> Login();
    engine::Task<void> OpenSync();
    engine::Task<void> ReplayPrologue();
    engine::Task<void> DownloadAllSong();
    engine::Task<void> ApplyLanguage();
    // `show` is the state the user asked for with the click. The toggle takes it on only when the
    // server has accepted it.
    engine::Task<void> ShowRating(bool isThumb, bool show);
    engine::Task<void> RatingApply();
};

}  // namespace Tonvale::UI
