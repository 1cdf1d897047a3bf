#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/play/IngameEndState.h"
#include "models/social/PlayWithFriendFriendRecord.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class AnimationController;

namespace Tonvale {
class IngameLogic;
class SocketPlayWithFriend;
}  // namespace Tonvale

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlBackgroundGenerator;
class ControlEmoticonList;
class ControlPlayWithFriendResultPlayInfo;
class ControlPlayWithFriendResultRecord;
class ControlPreventTouch;

// The result of a friend play: both results side by side, then each player readies for the next track;
// the host takes both to the play list once both are ready, or a player leaves for the lobby.
//
// Parameters: "track" (Models::Track), "mode" (int32_t), "lunaticMode" and "newRecord" (bool), "lastRate"
// and "lastScore" (int64_t), "friendRecord" (std::shared_ptr<Models::PlayWithFriendFriendRecord>),
// "ingameLogic" (std::shared_ptr<IngameLogic>), "ingameEndState" (IngameEndState), "unlockedCharts"
// (std::vector<Models::UnlockedChart>) and "friendGone" (bool: the friend left during the play).
class ScenePlayWithFriendResult : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "ScenePlayWithFriendResult";
    static constexpr std::string_view clipName = "SCENE_PLAYWITHFRIEND_RESULT";
    // The opacity of a mark that is not ready.
    static constexpr float NotReadyAlpha = 0.5f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "playwithfriend_result"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Asks to leave the room as the back button does, once it takes taps.
    void OnBackKey() override;

    void Init();
    engine::Task<void> SetupAsync();
    engine::Task<void> AnimationOpen();
    void OnResponse(const std::string& name, const std::string& payload);
    void SetReadyMy(bool ready);
    void SetReadyFriend(bool ready);
    void OnClickButtonOk();
    void EmitReady(bool ready);
    void EmitGoPlayListFromHost();
    void GoPlayList();
    // The room is over (the friend left, or the link is gone): the result stays, the way back is home.
    void OutFriend(std::string_view textKey = "popup.alert.leavefriend");
    engine::Task<void> DuplicatedConnectedAsync();
    void OnClickButtonBack();
    engine::Task<void> ExitAsync();
    void ShowEmoticonSpeechBubbleMy(const std::string& key);
    void ShowUnlockChart();
    // The result music of the own end state.
    static std::string_view ResultMusic(IngameEndState endState);

    engine::Ref<CButton> ButtonOK;
    engine::Ref<engine::Image> ImageOK;
    engine::Ref<CImage> ImageReadyMy;
    engine::Ref<CImage> ImageReadyFriend;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<engine::Image> ImageBack;
    engine::Ref<engine::RectTransform> ShareControl;
    engine::Ref<ControlBackgroundGenerator> ControlBackground;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<::AnimationController> AnimationResult;
    engine::Ref<UI::ControlEmoticonList> ControlEmoticonList;
    engine::Ref<ControlPlayWithFriendResultPlayInfo> ControlPlayWithFreindResultPlayInfo;
    engine::Ref<UI::ControlPlayWithFriendResultRecord> ControlPlayWithFriendResultRecord;

    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;
    Models::Track track;
    int32_t mode = 0;
    bool lunaticMode = false;
    bool newRecordMy = false;
    int64_t lastRate = 0;
    int64_t lastScore = 0;
    std::shared_ptr<Models::PlayWithFriendFriendRecord> friendRecord;
    std::shared_ptr<IngameLogic> ingameLogicMy;
    IngameEndState ingameEndState = IngameEndState::DEAD;
    std::vector<Models::UnlockedChart> UnlockChartList;
    bool readyMy = false;
    bool readyFriend = false;
    bool isFriendOut = false;
    bool friendGone = false;

protected:
    void Awake() override;

private:
    void ReadParameters(const VodiVoza::UI::ISceneParameters& parameters);
    void SetBackAndShare(bool shown);
};

}  // namespace Tonvale::UI
