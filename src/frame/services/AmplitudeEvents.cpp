/*
 * Fills each analytics event with its properties at construction. The constructors hand their
 * arguments to AddProperty, so the order of those calls is the order in which the properties are
 * kept. Enumeration values and the suggestion number first pass through helpers that turn them
 * into text, and the two play events share one helper for their common part. Key spelling and case
 * vary between events, and a key is part of the recorded data, so renaming one changes what its
 * readers must look for.
 */
#include "frame/services/AmplitudeEvents.h"

#include <utility>

#include "models/notices/NoticeBannerBase.h"

namespace Tonvale {

namespace {

// Works on the base class so that the start and end events get the same five keys in the same
// order. Mode and difficulty stay numbers here, unlike the end state, which goes out as text.
void AddAmplitudePlayProperties(AmplitudeEvent& event, std::string playType, int64_t packID, int64_t trackID,
                                int32_t mode, int32_t difficulty) {
    event.AddProperty("playType", std::move(playType));
    event.AddProperty("packID", packID);
    event.AddProperty("trackID", trackID);
    event.AddProperty("mode", mode);
    event.AddProperty("difficulty", difficulty);
}

// The texts are written out by hand, so renaming an enumerator does not change the recorded value.
// With no default case, a compiler that warns about unhandled enumerators can point out a new one
// that has no text yet.
std::string AmplitudeEndStateName(IngameEndState endState) {
    switch (endState) {
        case IngameEndState::DEAD: return "DEAD";
        case IngameEndState::ABANDON: return "ABANDON";
        case IngameEndState::RETRY: return "RETRY";
        case IngameEndState::CLEAR: return "CLEAR";
        case IngameEndState::RISK_CLEAR: return "RISK_CLEAR";
        case IngameEndState::FULLCOMBO_CLEAR: return "FULLCOMBO_CLEAR";
        case IngameEndState::PERFECT_CLEAR: return "PERFECT_CLEAR";
    }
    // A value outside the enumeration goes out as its number.
    return std::to_string(static_cast<int32_t>(endState));
}

// Needs the full enumeration from the included model header, because the events' header only
// declares the type. A value without a case leaves the switch and becomes decimal text.
std::string AmplitudeNoticeBannerTypeName(Models::NoticeBannerType type) {
    switch (type) {
        case Models::NoticeBannerType::IMAGE: return "IMAGE";
        case Models::NoticeBannerType::TEXT: return "TEXT";
        case Models::NoticeBannerType::CUSTOM_PREFAB: return "CUSTOM_PREFAB";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// Takes a plain number, so there is no invalid input: 2 gives "EXPERT", while 3 and -1 both reach
// the default.
std::string AmplitudeSuggestionTypeName(int32_t type) {
    switch (type) {
        case 0: return "BEGINNER";
        case 1: return "INTERMEDIATE";
        case 2: return "EXPERT";
        default: return "CUSTOM";
    }
}

}  // namespace

AmplitudeEventPlayStart::AmplitudeEventPlayStart(std::string playType, int64_t packID, int64_t trackID, int32_t mode,
                                                 int32_t difficulty) {
    AddAmplitudePlayProperties(*this, std::move(playType), packID, trackID, mode, difficulty);
}

AmplitudeEventPlayEnd::AmplitudeEventPlayEnd(std::string playType, int64_t packID, int64_t trackID, int32_t mode,
                                             int32_t difficulty, IngameEndState endState) {
    AddAmplitudePlayProperties(*this, std::move(playType), packID, trackID, mode, difficulty);
    // Added after the shared five, so endState is the sixth property and the first five line up
    // with those of the start event.
    AddProperty("endState", AmplitudeEndStateName(endState));
}

AmplitudeEventDarkAreaPlayStart::AmplitudeEventDarkAreaPlayStart(std::string playToken,
                                                                 std::vector<std::string> packList,
                                                                 std::vector<int64_t> mapIds, int32_t mode,
                                                                 int32_t redrawCount) {
    // The end event carries the same key, so a start and an end can be paired when the caller
    // passes the same token to both.
    AddProperty("playToken", std::move(playToken));
    AddProperty("packList", std::move(packList));
    AddProperty("mapIds", std::move(mapIds));
    AddProperty("mode", mode);
    AddProperty("redrawCount", redrawCount);
}

AmplitudeEventDarkAreaPlayEnd::AmplitudeEventDarkAreaPlayEnd(std::string playToken, int32_t stageNumber,
                                                             IngameEndState endState) {
    AddProperty("playToken", std::move(playToken));
    AddProperty("stageNumber", stageNumber);
    // Uses the same helper as AmplitudeEventPlayEnd, so both kinds of play report an ending with
    // the same words.
    AddProperty("endState", AmplitudeEndStateName(endState));
}

AmplitudeEventNoticeTap::AmplitudeEventNoticeTap(std::string title, Models::NoticeBannerType category) {
    AddProperty("title", std::move(title));
    // Sent as a name such as "IMAGE", so readers do not depend on the enumeration's numbers.
    AddProperty("category", AmplitudeNoticeBannerTypeName(category));
}

AmplitudeEventProductView::AmplitudeEventProductView(std::string category, std::string productName,
                                                     std::string currentScene) {
    AddProperty("category", std::move(category));
    AddProperty("productName", std::move(productName));
    AddProperty("currentScene", std::move(currentScene));
}

// Has the same three keys as AmplitudeEventProductView; the event name alone tells the two apart.
AmplitudeEventShopDetailView::AmplitudeEventShopDetailView(std::string category, std::string productName,
                                                           std::string currentScene) {
    AddProperty("category", std::move(category));
    AddProperty("productName", std::move(productName));
    AddProperty("currentScene", std::move(currentScene));
}

AmplitudeEventPurchaseEvent::AmplitudeEventPurchaseEvent(std::string productName, std::string category,
                                                         std::string moneyType, int64_t price) {
    // The key is "product_name" here but "productName" in the two view events, so a search across
    // them must use both.
    AddProperty("product_name", std::move(productName));
    AddProperty("category", std::move(category));
    AddProperty("moneyType", std::move(moneyType));
    AddProperty("price", price);
}

AmplitudeEventStoryView::AmplitudeEventStoryView(std::string title, std::string category) {
    AddProperty("title", std::move(title));
    AddProperty("category", std::move(category));
}

AmplitudeEventUserProfile::AmplitudeEventUserProfile(std::string category, std::string prevItem,
                                                     std::string currentItem) {
    // All three arguments are strings, so swapping the previous and current item would still
    // compile and show only in the data.
    AddProperty("category", std::move(category));
    AddProperty("prevItem", std::move(prevItem));
    AddProperty("currentItem", std::move(currentItem));
}

AmplitudeResultGoConstell::AmplitudeResultGoConstell(int64_t constellationCharacterID) {
    AddProperty("ConstellationCharacterID", constellationCharacterID);
}

AmplitudeEventAstralRatingShow::AmplitudeEventAstralRatingShow(bool thumbShown, bool multiFingerShown) {
    // The explicit std::string selects the text alternative of the variant; under older variant
    // rules a bare character pointer could turn into the bool alternative instead. Passing true
    // and false gives thumb "show" and multiFinger "hide".
    AddProperty("thumb", std::string(thumbShown ? "show" : "hide"));
    AddProperty("multiFinger", std::string(multiFingerShown ? "show" : "hide"));
}

AmplitudeEventGetCharacter::AmplitudeEventGetCharacter(std::string characterName) {
    AddProperty("charactername", std::move(characterName));
}

AmplitudeEventLobbyBannerClick::AmplitudeEventLobbyBannerClick(int64_t trackID, std::string category) {
    AddProperty("trackID", trackID);
    AddProperty("category", std::move(category));
}

AmplitudeEventLog::AmplitudeEventLog(std::string log) { AddProperty("Log", std::move(log)); }

AmplitudeEventLogin::AmplitudeEventLogin(std::string nickname, bool accountedLinked, bool googleLinked,
                                         bool appleLinked) {
    AddProperty("nickname", std::move(nickname));
    // The link flags stay booleans, unlike the "show" and "hide" texts of
    // AmplitudeEventAstralRatingShow.
    AddProperty("accounted_linked", accountedLinked);
    AddProperty("google_linked", googleLinked);
    AddProperty("apple_linked", appleLinked);
}

AmplitudeEventPageView::AmplitudeEventPageView(std::string path) { AddProperty("Path", std::move(path)); }

AmplitudeEventPlayListCategory::AmplitudeEventPlayListCategory(std::string category, std::string target) {
    AddProperty("category", std::move(category));
    AddProperty("target", std::move(target));
}

AmplitudeEventPopupView::AmplitudeEventPopupView(std::string currentPopup, std::string currentScene) {
    AddProperty("currentPopup", std::move(currentPopup));
    AddProperty("currentScene", std::move(currentScene));
}

AmplitudeEventSceneView::AmplitudeEventSceneView(std::string currentScene, std::string prevScene) {
    // The scene being entered comes first, the reverse of AmplitudeEventUserProfile, where the
    // previous item leads.
    AddProperty("currentScene", std::move(currentScene));
    AddProperty("prevScene", std::move(prevScene));
}

// The four purchase events that hold only a title share this key, so the event name is what says
// which kind was bought.
AmplitudeEventPurchasePackage::AmplitudeEventPurchasePackage(std::string title) {
    AddProperty("title", std::move(title));
}

AmplitudeEventPurchaseFragment::AmplitudeEventPurchaseFragment(std::string title) {
    AddProperty("title", std::move(title));
}

AmplitudeEventPurchasePack::AmplitudeEventPurchasePack(std::string title) { AddProperty("title", std::move(title)); }

AmplitudeEventPurchaseSkin::AmplitudeEventPurchaseSkin(std::string title) { AddProperty("title", std::move(title)); }

AmplitudeEventPurchaseFreePass::AmplitudeEventPurchaseFreePass(int32_t mode) { AddProperty("mode", mode); }

AmplitudeEventSignIn::AmplitudeEventSignIn(std::string nickname) { AddProperty("Nickname", std::move(nickname)); }

AmplitudeEventSignUp::AmplitudeEventSignUp(std::string nickname) { AddProperty("Nickname", std::move(nickname)); }

AmplitudeEventStageSkip::AmplitudeEventStageSkip(int64_t packID, uint8_t mode, int64_t mapID) {
    AddProperty("PackID", packID);
    // The cast names the int32_t alternative, so the mode has the same stored type as in the play
    // events. Every uint8_t value fits, so 255 stays 255.
    AddProperty("Mode", static_cast<int32_t>(mode));
    AddProperty("MapID", mapID);
}

AmplitudeEventSuggestionOption::AmplitudeEventSuggestionOption(int32_t type) {
    // Only the text is stored; numbers that map to "CUSTOM" cannot be told apart afterwards.
    AddProperty("type", AmplitudeSuggestionTypeName(type));
}

// The value is stored as given, with no conversion, so its unit is the one the caller measured in.
AmplitudeEventCheckApiTime::AmplitudeEventCheckApiTime(double time) { AddProperty("time", time); }

}  // namespace Tonvale
