#pragma once

// The real game against the stand-in server driven as a player drives it: touches, keys and typing, the
// sign-in through the title, the song list and a play to its result, and the checks that a screen reads
// as finished. Each end-to-end walk derives from it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "e2e/TextSize.h"
#include "engine/core/Screen.h"
#include "support/DrawnOrder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frame/popups/Popup.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyContents.h"
#include "fixtures/LoopbackHttpServer.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/KeyboardHelper.h"
#include "features/settings/PopupSetting3.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/util/Util.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/CSVReader.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/items/ApiUserItemGetList.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/PatternMap.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "platform/net/HttpClient.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "server/StandInServerTestKit.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace e2e {

using Tonvale::UI::PopupManager;

// One lane key's press and release on the play clock.
struct RoadKeyEvent {
    int32_t atMilliseconds;
    engine::KeyCode key;
    bool down;
};

// A fault of a reply that comes after the server acted, injected on the way back by the loopback server.
struct ReplyFault {
    const char* name;
    std::function<void(tests::ScriptedReply&)> alter;
};

// A 500 error page, a body that is no JSON, and a reply with one bundled holding that does not read.
inline std::vector<ReplyFault> FaultsAfterTheServerActed() {
    return {
        {"a 500 error page",
         [](tests::ScriptedReply& reply) {
             reply.Status = 500;
             reply.ContentType = "text/html";
             reply.Body = "<html><body><h1>500 Internal Server Error</h1></body></html>";
         }},
        {"a body that is no JSON", [](tests::ScriptedReply& reply) { reply.Body = "\x01\x02 not a reply {"; }},
        {"one bundled holding that does not read",
         [](tests::ScriptedReply& reply) {
             nlohmann::json body = nlohmann::json::parse(reply.Body);
             body["updatedUserItems"].push_back({{"userItem", "broken"}});
             reply.Body = body.dump();
         }},
    };
}

// A reply forwarded to `upstream`, with the fault when one is given.
inline tests::ScriptedReply ForwardedWith(const std::string& upstream, const ReplyFault* fault) {
    tests::ScriptedReply reply;
    reply.ForwardTo = upstream;
    if (fault) reply.AlterForwarded = fault->alter;
    return reply;
}

class GameWalk : public standin::StandInServerTest {
protected:
    void TapOn(const engine::GameObject& object) {
        host.Tap(engine::TestHost::ScreenCentre(object));
        host.Step(2);
    }

    // The screen as it stands, kept in the screenshot folder as "<shotPrefix>-NN-<scene>.png"; every text
    // on it is checked first.
    void Shot(int number, const std::string& scene) const {
        ExpectTheTextsRead(scene);
        const char* folder = std::getenv("TONVALE_SCREENSHOT_DIR");
        if (!folder) return;
        const std::string name = shotPrefix + (number < 10 ? "-0" : "-") + std::to_string(number) + "-" + scene + ".png";
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(std::string(folder) + "/" + name)) << name;
    }

    // The current scene and top popup, for a failure's message.
    static std::string Where() {
        auto* scene = VodiVoza::UI::SceneManager::GetCurrentScene();
        auto* popup = PopupManager::GetCurrentPopup();
        return std::string("scene ") + (scene ? typeid(*scene).name() : "none") + ", popup " + (popup ? typeid(*popup).name() : "none");
    }

    // Steps until `done`, closing whatever popup is on top with the back key as a player would.
    template <class Predicate>
    bool StepClosingPopups(Predicate done, int maxFrames = 1200) {
        int frames = 0;
        return StepUntil([&] {
            auto* popup = PopupManager::GetCurrentPopup();
            if (popup && ++frames % 20 == 0) {
                // The co-operative event's page leaves only by its close button.
                if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(popup); coop && coop->ButtonClose)
                    TapOn(coop->ButtonClose->GetGameObject());
                else
                    host.TapKey(engine::KeyCode::Escape);
            }
            return done();
        }, maxFrames);
    }

    // The back key pressed once, as a player presses it, on a screen that takes it: true once the top popup
    // has closed (with one open) or the scene has changed, or once `left` holds when given.
    bool BackKeyLeaves(const std::function<bool()>& left = {}, int maxFrames = 600) {
        // The popup by its address only: once closed it is gone, and its reference with it.
        const Tonvale::UI::Popup* popup = PopupManager::GetCurrentPopup();
        const engine::Ref<VodiVoza::UI::Scene> scene(VodiVoza::UI::SceneManager::GetCurrentScene());
        host.TapKey(engine::KeyCode::Escape);
        return StepUntil([&] {
            if (left) return left();
            if (popup) return PopupManager::GetCurrentPopup() != popup;
            return VodiVoza::UI::SceneManager::GetCurrentScene() != scene.Get();
        }, maxFrames);
    }

    // A field tapped and the text typed into it, as the window's text input delivers it.
    void TypeInto(engine::InputField& field, const std::string& text) {
        TapOn(field.GetGameObject());
        engine::EventSystem::FeedText(text);
        host.Step(2);
        EXPECT_EQ(field.GetText(), text);
    }

    // A new account's prompts answered with touches and typing; `read` is called on each prompt once it
    // has opened.
    bool AnswerAccountPromptsByTouch(const std::string& nickname, const std::string& email,
                                     const std::function<void(const std::string&)>& read = {}) {
        using Tonvale::UI::PopupEmailVerification2;
        using Tonvale::UI::PopupSetNickName2;
        if (!StepUntil([] { return PopupManager::IsPopupOpend<PopupSetNickName2>(); })) return false;
        auto* name = PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>();
        host.Step(30);
        if (read) read("nickname");
        TypeInto(*name->InputFieldNickname, nickname);
        TapOn(name->ButtonOk->GetGameObject());
        if (!StepUntil([] { return PopupManager::IsPopupOpend<PopupEmailVerification2>(); })) return false;
        auto* mail = PopupManager::GetPopupFromOpenPopup<PopupEmailVerification2>();
        host.Step(30);
        if (read) read("e-mail verification");
        TapOn(mail->ToggleOlderThan14->GetGameObject());
        TapOn(mail->TogglePermissionPersonalInformation->GetGameObject());
        TypeInto(*mail->InputFieldEmail, email);
        TapOn(mail->ButtonSendMail->GetGameObject());
        if (!StepUntil([&] { return mail->RemainVerificationTime() > 0.0; })) return false;
        TypeInto(*mail->InputFieldVerification, standin::EmailCodeInLog(standIn));
        TapOn(mail->ButtonVerification->GetGameObject());
        return StepUntil([] { return !PopupManager::IsPopupOpend<PopupEmailVerification2>(); });
    }

    // The shown images without a picture drawn in plain white, 16 × 16 or more on the screen: a picture
    // that never arrived shows as such a blank box.
    std::vector<std::string> BlankBoxesOnScreen() const {
        std::vector<std::string> found;
        for (const auto* image : root->GetComponentsInChildren<engine::Image>()) {
            if (!Seen(*image) || image->GetSprite()) continue;
            if (image->color.r < 0.9f || image->color.g < 0.9f || image->color.b < 0.9f) continue;
            bool hidden = false;
            for (const engine::GameObject* up = &image->GetGameObject(); up && !hidden; up = up->Parent())
                if (const auto* group = up->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.0f) hidden = true;
            const engine::Rect box = engine::TestHost::ScreenRect(image->GetGameObject());
            if (!hidden && box.width >= 16.0f && box.height >= 16.0f) found.push_back(PathOf(image->GetGameObject()));
        }
        return found;
    }

    // Every shown text of the screen lies whole inside its box, in the current language's font, and none
    // is the English of a row that has a text of the current language; and no picture stands blank.
    void ExpectTheTextsRead(const std::string& scene) const {
        std::string blanks;
        for (const auto& path : BlankBoxesOnScreen()) blanks += "\n  " + path;
        EXPECT_TRUE(blanks.empty()) << scene << ": blank boxes where pictures belong:" << blanks;
        const std::set<std::string> untranslated = TableTexts("en", Tonvale::L::GetLanguageReadCode());
        const Tonvale::FontManager* fonts = Tonvale::FontManager::Instance.Get();
        const auto font = fonts ? fonts->GetFontAssetToCurrentLanguage() : nullptr;
        std::string faults;
        for (const auto* text : root->GetComponentsInChildren<engine::Text>()) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            const std::string where = text->GetGameObject().name + " \"" + text->GetText() + "\"";
            // A key without a row is the key check's concern.
            if (text->GetText().starts_with("None ")) continue;
            if (!text->Fits()) {
                const engine::Rect box = text->GetRectTransform()->Rect();
                faults += "  cut off or past its box: " + where + " box " + std::to_string(box.width) + "x" + std::to_string(box.height) +
                          " size " + std::to_string(text->ShownFontSize()) + " wants " + std::to_string(text->PreferredWidth()) + "x" +
                          std::to_string(text->PreferredHeight()) + (text->horizontalOverflow == engine::HorizontalWrapMode::Overflow ? " h-overflow" : "") +
                          (text->verticalOverflow == engine::VerticalWrapMode::Overflow ? " v-overflow" : "") + "\n";
            }
            if (e2e::TooSmallToRead(*text))
                faults += "  too small to read: " + PathOf(text->GetGameObject()) + " \"" + text->GetText() + "\" at " +
                          std::to_string(e2e::ShownTextHeight(*text)) + " units\n";
            if (untranslated.contains(text->GetText())) faults += "  left in English: " + where + "\n";
            const auto* rich = dynamic_cast<const Tonvale::UI::CRichText*>(text);
            if (rich && rich->m_LocalizationFont && font && rich->font != font) faults += "  not in the language's font: " + where + "\n";
        }
        EXPECT_TRUE(faults.empty()) << scene << " in " << Tonvale::L::Language() << ":\n" << faults;
    }

    // The texts of column `from` of the tables' rows whose column `to` holds another text.
    static std::set<std::string> TableTexts(const std::string& from, const std::string& to) {
        std::set<std::string> texts;
        if (from == to) return texts;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TONVALE_CONTENT_DIR) / "localization")) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const auto& row : Tonvale::detail::ReadShippedTable(Tonvale::CSVReader::DecodeUtf8(table))) {
                std::string text, other;
                for (const auto& [name, cell] : row) {
                    if (name == from) text = cell;
                    if (name == to) other = cell;
                }
                if (!text.empty() && !other.empty() && other != text) texts.insert(text);
            }
        }
        return texts;
    }

    // The result's popups closed and OK: true once the song list takes touches again.
    bool BackToTheSongList(Tonvale::UI::SceneResult3& result) {
        if (!StepClosingPopups([] { return PopupManager::Count() == 0; })) return false;
        TapOn(result.ButtonOK->GetGameObject());
        return StepClosingPopups(SongListReady, 1200);
    }

    // Every text of the running game that is shown.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto* text : root->GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().ActiveInHierarchy()) texts.push_back(text->GetText());
        return texts;
    }

    // ---- Unfinished texts ----

    // The object's path from the root, for a failure's message.
    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name;
        for (const engine::GameObject* up = object.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
        return path;
    }
    static bool Seen(const engine::Graphic& graphic) {
        return graphic.GetGameObject().ActiveInHierarchy() && graphic.Enabled() && graphic.color.a > 0.0f;
    }
    // A text of the shape of a text key: lower-case words joined by dots, the words after the first
    // beginning with a letter ("popup.download.message"; not "x1.5").
    static bool LooksLikeAKey(const std::string& text) {
        std::size_t start = 0;
        int words = 0;
        while (start <= text.size()) {
            const std::size_t dot = std::min(text.find('.', start), text.size());
            const std::string word = text.substr(start, dot - start);
            if (word.empty() || !std::islower(static_cast<unsigned char>(word[0]))) return false;
            for (const char c : word)
                if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_') return false;
            ++words;
            start = dot + 1;
        }
        return words >= 2;
    }
    // Every shown text that reads as unfinished: "None", "None " and a key, a bare key of the tables or of
    // a key's shape.
    std::vector<std::string> UnfinishedOnScreen() const {
        const auto rows = Tonvale::L::GetTotalKeyList();
        const std::set<std::string> keys(rows.begin(), rows.end());
        std::vector<std::string> found;
        for (const auto* text : root->GetComponentsInChildren<engine::Text>()) {
            if (!Seen(*text)) continue;
            const std::string& shown = text->GetText();
            if (shown == "None" || shown.starts_with("None ") || keys.contains(shown) || LooksLikeAKey(shown))
                found.push_back("\"" + shown + "\" at " + PathOf(text->GetGameObject()));
        }
        return found;
    }
    // Whether a shown control that takes taps carries a text or a picture a player can read it by.
    static bool Labelled(const engine::GameObject& control) {
        for (const auto* text : control.GetComponentsInChildren<engine::Text>())
            if (Seen(*text) && !text->GetText().empty()) return true;
        for (const auto* image : control.GetComponentsInChildren<engine::Image>())
            if (Seen(*image) && image->GetSprite()) return true;
        return false;
    }
    // A control of the screen that takes taps, while it is shown, carries its label.
    void ExpectLabelled(const engine::GameObject* control, const std::string& where) {
        if (!control || !control->ActiveInHierarchy()) return;
        EXPECT_TRUE(Labelled(*control)) << where << ": " << PathOf(*control) << " has no label";
        ++labelsRead;
    }
    // The screen reads as finished; `where` names it in the failure.
    void ExpectFinished(const std::string& where) {
        const auto found = UnfinishedOnScreen();
        std::string list;
        for (const auto& line : found) list += "\n  " + line;
        EXPECT_TRUE(found.empty()) << where << ":" << list;
        ExpectTheTextsRead(where);
        ++screensRead;
    }

    // The buttons and toggles of the screen that take taps now, under `parent`, by path.
    static std::vector<std::string> TappablePaths(const engine::GameObject& parent) {
        std::vector<std::string> paths;
        for (const auto* control : parent.GetComponentsInChildren<engine::Selectable>()) {
            if (!control->GetGameObject().ActiveInHierarchy() || !control->Interactable()) continue;
            if (!dynamic_cast<const engine::Button*>(control) && !dynamic_cast<const engine::Toggle*>(control)) continue;
            const std::string path = PathOf(control->GetGameObject());
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
        }
        return paths;
    }
    // Waits for a popup opened over `below` popups to finish its setup and opening.
    bool PopupSettled(int32_t below) {
        return StepUntil([&] {
            auto* top = PopupManager::GetCurrentPopup();
            return PopupManager::Count() > below && top && top->time > 1.0f && !PopupManager::IsLoading();
        }, 600);
    }
    // The ground of the popup on top, as the last frame drew it: the manager's blinder when it shows, else the
    // popup's own backmost picture when that covers most of the screen; null for a popup without one.
    const engine::GameObject* PopupGround() const {
        auto* top = PopupManager::GetCurrentPopup();
        auto* manager = PopupManager::Instance();
        if (!top || !manager) return nullptr;
        if (manager->Blinder && manager->Blinder->ActiveInHierarchy()) return manager->Blinder.Get();
        const auto drawn = tests::DrawnObjects(host.Recorder(), top->GetGameObject());
        if (drawn.empty()) return nullptr;
        const engine::Rect& back = drawn.front().bounds;
        const bool wide = back.width >= 0.85f * static_cast<float>(engine::Screen::Width()) &&
                          back.height >= 0.85f * static_cast<float>(engine::Screen::Height());
        return wide ? drawn.front().object : nullptr;
    }
    // A ground (a popup's, or the tutorial spotlight's dim) reaches every edge of the screen, and over it
    // nothing is drawn but what belongs with it (`own`) and what stands over every popup: a tutorial's
    // spotlight, tooltips, toasts, the loading overlay, the touch bursts.
    void ExpectNothingOver(const engine::GameObject& ground, std::vector<const engine::GameObject*> own, const std::string& where) {
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
        EXPECT_TRUE(tests::Within(screen, tests::DrawnBounds(host.Recorder(), ground), 1.0f))
            << where << ": the ground " << tests::PathOf(ground) << " leaves the scene undimmed at an edge";
        const engine::GameObject& layer = PopupManager::Instance()->GetGameObject();
        if (auto* spotlight = PopupManager::Instance()->EventPopup.Get()) own.push_back(&spotlight->GetGameObject());
        const auto* bar = Tonvale::UI::Indicator::singleton.Get();
        if (const engine::GameObject* canvas = layer.Parent())
            for (int32_t i = layer.SiblingIndex() + 1; i < canvas->ChildCount(); ++i)
                if (!bar || canvas->GetChild(i) != &bar->GetGameObject()) own.push_back(canvas->GetChild(i));
        std::string over;
        for (const std::string& path : tests::DrawnOver(host.Recorder(), *root, ground, own)) over += "\n  " + path;
        EXPECT_TRUE(over.empty()) << where << ": drawn over the ground:" << over;
    }
    // The same for the popup on top and its ground, when it has one.
    void ExpectNothingOverThePopupsGround(const std::string& where) {
        auto* top = PopupManager::GetCurrentPopup();
        if (const engine::GameObject* ground = PopupGround(); top && ground) ExpectNothingOver(*ground, {&top->GetGameObject()}, where);
    }

    // Reads the popup on top, and each page its tab toggles show; then closes popups with the back key
    // down to `below`.
    void ReadPopupAndClose(const std::string& where, int32_t below) {
        auto* top = PopupManager::GetCurrentPopup();
        const std::string name = where + " > " + (top ? top->PopupTitle() : std::string("?"));
        ExpectFinished(name);
        ExpectNothingOverThePopupsGround(name);
        if (top) {
            for (const std::string& tab : TappablePaths(top->GetGameObject())) {
                auto* toggle = engine::TestHost::FindObject(tab) ? engine::TestHost::FindObject(tab)->GetComponent<engine::Toggle>() : nullptr;
                if (!toggle || !toggle->Group() || toggle->IsOn()) continue;
                TapOn(toggle->GetGameObject());
                host.Step(30);
                if (PopupManager::GetCurrentPopup() != top) break;
                ExpectFinished(name + " tab " + toggle->GetGameObject().name);
            }
        }
        // The back key, or for a popup that ignores it its own close, back or cancel button.
        int presses = 0;
        StepUntil([&] {
            if (PopupManager::Count() <= below) return true;
            auto* open = PopupManager::GetCurrentPopup();
            if (!open || open->time < 0.5f || PopupManager::IsLoading()) return false;
            if (++presses % 3 != 0) {
                host.TapKey(engine::KeyCode::Escape);
                host.Step(20);
                return false;
            }
            // The way out nearest the popup's root: its own, not one of a panel inside it.
            std::vector<std::string> ways = TappablePaths(open->GetGameObject());
            std::erase_if(ways, [](const std::string& path) {
                const std::string name = engine::TestHost::FindObject(path)->name;
                return name.find("Close") == std::string::npos && name.find("Back") == std::string::npos && name.find("Cancel") == std::string::npos;
            });
            std::stable_sort(ways.begin(), ways.end(), [](const std::string& a, const std::string& b) {
                return std::count(a.begin(), a.end(), '/') < std::count(b.begin(), b.end(), '/');
            });
            if (!ways.empty()) {
                TapOn(*engine::TestHost::FindObject(ways.front()));
                // A popup that closes with an animation is given the time for it.
                StepUntil([&] { return PopupManager::GetCurrentPopup() != open; }, 300);
            }
            return false;
        }, 1200);
        EXPECT_LE(PopupManager::Count(), below) << name << " does not close with the back key; " << Where();
    }
    // Taps each control of `paths` that is still there, reads the popup it opens and closes it again, or
    // reads the scene it opens and comes back with `back`; `settled` tells when the screen is itself again.
    template <class Settled, class Back>
    void ReadEveryPopupOf(const std::string& where, const std::vector<std::string>& paths, int32_t below, Settled settled, Back back) {
        auto* scene = VodiVoza::UI::SceneManager::GetCurrentScene();
        for (const std::string& path : paths) {
            ASSERT_TRUE(StepUntil(settled, 1200)) << where << " is not itself again before " << path << "; " << Where();
            engine::GameObject* control = engine::TestHost::FindObject(path);
            const auto* selectable = control ? control->GetComponent<engine::Selectable>() : nullptr;
            if (!selectable || !control->ActiveInHierarchy() || !selectable->Interactable()) continue;
            // A tutorial's replay opens no popup and holds the screen until it is played through.
            if (control->name.find("Tutorial") != std::string::npos) continue;
            SCOPED_TRACE(path);
            // The control may go with its popup once tapped.
            const std::string name = control->name;
            TapOn(*control);
            const bool changed = StepUntil([&] {
                return PopupManager::Count() > below || VodiVoza::UI::SceneManager::GetCurrentScene() != scene;
            }, 90);
            if (!changed) {
                ExpectFinished(where + " after " + name);
                // A control that closed the screen's own popup: it is opened again.
                if (!StepUntil(settled, 60)) back();
                continue;
            }
            if (VodiVoza::UI::SceneManager::GetCurrentScene() != scene) {
                host.Step(90);
                ExpectFinished(where + " > " + path);
                // A guide the scene opens on its first visit takes the first back key: the key again, as a
                // player would, while the scene is still there.
                const auto* opened = VodiVoza::UI::SceneManager::GetCurrentScene();
                back();
                int frames = 0;
                ASSERT_TRUE(StepUntil([&] {
                    auto* now = VodiVoza::UI::SceneManager::GetCurrentScene();
                    if (now == opened && ++frames % 120 == 0) back();
                    return now && settled();
                }, 2400)) << "no way back from " << path << "; " << Where();
                scene = VodiVoza::UI::SceneManager::GetCurrentScene();
                continue;
            }
            ASSERT_TRUE(PopupSettled(below)) << path << "; " << Where();
            ReadPopupAndClose(where + " > " + name, below);
        }
    }

    // The song list is on screen and takes touches, with no popup over it.
    static bool SongListReady() {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }
    // From the ready home, free play; the song list once it takes touches.
    Tonvale::UI::ScenePlayList* OpenTheSongList() {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        if (!home) return nullptr;
        TapOn(home->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
        return StepUntil(SongListReady, 1200) ? Current<Tonvale::UI::ScenePlayList>() : nullptr;
    }

    // Signs a new account in through the title and its prompts, by touch, up to the touch that starts;
    // every first-start guide but the home tutorial (with `homeTutorial`) is left out. Each screen on
    // the way is read when `read` is set.
    bool SignInThroughTheTitle(const std::string& id, const std::string& nickname, bool read, bool homeTutorial = false) {
        token = SignUp(id, "password123");
        if (token.empty()) return false;
        Tonvale::UserConfigs::SaveUserToken(token);
        Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
        Tonvale::UserConfigs::IsFirstSync.SetValue(false);
        Tonvale::UserConfigs::IsFirstLobby.SetValue(homeTutorial);
        Tonvale::UserConfigs::IsFirstPlayGame.SetValue(false);
        Tonvale::UserConfigs::PlayListFirstPlay.SetValue(false);
        Tonvale::UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
        StartGame();
        auto* title = Current<Tonvale::UI::SceneLogin2>();
        if (!title) return false;
        host.Step(2);
        if (read) ExpectFinished("title");
        TapOn(title->ButtonAnimSkip->GetGameObject());
        const auto readPrompt = [&](const std::string& prompt) {
            if (read) ExpectFinished("sign-in > " + prompt);
        };
        if (!AnswerAccountPromptsByTouch(nickname, nickname + "@example.com", readPrompt)) return false;
        if (!StepUntil([&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); }, 1200)) return false;
        if (read) ExpectFinished("title, touch to start");
        TapOn(title->ButtonTouchToStart->GetGameObject());
        return true;
    }
    // The same, then the home's opening popups closed with the back key, read first; true once the home
    // is ready.
    bool SignInToTheHome(const std::string& id, const std::string& nickname, bool read) {
        if (!SignInThroughTheTitle(id, nickname, read)) return false;
        return StepUntil([&] {
            auto* home = Current<Tonvale::UI::SceneLobby>();
            if (home && home->LobbyReady) return true;
            auto* top = PopupManager::GetCurrentPopup();
            if (!top || top->time < 1.0f || PopupManager::IsLoading()) return false;
            if (read) ExpectFinished("home's opening > " + top->PopupTitle());
            if (auto* notice = dynamic_cast<Tonvale::UI::PopupNotice*>(top); read && notice && notice->ButtonLink)
                ExpectLabelled(&notice->ButtonLink->GetGameObject(), "the notice's link");
            // The co-operative event's page leaves only by its close button.
            if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(top); coop && coop->ButtonClose)
                TapOn(coop->ButtonClose->GetGameObject());
            else
                host.TapKey(engine::KeyCode::Escape);
            host.Step(10);
            return false;
        }, 2400);
    }

    // From the song list: the current row's ready button, then the option popup's, answering the download
    // prompts, until the play has loaded.
    Tonvale::UI::SceneGamePlay* StartPlayFromList() {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        if (!list) return nullptr;
        TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject());
        const bool opened = StepUntil([] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
            return popup && !popup->EscControl;
        });
        EXPECT_TRUE(opened) << "the option popup did not open";
        if (!opened) return nullptr;
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
        if (shotNumber > 0) {
            host.Step(15);  // past the popup's opening clip
            Shot(shotNumber, "options");
        }
        TapOn(popup->ControlPlayListReady->ButtonReady->GetGameObject());
        auto* play = AnswerUntilThePlayHasLoaded();
        EXPECT_TRUE(play) << standIn.Log();
        return play;
    }

    // From the option popup a screen opened (a lab mission's or a story stage's play): its ready button, the
    // play with every note on time at twenty frames a second (or `playFrameSeconds` a frame), and the
    // result's OK, back to the screen `back` says is ready; whether it got there.
    bool PlayFromTheOptionsAndBack(const std::function<bool()>& back, double playFrameSeconds = 1.0 / 20.0) {
        const bool opened = StepUntil([] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
            return popup && !popup->EscControl;
        });
        if (!opened) return false;
        TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>()->ControlPlayListReady->ButtonReady->GetGameObject());
        auto* play = AnswerUntilThePlayHasLoaded();
        if (!play) return false;
        const auto logic = play->IngameNotePanel->IngameLogic();
        if (!logic) return false;
        const double frame = host.FrameSeconds();
        host.SetFrameSeconds(playFrameSeconds);
        auto* result = PlayToResult(*play, KeysForEveryNote(*logic));
        host.SetFrameSeconds(frame);
        if (!result || !StepClosingPopups([] { return PopupManager::Count() == 0; })) return false;
        TapOn(result->ButtonOK->GetGameObject());
        return StepClosingPopups(back, 2400);
    }

    // From the song list by its back button to the ready home, its popups closed with the back key.
    bool FromTheSongListHome() {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        if (!list || !list->ControlScenePlayListUI || !list->ControlScenePlayListUI->ButtonBack) return false;
        TapOn(list->ControlScenePlayListUI->ButtonBack->GetGameObject());
        return StepClosingPopups([] {
            auto* home = Current<Tonvale::UI::SceneLobby>();
            return home && home->LobbyReady && PopupManager::Count() == 0;
        }, 1800);
    }

    // From the song list the current row played with a key on every note, at twenty frames a second to keep
    // the play short under the sanitizers, to its result; null, with the failure added, when it did not come.
    Tonvale::UI::SceneResult3* PlayTheCurrentRowToItsResult() {
        auto* play = StartPlayFromList();
        if (!play) {
            ADD_FAILURE() << "no play; " << Where() << " " << AlertOnTop();
            return nullptr;
        }
        const auto logic = play->IngameNotePanel->IngameLogic();
        if (!logic) return nullptr;
        const double frame = host.FrameSeconds();
        host.SetFrameSeconds(1.0 / 20.0);
        auto* result = PlayToResult(*play, KeysForEveryNote(*logic));
        host.SetFrameSeconds(frame);
        return result;
    }

    // The pixels of a capture of the screen whose colour is within 24 of `colour` on each channel.
    static int CountPixelsNear(const std::string& path, const std::array<int, 3>& colour) {
        const auto texture = engine::Texture::Load(path);
        if (!texture) return -1;
        const auto& pixels = texture->Pixels();
        int count = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            bool near = true;
            for (size_t c = 0; c < 3; ++c) near = near && std::abs(static_cast<int>(pixels[i + c]) - colour[c]) <= 24;
            count += near ? 1 : 0;
        }
        return count;
    }

    // The play half-way: its field drawn with the built-in skin, the lanes' rails and the falling notes of
    // the odd and even lanes on the screen.
    void ExpectTheFieldIsDrawn() {
        // In the test's own folder: the roads run side by side.
        const std::string path = tests::TestFolders::Root() + "/road-play.png";
        ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        EXPECT_GT(CountPixelsNear(path, {142, 168, 255}), 200) << "the lanes' rails";
        EXPECT_GT(CountPixelsNear(path, {79, 210, 255}) + CountPixelsNear(path, {255, 122, 184}), 500) << "the notes";
        std::filesystem::remove(path);
    }

    // The player's lane keys pressed at every note's time, holds held to their end.
    static std::vector<RoadKeyEvent> KeysForEveryNote(const Tonvale::IngameLogic& logic) {
        const auto table = Tonvale::KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray();
        std::vector<RoadKeyEvent> events;
        for (const auto* note : logic.GetPatternMap().NoteInfos()) {
            if (note->Type() != Tonvale::TriggerType::NORMAL || note->Lane() >= table.size() || table[note->Lane()].empty()) continue;
            const engine::KeyCode key = table[note->Lane()][0];
            const int32_t end = note->TimeMilliseconds() + std::max(note->ParameterA() + 50, 30);
            events.push_back({note->TimeMilliseconds(), key, true});
            events.push_back({end, key, false});
        }
        // Releases before presses at one time, so that a lane's next note is a new press.
        std::stable_sort(events.begin(), events.end(), [](const RoadKeyEvent& a, const RoadKeyEvent& b) {
            return a.atMilliseconds != b.atMilliseconds ? a.atMilliseconds < b.atMilliseconds : !a.down && b.down;
        });
        return events;
    }

    // Steps the play to its result, delivering each key with the frame nearest its time; null, without a
    // failure, once `stopWhen` holds.
    Tonvale::UI::SceneResult3* PlayToResult(Tonvale::UI::SceneGamePlay& play, const std::vector<RoadKeyEvent>& events,
                                            const std::function<bool()>& stopWhen = {}) {
        const std::shared_ptr<Tonvale::IngameLogic> logic = play.IngameNotePanel->IngameLogic();
        const int32_t frame = static_cast<int32_t>(host.FrameSeconds() * 1000.0);
        std::size_t next = 0;
        bool shotTaken = shotNumber == 0;
        syncLeast = syncMost = 0.0;
        for (int i = 0; i < 20000; ++i) {
            // The play seen half-way through its notes, with the next note still on its way down, near
            // enough to be drawn large and below the combo.
            if (!shotTaken && next > events.size() / 2 && next < events.size() && events[next].down &&
                logic && events[next].atMilliseconds - logic->TimeMilliseconds > 20 &&
                events[next].atMilliseconds - logic->TimeMilliseconds < 100) {
                Shot(shotNumber + 1, "play");
                ExpectTheFieldIsDrawn();
                shotTaken = true;
            }
            if (auto* result = ResultOpened()) return result;
            if (stopWhen && stopWhen()) return nullptr;
            if (logic && Current<Tonvale::UI::SceneGamePlay>()) {
                const int32_t nextFrameAt = logic->TimeMilliseconds + frame;
                for (; next < events.size() && events[next].atMilliseconds <= nextFrameAt + frame / 2; ++next) {
                    if (events[next].down)
                        host.PressKey(events[next].key);
                    else
                        host.ReleaseKey(events[next].key);
                }
            }
            platform::HttpClient::Main().WaitForActivity(1);
            PaceToTheWallClock();
            host.Step();
            if (auto* running = Current<Tonvale::UI::SceneGamePlay>(); running && logic && !running->isFinished) {
                const double drift = (running->UI->AudioPlayer->PlayedTime() - logic->TimeMilliseconds * 0.001 +
                                      static_cast<double>(running->sync)) * 1000.0;
                syncLeast = std::min(syncLeast, drift);
                syncMost = std::max(syncMost, drift);
            }
        }
        ADD_FAILURE() << "the result did not open\n" << standIn.Log();
        return nullptr;
    }

    // An account whose token the game stored at an earlier start, signed in from the title with its
    // prompts answered by touch, then from the home to the song list; a screenshot a step when
    // `shotNumber` is set.
    void SignInToTheSongList(const std::string& account, const std::string& nickname) {
        token = SignUp(account, "password123");
        ASSERT_FALSE(token.empty());
        Tonvale::UserConfigs::SaveUserToken(token);
        // The first-start guides (prologue, sync, home and list tutorials, first play) stay out of the road.
        SkipFirstStartGuides();

        // Start-up to the title; the intro skipped with a touch; the new account's prompts; touch to start.
        StartGame();
        auto* title = Current<Tonvale::UI::SceneLogin2>();
        ASSERT_TRUE(title);
        host.Step(2);
        if (shotNumber > 0) Shot(1, "title");
        TapOn(title->ButtonAnimSkip->GetGameObject());
        ASSERT_TRUE(AnswerAccountPromptsByTouch(nickname, account + "@example.com")) << standIn.Log() << Where();
        ASSERT_TRUE(StepUntil([&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); }, 1200)) << standIn.Log();
        if (shotNumber > 0) Shot(2, "touch-to-start");
        TapOn(title->ButtonTouchToStart->GetGameObject());
        // The day's notices and events are closed with the back key.
        ASSERT_TRUE(StepClosingPopups([] {
            auto* home = Current<Tonvale::UI::SceneLobby>();
            return home && home->LobbyReady;
        }, 1200)) << standIn.Log() << Where();
        host.Step(5);
        const auto user = Tonvale::Global::User();
        ASSERT_TRUE(user);
        EXPECT_FALSE(user->IsGuest);
        const auto texts = ShownTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), nickname), texts.end()) << "the home shows the nickname";
        EXPECT_EQ(PopupManager::Count(), 0);
        if (shotNumber > 0) Shot(3, "home");

        // Home to the song list.
        TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
        ASSERT_TRUE(StepUntil([] {
            auto* list = Current<Tonvale::UI::ScenePlayList>();
            return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive();
        }, 1200));
        if (shotNumber > 0) Shot(4, "songs");
    }

    // With `pacedToTheWallClock` set, frames never run ahead of the wall clock, as on a device: for a network
    // slow in real time, whose answers the game's clock would otherwise outrun.
    void PaceToTheWallClock() {
        if (!pacedToTheWallClock) return;
        const auto now = std::chrono::steady_clock::now();
        // Frames stepped since without pacing start the count again.
        if (!paceAnchor || engine::TestHost::Now() - lastPaced > 0.1) paceAnchor = std::make_pair(now, engine::TestHost::Now());
        lastPaced = engine::TestHost::Now();
        const double ahead = engine::TestHost::Now() - paceAnchor->second - std::chrono::duration<double>(now - paceAnchor->first).count();
        if (ahead > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
    bool pacedToTheWallClock = false;
    std::optional<std::pair<std::chrono::steady_clock::time_point, double>> paceAnchor;
    double lastPaced = 0.0;

    std::string token;
    // The widest the music played out and the play clock were apart, less the offset, over the frames of
    // the last play (ms).
    double syncLeast = 0.0;
    double syncMost = 0.0;
    // The number of the option popup's screenshot, the play's the next; 0 for none.
    int shotNumber = 5;
    // How many screens and popups the walk has read, and how many controls' labels.
    int screensRead = 0;
    int labelsRead = 0;
    std::string shotPrefix = "road";

    // ---- Questions and the top bar ----

    // The yes-no question on top answered as a player would; false when none opened.
    bool AnswerTheQuestion(bool yes) {
        if (!StepUntil([] { return dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()) != nullptr; }, 600)) return false;
        auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup());
        host.Step(10);
        TapOn((yes ? question->ButtonYes : question->ButtonNo)->GetGameObject());
        return true;
    }
    // The alert on top, once one opens, read and closed with its OK; its text, or "" when none opened.
    std::string CloseTheAlert() {
        if (!StepUntil([] { return dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup()) != nullptr; }, 1200)) return {};
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        host.Step(10);
        const std::string text = alert->TxtContent->GetText();
        TapOn(alert->ButtonOk->GetGameObject());
        StepUntil([] { return PopupManager::Count() == 0; }, 300);
        return text;
    }
    // The number the top bar's fragment slot shows, its digits read whole; -1 when it shows none.
    static int64_t FragmentsOnTheTopBar() {
        const auto* indicator = Tonvale::UI::Indicator::singleton.Get();
        if (!indicator || !indicator->ControlIndicatorCurrency || !indicator->ControlIndicatorCurrency->ControlCurrencyFragment) return -1;
        const auto& text = indicator->ControlIndicatorCurrency->ControlCurrencyFragment->TextItemAmount;
        if (!text) return -1;
        std::string digits;
        for (const char c : text->GetText())
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits.empty() ? -1 : std::stoll(digits);
    }

    // ---- Holdings and rewards ----

    // The holdings the server keeps, by item id.
    std::map<int64_t, int64_t> ServerHoldings() {
        Tonvale::Api::ApiUserItemGetList request(Tonvale::Global::User()->Token);
        std::map<int64_t, int64_t> held;
        if (!Run(request) || !request.Response->IsSucceed || !request.UserItems) {
            ADD_FAILURE() << "the server's holdings did not read";
            return held;
        }
        for (const auto& item : *request.UserItems) held[item.ItemID] = item.Amount;
        return held;
    }
    static std::map<int64_t, int64_t> ClientHoldings() {
        std::map<int64_t, int64_t> held;
        for (const auto& item : *Tonvale::Global::User()->UserItems) held[item.ItemID] = item.Amount;
        return held;
    }
    // The current player's held amount of the item; -1 with no player.
    static int64_t Held(const std::string& key) {
        const auto user = Tonvale::Global::User();
        return user ? user->GetItemAmount(key) : -1;
    }
    // Every reward popup on top confirmed with its OK button, as a player taps through them; how many.
    int ConfirmTheRewards() {
        int shown = 0;
        Tonvale::UI::PopupReward3* last = nullptr;
        StepUntil([&] {
            auto* reward = dynamic_cast<Tonvale::UI::PopupReward3*>(PopupManager::GetCurrentPopup());
            if (!reward) return shown > 0;
            if (reward != last) {
                last = reward;
                ++shown;
            }
            TapOk(*reward);
            return false;
        }, 1200);
        return shown;
    }
    // The reward popup's OK button tapped once it takes taps.
    void TapOk(Tonvale::UI::PopupReward3& reward) {
        for (auto* ok : {reward.ButtonOk.Get(), reward.ButtonOk2.Get()})
            if (ok && ok->GetGameObject().ActiveInHierarchy() && ok->Interactable()) {
                TapOn(ok->GetGameObject());
                return;
            }
    }
    // Drags the list as a finger does until `item` lies whole inside `viewport` (screen pixels, y up);
    // false when a few drags do not bring it in.
    bool DragIntoView(const engine::GameObject& viewport, const engine::GameObject& item) {
        for (int drag = 0; drag < 12; ++drag) {
            const engine::Rect view = engine::TestHost::ScreenRect(viewport);
            const engine::Rect shown = engine::TestHost::ScreenRect(item);
            const float below = view.y - shown.y;
            const float above = (shown.y + shown.height) - (view.y + view.height);
            if (below <= 0.5f && above <= 0.5f) return true;
            // Up shows what lies below; a drag no longer than a third of the view, from its middle.
            const float step = std::min(std::max(below, above) + 8.0f, view.height / 3.0f);
            const engine::Vector2 middle{view.x + view.width / 2.0f, view.y + view.height / 2.0f};
            host.Drag(middle, {middle.x, middle.y + (below > 0.5f ? step : -step)}, 8);
            host.Step(30);
        }
        return false;
    }

    // The account's best record of the chart as the server keeps it; an empty one when it has none.
    Tonvale::Models::ChallengeRecord StoredRecord(int64_t mapID) {
        Tonvale::Api::ApiMapRecordGetList records(token);
        EXPECT_TRUE(Run(records));
        if (records.MapRecords)
            for (const auto& record : *records.MapRecords)
                if (record.MapID == mapID) return record;
        return {};
    }
};

}  // namespace e2e
