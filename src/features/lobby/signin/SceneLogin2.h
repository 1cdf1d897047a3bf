#pragma once

#include <array>
#include <vector>
#include <string>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

namespace engine {
class Animation;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// The title scene: plays the intro with its music, then loops the title while it signs the player in
// with the stored token (ending on touch to start) or, without one, makes a guest and offers the
// login popup. Touch to start plays the closing clip, fades the music and opens the home scene.
class SceneLogin2 : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneLogin2";

    static constexpr float SkipBgmTime = 1.5f;
    static constexpr float SkipAnimTime = 26.12f;
    static constexpr float BgmFadeTime = 0.3f;
    // The closing fade of touch to start.
    static constexpr float StartFadeTime = 0.5f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "title"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}

    // Moments the title clips may call: hide the skip button and start the main music; fade the music
    // out; start the decorations; show a text.
    void SkipOff();
    void BGMFadeOut();
    void TweenAnimInit();
    void TweenAnimEnd();
    void SetTextAnim(const std::string& key);

    // The player touched to start.
    void TouchToStartClick();
    // The skip button: the main music from 1.5 s, the intro from 26.12 s.
    void OnClickSkip();

    engine::Ref<CButton> ButtonTouchToStart;
    engine::Ref<CButton> ButtonAnimSkip;
    engine::Ref<engine::Text> TextVersion;
    engine::Ref<engine::Text> TextStatus;
    engine::Ref<engine::Text> TextAnim;
    engine::Ref<engine::Image> TouchToStartImage;
    engine::Ref<engine::Animation> AnimationTitle;
    engine::Ref<engine::Image> TweenCharGlow1;
    engine::Ref<engine::Image> TweenCharGlow2;
    engine::Ref<engine::Image> TweenMusicNote;
    engine::Ref<engine::Image> TweenMusicNoteFront;
    engine::Ref<engine::Image> TweenLogo;
    engine::Ref<engine::Image> ImageLoading;
    engine::Ref<engine::Image> ImageLoadingFill;
    engine::Ref<engine::RectTransform> RectLoadingHandle;
    std::array<std::string, 3> clipName{"SCENE.login.init2", "SCENE.login.loop2", "SCENE.login.End"};
    bool touchToStart = false;
    engine::Sequence seq;

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> SceneInitAnim(engine::Ref<SceneLogin2> self);
    void SceneLoopAnim();
    static engine::Task<void> ChangeBGM(engine::Ref<SceneLogin2> self);
    static engine::Task<void> ProgressLogin(engine::Ref<SceneLogin2> self);
    static engine::Task<void> tryAutoLogin(engine::Ref<SceneLogin2> self);
    static engine::Task<void> LoadData(engine::Ref<SceneLogin2> self);
    static engine::Task<void> LoadingHandleMove(engine::Ref<SceneLogin2> self);
    static engine::Task<void> StartClicked(engine::Ref<SceneLogin2> self);
    template <class T>
    static engine::Task<void> SceneToBeforeAnim(engine::Ref<SceneLogin2> self);
    // Plays a title clip from its start at speed 1 with the given wrap mode.
    void PlayTitleClip(const std::string& name, bool loop);
    void SetStatus(const std::string& text);

    std::vector<engine::TweenHandle> tweens;
};

}  // namespace Tonvale::UI
