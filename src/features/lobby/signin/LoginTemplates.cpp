/*
 * Builds the object trees of the start-up scene, the title scene and the sign-in popups in code,
 * and hands the builders to the scene and popup managers. Each builder gets an empty root and the
 * scene or popup object, hangs the widgets under the root and stores pointers to those its logic
 * needs in that object's fields. Small helpers wrap the UI kit, so that fields, panels, frames,
 * corner buttons, check boxes and spinners come out alike. Texts are mostly given as localisation
 * keys and pictures as content keys. Behaviour such as click handling is not set up here; a
 * builder only leaves the starting state, including which panels are hidden.
 */
#include "features/lobby/signin/LoginTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupFindID.h"
#include "features/lobby/signin/PopupFindPassword2.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupResetPassword.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/notices/PopupStoreNotice.h"
#include "features/lobby/signin/SceneInit.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

using VodiVoza::UI::SceneManager;

namespace {

// Shared by the three choices of the login popup, which stand 100 apart, so a height of 80 leaves
// a gap of 20 between them.
constexpr engine::Vector2 kLoginButtonSize{420, 80};
// LoginField uses this for both the input and its hint, in the popups with text fields alike. The
// builders place fields by fixed numbers, as little as 70 apart, so a height above 70 would make
// some of them overlap.
constexpr engine::Vector2 kLoginFieldSize{480, 64};

// Adds the clip stored under "anim/{name}" to `animation` under its own name.
void AddLoginClip(engine::Animation& animation, std::string_view name) {
    // The clip's name does double duty: with the prefix it is the content key, without it the name
    // the clip is played by. A clip called "x" is loaded from "anim/x" and added as "x".
    const std::string path = "anim/" + std::string(name);
    // A missing clip is logged and left out, and the build goes on. The Animation component is
    // still there, but knows no clip of that name.
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(path))
        animation.AddClip(clip, std::string(name));
    else
        Log::Error("title clip not found: {0}", path);
}

// A plain coloured rectangle without a sprite. Callers that want a themed look pass white and let
// the theme work on the image afterwards.
engine::Image& LoginImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          engine::Color color) {
    // UI::Child makes the object with its place and size first; the image is then added to that
    // same object, so the returned component leads back to it through GetGameObject.
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A text input whose grey placeholder names what goes in it while it is empty.
engine::InputField& LoginField(const char* name, engine::GameObject& parent, engine::Vector2 position, bool password,
                               const char* placeholderKey) {
    // The password flag is handed on to the kit's input field; callers pass true for the fields
    // that take a password and false for IDs, addresses, nicknames and codes.
    engine::InputField& field = UI::ChildInputField(name, parent, position, kLoginFieldSize, password);
    // The hint is a child of the field and 24 narrower than it: 480 - 24 = 456, which leaves 12
    // free on either side.
    UI::CRichText& hint = UI::ChildText("Placeholder", field.GetGameObject(), {0, 0}, {kLoginFieldSize.x - 24, kLoginFieldSize.y},
                                        UI::TextRole::Body, UI::Palette::Faint);
    hint.alignment = engine::TextAnchor::MiddleLeft;
    // The text is given by key and not as finished words, so both the flag and the key have to be
    // set; the same pair is used for the titles and check box labels below.
    hint.m_IsLocalizationEntry = true;
    hint.m_LocalizationEntryKey = placeholderKey;
    // Until this link is made the hint is just a child text; the field has to know it as its
    // placeholder to show it only while empty.
    field.placeholder = &hint;
    return field;
}

// An invisible container centred in its parent, used to switch a whole group of widgets on or off
// at once. It returns the RectTransform because the popup keeps its panels in that form; callers
// get back to the object with GetGameObject. RectTransformOf is dereferenced directly, so the
// object from UI::Child has to have one.
engine::RectTransform& LoginPanel(const char* name, engine::GameObject& parent, engine::Vector2 size) {
    engine::GameObject& panel = UI::Child(name, parent, {0, 0}, size);
    return *engine::RectTransformOf(panel);
}

// A picture of the content by key, tinted, that takes no taps.
engine::Image& LoginPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                            std::string_view key, engine::Color color = engine::Color::White()) {
    return UI::ChildIcon(name, parent, position, size, key, color);
}

// The splash is laid out for 1280 by 720. Unlike the title scene, this scene is given an
// AnimationController and not the Animation itself, so the controller has to be pointed at the
// animation here.
void BuildSceneInit(engine::GameObject& root, UI::SceneInit& scene) {
    // Far larger than the 1280 by 720 layout, so that the ink colour still fills the parts of a
    // canvas that reach beyond it.
    LoginImage("Background", root, {0, 0}, {4000, 4000}, UI::Palette::Ink);
    engine::GameObject& splash = UI::Child("Splash", root, {0, 0}, {1280, 720});
    // The CanvasGroup sits on the same object as the Animation, with the logo below it, so its
    // alpha acts on the whole splash at once.
    splash.AddComponent<engine::CanvasGroup>();
    LoginPicture("Logo", splash, {0, 0}, {420, 120}, "sprite/title/logo");
    auto& animation = splash.AddComponent<engine::Animation>();
    AddLoginClip(animation, UI::SceneInit::InitClip);
    auto& controller = splash.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    scene.AnimationInit = &controller;
}

// Children are created from back to front: background, key art, the animated title group, then the
// start prompt with its full-screen button, and last the skip button, the texts and the loading
// bar. Keep that order when adding widgets, because several of them cover the same area.
void BuildSceneLogin2(engine::GameObject& root, UI::SceneLogin2& scene) {
    LoginImage("Background", root, {0, 0}, {4000, 4000}, UI::Palette::Ink);
    // The key art covers the whole canvas, whatever its shape.
    engine::Image& art = LoginPicture("KeyArt", root, {0, 0}, {1280, 720}, "sprite/title/keyart");
    // The picture has to fill its rectangle completely; keeping its own proportions could leave
    // bare strips once the rectangle takes another shape.
    art.preserveAspect = false;
    auto& cover = art.GetGameObject().AddComponent<ResolutionBackground>();
    // Both axes are checked, so a canvas that is wider and one that is taller than the art are
    // both dealt with.
    cover.CheckX = cover.CheckY = true;
    engine::GameObject& title = UI::Child("Title", root, {0, 0}, {1280, 720});
    title.AddComponent<engine::CanvasGroup>();
    // The moving parts are children of the title object that carries the Animation, and the scene
    // also gets a pointer to each. The object names equal the field names; as animation clips
    // commonly address children by name, rename them only together with the clips.
    scene.TweenCharGlow1 = &LoginPicture("TweenCharGlow1", title, {-360, 60}, {220, 360}, "sprite/title/glow", UI::Palette::Sky.WithAlpha(0.5f));
    scene.TweenCharGlow2 = &LoginPicture("TweenCharGlow2", title, {360, 60}, {220, 360}, "sprite/title/glow", UI::Palette::Bloom.WithAlpha(0.5f));
    scene.TweenMusicNote = &LoginPicture("TweenMusicNote", title, {-250, 230}, {48, 48}, "sprite/title/note", UI::Palette::Gold);
    scene.TweenMusicNoteFront = &LoginPicture("TweenMusicNoteFront", title, {260, 250}, {40, 40}, "sprite/title/note", UI::Palette::Sky);
    scene.TweenLogo = &LoginPicture("TweenLogo", title, {0, 170}, {560, 160}, "sprite/title/logo");
    auto& animation = title.AddComponent<engine::Animation>();
    // The list of clips comes from the scene object, so it must be filled before this builder
    // runs. A clip that fails to load is logged and the loop goes on with the next.
    for (const std::string& clip : scene.clipName) AddLoginClip(animation, clip);
    scene.AnimationTitle = &animation;
    scene.TextAnim = &UI::ChildText("TextAnim", title, {0, 40}, {900, 50}, UI::TextRole::Body);

    scene.TouchToStartImage = &LoginPicture("TouchToStartImage", root, {0, -200}, {520, 64}, "sprite/title/touchtostart");
    scene.TouchToStartImage->preserveAspect = false;
    // The clear colour makes the button invisible while its 4000 by 4000 area takes a tap nearly
    // anywhere. What the player sees is the band picture above and the button's own text, which is
    // moved below.
    scene.ButtonTouchToStart = &UI::ChildButton("ButtonTouchToStart", root, {0, 0}, {4000, 4000}, "scene.login.touchtostart",
                                            engine::Color::Clear());
    // The prompt stands on its band, not in the middle of the full-screen button.
    if (auto* prompt = scene.ButtonTouchToStart->GetGameObject().GetComponentInChildren<UI::CRichText>()) {
        // The button is centred on the root, so a position inside it equals one on the root. The
        // place {0, -200} and the size {520, 64} are therefore the same numbers as for
        // TouchToStartImage, and the two must be changed together.
        auto* rect = prompt->GetRectTransform();
        rect->SetAnchoredPosition({0, -200});
        rect->SetSizeDelta({520, 64});
        UI::Theme::ApplyText(*prompt, UI::TextRole::Heading);
        // Set after ApplyText, so these values are the ones that last whatever the text role
        // brings. With best fit off, the text keeps the size of its role and is not scaled to the
        // band.
        prompt->resizeTextForBestFit = false;
        prompt->outlineColor = UI::Palette::Ink.WithAlpha(0.8f);
    }
    scene.ButtonAnimSkip = &UI::ChildButton("ButtonAnimSkip", root, {560, 310}, {140, 56}, "word.skip", UI::ButtonStyle::Quiet);
    // Hidden from the start; the scene has to switch it on when there is something to skip. It is
    // created after the full-screen button, whose area also covers this corner.
    scene.ButtonAnimSkip->GetGameObject().SetActive(false);
    scene.TextVersion = &UI::ChildText("TextVersion", root, {-480, -330}, {300, 40}, UI::TextRole::Caption, UI::Palette::Mist);
    scene.TextVersion->alignment = engine::TextAnchor::MiddleLeft;
    scene.TextStatus = &UI::ChildText("TextStatus", root, {0, -262}, {900, 44}, UI::TextRole::Label, UI::Palette::Mist);

    // The track is 600 by 16 and the fill 592 by 10, which leaves a rim of 4 at the ends and 3
    // above and below. Both are white here because ApplySlider gives the parts their look.
    engine::Image& loading = LoginImage("ImageLoading", root, {0, -300}, {600, 16}, engine::Color::White());
    engine::Image& fill = LoginImage("ImageLoadingFill", loading.GetGameObject(), {0, 0}, {592, 10}, engine::Color::White());
    // The handle starts at the left end of the fill: -592 / 2 = -296. If the fill's width changes,
    // this number has to follow.
    engine::Image& handle = LoginImage("RectLoadingHandle", loading.GetGameObject(), {-296, 0}, {28, 28}, engine::Color::White());
    UI::Theme::ApplySlider(loading, fill, &handle, UI::Palette::Sky);
    fill.SetSprite(UI::Theme::Picture("sprite/ui/bar"));
    // A filled image is cut off according to its fill amount, so progress can be shown without
    // resizing the rectangle. The type and direction are set after the sprite and the theme, so
    // neither can replace them.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    scene.ImageLoading = &loading;
    scene.ImageLoadingFill = &fill;
    // The scene gets the handle's RectTransform and not its image, since moving the handle along
    // the bar is all that is needed.
    scene.RectLoadingHandle = handle.GetRectTransform();
}

// Two panels share one frame: RectSelect with the sign-in choices and RectAccount with the ID
// forms. RectAccount again holds two tabs of equal size in the same place, one for logging in and
// one for signing up. The popup is expected to show one of each pair at a time, and the builder
// leaves it with the choices showing.
void BuildPopupLogin2(engine::GameObject& root, UI::PopupLogin2& popup) {
    // This frame is not made by AccountFrame: its title stands at 230 and is 700 wide, where
    // AccountFrame would give 560 / 2 - 40 = 240 and 760 - 140 = 620.
    engine::Image& frameImage = UI::ChildPanel("Frame", root, {0, 0}, {760, 560}, UI::PanelStyle::Popup);
    engine::GameObject& frame = frameImage.GetGameObject();
    auto& animation = frame.AddComponent<engine::Animation>();
    popup.AnimationPopup = &animation;
    UI::CRichText& heading = UI::ChildText("Title", frame, {0, 230}, {700, 60}, UI::TextRole::Title);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = "popup.login.title";

    engine::RectTransform& select = LoginPanel("RectSelect", frame, {760, 440});
    popup.RectSelect = &select;
    popup.ButtonGoogle = &UI::ChildButton("ButtonGoogle", select.GetGameObject(), {0, 90}, kLoginButtonSize, "popup.login.google",
                                      UI::ButtonStyle::Secondary);
    popup.ButtonGamecenter = &UI::ChildButton("ButtonGamecenter", select.GetGameObject(), {0, -10}, kLoginButtonSize,
                                          "popup.login.gamecenter", UI::ButtonStyle::Secondary);
    popup.ButtonAccount = &UI::ChildButton("ButtonAccount", select.GetGameObject(), {0, -110}, kLoginButtonSize, "popup.login.account",
                                       UI::ButtonStyle::Primary);

    engine::RectTransform& account = LoginPanel("RectAccount", frame, {760, 480});
    popup.RectAccount = &account;
    engine::GameObject& accountObject = account.GetGameObject();
    // Tabs of 220 centred at -120 and 120 cover -230 to -10 and 10 to 230, so 20 stay free between
    // them.
    popup.ButtonTabLogin = &UI::ChildTab("ButtonTabLogin", accountObject, {-120, 170}, {220, 56}, "popup.login.tablogin");
    popup.ButtonTabSignUp = &UI::ChildTab("ButtonTabSignUp", accountObject, {120, 170}, {220, 56}, "popup.login.tabsignup");
    // Named for closing the account panel, but drawn with the back arrow, as the choices lie
    // behind that panel.
    popup.ButtonCloseAccount = &UI::ChildIconButton("ButtonCloseAccount", accountObject, {330, 230}, {56, 56}, "sprite/icon/back",
                                                UI::ButtonStyle::Quiet);

    engine::RectTransform& tabLogin = LoginPanel("RectTabLogin", accountObject, {760, 320});
    popup.RectTabLogin = &tabLogin;
    engine::GameObject& loginObject = tabLogin.GetGameObject();
    popup.InputFieldID = &LoginField("InputFieldID", loginObject, {0, 80}, false, "popup.login.placeholder.id");
    popup.InputFieldPassword = &LoginField("InputFieldPassword", loginObject, {0, 0}, true, "popup.login.placeholder.password");
    popup.MessageLogin = &UI::ChildText("MessageLogin", loginObject, {0, -60}, {700, 40}, UI::TextRole::Label, UI::Palette::Ember);
    // The three buttons form one row: the middle one reaches from -130 to 130 and the outer ones
    // begin at 160 on either side, a gap of 30.
    popup.ButtonLogin = &UI::ChildButton("ButtonLogin", loginObject, {0, -120}, {260, 64}, "popup.login.login", UI::ButtonStyle::Primary);
    popup.ButtonFindID = &UI::ChildButton("ButtonFindID", loginObject, {-250, -120}, {180, 48}, "popup.login.findid", UI::ButtonStyle::Quiet);
    popup.ButtonFindPassword =
        &UI::ChildButton("ButtonFindPassword", loginObject, {250, -120}, {180, 48}, "popup.login.findpassword", UI::ButtonStyle::Quiet);

    engine::RectTransform& tabSignUp = LoginPanel("RectTabSignUp", accountObject, {760, 320});
    popup.RectTabSignUp = &tabSignUp;
    engine::GameObject& signUpObject = tabSignUp.GetGameObject();
    // Three fields have to fit here, so they stand 70 apart instead of the 80 of the login tab;
    // with a height of 64 that leaves 6 between them.
    popup.InputFieldSignUpID = &LoginField("InputFieldSignUpID", signUpObject, {0, 100}, false, "popup.login.placeholder.signupid");
    popup.InputFieldSignUpPassword = &LoginField("InputFieldSignUpPassword", signUpObject, {0, 30}, true,
                                                    "popup.login.placeholder.signuppassword");
    popup.InputFieldSignUpPasswordCheck = &LoginField("InputFieldSignUpPasswordCheck", signUpObject, {0, -40}, true,
                                                         "popup.login.placeholder.passwordcheck");
    popup.MessageSignUp = &UI::ChildText("MessageSignUp", signUpObject, {0, -90}, {700, 40}, UI::TextRole::Label, UI::Palette::Ember);
    popup.ButtonSignUpOK = &UI::ChildButton("ButtonSignUpOK", signUpObject, {0, -140}, {260, 60}, "popup.login.signup", UI::ButtonStyle::Primary);
    // The sign-up tab is hidden on its own as well as through its parent. When the account panel
    // is switched on later, the login tab therefore shows by itself.
    signUpObject.SetActive(false);
    accountObject.SetActive(false);

    // Built last and directly under the frame, not under one of the panels, so the spinner works
    // whichever panel is showing.
    auto loading = engine::Build("CtrLoading", UI::BuildControlLoading, &frame);
    popup.CtrLoading = loading->GetComponent<UI::ControlLoading>();
}

// ---- The account popups ----


// The popup's framed panel with its localised title line.
engine::GameObject& AccountFrame(engine::GameObject& root, engine::Vector2 size, const char* titleKey) {
    engine::GameObject& frame = UI::ChildPanel("Frame", root, {0, 0}, size, UI::PanelStyle::Popup).GetGameObject();
    // Positions count from the frame's centre, so the title sits 40 below the top edge: for a
    // height of 360, 360 / 2 - 40 = 140. Its width leaves 70 on either side, where the corner
    // buttons stand.
    UI::CRichText& heading = UI::ChildText("Title", frame, {0, size.y / 2 - 40}, {size.x - 140, 56}, UI::TextRole::Title);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = titleKey;
    return frame;
}

// A small square button in the frame's top corners: close (a cross) or back (an arrow).
UI::CButton& AccountCornerButton(const char* name, engine::GameObject& frame, engine::Vector2 frameSize, float fromRight,
                                 const char* label) {
    // Compared as string views, so the characters count and not the pointers. The label is used
    // only to pick the icon and is not shown; anything other than "word.back" gets the cross.
    const std::string_view icon = std::string_view(label) == "word.back" ? "sprite/icon/back" : "sprite/icon/close";
    // The distance is measured from the right edge to the button's centre. In a frame 640 wide, 50
    // gives 320 - 50 = 270; to reach the left corner a caller passes the width less 50, so 320 -
    // 590 = -270, the mirrored place.
    return UI::ChildIconButton(name, frame, {frameSize.x / 2 - fromRight, frameSize.y / 2 - 40}, {56, 56}, icon, UI::ButtonStyle::Quiet);
}

// A labelled check box; its mark shows while it is on.
engine::Toggle& AccountToggle(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey) {
    engine::GameObject& object = UI::Child(name, parent, position, {560, 44});
    // The whole row takes the tap.
    object.AddComponent<engine::Image>().color = engine::Color::Clear();
    // The toggle sits on the row object together with the clear image; box and mark are only its
    // visible parts, joined to it by ApplyToggle.
    auto& toggle = object.AddComponent<engine::Toggle>();
    // The row runs from -280 to 280. The box covers -278 to -238 and the label -210 to 270, so
    // they stay 28 apart.
    engine::Image& box = LoginImage("Box", object, {-258, 0}, {40, 40}, engine::Color::White());
    engine::Image& mark = LoginImage("Checkmark", box.GetGameObject(), {0, 0}, {30, 30}, engine::Color::White());
    UI::Theme::ApplyToggle(toggle, box, mark);
    UI::CRichText& label = UI::ChildText("Label", object, {30, 0}, {480, 44}, UI::TextRole::Label);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.m_IsLocalizationEntry = true;
    label.m_LocalizationEntryKey = labelKey;
    return toggle;
}

// Makes the busy indicator as a child of the frame and returns its component for the popup's
// CtrLoading field. The account popups call it last, after their other widgets are in place.
UI::ControlLoading* AccountSpinner(engine::GameObject& frame) {
    auto loading = engine::Build("CtrLoading", UI::BuildControlLoading, &frame);
    return loading->GetComponent<UI::ControlLoading>();
}

// The simplest of the account popups: one field and one button, with neither a message line nor a
// spinner of its own.
void BuildPopupSetNickName2(engine::GameObject& root, UI::PopupSetNickName2& popup) {
    constexpr engine::Vector2 size{640, 360};
    engine::GameObject& frame = AccountFrame(root, size, "popup.nickname.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.InputFieldNickname = &LoginField("InputFieldNickname", frame, {0, 30}, false, "popup.nickname.placeholder");
    popup.ButtonOk = &UI::ChildButton("ButtonOk", frame, {0, -110}, {240, 64}, "word.ok", UI::ButtonStyle::Primary);
}

// Laid out from top to bottom in the order of use: the two consents, the address with its send
// button, the code with its verify button, and the message line.
void BuildPopupEmailVerification2(engine::GameObject& root, UI::PopupEmailVerification2& popup) {
    constexpr engine::Vector2 size{800, 640};
    engine::GameObject& frame = AccountFrame(root, size, "popup.emailverification.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    // Here the back button stands 100 from the left edge and not 50 as in the other popups: 400 -
    // 700 = -300.
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 100, "word.back");
    popup.ToggleOlderThan14 = &AccountToggle("ToggleOlderThan14", frame, {0, 200}, "popup.emailverification.olderthan14");
    popup.TogglePermissionPersonalInformation =
        &AccountToggle("TogglePermissionPersonalInformation", frame, {0, 150}, "popup.emailverification.personalinformation");
    popup.ButtonPersonalInformationLink = &UI::ChildButton("ButtonPersonalInformationLink", frame, {320, 150}, {110, 40},
                                                       "popup.emailverification.terms", UI::ButtonStyle::Quiet);
    // Shifted left to share its row with the button: the field covers -330 to 150 and the button
    // 180 to 360. The code field below uses the same columns.
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {-90, 70}, false, "popup.login.placeholder.email");
    popup.ButtonSendMail = &UI::ChildButton("ButtonSendMail", frame, {270, 70}, {180, 64}, "popup.emailverification.send", UI::ButtonStyle::Primary);
    // Each countdown stands right under the button it belongs to. The button's lower edge is at 70
    // - 32 = 38 and this text's upper edge at 20 + 16 = 36.
    popup.TextRemainButtonTime = &UI::ChildText("TextRemainButtonTime", frame, {270, 20}, {180, 32}, UI::TextRole::Label, UI::Palette::Mist);
    popup.InputFieldVerification = &LoginField("InputFieldVerification", frame, {-90, -40}, false,
                                            "popup.emailverification.placeholder.code");
    popup.ButtonVerification =
        &UI::ChildButton("ButtonVerification", frame, {270, -40}, {180, 64}, "popup.emailverification.verify", UI::ButtonStyle::Primary);
    popup.TextRemainVerificationTime = &UI::ChildText("TextRemainVerificationTime", frame, {270, -90}, {180, 32}, UI::TextRole::Label, UI::Palette::Mist);
    popup.MessageEmail = &UI::ChildText("MessageEmail", frame, {0, -170}, {720, 80}, UI::TextRole::Label, UI::Palette::Ember);
    popup.CtrLoading = AccountSpinner(frame);
}

// The title uses the same key as the button in the login popup that names this function, so the
// two texts cannot drift apart. The password popup below does the same.
void BuildPopupFindID(engine::GameObject& root, UI::PopupFindID& popup) {
    constexpr engine::Vector2 size{640, 340};
    engine::GameObject& frame = AccountFrame(root, size, "popup.login.findid");
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {0, 30}, false, "popup.login.placeholder.email");
    popup.ButtonFind = &UI::ChildButton("ButtonFind", frame, {0, -90}, {240, 64}, "popup.findid.find", UI::ButtonStyle::Primary);
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
}

// Asks for both the ID and the address. It has a message line and a spinner, so a refusal can be
// shown without leaving the popup.
void BuildPopupFindPassword2(engine::GameObject& root, UI::PopupFindPassword2& popup) {
    constexpr engine::Vector2 size{640, 440};
    engine::GameObject& frame = AccountFrame(root, size, "popup.login.findpassword");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 50, "word.back");
    popup.InputFieldAccount = &LoginField("InputFieldAccount", frame, {0, 90}, false, "popup.login.placeholder.id");
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {0, 15}, false, "popup.login.placeholder.email");
    popup.MessageFindPassword = &UI::ChildText("MessageFindPassword", frame, {0, -55}, {580, 48}, UI::TextRole::Label, UI::Palette::Ember);
    popup.ButtonFind = &UI::ChildButton("ButtonFind", frame, {0, -140}, {240, 64}, "popup.findpassword.find", UI::ButtonStyle::Primary);
    popup.CtrLoading = AccountSpinner(frame);
}

// The same three sign-up fields and placeholder texts as the sign-up tab of the login popup, here
// in a frame of their own that brings its opening animation along.
void BuildPopupLinkToAccount(engine::GameObject& root, UI::PopupLinkToAccount& popup) {
    constexpr engine::Vector2 size{720, 520};
    engine::GameObject& frame = AccountFrame(root, size, "popup.linkaccount.title");
    frame.AddComponent<engine::CanvasGroup>();
    auto& animation = frame.AddComponent<engine::Animation>();
    AddLoginClip(animation, UI::PopupLinkToAccount::OpenClip);
    // Must be the very name under which AddLoginClip added the clip, since the default is looked
    // up by name. Together with playAutomatically it starts the opening without a call from the
    // popup.
    animation.defaultClip = std::string(UI::PopupLinkToAccount::OpenClip);
    animation.playAutomatically = true;
    popup.AnimationPopup = &animation;
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 50, "word.back");
    popup.InputFieldSignUpID = &LoginField("InputFieldSignUpID", frame, {0, 130}, false, "popup.login.placeholder.signupid");
    popup.InputFieldSignUpPassword = &LoginField("InputFieldSignUpPassword", frame, {0, 55}, true,
                                                    "popup.login.placeholder.signuppassword");
    popup.InputFieldSignUpPasswordCheck = &LoginField("InputFieldSignUpPasswordCheck", frame, {0, -20}, true,
                                                         "popup.login.placeholder.passwordcheck");
    popup.MessageSignUp = &UI::ChildText("MessageSignUp", frame, {0, -85}, {660, 48}, UI::TextRole::Label, UI::Palette::Ember);
    popup.ButtonSignUpOK = &UI::ChildButton("ButtonSignUpOK", frame, {0, -170}, {260, 64}, "popup.linkaccount.link", UI::ButtonStyle::Primary);
    popup.CtrLoading = AccountSpinner(frame);
}

// All three fields hide what is typed. They stand 75 apart, at 120, 45 and -30, which leaves 11
// between fields 64 high.
void BuildPopupResetPassword(engine::GameObject& root, UI::PopupResetPassword& popup) {
    constexpr engine::Vector2 size{640, 500};
    engine::GameObject& frame = AccountFrame(root, size, "popup.resetpassword.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 50, "word.back");
    popup.InputFieldOldPassword = &LoginField("InputFieldOldPassword", frame, {0, 120}, true, "popup.resetpassword.placeholder.old");
    popup.InputFieldNewPassword = &LoginField("InputFieldNewPassword", frame, {0, 45}, true, "popup.resetpassword.placeholder.new");
    popup.InputFieldNewPasswordConfirm = &LoginField("InputFieldNewPasswordConfirm", frame, {0, -30}, true,
                                                       "popup.resetpassword.placeholder.newcheck");
    popup.MessageResetPassword = &UI::ChildText("MessageResetPassword", frame, {0, -95}, {580, 48}, UI::TextRole::Label, UI::Palette::Ember);
    popup.ButtonReset = &UI::ChildButton("ButtonReset", frame, {0, -170}, {240, 64}, "popup.resetpassword.reset", UI::ButtonStyle::Primary);
    popup.CtrLoading = AccountSpinner(frame);
}

void BuildPopupStoreNotice(engine::GameObject& root, UI::PopupStoreNotice& popup) {
    // This has to come first: it builds the yes/no popup, including the object called "Panel" that
    // the title is attached to. The next line looks that object up by name and uses it at once.
    UI::BuildYesNo(root, popup);
    popup.TitleStoreNotice = &UI::ChildText("TitleStoreNotice", *root.Find("Panel"), {0, 150}, {640, 56}, UI::TextRole::Title);
}

}  // namespace

// Ties each type to its builder; the type argument has to be that of the builder's second
// parameter. A new scene or popup of this group needs a builder above and a line here, with scenes
// going to SceneManager and popups to PopupManager.
void RegisterLoginTemplates(engine::TemplateRegistry& registry) {
    SceneManager::RegisterSceneTemplate<UI::SceneInit>(registry, BuildSceneInit);
    SceneManager::RegisterSceneTemplate<UI::SceneLogin2>(registry, BuildSceneLogin2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLogin2>(registry, BuildPopupLogin2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSetNickName2>(registry, BuildPopupSetNickName2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupEmailVerification2>(registry, BuildPopupEmailVerification2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFindID>(registry, BuildPopupFindID);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFindPassword2>(registry, BuildPopupFindPassword2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLinkToAccount>(registry, BuildPopupLinkToAccount);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupResetPassword>(registry, BuildPopupResetPassword);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupStoreNotice>(registry, BuildPopupStoreNotice);
}

}  // namespace Tonvale::Lobby
