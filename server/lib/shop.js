// The shop's purchase. The sample catalogue sells nothing, so every purchase names a product that is not there.
"use strict";

const { ApiError } = require("./http");

function shopRoutes() {
    return [
        {
            method: "POST", path: "/api/buy/product/{product}", auth: true, handler: () => {
                throw new ApiError(404, "There is no such product.");
            },
        },
    ];
}

module.exports = { shopRoutes };
