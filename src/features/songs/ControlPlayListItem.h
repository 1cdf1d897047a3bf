#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI {

// One song-list row: title, artist, the level in the row's mode, the best lamp, the tag marks, the lock
// and ad-play marks and the team-competition marks. Also the list's large "main" item.
class ControlPlayListItem : public ControlPlayListScrollItemBase {
public:
    using ActionOnClickSelf = std::function<void(ControlPlayListItem&)>;

    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextArtist;
    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::GameObject> ObjectLock;
    engine::Ref<engine::GameObject> ObjectLamp;
    engine::Ref<engine::Image> ImageLamp;
    // CLEAR, RISK_CLEAR, FULLCOMBO_CLEAR, PERFECT_CLEAR.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLamps;
    engine::Ref<engine::GameObject> ObjectOriginal;
    engine::Ref<engine::GameObject> ObjectNew;
    engine::Ref<engine::GameObject> ObjectTeamBonus;
    engine::Ref<engine::GameObject> ObjectSuperBonus;
    engine::Ref<engine::GameObject> ObjectAdPlay;
    engine::Ref<engine::GameObject> ObjectAdFinalWeek;
    engine::Ref<engine::Button> ButtonSelf;

    // Rows are drawn by the three-argument form.
    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void Setup(std::shared_ptr<Tonvale::PlayListTrack> playListTrack, int32_t index, bool lunatic);
    void SetActionClick(ActionOnClickSelf action) { actionOnClickSelf = std::move(action); }

    // What every track row shows of a row in `mode`: title, artist and level, and the best lamp of the
    // normal or lunatic records (hidden below CLEAR). Shared with the ad-play row.
    static void DrawTrackTexts(const Tonvale::PlayListTrack& row, int32_t mode, engine::Text* title, engine::Text* artist,
                               engine::Text* level);
    static void DrawLamp(const Tonvale::PlayListTrack& row, int32_t mode, bool lunatic, engine::GameObject* lamp,
                         engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites);

    std::shared_ptr<Tonvale::PlayListTrack> PlayListTrack;
    bool isLunatic = false;

protected:
    void Awake() override;

private:
    void SetTeamCompetitionMarks();

    ActionOnClickSelf actionOnClickSelf;
};

}  // namespace Tonvale::UI
