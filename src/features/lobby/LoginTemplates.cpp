#include "features/lobby/LoginTemplates.h"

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
#include "features/lobby/PopupFindID.h"
#include "features/lobby/PopupFindPassword2.h"
#include "features/lobby/PopupLogin2.h"
#include "features/lobby/SceneInit.h"
#include "features/lobby/SceneLogin2.h"
#include "frame/popups/PopupManager.h"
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

UI::CRichText& LoginText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         int32_t fontSize) {
    auto& text = UI::Child(name, parent, position, size).AddComponent<UI::CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

// A button with its label from the localisation table.
UI::CButton& LoginButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         const char* label, engine::Color color) {
    engine::GameObject& object = UI::Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    auto& button = object.AddComponent<UI::CButton>();
    UI::CRichText& text = LoginText("Label", object, {0, 0}, size, 26);
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = label;
    return button;
}

engine::InputField& LoginField(const char* name, engine::GameObject& parent, engine::Vector2 position, bool password) {
    engine::GameObject& object = UI::Child(name, parent, position, kLoginFieldSize);
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 240, 248, 255);
    auto& field = object.AddComponent<engine::InputField>();
    auto& text = UI::Child("Text", object, {0, 0}, {kLoginFieldSize.x - 24, kLoginFieldSize.y}).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.fontSize = 26;
    text.color = engine::Color::FromBytes(20, 20, 32, 255);
    text.raycastTarget = false;
    field.textComponent = &text;
    if (password) field.contentType = engine::InputField::ContentType::Password;
    return field;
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
    scene.TextAnim = &LoginText("TextAnim", title, {0, -40}, {900, 50}, 28);

    scene.TouchToStartImage = &LoginImage("TouchToStartImage", root, {0, -200}, {420, 56}, engine::Color::FromBytes(255, 255, 255, 200));
    scene.ButtonTouchToStart = &LoginButton("ButtonTouchToStart", root, {0, 0}, {4000, 4000}, "scene.login.touchtostart",
                                            engine::Color::FromBytes(0, 0, 0, 0));
    scene.ButtonAnimSkip = &LoginButton("ButtonAnimSkip", root, {560, 310}, {140, 60}, "word.skip",
                                        engine::Color::FromBytes(60, 60, 90, 220));
    scene.ButtonAnimSkip->GetGameObject().SetActive(false);
    scene.TextVersion = &LoginText("TextVersion", root, {-480, -330}, {300, 40}, 20);
    scene.TextStatus = &LoginText("TextStatus", root, {0, -260}, {900, 44}, 24);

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
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 240);
    auto& animation = frame.AddComponent<engine::Animation>();
    popup.AnimationPopup = &animation;
    UI::CRichText& heading = LoginText("Title", frame, {0, 230}, {700, 60}, 34);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = "popup.login.title";
    const engine::Color blue = engine::Color::FromBytes(80, 96, 160, 255);

    engine::RectTransform& select = LoginPanel("RectSelect", frame, {760, 440});
    popup.RectSelect = &select;
    popup.ButtonGoogle = &LoginButton("ButtonGoogle", select.GetGameObject(), {0, 90}, kLoginButtonSize,
                                      "popup.login.google", engine::Color::FromBytes(220, 220, 228, 255));
    popup.ButtonGamecenter = &LoginButton("ButtonGamecenter", select.GetGameObject(), {0, -10}, kLoginButtonSize,
                                          "popup.login.gamecenter", engine::Color::FromBytes(200, 200, 210, 255));
    popup.ButtonAccount = &LoginButton("ButtonAccount", select.GetGameObject(), {0, -110}, kLoginButtonSize,
                                       "popup.login.account", blue);

    engine::RectTransform& account = LoginPanel("RectAccount", frame, {760, 480});
    popup.RectAccount = &account;
    engine::GameObject& accountObject = account.GetGameObject();
    popup.ButtonTabLogin = &LoginButton("ButtonTabLogin", accountObject, {-120, 170}, {220, 60}, "popup.login.tablogin", blue);
    popup.ButtonTabSignUp = &LoginButton("ButtonTabSignUp", accountObject, {120, 170}, {220, 60}, "popup.login.tabsignup", blue);
    popup.ButtonCloseAccount = &LoginButton("ButtonCloseAccount", accountObject, {330, 230}, {64, 64}, "word.back",
                                            engine::Color::FromBytes(90, 70, 90, 255));

    engine::RectTransform& tabLogin = LoginPanel("RectTabLogin", accountObject, {760, 320});
    popup.RectTabLogin = &tabLogin;
    engine::GameObject& loginObject = tabLogin.GetGameObject();
    popup.InputFieldID = &LoginField("InputFieldID", loginObject, {0, 80}, false);
    popup.InputFieldPassword = &LoginField("InputFieldPassword", loginObject, {0, 0}, true);
    popup.MessageLogin = &LoginText("MessageLogin", loginObject, {0, -60}, {700, 40}, 22);
    popup.ButtonLogin = &LoginButton("ButtonLogin", loginObject, {0, -120}, {260, 64}, "popup.login.login", blue);
    popup.ButtonFindID = &LoginButton("ButtonFindID", loginObject, {-250, -120}, {180, 48}, "popup.login.findid",
                                      engine::Color::FromBytes(60, 60, 80, 255));
    popup.ButtonFindPassword = &LoginButton("ButtonFindPassword", loginObject, {250, -120}, {180, 48},
                                            "popup.login.findpassword", engine::Color::FromBytes(60, 60, 80, 255));

    engine::RectTransform& tabSignUp = LoginPanel("RectTabSignUp", accountObject, {760, 320});
    popup.RectTabSignUp = &tabSignUp;
    engine::GameObject& signUpObject = tabSignUp.GetGameObject();
    popup.InputFieldSignUpID = &LoginField("InputFieldSignUpID", signUpObject, {0, 100}, false);
    popup.InputFieldSignUpPassword = &LoginField("InputFieldSignUpPassword", signUpObject, {0, 30}, true);
    popup.InputFieldSignUpPasswordCheck = &LoginField("InputFieldSignUpPasswordCheck", signUpObject, {0, -40}, true);
    popup.MessageSignUp = &LoginText("MessageSignUp", signUpObject, {0, -90}, {700, 40}, 22);
    popup.ButtonSignUpOK = &LoginButton("ButtonSignUpOK", signUpObject, {0, -140}, {260, 60}, "popup.login.signup", blue);
    signUpObject.SetActive(false);
    accountObject.SetActive(false);

    auto loading = engine::Build("CtrLoading", UI::BuildControlLoading, &frame);
    popup.CtrLoading = loading->GetComponent<UI::ControlLoading>();
}

}  // namespace

void RegisterLoginTemplates(engine::TemplateRegistry& registry) {
    SceneManager::RegisterSceneTemplate<UI::SceneInit>(registry, BuildSceneInit);
    SceneManager::RegisterSceneTemplate<UI::SceneLogin2>(registry, BuildSceneLogin2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLogin2>(registry, BuildPopupLogin2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFindID>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFindPassword2>(registry);
}

}  // namespace Tonvale::Lobby
