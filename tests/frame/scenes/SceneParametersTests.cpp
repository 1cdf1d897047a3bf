/*
 * Pins down how SceneParameters stores values under string keys and gives them back by type. A
 * table of reads runs against one filled bag, and each read is reduced to found, absent or invalid
 * cast, so that stored and requested types can be compared row by row. Small local types stand in
 * for records, with single and multiple inheritance to exercise pointer conversion. Two further
 * tests cover duplicate keys and the shared empty bag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/scenes/SceneParameters.h"
#include "frame/util/DuplicateKeyException.h"
#include "frame/util/InvalidCastException.h"

namespace {

using VodiVoza::DuplicateKeyException;
using VodiVoza::InvalidCastException;
using VodiVoza::UI::SceneParameters;

// Its underlying type is int32_t, so the enum and int rows differ in type alone and not in size.
enum class Route : int32_t { NONE = 0, SCENE_LOBBY = 1 };

// The virtual destructor makes the type polymorphic, and the types derived from it inherit that.
struct Track {
    virtual ~Track() = default;
    int64_t TrackID = 0;
};
struct StoryTrack : Track {};
// The data member gives this base a size of its own, which moves the Track part of LabTrack away
// from the start of the object.
struct Extra {
    virtual ~Extra() = default;
    int64_t Padding = 0;
};
// Its Track part lies after its Extra part, so a read as Track must point there.
struct LabTrack : Extra, Track {};

enum class Outcome { Found, Absent, InvalidCast };

// One row of the table: a label for the trace, a read with its key and type bound in, and the
// outcome it must have.
struct ReadCase {
    const char* what;
    std::function<Outcome(const SceneParameters&)> read;
    Outcome expected;
};

// Reads `key` as T; on success also checks the value.
template <class T>
std::function<Outcome(const SceneParameters&)> Read(const char* key, T expected) {
    // Key and expected value are captured by copy, so the function can outlive the call that made
    // it. The key is copied as a pointer, which suits the string literals passed here.
    return [key, expected](const SceneParameters& bag) {
        T value{};
        try {
            if (!bag.GetData(key, value)) {
                // An absent key is not an error: GetData returns false and the output holds the
                // type's default.
                EXPECT_EQ(value, T{}) << "an absent key reads as the default";
                return Outcome::Absent;
            }
        } catch (const InvalidCastException&) {
            // The expected value is not looked at on this path, so the rows that end in a cast
            // failure pass 0 or nullptr as a filler.
            return Outcome::InvalidCast;
        }
        // For shared pointers this compares addresses, so a found record must be the same object
        // that was stored and not an equal copy.
        EXPECT_EQ(value, expected);
        return Outcome::Found;
    };
}

TEST(SceneParameters, ReadsAreTypedExactly) {
    auto track = std::make_shared<Track>();
    track->TrackID = 9;
    // Stored under its static type, a pointer to Track, although the object is a StoryTrack. The
    // next record is the same kind of object stored under its own type, so the table covers both
    // ways.
    std::shared_ptr<Track> story = std::make_shared<StoryTrack>();
    auto derived = std::make_shared<StoryTrack>();
    std::shared_ptr<const Track> constant = std::make_shared<Track>();
    auto lab = std::make_shared<LabTrack>();
    auto extra = std::make_shared<Extra>();
    auto bag = SceneParameters::Create();
    // AddData returns the bag, which allows the chain. The title goes in as a character literal
    // and is read back as std::string.
    bag->AddData("albumID", int32_t{3})
        .AddData("sceneRoot", Route::SCENE_LOBBY)
        .AddData("title", "Aurora")
        .AddData("isRetry", true)
        .AddData("track", track)
        .AddData("story", story)
        .AddData("derived", derived)
        .AddData("constant", constant)
        .AddData("lab", lab)
        .AddData("extra", extra)
        .AddData("none", std::shared_ptr<Track>())
        .AddData("null", nullptr)
        .AddData("ids", std::vector<int64_t>{1, 2});

    // Numbers, enums and bools must match exactly: the int32_t 3 is not widened to int64_t.
    // Records may be read as a base or with const added, but const is not removed and a plain
    // Track is not read as a StoryTrack. A stored nullptr can be read as a record, where it is
    // found and empty, but not as a number. In the "lab" row the expected pointer is converted to
    // Track first, so it carries the shifted address.
    const ReadCase cases[] = {
        {"int as int", Read<int32_t>("albumID", 3), Outcome::Found},
        {"int as long", Read<int64_t>("albumID", 0), Outcome::InvalidCast},
        {"int as float", Read<float>("albumID", 0), Outcome::InvalidCast},
        {"int as enum", Read<Route>("albumID", Route::NONE), Outcome::InvalidCast},
        {"enum as enum", Read<Route>("sceneRoot", Route::SCENE_LOBBY), Outcome::Found},
        {"enum as int", Read<int32_t>("sceneRoot", 0), Outcome::InvalidCast},
        {"text as string", Read<std::string>("title", "Aurora"), Outcome::Found},
        {"bool as bool", Read<bool>("isRetry", true), Outcome::Found},
        {"bool as int", Read<int32_t>("isRetry", 0), Outcome::InvalidCast},
        {"record as its type", Read<std::shared_ptr<Track>>("track", track), Outcome::Found},
        {"record stored as its base", Read<std::shared_ptr<Track>>("story", story), Outcome::Found},
        {"record as another type", Read<std::shared_ptr<StoryTrack>>("track", nullptr), Outcome::InvalidCast},
        {"derived record as its base", Read<std::shared_ptr<Track>>("derived", derived), Outcome::Found},
        {"derived record as itself", Read<std::shared_ptr<StoryTrack>>("derived", derived), Outcome::Found},
        {"derived record as a const base", Read<std::shared_ptr<const Track>>("derived", derived), Outcome::Found},
        {"const record as const", Read<std::shared_ptr<const Track>>("constant", constant), Outcome::Found},
        {"const record as mutable", Read<std::shared_ptr<Track>>("constant", nullptr), Outcome::InvalidCast},
        {"record with its base at an offset", Read<std::shared_ptr<Track>>("lab", std::shared_ptr<Track>(lab)), Outcome::Found},
        {"unrelated record", Read<std::shared_ptr<Track>>("extra", nullptr), Outcome::InvalidCast},
        {"record as a value", Read<Track*>("track", nullptr), Outcome::InvalidCast},
        {"empty record", Read<std::shared_ptr<Track>>("none", nullptr), Outcome::Found},
        {"null as a record", Read<std::shared_ptr<Track>>("null", nullptr), Outcome::Found},
        {"null as a number", Read<int32_t>("null", 0), Outcome::InvalidCast},
        {"list as list", Read<std::vector<int64_t>>("ids", {1, 2}), Outcome::Found},
        {"absent int", Read<int32_t>("gachaID", 0), Outcome::Absent},
        {"absent record", Read<std::shared_ptr<Track>>("gachaID", nullptr), Outcome::Absent},
        {"keys are case-sensitive", Read<int32_t>("AlbumID", 0), Outcome::Absent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(*bag), c.expected);
    }
}

TEST(SceneParameters, DuplicateKeyFailsAndLeavesTheBag) {
    auto bag = SceneParameters::Create();
    bag->AddData("albumID", int32_t{3});
    EXPECT_THROW(bag->AddData("albumID", int32_t{4}), DuplicateKeyException);
    // A duplicate is refused whatever its type. After both attempts the bag still holds one entry
    // with the first value, 3.
    EXPECT_THROW(bag->AddData("albumID", std::string("other type")), DuplicateKeyException);
    EXPECT_EQ(bag->Count(), 1u);
    int32_t value = 0;
    EXPECT_TRUE(bag->GetData("albumID", value));
    EXPECT_EQ(value, 3);
}

TEST(SceneParameters, EmptyIsOneSharedEmptyBag) {
    // Shared pointers compare by address: Empty hands out the same bag each time, while two calls
    // to Create give two different ones.
    EXPECT_EQ(SceneParameters::Empty(), SceneParameters::Empty());
    EXPECT_NE(SceneParameters::Create(), SceneParameters::Create());
    // Starts at 5 so that the reset can be seen: a failed read must overwrite the output with 0
    // and not leave it alone.
    int32_t value = 5;
    EXPECT_FALSE(SceneParameters::Empty()->GetData("albumID", value));
    EXPECT_EQ(value, 0);
}

}  // namespace
