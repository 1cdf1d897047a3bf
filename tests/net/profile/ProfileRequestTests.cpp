#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/profile/ApiAstralRatingHide.h"
#include "net/profile/ApiAstralRatingOff.h"
#include "net/profile/ApiAstralRatingOn.h"
#include "net/profile/ApiAstralRatingShow.h"
#include "net/profile/ApiGetPackIconAtlas.h"
#include "net/profile/ApiGetUserPlayDeco.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "net/profile/ApiRefreshUserData.h"
#include "net/profile/ApiUpdateUserPlayDeco.h"
#include "net/profile/ApiUpdateUserPlaySkin.h"
#include "net/profile/ApiUserPlaySkinGet.h"
#include "net/profile/ApiUserProfileGet.h"
#include "net/profile/ApiUserProfilePublicrangeChage.h"
#include "net/profile/ApiUserProfileSet.h"
#include "platform/Files.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using Tonvale::Models::ProfileItemType;
using namespace Tonvale::Api;

template <class T, class... Args>
std::function<std::unique_ptr<VodiVoza::WebRequest>()> MakeProfileRequest(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

Tonvale::Models::PlaySkinInfo NinePartKeys() {
    Tonvale::Models::PlaySkinInfo info;
    info.PlaySkinNoteKey = "note.a";
    info.PlaySkinBackgroundKey = "background.a";
    info.PlaySkinScouterKey = "scouter.a";
    info.PlaySkinComboJudgeKey = "combojudge.a";
    info.PlaySkinGearKey = "gear.a";
    info.PlaySkinPulseEffectKey = "pulse.a";
    info.PlaySkinOffsetSignKey = "offset.a";
    info.PlaySkinSpeedChangeMarkerKey = "speed.a";
    info.PlaySkinHitEffectKey = "hit.a";
    return info;
}

// A stored preset as the server sends it.
nlohmann::json PlaySkinNode(int preset) {
    nlohmann::json node = {{"presetNumber", preset}};
    for (const char* key : {"noteItemKey", "backgroundItemKey", "scouterItemKey", "comboJudgeItemKey", "gearItemKey",
                            "pulseEffectItemKey", "offsetSignItemKey", "speedChangeMarkerItemKey", "hitEffectItemKey"})
        node[key] = std::string(key) + "." + std::to_string(preset);
    return node;
}

class ProfileRequests : public apitest::ApiTest {};

TEST_F(ProfileRequests, PathsMethodsFieldsTokensAndTimeouts) {
    const std::string token = "tok";
    ExpectShapes({
        {"refresh", MakeProfileRequest<ApiRefreshUserData>(token), "GET", "/api/refreshUserData", {}, "tok", 30},
        {"best records", MakeProfileRequest<ApiMapRecordGetList>(token), "GET", "/api/bestrecord", {}, "tok", 30},
        {"rating on", MakeProfileRequest<ApiAstralRatingOn>(token), "POST", "/api/astralrating/on", {}, "tok", 30},
        {"rating off", MakeProfileRequest<ApiAstralRatingOff>(token), "POST", "/api/astralrating/off", {}, "tok", 30},
        {"show thumb", MakeProfileRequest<ApiAstralRatingShow>(true, token), "POST", "/api/astralrating/show/1", {}, "tok", 30},
        {"hide multi", MakeProfileRequest<ApiAstralRatingHide>(false, token), "POST", "/api/astralrating/hide/0", {}, "tok", 30},
        {"profile", MakeProfileRequest<ApiUserProfileGet>(int64_t{9007199254740993}, token), "GET",
         "/api/user/profile/9007199254740993", {}, "tok", 30},
        {"profile icon", MakeProfileRequest<ApiUserProfileSet>(ProfileItemType::PROFILE_ICON, std::string("icon.a"), token), "POST",
         "/api/user/profile/update/", {{"iconKey", "icon.a"}}, "tok", 30},
        {"profile title", MakeProfileRequest<ApiUserProfileSet>(ProfileItemType::PROFILE_TITLE, std::string("title.a"), token),
         "POST", "/api/user/profile/update/", {{"titleKey", "title.a"}}, "tok", 30},
        {"profile border", MakeProfileRequest<ApiUserProfileSet>(ProfileItemType::PROFILE_BORDER, std::string("border.a"), token),
         "POST", "/api/user/profile/update/", {{"iconBorderKey", "border.a"}}, "tok", 30},
        {"profile background",
         MakeProfileRequest<ApiUserProfileSet>(ProfileItemType::PROFILE_BACKGROUND, std::string("background.a"), token), "POST",
         "/api/user/profile/update/", {{"backgroundKey", "background.a"}}, "tok", 30},
        {"profile character",
         MakeProfileRequest<ApiUserProfileSet>(ProfileItemType::PROFILE_CHARACTER, std::string("character.a"), token), "POST",
         "/api/user/profile/update/", {{"characterKey", "character.a"}}, "tok", 30},
        {"profile of an unknown type",
         MakeProfileRequest<ApiUserProfileSet>(static_cast<ProfileItemType>(9), std::string("x.a"), token), "POST",
         "/api/user/profile/update/", {{"error", "not type added to api user profile update"}}, "tok", 30},
        {"public range thumb", MakeProfileRequest<ApiUserProfilePublicrangeChage>(true, token), "POST",
         "/api/user/profile/publicrange/change", {{"isThumb", "1"}}, "tok", 30},
        {"public range multi", MakeProfileRequest<ApiUserProfilePublicrangeChage>(false, token), "POST",
         "/api/user/profile/publicrange/change", {{"isThumb", "0"}}, "tok", 30},
        {"play decorations", MakeProfileRequest<ApiGetUserPlayDeco>(token), "GET", "/api/userplaydeco", {}, "tok", 30},
        {"play decoration update", MakeProfileRequest<ApiUpdateUserPlayDeco>(std::string("[layout]"), int32_t{2}, token), "POST",
         "/api/userplaydeco/update/2", {{"playDecoPlaceData", "[layout]"}}, "tok", 30},
        {"play skins", MakeProfileRequest<ApiUserPlaySkinGet>(token), "GET", "/api/userplayskin", {}, "tok", 30},
        {"play skin update", MakeProfileRequest<ApiUpdateUserPlaySkin>(NinePartKeys(), int32_t{3}, token), "POST",
         "/api/userplayskin/update/3",
         {{"noteItemKey", "note.a"}, {"backgroundItemKey", "background.a"}, {"scouterItemKey", "scouter.a"},
          {"comboJudgeItemKey", "combojudge.a"}, {"gearItemKey", "gear.a"}, {"pulseEffectItemKey", "pulse.a"},
          {"offsetSignItemKey", "offset.a"}, {"speedChangeMarkerItemKey", "speed.a"}, {"hitEffectItemKey", "hit.a"}},
         "tok", 30},
    });
}

TEST_F(ProfileRequests, RatingRepliesChangeTheProfileInPlace) {
    struct Case {
        const char* name;
        nlohmann::json data;
        bool denyThumb;
        bool denyMulti;
    };
    const Case cases[] = {
        // A flag the reply leaves out counts as denied.
        {"no flags", nlohmann::json::object(), true, true},
        {"thumb 0, multi absent", {{"denyThumbRating", 0}}, false, true},
        {"both 1", {{"denyThumbRating", 1}, {"denyMultiRating", 1}}, true, true},
        {"thumb 1, multi 0", {{"denyThumbRating", 1}, {"denyMultiRating", 0}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = SignedInUser();
        const auto profile = user->Profile();
        server.On("POST", "/api/astralrating/off", Reply(c.data));
        ApiAstralRatingOff off("tok");
        ASSERT_TRUE(Run(off));
        EXPECT_EQ(user->Profile(), profile);
        EXPECT_EQ(profile->DenyThumbRating, c.denyThumb);
        EXPECT_EQ(profile->DenyMultiRating, c.denyMulti);
    }

    auto user = SignedInUser();
    const auto profile = user->Profile();
    profile->ShowMultiRating = true;
    server.On("POST", "/api/astralrating/show/1", Reply({{"showThumbRating", 1}, {"showMultiRating", 0}}));
    ApiAstralRatingShow show(true, "tok");
    ASSERT_TRUE(Run(show));
    EXPECT_TRUE(profile->ShowThumbRating);
    EXPECT_TRUE(profile->ShowMultiRating);  // only the thumb flag is the request's
    server.On("POST", "/api/astralrating/hide/0", Reply({{"showThumbRating", 1}, {"showMultiRating", 0}}));
    ApiAstralRatingHide hide(false, "tok");
    ASSERT_TRUE(Run(hide));
    EXPECT_FALSE(profile->ShowMultiRating);
    // A refused switch leaves the profile alone.
    server.On("POST", "/api/astralrating/on", Reply(nlohmann::json::object(), 500));
    ApiAstralRatingOn refused("tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(profile->DenyThumbRating);
    EXPECT_FALSE(profile->DenyMultiRating);
}

TEST_F(ProfileRequests, ListRepliesKeepReplyOrderAndFailWhole) {
    server.On("GET", "/api/bestrecord", Reply({{"bestRecords", {tests::nodes::ChallengeRecord({{"MapPk", 3}, {"score", 10}}),
                                                                tests::nodes::ChallengeRecord({{"MapPk", 1}, {"score", 20}})}}}));
    ApiMapRecordGetList records("tok");
    ASSERT_TRUE(Run(records));
    ASSERT_TRUE(records.MapRecords);
    ASSERT_EQ(records.MapRecords->size(), 2u);
    EXPECT_EQ(records.MapRecords->at(0).MapID, 3);
    EXPECT_EQ(records.MapRecords->at(1).MapID, 1);

    server.On("GET", "/api/bestrecord", Reply({{"records", nlohmann::json::array()}}));
    ApiMapRecordGetList missing("tok");
    ASSERT_TRUE(Run(missing));
    EXPECT_FALSE(missing.MapRecords);
    EXPECT_FALSE(missing.Response->IsSucceed);
    EXPECT_EQ(missing.Response->Message, NetworkError());

    server.On("GET", "/api/userplayskin", Reply({{"userPlaySkins", {PlaySkinNode(2), PlaySkinNode(1)}}}));
    ApiUserPlaySkinGet skins("tok");
    ASSERT_TRUE(Run(skins));
    ASSERT_TRUE(skins.UserPlaySkins);
    ASSERT_EQ(skins.UserPlaySkins->size(), 2u);
    EXPECT_EQ(skins.UserPlaySkins->at(0).Order, 2);
    EXPECT_EQ(skins.UserPlaySkins->at(1).PlaySkinInfo.PlaySkinHitEffectKey, "hitEffectItemKey.1");

    // One element that does not read fails the whole list.
    nlohmann::json broken = PlaySkinNode(3);
    broken.erase("gearItemKey");
    server.On("GET", "/api/userplayskin", Reply({{"userPlaySkins", {PlaySkinNode(1), broken}}}));
    ApiUserPlaySkinGet brokenSkins("tok");
    ASSERT_TRUE(Run(brokenSkins));
    EXPECT_FALSE(brokenSkins.UserPlaySkins);
    EXPECT_FALSE(brokenSkins.Response->IsSucceed);

    server.On("POST", "/api/userplayskin/update/3", Reply({{"userPlaySkin", PlaySkinNode(3)}}));
    ApiUpdateUserPlaySkin update(NinePartKeys(), 3, "tok");
    ASSERT_TRUE(Run(update));
    ASSERT_TRUE(update.UserPlaySkin);
    EXPECT_EQ(update.UserPlaySkin->Order, 3);

    server.On("POST", "/api/userplaydeco/update/1", Reply({{"userPlayDeco", tests::nodes::UserPlayDeco({})}}));
    ApiUpdateUserPlayDeco deco("[layout]", 1, "tok");
    ASSERT_TRUE(Run(deco));
    EXPECT_TRUE(deco.UserStickerInfo);

    server.On("GET", "/api/userplaydeco", Reply({{"userPlayDecos", nlohmann::json::array()}}));
    ApiGetUserPlayDeco decos("tok");
    ASSERT_TRUE(Run(decos));
    ASSERT_TRUE(decos.UserStickerInfoList);
    EXPECT_TRUE(decos.UserStickerInfoList->empty());

    server.On("GET", "/api/user/profile/5",
              Reply({{"userProfile", tests::nodes::UserProfile({{"UserPk", 5}, {"nickname", "Lumi"}})}}));
    ApiUserProfileGet profile(5, "tok");
    ASSERT_TRUE(Run(profile));
    ASSERT_TRUE(profile.UserProfile);
    EXPECT_EQ(profile.UserProfile->Nickname, "Lumi");
}

TEST_F(ProfileRequests, RefreshReplacesPurchasesAndMemberships) {
    auto user = SignedInUser();
    server.On("GET", "/api/refreshUserData",
              Reply({{"userProducts", {tests::nodes::UserProduct({{"ProductPk", 4}})}}, {"userMemberships", nlohmann::json::array()}}));
    ApiRefreshUserData refresh("tok");
    ASSERT_TRUE(Run(refresh));
    ASSERT_TRUE(user->UserProducts);
    ASSERT_EQ(user->UserProducts->size(), 1u);
    ASSERT_TRUE(user->UserMembershipRecords);
    EXPECT_TRUE(user->UserMembershipRecords->empty());

    // Purchases may be left out; memberships may not.
    server.On("GET", "/api/refreshUserData", Reply({{"userMemberships", nullptr}}));
    ApiRefreshUserData noProducts("tok");
    ASSERT_TRUE(Run(noProducts));
    EXPECT_TRUE(noProducts.Response->IsSucceed);
    EXPECT_TRUE(user->UserProducts->empty());

    server.On("GET", "/api/refreshUserData", Reply({{"userProducts", nlohmann::json::array()}}));
    ApiRefreshUserData noMemberships("tok");
    const auto kept = user->UserProducts;
    ASSERT_TRUE(Run(noMemberships));
    EXPECT_FALSE(noMemberships.Response->IsSucceed);
    EXPECT_EQ(user->UserProducts, kept);
}

TEST_F(ProfileRequests, ThePackIconAtlasComesFromTheContentHostWithoutTheToken) {
    tests::LoopbackHttpServer content;
    Tonvale::ServerHosts::Set(server.BaseUrl(), content.BaseUrl());
    const auto png = platform::Files::ReadAllBytes(std::string(TONVALE_CONTENT_DIR) + "/sprite/white.png");
    ASSERT_TRUE(png);
    content.On("GET", "/iconfiles/pack atlas.png", tests::ScriptedReply{200, std::string(png.Value().begin(), png.Value().end()), "image/png"});
    content.On("GET", "/iconfiles/broken.png", tests::ScriptedReply{200, "not an image", "image/png"});

    ApiGetPackIconAtlas atlas("pack atlas.png", std::string("tok"));
    ASSERT_TRUE(Run(atlas));
    ASSERT_EQ(content.RequestCount(), 1u);
    EXPECT_EQ(content.LastRequest().Path, "/iconfiles/pack atlas.png");
    EXPECT_FALSE(content.LastRequest().HasHeader("Custom-UserToken"));
    EXPECT_EQ(content.LastRequest().Header("Custom-Timeout"), "30");
    ASSERT_TRUE(atlas.Texture);
    EXPECT_GT(atlas.Texture->Width(), 0);

    ApiGetPackIconAtlas broken("broken.png", std::string("tok"));
    ASSERT_TRUE(Run(broken));
    EXPECT_FALSE(broken.Texture);
}

}  // namespace
