/*
 * Checks the editor's requests at the level of the wire: the method, path, fields and body they
 * send, and what their replies leave in the request object. Table tests hand ready-made requests
 * to ExpectShapes; the others script the server, run a request and inspect its members or what the
 * server recorded. Run returns true for a 500 reply as well, so it says only that the request
 * ended, and success has to be read from the members. Bodies are compared as exact strings, which
 * makes the order of the properties part of the contract. Track and chart updates fetch catalogue
 * data again after a success, and Paths shows that in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/ApiTestKit.h"
#include "net/developer/ApiArtistRequests.h"
#include "net/developer/ApiCatalogueEditRequests.h"
#include "net/developer/ApiGenreRequests.h"
#include "net/developer/ApiUploadFile.h"
#include "net/developer/EditorRecordJson.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;
using nlohmann::json;

// Turns the node into text and parses it again, because records are built from a JsonDocument's
// root and not from a nlohmann value. The document ends with this function, so T must not keep
// references into it.
template <class T>
T RecordOf(const json& node) {
    const auto document = Tonvale::Models::JsonDocument::Parse(node.dump());
    return T(document->Root());
}

// Writes below the test folder and returns the full path. A failed write fails the test, but the
// path is returned all the same.
std::string WriteFile(const std::string& name, const std::string& content) {
    const std::string path = tests::TestFolders::Root() + "/" + name;
    EXPECT_TRUE(platform::Files::WriteAllBytes(path, platform::AsBytes(content)).IsOk());
    return path;
}

class EditorRequests : public apitest::ApiTest {
protected:
    // One "METHOD path" entry for each recorded request, in order of arrival. The query is not
    // part of it.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.Method + " " + request.Path);
        return paths;
    }
};

TEST_F(EditorRequests, FormRequestsSendTheirFieldsAndTheToken) {
    // 64-bit values travel as plain decimal text: -7 gives "/api/artist/-7", -1 stays "-1" as
    // packID, and the price 9000000000 exceeds 32 bits, so a narrowing conversion on the way would
    // show.
    ExpectShapes({
        {"artist list", Make<ApiArtistGetList>(std::string("tok")), "GET", "/api/artist", {}, "tok", 30},
        {"artist", Make<ApiArtistGet>(int64_t{-7}, std::string("tok")), "GET", "/api/artist/-7", {}, "tok", 30},
        {"artist add", Make<ApiArtistAdd>(std::string("Aria & Co"), std::string("tok")), "POST", "/api/artist/create",
         {{"name", "Aria & Co"}}, "tok", 30},
        {"genres", Make<ApiGenreGetList>(std::string("tok")), "GET", "/api/track/genre", {}, "tok", 30},
        {"track genres", Make<ApiTrackGenreGetList>(int64_t{12}, std::string("tok")), "GET", "/api/track/12/genre", {}, "tok", 30},
        {"track", Make<ApiTrackGet>(int64_t{12}, std::string("tok")), "GET", "/api/track/12", {}, "tok", 30},
        {"track add", Make<ApiTrackAdd>(std::string("Song"), int64_t{3}, int64_t{-1}, std::string("tok")), "POST", "/api/track/create",
         {{"title", "Song"}, {"artistID", "3"}, {"packID", "-1"}}, "tok", 30},
        {"track delete", Make<ApiTrackDelete>(int64_t{12}, std::string("tok")), "POST", "/api/track/delete/12", {}, "tok", 30},
        {"pack", Make<ApiPackGet>(int64_t{4}, std::string("tok")), "GET", "/api/pack/4", {}, "tok", 30},
        // The token comes before the price.
        {"pack add", Make<ApiPackAdd>(std::string("Pack"), std::string("Lyra"), std::string("tok"), int64_t{9000000000}), "POST",
         "/api/pack/create", {{"title", "Pack"}, {"constellationName", "Lyra"}, {"price", "9000000000"}}, "tok", 30},
    });
}

TEST_F(EditorRequests, AnEmptyArtistListIsAnEmptyListAndAMissingOneIsUnset) {
    server.On("GET", "/api/artist", apitest::Reply({{"artists", json::array()}}));
    ApiArtistGetList empty("tok");
    ASSERT_TRUE(Run(empty));
    // The optional tells "no artists" from "no answer": an empty array sets it to an empty list.
    ASSERT_TRUE(empty.Artists.has_value());
    EXPECT_TRUE(empty.Artists->empty());

    server.On("GET", "/api/artist", apitest::Reply({{"artists", {{{"pk", 2}, {"name", "B"}}, {{"pk", 1}, {"name", "A"}}}}}));
    ApiArtistGetList two("tok");
    ASSERT_TRUE(Run(two));
    ASSERT_TRUE(two.Artists.has_value());
    ASSERT_EQ(two.Artists->size(), 2u);
    EXPECT_EQ((*two.Artists)[0].ArtistID(), 2);  // reply order
    EXPECT_EQ((*two.Artists)[1].Name, "A");

    // The first reply lacks the key. The second has a valid body but status 500, so the body alone
    // is not enough. Both leave the list unset.
    for (const auto& reply : {apitest::Reply(json::object()), apitest::Reply({{"artists", json::array()}}, 500)}) {
        server.On("GET", "/api/artist", reply);
        ApiArtistGetList failed("tok");
        ASSERT_TRUE(Run(failed));
        EXPECT_FALSE(failed.Artists.has_value());
    }
}

TEST_F(EditorRequests, GenreRepliesAreBareArraysOfBytes) {
    struct Case {
        const char* body;
        int status;
        // Without a value, the request must leave GenreIDs unset.
        std::optional<std::vector<uint8_t>> expected;
    };
    // A single bad element rejects the reply: 256 and -1 lie just outside a byte, 1.5 is no
    // integer and "1" is a string. An array wrapped in an object is refused too, and a good array
    // does not count with status 500.
    const Case cases[] = {
        {"[]", 200, std::vector<uint8_t>{}},
        {"[3, 0, 255]", 200, std::vector<uint8_t>{3, 0, 255}},
        {"[256]", 200, std::nullopt},
        {"[-1]", 200, std::nullopt},
        {"[1.5]", 200, std::nullopt},
        {"[\"1\"]", 200, std::nullopt},
        {"{\"data\": [1]}", 200, std::nullopt},
        {"[1]", 500, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + std::string(" ") + std::to_string(c.status));
        // The same reply serves both endpoints, so the list of all genres and that of one track
        // are held to the same rules.
        tests::ScriptedReply reply{c.status, c.body, "application/json"};
        server.On("GET", "/api/track/genre", reply);
        server.On("GET", "/api/track/9/genre", reply);
        ApiGenreGetList all("tok");
        ApiTrackGenreGetList ofTrack(9, "tok");
        ASSERT_TRUE(Run(all));
        ASSERT_TRUE(Run(ofTrack));
        EXPECT_EQ(all.GenreIDs, c.expected);
        EXPECT_EQ(ofTrack.GenreIDs, c.expected);
    }
}

TEST_F(EditorRequests, AGenreAssignmentSendsOneByteAGenreAlsoWhenThereIsNone) {
    server.On("POST", "/api/track/5/genre", apitest::Reply(json::object()));
    // The second list has a zero byte, the highest byte value and a duplicate; all four must
    // arrive unchanged and in order.
    for (const std::vector<uint8_t>& ids : {std::vector<uint8_t>{}, std::vector<uint8_t>{7, 0, 255, 7}}) {
        ApiTrackGenreSetList request(5, ids, "tok");
        ASSERT_TRUE(Run(request));
        const tests::RecordedRequest sent = server.LastRequest();
        EXPECT_EQ(sent.Path, "/api/track/5/genre");
        const tests::RecordedPart* part = sent.Part("genreIDs");
        // The part must be there for the empty list too, with no data in it; otherwise clearing a
        // track's genres would send nothing to say so.
        ASSERT_NE(part, nullptr);
        // Building the string from iterators keeps the zero byte, where a C string would end after
        // the 7.
        EXPECT_EQ(part->Data, std::string(ids.begin(), ids.end()));
    }
}

TEST_F(EditorRequests, RecordRepliesReadTheirKeyAndLeaveTheResultUnsetWithoutIt) {
    server.On("GET", "/api/artist/3", apitest::Reply({{"artist", {{"pk", 3}, {"name", "Cielo"}}}}));
    server.On("GET", "/api/track/8", apitest::Reply({{"track", tests::nodes::Track({{"pk", 8}, {"title", "Eight"}})}}));
    server.On("GET", "/api/pack/2", apitest::Reply({{"pack", tests::nodes::Pack({{"pk", 2}, {"title", "Two"}})}}));
    ApiArtistGet artist(3, "tok");
    ApiTrackGet track(8, "tok");
    ApiPackGet pack(2, "tok");
    ASSERT_TRUE(Run(artist));
    ASSERT_TRUE(Run(track));
    ASSERT_TRUE(Run(pack));
    // Dereferencing an unset optional is undefined, so all three are asserted before their fields
    // are read.
    ASSERT_TRUE(artist.Artist && track.Track && pack.Pack);
    EXPECT_EQ(artist.Artist->Name, "Cielo");
    EXPECT_EQ(track.Track->Title, "Eight");
    EXPECT_EQ(pack.Pack->packTitle, "Two");

    // A key that is present but holds a string instead of a record counts the same as a missing
    // key: the result stays unset and the request still ends normally.
    server.On("GET", "/api/track/8", apitest::Reply({{"track", "not a record"}}));
    server.On("GET", "/api/pack/2", apitest::Reply(json::object()));
    ApiTrackGet badTrack(8, "tok");
    ApiPackGet noPack(2, "tok");
    ASSERT_TRUE(Run(badTrack));
    ASSERT_TRUE(Run(noPack));
    EXPECT_FALSE(badTrack.Track.has_value());
    EXPECT_FALSE(noPack.Pack.has_value());
}

TEST_F(EditorRequests, ATrackUpdateRefreshesTracksThenChartsAndAFailedOneNeither) {
    // The refresh stores its tracks in the global user, which the end of this test reads.
    SignedInUser();
    server.On("GET", "/api/track", apitest::Reply({{"tracks", {tests::nodes::Track({{"pk", 5}, {"title", "New name"}})}}}));
    server.On("GET", "/api/map", apitest::Reply({{"maps", {tests::nodes::Map({{"pk", 50}, {"TrackPk", 5}})}}}));
    Tonvale::Models::Track track = RecordOf<Tonvale::Models::Track>(tests::nodes::Track({{"pk", 5}, {"title", "New name"}}));

    // The failing case comes first: after a 500 only the POST itself may have been sent, with no
    // refresh behind it.
    server.On("POST", "/api/track/update/5", apitest::Reply(json::object(), 500));
    ApiTrackSet failed(track, "tok");
    ASSERT_TRUE(Run(failed));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"POST /api/track/update/5"}));

    // Drops the POST recorded above, so that Paths and Requests()[0] start with the second update.
    server.ClearRequests();
    server.On("POST", "/api/track/update/5", apitest::Reply(json::object()));
    ApiTrackSet request(track, "tok");
    ASSERT_TRUE(Run(request));
    // The charts are fetched after the tracks, and both only after the update has succeeded.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"POST /api/track/update/5", "GET /api/track", "GET /api/map"}));
    ASSERT_TRUE(Tonvale::Global::User()->Tracks);
    EXPECT_EQ(Tonvale::Global::User()->Tracks->at(0).Title, "New name");
    // rfind with position 0 is a prefix test, so a charset after the media type is allowed.
    EXPECT_EQ(server.Requests()[0].Header("Content-Type").rfind("application/json", 0), 0u);
}

TEST_F(EditorRequests, TheTrackBodyHasEveryPropertyInOrderAndANullArtistWhenItHasNone) {
    // Only some members are set, so the expected text also fixes how the untouched ones are
    // written: DurationSeconds as 0 and the file names as "".
    Tonvale::Models::Track track;
    track.TrackID = 5;
    track.TrackItemKey = "track.five";
    track.Title = "Five \"quoted\"";
    track.PackID = 2;
    track.State = Tonvale::Models::StateType::RELEASED_ADDITIONAL_BUY;
    track.StageNum = 3;
    track.Duration = "2:05";
    track.Column = {"new", "bms"};
    // Both expectations share this part, because they differ only in Artist, which is written
    // before it. State is written as a number, and DurationSeconds stays 0 although Duration says
    // "2:05".
    const std::string tail =
        "\"PackID\":2,\"DurationSeconds\":0,\"State\":2,\"IsRelease\":true,\"StageNum\":3,\"ThumbnailFileName\":\"\","
        "\"CoverFileName\":\"\",\"AudioFileName\":\"\",\"AudioPreviewFileName\":\"\",\"MidiFileName\":\"\",\"Duration\":\"2:05\","
        "\"Column\":[\"new\",\"bms\"]}";
    // Without an artist the property is kept and written as null, not left out.
    EXPECT_EQ(TrackJson(track), "{\"TrackID\":5,\"TrackItemKey\":\"track.five\",\"Title\":\"Five \\\"quoted\\\"\",\"Artist\":null," + tail);
    track.Artist = Tonvale::Models::Artist(9, "Nine");
    EXPECT_EQ(TrackJson(track), "{\"TrackID\":5,\"TrackItemKey\":\"track.five\",\"Title\":\"Five \\\"quoted\\\"\","
                                "\"Artist\":{\"ArtistID\":9,\"Name\":\"Nine\"}," + tail);

    // The 500 stops the request before its refreshes, for which this test scripts no replies. The
    // recorded body is still the one that was sent.
    server.On("POST", "/api/track/update/5", apitest::Reply(json::object(), 500));
    ApiTrackSet request(track, "tok");
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(server.LastRequest().Body, TrackJson(track));
}

TEST_F(EditorRequests, ThePackBodyKeepsTheStoredTitleOfAMembershipPack) {
    // The node covers the special cases: a null item key, which must stay null and not become "",
    // and a date without fractions, which is written back with seven decimals.
    const auto pack = RecordOf<Tonvale::Models::Pack>(tests::nodes::Pack(
        {{"pk", 4}, {"title", "Members' songs"}, {"category", 4}, {"state", 3}, {"packItemKey", nullptr}, {"releaseDate", "2024-03-05T06:07:08Z"},
         {"order", 2}, {"packLabelColor", "#FFAA00"}, {"iconAtlasPositionID", 6}}));
    EXPECT_EQ(PackJson(pack),
              "{\"PackID\":4,\"Title\":\"Members' songs\",\"PackItemKey\":null,\"IsReleased\":true,\"State\":3,\"PackCategory\":4,"
              "\"PackFilterCategory\":\"normal\",\"Order\":2,\"PackLabelColor\":\"#FFAA00\",\"ReleaseDate\":\"2024-03-05T06:07:08.0000000Z\","
              "\"IconAtlasPositionID\":6}");
    server.On("POST", "/api/pack/update/4", apitest::Reply(json::object()));
    ApiPackSet request(pack, "tok");
    ASSERT_TRUE(Run(request));
    // The request must send exactly what PackJson gives, so the string checked above holds for the
    // wire as well.
    EXPECT_EQ(server.LastRequest().Body, PackJson(pack));
}

TEST_F(EditorRequests, TheChartAndArtistBodiesAndTheChartUpdatesRefresh) {
    SignedInUser();
    const auto map = RecordOf<Tonvale::Models::Map>(tests::nodes::Map({{"pk", 50}, {"TrackPk", 5}, {"mode", 3}, {"difficulty", 12},
                                                                        {"mapItemKey", "map.50"}, {"state", 1}, {"isSpeedChange", true}}));
    EXPECT_EQ(MapJson(map), "{\"MapID\":50,\"MapFileName\":\"chart.bytes\",\"MapItemKey\":\"map.50\",\"TrackID\":5,\"Mode\":3,\"Difficulty\":12,"
                            "\"IsSpeedChange\":true,\"State\":1,\"IsRelease\":true,\"IsDarkMoonChart\":false}");
    EXPECT_EQ(ArtistJson(Tonvale::Models::Artist(-2, "이름")), "{\"ArtistID\":-2,\"Name\":\"이름\"}");

    server.On("POST", "/api/map/update/50", apitest::Reply(json::object()));
    // An empty chart list will do, as only the fact and the order of the refresh are checked.
    server.On("GET", "/api/map", apitest::Reply({{"maps", json::array()}}));
    server.On("POST", "/api/artist/update/-2", apitest::Reply(json::object()));
    ApiMapSet chart(map, "tok");
    ApiArtistSet artist(Tonvale::Models::Artist(-2, "이름"), "tok");
    ASSERT_TRUE(Run(chart));
    ASSERT_TRUE(Run(artist));
    // A chart update fetches the charts but not the tracks, and an artist update fetches nothing.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"POST /api/map/update/50", "GET /api/map", "POST /api/artist/update/-2"}));
    EXPECT_EQ(server.LastRequest().Body, ArtistJson(Tonvale::Models::Artist(-2, "이름")));
}

TEST_F(EditorRequests, UploadsPostTheFileAsDataAndEncodeEachPathSegment) {
    // The length is given because the text holds a zero byte: 5 characters, the zero and 6 more
    // make 12. Without it the string would end after the line break.
    const std::string text = WriteFile("editor-upload.txt", std::string("line\n\0binary", 12));
    const std::string empty = WriteFile("editor-empty.txt", "");
    // The scripted path is the decoded one, while the request's Url carries the encoded form.
    server.On("POST", "/api/file/asset/text/k/a b?.txt", apitest::Reply(json::object()));
    server.On("POST", "/api/file/asset/bundle/Android/empty.bundle", apitest::Reply(json::object()));

    ApiUploadTextFile upload("k", "a b?.txt", text, "tok");
    // The file is read in the constructor, so a read failure is known before the request is run.
    EXPECT_FALSE(upload.ReadFailure.has_value());
    // The space becomes %20 and the question mark %3F.
    EXPECT_NE(upload.Url.find("/api/file/asset/text/k/a%20b%3F.txt"), std::string::npos) << upload.Url;
    ASSERT_TRUE(Run(upload));
    ASSERT_TRUE(upload.Response->IsSucceed);
    tests::RecordedRequest sent = server.LastRequest();
    EXPECT_EQ(sent.Path, "/api/file/asset/text/k/a b?.txt");
    // A bare question mark would have cut the path at "a b" and moved ".txt" into the query.
    EXPECT_EQ(sent.Query, "");
    ASSERT_NE(sent.Part("data"), nullptr);
    EXPECT_EQ(sent.Part("data")->Data, std::string("line\n\0binary", 12));

    ApiUploadAOSBundleFile zero("empty.bundle", empty, "tok");
    ASSERT_TRUE(Run(zero));
    sent = server.LastRequest();
    ASSERT_NE(sent.Part("data"), nullptr);
    // An empty file still has its data part, with length zero.
    EXPECT_EQ(sent.Part("data")->Data, "");

    // A missing file does not throw; it is reported in ReadFailure, and the request is not run
    // here.
    ApiUploadCoverFile missing(3, tests::TestFolders::Root() + "/no-such-cover.png", "tok");
    EXPECT_TRUE(missing.ReadFailure.has_value());
}

TEST_F(EditorRequests, EachUploadHasItsPath) {
    // The uploads read their file when they are built, so it has to exist although only the shapes
    // are compared.
    const std::string file = WriteFile("editor-asset.bin", "x");
    // Track files are addressed by track key and the icon by pack key, but the sprite by its file
    // name. The chart takes its bytes directly instead of a path, so no file is read for it.
    ExpectShapes({
        {"cover", Make<ApiUploadCoverFile>(int64_t{3}, file, std::string("tok")), "POST", "/api/file/track/cov/3", {}, "tok", 30},
        {"audio", Make<ApiUploadMp3File>(int64_t{3}, file, std::string("tok")), "POST", "/api/file/track/aud/3", {}, "tok", 30},
        {"preview", Make<ApiUploadPreviewFile>(int64_t{3}, file, std::string("tok")), "POST", "/api/file/track/aud/preview/3", {}, "tok", 30},
        {"midi", Make<ApiUploadMidiFile>(int64_t{3}, file, std::string("tok")), "POST", "/api/file/track/midi/3", {}, "tok", 30},
        {"icon", Make<ApiUploadIconFile>(int64_t{4}, file, std::string("tok")), "POST", "/api/file/pack/icon/4", {}, "tok", 30},
        {"sprite", Make<ApiUploadPackAssetFile>(std::string("pack_4.png"), file, std::string("tok")), "POST", "/api/file/asset/sprite/pack_4.png",
         {}, "tok", 30},
        {"chart", Make<ApiUploadTrackMapBinary>(int64_t{50}, platform::Bytes{1, 2}, std::string("tok")), "POST", "/api/file/map/50", {}, "tok", 30},
    });
}

}  // namespace
