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
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

using VodiVoza::UI::SceneManager;

namespace {

constexpr engine::Vector2 kLoginButtonSize{420, 80};
constexpr engine::Vector2 kLoginFieldSize{480, 64};

// Adds the clip stored under "anim/{name}" to `animation` under its own name.
void AddLoginClip(engine::Animation& animation, std::string_view name) {
    const std::string path = "anim/" + std::string(name);
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(path))
        animation.AddClip(clip, std::string(name));
    else
        Log::Error("title clip not found: {0}", path);
}

engine::Image& LoginImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          engine::Color color) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A text input whose grey placeholder names what goes in it while it is empty.
engine::InputField& LoginField(const char* name, engine::GameObject& parent, engine::Vector2 position, bool password,
                               const char* placeholderKey) {
    engine::InputField& field = UI::ChildInputField(name, parent, position, kLoginFieldSize, password);
    UI::CRichText& hint = UI::ChildText("Placeholder", field.GetGameObject(), {0, 0}, {kLoginFieldSize.x - 24, kLoginFieldSize.y}, 24);
    hint.alignment = engine::TextAnchor::MiddleLeft;
    hint.color = engine::Color::FromBytes(120, 120, 140, 255);
    hint.m_IsLocalizationEntry = true;
    hint.m_LocalizationEntryKey = placeholderKey;
    field.placeholder = &hint;
    return field;
}

// A tab button: the open tab (not clickable) shows at full colour, the other one dimmed.
UI::CButton& LoginTab(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey) {
    UI::CButton& tab = UI::ChildButton(name, parent, position, {220, 60}, labelKey, engine::Color::FromBytes(96, 124, 220, 255));
    engine::ColorBlock colors = tab.colors;
    colors.normalColor = engine::Color::FromBytes(110, 110, 120, 255);
    colors.highlightedColor = engine::Color::FromBytes(140, 140, 150, 255);
    colors.selectedColor = colors.normalColor;
    colors.pressedColor = engine::Color::FromBytes(170, 170, 180, 255);
    colors.disabledColor = engine::Color::White();
    tab.colors = colors;
    return tab;
}

engine::RectTransform& LoginPanel(const char* name, engine::GameObject& parent, engine::Vector2 size) {
    engine::GameObject& panel = UI::Child(name, parent, {0, 0}, size);
    return *engine::RectTransformOf(panel);
}

void BuildSceneInit(engine::GameObject& root, UI::SceneInit& scene) {
    LoginImage("Background", root, {0, 0}, {4000, 4000}, engine::Color::FromBytes(0, 0, 0, 255));
    engine::GameObject& splash = UI::Child("Splash", root, {0, 0}, {1280, 720});
    splash.AddComponent<engine::CanvasGroup>();
    LoginImage("Logo", splash, {0, 0}, {360, 120}, engine::Color::FromBytes(230, 230, 255, 255));
    auto& animation = splash.AddComponent<engine::Animation>();
    AddLoginClip(animation, UI::SceneInit::InitClip);
    auto& controller = splash.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    scene.AnimationInit = &controller;
}

void BuildSceneLogin2(engine::GameObject& root, UI::SceneLogin2& scene) {
    LoginImage("Background", root, {0, 0}, {4000, 4000}, engine::Color::FromBytes(18, 20, 44, 255));
    engine::GameObject& title = UI::Child("Title", root, {0, 0}, {1280, 720});
    title.AddComponent<engine::CanvasGroup>();
    scene.TweenCharGlow1 = &LoginImage("TweenCharGlow1", title, {-300, 40}, {220, 360}, engine::Color::FromBytes(120, 160, 255, 64));
    scene.TweenCharGlow2 = &LoginImage("TweenCharGlow2", title, {300, 40}, {220, 360}, engine::Color::FromBytes(255, 140, 200, 64));
    scene.TweenMusicNote = &LoginImage("TweenMusicNote", title, {-180, 200}, {48, 48}, engine::Color::FromBytes(255, 255, 255, 255));
    scene.TweenMusicNoteFront = &LoginImage("TweenMusicNoteFront", title, {180, 220}, {40, 40}, engine::Color::FromBytes(255, 255, 255, 255));
    scene.TweenLogo = &LoginImage("TweenLogo", title, {0, 150}, {520, 150}, engine::Color::FromBytes(240, 236, 255, 255));
    auto& animation = title.AddComponent<engine::Animation>();
    for (const std::string& clip : scene.clipName) AddLoginClip(animation, clip);
    scene.AnimationTitle = &animation;
    scene.TextAnim = &UI::ChildText("TextAnim", title, {0, -40}, {900, 50}, 28);

    scene.TouchToStartImage = &LoginImage("TouchToStartImage", root, {0, -200}, {420, 56}, engine::Color::FromBytes(255, 255, 255, 200));
    scene.ButtonTouchToStart = &UI::ChildButton("ButtonTouchToStart", root, {0, 0}, {4000, 4000}, "scene.login.touchtostart",
                                            engine::Color::FromBytes(0, 0, 0, 0));
    scene.ButtonAnimSkip = &UI::ChildButton("ButtonAnimSkip", root, {560, 310}, {140, 60}, "word.skip",
                                        engine::Color::FromBytes(60, 60, 90, 220));
    scene.ButtonAnimSkip->GetGameObject().SetActive(false);
    scene.TextVersion = &UI::ChildText("TextVersion", root, {-480, -330}, {300, 40}, 20);
    scene.TextStatus = &UI::ChildText("TextStatus", root, {0, -260}, {900, 44}, 24);

    engine::Image& loading = LoginImage("ImageLoading", root, {0, -300}, {600, 16}, engine::Color::FromBytes(40, 40, 70, 255));
    scene.ImageLoading = &loading;
    engine::Image& fill = LoginImage("ImageLoadingFill", loading.GetGameObject(), {0, 0}, {600, 16},
                                     engine::Color::FromBytes(120, 180, 255, 255));
    fill.type = engine::Image::Type::Filled;
    scene.ImageLoadingFill = &fill;
    engine::Image& handle = LoginImage("RectLoadingHandle", loading.GetGameObject(), {-300, 0}, {24, 24},
                                       engine::Color::FromBytes(255, 255, 255, 255));
    scene.RectLoadingHandle = handle.GetRectTransform();
}

void BuildPopupLogin2(engine::GameObject& root, UI::PopupLogin2& popup) {
    engine::GameObject& frame = UI::Child("Frame", root, {0, 0}, {760, 560});
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 255);
    auto& animation = frame.AddComponent<engine::Animation>();
    popup.AnimationPopup = &animation;
    UI::CRichText& heading = UI::ChildText("Title", frame, {0, 230}, {700, 60}, 34);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = "popup.login.title";
    const engine::Color blue = engine::Color::FromBytes(80, 96, 160, 255);

    engine::RectTransform& select = LoginPanel("RectSelect", frame, {760, 440});
    popup.RectSelect = &select;
    popup.ButtonGoogle = &UI::ChildButton("ButtonGoogle", select.GetGameObject(), {0, 90}, kLoginButtonSize,
                                      "popup.login.google", engine::Color::FromBytes(220, 220, 228, 255));
    popup.ButtonGamecenter = &UI::ChildButton("ButtonGamecenter", select.GetGameObject(), {0, -10}, kLoginButtonSize,
                                          "popup.login.gamecenter", engine::Color::FromBytes(200, 200, 210, 255));
    popup.ButtonAccount = &UI::ChildButton("ButtonAccount", select.GetGameObject(), {0, -110}, kLoginButtonSize,
                                       "popup.login.account", blue);

    engine::RectTransform& account = LoginPanel("RectAccount", frame, {760, 480});
    popup.RectAccount = &account;
    engine::GameObject& accountObject = account.GetGameObject();
    popup.ButtonTabLogin = &LoginTab("ButtonTabLogin", accountObject, {-120, 170}, "popup.login.tablogin");
    popup.ButtonTabSignUp = &LoginTab("ButtonTabSignUp", accountObject, {120, 170}, "popup.login.tabsignup");
    popup.ButtonCloseAccount = &UI::ChildButton("ButtonCloseAccount", accountObject, {330, 230}, {64, 64}, "word.back",
                                            engine::Color::FromBytes(90, 70, 90, 255));

    engine::RectTransform& tabLogin = LoginPanel("RectTabLogin", accountObject, {760, 320});
    popup.RectTabLogin = &tabLogin;
    engine::GameObject& loginObject = tabLogin.GetGameObject();
    popup.InputFieldID = &LoginField("InputFieldID", loginObject, {0, 80}, false, "popup.login.placeholder.id");
    popup.InputFieldPassword = &LoginField("InputFieldPassword", loginObject, {0, 0}, true, "popup.login.placeholder.password");
    popup.MessageLogin = &UI::ChildText("MessageLogin", loginObject, {0, -60}, {700, 40}, 22);
    popup.ButtonLogin = &UI::ChildButton("ButtonLogin", loginObject, {0, -120}, {260, 64}, "popup.login.login", blue);
    popup.ButtonFindID = &UI::ChildButton("ButtonFindID", loginObject, {-250, -120}, {180, 48}, "popup.login.findid",
                                      engine::Color::FromBytes(60, 60, 80, 255));
    popup.ButtonFindPassword = &UI::ChildButton("ButtonFindPassword", loginObject, {250, -120}, {180, 48},
                                            "popup.login.findpassword", engine::Color::FromBytes(60, 60, 80, 255));

    engine::RectTransform& tabSignUp = LoginPanel("RectTabSignUp", accountObject, {760, 320});
    popup.RectTabSignUp = &tabSignUp;
    engine::GameObject& signUpObject = tabSignUp.GetGameObject();
    popup.InputFieldSignUpID = &LoginField("InputFieldSignUpID", signUpObject, {0, 100}, false, "popup.login.placeholder.signupid");
    popup.InputFieldSignUpPassword = &LoginField("InputFieldSignUpPassword", signUpObject, {0, 30}, true,
                                                    "popup.login.placeholder.signuppassword");
    popup.InputFieldSignUpPasswordCheck = &LoginField("InputFieldSignUpPasswordCheck", signUpObject, {0, -40}, true,
                                                         "popup.login.placeholder.passwordcheck");
    popup.MessageSignUp = &UI::ChildText("MessageSignUp", signUpObject, {0, -90}, {700, 40}, 22);
    popup.ButtonSignUpOK = &UI::ChildButton("ButtonSignUpOK", signUpObject, {0, -140}, {260, 60}, "popup.login.signup", blue);
    signUpObject.SetActive(false);
    accountObject.SetActive(false);

    auto loading = engine::Build("CtrLoading", UI::BuildControlLoading, &frame);
    popup.CtrLoading = loading->GetComponent<UI::ControlLoading>();
}

// ---- The account popups ----

const engine::Color kAccountBlue = engine::Color::FromBytes(80, 96, 160, 255);
const engine::Color kAccountGrey = engine::Color::FromBytes(60, 60, 80, 255);

// The popup's framed panel with its localised title line.
engine::GameObject& AccountFrame(engine::GameObject& root, engine::Vector2 size, const char* titleKey) {
    engine::GameObject& frame = UI::Child("Frame", root, {0, 0}, size);
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 255);
    UI::CRichText& heading = UI::ChildText("Title", frame, {0, size.y / 2 - 40}, {size.x - 60, 56}, 32);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = titleKey;
    return frame;
}

// A small square button in the frame's top right corner.
UI::CButton& AccountCornerButton(const char* name, engine::GameObject& frame, engine::Vector2 frameSize, float fromRight,
                                 const char* label) {
    return UI::ChildButton(name, frame, {frameSize.x / 2 - fromRight, frameSize.y / 2 - 40}, {64, 64}, label,
                       engine::Color::FromBytes(90, 70, 90, 255));
}

// A labelled check box; its mark shows while it is on.
engine::Toggle& AccountToggle(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey) {
    engine::GameObject& object = UI::Child(name, parent, position, {560, 44});
    // The whole row takes the tap.
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 0);
    engine::Image& box = LoginImage("Box", object, {-258, 0}, {40, 40}, engine::Color::FromBytes(240, 240, 248, 255));
    engine::Image& mark = LoginImage("Checkmark", box.GetGameObject(), {0, 0}, {26, 26}, engine::Color::FromBytes(80, 170, 110, 255));
    mark.raycastTarget = false;
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    UI::CRichText& label = UI::ChildText("Label", object, {30, 0}, {480, 44}, 22);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.m_IsLocalizationEntry = true;
    label.m_LocalizationEntryKey = labelKey;
    return toggle;
}

UI::ControlLoading* AccountSpinner(engine::GameObject& frame) {
    auto loading = engine::Build("CtrLoading", UI::BuildControlLoading, &frame);
    return loading->GetComponent<UI::ControlLoading>();
}

void BuildPopupSetNickName2(engine::GameObject& root, UI::PopupSetNickName2& popup) {
    constexpr engine::Vector2 size{640, 360};
    engine::GameObject& frame = AccountFrame(root, size, "popup.nickname.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.InputFieldNickname = &LoginField("InputFieldNickname", frame, {0, 30}, false, "popup.nickname.placeholder");
    popup.ButtonOk = &UI::ChildButton("ButtonOk", frame, {0, -110}, {240, 64}, "word.ok", kAccountBlue);
}

void BuildPopupEmailVerification2(engine::GameObject& root, UI::PopupEmailVerification2& popup) {
    constexpr engine::Vector2 size{800, 640};
    engine::GameObject& frame = AccountFrame(root, size, "popup.emailverification.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 100, "word.back");
    popup.ToggleOlderThan14 = &AccountToggle("ToggleOlderThan14", frame, {0, 200}, "popup.emailverification.olderthan14");
    popup.TogglePermissionPersonalInformation =
        &AccountToggle("TogglePermissionPersonalInformation", frame, {0, 150}, "popup.emailverification.personalinformation");
    popup.ButtonPersonalInformationLink = &UI::ChildButton("ButtonPersonalInformationLink", frame, {320, 150}, {110, 40},
                                                       "popup.emailverification.terms", kAccountGrey);
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {-90, 70}, false, "popup.login.placeholder.email");
    popup.ButtonSendMail = &UI::ChildButton("ButtonSendMail", frame, {270, 70}, {180, 64}, "popup.emailverification.send", kAccountBlue);
    popup.TextRemainButtonTime = &UI::ChildText("TextRemainButtonTime", frame, {270, 20}, {180, 32}, 22);
    popup.InputFieldVerification = &LoginField("InputFieldVerification", frame, {-90, -40}, false,
                                            "popup.emailverification.placeholder.code");
    popup.ButtonVerification =
        &UI::ChildButton("ButtonVerification", frame, {270, -40}, {180, 64}, "popup.emailverification.verify", kAccountBlue);
    popup.TextRemainVerificationTime = &UI::ChildText("TextRemainVerificationTime", frame, {270, -90}, {180, 32}, 22);
    popup.MessageEmail = &UI::ChildText("MessageEmail", frame, {0, -170}, {720, 80}, 22);
    popup.CtrLoading = AccountSpinner(frame);
}

void BuildPopupFindID(engine::GameObject& root, UI::PopupFindID& popup) {
    constexpr engine::Vector2 size{640, 340};
    engine::GameObject& frame = AccountFrame(root, size, "popup.login.findid");
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {0, 30}, false, "popup.login.placeholder.email");
    popup.ButtonFind = &UI::ChildButton("ButtonFind", frame, {0, -90}, {240, 64}, "popup.findid.find", kAccountBlue);
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
}

void BuildPopupFindPassword2(engine::GameObject& root, UI::PopupFindPassword2& popup) {
    constexpr engine::Vector2 size{640, 440};
    engine::GameObject& frame = AccountFrame(root, size, "popup.login.findpassword");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 50, "word.back");
    popup.InputFieldAccount = &LoginField("InputFieldAccount", frame, {0, 90}, false, "popup.login.placeholder.id");
    popup.InputFieldEmail = &LoginField("InputFieldEmail", frame, {0, 15}, false, "popup.login.placeholder.email");
    popup.MessageFindPassword = &UI::ChildText("MessageFindPassword", frame, {0, -55}, {580, 48}, 22);
    popup.ButtonFind = &UI::ChildButton("ButtonFind", frame, {0, -140}, {240, 64}, "popup.findpassword.find", kAccountBlue);
    popup.CtrLoading = AccountSpinner(frame);
}

void BuildPopupLinkToAccount(engine::GameObject& root, UI::PopupLinkToAccount& popup) {
    constexpr engine::Vector2 size{720, 520};
    engine::GameObject& frame = AccountFrame(root, size, "popup.linkaccount.title");
    frame.AddComponent<engine::CanvasGroup>();
    auto& animation = frame.AddComponent<engine::Animation>();
    AddLoginClip(animation, UI::PopupLinkToAccount::OpenClip);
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
    popup.MessageSignUp = &UI::ChildText("MessageSignUp", frame, {0, -85}, {660, 48}, 22);
    popup.ButtonSignUpOK = &UI::ChildButton("ButtonSignUpOK", frame, {0, -170}, {260, 64}, "popup.linkaccount.link", kAccountBlue);
    popup.CtrLoading = AccountSpinner(frame);
}

void BuildPopupResetPassword(engine::GameObject& root, UI::PopupResetPassword& popup) {
    constexpr engine::Vector2 size{640, 500};
    engine::GameObject& frame = AccountFrame(root, size, "popup.resetpassword.title");
    popup.ButtonClose = &AccountCornerButton("ButtonClose", frame, size, 50, "word.close");
    popup.ButtonBack = &AccountCornerButton("ButtonBack", frame, size, size.x - 50, "word.back");
    popup.InputFieldOldPassword = &LoginField("InputFieldOldPassword", frame, {0, 120}, true, "popup.resetpassword.placeholder.old");
    popup.InputFieldNewPassword = &LoginField("InputFieldNewPassword", frame, {0, 45}, true, "popup.resetpassword.placeholder.new");
    popup.InputFieldNewPasswordConfirm = &LoginField("InputFieldNewPasswordConfirm", frame, {0, -30}, true,
                                                       "popup.resetpassword.placeholder.newcheck");
    popup.MessageResetPassword = &UI::ChildText("MessageResetPassword", frame, {0, -95}, {580, 48}, 22);
    popup.ButtonReset = &UI::ChildButton("ButtonReset", frame, {0, -170}, {240, 64}, "popup.resetpassword.reset", kAccountBlue);
    popup.CtrLoading = AccountSpinner(frame);
}

void BuildPopupStoreNotice(engine::GameObject& root, UI::PopupStoreNotice& popup) {
    UI::BuildYesNo(root, popup);
    popup.TitleStoreNotice = &UI::ChildText("TitleStoreNotice", *root.Find("Panel"), {0, 150}, {640, 56}, 30);
}

}  // namespace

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
