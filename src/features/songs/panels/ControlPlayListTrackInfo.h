#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/songs/PlayListTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI {

class RectRebuildLayout;

// The panel beside the song list about the selected row: cover, play time, speed-change mark, favourite
// mark, the player's rank, rate and score in the shown mode, and for a locked chart every reason and way
// to unlock it, the reasons joined by "or" lines, with the buttons to the unlocking places. It also
// starts the track's preview.
class ControlPlayListTrackInfo : public engine::Component {
public:
    static constexpr int32_t NoneRankIndex = 0;
    static constexpr int32_t FRankIndex = 1;
    static constexpr float NotSpeedChangePlayUIBGWidth = 80.0f;
    static constexpr float SpeedChangePlayUIBGWidth = 200.0f;

    // "98.76%" of a rate of 987,654, rounded down; "-" for none.
    static std::string RateText(int64_t rate);
    static std::string ScoreText(int64_t score);

    // With a row: everything, then waits for the cover; without one: the empty state.
    engine::Task<void> SetupAsync(std::shared_ptr<PlayListTrack> row, int32_t mode, bool lunatic);
    // A friend room's selection: no lunatic and no lock part.
    engine::Task<void> SetupPlayWithFriendAsync(std::shared_ptr<PlayListTrack> row, int32_t mode);
    void SetUIFavorite();
    void SetIsPlayWithFriend(bool value) { isPlayWithFriend = value; }

    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<engine::Text> TextPlayTime;
    engine::Ref<engine::RectTransform> RectPlayUIBG;
    engine::Ref<engine::GameObject> ObjectSpeedChange;
    engine::Ref<engine::Image> ImageFavorite;
    std::shared_ptr<engine::Sprite> SpriteFavoriteOn;
    std::shared_ptr<engine::Sprite> SpriteFavoriteOff;
    engine::Ref<engine::Text> TextRate;
    engine::Ref<engine::Text> TextScore;
    engine::Ref<engine::Image> ImageRank;
    // 0 no rank, 1 the lowest, up to 9.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRank;
    engine::Ref<engine::GameObject> RectLockMain;
    std::vector<engine::Ref<engine::Text>> ListLockText;
    engine::Ref<engine::Text> TextLockOr;
    engine::Ref<engine::Text> TextLockAbyss;
    engine::Ref<engine::Text> TextLockChaos;
    engine::Ref<engine::Text> TextLockCosmos;
    engine::Ref<engine::Text> TextLockPurchase;
    engine::Ref<engine::Text> TextLockRozezuz;
    engine::Ref<engine::Text> TextLockZove;
    engine::Ref<engine::Text> TextLockBattlePass;
    engine::Ref<engine::Text> TextLockPerformerLevel;
    engine::Ref<engine::Text> TextLockSingle;
    engine::Ref<engine::Text> TextLockDarkMoon;
    engine::Ref<engine::Text> TextLockMembership;
    engine::Ref<engine::Text> TextLockNotObtainable;
    engine::Ref<engine::Text> TextLockLogin;
    engine::Ref<engine::Button> ButtonLockPurchase;
    engine::Ref<engine::Button> ButtonLockObtain;
    engine::Ref<engine::Button> ButtonPerformer;
    engine::Ref<engine::Button> ButtonLockMembership;
    engine::Ref<engine::GameObject> RectLockPlayWithFriend;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;

    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    int32_t currentMode = 0;
    bool isLunatic = false;
    bool isPlayWithFriend = false;
    PlayListMapLockType currentMapLockType = PlayListMapLockType::NONE;
    bool IsNeedLockOr = false;
    std::string lastPreviewTrackTitle;
    engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    // The lock part of a row; the ad-play panel draws its own.
    virtual void SetUILock();

private:
    engine::Task<void> SetUIFromPlayListTrack();
    void SetUIRank();
    void SetUIPlay();
    void ShowLockTextUI(const engine::Ref<engine::Text>& text, const std::string& content);
    void SetUINonePlayListTrack();
    void PlayPreview();
    engine::Task<void> LoadCover();
};

}  // namespace Tonvale::UI
