/*
 * Downloads files from a loopback server and checks that usable bytes become a texture or clip
 * while undecodable or absent ones leave a null pointer. The coroutines send a GET, convert the
 * response and store the result through a pointer to a local of the test, so those locals must
 * outlive the tasks. All five downloads are started before the host is stepped, and their results
 * are checked together at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/render/Texture.h"
#include "fixtures/LoopbackHttpServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDownloads.h"
#include "platform/net/HttpRequest.h"
#include "support/TestFolders.h"

using namespace platform;

namespace {

engine::Task<void> DownloadImage(HttpClient* client, std::string url, std::shared_ptr<engine::Texture>* texture) {
    auto response = co_await client->Send(HttpRequest::Get(url));
    *texture = ToTexture(response, "cover");
}

engine::Task<void> Download(HttpClient* client, std::string url, std::shared_ptr<engine::AudioClip>* clip) {
    auto response = co_await client->Send(HttpRequest::Get(url));
    *clip = ToAudioClip(response, "downloaded");
}

TEST(HttpDownloads, BytesBecomeClipsAndTextures) {
    engine::Logger::SetSink([](engine::LogLevel, std::string_view) {});
    tests::LoopbackHttpServer server;
    server.ServeFolder("/audfiles", tests::TestFolders::Content() + "/sfx");
    // The status is 200, so a null clip here comes from the body and not from an HTTP error.
    server.On("GET", "/audfiles/broken.ogg", {200, "OggS but not really"});
    engine::TestHost host;
    HttpClient client;  // goes before the server, closing its kept-alive connections
    server.ServeFolder("/covfiles", tests::TestFolders::Content() + "/sprite");
    std::shared_ptr<engine::Texture> cover;
    std::shared_ptr<engine::Texture> notImage;
    engine::Run(DownloadImage(&client, server.Url("/covfiles/white.png"), &cover));
    engine::Run(DownloadImage(&client, server.Url("/audfiles/se_blank.ogg"), &notImage));

    std::shared_ptr<engine::AudioClip> good;
    std::shared_ptr<engine::AudioClip> broken;
    std::shared_ptr<engine::AudioClip> missing;
    engine::Run(Download(&client, server.Url("/audfiles/se_blank.ogg"), &good));
    engine::Run(Download(&client, server.Url("/audfiles/broken.ogg"), &broken));
    engine::Run(Download(&client, server.Url("/audfiles/none.ogg"), &missing));
    int32_t ended = 0;
    host.StepUntil(
        [&] {
            // A failed download leaves its pointer null, as it was before, so its end can't be
            // seen there; the request and active counts stand in for it. With the good clip stored
            // but one request still active the sum is 1 and the wait goes on.
            ended = (good ? 1 : 0) + (server.RequestCount() == 5 && client.ActiveCount() == 0 ? 1 : 0);
            if (ended == 2) return true;
            client.WaitForActivity(10);  // the server works in real time
            return false;
        },
        400);
    host.Step();
    ASSERT_TRUE(good);
    EXPECT_GT(good->Samples(), 0);
    EXPECT_FALSE(broken);
    EXPECT_FALSE(missing);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->Width(), 4);
    EXPECT_FALSE(notImage);
}

}  // namespace
