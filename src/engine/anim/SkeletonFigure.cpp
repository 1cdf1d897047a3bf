/*
 * Plays skeleton animations on numbered tracks and turns the result into textured corners for
 * drawing. Update advances each track, which fires listeners and starts queued entries, and then
 * ApplyPose rebuilds bones, colours and attachments from the setup pose and the current entries.
 * PartCorners reads that pose when a component draws. Listeners can change the tracks in the
 * middle of a step, so the methods put a track in its new state before they fire and check again
 * afterwards. The two components at the end drive one figure each, one as a graphic and one
 * through a camera.
 */
#include "engine/anim/SkeletonFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Content.h"
#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Shared by all figures. Being a local static, it is built on first use and does not depend on the
// start order of other statics.
SkeletonFigure::SpriteLookup& Lookup() {
    static SkeletonFigure::SpriteLookup lookup;
    return lookup;
}

// Plain pointers that own nothing: OnEnable adds a renderer and OnDisable has to take it out
// before it goes away.
std::vector<SkeletonRenderer*>& WorldFigures() {
    static std::vector<SkeletonRenderer*> figures;
    return figures;
}

// translate, rotate, scale in the plane.
Affine PoseMatrix(const BonePose& pose) {
    Affine m;
    const float c = std::cos(pose.rotation * kDegreesToRadians), s = std::sin(pose.rotation * kDegreesToRadians);
    // Each column is a scaled axis after the turn, so scale acts first. With a rotation of 90 and
    // scaleX of 2, the point (1, 0) goes to (0, 2), and then the position is added.
    m.m[0][0] = c * pose.scaleX;
    m.m[0][1] = -s * pose.scaleY;
    m.m[1][0] = s * pose.scaleX;
    m.m[1][1] = c * pose.scaleY;
    m.t = {pose.x, pose.y, 0.0f};
    return m;
}

// The timeline's values at `time`, held after the last key; false before the first key, where the
// setup value stays.
bool Sample(const Timeline& timeline, float time, float out[4]) {
    const auto& keys = timeline.keys;
    // Finds the first key strictly later than `time`, so among keys of equal time the last one
    // counts.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TimelineKey& key) { return t < key.time; });
    if (next == keys.begin()) return false;
    const TimelineKey& from = *(next - 1);
    if (next == keys.end() || from.stepped || next->time <= from.time) {
        std::copy(std::begin(from.values), std::end(from.values), out);
        return true;
    }
    // Keys of 10 at time 1 and 30 at time 3 give 0.25 at time 1.5, and so the value 15. Angles
    // blend as plain numbers too: 350 to 10 turns back through 180.
    const float alpha = (time - from.time) / (next->time - from.time);
    for (int i = 0; i < 4; ++i) out[i] = from.values[i] + (next->values[i] - from.values[i]) * alpha;
    return true;
}

}  // namespace

// ---- Track entries ------------------------------------------------------------------------------

float TrackEntry::AnimationTime() const {
    const float duration = animation->duration;
    if (duration <= 0.0f) return 0.0f;
    // With a duration of 1, a track time of 2.5 gives 0.5 when looping, and a one-shot stays at 1.
    // The test above keeps a zero duration away from fmod.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

// An entry that is empty or has ended gives an empty subscription, since its listeners would never
// be called.
Subscription TrackEntry::Listeners::Add(const std::shared_ptr<TrackEntry>& owner, Listener listener, int32_t which) {
    if (!owner || owner->ended) return {};
    const int32_t id = nextId++;
    items.emplace_back(id, std::move(listener));
    // The subscription may outlive the entry. It holds it weakly and finds the list again through
    // `which`, so cancelling late does nothing.
    std::weak_ptr<TrackEntry> weak = owner;
    return Subscription([weak, id, which] {
        auto entry = weak.lock();
        if (!entry) return;
        Listeners& list = which == 0 ? entry->completeListeners : which == 1 ? entry->interruptListeners : entry->endListeners;
        std::erase_if(list.items, [id](const auto& item) { return item.first == id; });
    });
}

// Works on a copy, so a listener removed during the round is still called in it, and one added
// waits for the next.
void TrackEntry::Listeners::Fire(TrackEntry& entry) {
    if (items.empty()) return;
    // A listener may unsubscribe or add listeners while we call them.
    auto snapshot = items;
    for (auto& [id, listener] : snapshot)
        if (listener) listener(entry);
}

// `self` is set in NewEntry, so an entry made in another way gets an empty subscription here.
Subscription TrackEntry::OnComplete(Listener listener) { return completeListeners.Add(self.lock(), std::move(listener), 0); }
Subscription TrackEntry::OnInterrupt(Listener listener) { return interruptListeners.Add(self.lock(), std::move(listener), 1); }
Subscription TrackEntry::OnEnd(Listener listener) { return endListeners.Add(self.lock(), std::move(listener), 2); }

// ---- The figure ---------------------------------------------------------------------------------

SkeletonFigure::SkeletonFigure(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

// Listeners still hear that their entries were interrupted and ended when the figure goes away.
SkeletonFigure::~SkeletonFigure() { ClearTracks(); }

void SkeletonFigure::SetData(std::shared_ptr<const SkeletonData> newData) {
    // Ends the old entries first, while the data they play is still in place. ClearTrack leaves
    // empty tracks behind, which the next line removes.
    ClearTracks();
    tracks.clear();
    data = std::move(newData);
    // An empty list makes ResolveSprites fetch the pictures again for the new data.
    sprites.clear();
    skin.clear();
    const size_t boneCount = data ? data->bones.size() : 0, slotCount = data ? data->slots.size() : 0;
    bonePoses.assign(boneCount, {});
    boneWorld.assign(boneCount, {});
    slotColors.assign(slotCount, Color::White());
    setupAttachments.assign(slotCount, -1);
    for (size_t i = 0; i < slotCount; ++i) setupAttachments[i] = data->slots[i].attachment;
    slotAttachments = setupAttachments;
    ApplyPose();
}

bool SkeletonFigure::HasAnimation(std::string_view name) const { return data && data->FindAnimation(name); }

std::shared_ptr<TrackEntry> SkeletonFigure::NewEntry(int32_t track, const AnimationData& animation, bool loop, float delay) {
    poseCurrent = false;
    auto entry = std::make_shared<TrackEntry>();
    entry->self = entry;
    entry->animation = &animation;
    // `animation` points into the data, so sharing ownership keeps it valid for an entry that is
    // held after the figure got other data.
    entry->data = data;
    entry->track = track;
    entry->loop = loop;
    entry->delay = std::max(0.0f, delay);
    return entry;
}

// An unknown name leaves the track as it was. A new entry has not started yet, so it shows from
// the next Update on.
std::shared_ptr<TrackEntry> SkeletonFigure::SetAnimation(int32_t trackIndex, std::string_view name, bool loop) {
    const AnimationData* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation) {
        Logger::Error("figure animation not found: " + std::string(name));
        return nullptr;
    }
    Track& track = TrackAt(trackIndex);
    // The queue is moved aside so that listeners called below see the new state and may change the
    // track again.
    auto dropped = std::move(track.queue);
    track.queue.clear();
    auto previous = std::move(track.current);
    auto entry = NewEntry(trackIndex, *animation, loop, 0.0f);
    track.current = entry;
    track.completionsToWait = 1;
    // The new entry is in place before anyone hears of the old one's end.
    Leave(previous, true);
    for (auto& queued : dropped) Leave(queued, true);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonFigure::AddAnimation(int32_t trackIndex, std::string_view name, bool loop, float delay) {
    const AnimationData* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation) {
        Logger::Error("figure animation not found: " + std::string(name));
        return nullptr;
    }
    Track& track = TrackAt(trackIndex);
    auto entry = NewEntry(trackIndex, *animation, loop, delay);
    // On an empty track the entry becomes current at once, and its delay runs from the next
    // Update.
    if (!track.current) {
        track.current = entry;
        track.completionsToWait = 1;
        return entry;
    }
    // Only the first queued entry sets the mark. A loop with 3 completions is left at its 4th,
    // while a one-shot that already completed once keeps 1, which is reached already.
    if (track.queue.empty()) {
        const TrackEntry& current = *track.current;
        // A finished one-shot lets the queue go on at once; anything else must complete (again) first.
        track.completionsToWait = !current.loop && current.IsComplete() ? current.completions : current.completions + 1;
    }
    track.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonFigure::GetCurrent(int32_t trackIndex) const {
    auto it = tracks.find(trackIndex);
    return it == tracks.end() ? nullptr : it->second.current;
}

// Empties the track but keeps it in `tracks`, so ClearTracks can call this while looping over
// them.
void SkeletonFigure::ClearTrack(int32_t trackIndex) {
    auto it = tracks.find(trackIndex);
    if (it == tracks.end()) return;
    Track& track = it->second;
    auto dropped = std::move(track.queue);
    track.queue.clear();
    auto previous = std::move(track.current);
    track.current = nullptr;
    Leave(previous, true);
    for (auto& queued : dropped) Leave(queued, true);
}

void SkeletonFigure::ClearTracks() {
    for (auto& [index, track] : tracks) ClearTrack(index);
}

void SkeletonFigure::Leave(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
    if (!entry || entry->ended) return;
    poseCurrent = false;
    // Set before any listener runs, so a listener that clears or replaces the track cannot end the
    // entry twice.
    entry->ended = true;
    if (interrupted) {
        entry->interrupted = true;
        entry->interruptListeners.Fire(*entry);
    }
    entry->endListeners.Fire(*entry);
    // Nothing more can happen to it: let go of what the listeners hold.
    entry->completeListeners.items.clear();
    entry->interruptListeners.items.clear();
    entry->endListeners.items.clear();
}

bool SkeletonFigure::SetSkin(std::string_view name) {
    if (!data) return false;
    const SkinData* chosen = nullptr;
    if (!name.empty()) {
        chosen = data->FindSkin(name);
        if (!chosen) return false;
    }
    // Starts again from the setup attachments so that nothing of the previous skin remains. An
    // empty name therefore takes the skin off, and an unknown one has returned before any change.
    for (size_t i = 0; i < data->slots.size(); ++i) setupAttachments[i] = data->slots[i].attachment;
    if (chosen)
        for (const auto& [slot, attachment] : chosen->attachments) setupAttachments[slot] = attachment;
    skin = std::string(name);
    // Attachment timelines are applied over the skin, so an animated slot still shows what its
    // animation says.
    ApplyPose();
    return true;
}

void SkeletonFigure::Update(float seconds) {
    // Even a zero step starts entries whose delay is over, so that they pose.
    const float scaled = std::max(0.0f, seconds * timeScale);
    for (auto& [index, track] : tracks) Advance(track, scaled);
    if (poseCurrent) {
        PosedTracks(posedNow);
        // Saves the work when nothing moved. A finished one-shot keeps the same animation time, so
        // its figure is not posed again on each Update.
        if (posedNow == posedFrom) return;
    }
    ApplyPose();
}

// Takes a snapshot of what the pose depends on, for comparing. The entry pointers serve only as
// identity; NewEntry and Leave clear `poseCurrent`, so a new entry at an old address is not
// mistaken for it.
void SkeletonFigure::PosedTracks(std::vector<PosedTrack>& out) const {
    out.clear();
    for (const auto& [index, track] : tracks) {
        const TrackEntry* entry = track.current.get();
        if (!entry) continue;
        bool moves = false;
        for (const Timeline& timeline : entry->animation->timelines) moves = moves || timeline.keys.size() > 1;
        out.push_back({entry, entry->started, entry->started && moves ? entry->AnimationTime() : 0.0f});
    }
}

void SkeletonFigure::Advance(Track& track, float seconds) {
    // A copy that keeps the entry alive if a listener replaces it during the step.
    std::shared_ptr<TrackEntry> entry = track.current;
    if (!entry) return;
    if (!entry->started) {
        entry->delay -= seconds;
        if (entry->delay > 0.0f) return;
        // The part of the step beyond the delay is played: a delay of 0.3 and a step of 0.5 start
        // the entry 0.2 in.
        seconds = -entry->delay;
        entry->delay = 0.0f;
        entry->started = true;
    }
    const float step = seconds * entry->timeScale;
    entry->trackTime += step;
    const float duration = entry->AnimationDuration();
    int32_t reached = entry->completions;
    if (duration <= 0.0f) reached = std::max(reached, 1);
    else if (entry->loop) reached = static_cast<int32_t>(std::floor(entry->trackTime / duration));
    else if (entry->trackTime >= duration) reached = 1;
    // A long step may pass several loops, and listeners hear of each one.
    while (entry->completions < reached) {
        ++entry->completions;
        entry->completeListeners.Fire(*entry);
        if (entry->ended) return;  // a listener replaced it
    }
    if (track.queue.empty() || entry->completions < track.completionsToWait) return;
    // Figure seconds since the completion the queue waited for (all of this step if it came earlier).
    const float completedAt = duration <= 0.0f ? 0.0f : entry->loop ? duration * track.completionsToWait : duration;
    float since = seconds;
    // Turns track time back into figure time. At track time 3.2, with completion at 3.0, a time
    // scale of 2 and a step of 0.5, the next entry gets 0.1 seconds. A time scale of 0 skips the
    // division.
    if (entry->timeScale > 0.0f) since = std::min(seconds, std::max(0.0f, entry->trackTime - completedAt) / entry->timeScale);
    StartNext(track, since);
}

void SkeletonFigure::StartNext(Track& track, float since) {
    std::shared_ptr<TrackEntry> next = track.queue.front();
    next->delay -= since;
    // While the delay lasts the current entry stays and a loop keeps playing; each Update takes
    // off some more.
    if (next->delay > 0.0f) return;
    const float leftover = -next->delay;
    next->delay = 0.0f;
    track.queue.erase(track.queue.begin());
    auto previous = std::move(track.current);
    track.current = next;
    track.completionsToWait = 1;
    Leave(previous, true);
    // Passing on the rest keeps time exact over a chain of entries, several of which may start in
    // one step. If a listener put another entry here, the rest is not given to it.
    if (track.current == next) Advance(track, leftover);
}

void SkeletonFigure::ApplyPose() {
    PosedTracks(posedFrom);
    poseCurrent = true;
    if (!data) return;
    // Every pose starts from the setup, so a track that was cleared leaves no trace.
    for (size_t i = 0; i < data->bones.size(); ++i) bonePoses[i] = data->bones[i].setup;
    for (size_t i = 0; i < data->slots.size(); ++i) slotColors[i] = data->slots[i].color;
    slotAttachments = setupAttachments;
    float values[4];
    for (const auto& [index, track] : tracks) {
        const TrackEntry* entry = track.current.get();
        if (!entry || !entry->started) continue;
        const float time = entry->AnimationTime();
        for (const Timeline& timeline : entry->animation->timelines) {
            if (timeline.keys.empty() || !Sample(timeline, time, values)) continue;
            switch (timeline.kind) {
                case TimelineKind::Translate: {
                    // Adds to the setup pose and not to the current one, so a track visited later
                    // replaces the value of an earlier one instead of summing with it.
                    const BonePose& setup = data->bones[timeline.target].setup;
                    bonePoses[timeline.target].x = setup.x + values[0];
                    bonePoses[timeline.target].y = setup.y + values[1];
                    break;
                }
                case TimelineKind::Rotate:
                    bonePoses[timeline.target].rotation = data->bones[timeline.target].setup.rotation + values[0];
                    break;
                case TimelineKind::Scale: {
                    const BonePose& setup = data->bones[timeline.target].setup;
                    bonePoses[timeline.target].scaleX = setup.scaleX * values[0];
                    bonePoses[timeline.target].scaleY = setup.scaleY * values[1];
                    break;
                }
                case TimelineKind::SlotColor:
                    slotColors[timeline.target] = {values[0], values[1], values[2], values[3]};
                    break;
                case TimelineKind::SlotAttachment:
                    slotAttachments[timeline.target] = static_cast<int32_t>(std::lround(values[0]));
                    break;
            }
        }
    }
    for (size_t i = 0; i < data->bones.size(); ++i) {
        const int32_t parent = data->bones[i].parent;
        // Parents have lower indices, so the parent's matrix already belongs to this pose when its
        // children need it.
        boneWorld[i] = parent >= 0 ? boneWorld[parent] * PoseMatrix(bonePoses[i]) : PoseMatrix(bonePoses[i]);
    }
}

void SkeletonFigure::ResolveSprites() const {
    // Runs once per data: an equal size means the sprites are there already. It waits until a part
    // is first needed, so posing alone loads no pictures.
    if (sprites.size() == data->attachments.size()) return;
    sprites.resize(data->attachments.size());
    const SpriteLookup& lookup = Lookup();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const std::string& key = data->attachments[i].sprite;
        // Without a lookup of the game's own, parts are built-in sprites by key.
        sprites[i] = lookup ? lookup(key) : Content::LoadResource<Sprite>(key);
        // PartCorners reads the sprite's size without a null test, so a missing picture gets a
        // placeholder.
        if (!sprites[i]) sprites[i] = Sprite::Placeholder(key);
    }
}

// Returns null for a slot that shows nothing. `slot` must be a valid slot index, and the corners
// are in figure units.
const Sprite* SkeletonFigure::PartCorners(int32_t slot, Vector2 corners[4]) const {
    const int32_t index = slotAttachments[slot];
    if (!data || index < 0 || index >= static_cast<int32_t>(data->attachments.size())) return nullptr;
    ResolveSprites();
    const Sprite* sprite = sprites[index].get();
    const AttachmentData& attachment = data->attachments[index];
    // Width and height fall back separately, so a file may give only one of them.
    const float w = attachment.width > 0.0f ? attachment.width : sprite->Rect().width;
    const float h = attachment.height > 0.0f ? attachment.height : sprite->Rect().height;
    const Affine placed = boneWorld[data->slots[slot].bone] * PoseMatrix(attachment.offset);
    // The order has to match UvCorners. A width of 4 and a height of 2 give (-2, -1), (-2, 1), (2,
    // 1), (2, -1), centred on the attachment's own origin.
    const Vector3 local[4] = {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = placed.Apply(local[i]);
        corners[i] = {p.x, p.y};
    }
    return sprite;
}

// Figures that have resolved their sprites keep them; a new lookup counts for those that resolve
// later.
void SkeletonFigure::SetSpriteLookup(SpriteLookup lookup) { Lookup() = std::move(lookup); }

void SkeletonFigure::Reset() {
    Lookup() = nullptr;
    SkeletonRenderer::Reset();
}

// Gives true once the entry completes, and false when it is null or ends before that. The entry is
// taken by value, so the waiting task keeps it alive.
Task<bool> WaitForCompletion(std::shared_ptr<TrackEntry> entry) {
    if (!entry) co_return false;
    // A named awaitable: g++ 12 mishandles a capturing temporary inside co_await.
    WaitUntil ended([entry] { return entry->IsComplete() || entry->IsEnded(); });
    co_await ended;
    co_return entry->IsComplete();
}

// ---- Components ---------------------------------------------------------------------------------

bool SkeletonFigureComponent::LoadFile(const std::string& path) {
    auto data = SkeletonData::LoadFile(path);
    // Runs on failure too: a file that cannot be read leaves an empty figure, not the previous
    // one.
    figure.SetData(data);
    return data != nullptr;
}

// The components call this in OnEnable, so enabling one again starts the animation from the
// beginning. The entry has not started when the pose is applied, so the figure stands in its setup
// pose until the next Update.
void SkeletonFigureComponent::PlayStartingAnimation() {
    if (!startingAnimation.empty()) figure.SetAnimation(0, startingAnimation, startingLoop);
    figure.ApplyPose();
}

void SkeletonFigureComponent::CopyFigureFrom(const SkeletonFigureComponent& original) {
    // Must come first, because SetData clears the skin and SetSkin needs the data to find it. The
    // data is shared, and running tracks are not copied.
    figure.SetData(original.figure.Data());
    figure.SetSkin(original.figure.Skin());
    figure.SetTimeScale(original.figure.TimeScale());
    startingAnimation = original.startingAnimation;
    startingLoop = original.startingLoop;
    unscaledTime = original.unscaledTime;
}

void SkeletonFigureComponent::Tick() { figure.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

namespace {

void UvCorners(const Sprite& sprite, Vector2 uv[4]) {
    const Rect r = sprite.UvRect();
    uv[0] = {r.x, r.y};
    uv[1] = {r.x, r.y + r.height};
    uv[2] = {r.x + r.width, r.y + r.height};
    uv[3] = {r.x + r.width, r.y};
}

}  // namespace

void SkeletonGraphic::Draw(const DrawContext& context) const {
    Vector2 uv[4];
    figure.ForEachPart(color * tint, [&](const Sprite& sprite, const Vector2 corners[4], Color partColor) {
        UvCorners(sprite, uv);
        context.DrawCorners(sprite.GetTexture().get(), corners, uv, partColor);
    });
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    PlayStartingAnimation();
}
void SkeletonGraphic::Update() { Tick(); }
// Ends the entries now, so listeners hear of it here and the figure's destructor finds nothing
// left to end.
void SkeletonGraphic::OnDestroy() { figure.ClearTracks(); }
void SkeletonGraphic::CopyFrom(const Component& original) {
    // A component of another type is ignored.
    if (auto* other = dynamic_cast<const SkeletonGraphic*>(&original)) CopyFigureFrom(*other);
}

void SkeletonRenderer::OnEnable() {
    WorldFigures().push_back(this);
    PlayStartingAnimation();
}

void SkeletonRenderer::OnDisable() { std::erase(WorldFigures(), this); }
void SkeletonRenderer::Update() { Tick(); }
void SkeletonRenderer::OnDestroy() { figure.ClearTracks(); }
void SkeletonRenderer::CopyFrom(const Component& original) {
    if (auto* other = dynamic_cast<const SkeletonRenderer*>(&original)) CopyFigureFrom(*other);
}
void SkeletonRenderer::Reset() { WorldFigures().clear(); }

void SkeletonRenderer::DrawAll(Renderer& renderer, const Camera& camera) {
    static std::vector<SkeletonRenderer*> order;
    // Sorts a copy, so WorldFigures stays in the order of enabling. The stable sort uses that
    // order for figures with an equal sortingOrder, and the static list keeps its memory between
    // frames.
    order = WorldFigures();
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (SkeletonRenderer* item : order) {
        const Affine world = LocalToWorld(item->GetTransform());
        // At 50 pixels per unit a corner at 25 lies 0.5 units from the origin. Zero or less falls
        // back to 100 pixels per unit.
        const float unit = item->pixelsPerUnit > 0.0f ? 1.0f / item->pixelsPerUnit : 0.01f;
        const int32_t source = item->GetGameObject().InstanceID();
        item->figure.ForEachPart(item->color, [&](const Sprite& sprite, const Vector2 corners[4], Color partColor) {
            Quad quad;
            quad.texture = sprite.GetTexture().get();
            for (int i = 0; i < 4; ++i) {
                // Each corner goes from figure units to the world and then to the screen, so a
                // turned or scaled object moves all four separately.
                Vector3 screen = camera.WorldToScreenPoint(world.Apply({corners[i].x * unit, corners[i].y * unit, 0.0f}));
                quad.corners[i] = {screen.x, screen.y};
            }
            quad.uv = sprite.UvRect();
            quad.color = partColor;
            quad.source = source;
            renderer.DrawQuad(quad);
        });
    }
}

}  // namespace engine
