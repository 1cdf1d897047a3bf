// The stand-in server's content-editor requests, sent by the client's own request classes: artists,
// genres, track, pack and chart updates and an upload.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/developer/ApiArtistRequests.h"
#include "net/developer/ApiCatalogueEditRequests.h"
#include "net/developer/ApiGenreRequests.h"
#include "net/developer/ApiUploadFile.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "server/StandInServerTestKit.h"
#include "support/TestFolders.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

// The edits go through request objects, and the results are checked in two places: by reading the
// entry back from the server, and in `user`, whose catalogue is replaced by the replies to
// updates. Entries taken from `user` are therefore copied before an update is sent.
class StandInEditorTest : public StandInServerTest {
protected:
    // The developer tools are a super account's.
    void SetUp() override {
        // Has to precede the base SetUp, which runs with these arguments.
        serverArguments = {"--super-accounts", "tester01"};
        StandInServerTest::SetUp();
        // Stops here when the base SetUp failed fatally, since signing up needs what it prepares.
        if (HasFatalFailure()) return;
        token = SignUp();
        SignInWithInitialInfo(token, user);
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInEditorTest, AnArtistIsAddedAndRenamedAndTheRenameReachesItsTracks) {
    ApiArtistGetList before(token);
    Expect(before);
    ASSERT_TRUE(before.Artists && !before.Artists->empty());
    ApiArtistAdd add("Cielo", token);
    Expect(add);
    // Spaces alone count as empty. The size check below expects one more artist than before, so it
    // also shows that this refused request added nothing.
    ApiArtistAdd blank("   ", token);
    Expect(blank, "The artist's name must not be empty.");
    ApiArtistGetList after(token);
    Expect(after);
    ASSERT_EQ(after.Artists->size(), before.Artists->size() + 1);
    EXPECT_EQ(after.Artists->back().Name, "Cielo");

    const Tonvale::Models::Artist first = before.Artists->front();
    // The ID stays the same and only the name differs, so this renames the existing artist.
    ApiArtistSet rename(Tonvale::Models::Artist(first.ArtistID(), "Renamed"), token);
    Expect(rename);
    ApiArtistGet looked(first.ArtistID(), token);
    Expect(looked);
    ASSERT_TRUE(looked.Artist);
    EXPECT_EQ(looked.Artist->Name, "Renamed");
    // The track update refreshes the catalogue, which carries the new name.
    Tonvale::Models::Track track = user->Tracks->front();
    ApiTrackSet update(track, token);
    Expect(update);
    // Tracks are matched by artist ID, as the name is the very thing that changed.
    for (const Tonvale::Models::Track& entry : *user->Tracks)
        if (entry.Artist.ArtistID() == first.ArtistID()) {
            EXPECT_EQ(entry.Artist.Name, "Renamed");
        }
}

TEST_F(StandInEditorTest, ATracksGenresAreSetAndReadBack) {
    ApiGenreGetList genres(token);
    Expect(genres);
    // Three are needed because the choice below indexes entries 0 and 2.
    ASSERT_TRUE(genres.GenreIDs && genres.GenreIDs->size() >= 3);
    const int64_t trackID = user->Tracks->front().TrackID;
    // Third entry first, then the first: from a list a, b, c this sends c, a. The comparison after
    // the read back therefore also fails if the order is not kept.
    const std::vector<uint8_t> chosen{(*genres.GenreIDs)[2], (*genres.GenreIDs)[0]};
    ApiTrackGenreSetList set(trackID, chosen, token);
    Expect(set);
    ApiTrackGenreGetList read(trackID, token);
    Expect(read);
    EXPECT_EQ(read.GenreIDs, chosen);
    // Genre IDs are single bytes, so the unknown one has to fit in 0 to 255.
    ApiTrackGenreSetList unknown(trackID, {200}, token);
    Expect(unknown, "There is no such genre.");
}

TEST_F(StandInEditorTest, TrackPackAndChartUpdatesChangeTheCatalogue) {
    // Editing a copy leaves `user` untouched, so the new title can only get there through a reply.
    Tonvale::Models::Track track = user->Tracks->front();
    track.Title = "Edited title";
    ApiTrackSet setTrack(track, token);
    Expect(setTrack);
    ApiTrackGet readTrack(track.TrackID, token);
    Expect(readTrack);
    ASSERT_TRUE(readTrack.Track);
    EXPECT_EQ(readTrack.Track->Title, "Edited title");
    // Looks in the account's catalogue as well as the single track read above; the pointer is null
    // when no title matches.
    EXPECT_TRUE(Tonvale::FirstOf(user->Tracks, [](const Tonvale::Models::Track& entry) { return entry.Title == "Edited title"; }));

    ApiPackGet readPack(user->Packs->front().PackID, token);
    Expect(readPack);
    ASSERT_TRUE(readPack.Pack);
    // The pack is read first and sent back with only its title changed, so its other fields keep
    // the values the server gave.
    Tonvale::Models::Pack pack = *readPack.Pack;
    pack.packTitle = "Edited pack";
    ApiPackSet setPack(pack, token);
    Expect(setPack);
    ApiPackGet again(pack.PackID, token);
    Expect(again);
    EXPECT_EQ(again.Pack->packTitle, "Edited pack");

    // A copy: the update replaces the collection.
    const Tonvale::Models::Map map = user->Maps->front();
    ApiMapSet setMap(map, token);
    Expect(setMap);
    // Three arbitrary bytes are enough: the test checks that the upload is accepted, not that the
    // chart can be played.
    ApiUploadTrackMapBinary chart(map.MapID(), platform::Bytes{1, 2, 3}, token);
    Expect(chart);
}

TEST_F(StandInEditorTest, AFileIsUploadedUnderAnEncodedName) {
    const std::string path = tests::TestFolders::Root() + "/editor-server-upload.txt";
    ASSERT_TRUE(platform::Files::WriteAllBytes(path, platform::AsBytes("text asset")).IsOk());
    // The space and the question mark cannot stand unencoded in a URL's path or query value. The
    // name is also independent of the local file's name, which only says where to read the bytes.
    ApiUploadTextFile upload("patch", "notes v2?.txt", path, token);
    Expect(upload);
    // Reuses the text file, so acceptance here does not depend on the bytes being an image.
    ApiUploadCoverFile cover(user->Tracks->front().TrackID, path, token);
    Expect(cover);
}

}  // namespace
