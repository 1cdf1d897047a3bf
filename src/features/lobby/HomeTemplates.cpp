#include "features/lobby/HomeTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/lobby/notices/NoticeTemplates.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/lobby/PopupUnlockHomeButton.h"
#include "features/lobby/mail/MailTemplates.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

// The panel grows from nothing to its size over 0.4 s.
constexpr const char* kUnlockClip = R"({"name": "CTR_UNLOCKHOMEBUTTON", "length": 0.4, "curves": [
    {"path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 0], [0.4, 1]]},
    {"path": "", "type": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.4, 1]]}]})";

UI::CRichText& UnlockTitle(const char* name, engine::GameObject& parent, float y) {
    auto& text = UI::Child(name, parent, {0, y}, {640, 60}).AddComponent<UI::CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 28;
    return text;
}

void BuildUnlockHomeButton(engine::GameObject& root, UI::PopupUnlockHomeButton& popup) {
    engine::GameObject& panel = UI::Child("Panel", root, {0, 0}, {720, 480});
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 48, 240);
    auto& animation = panel.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(kUnlockClip));
    popup.AnimationUnlock = &panel.AddComponent<::AnimationController>();
    popup.ImageButton = &UI::Child("ImageButton", panel, {0, 70}, {160, 160}).AddComponent<UI::CImage>();
    popup.TopTitle = &UnlockTitle("TopTitle", panel, -60);
    popup.BottomTitle = &UnlockTitle("BottomTitle", panel, -120);
    engine::GameObject& close = UI::Child("ButtonClose", panel, {310, 190}, {80, 80});
    close.AddComponent<engine::Image>().color = engine::Color::FromBytes(80, 96, 160, 255);
    popup.ButtonClose = &close.AddComponent<UI::CButton>();
}

}  // namespace

void RegisterHomeTemplates(engine::TemplateRegistry& registry) {
    RegisterMailTemplates(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupNotice>(registry, BuildPopupNotice);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupUnlockHomeButton>(registry, BuildUnlockHomeButton);
}

}  // namespace Tonvale::Lobby
