/*
 * Builds the settings popup's node tree in code and hands its controls to a ControlPopupSettingUI
 * through that component's refs. BuildPopupSetting3 is the entry: it makes the frame, the tabs and
 * three hidden pages, then lets one builder fill each page. The small Setting helpers create a
 * node with its widget and return a reference, whose address the builders store in the matching
 * ref. Only structure, look and starting state are set here; no click or change handlers are
 * attached, and value labels are left without text.
 */
#include "features/settings/SettingPopupTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiNodes.h"
#include "features/settings/PopupSetting3.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {


// Returns the image rather than its node; callers that need the node, to hang children or a
// further component on it, reach it through GetGameObject().
engine::Image& SettingImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                            engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A null key skips both localisation and fitting, which suits labels whose text is a value set at
// run time, such as a volume or an account id.
CRichText& SettingLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                        const char* key) {
    CRichText& text = ChildText(name, parent, position, size, TextRole::Body);
    if (key) SizedToFit(Localized(text, key), 12);
    return text;
}

// The size is fixed at 220 by 52, so callers choose only the position and must space buttons by
// more than that to keep them apart.
CButton& SettingButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* key) {
    return ChildButton(name, parent, position, {220, 52}, key, ButtonStyle::Secondary);
}

// A horizontal 0-to-1 slider with a fill and a handle.
engine::Slider& SettingSlider(const char* name, engine::GameObject& parent, engine::Vector2 position, float width) {
    // The track is the slider's root node: it carries the Slider component, and the fill and
    // handle areas hang below it.
    engine::Image& track = SettingImage(name, parent, position, {width, 22}, engine::Color::White());
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    engine::GameObject& fillArea = Child("Fill Area", track.GetGameObject(), {0, 0}, {0, 0});
    // The area is created with no size of its own and takes the track's through Stretch, so a
    // slider of any width needs no other change here.
    engine::RectTransformOf(fillArea)->Stretch();
    engine::Image& fill = SettingImage("Fill", fillArea, {0, 0}, {0, 0}, engine::Color::White());
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    slider.fillRect = engine::RectTransformOf(fill.GetGameObject());
    engine::GameObject& handleArea = Child("Handle Slide Area", track.GetGameObject(), {0, 0}, {0, 0});
    engine::RectTransformOf(handleArea)->Stretch();
    engine::Image& handle = SettingImage("Handle", handleArea, {0, 0}, {36, 36}, engine::Color::White());
    // Pointer hits pass through the handle to the track behind it, whose node carries the slider.
    // The handle is 36 high on a 22 high track, so it stands out by 7 above and below.
    handle.raycastTarget = false;
    Theme::ApplySlider(track, fill, &handle);
    slider.handleRect = engine::RectTransformOf(handle.GetGameObject());
    // The handle, not the track, is the graphic that the slider's interaction states act on.
    slider.targetGraphic = &handle;
    return slider;
}

// The box spans -148 to -108 and the label -90 to 150 within the 300 wide row, so the label ends
// exactly at the row's right edge.
engine::Toggle& SettingToggle(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* key) {
    engine::GameObject& object = Child(name, parent, position, {300, 44});
    // Draws nothing, but gives the whole row a graphic, so the area that can be pressed isn't
    // limited to the 40 wide box.
    object.AddComponent<engine::Image>().color = engine::Color::Clear();
    engine::Image& box = SettingImage("Box", object, {-128, 0}, {40, 40}, engine::Color::White());
    engine::Image& mark = SettingImage("Checkmark", box.GetGameObject(), {0, 0}, {32, 32}, engine::Color::White());
    auto& toggle = object.AddComponent<engine::Toggle>();
    Theme::ApplyToggle(toggle, box, mark);
    SettingLabel("Label", object, {30, 0}, {240, 44}, key);
    return toggle;
}

// Makes a tab whose node carries the frame image, the ControlToggleSetting and the Toggle
// together. The control gets refs to the toggle, the overlay and the title, so it can restyle the
// tab when its state changes.
ControlToggleSetting& SettingTab(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* key,
                                 engine::ToggleGroup& group) {
    engine::Image& back = SettingImage(name, parent, position, {260, 60}, engine::Color::White());
    Theme::ApplyFrame(back, Theme::Look(ControlPart::TabOff));
    auto& tab = back.GetGameObject().AddComponent<ControlToggleSetting>();
    auto& toggle = back.GetGameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &back;
    toggle.colors = Theme::StateColors();
    // Switched off before it joins the group, so no tab enters as the chosen one, and without a
    // notification, so nothing reacts to a state that is only being set up.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    tab.self = &toggle;
    // The open tab's own look lies over the tab while it is on.
    tab.ImageOn = &SettingImage("ImageOn", back.GetGameObject(), {0, 0}, {260, 60}, engine::Color::White());
    Theme::ApplyFrame(*tab.ImageOn, Theme::Look(ControlPart::TabOn));
    // The overlay covers the whole tab, so it must let pointer hits through to the frame image
    // that the toggle uses.
    tab.ImageOn->raycastTarget = false;
    tab.TextTitle = &SettingLabel("Title", back.GetGameObject(), {0, 0}, {240, 56}, key);
    tab.TextTitle->fontStyle = engine::FontStyle::Bold;
    // The theme's tab words: the open tab's in Palette::Text, the others' in Palette::Mist.
    tab.StringHexColorOn = "#F3F5FF";
    tab.StringHexColorOff = "#A0A8D6";
    return tab;
}

// Pages share one place and size, so at most one should be active at a time; each starts hidden
// until a tab opens it. Positions inside a page are relative to its own centre, 40 below the
// frame's: a row at y 220 in the page lies at 180 in the frame.
engine::GameObject& SettingPage(const char* name, engine::GameObject& frame) {
    engine::GameObject& page = Child(name, frame, {0, -40}, {1160, 560});
    page.SetActive(false);
    return page;
}

// Lays out one line per volume or vibration setting: name, slider and value label, with two
// buttons below.
void BuildSettingSoundPage(engine::GameObject& page, ControlPopupSettingUI& ui) {
    struct Row {
        const char* name;
        const char* key;
        engine::Ref<engine::Slider>* slider;
        engine::Ref<CRichText>* label;
    };
    // Each row holds the addresses of two refs in ui, so the loop can store the new slider and
    // label straight into the right fields. A new setting needs only a new row here, as long as
    // the column still ends above the buttons.
    const Row rows[] = {{"SliderBGM", "setting.bgm", &ui.SliderBGM, &ui.TextBGM},
                        {"SliderSystemSFX", "setting.systemsfx", &ui.SliderSystemSFX, &ui.TextSystemSFX},
                        {"SliderMusicSound", "setting.musicsound", &ui.SliderMusicSound, &ui.TextMusicSound},
                        {"SliderPlaySFX", "setting.playsfx", &ui.SliderPlaySFX, &ui.TextPlaySFX},
                        {"SliderVibrateShort", "setting.vibrateshort", &ui.SliderVibrateShort, &ui.TextVibrateShort},
                        {"SliderVibrateLong", "setting.vibratelong", &ui.SliderVibrateLong, &ui.TextVibrateLong}};
    float y = 220;
    for (const Row& row : rows) {
        SettingLabel("Name", page, {-420, y}, {260, 44}, row.key);
        *row.slider = &SettingSlider(row.name, page, {0, y}, 480);
        *row.label = &SettingLabel("Value", page, {320, y}, {90, 44}, nullptr);
        // The rows fall at 220, 156, 92, 28, -36 and -100, which leaves the buttons at -200 clear;
        // a seventh would land at -164, within 36 of their centres.
        y -= 64;
    }
    ui.ButtonIngameTutorial = &SettingButton("ButtonIngameTutorial", page, {-300, -200}, "setting.ingametutorial");
    ui.ButtonSync = &SettingButton("ButtonSync", page, {0, -200}, "setting.sync");
}

// Builds controls for every account state at once, several of them in the same place. Nothing is
// hidden here, so the code that uses ui must show the one that fits the account and hide its
// counterpart.
void BuildSettingAccountPage(engine::GameObject& page, ControlPopupSettingUI& ui) {
    engine::GameObject& uid = Child("ControlCopyUID", page, {-360, 230}, {360, 44});
    auto& copy = uid.AddComponent<ControlCopyUID>();
    copy.TextContent = &SettingLabel("TextContent", uid, {-40, 0}, {260, 44}, nullptr);
    copy.ButtonCopy = &ChildButton("ButtonCopy", uid, {140, 0}, {80, 40}, "word.copy", ButtonStyle::Quiet);
    ui.ControlCopyUID = &copy;
    ui.TextNickName = &SettingLabel("TextNickName", page, {-360, 170}, {360, 44}, nullptr);
    ui.ButtonChangeNickName = &SettingButton("ButtonChangeNickName", page, {0, 170}, "setting.changenickname");
    // The cost and the currency image are children of the button, so they appear and vanish with
    // it. The cost box ends at 70 + 40 = 110, the button's right edge.
    ui.TextNickNameChangeCost = &SettingLabel("TextCost", ui.ButtonChangeNickName->GetGameObject(), {70, 0}, {80, 40}, nullptr);
    ui.ImageNickNameChangeMoneyType =
        &SettingImage("ImageMoneyType", ui.ButtonChangeNickName->GetGameObject(), {20, 0}, {32, 32}, engine::Color::White());
    // The image box is a 32 square; this keeps a sprite of other proportions from being stretched
    // to fill it.
    ui.ImageNickNameChangeMoneyType->preserveAspect = true;
    // Takes the same place and wording as the button above; it differs in carrying a count instead
    // of a cost, so only one of the two should be active.
    ui.ButtonChangeNicknameFree = &SettingButton("ButtonChangeNicknameFree", page, {0, 170}, "setting.changenickname");
    ui.TextNickNameFreeCount = &SettingLabel("TextFreeCount", ui.ButtonChangeNicknameFree->GetGameObject(), {0, -34}, {220, 30}, nullptr);

    engine::GameObject& social = Child("GroupSocialLink", page, {360, 140}, {400, 200});
    ui.GroupSocialLink = &social;
    // Link and unlink buttons of one service lie on the same spot, as alternatives: Google's at
    // 60, Game Center's at 0.
    ui.ButtonLinkGoogle = &SettingButton("ButtonLinkGoogle", social, {0, 60}, "setting.linkgoogle");
    ui.ButtonUnlinkGoogle = &SettingButton("ButtonUnlinkGoogle", social, {0, 60}, "setting.unlinkgoogle");
    ui.ButtonLinkGameCenter = &SettingButton("ButtonLinkGameCenter", social, {0, 0}, "setting.linkgamecenter");
    ui.ButtonUnlinkGameCenter = &SettingButton("ButtonUnlinkGameCenter", social, {0, 0}, "setting.unlinkgamecenter");

    engine::GameObject& linked = Child("GroupLocalAccountLinked", page, {-240, -20}, {640, 200});
    ui.GroupLocalAccountLinked = &linked;
    ui.TextAccountId = &SettingLabel("TextAccountId", linked, {-120, 70}, {360, 40}, nullptr);
    ui.TextPassword = &SettingLabel("TextPassword", linked, {-120, 20}, {360, 40}, nullptr);
    ui.TextEmail = &SettingLabel("TextEmail", linked, {-120, -30}, {360, 40}, nullptr);
    ui.ButtonChangePassWord = &SettingButton("ButtonChangePassWord", linked, {200, 20}, "setting.changepassword");
    ui.ButtonChangeEmail = &SettingButton("ButtonChangeEmail", linked, {200, -30}, "setting.changeemail");
    ui.ButtonUnlinkLocalAccount = &SettingButton("ButtonUnlinkLocalAccount", linked, {200, -86}, "setting.unlinkaccount");
    // Has exactly the unlink button's position and size, so it can stand in for that button when
    // unlinking isn't possible.
    engine::Image& unable = ChildPanel("ImageUnableToUnlink", linked, {200, -86}, {220, 52}, PanelStyle::Inset);
    ui.ImageUnableToUnlink = &unable.GetGameObject();
    SettingLabel("Text", unable.GetGameObject(), {0, 0}, {210, 48}, "setting.unabletounlink");

    // Same rectangle as the linked group: the two are alternatives, switched as whole groups
    // through their refs.
    engine::GameObject& unlinked = Child("GroupLocalAccountUnlinked", page, {-240, -20}, {640, 200});
    ui.GroupLocalAccountUnlinked = &unlinked;
    ui.ButtonLinkLocalAccount = &SettingButton("ButtonLinkLocalAccount", unlinked, {0, 0}, "setting.linkaccount");

    // Shares {0, -200} with the delete button below, so these two must not be active together.
    ui.ButtonLogin = &SettingButton("ButtonLogin", page, {0, -200}, "setting.login");
    ui.ButtonLogout = &SettingButton("ButtonLogout", page, {-240, -200}, "setting.logout");
    ui.ButtonDeleteUser = &SettingButton("ButtonDeleteUser", page, {0, -200}, "setting.deleteuser");
    ui.ButtonTerm = &SettingButton("ButtonTerm", page, {240, -200}, "setting.term");

    engine::GameObject& rating = Child("RectRateGroup", page, {360, -50}, {400, 200});
    ui.RectRateGroup = &rating;
    ui.ToggleMultiRate = &SettingToggle("ToggleMultiRate", rating, {0, 70}, "setting.showmultirate");
    ui.ToggleThumbRate = &SettingToggle("ToggleThumbRate", rating, {0, 20}, "setting.showthumbrate");
    ui.ToggleRatingApply = &SettingToggle("ToggleRatingApply", rating, {0, -30}, "setting.ratingapply");
    // This toggle only displays a state: the player can't flip it, and the button under it is the
    // control that can be pressed.
    ui.ToggleRatingApply->SetInteractable(false);
    ui.ButtonRatingApply = &SettingButton("ButtonRatingApply", rating, {0, -80}, "setting.ratingapplychange");
}

// Builds the page of frame rate, language, alarm and link controls. The top rows are placed by
// hand, the plain buttons from a table.
void BuildSettingEtcPage(engine::GameObject& page, ControlPopupSettingUI& ui) {
    engine::GameObject& frameRate = Child("RectFrameRate", page, {-260, 220}, {560, 80});
    ui.RectFrameRate = &frameRate;
    SettingLabel("Name", frameRate, {-200, 0}, {160, 44}, "setting.framerate");
    // Two sliders lie on the same spot. This one is made first and can't be used, so it sits
    // beneath as decoration; the one made after it lies on top and takes the input.
    ui.SliderFrameRateDeco = &SettingSlider("SliderFrameRateDeco", frameRate, {60, 0}, 340);
    ui.SliderFrameRateDeco->SetInteractable(false);
    ui.SliderFrameRate = &SettingSlider("SliderFrameRate", frameRate, {60, 0}, 340);
    ui.SliderFrameRate->fillRect = {};
    ui.TextFrameRate = &SettingLabel("Value", frameRate, {290, 0}, {100, 44}, nullptr);

    engine::GameObject& language = Child("DropdownLanguage", page, {-340, 130}, {260, 52});
    Theme::ApplyFrame(language.AddComponent<engine::Image>(), Theme::Look(ControlPart::Field));
    auto& dropdown = language.AddComponent<engine::Dropdown>();
    // The caption takes its text colour from the same Field look as the frame behind it, so the
    // two stay matched if the theme changes.
    CRichText& caption = ChildText("Label", language, {0, 0}, {240, 48}, TextRole::Body, Theme::Look(ControlPart::Field).text);
    dropdown.captionText = &caption;
    ui.DropdownLanguage = &dropdown;
    ui.ButtonApplyDropDown = &SettingButton("ButtonApplyDropDown", page, {-80, 130}, "setting.apply");
    ui.ToggleVeziraDovovaAlarm = &SettingToggle("ToggleVeziraDovovaAlarm", page, {260, 220}, "setting.energyalarm");

    struct Entry {
        const char* name;
        const char* key;
        engine::Ref<CButton>* button;
        engine::Vector2 position;
    };
    // Columns are 240 apart, which leaves 20 between buttons 220 wide; rows are 80 apart, which
    // leaves 28 between buttons 52 high. Keep to these steps when adding an entry: the next free
    // place is {60, -140}.
    const Entry entries[] = {{"ButtonTwitter", "setting.twitter", &ui.ButtonTwitter, {-420, 20}},
                             {"ButtonYouTube", "setting.youtube", &ui.ButtonYouTube, {-180, 20}},
                             {"ButtonDiscord", "setting.discord", &ui.ButtonDiscord, {60, 20}},
                             {"ButtonHomepage", "setting.homepage", &ui.ButtonHomepage, {300, 20}},
                             {"ButtonPrologue", "setting.prologue", &ui.ButtonPrologue, {-420, -60}},
                             {"ButtonTutorial", "setting.tutorial", &ui.ButtonTutorial, {-180, -60}},
                             {"ButtonDownloadAllSong", "setting.downloadallsong", &ui.ButtonDownloadAllSong, {60, -60}},
                             {"ButtonContact", "setting.contact", &ui.ButtonContact, {300, -60}},
                             {"ButtonFeedback", "setting.feedback", &ui.ButtonFeedback, {-420, -140}},
                             {"ButtonCredit", "setting.credit", &ui.ButtonCredit, {-180, -140}}};
    // Each entry points at a ref in ui, so the assignment fills that field, not the table.
    for (const Entry& entry : entries) *entry.button = &SettingButton(entry.name, page, entry.position, entry.key);
}

}  // namespace

// Builds the whole popup under root and fills popup's UI and ControlLoading refs. Call it once per
// root, since each call adds a new frame and a new ControlPopupSettingUI.
void BuildPopupSetting3(engine::GameObject& root, PopupSetting3& popup) {
    engine::GameObject& frame = ChildPanel("Frame", root, {0, 0}, {1200, 700}, PanelStyle::Popup).GetGameObject();
    // The component must exist before any tab or page is built, because the builders store their
    // controls in it.
    auto& ui = root.AddComponent<ControlPopupSettingUI>();
    popup.UI = &ui;
    // At the left: the top bar's currency stands over the middle of the frame's top.
    CRichText& title = ChildText("Title", frame, {-360, 310}, {400, 56}, TextRole::Title);
    title.alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(Localized(title, "setting.title"), Theme::FontSize(TextRole::Body));
    auto& group = frame.AddComponent<engine::ToggleGroup>();
    // The tabs are all created off, and this lets the group stay with none on until one is chosen.
    group.allowSwitchOff = true;
    ui.ToggleSettingSound = &SettingTab("ToggleSettingSound", frame, {-300, 260}, "setting.tab.sound", group);
    ui.ToggleSettingAccount = &SettingTab("ToggleSettingAccount", frame, {0, 260}, "setting.tab.account", group);
    ui.ToggleSettingEtc = &SettingTab("ToggleSettingEtc", frame, {300, 260}, "setting.tab.etc", group);
    // This button and the close button belong to the frame, not to a page, so they stay visible
    // whichever tab is open.
    ui.ButtonLiveControl = &SettingButton("ButtonLiveControl", frame, {-450, -320}, "setting.livecontrol");
    ui.ButtonClose = &ChildIconButton("ButtonClose", frame, {550, 300}, {60, 60}, "sprite/icon/close", ButtonStyle::Quiet);
    engine::GameObject& sound = SettingPage("GroupSound", frame);
    engine::GameObject& account = SettingPage("GroupAccount", frame);
    engine::GameObject& etc = SettingPage("GroupEtc", frame);
    ui.GroupSound = &sound;
    ui.GroupAccount = &account;
    ui.GroupEtc = &etc;
    // Each builder gets its own page as parent, so hiding a page later hides everything the
    // builder made.
    BuildSettingSoundPage(sound, ui);
    BuildSettingAccountPage(account, ui);
    BuildSettingEtcPage(etc, ui);
    // Built under root after the frame, so it is a later sibling and is drawn over the frame and
    // its pages.
    auto loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<ControlLoading>();
}

}  // namespace Tonvale::UI
