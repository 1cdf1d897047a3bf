// Looks every template keeps: each registered template is built on the test host and its profile cards
// and reward slots measured.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "features/events/ControlEventBannerViewer.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/routes/GameTemplates.h"
#include "engine/ui/Image.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"

namespace {

// Edges of an upright rectangle in world units. Value-initialised it is a point at the origin,
// which is what `screen` holds until EachTemplate measures the canvas.
struct Box {
    float left, bottom, right, top;
};

// Takes the least and greatest of the four corners instead of relying on their order, so left
// never exceeds right and bottom never exceeds top, even for a mirrored rect. A rotated rect gives
// the upright box around it, which is larger than the rect itself.
Box WorldBox(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starts from a real corner, not from zeros: a rect spanning 100 to 200 would otherwise report
    // its left edge at 0.
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector3& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// Overlapping by more than a rounding's width.
bool Overlap(const Box& a, const Box& b) {
    // All four comparisons must hold, so being clear on one axis is enough. With a spanning 0 to
    // 10, a box starting at 9.6 only touches it (9.6 is not below 9.5), while one starting at 9.4
    // overlaps if their heights also meet.
    constexpr float slack = 0.5f;
    return a.left < b.right - slack && b.left < a.right - slack && a.bottom < b.top - slack && b.bottom < a.top - slack;
}

// Climbs to the topmost parent, putting each name in front, as in "Canvas/Card/Icon". Templates
// reuse object names, so the full path is what tells a reader of the fault which object is meant.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->name + "/" + path;
    return path;
}

// Shares one walk over the template registry among the tests; a test supplies only the measuring.
// Faults are gathered rather than asserted on the spot, so one run lists every offending template.
class TemplateLook : public frametest::FrameTest {
protected:
    // Builds every registered template in turn and hands it to `look`, which notes what it finds wrong.
    std::vector<std::string> EachTemplate(const std::function<void(const std::string& key, engine::GameObject& built, std::vector<std::string>& faults)>& look) {
        // The game must be running first, because the canvas is looked up in it and the templates
        // are built under that canvas.
        engine::GameObject& game = StartGame();
        engine::GameObject* holder = game.Find("Canvas");
        std::vector<std::string> faults;
        // Returned as a fault, not as an empty list, so that a test without a canvas fails instead
        // of passing with nothing looked at.
        if (!holder) return {"no canvas"};
        // Measured before any template is built, so a `look` may compare against it; outside this
        // walk it holds no useful value.
        screen = WorldBox(*engine::RectTransformOf(*holder));
        for (const std::string& key : engine::TemplateRegistry::Main().Keys()) {
            // The root template is passed over, so no fault in it is reported by these tests.
            if (key == Tonvale::kRootTemplate) continue;
            engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate(key, holder);
            // A key that builds nothing is skipped without a fault. The minimum counts at the end
            // of the tests catch the case where too little was built.
            if (!built) continue;
            look(key, *built, faults);
            // Destroyed before the next one is built, so the canvas holds one template under test
            // at a time. A `look` must therefore note text in `faults` and keep no pointer into
            // the built tree.
            engine::DestroyImmediate(built.Get());
        }
        return faults;
    }

    // Puts a line break before each fault, so the first one does not run on from the assertion's
    // own message.
    static std::string Listed(const std::vector<std::string>& faults) {
        std::ostringstream list;
        for (const std::string& line : faults) list << "\n  " << line;
        return list.str();
    }

    Box screen{};
};

// Compares the name and the title with both the icon and its border, up to four pairs a card. Name
// and title are not compared with each other.
TEST_F(TemplateLook, EveryProfileCardsNameAndTitleStandClearOfItsIcon) {
    int cards = 0;
    const std::vector<std::string> faults = EachTemplate([&](const std::string& key, engine::GameObject& built, std::vector<std::string>& faults) {
        for (const Tonvale::UI::ControlUserProfile* card : built.GetComponentsInChildren<Tonvale::UI::ControlUserProfile>(true)) {
            ++cards;
            std::vector<const engine::RectTransform*> pictures;
            // A card may lack either picture; absent ones are dropped here so the pairs below need
            // no check for them.
            for (const engine::RectTransform* place : {card->RectIcon.Get(), card->RectBorder.Get()})
                if (place) pictures.push_back(place);
            std::vector<std::pair<const char*, const engine::RectTransform*>> words;
            if (card->TextNickname) words.emplace_back("name", engine::RectTransformOf(card->TextNickname->GetGameObject()));
            if (card->RectTitle) words.emplace_back("title", card->RectTitle.Get());
            // The name's rect is stored without a check when its pair is made, so `word` is tested
            // for null here before it is measured.
            for (const auto& [what, word] : words)
                for (const engine::RectTransform* picture : pictures)
                    if (word && Overlap(WorldBox(*word), WorldBox(*picture)))
                        faults.push_back(key + ": the " + std::string(what) + " covers " + PathOf(picture->GetGameObject()));
        }
    });
    // Without a least count the test would pass when no card was found at all; six or more cards
    // must have been measured.
    EXPECT_GT(cards, 5);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A reward slot's states tint its ground white (half see-through once claimed), so its ground must be a
// picture in its own colours: one of the theme's white frames would show as a white tile.
TEST_F(TemplateLook, EveryRewardSlotsGroundCarriesItsOwnColours) {
    int slots = 0;
    std::vector<std::string> faults = EachTemplate([&](const std::string& key, engine::GameObject& built, std::vector<std::string>& faults) {
        std::vector<std::shared_ptr<engine::Sprite>> tinted;
        // The search below compares sprite pointers, not pixels, so it finds a ground that uses
        // the very sprite object the theme hands out for a frame key.
        for (std::string_view frame : Tonvale::UI::Theme::FrameKeys()) tinted.push_back(Tonvale::UI::Theme::Picture(frame));
        for (const Tonvale::UI::ControlItem* slot : built.GetComponentsInChildren<Tonvale::UI::ControlItem>(true)) {
            const engine::Image* ground = slot->ImageBackground.Get();
            // Slots without a ground or a sprite are not counted, so the minimum at the end speaks
            // of slots really checked.
            if (!ground || !ground->GetSprite()) continue;
            ++slots;
            if (std::find(tinted.begin(), tinted.end(), ground->GetSprite()) != tinted.end())
                faults.push_back(key + ": " + PathOf(ground->GetGameObject()) + " is the theme's tinted " + ground->GetSprite()->Name());
        }
    });
    EXPECT_GT(slots, 5);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The banner strip is small and stands on the screen whole, wherever a screen puts it.
TEST_F(TemplateLook, EveryBannerStripStandsOnTheScreen) {
    int strips = 0;
    const std::vector<std::string> faults = EachTemplate([&](const std::string& key, engine::GameObject& built, std::vector<std::string>& faults) {
        for (const Tonvale::UI::ControlEventBannerViewer* strip : built.GetComponentsInChildren<Tonvale::UI::ControlEventBannerViewer>(true)) {
            ++strips;
            const Box box = WorldBox(*engine::RectTransformOf(strip->GetGameObject()));
            // Half a unit of grace on every side: with the screen's right edge at 100, a strip
            // ending at 100.4 passes and one ending at 100.6 is a fault.
            constexpr float slack = 0.5f;
            if (box.left < screen.left - slack || box.right > screen.right + slack || box.bottom < screen.bottom - slack || box.top > screen.top + slack)
                faults.push_back(key + ": " + PathOf(strip->GetGameObject()) + " leaves the screen");
        }
    });
    EXPECT_GE(strips, 6);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A song row's marks tell the player what each one means by its picture: none is the theme's plain badge,
// and no two look alike.
TEST_F(TemplateLook, EverySongRowsMarksDrawPicturesOfTheirOwn) {
    int rows = 0;
    const std::vector<std::string> faults = EachTemplate([&](const std::string& key, engine::GameObject& built, std::vector<std::string>& faults) {
        const std::shared_ptr<engine::Sprite> badge = Tonvale::UI::Theme::Picture("sprite/ui/badge");
        for (const Tonvale::UI::ControlPlayListItem* row : built.GetComponentsInChildren<Tonvale::UI::ControlPlayListItem>(true)) {
            ++rows;
            // Kept per row, so the same mark may show the same picture on different rows; only
            // repeats within a row are faults.
            std::vector<std::shared_ptr<engine::Sprite>> seen;
            for (const engine::GameObject* mark : {row->ObjectOriginal.Get(), row->ObjectNew.Get(), row->ObjectTeamBonus.Get(),
                                                   row->ObjectSuperBonus.Get(), row->ObjectAdPlay.Get(), row->ObjectAdFinalWeek.Get()}) {
                if (!mark) continue;
                const engine::Image* image = mark->GetComponent<engine::Image>();
                const std::shared_ptr<engine::Sprite> picture = image ? image->GetSprite() : nullptr;
                // A mark with no Image, or an Image with no sprite, is reported as a plain badge
                // too, since it has no picture of its own.
                if (!picture || picture == badge)
                    faults.push_back(key + ": " + PathOf(*mark) + " is a plain badge");
                else if (std::find(seen.begin(), seen.end(), picture) != seen.end())
                    faults.push_back(key + ": " + PathOf(*mark) + " looks like another mark of its row");
                // Stored even after a fault. A null or badge entry can't cause a false "looks like
                // another", because the first branch takes those before `seen` is searched.
                seen.push_back(picture);
            }
        }
    });
    EXPECT_GE(rows, 2);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The album host's lines name a character; each one has a view to stand beside its line.
TEST_F(TemplateLook, EveryCharacterTheAlbumLinesNameHasAView) {
    // Only the registry is asked here and nothing is built, so EachTemplate is not used.
    StartGame();
    std::vector<std::string> faults;
    int lines = 0;
    for (const std::string& key : Tonvale::L::GetKeyList("lanaalbum.random.")) {
        const auto row = Tonvale::Story::CharacterViewHelper::ReadRow(key);
        // Lines that do not read as a row, or name no character, are passed over and left out of
        // the count.
        if (!row || !row->CharacterKey) continue;
        ++lines;
        // A line whose CharacterKey is "x" needs a template registered as "character.x".
        const std::string view = "character." + *row->CharacterKey;
        if (!engine::TemplateRegistry::Main().Contains(view)) faults.push_back(key + ": no template " + view);
    }
    EXPECT_GE(lines, 5);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

}  // namespace
