// The requests of the player's own settings and of the account's upkeep against the stand-in server: each
// is answered in the shape the client's request reads, and what it changes is kept.

#include <gtest/gtest.h>

#include <string>

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "net/User.h"
#include "net/account/ApiDeleteUser.h"
#include "net/account/ApiFindAccountFromEmail.h"
#include "net/account/ApiGetToken.h"
#include "net/account/ApiGetTokenSocial.h"
#include "net/account/ApiLinkToAccount.h"
#include "net/account/ApiLinkToSocial.h"
#include "net/account/ApiLogin.h"
#include "net/account/ApiRequestResetPassword.h"
#include "net/account/ApiResetPassword.h"
#include "net/account/ApiSendEmail.h"
#include "net/account/ApiUnlink.h"
#include "net/profile/ApiAstralRatingHide.h"
#include "net/profile/ApiAstralRatingOff.h"
#include "net/profile/ApiAstralRatingOn.h"
#include "net/profile/ApiAstralRatingShow.h"
#include "net/profile/ApiGetUserPlayDeco.h"
#include "net/profile/ApiRefreshUserData.h"
#include "net/profile/ApiUpdateUserPlayDeco.h"
#include "net/profile/ApiUpdateUserPlaySkin.h"
#include "net/profile/ApiUserPlaySkinGet.h"
#include "net/profile/ApiUserProfileGet.h"
#include "net/profile/ApiUserProfilePublicrangeChage.h"
#include "net/profile/ApiUserProfileSet.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

// Signs up a new account and logs it in before a test, so that the requests have a working token
// and `user` has a profile to read. The tests send a request through Expect, which takes the
// refusal message when a refusal is wanted, then look at the reply's fields or at `user`. Reading
// a value back with a second request is how they tell what the server kept from what it merely
// echoed.
class StandInProfileTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function, so without this check
        // the sign-up would go on against a server that never came up.
        if (HasFatalFailure()) return;
        token = SignUp();
        user = CurrentUserWith(token);
        // The login gives the numeric UserID, which the token alone does not. The profile is
        // asserted after it because the tests dereference user->Profile() without a check of their
        // own.
        ApiLogin login(token);
        ASSERT_TRUE(Run(login));
        ASSERT_TRUE(user->Profile());
        userID = login.UserID;
    }

    // Nine keys a new account already holds. A test that wants a refusal changes one of them, so
    // the message can name that key alone.
    static Tonvale::Models::PlaySkinInfo DefaultSkin() {
        Tonvale::Models::PlaySkinInfo skin;
        skin.PlaySkinNoteKey = "playnote.default";
        skin.PlaySkinBackgroundKey = "playbackground.default";
        skin.PlaySkinScouterKey = "playscouter.default";
        skin.PlaySkinComboJudgeKey = "playcombojudge.default";
        skin.PlaySkinGearKey = "playgear.default";
        skin.PlaySkinPulseEffectKey = "playpulseeffect.default";
        skin.PlaySkinOffsetSignKey = "playoffsetsign.default";
        skin.PlaySkinSpeedChangeMarkerKey = "playspeedchangemarker.default";
        skin.PlaySkinHitEffectKey = "playhiteffect.default";
        return skin;
    }

    // The sign-up token. It is not updated when a request gives the account a new one, so after a
    // password change it is the old token.
    std::string token;
    std::shared_ptr<Tonvale::User> user;
    int64_t userID = 0;
};

TEST_F(StandInProfileTest, PresetsAreReadAndKept) {
    ApiUserPlaySkinGet skins(token);
    Expect(skins);
    ASSERT_TRUE(skins.UserPlaySkins);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(skins.UserPlaySkins->size(), 3u);
    EXPECT_EQ(skins.UserPlaySkins->front().PlaySkinInfo.PlaySkinNoteKey, "playnote.default");

    // The second argument is the preset's place, counted from 0: with three presets 0 to 2 exist,
    // and the 7 used further down does not.
    ApiUpdateUserPlaySkin skin(DefaultSkin(), 1, token);
    Expect(skin);
    ASSERT_TRUE(skin.UserPlaySkin);
    EXPECT_EQ(skin.UserPlaySkin->Order, 1);
    Tonvale::Models::PlaySkinInfo unheld = DefaultSkin();
    unheld.PlaySkinGearKey = "playgear.golden";
    ApiUpdateUserPlaySkin refused(unheld, 1, token);
    Expect(refused, "You do not have \"playgear.golden\".");
    // The skin is one the server has just accepted, so the preset number is the sole reason left
    // for the refusal.
    ApiUpdateUserPlaySkin nowhere(DefaultSkin(), 7, token);
    Expect(nowhere, "There is no such preset.");

    // The two raw literals join into one JSON text holding a single sticker, which the size checks
    // below count as 1.
    const std::string layout = R"({"ListInfo":[{"Key":"playdeco.star","Rotataion":0,"Scale":100,"Reversal":false,)"
                               R"("PositionX":0.25,"PositionY":-0.5,"Alpha":1.0,"Layer":true}]})";
    ApiUpdateUserPlayDeco deco(layout, 2, token);
    Expect(deco);
    ASSERT_TRUE(deco.UserStickerInfo);
    EXPECT_EQ(deco.UserStickerInfo->Order, 2);
    EXPECT_EQ(deco.UserStickerInfo->StickerInfoList.ListInfo.size(), 1u);
    // Sent to the same preset as the good layout, so the one sticker read back below also shows
    // that the refused text replaced nothing.
    ApiUpdateUserPlayDeco broken("{not json", 2, token);
    Expect(broken, "The sticker layout is not JSON.");
    ApiGetUserPlayDeco decos(token);
    Expect(decos);
    ASSERT_TRUE(decos.UserStickerInfoList);
    ASSERT_EQ(decos.UserStickerInfoList->size(), 3u);
    // The list is indexed by the preset's order: 2 was written above, while 0 was never touched
    // and stays empty.
    EXPECT_EQ((*decos.UserStickerInfoList)[2].StickerInfoList.ListInfo.size(), 1u);
    EXPECT_TRUE((*decos.UserStickerInfoList)[0].StickerInfoList.ListInfo.empty());
}

TEST_F(StandInProfileTest, ProfileAndRatingSwitchesChangeTheProfile) {
    ApiUserProfileSet icon(Tonvale::Models::ProfileItemType::PROFILE_ICON, "icon.default", token);
    Expect(icon);
    ApiUserProfileSet unheld(Tonvale::Models::ProfileItemType::PROFILE_ICON, "icon.rare", token);
    Expect(unheld, "You do not have \"icon.rare\".");
    // The account holds this key, but as an icon. Asked for as a title it gets the same message as
    // an item not held, so the kind counts as well as the key.
    ApiUserProfileSet wrongKind(Tonvale::Models::ProfileItemType::PROFILE_TITLE, "icon.default", token);
    Expect(wrongKind, "You do not have \"icon.default\".");

    ApiAstralRatingOff off(token);
    Expect(off);
    // Read from `user` rather than from the request, which shows that the reply was carried over
    // to the client's own profile.
    EXPECT_TRUE(user->Profile()->DenyThumbRating);
    EXPECT_TRUE(user->Profile()->DenyMultiRating);
    ApiAstralRatingOn on(token);
    Expect(on);
    EXPECT_FALSE(user->Profile()->DenyThumbRating);
    // Hiding comes before showing, so that the last check sees the flag turn from false to true
    // and not a value it may have had from the start.
    ApiAstralRatingHide hide(true, token);
    Expect(hide);
    EXPECT_FALSE(user->Profile()->ShowThumbRating);
    ApiAstralRatingShow show(true, token);
    Expect(show);
    EXPECT_TRUE(user->Profile()->ShowThumbRating);
    ApiUserProfilePublicrangeChage range(true, token);
    Expect(range);
    ApiRefreshUserData refresh(token);
    Expect(refresh);

    // Asked for by id, the profile comes back in the reply, apart from the copy in `user` that the
    // switches changed.
    ApiUserProfileGet profile(userID, token);
    Expect(profile);
    ASSERT_TRUE(profile.UserProfile);
    EXPECT_EQ(profile.UserProfile->UserID, userID);
    EXPECT_FALSE(profile.UserProfile->DenyThumbRating);  // kept on the server
    ApiUserProfileGet nobody(userID + 1000, token);
    Expect(nobody, "There is no such player.");
}

// A stored value past the bound the client keeps to (ten stickers a layout, a layout of a few kilobytes, an
// e-mail address mail can reach), and a body past the server's bound, are refused with 413 and a message;
// what was stored stays.
TEST_F(StandInProfileTest, ValuesPastTheirBoundsAreRefusedWith413AndChangeNothing) {
    // A raw literal ends at the first )" so the opening piece is {"Key":" and the next begins with
    // the quote that closes the key. With the key "a" the text starts {"Key":"a","Rotataion":0.
    const auto sticker = [](const std::string& key) {
        return R"({"Key":")" + key + R"(","Rotataion":0,"Scale":100,"Reversal":false,"PositionX":0.25,"PositionY":-0.5,"Alpha":1.0,"Layer":true})";
    };
    // Repeats one sticker `count` times with a comma before all but the first. The copies are
    // identical, so the bound counts entries and not different keys.
    const auto layoutOf = [&](int count, const std::string& key) {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + sticker(key);
        return R"({"ListInfo":[)" + list + "]}";
    };
    // Ten is the largest count accepted. Storing it first proves that the bound includes ten, and
    // leaves something in preset 1 for the refused layouts to damage.
    const std::string kept = layoutOf(10, "playdeco.star");
    ApiUpdateUserPlayDeco full(kept, 1, token);
    Expect(full);

    struct Case {
        const char* name;
        std::string layout;
        const char* message;
    };
    // Eleven stickers come to about 1.4 KB, well under the size bound, and the 9000-character key
    // sits in a single sticker, so those two break one bound apiece. The 2 MB layout is past both
    // size bounds, and its message shows that the body's is judged first.
    const Case cases[] = {
        {"eleven stickers", layoutOf(11, "playdeco.star"), "A sticker layout holds at most 10 stickers."},
        {"a layout over 8 KB", layoutOf(1, std::string(9000, 'k')), "The sticker layout is too large."},
        {"a body over 1 MB", layoutOf(1, std::string(2 * 1024 * 1024, 'k')), "The request is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApiUpdateUserPlayDeco deco(c.layout, 1, token);
        // Run is true once an answer has come, even a refusal; the code and the message are
        // checked separately.
        ASSERT_TRUE(Run(deco));
        EXPECT_EQ(deco.Response->ResponseCode, 413);
        EXPECT_EQ(deco.Response->Message, c.message);
    }
    // 250 characters and the 12 of "@example.com" make an address of 262.
    ApiSendEmail email(std::string(250, 'm') + "@example.com", token);
    Expect(email, "That e-mail address is too long.");
    EXPECT_EQ(email.Response->ResponseCode, 413);

    ApiGetUserPlayDeco decos(token);
    Expect(decos);
    ASSERT_TRUE(decos.UserStickerInfoList);
    EXPECT_EQ((*decos.UserStickerInfoList)[1].StickerInfoList.ListInfo.size(), 10u);
}

// What the stand-in cannot do is refused with a message a player can read: no games service, no mail.
TEST_F(StandInProfileTest, TheAccountsUpkeep) {
    const char* social = "Sign-in through a games service is not available on this server; use an ID and a password.";
    ApiGetTokenSocial google(Tonvale::LoginSocialPlatform::GOOGLE, "identity");
    Expect(google, social);
    ApiLinkToSocial link(Tonvale::LoginSocialPlatform::GOOGLE, "identity", token);
    Expect(link, social);
    // The account was made with an ID and a password and no link has succeeded, so removing LOCAL
    // would leave no way to sign in.
    ApiUnlink unlink(Tonvale::LoginSocialPlatform::LOCAL, token);
    Expect(unlink, "The ID and password are this account's only sign-in.");
    ApiLinkToAccount linkAccount("tester02", "password123", token);
    Expect(linkAccount, "This account has an ID already.");
    ApiRequestResetPassword reset("tester01", "a@b.example", token);
    Expect(reset, "This server sends no mail: change the password while signed in.");
    ApiFindAccountFromEmail find("a@b.example");
    Expect(find, "No account has that e-mail address.");

    // Tried before the real change: afterwards the first password would be wrong too, and the
    // refusal would prove less. The change that follows also shows that the failed try left the
    // password alone.
    ApiResetPassword wrongOld("password124", "newpassword1", token);
    Expect(wrongOld, "The current password is wrong.");
    ApiResetPassword change("password123", "newpassword1", token);
    Expect(change);
    EXPECT_NE(user->Token, token);  // the new token replaces the old one
    // A sign-in with the new password shows that the server kept it, and gives the token the
    // deletion needs.
    ApiGetToken withNew("tester01", "newpassword1");
    Expect(withNew);
    ASSERT_TRUE(withNew.Token);

    ApiDeleteUser remove(*withNew.Token);  // each sign-in's token replaces the one before
    Expect(remove);
    // The same ID and password worked a moment ago, so the deletion is what makes them fail.
    ApiGetToken gone("tester01", "newpassword1");
    Expect(gone, "The ID or the password is wrong.");
}

}  // namespace
