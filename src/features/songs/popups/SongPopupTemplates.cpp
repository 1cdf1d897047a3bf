#include "features/songs/popups/SongPopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/popups/PopupPlayListFingerMode.h"
#include "features/songs/popups/PopupPlayListSort.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kSortButtonSize{240, 64};

engine::Image& SongPopupImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                              engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Button& SongPopupButton(const char* name, engine::GameObject& parent, engine::Vector2 position,
                                engine::Vector2 size, const std::string& label) {
    engine::Image& image = SongPopupImage(name, parent, position, size, engine::Color::FromBytes(80, 96, 160, 255));
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    auto& text = Child("Label", image.GetGameObject(), {0, 0}, size).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 26;
    text.raycastTarget = false;
    text.SetText(label);
    return button;
}

void BuildPopupPlayListSort(engine::GameObject& root, PopupPlayListSort& popup) {
    auto& background = SongPopupImage("ButtonBG", root, {0, 0}, {1920, 1080}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(background.GetGameObject())->Stretch();
    popup.ButtonBG = &background.GetGameObject().AddComponent<engine::Button>();
    engine::Image& main = SongPopupImage("Main", root, {0, 0}, {600, 520}, engine::Color::FromBytes(32, 32, 48, 240));
    popup.RectMain = &main.GetGameObject().GetTransform();
    popup.ImageSelected =
        &SongPopupImage("ImageSelected", main.GetGameObject(), {0, 0}, {252, 72}, engine::Color::FromBytes(255, 220, 120, 255));
    for (int32_t i = 0; i < 8; ++i) {
        const auto type = static_cast<PlayListSortType>(i / 2);
        const float x = i % 2 == 0 ? -135.0f : 135.0f;
        const float y = 170.0f - 80.0f * static_cast<float>(i / 2);
        const std::string name = "ButtonSort" + std::to_string(i);
        popup.ButtonSorts.push_back(&SongPopupButton(name.c_str(), main.GetGameObject(), {x, y}, kSortButtonSize,
                                                     ControlPlayListSort::SortTitle(type, i % 2 == 0)));
    }
    popup.ButtonCancel = &SongPopupButton("ButtonCancel", main.GetGameObject(), {-135, -200}, kSortButtonSize, "Cancel");
    popup.ButtonOk = &SongPopupButton("ButtonOk", main.GetGameObject(), {135, -200}, kSortButtonSize, "OK");
}

void BuildPopupPlayListFingerMode(engine::GameObject& root, PopupPlayListFingerMode& popup) {
    engine::Image& center = SongPopupImage("FingerModeCenter", root, {0, 40}, {900, 480}, engine::Color::FromBytes(32, 32, 48, 240));
    popup.RectFingerModeCenter = &center.GetGameObject().GetTransform();
    popup.FadeGraphics.push_back(&center);
    for (bool thumb : {true, false}) {
        const float x = thumb ? -220.0f : 220.0f;
        engine::Button& button =
            SongPopupButton(thumb ? "ButtonThumb" : "ButtonMulti", center.GetGameObject(), {x, 0}, {380, 380}, thumb ? "THUMB" : "MULTI");
        engine::Image& frame = SongPopupImage("Frame", button.GetGameObject(), {0, 0}, {396, 396},
                                              engine::Color::FromBytes(255, 220, 120, 160));
        frame.raycastTarget = false;
        (thumb ? popup.ButtonThumb : popup.ButtonMulti) = &button;
        (thumb ? popup.ObjectFrameThumb : popup.ObjectFrameMulti) = &frame.GetGameObject();
        (thumb ? popup.RectThumb : popup.RectMulti) = &button.GetGameObject().GetTransform();
        popup.LateFadeGraphics.push_back(button.targetGraphic.Get());
    }
    popup.ImageSelectedBG = &SongPopupImage("SelectedBG", center.GetGameObject(), {0, 0}, {400, 400}, engine::Color::White());
    popup.ImageSelectedFrame = &SongPopupImage("SelectedFrame", popup.ImageSelectedBG->GetGameObject(), {0, 0}, {400, 400},
                                               engine::Color::White());
    popup.ImageShine = &SongPopupImage("Shine", center.GetGameObject(), {0, 0}, {400, 400}, engine::Color::White());
    for (auto* image : {popup.ImageSelectedBG.Get(), popup.ImageShine.Get()}) {
        image->raycastTarget = false;
        image->GetGameObject().SetActive(false);
    }
    popup.ButtonConfirm = &SongPopupButton("ButtonConfirm", root, {0, -380}, {300, 80}, "OK");
    engine::Image& blocker = SongPopupImage("TouchBlocker", root, {0, 0}, {1920, 1080}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    popup.ObjectTouchBlocker = &blocker.GetGameObject();
}

}  // namespace

void RegisterSongPopupTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPlayListSort>(registry, BuildPopupPlayListSort);
    PopupManager::RegisterPopupTemplate<PopupPlayListFingerMode>(registry, BuildPopupPlayListFingerMode);
}

}  // namespace Tonvale::UI
