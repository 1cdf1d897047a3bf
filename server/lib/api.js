// The REST API's routes: each a method, a path under "/api/" (with {name} parts), whether it needs the
// account's token, whether its "data" travels compressed, whether it counts towards an address's sign-ins
// (`signIn`) or its account look-ups (`lookup`), whether only a super account may send it (`superOnly`), and
// the handler that returns the data.
"use strict";

const { achievementRoutes } = require("./achievements");
const { adPlayRoutes } = require("./adplay");
const { ApiError, Reply } = require("./http");
const { Category, ENERGY_KEY } = require("./catalogue");
const { creditRoutes } = require("./credits");
const { DarkArea } = require("./darkarea");
const { developerRoutes } = require("./developer");
const { ingameActionRoutes } = require("./ingameaction");
const { editorRoutes } = require("./editor");
const { eventRoutes } = require("./events");
const { exhibitionRoutes } = require("./exhibition");
const { languageColumn } = require("./language");
const { listRoutes } = require("./lists");
const { noticeRoutes } = require("./notice");
const { playEndRoutes } = require("./playend");
const { rankingRoutes } = require("./ranking");
const { recentTrackRoutes } = require("./recenttracks");
const { CHANNEL_ID } = require("./rooms");
const { shopRoutes } = require("./shop");
const { taskEventRoutes } = require("./taskevent");
const { DarkAreaRanking } = require("./darkarearanking");

const PROFILE_FIELDS = [
    ["iconKey", Category.PROFILE_ICON], ["titleKey", Category.PROFILE_TITLE], ["iconBorderKey", Category.PROFILE_BORDER],
    ["backgroundKey", Category.PROFILE_BACKGROUND], ["characterKey", Category.CHARACTER_SKIN],
];
const PLAY_SKIN_FIELDS = [
    ["noteItemKey", Category.PLAY_NOTE], ["backgroundItemKey", Category.PLAY_BACKGROUND],
    ["scouterItemKey", Category.PLAY_SCOUTER], ["comboJudgeItemKey", Category.PLAY_COMBOJUDGE],
    ["gearItemKey", Category.PLAY_GEAR], ["pulseEffectItemKey", Category.PLAY_PULSEEFFECT],
    ["offsetSignItemKey", Category.PLAY_OFFSETSIGN], ["speedChangeMarkerItemKey", Category.PLAY_SPEEDCHANGEMARKER],
    ["hitEffectItemKey", Category.PLAY_HITEFFECT],
];
// The client places at most 10 stickers a layout; one sticker's members (its item key, three integers,
// three floats and two booleans) take a few hundred bytes at most.
const MOST_STICKERS = 10;
const STICKER_LAYOUT_BYTES = 8 * 1024;
const SOCIAL_UNAVAILABLE = "Sign-in through a games service is not available on this server; use an ID and a password.";

function text(fields, key) {
    const value = fields[key];
    if (typeof value !== "string") throw new ApiError(400, `The field "${key}" is missing.`);
    return value;
}

// The user holds the item of `key` and it is of `category`.
function checkOwned(catalogue, user, key, category) {
    const entry = catalogue.itemByKey.get(key);
    if (!entry || entry.category !== category || !user.holdings.some((holding) => holding.ItemPk === entry.pk && holding.state !== 4))
        throw new ApiError(400, `You do not have "${key}".`);
}

// A skin the profile may show: one the player holds, or the default skin ("character.{word}") of a
// character the player holds, which comes with the character.
function checkWearable(catalogue, user, key) {
    const entry = catalogue.itemByKey.get(key);
    const holds = (item) => item && user.holdings.some((holding) => holding.ItemPk === item.pk && holding.state !== 4);
    if (entry && entry.category === Category.CHARACTER_SKIN && entry.rootCharacterKey) {
        const root = catalogue.itemByKey.get(entry.rootCharacterKey);
        const defaultSkin = `character.${entry.rootCharacterKey.split(".")[1]}`;
        if (holds(entry) || (key === defaultSkin && holds(root))) return;
    }
    throw new ApiError(400, `You do not have "${key}".`);
}

// The catalogue track a favourite request names.
function favouriteTrack(catalogue, params) {
    const trackPk = /^\d+$/.test(params.trackID) ? Number(params.trackID) : NaN;
    if (!catalogue.trackByPk.has(trackPk)) throw new ApiError(404, "There is no such track.");
    return trackPk;
}

// A sticker layout as the client writes it ({"ListInfo": [...]}, or empty): no more stickers than the client
// places, each of a size its members can take.
function checkStickerLayout(layout) {
    if (layout === "") return;
    if (Buffer.byteLength(layout) > STICKER_LAYOUT_BYTES) throw new ApiError(413, "The sticker layout is too large.");
    let parsed;
    try {
        parsed = JSON.parse(layout);
    } catch {
        throw new ApiError(400, "The sticker layout is not JSON.");
    }
    const stickers = parsed !== null && typeof parsed === "object" ? parsed.ListInfo : undefined;
    if (Array.isArray(stickers) && stickers.length > MOST_STICKERS)
        throw new ApiError(413, `A sticker layout holds at most ${MOST_STICKERS} stickers.`);
}

function presetIndex(list, params) {
    const number = Number(params.preset);
    const index = list.findIndex((entry) => entry.presetNumber === number);
    if (!/^\d+$/.test(params.preset) || index < 0) throw new ApiError(400, "There is no such preset.");
    return index;
}

function routes({ store, catalogue, accounts, plays, rooms, collections, initialInfo, lotteries, battlePasses, buffs, mailbox, constellation, darkMoons, friends, contentFolder, lab, missions, zove, teamCompetition, albums }) {
    return [
        // The look-ups of the socket server: a channel's address and the channel of a room (every room is
        // on this server's one channel). A room look-up is a try of a room code, counted as a join is.
        {
            method: "GET", path: "/api/channel/{channelID}", auth: true, handler: ({ params, headers }) => {
                const channel = /^\d{1,9}$/.test(params.channelID) ? rooms.channel(Number(params.channelID), headers.host) : undefined;
                if (!channel) throw new ApiError(404, "There is no such channel.");
                return channel;
            },
        },
        {
            method: "GET", path: "/api/room/{roomID}", auth: true, handler: ({ user, params }) => {
                const wait = rooms.guessWait(user);
                if (wait > 0) throw new ApiError(429, `Too many room codes tried; try again in ${wait} seconds.`, { "Retry-After": String(wait) });
                const room = /^\d{1,9}$/.test(params.roomID) ? rooms.roomOfId(Number(params.roomID)) : undefined;
                if (!room) throw new ApiError(404, "There is no such room.");
                return { channelID: CHANNEL_ID };
            },
        },
        // Signing in and the account.
        { method: "POST", path: "/api/auth/signup", signIn: true, handler: async ({ fields }) => ({ token: await accounts.signUp(fields.id, fields.pw) }) },
        {
            method: "POST", path: "/api/auth/login", signIn: true, handler: async ({ fields }) => {
                if (fields.oAuthType !== "local") throw new ApiError(400, SOCIAL_UNAVAILABLE);
                return { token: await accounts.login(fields.id, fields.pw) };
            },
        },
        { method: "POST", path: "/api/auth/social/login/", handler: () => { throw new ApiError(400, SOCIAL_UNAVAILABLE); } },
        {
            // A pass with rewards left to claim is named, and the client claims them while it signs in.
            method: "GET", path: "/api/user/me", auth: true, handler: ({ user }) => {
                const unclaimed = battlePasses.unclaimedPassPk(user);
                return { ...accounts.loginReply(user), ...(unclaimed > 0 ? { notReceiveRewardBattlePassPk: unclaimed } : {}) };
            },
        },
        {
            method: "POST", path: "/api/user/link/local", auth: true, handler: async ({ user, fields }) => {
                await accounts.linkLocal(user, fields.id, fields.pw);
                return {};
            },
        },
        { method: "POST", path: "/api/user/link/social/{platform}", auth: true, handler: () => { throw new ApiError(400, SOCIAL_UNAVAILABLE); } },
        {
            method: "POST", path: "/api/user/unlink/{platform}", auth: true, handler: ({ params }) => {
                // The ID and password are the only way in here: unlinking them would lock the account out.
                if (params.platform === "local") throw new ApiError(400, "The ID and password are this account's only sign-in.");
                throw new ApiError(400, "This account is not linked to that platform.");
            },
        },
        {
            method: "POST", path: "/api/user/profile/update/nickname", auth: true, handler: ({ user, fields }) => {
                accounts.setNickname(user, fields.nickname);
                return { user: accounts.userNode(user) };
            },
        },
        {
            method: "POST", path: "/api/user/email/send/code", auth: true,
            handler: ({ user, fields }) => ({ emailCodeExpireDate: accounts.sendEmailCode(user, fields.email) }),
        },
        {
            method: "POST", path: "/api/user/email/verify/code", auth: true, handler: ({ user, fields }) => {
                accounts.verifyEmailCode(user, fields.emailCode);
                return { user: accounts.userNode(user) };
            },
        },
        {
            // Mail cannot be sent from here; a developer changes a password while signed in instead.
            method: "POST", path: "/api/auth/request/password/reset",
            handler: () => { throw new ApiError(400, "This server sends no mail: change the password while signed in."); },
        },
        {
            method: "POST", path: "/api/auth/request/account", lookup: true, handler: ({ fields }) => {
                const email = String(fields.email || "").trim().toLowerCase();
                const user = store.users().find((entry) => entry.email && entry.email.toLowerCase() === email);
                if (!user || !user.account) throw new ApiError(404, "No account has that e-mail address.");
                accounts.log.info(`account ID for ${email}: ${user.account} (no mail is sent by this server)`);
                return {};
            },
        },
        {
            method: "POST", path: "/api/user/password/reset", auth: true,
            handler: async ({ user, fields }) => ({ token: await accounts.changePassword(user, fields.oldPw, fields.newPw) }),
        },
        {
            method: "POST", path: "/api/user/delete", auth: true, handler: ({ user }) => {
                accounts.remove(user);
                return {};
            },
        },

        // The player's own data.
        { method: "GET", path: "/api/initialinfo", auth: true, gzip: true, handler: ({ user, headers }) => initialInfo(user, languageColumn(headers)) },
        {
            method: "GET", path: "/api/refreshUserData", auth: true,
            handler: ({ user }) => ({ userProducts: collections.userproducts(user), userMemberships: collections.userMemberships(user) }),
        },
        ...listRoutes(collections),
        {
            method: "GET", path: "/api/veziradovova", auth: true, handler: ({ user }) => {
                const energy = catalogue.itemByKey.get(ENERGY_KEY);
                const holding = user.holdings.find((entry) => entry.ItemPk === energy.pk && entry.state !== 4);
                if (!holding) throw new ApiError(404, "You hold no play energy.");
                return { userVeziraDovova: holding };
            },
        },
        // The player's missions travel beside the envelope, as with every reply that changes them.
        { method: "GET", path: "/api/usermission", auth: true, handler: ({ user }) => new Reply({}, { usermissions: collections.usermissions(user) }) },
        // The best course run that a course end stored; none before the first cleared course.
        { method: "GET", path: "/api/darkarea/bestrecord/v2", auth: true, handler: ({ user }) => (user.darkAreaBestRecord ? { bestRecord: user.darkAreaBestRecord } : {}) },
        ...darkMoons.routes(),
        ...new DarkArea({ store, catalogue, plays }).routes(),
        ...new DarkAreaRanking({ store, catalogue }).routes(),
        ...["on", "off"].map((switchTo) => ({
            method: "POST", path: `/api/astralrating/${switchTo}`, auth: true, handler: ({ user }) => {
                user.ratings.denyThumbRating = user.ratings.denyMultiRating = switchTo === "on" ? 0 : 1;
                store.save(user);
                return { denyThumbRating: user.ratings.denyThumbRating, denyMultiRating: user.ratings.denyMultiRating };
            },
        })),
        ...["show", "hide"].map((switchTo) => ({
            method: "POST", path: `/api/astralrating/${switchTo}/{thumb}`, auth: true, handler: ({ user, params }) => {
                if (params.thumb !== "0" && params.thumb !== "1") throw new ApiError(400, "Thumb is 1 or 0.");
                const key = params.thumb === "1" ? "showThumbRating" : "showMultiRating";
                user.ratings[key] = switchTo === "show" ? 1 : 0;
                store.save(user);
                return { showThumbRating: user.ratings.showThumbRating, showMultiRating: user.ratings.showMultiRating };
            },
        })),
        {
            method: "GET", path: "/api/user/profile/{userID}", auth: true, handler: ({ params }) => {
                const other = /^\d+$/.test(params.userID) ? store.user(params.userID) : null;
                if (!other) throw new ApiError(404, "There is no such player.");
                return { userProfile: accounts.profile(other) };
            },
        },
        {
            method: "POST", path: "/api/user/profile/update/", auth: true, handler: ({ user, fields }) => {
                const changed = PROFILE_FIELDS.filter(([key]) => typeof fields[key] === "string");
                if (changed.length !== 1) throw new ApiError(400, "Name one profile part to change.");
                const [key, category] = changed[0];
                if (category === Category.CHARACTER_SKIN) checkWearable(catalogue, user, fields[key]);
                else checkOwned(catalogue, user, fields[key], category);
                user.profile[key] = fields[key];
                store.save(user);
                return {};
            },
        },
        {
            method: "POST", path: "/api/user/profile/publicrange/change", auth: true, handler: ({ user, fields }) => {
                const value = text(fields, "isThumb");
                if (value !== "0" && value !== "1") throw new ApiError(400, "isThumb is 1 or 0.");
                user.isThumb = Number(value);
                store.save(user);
                return {};
            },
        },
        { method: "GET", path: "/api/userplaydeco", auth: true, handler: ({ user }) => ({ userPlayDecos: user.playDecos }) },
        {
            method: "POST", path: "/api/userplaydeco/update/{preset}", auth: true, handler: ({ user, fields, params }) => {
                const index = presetIndex(user.playDecos, params);
                const layout = text(fields, "playDecoPlaceData");
                checkStickerLayout(layout);
                user.playDecos[index].playDecoPlaceData = layout;
                store.save(user);
                return { userPlayDeco: user.playDecos[index] };
            },
        },
        { method: "GET", path: "/api/userplayskin", auth: true, handler: ({ user }) => ({ userPlaySkins: user.playSkins }) },
        {
            method: "POST", path: "/api/userplayskin/update/{preset}", auth: true, handler: ({ user, fields, params }) => {
                const index = presetIndex(user.playSkins, params);
                for (const [key, category] of PLAY_SKIN_FIELDS) checkOwned(catalogue, user, text(fields, key), category);
                for (const [key] of PLAY_SKIN_FIELDS) user.playSkins[index][key] = fields[key];
                store.save(user);
                return { userPlaySkin: user.playSkins[index] };
            },
        },

        // Favourite tracks: each at most once, so the client's list (which appends on success) stays the server's.
        {
            method: "POST", path: "/api/userfavorite/{trackID}/add", auth: true, handler: ({ user, params }) => {
                const trackPk = favouriteTrack(catalogue, params);
                if (user.favorites.includes(trackPk)) throw new ApiError(400, "That track is a favourite already.");
                user.favorites.push(trackPk);
                store.save(user);
                return {};
            },
        },
        {
            method: "POST", path: "/api/userfavorite/{trackID}/remove", auth: true, handler: ({ user, params }) => {
                const index = user.favorites.indexOf(favouriteTrack(catalogue, params));
                if (index < 0) throw new ApiError(400, "That track is not a favourite.");
                user.favorites.splice(index, 1);
                store.save(user);
                return {};
            },
        },

        // Lottery, items and the battle pass.
        { method: "POST", path: "/api/gacha/{gachaID}/drawOne", auth: true, handler: ({ user, params, fields }) => lotteries.drawOne(user, params, fields) },
        { method: "POST", path: "/api/gacha/{gachaID}/drawTen", auth: true, handler: ({ user, params, fields }) => lotteries.drawTen(user, params, fields) },
        { method: "POST", path: "/api/gacha/{gachaID}/stepup", auth: true, handler: ({ user, params }) => lotteries.stepUp(user, params) },
        { method: "POST", path: "/api/buff/create", auth: true, handler: ({ user, fields }) => buffs.create(user, fields) },
        {
            method: "POST", path: "/api/battlepass/all/{battlePassID}/receive/reward", auth: true,
            handler: ({ user, params }) => battlePasses.receiveAll(user, params),
        },
        {
            method: "POST", path: "/api/battlepass/single/{rewardItemID}/receive/reward", auth: true,
            handler: ({ user, params, fields }) => battlePasses.receiveSingle(user, params, fields),
        },
        {
            method: "POST", path: "/api/battlepass/{battlePassID}/buy/exp", auth: true,
            handler: ({ user, params, fields }) => battlePasses.buyExp(user, params, fields),
        },
        ...battlePasses.missionRoutes(),

        // Live events.
        ...eventRoutes({ catalogue, accounts }),
        ...teamCompetition.routes,

        // Chart rankings.
        ...rankingRoutes({ store, catalogue }),
        ...noticeRoutes({ store, contentFolder }),
        ...recentTrackRoutes(),
        ...shopRoutes({ store, catalogue }),
        ...playEndRoutes({ accounts, plays }),
        ...adPlayRoutes({ catalogue, plays }),
        ...creditRoutes(),
        ...mailbox.routes(),
        ...friends.routes(),
        ...achievementRoutes({ store, catalogue }),
        ...constellation.routes(store),
        ...albums.routes(),
        ...exhibitionRoutes({ log: accounts.log }),
        ...lab.routes(store),
        ...missions.routes(),
        ...zove.routes(store),
        ...developerRoutes({ store, catalogue }),
        ...ingameActionRoutes({ catalogue }),
        ...taskEventRoutes({ store, catalogue }),
        ...editorRoutes({ catalogue }),

        // Plays.
        { method: "POST", path: "/api/play/start", auth: true, handler: ({ user, fields }) => plays.start(user, fields) },
        { method: "POST", path: "/api/play/end", auth: true, handler: ({ user, fields }) => plays.end(user, fields) },
    ];
}

module.exports = { routes };
