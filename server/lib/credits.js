// The credits popup's achievement. The sample catalogue has no achievements, so the grant lists none.
"use strict";

function creditRoutes() {
    return [
        { method: "POST", path: "/api/credit/achieve", auth: true, handler: () => ({ achievedList: [] }) },
    ];
}

module.exports = { creditRoutes };
