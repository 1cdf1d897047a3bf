#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class Renderer;
class Sprite;
template <class T>
class Task;

// One animation set or queued on a track. Shared, so that whoever waits on it can never be left
// holding a dangling entry: once it leaves its track (replaced, cleared, the figure gone) it is ended.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;

    const std::string& AnimationName() const { return animation->name; }
    int32_t TrackIndex() const { return track; }
    float AnimationDuration() const { return animation->duration; }
    bool loop = false;
    // Seconds before it starts: counted from when it is set, or for a queued entry from when the
    // entry before it completes.
    float delay = 0.0f;
    // Multiplies the figure's time scale for this entry.
    float timeScale = 1.0f;

    // Seconds played since it started (after its delay).
    float TrackTime() const { return trackTime; }
    // Where in the animation it is: wrapped when looping, held at the end when not.
    float AnimationTime() const;
    // It has reached its end at least once (a looping entry: completed one cycle).
    bool IsComplete() const { return completions > 0; }
    int32_t CompletionCount() const { return completions; }
    bool HasStarted() const { return started; }
    // Replaced by another entry (set, or next in the queue), its track cleared, or dropped from the queue.
    bool IsInterrupted() const { return interrupted; }
    // No longer on its track, for whatever reason; nothing more happens to it.
    bool IsEnded() const { return ended; }

    // Called each time it reaches its end (every cycle when looping).
    Subscription OnComplete(Listener listener);
    // Called once when another entry replaces it or its track is cleared.
    Subscription OnInterrupt(Listener listener);
    // Called once when it leaves its track, after any interrupt.
    Subscription OnEnd(Listener listener);

private:
    friend class SkeletonFigure;
    struct Listeners {
        std::vector<std::pair<int32_t, Listener>> items;
        int32_t nextId = 0;
        Subscription Add(const std::shared_ptr<TrackEntry>& owner, Listener listener, int32_t which);
        void Fire(TrackEntry& entry);
    };

    const AnimationData* animation = nullptr;
    std::shared_ptr<const SkeletonData> data;  // keeps `animation` alive for whoever holds the entry
    std::weak_ptr<TrackEntry> self;
    Listeners completeListeners, interruptListeners, endListeners;
    float trackTime = 0.0f;
    int32_t track = 0;
    int32_t completions = 0;
    bool started = false;
    bool interrupted = false;
    bool ended = false;
};

// A posed character: its data, the current bone and slot pose, and the animation tracks. Higher
// tracks are applied over lower ones; a property no track keys stays at its setup value.
class SkeletonFigure {
public:
    explicit SkeletonFigure(std::shared_ptr<const SkeletonData> data = nullptr);
    ~SkeletonFigure();
    SkeletonFigure(const SkeletonFigure&) = delete;
    SkeletonFigure& operator=(const SkeletonFigure&) = delete;

    // Replaces the data; every track is cleared (their entries are interrupted).
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data; }

    bool HasAnimation(std::string_view name) const;
    // Plays `name` on `track` at once, replacing the track's entry and dropping its queue. Null, with
    // an error line ending in the name, when the animation does not exist (the track is left alone).
    std::shared_ptr<TrackEntry> SetAnimation(int32_t track, std::string_view name, bool loop);
    // Queues `name` to start `delay` seconds after the track's last entry completes (at once on an
    // empty track, after `delay`). Null with an error line when it does not exist.
    std::shared_ptr<TrackEntry> AddAnimation(int32_t track, std::string_view name, bool loop, float delay = 0.0f);
    // The entry playing (or waiting out its delay) on a track; null when none.
    std::shared_ptr<TrackEntry> GetCurrent(int32_t track) const;
    void ClearTrack(int32_t track);
    void ClearTracks();

    // Scales the time of every track; 0 freezes the figure.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    // Applies a skin's attachments over the setup ones; false (and no change) when it does not exist.
    // An empty name returns to the setup attachments.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin; }

    // Advances every track by `seconds` (before the time scale), fires the entries' events and poses;
    // a pose made from the same entries at the same animation times stands as it is.
    void Update(float seconds);
    // Recomputes the pose from the tracks as they are now.
    void ApplyPose();

    // Pose, after the last update.
    const BonePose& GetBonePose(int32_t bone) const { return bonePoses[bone]; }
    const Affine& BoneWorld(int32_t bone) const { return boneWorld[bone]; }
    Color SlotColor(int32_t slot) const { return slotColors[slot]; }
    int32_t SlotAttachment(int32_t slot) const { return slotAttachments[slot]; }

    // Sprites come from this lookup by key; the placeholder sprite when none is set.
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view key)>;
    static void SetSpriteLookup(SpriteLookup lookup);
    // Forgets the sprite lookup and the world figures.
    static void Reset();

    // Calls `draw(sprite, corners, colour)` for each visible slot in draw order; corners in figure
    // units (bottom left, top left, top right, bottom right), colour = tint x slot colour.
    template <class Draw>
    void ForEachPart(Color tint, Draw draw) const {
        for (size_t i = 0; i < slotAttachments.size(); ++i) {
            Vector2 corners[4];
            const Sprite* sprite = PartCorners(static_cast<int32_t>(i), corners);
            if (!sprite) continue;
            draw(*sprite, corners, tint * slotColors[i]);
        }
    }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        int32_t completionsToWait = 0;  // the current entry's completion count the queue head waits for
    };

    Track& TrackAt(int32_t index) { return tracks[index]; }
    std::shared_ptr<TrackEntry> NewEntry(int32_t track, const AnimationData& animation, bool loop, float delay);
    void Advance(Track& track, float seconds);
    void Leave(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void StartNext(Track& track, float leftover);
    const Sprite* PartCorners(int32_t slot, Vector2 corners[4]) const;
    void ResolveSprites() const;

    std::shared_ptr<const SkeletonData> data;
    std::map<int32_t, Track> tracks;  // ascending, and stable while a listener adds a track
    std::vector<BonePose> bonePoses;
    std::vector<Affine> boneWorld;
    std::vector<Color> slotColors;
    std::vector<int32_t> slotAttachments;
    std::vector<int32_t> setupAttachments;  // after the skin
    mutable std::vector<std::shared_ptr<Sprite>> sprites;  // by attachment, resolved on first draw
    std::string skin;
    float timeScale = 1.0f;

    // What the pose was last made from: each track's entry, whether it had started, and the animation
    // time it was sampled at (0 for an animation whose keys do not change over time).
    struct PosedTrack {
        const TrackEntry* entry;
        bool started;
        float time;
        friend bool operator==(const PosedTrack&, const PosedTrack&) = default;
    };
    void PosedTracks(std::vector<PosedTrack>& out) const;
    std::vector<PosedTrack> posedFrom;
    std::vector<PosedTrack> posedNow;
    bool poseCurrent = false;
};

// Ends once `entry` completes (true), or is interrupted, cleared or its figure destroyed (false).
// A null entry ends at once with false.
Task<bool> WaitForCompletion(std::shared_ptr<TrackEntry> entry);

// What both figure components share: the figure, its data file and the default animation.
class SkeletonFigureComponent {
public:
    SkeletonFigure figure;
    // Played on track 0 whenever the component is enabled, when it is set and exists.
    std::string startingAnimation;
    bool startingLoop = true;
    // Ignore the engine's time scale.
    bool unscaledTime = false;

    // Reads the data file now; false when it is missing or invalid (the figure is then empty).
    bool LoadFile(const std::string& path);
    float TimeScale() const { return figure.TimeScale(); }
    void SetTimeScale(float value) { figure.SetTimeScale(value); }

protected:
    void PlayStartingAnimation();
    void Tick();
    void CopyFigureFrom(const SkeletonFigureComponent& original);
};

// A figure drawn on a UI canvas, its origin at its rect's pivot, one figure unit per canvas unit.
// `color` (from Graphic) tints the whole figure.
// Pointers pass through it unless `raycastTarget` is set: figures are mostly decoration.
class SkeletonGraphic : public Graphic, public SkeletonFigureComponent {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void Draw(const DrawContext& context) const override;

protected:
    void OnEnable() override;
    // A copy made by Instantiate shows the same figure data and skin.
    void CopyFrom(const Component& original) override;
    void Update() override;
    void OnDestroy() override;
};

// A figure in the world, drawn by every camera; `pixelsPerUnit` figure units make one world unit.
class SkeletonRenderer : public Component, public SkeletonFigureComponent {
public:
    Color color = Color::White();
    float pixelsPerUnit = 100.0f;
    int32_t sortingOrder = 0;

    // Draws every enabled world figure as the camera sees it, by sorting order then creation.
    static void DrawAll(Renderer& renderer, const Camera& camera);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;
};

}  // namespace engine
