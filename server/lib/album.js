// The album mode's reading of the player's album records, its rankings, and the contents a player has
// opened. The sample catalogue has no albums, so the player holds no album record, none is ever unlocked
// and no album has a ranking.
"use strict";

const { ApiError } = require("./http");

// The contents a client can open: only the album mode's gate.
const CONTENT_KEYS = new Set(["contents_rezi_album"]);

function albumRoutes({ store }) {
    return [
        {
            method: "GET", path: "/api/album", auth: true, handler: () => ({ userAlbums: [], unlockedUserAlbums: [] }),
        },
        {
            method: "GET", path: "/api/album/ranking/{albumID}", auth: true, handler: () => { throw new ApiError(400, "There is no such album."); },
        },
        {
            method: "POST", path: "/api/user/contents/open", auth: true, handler: ({ user, fields }) => {
                const key = fields.openedContents;
                if (typeof key !== "string" || !CONTENT_KEYS.has(key)) throw new ApiError(400, "There is no such content.");
                const opened = Array.isArray(user.openedContents) ? user.openedContents : [];
                // Opening twice keeps one record, so a resend changes nothing.
                if (!opened.includes(key)) {
                    user.openedContents = [...opened, key];
                    store.save(user);
                }
                return {};
            },
        },
    ];
}

module.exports = { albumRoutes };
