#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationBase.h"

namespace engine {
class Image;
class Sprite;
class TimelinePlayer;
}  // namespace engine

namespace Tonvale::UI {

class StickerReziAlbum;

// Scenery only.
class ControlIngameActionDecorationDefault : public ControlIngameActionDecorationBase {};

// A bird that shows one picture on hits and hold ticks and another on misses.
class ControlIngameActionDecorationAprilFoolsDayBird : public ControlIngameActionDecorationBase,
                                                       public IIngameActionNoteHit,
                                                       public IIngameActionLongNoteHit,
                                                       public IIngameActionNoteMiss {
public:
    void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) override;
    void ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) override;
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override;

    engine::Ref<engine::Image> ImageBird;
    std::shared_ptr<engine::Sprite> SpriteHit;
    std::shared_ptr<engine::Sprite> SpriteMiss;
};

// A timeline that runs with the song: frozen on its first frame until play starts, frozen while paused.
class ControlIngameActionDecorationPlayableDirector : public ControlIngameActionDecorationBase,
                                                      public IIngameActionStart,
                                                      public IIngameActionPause,
                                                      public IIngameActionResume {
public:
    void Init(ControlGamePlayUI& ui) override;
    void ActionStart(double startTime) override;
    void ActionPause() override;
    void ActionResume() override;

    engine::Ref<engine::TimelinePlayer> PlayableDirector;
};

// The album supervisor, who reacts to every miss.
class ControlIngameActionDecorationSupervisorRezi : public ControlIngameActionDecorationBase, public IIngameActionNoteMiss {
public:
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override;

    engine::Ref<UI::StickerReziAlbum> StickerReziAlbum;
};

// The supervisor of an album's last stage, who also slides away on a clear.
class ControlIngameActionDecorationSupervisorReziLast : public ControlIngameActionDecorationBase,
                                                       public IIngameActionNoteMiss,
                                                       public IIngameActionClear {
public:
    static constexpr float moveX = -500.0f;
    static constexpr float moveDuration = 1.0f;

    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override;
    // Any clear state.
    void ActionClear(int32_t clearState) override;

    engine::Ref<UI::StickerReziAlbum> StickerReziAlbum;
};

}  // namespace Tonvale::UI
