#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"
#include "models/social/PlayWithFriendFriendRecord.h"

namespace engine {
class Component;
class GameObject;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale {
class SocketPlayWithFriend;
}

namespace Tonvale::UI {

class CImage;
class CRichText;
class ControlEmoticonSpeechBubble;
class ControlUserProfile;

// The top of the friend-play result: the track, both players' profiles, characters, difficulties and
// speech bubbles.
class ControlPlayWithFriendResultPlayInfo : public engine::Component {
public:
    // A difficulty of one side: its name and level, and the lunatic mark.
    struct DifficultyMark {
        engine::Ref<CRichText> TextDifficulty;
        engine::Ref<CImage> ImageLunatic;
    };

    void InitPlayInfo(Models::Track track, Models::PlayWithFriendFriendRecord friendRecord);
    // Fills both profile views; their loads go into `batch`, which the caller runs.
    void LoadProfileMultiTask(std::vector<engine::Task<void>>& batch);
    engine::Task<void> LoadCoverAsync();
    engine::Task<void> LoadCharacterMy();
    engine::Task<void> LoadCharacterFriend();
    // Only with the own character loaded; the friend's follows it.
    void ShowCharacters();
    void SetDifficultyMark(int32_t myMode, bool myLunatic);
    void SpeechBubbleMy(std::string key);
    void SpeechBubbleFriend(std::string key);

    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    DifficultyMark ControlDifficultyMarkMy;
    DifficultyMark ControlDifficultyMarkFriend;
    engine::Ref<UI::ControlUserProfile> ControlUserProfileMy;
    engine::Ref<UI::ControlUserProfile> ControlUserProfileFriend;
    engine::Ref<ControlEmoticonSpeechBubble> ControlEmoticonSpeechBubblMy;
    engine::Ref<ControlEmoticonSpeechBubble> ControlEmoticonSpeechBubblFriend;
    engine::Ref<engine::RectTransform> RectCharacterPivotMy;
    engine::Ref<engine::RectTransform> RectCharacterPivotFriend;
    engine::Ref<engine::Component> CharacterMy;
    engine::Ref<engine::Component> CharacterFriend;
    std::optional<Models::PlayWithFriendFriendRecord> playWithFriendFriendRecord;
    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;
    Models::Track track;

private:
    void Bubble(engine::Ref<ControlEmoticonSpeechBubble> bubble, engine::Ref<UI::ControlUserProfile> profile, std::string key);
};

}  // namespace Tonvale::UI
