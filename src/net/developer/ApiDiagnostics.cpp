/*
 * Runs two diagnostic gets whose outcome goes to the log. One logs its own number when its reply
 * succeeds; the other unzips a text and compares it with the plain copy in the same reply.
 */
#include "net/developer/ApiDiagnostics.h"

#include "engine/base/Format.h"
#include "frame/data/StringCompressionHelper.h"
#include "frame/util/Log.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "platform/Base64.h"

namespace Tonvale::Api {

// An empty token is turned into no token at all, so the test can also run without one.
ApiLossTest::ApiLossTest(int32_t testNum, int32_t number, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, testNum, number)), token.empty() ? std::nullopt : std::optional<std::string>(token),
                    TimeoutSeconds, false),
      TestNum(testNum),
      Num(number) {}

engine::Task<void> ApiLossTest::Finished() {
    if (Response->IsSucceed) Log::Debug(std::to_string(Num));
    co_return;
}

ApiGZipTest::ApiGZipTest() : WebRequestGet(ApiUrl(URL), std::nullopt, TimeoutSeconds, false) {}

engine::Task<void> ApiGZipTest::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const std::string original = data.OptionalText("testoriginal").value_or(std::string());
    const std::string encoded = data.OptionalText("testgzip").value_or(std::string());
    // Released is set only when both the decoding and the unzipping succeed.
    if (auto bytes = platform::Base64::Decode(encoded))
        if (auto text = StringCompressionHelper::Unzip(bytes.Value())) Released = text.Value();
    const std::string released = Released.value_or(std::string());
    // Released must be set as well: otherwise a failed unzip, read as empty text, would match an
    // empty original.
    IsSame = Released && original == released;
    Log::Error("ori : " + original);
    Log::Error("gzip : " + encoded);
    Log::Error("release : " + released);
    Log::Error(IsSame ? "True" : "False");
}

}  // namespace Tonvale::Api
