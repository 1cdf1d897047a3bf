#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class CButton;
class ControlIngameHp;
class ControlReziAlbumVersusHp;
class ControlIngameProgressBase;
class ControlIngameRate;
class ControlIngameScore;
class ControlIngameTrackInfo;

// The scouter part of the play skin: the HUD frame with rate, score, HP, progress, track info and the
// pause button.
class ControlIngameScouter : public engine::Component {
public:
    // Destroys the widgets (the progress bar and track info live elsewhere once loaded), then itself.
    virtual void DestroyScouter();

    engine::Ref<UI::ControlIngameRate> ControlIngameRate;
    engine::Ref<UI::ControlIngameScore> ControlIngameScore;
    engine::Ref<UI::ControlIngameHp> ControlIngameHp;
    engine::Ref<ControlIngameProgressBase> ControlIngameProgress;
    engine::Ref<UI::ControlIngameTrackInfo> ControlIngameTrackInfo;
    engine::Ref<engine::Image> ImagePause;
    engine::Ref<CButton> ButtonPause;
};

// The scouter of the album versus play, with the opponent's gauge.
class ControlIngameScouterTessgridB : public ControlIngameScouter {
public:
    // Also destroys the versus gauge.
    void DestroyScouter() override;

    engine::Ref<UI::ControlReziAlbumVersusHp> ControlReziAlbumVersusHp;
};

// The scouter of a play with a friend, with the friend's rate and score.
class ControlIngameScouterPlayWithFriend : public ControlIngameScouter {
public:
    engine::Ref<UI::ControlIngameRate> ControlIngameRateFriend;
    engine::Ref<UI::ControlIngameScore> ControlIngameScoreFriend;
};

}  // namespace Tonvale::UI
