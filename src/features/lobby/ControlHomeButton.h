#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/lobby/HomeButtonType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;

// The lock and glow of a home content button: guests see it locked; the album button shows only while
// an album is released, and never to guests.
class ControlHomeButton : public engine::Component {
public:
    void Refresh();
    // The lock glows in, breaks and scatters its particles.
    engine::Task<void> UnlockButtonEvent();

    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImageBadge;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectGlow;
    engine::Ref<engine::GameObject> RectLock;
    engine::Ref<CRichText> TextLock;
    // The lock's colour effect; its colour factor runs from 0 to 1 as the lock breaks.
    engine::Ref<engine::UiEffect> LockColorEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleLocks;
    HomeButtonType ButtonType = HomeButtonType::DIRODIVOSHOP;

protected:
    void OnEnable() override { Refresh(); }
};

// A row of buttons that folds out sideways and back.
class ControlHomeFoldMenu : public engine::Component {
public:
    static constexpr float MinWidth = 78.0f;
    static constexpr float FoldSeconds = 0.5f;

    engine::Task<void> OpenFoldMenu();
    engine::Task<void> CloseFoldMenu();
    void OpenFoldMenuWithSound();
    void CloseFoldMenuWithSound();
    void FoldChange();
    void AddButtonFoldMenu(engine::GameObject& object);
    bool IsOpen() const { return isOpen; }

    engine::Ref<CButton> ButtonOpen;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::RectTransform> RectFold;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Tween tween;
    bool isOpen = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Stops the running width animation and starts one to `width`.
    void AnimateFoldWidth(float width);
};

}  // namespace Tonvale::UI
