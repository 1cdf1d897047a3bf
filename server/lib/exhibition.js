// The exhibition kiosk's play-log upload. The upload password is a setting of this server
// (TONVALE_EXHIBITION_UPLOAD_PASSWORD); without it every upload is refused. The password is never logged.
"use strict";

const crypto = require("crypto");
const { ApiError } = require("./http");

const PASSWORD_LENGTH = 18;
const MAX_KEY_LENGTH = 64;

function samePassword(given, expected) {
    const a = Buffer.from(String(given), "utf8");
    const b = Buffer.from(expected, "utf8");
    return a.length === b.length && crypto.timingSafeEqual(a, b);
}

function exhibitionRoutes({ log, password = process.env.TONVALE_EXHIBITION_UPLOAD_PASSWORD || "" }) {
    // The uploads this run took, newest last: the exhibition key and the log text.
    const uploads = [];
    const register = ({ user, fields }) => {
        if (password.length !== PASSWORD_LENGTH) throw new ApiError(400, "The exhibition upload is not set up on this server.");
        if (typeof fields.pw !== "string" || !samePassword(fields.pw, password)) throw new ApiError(401, "The upload password is wrong.");
        const exhibition = fields.exhibition;
        if (typeof exhibition !== "string" || exhibition.length === 0 || exhibition.length > MAX_KEY_LENGTH)
            throw new ApiError(400, "The exhibition key is missing or too long.");
        const data = typeof fields.data === "string" ? fields.data : "";
        uploads.push({ exhibition, data, user: user.pk });
        const lines = data.length === 0 ? 0 : data.split("\n").length;
        log.info(`exhibition statistics: ${lines} lines for ${JSON.stringify(exhibition)}`);
        return {};
    };
    return [{ method: "POST", path: "/api/exhibitionstatisticregister", auth: true, handler: register }];
}

module.exports = { exhibitionRoutes };
