/*
 * Builds what the item slot tests need: picture files made in memory, a wired reward slot, a wired
 * tooltip layer, and a fixture that starts the game on a content folder of its own. The builders
 * create their objects inactive, fill in the references the controls use, and activate them last.
 * The fixture redirects content before the game starts, then adds the canvas, the sound clips and
 * the user. Tests write pictures before the setup that loads them, run tasks through RunToEnd and
 * listen through Played.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "frame/FrameTestKit.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace itemslot {

// PNG bytes of a w x h picture of one colour, with stored (uncompressed) deflate blocks.
inline std::string SolidPng(uint32_t w, uint32_t h, std::array<uint8_t, 4> rgba) {
    // The CRC-32 that PNG chunks carry, worked out bit by bit without a table. It starts from all
    // ones and is inverted at the end.
    auto crc = [](const std::string& bytes) {
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            c ^= b;
            // The subtraction turns the low bit into a mask, all ones for 1 and zero for 0, so the
            // polynomial is mixed in only when a set bit is shifted out. With c = 2 the result is
            // simply 1; with c = 1 it is the polynomial itself.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    auto be32 = [](uint32_t v) {
        // Built from a list of characters, not from a C string, so zero bytes are kept: 200
        // becomes 00 00 00 C8.
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    auto chunk = [&](const char* type, const std::string& data) {
        // The checksum covers the type and the data, while the length in front counts the data
        // alone. The type must have exactly four characters.
        const std::string body = std::string(type, 4) + data;
        return be32(static_cast<uint32_t>(data.size())) + body + be32(crc(body));
    };
    std::string raw;
    for (uint32_t y = 0; y < h; ++y) {
        // Every row starts with a filter byte, 0 for unfiltered, so a row takes 1 + 4w bytes. A
        // 200 x 100 picture comes to 801 x 100 = 80100 bytes.
        raw.push_back(0);
        for (uint32_t x = 0; x < w; ++x)
            for (uint8_t v : rgba) raw.push_back(static_cast<char>(v));
    }
    std::string z = "\x78\x01";
    // A stored block holds at most 65535 bytes because its length has 16 bits, so 80100 bytes
    // become blocks of 65535 and 14565. The second condition lets empty data through once, since
    // the stream still needs a final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        // The header is the last-block flag, then the length and its complement, low byte first.
        // For 14565, which is 0x38E5, the four bytes are E5 38 1A C7.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z += raw.substr(at, n);
        // Leaves once the data is used up, so exactly 65535 bytes give one block and no empty one
        // after it.
        if (last) break;
    }
    // Adler-32 over the uncompressed bytes, as zlib requires. Taking the remainder at each step
    // keeps both sums below 65521, so each fits its 16-bit half of the result.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    z += be32((b << 16) | a);
    // The length of 5 is given explicitly because the literal contains zero bytes, at which a
    // plain conversion would stop. The bytes say 8 bits per channel, red-green-blue-alpha, and the
    // standard compression, filter and no interlacing.
    std::string header = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", z) + chunk("IEND", "");
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Makes missing parent folders first, since opening the stream would not. Binary mode keeps
    // newline bytes in the picture as they are, and the temporary stream is closed before the
    // function returns.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The parts of a reward slot as its template wires them.
struct Slot {
    // Plain pointers into the scene: the objects own the parts, and a Slot must not be used after
    // its object is destroyed.
    Tonvale::UI::ControlItem* item = nullptr;
    Tonvale::UI::CImage* icon = nullptr;
    Tonvale::UI::CRichText* amount = nullptr;
    Tonvale::UI::ControlBonusEffect* bonus = nullptr;
    engine::GameObject* object = nullptr;
};

inline std::shared_ptr<engine::Sprite> SolidSprite(engine::Color color) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i)
        for (float v : {color.r, color.g, color.b, color.a}) rgba.push_back(static_cast<uint8_t>(v * 255 + 0.5f));
    return engine::Sprite::Create(engine::Texture::FromPixels(4, 4, std::move(rgba)));
}

inline Tonvale::UI::CImage& SlotImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Color color) {
    auto& object = uikit::MakeRect(parent, name, {}, size);
    auto& image = object.AddComponent<Tonvale::UI::CImage>();
    image.color = color;
    // The art lies over the slot's tap area and must not catch touches meant for the button.
    image.raycastTarget = false;
    return image;
}

// A 120 x 120 slot at `at` under `parent`.
inline Slot MakeSlot(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
    using Tonvale::UI::CImage;
    Slot slot;
    auto& object = uikit::MakeRect(parent, name, at, {120, 120});
    object.SetActive(false);  // wired before its creation hooks, as a template is
    slot.object = &object;
    auto& hit = object.AddComponent<engine::Image>();
    // Fully transparent: it draws nothing and serves as the tap area, the one graphic in the slot
    // whose raycastTarget is not switched off.
    hit.color = engine::Color{1, 1, 1, 0};
    auto& button = object.AddComponent<Tonvale::UI::CButton>();
    auto& item = object.AddComponent<Tonvale::UI::ControlItem>();
    slot.item = &item;
    item.ButtonSelf = &button;
    // The slot's art is in its sprites; the state tints them white.
    item.ImageBackground = &SlotImage(object, "Background", {120, 120}, engine::Color::White());
    item.ImageBackground->SetSprite(SolidSprite(engine::Color::FromBytes(70, 80, 110)));
    // The icon is a child of the loader's object, and the loader receives it as the image to fill.
    // Its 64 x 64 is a starting size that a loaded picture changes.
    auto& loaderObject = uikit::MakeRect(object, "Picture", {}, {100, 100});
    auto& loader = loaderObject.AddComponent<Tonvale::UI::ControlAddressableImageLoader>();
    slot.icon = &SlotImage(loaderObject, "Icon", {64, 64}, engine::Color::White());
    loader.ImageSelf = slot.icon;
    auto& loading = uikit::MakeRect(loaderObject, "Loading", {}, {10, 10});
    loading.SetActive(false);
    loader.RectLoading = engine::RectTransformOf(loading);
    item.ControlAddressableImageLoader = &loader;
    item.ImageFrame = &SlotImage(object, "Frame", {120, 6}, engine::Color::FromBytes(200, 200, 220));
    // The strip is 6 high, so centred at 57 its top edge lies at 60, the upper edge of the 120
    // high slot.
    engine::RectTransformOf(item.ImageFrame->GetGameObject())->SetAnchoredPosition({0, 57});
    item.ImageRewardItem = &SlotImage(object, "Decoration", {20, 20}, engine::Color::White());
    item.ImageRewardItem->SetSprite(SolidSprite(engine::Color::FromBytes(255, 210, 0)));
    engine::RectTransformOf(item.ImageRewardItem->GetGameObject())->SetAnchoredPosition({-48, 48});
    // Holds the amount and none of the art, so the fade in can raise the info line while the
    // pictures stay in place.
    auto& info = uikit::MakeRect(object, "Info", {}, {120, 120});
    item.RectInfo = engine::RectTransformOf(info);
    auto& amount = uikit::MakeRect(info, "Amount", {0, -45}, {120, 30}).AddComponent<Tonvale::UI::CRichText>();
    amount.fontSize = 22;
    amount.alignment = engine::TextAnchor::MiddleRight;
    amount.raycastTarget = false;
    item.TextAmount = &amount;
    slot.amount = &amount;
    auto& lock = uikit::MakeImage(object, "Lock", {}, {120, 120}, engine::Color{0, 0, 0, 0.6f});
    lock.raycastTarget = false;
    lock.GetGameObject().SetActive(false);
    item.RectLock = lock.GetRectTransform();
    item.ImageComplete = &SlotImage(object, "Complete", {50, 50}, engine::Color::FromBytes(40, 220, 90));
    item.ImageComplete->GetGameObject().SetActive(false);
    auto& glow = uikit::MakeImage(object, "Glow", {0, 0}, {130, 130}, engine::Color{1.0f, 0.9f, 0.3f, 0.35f});
    glow.raycastTarget = false;
    glow.GetGameObject().SetActive(false);
    // A plain image plays the part of the particle effect; the tests need no more than its active
    // flag.
    item.ParticleEffect = glow.GetRectTransform();
    auto& bonusObject = uikit::MakeRect(object, "Bonus", {0, 75}, {120, 30});
    auto& bonus = bonusObject.AddComponent<Tonvale::UI::ControlBonusEffect>();
    // The order of creation is the badge's index in ImageBonus, which the bonus test relies on
    // when it expects badges 0 and 2.
    for (int i = 0; i < 8; ++i) {
        auto& badge = SlotImage(bonusObject, "Badge" + std::to_string(i), {40, 20}, engine::Color::White());
        badge.GetGameObject().SetActive(false);
        bonus.ImageBonus.push_back(&badge);
    }
    item.CTR_BonusEffect = &bonus;
    slot.bonus = &bonus;
    // Must stay last: creation hooks that ran earlier would find references still unset.
    object.SetActive(true);
    return slot;
}

inline Tonvale::UI::CRichText& TooltipText(engine::GameObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                           int32_t fontSize) {
    auto& text = uikit::MakeRect(parent, name, at, size).AddComponent<Tonvale::UI::CRichText>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    return text;
}

// The tooltip layer as the shared UI's template builds it, hidden, on a full-screen root under `parent`.
inline Tonvale::UI::ItemTooltipManager& MakeTooltip(engine::GameObject& parent) {
    // The size is left empty because the rect is stretched over its parent on the next line.
    auto& holder = uikit::MakeRect(parent, "Tooltip", {}, {});
    engine::RectTransformOf(holder)->Stretch();
    // Inactive while it is wired, so that the manager does not start with missing references.
    holder.SetActive(false);
    auto& manager = holder.AddComponent<Tonvale::UI::ItemTooltipManager>();
    auto& root = uikit::MakeRect(holder, "Root", {}, {});
    engine::RectTransformOf(root)->Stretch();
    manager.RectTooltipRoot = engine::RectTransformOf(root);
    auto& close = uikit::MakeImage(root, "Close", {}, {}, engine::Color{0, 0, 0, 0.25f});
    close.GetRectTransform()->Stretch();
    // The button's image fills the root and lies beneath the tooltip's content, so a tap outside
    // that content lands on it.
    manager.ButtonClose = &close.GetGameObject().AddComponent<Tonvale::UI::CButton>();
    auto& basic = uikit::MakeRect(root, "Basic", {}, {0, 0});
    manager.RectTooltipBasic = engine::RectTransformOf(basic);
    auto& pivot = uikit::MakeRect(basic, "Pivot", {}, {420, 220});
    manager.RectTooltipBasicPivot = engine::RectTransformOf(pivot);
    auto& bg = uikit::MakeImage(pivot, "BG", {}, {420, 220}, engine::Color::FromBytes(30, 34, 52));
    manager.RectTooltipBasicBG = bg.GetRectTransform();
    // MakeSlot activates the slot itself, but the holder above it is still inactive at this point.
    // The manager takes the item control alone; the other pointers are not kept.
    Slot icon = MakeSlot(pivot, "Icon", {-140, 40});
    manager.ControlItemTooltipBasic = icon.item;
    manager.TextTooltipTitle = &TooltipText(pivot, "Title", {70, 70}, {260, 34}, 24);
    manager.TextTooltipCategory = &TooltipText(pivot, "Category", {70, 35}, {260, 26}, 18);
    manager.TextTooltipDescription = &TooltipText(pivot, "Description", {0, -60}, {380, 60}, 18);
    auto& track = uikit::MakeRect(pivot, "TrackInfo", {0, -150}, {420, 60});
    manager.RectTrackInfo = engine::RectTransformOf(track);
    // One label per level, 50 apart from -180: -180, -130, -80 and so on. With a width of 48 that
    // leaves a gap of 2.
    for (int mode = 0; mode < Tonvale::UI::ItemTooltipManager::TrackLevelCount; ++mode)
        manager.TextTrackLevels.push_back(&TooltipText(track, "Level" + std::to_string(mode), {-180.0f + 50.0f * mode, -12}, {48, 26}, 16));
    manager.TextArtist = &TooltipText(track, "Artist", {0, 14}, {380, 24}, 16);
    auto& detail = uikit::MakeRect(pivot, "ShowDetail", {150, -85}, {90, 40});
    manager.RectShowDetail = engine::RectTransformOf(detail);
    auto& detailButton = uikit::MakeImage(detail, "Button", {}, {90, 40}, engine::Color::FromBytes(0, 120, 230));
    manager.ButtonShowTooltipDetail = &detailButton.GetGameObject().AddComponent<Tonvale::UI::CButton>();
    // The root goes off before the holder goes on, so the manager is active while nothing shows.
    // Whether the tooltip is open is therefore read from the root, not from the holder.
    root.SetActive(false);
    holder.SetActive(true);
    return manager;
}

// The game's frame with a signed-in user, a content folder with built-in item icons (200 x 100 each) and
// a short clip under every sound path the slot and the tooltip play, so that what plays can be read.
class ItemSlotTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        FrameTest::SetUp();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        // A content folder of the test's own: most entries link to the shared content, but sprite
        // is a real folder, so that icons written by a test do not end up in the shared one. The
        // links and copies fail if their targets already exist, so this folder has to start out
        // empty.
        const fs::path content = fs::path(tests::TestFolders::Root()) / "content";
        fs::create_directories(content / "sprite");
        for (const auto& entry : fs::directory_iterator(tests::TestFolders::Content())) {
            // Already created above as a real folder; a link of the same name would clash with it.
            if (entry.path().filename() == "sprite") continue;
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        }
        for (const char* name : {"transparent.png", "white.png"})
            fs::copy_file(tests::TestFolders::Content() + "/sprite/" + name, content / "sprite" / name);
        // Comes before StartGame, so the game reads from this folder from its first frame.
        engine::Content::SetContentFolder(content.string());
        StartGame();
        canvas = &uikit::MakeCanvas("Slots", 20);
        // Each clip is 4800 samples at 48000 a second, a tenth of a second, and is named after its
        // path. That name is what Played returns.
        for (const char* path : {"sfx/sfx_astralboost", "sfx/sfx_next", "sfx/sfx_button_alter", "sfx/sfx_open"})
            VodiVoza::UI::SceneManager::GetSfxsPool()[path] =
                engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
        // The fixture shares this user with the global state, so a test that sets Items on it
        // changes what the game sees.
        user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        // Detached first because the sink's lambda writes to errors through this.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    // A built-in item icon for `key` of w x h.
    static void BuiltInIcon(const std::string& key, uint32_t w, uint32_t h, std::array<uint8_t, 4> rgba) {
        // The key "gold" gives sprite/itemicon/itemicon_gold.png. The folder is asked for at the
        // call, so this works only once SetUp has redirected the content.
        WriteFile(std::filesystem::path(engine::Content::ContentFolder()) / "sprite" / "itemicon" / ("itemicon_" + key + ".png"),
                  SolidPng(w, h, rgba));
    }
    // An addressable picture under `key` of w x h.
    static void AddressablePicture(const std::string& key, uint32_t w, uint32_t h, std::array<uint8_t, 4> rgba) {
        // The key is the file name as it stands, with .png added, straight in the download cache
        // and not in the content folder.
        WriteFile(std::filesystem::path(engine::Content::DownloadCacheFolder()) / (key + ".png"), SolidPng(w, h, rgba));
    }

    // The paths playing now; the sources are stopped for the next look.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        // Empty entries, idle sources and sources without a clip are skipped. A path appears twice
        // if two sources play it.
        for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
            if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
        // Because of this a second call straight after the first returns nothing, which tests use
        // to clear earlier sounds.
        VodiVoza::UI::SceneManager::StopAllSfx();
        return played;
    }

    template <class T>
    bool RunToEnd(engine::Task<T> task, int frames = 200) {
        // The task is moved into the runner, and the handle tells only whether it has ended; a
        // value it produces is not passed on. False means it was still running after the given
        // number of frames.
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, frames);
    }

    engine::GameObject* canvas = nullptr;
    std::shared_ptr<Tonvale::User> user;
    // Filled with error-level lines only, from the moment SetUp installs the sink, so errors
    // logged while the game starts are in it too.
    std::vector<std::string> errors;
};

}  // namespace itemslot
