/*
 * Checks the requests that create and delete a user's item by giving ExpectShapes a factory for
 * each and the request it must produce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "net/developer/ApiUserItemCreate.h"
#include "net/developer/ApiUserItemDelete.h"
#include "net/ApiTestKit.h"

namespace {

using namespace Tonvale::Api;

class DeveloperRequests : public apitest::ApiTest {};

TEST_F(DeveloperRequests, ItemToolRequestsPostTheItemIdWithTheToken) {
    // The id 12 goes into the path, and only create carries a field, the amount 3 as text.
    ExpectShapes({
        {"create", [] { return std::make_unique<ApiUserItemCreate>(int64_t{12}, 3, "tok"); }, "POST", "/api/useritem/create/12",
         {{"amount", "3"}}, "tok", 30},
        {"delete", [] { return std::make_unique<ApiUserItemDelete>(int64_t{12}, "tok"); }, "POST", "/api/useritem/delete/12",
         {}, "tok", 30},
    });
}

}  // namespace
