#include "net/social/ApiGetMultiPlayRooms.h"

#include <utility>

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetMultiPlayRooms::ApiGetMultiPlayRooms(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetMultiPlayRooms::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    std::vector<Models::MultiPlayRoom> rooms;
    // The index breaks ties in the popup's order, so it counts the reply's order from 0.
    int32_t index = 0;
    const Models::JsonReader list = data.Child("rooms");
    for (const Models::JsonReader& room : list.Each()) {
        rooms.push_back(Models::JsonReader::Scoped("rooms", [&] { return Models::MultiPlayRoom(room, index); }));
        ++index;
    }
    MultiPlayRooms = std::move(rooms);
}

}  // namespace Tonvale::Api
