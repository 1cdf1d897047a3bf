// Every picture the game names is one of the content's own: each registered template is built on the test
// host and every picture it shows or asks the theme for must come from a file under content/, and every
// picture key written in the sources must name one too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/darkmoon/ControlDarkMoonRank.h"
#include "features/story/characters/CharacterBrambul.h"
#include "features/story/characters/CharacterCodeI.h"
#include "features/story/characters/CharacterDedo.h"
#include "features/story/characters/CharacterTaygete.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/player/ControlScriptItem2.h"
#include "frame/FrameTestKit.h"
#include "frame/routes/GameTemplates.h"
#include "frame/tasks/LoomTask.h"
#include "models/items/UserItem.h"
#include "support/TestFolders.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace {

namespace fs = std::filesystem;

// The content's picture for a key: its SVG source or a PNG of the content folder.
bool HasPicture(const std::string& key) {
    const fs::path base = fs::path(TONVALE_CONTENT_DIR) / key;
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        fs::path file = base;
        file += extension;
        if (fs::is_regular_file(file)) return true;
    }
    return false;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->name + "/" + path;
    return path;
}

class PictureKeys : public frametest::FrameTest {};

TEST_F(PictureKeys, EveryTemplateShowsOnlyPicturesOfTheContent) {
    engine::GameObject& root = StartGame();
    engine::GameObject* holder = root.Find("Canvas");
    ASSERT_NE(holder, nullptr);
    std::vector<std::string> missing;
    for (const std::string& key : engine::TemplateRegistry::Main().Keys()) {
        if (key == Tonvale::kRootTemplate) continue;
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate(key, holder);
        if (!built) continue;
        host.Step();
        if (!built) continue;
        for (const engine::Image* image : built->GetComponentsInChildren<engine::Image>(true))
            if (image->GetSprite() && image->GetSprite()->IsPlaceholder()) missing.push_back(key + ": " + PathOf(image->GetGameObject()));
        for (const engine::SpriteRenderer* renderer : built->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (renderer->sprite && renderer->sprite->IsPlaceholder()) missing.push_back(key + ": " + PathOf(renderer->GetGameObject()));
        engine::DestroyImmediate(built.Get());
    }
    for (const std::string& key : Tonvale::UI::Theme::PicturesAsked())
        if (!HasPicture(key)) missing.push_back("asked of the theme: " + key);
    std::ostringstream list;
    for (const std::string& line : missing) list << "\n  " << line;
    EXPECT_TRUE(missing.empty()) << "pictures missing from content/:" << list.str();
}

// The characters with image views of their own: each template builds its view with every picture its motions
// show (the figure by emotion, up to the highest emotion the view itself asks for, the companion and its
// blink, the wings and the figure without them, the heart, the vine, the shadow), each a file under content/.
TEST_F(PictureKeys, EveryCharacterWithAViewOfItsOwnHasItsPictures) {
    using namespace Tonvale::UI;
    engine::GameObject& root = StartGame();
    engine::GameObject* holder = root.Find("Canvas");
    ASSERT_NE(holder, nullptr);
    const struct {
        const char* key;
        size_t emotions;  // one past the highest emotion the view or its callers show
    } views[] = {{"character.wrenmoss", 2}, {"character.code_i", 2},   {"character.brambul", 5},  {"character.dedo", CharacterDedo::AngryEmotionIndex + 1},
                 {"character.maidrezi", 2}, {"character.taygete", CharacterTaygete::TaygeteEmotionCloseEyeDarkIndex + 1}, {"character.witchvizi", 2}};
    std::vector<std::string> missing;
    for (const auto& view : views) {
        Theme::Reset();
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate(view.key, holder);
        ASSERT_TRUE(built) << view.key;
        for (const std::string& key : Theme::PicturesAsked())
            if (!HasPicture(key)) missing.push_back(std::string(view.key) + ": " + key);
        const auto* image = built->GetComponent<ControlCharacterImage>();
        ASSERT_NE(image, nullptr) << view.key;
        std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> sprites;
        for (size_t i = 0; i < std::max(view.emotions, image->SpriteCharacters.size()); ++i)
            sprites.emplace_back("emotion " + std::to_string(i), i < image->SpriteCharacters.size() ? image->SpriteCharacters[i] : nullptr);
        if (const auto* codeI = dynamic_cast<const CharacterCodeI*>(image)) {
            for (size_t i = 0; i < std::max<size_t>(3, codeI->SpriteSubCharacter.size()); ++i)
                sprites.emplace_back("companion " + std::to_string(i), i < codeI->SpriteSubCharacter.size() ? codeI->SpriteSubCharacter[i] : nullptr);
            sprites.emplace_back("companion blinking", codeI->SpriteSubCharacterCloseEye);
            sprites.emplace_back("companion shown", codeI->ImageSubCharacter ? codeI->ImageSubCharacter->GetSprite() : nullptr);
        }
        if (const auto* taygete = dynamic_cast<const CharacterTaygete*>(image)) {
            sprites.emplace_back("no wings", taygete->SpriteCharacterEmotion9_NoWing);
            sprites.emplace_back("dark", taygete->SpriteCharacterEmotion15_Dark);
            sprites.emplace_back("left wing", taygete->ImageLeftWing ? taygete->ImageLeftWing->GetSprite() : nullptr);
            sprites.emplace_back("right wing", taygete->ImageRightWing ? taygete->ImageRightWing->GetSprite() : nullptr);
        }
        if (const auto* dedo = dynamic_cast<const CharacterDedo*>(image))
            sprites.emplace_back("heart particles", dedo->DefaultParticle ? dedo->DefaultParticle->sprite : nullptr);
        for (const engine::Image* shown : built->GetComponentsInChildren<engine::Image>(true))
            sprites.emplace_back(PathOf(shown->GetGameObject()), shown->GetSprite());
        for (const auto& [what, sprite] : sprites)
            if (!sprite || sprite->IsPlaceholder()) missing.push_back(std::string(view.key) + ": " + what);
        engine::DestroyImmediate(built.Get());
    }
    std::ostringstream list;
    for (const std::string& line : missing) list << "\n  " << line;
    EXPECT_TRUE(missing.empty()) << "pictures missing from content/:" << list.str();
}

// The seven views side by side in a 1920 x 1080 window, at rest and then in their motions (the long neck, the
// companion's own emotion, the stretched berry and its vine, the squeezed heart, the comments, the spread
// wings, the hover): each figure is drawn over the ground where it stands.
TEST_F(PictureKeys, TheCharactersWithViewsOfTheirOwnAreDrawnAtRestAndInMotion) {
    using namespace Tonvale::UI;
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::GameObject& root = StartGame();
    engine::GameObject* canvas = root.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const engine::Vector2 size{engine::RectTransformOf(*canvas)->Width(), engine::RectTransformOf(*canvas)->Height()};
    engine::GameObject& stage = Child("Stage", *canvas, {0, 0}, size);
    auto& ground = stage.AddComponent<engine::Image>();
    ground.color = Palette::Night;
    // The maid last, so that her comments slide in front of the others.
    const char* keys[] = {"character.wrenmoss", "character.code_i", "character.brambul", "character.dedo",
                          "character.taygete", "character.witchvizi", "character.maidrezi"};
    std::vector<ControlCharacterBase*> views;
    for (size_t i = 0; i < std::size(keys); ++i) {
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate(keys[i], &stage);
        ASSERT_TRUE(built) << keys[i];
        const float step = size.x / static_cast<float>(std::size(keys));
        engine::RectTransformOf(*built)->SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * step - size.x / 2, -size.y * 0.1f});
        built->GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        auto* view = built->GetComponent<ControlCharacterBase>();
        ASSERT_NE(view, nullptr) << keys[i];
        view->IsNotSetupScale = true;
        view->Setup(keys[i], 0, false);
        views.push_back(view);
    }
    host.Step(30);
    const auto shoot = [&](const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        const auto shot = engine::Texture::Load(path);
        ASSERT_TRUE(shot);
        for (size_t i = 0; i < views.size(); ++i) {
            const engine::Rect rect = engine::TestHost::ScreenRect(views[i]->GetGameObject());
            const engine::Color centre = shot->GetPixel(static_cast<int32_t>(rect.x + rect.width / 2), static_cast<int32_t>(rect.y + rect.height * 0.4f));
            EXPECT_GT(std::abs(centre.r - Palette::Night.r) + std::abs(centre.g - Palette::Night.g) + std::abs(centre.b - Palette::Night.b), 0.1f)
                << keys[i] << " is not drawn in " << name;
        }
    };
    shoot("character-views-1920.png");
    const auto play = [](ControlCharacterBase* view, const std::string& status, const std::string& who, const std::string& action) {
        VodiVoza::LoomTaskExtension::Run(view->DoScript(ControlScriptItem2("t.0.0.1.go.await.character." + status + "." + who + ".center." + action), nullptr));
    };
    play(views[0], "animation", "wrenmoss", "x");
    play(views[1], "changeemotion", "qq", "2");
    views[2]->Setup("character.brambul", 2, false);
    if (auto* brambul = dynamic_cast<CharacterBrambul*>(views[2])) brambul->ActionEmotion(2);
    play(views[3], "animation", "dedo", std::string(CharacterDedo::AnimationHeartShakeString));
    play(views[4], "animation", "taygete", "spread_wing");
    host.Step(110);
    // The comments slide away within a second or two: caught as the last of them shows.
    play(views[6], "animation", "maidrezi", "comment1");
    host.Step(40);
    shoot("character-views-motion-1920.png");
}

// The keys a format fills in, with the values the game fills them with.
std::vector<std::string> Expand(const std::string& pattern) {
    using Tonvale::Models::UserItem;
    const std::string_view currencies[] = {UserItem::FRAGMENT_STRING,      UserItem::FRAGMENT_HARD_STRING, UserItem::ENERGY_GREEN_STRING,
                                           UserItem::MELODY_ORANGE_STRING, UserItem::DARKMATTTER_STRING,   UserItem::HALLOWEEN_CANDY_STRING,
                                           UserItem::WINTER_SNOW_STRING,   UserItem::VEZIRADOVOVA_STRING,  UserItem::TRIALTICKET_STRING,
                                           UserItem::CHARACTER_EXP_STRING, UserItem::ADVERTISMENT};
    std::vector<std::string> keys;
    const auto fill = [&](std::string_view value) {
        std::string key = pattern;
        key.replace(key.find("{0}"), 3, value);
        keys.push_back(key);
    };
    if (pattern.find("itemicon") != std::string::npos)
        for (std::string_view currency : currencies) fill(currency);
    else if (pattern.find("gacha/grade") != std::string::npos)
        for (std::string_view grade : {"b", "a", "s", "ss"}) fill(grade);
    else if (pattern.find("sprite/element/") != std::string::npos)
        for (std::string_view element : {"darkness", "light", "fire", "water", "earth", "air", "none"}) fill(element);
    else if (pattern.find("rank/rank_") != std::string::npos)
        for (std::string_view rank : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) fill(rank);
    return keys;
}

// Every string literal of the sources under src/ that `literal` matches, by its first group.
std::set<std::string> KeysInTheSources(const std::regex& literal) {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TONVALE_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) keys.insert((*it)[1]);
    }
    return keys;
}

TEST_F(PictureKeys, EveryPictureKeyInTheSourcesNamesAPictureOfTheContent) {
    const std::set<std::string> keys = KeysInTheSources(std::regex(R"re("(sprite/[A-Za-z0-9_./{}-]+)")re"));
    ASSERT_FALSE(keys.empty());
    std::vector<std::string> missing;
    for (std::string key : keys) {
        // A folder the code finishes with a name built at run time ("sprite/guide/" + guide + "_" + page): its
        // pictures are checked where they are built; here the folder must hold some.
        if (key.back() == '/') {
            const fs::path folder = fs::path(TONVALE_CONTENT_DIR) / key;
            if (!fs::is_directory(folder) || fs::is_empty(folder)) missing.push_back(key + " (no pictures in the folder)");
            continue;
        }
        // A key the code finishes by appending a name ("sprite/itemicon/itemicon_" + key).
        if (key.back() == '_') key += "{0}";
        if (key.find('{') == std::string::npos) {
            if (!HasPicture(key)) missing.push_back(key);
            continue;
        }
        const std::vector<std::string> filled = Expand(key);
        if (filled.empty()) missing.push_back(key + " (a pattern this test cannot fill)");
        for (const std::string& one : filled)
            if (!HasPicture(one)) missing.push_back(one);
    }
    std::ostringstream list;
    for (const std::string& line : missing) list << "\n  " << line;
    EXPECT_TRUE(missing.empty()) << "picture keys with no picture in content/:" << list.str();
}

// The course's and the dark moon's season rankings show a badge of each reward kind for each place of each
// ranking: the player's profile pictures "profile_image.{icon|iconborder|title}.darkarearanking.{ranking}.{place}".
TEST(RankingPictureKeys, EveryRankingRewardBadgeIsAPictureOfTheContent) {
    using Tonvale::UI::ControlDarkAreaRank;
    using Tonvale::UI::ControlDarkMoonRank;
    const fs::path addressables = fs::path(TONVALE_CONTENT_DIR) / "addressables";
    struct Board {
        std::vector<std::string_view> patterns;
        std::vector<std::string_view> places;
        std::vector<std::string_view> rankings;
    };
    const Board boards[] = {
        {{ControlDarkAreaRank::IconKey, ControlDarkAreaRank::BorderKey, ControlDarkAreaRank::TitleKey},
         {ControlDarkAreaRank::Top1st, ControlDarkAreaRank::Top2nd, ControlDarkAreaRank::Top3rd, ControlDarkAreaRank::Top100},
         {"acc", "thumb", "multi"}},
        {{ControlDarkMoonRank::IconKey, ControlDarkMoonRank::BorderKey, ControlDarkMoonRank::TitleKey},
         {ControlDarkMoonRank::Top1st, ControlDarkMoonRank::Top2nd, ControlDarkMoonRank::Top3rd, ControlDarkMoonRank::Top100},
         {"thumb", "multi"}},
    };
    std::set<std::string> missing;
    for (const Board& board : boards)
        for (std::string_view pattern : board.patterns)
            for (std::string_view ranking : board.rankings)
                for (std::string_view place : board.places) {
                    const std::string key = "profile_image." + engine::Format(pattern, ranking, place);
                    if (!fs::is_regular_file(addressables / (key + ".svg"))) missing.insert(key);
                }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Every sound key written whole in the sources ("sfx/sfx_close", "bgm/lobby") is a sound of the content:
// an OGG or WAV file under content/, a sound effect one that decodes to under 60 s. A key the code finishes
// at run time ("sfx/sfx_brambul_" + number, "sfx/sfx_rewardchar{0}") names no one file and is left to the
// screens that play it.
TEST(SoundKeys, EverySoundKeyInTheSourcesNamesASoundOfTheContent) {
    const std::set<std::string> keys = KeysInTheSources(std::regex(R"re("((?:sfx|bgm)/[A-Za-z0-9_./-]+)"(?!\s*\+))re"));
    ASSERT_TRUE(keys.contains("sfx/sfx_close") && keys.contains("bgm/zoveUI")) << "the scan finds no sound keys";
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        const fs::path base = fs::path(TONVALE_CONTENT_DIR) / key;
        fs::path file;
        for (const char* extension : {".ogg", ".wav"})
            if (file.empty() && fs::is_regular_file(fs::path(base).concat(extension))) file = fs::path(base).concat(extension);
        if (file.empty()) {
            missing.push_back(key);
            continue;
        }
        // A sound effect is held whole, so it is short; music streams.
        if (key.starts_with("sfx/")) {
            const auto clip = engine::AudioClip::FromFile(file.string());
            if (!clip || clip->Length() >= 60.0f) missing.push_back(key + " (no clip under 60 s)");
        }
    }
    std::ostringstream list;
    for (const std::string& line : missing) list << "\n  " << line;
    EXPECT_TRUE(missing.empty()) << "sound keys with no sound in content/:" << list.str();
}

}  // namespace
