/*
 * Declares analytics events that are complete once constructed: the data goes in through the
 * constructor, and Name returns the fixed text that identifies the event. No class adds a data
 * member, so everything an event carries sits in the inherited property list and can be read
 * through the base class. Name views a string literal, so the result stays valid after the event
 * is destroyed. The recorded name can differ from the class name, as with
 * AmplitudeEventPurchaseEvent and "PURCHASE", so trace an event by its Name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/AmplitudeEvent.h"
#include "models/play/IngameEndState.h"

namespace Tonvale {

namespace Models {
// Declaring the enumeration with its underlying type lets it be passed by value without including
// the banner model's header. The type must match the one in the full definition, or the code stops
// compiling.
enum class NoticeBannerType : int32_t;
}

// The analytics events of the game, one class each; the constructor fills the properties in order.

// Queued by the play-option popups and the result screen's retry.
class AmplitudeEventPlayStart : public AmplitudeEvent {
public:
    AmplitudeEventPlayStart(std::string playType, int64_t packID, int64_t trackID, int32_t mode, int32_t difficulty);
    std::string_view Name() const override { return "PLAY_START"; }
};

// Takes the arguments of AmplitudeEventPlayStart in the same order and adds how the play ended, so
// the two events can be compared key by key.
class AmplitudeEventPlayEnd : public AmplitudeEvent {
public:
    AmplitudeEventPlayEnd(std::string playType, int64_t packID, int64_t trackID, int32_t mode, int32_t difficulty,
                          IngameEndState endState);
    std::string_view Name() const override { return "PLAY_END"; }
};

// Queued when a course starts.
class AmplitudeEventDarkAreaPlayStart : public AmplitudeEvent {
public:
    AmplitudeEventDarkAreaPlayStart(std::string playToken, std::vector<std::string> packList,
                                    std::vector<int64_t> mapIds, int32_t mode, int32_t redrawCount);
    std::string_view Name() const override { return "DARKAREA_START"; }
};

// Holds neither the packs nor the maps; those are found through the start event that carries the
// same token.
class AmplitudeEventDarkAreaPlayEnd : public AmplitudeEvent {
public:
    AmplitudeEventDarkAreaPlayEnd(std::string playToken, int32_t stageNumber, IngameEndState endState);
    std::string_view Name() const override { return "DARKAREA_END"; }
};

// Takes the banner type as an enumeration but records its name as the category.
class AmplitudeEventNoticeTap : public AmplitudeEvent {
public:
    AmplitudeEventNoticeTap(std::string title, Models::NoticeBannerType category);
    std::string_view Name() const override { return "NOTICE_TAP"; }
};

// The category is the product category's name, or "LAB_PRODUCT".
class AmplitudeEventProductView : public AmplitudeEvent {
public:
    AmplitudeEventProductView(std::string category, std::string productName, std::string currentScene);
    std::string_view Name() const override { return "PRODUCT_VIEW"; }
};

// For a lab product the category is its key.
class AmplitudeEventShopDetailView : public AmplitudeEvent {
public:
    AmplitudeEventShopDetailView(std::string category, std::string productName, std::string currentScene);
    std::string_view Name() const override { return "SHOP_DETAIL_VIEW"; }
};

// A purchase with game currency at its final price.
class AmplitudeEventPurchaseEvent : public AmplitudeEvent {
public:
    AmplitudeEventPurchaseEvent(std::string productName, std::string category, std::string moneyType, int64_t price);
    std::string_view Name() const override { return "PURCHASE"; }
};

// Category: "story", "labstory", "constellconnection" or "constellstory".
class AmplitudeEventStoryView : public AmplitudeEvent {
public:
    AmplitudeEventStoryView(std::string title, std::string category);
    std::string_view Name() const override { return "STORY_VIEW"; }
};

// Takes the previous item before the current one; the category says which part of the profile the
// two belong to.
class AmplitudeEventUserProfile : public AmplitudeEvent {
public:
    AmplitudeEventUserProfile(std::string category, std::string prevItem, std::string currentItem);
    std::string_view Name() const override { return "USER_PROFILE_CHANGE"; }
};

// Its class name starts with AmplitudeResult, so a search for classes starting with AmplitudeEvent
// misses it.
class AmplitudeResultGoConstell : public AmplitudeEvent {
public:
    explicit AmplitudeResultGoConstell(int64_t constellationCharacterID);
    std::string_view Name() const override { return "RESULT_GO_CONSTELL"; }
};

// Records each flag as "show" or "hide" rather than as a boolean.
class AmplitudeEventAstralRatingShow : public AmplitudeEvent {
public:
    AmplitudeEventAstralRatingShow(bool thumbShown, bool multiFingerShown);
    std::string_view Name() const override { return "ASTRALRATING_SHOW"; }
};

// Identifies the character by name, where AmplitudeResultGoConstell uses a numeric ID.
class AmplitudeEventGetCharacter : public AmplitudeEvent {
public:
    explicit AmplitudeEventGetCharacter(std::string characterName);
    std::string_view Name() const override { return "GET_CHARACTER"; }
};

class AmplitudeEventLobbyBannerClick : public AmplitudeEvent {
public:
    AmplitudeEventLobbyBannerClick(int64_t trackID, std::string category);
    std::string_view Name() const override { return "LOBBY_BANNER_CLICK"; }
};

// Carries free text under the single key "Log", with no limit on its length applied here.
class AmplitudeEventLog : public AmplitudeEvent {
public:
    explicit AmplitudeEventLog(std::string log);
    std::string_view Name() const override { return "LOG"; }
};

// The three flags are neighbouring booleans, so the compiler cannot catch a swapped pair; the
// order is any account, Google, Apple.
class AmplitudeEventLogin : public AmplitudeEvent {
public:
    AmplitudeEventLogin(std::string nickname, bool accountedLinked, bool googleLinked, bool appleLinked);
    std::string_view Name() const override { return "LOGIN"; }
};

class AmplitudeEventPageView : public AmplitudeEvent {
public:
    explicit AmplitudeEventPageView(std::string path);
    std::string_view Name() const override { return "PAGE_VIEW"; }
};

class AmplitudeEventPlayListCategory : public AmplitudeEvent {
public:
    AmplitudeEventPlayListCategory(std::string category, std::string target);
    std::string_view Name() const override { return "PLAYLIST_CATEGORY"; }
};

// The popup comes first and the scene second; both are plain strings, so the order is the caller's
// to keep.
class AmplitudeEventPopupView : public AmplitudeEvent {
public:
    AmplitudeEventPopupView(std::string currentPopup, std::string currentScene);
    std::string_view Name() const override { return "POPUP_VIEW"; }
};

// Takes the current scene before the previous one.
class AmplitudeEventSceneView : public AmplitudeEvent {
public:
    AmplitudeEventSceneView(std::string currentScene, std::string prevScene);
    std::string_view Name() const override { return "SCENE_VIEW"; }
};

// Records only a title; price and currency are properties of AmplitudeEventPurchaseEvent.
class AmplitudeEventPurchasePackage : public AmplitudeEvent {
public:
    explicit AmplitudeEventPurchasePackage(std::string title);
    std::string_view Name() const override { return "PURCHASE_PACKAGE"; }
};

class AmplitudeEventPurchaseFragment : public AmplitudeEvent {
public:
    explicit AmplitudeEventPurchaseFragment(std::string title);
    std::string_view Name() const override { return "PURCHASE_FRAGMENT"; }
};

class AmplitudeEventPurchasePack : public AmplitudeEvent {
public:
    explicit AmplitudeEventPurchasePack(std::string title);
    std::string_view Name() const override { return "PURCHASE_PACK"; }
};

class AmplitudeEventPurchaseSkin : public AmplitudeEvent {
public:
    explicit AmplitudeEventPurchaseSkin(std::string title);
    std::string_view Name() const override { return "PURCHASE_SKIN"; }
};

// The one purchase event here without a title or product name: it records just the mode, as a
// number.
class AmplitudeEventPurchaseFreePass : public AmplitudeEvent {
public:
    explicit AmplitudeEventPurchaseFreePass(int32_t mode);
    std::string_view Name() const override { return "PURCHASE_FREEPASS"; }
};

// Stores the name under "Nickname", while AmplitudeEventLogin uses "nickname"; property keys that
// differ in case are different keys.
class AmplitudeEventSignIn : public AmplitudeEvent {
public:
    explicit AmplitudeEventSignIn(std::string nickname);
    std::string_view Name() const override { return "SIGN_IN"; }
};

// Has the same single key as AmplitudeEventSignIn, so only the event name separates a new account
// from a returning one.
class AmplitudeEventSignUp : public AmplitudeEvent {
public:
    explicit AmplitudeEventSignUp(std::string nickname);
    std::string_view Name() const override { return "SIGN_UP"; }
};

// The mode arrives as a byte and is widened to a 32-bit number when stored. The keys are "PackID",
// "Mode" and "MapID", with capitals that the play events' "packID" and "mode" do not have.
class AmplitudeEventStageSkip : public AmplitudeEvent {
public:
    AmplitudeEventStageSkip(int64_t packID, uint8_t mode, int64_t mapID);
    std::string_view Name() const override { return "STAGE_SKIP"; }
};

// "BEGINNER", "INTERMEDIATE" or "EXPERT" for 0, 1 and 2, "CUSTOM" for any other.
class AmplitudeEventSuggestionOption : public AmplitudeEvent {
public:
    explicit AmplitudeEventSuggestionOption(int32_t type);
    std::string_view Name() const override { return "SUGGESTION_OPTION"; }
};

// The one event here that stores a floating-point value, so fractions of the time unit are kept.
class AmplitudeEventCheckApiTime : public AmplitudeEvent {
public:
    explicit AmplitudeEventCheckApiTime(double time);
    std::string_view Name() const override { return "CHECK_API_TIME"; }
};

}  // namespace Tonvale
