// Friends: the friend list with the requests pending either way, the search by UID, sending, accepting and
// rejecting a request, deleting a friend, the notice of new requests, the open rooms and another player's
// public profile. Besides the accounts there are the sample players of "sample/social.json", whose relation
// to an account starts as the sample says (friends, asking to be one, or strangers) until the account
// changes it. A relation between two accounts is kept on both; one with a sample player on the account.
// A user id may lie above 2,147,483,647 (the sample players' ids do); form fields carry it as decimal text.
"use strict";

const fs = require("fs");
const path = require("path");

const { ApiError } = require("./http");

const SAMPLE_FILE = path.join(__dirname, "..", "sample", "social.json");

// FriendState, as the client reads "state".
const NONE = 0;
const RECEIVED = 1;
const REQUEST_SENT = 2;
const REQUESTED = 3;
const REFUSE = 4;

// The difficulty words of the public statistics, by chart mode.
const MODE_WORDS = ["Normal", "Hard", "HardPlus", "SHard", "SHardPlus", "Chaos", "Abyss", "Cosmos"];
const END_CLEAR = 3;
const END_FULL_COMBO_CLEAR = 5;
const END_PERFECT_CLEAR = 6;
const DARK_AREA_KEYS = ["acc", "thumb", "multi"];

function loadSample(catalogue) {
    const sample = JSON.parse(fs.readFileSync(SAMPLE_FILE, "utf8"));
    for (const player of sample.players) {
        for (const key of ["iconKey", "titleKey", "iconBorderKey", "backgroundKey"]) {
            if (!catalogue.itemByKey.has(player.profile[key]))
                throw new Error(`the sample player "${player.nickname}" names the item "${player.profile[key]}", which is not in the catalogue`);
        }
    }
    return sample;
}

// The decimal user id of a form field, whole however large; null when it is not one.
function userPkOf(fields) {
    const text = fields.friendUserPk;
    if (typeof text !== "string" || !/^[1-9]\d{0,15}$/.test(text)) return null;
    const pk = Number(text);
    return Number.isSafeInteger(pk) ? pk : null;
}

// Zero counts for every statistic the client reads.
function emptyStatistics() {
    const counts = { totalCntClearAchievement: 0 };
    for (const group of ["Clear", "AllCombo", "AllPerfect"]) for (const word of MODE_WORDS) counts[`totalCnt${group}${word}`] = 0;
    return counts;
}

class Friends {
    constructor({ store, accounts, catalogue, rooms }) {
        this.rooms = rooms;
        this.store = store;
        this.accounts = accounts;
        this.maxFriends = catalogue.metadata.maxFriends;
        this.sample = loadSample(catalogue);
        this.samplePlayers = new Map(this.sample.players.map((player) => [player.pk, player]));
        // When each account last sent a request, this run; an account not seen since the start counts from its sign-up.
        this.lastSeen = new Map();
    }

    // Called for every request an account signs.
    seen(user) {
        this.lastSeen.set(user.pk, new Date());
    }

    // A stored relation, or the sample's start for a sample player.
    stateOf(user, otherPk) {
        const stored = user.friends && user.friends[String(otherPk)];
        if (stored !== undefined) return stored;
        const player = this.samplePlayers.get(otherPk);
        return player ? player.startState : NONE;
    }

    setState(user, otherPk, state) {
        if (!user.friends) user.friends = {};
        user.friends[String(otherPk)] = state;
    }

    // Whether a request waits that the account has not been told of; for a new account, whether a sample
    // player asks.
    hasNewRequest(user) {
        if (typeof user.newFriendRequest === "boolean") return user.newFriendRequest;
        return this.sample.players.some((player) => this.stateOf(user, player.pk) === REQUESTED);
    }

    // The other side of a relation: a sample player or an account; null when there is none.
    other(pk) {
        const player = this.samplePlayers.get(pk);
        if (player) return { player };
        const account = this.store.user(pk);
        return account && account.nickname ? { account } : null;
    }

    // A friend object as the client's Friend reads it, with its state seen from `user`.
    friendNode(user, other) {
        if (other.player) {
            const { player } = other;
            const lastActive = new Date(Date.now() - player.activeMinutesAgo * 60 * 1000);
            return {
                UserPk: player.pk, uid: player.uid, nickname: player.nickname, titleKey: player.profile.titleKey,
                iconKey: player.profile.iconKey, iconBorderKey: player.profile.iconBorderKey,
                showThumbRating: player.ratings.showThumbRating === 1, showMultiRating: player.ratings.showMultiRating === 1,
                thumbAstralRating: player.ratings.thumbAstralRating, multiAstralRating: player.ratings.multiAstralRating,
                thumbAquaLevel: player.ratings.thumbAquaLevel, multiAquaLevel: player.ratings.multiAquaLevel,
                lastActiveDate: lastActive.toISOString(), state: this.stateOf(user, player.pk),
            };
        }
        const { account } = other;
        const profile = this.accounts.profile(account);
        const lastActive = this.lastSeen.get(account.pk) || new Date(account.createdAt);
        return {
            UserPk: account.pk, uid: account.uid, nickname: account.nickname, titleKey: profile.titleKey, iconKey: profile.iconKey,
            iconBorderKey: profile.iconBorderKey, showThumbRating: profile.showThumbRating === 1,
            showMultiRating: profile.showMultiRating === 1, thumbAstralRating: profile.thumbAstralRating,
            multiAstralRating: profile.multiAstralRating, thumbAquaLevel: profile.thumbAquaLevel,
            multiAquaLevel: profile.multiAquaLevel, lastActiveDate: lastActive.toISOString(), state: this.stateOf(user, account.pk),
        };
    }

    // Every player the account has a relation with: the sample players first, then the accounts.
    list(user) {
        const pks = [...this.sample.players.map((player) => player.pk),
            ...Object.keys(user.friends || {}).map(Number).filter((pk) => !this.samplePlayers.has(pk))];
        const rows = [];
        for (const pk of pks) {
            if (this.stateOf(user, pk) === NONE) continue;
            const other = this.other(pk);
            if (other) rows.push(this.friendNode(user, other));
        }
        return rows;
    }

    friendCount(user) {
        return this.list(user).filter((row) => row.state === RECEIVED).length;
    }

    search(user, uidText) {
        if (!/^\d{1,10}$/.test(uidText)) throw new ApiError(400, "A UID is a number.");
        const uid = Number(uidText);
        if (uid === user.uid) return this.friendNode(user, { account: user });
        const player = this.sample.players.find((entry) => entry.uid === uid);
        if (player) return this.friendNode(user, { player });
        const account = this.store.users().find((entry) => entry.uid === uid && entry.nickname);
        return account ? this.friendNode(user, { account }) : null;
    }

    // The other player of a request, checked: there, and not the account itself.
    target(user, fields) {
        const pk = userPkOf(fields);
        if (pk === null) throw new ApiError(400, "friendUserPk is a user id.");
        if (pk === user.pk) throw new ApiError(400, "That is you.");
        const other = this.other(pk);
        if (!other) throw new ApiError(404, "There is no such player.");
        return { pk, other };
    }

    checkCap(user) {
        if (this.friendCount(user) >= this.maxFriends) throw new ApiError(400, `A player has at most ${this.maxFriends} friends.`);
    }

    // Both sides of a change: the account's own, and the other account's when it is one.
    change(user, target, mine, theirs) {
        this.setState(user, target.pk, mine);
        this.store.save(user);
        if (!target.other.account) return;
        this.setState(target.other.account, user.pk, theirs);
        if (theirs === REQUESTED) target.other.account.newFriendRequest = true;
        this.store.save(target.other.account);
    }

    send(user, fields) {
        const target = this.target(user, fields);
        const state = this.stateOf(user, target.pk);
        if (state === RECEIVED) throw new ApiError(400, "You are friends already.");
        if (state === REQUEST_SENT) throw new ApiError(400, "You have asked that player already.");
        if (state === REQUESTED) throw new ApiError(400, "That player has asked you already: accept the request.");
        this.checkCap(user);
        // A sample player answers no request: it stays sent.
        this.change(user, target, REQUEST_SENT, REQUESTED);
    }

    accept(user, fields) {
        const target = this.target(user, fields);
        if (this.stateOf(user, target.pk) !== REQUESTED) throw new ApiError(400, "That player has not asked you.");
        this.checkCap(user);
        this.change(user, target, RECEIVED, RECEIVED);
    }

    reject(user, fields) {
        const target = this.target(user, fields);
        if (this.stateOf(user, target.pk) !== REQUESTED) throw new ApiError(400, "That player has not asked you.");
        this.change(user, target, REFUSE, REFUSE);
    }

    remove(user, fields) {
        const target = this.target(user, fields);
        if (this.stateOf(user, target.pk) !== RECEIVED) throw new ApiError(400, "That player is not your friend.");
        this.change(user, target, REFUSE, REFUSE);
    }

    // Counts of the account's best records by mode: clears, full combos and perfect clears.
    accountStatistics(account) {
        const counts = emptyStatistics();
        for (const record of account.bestRecords || []) {
            const word = MODE_WORDS[record.mode];
            if (!word || !Number.isInteger(record.endState)) continue;
            if (record.endState >= END_CLEAR) counts[`totalCntClear${word}`] += 1;
            if (record.endState >= END_FULL_COMBO_CLEAR) counts[`totalCntAllCombo${word}`] += 1;
            if (record.endState >= END_PERFECT_CLEAR) counts[`totalCntAllPerfect${word}`] += 1;
        }
        return { pk: account.pk, UserPk: account.pk, isThumb: account.isThumb === 1, ...counts };
    }

    publicProfile(user, userIdText) {
        const pk = /^\d{1,16}$/.test(userIdText) ? Number(userIdText) : NaN;
        const other = pk === user.pk ? { account: user } : this.other(pk);
        if (!other) throw new ApiError(404, "There is no such player.");
        const friendState = pk === user.pk ? NONE : this.stateOf(user, pk);
        if (other.player) {
            const { player } = other;
            return {
                userProfile: {
                    UserPk: player.pk, uid: player.uid, nickname: player.nickname, ...player.profile, ...player.ratings,
                    performerEXP: player.performerEXP,
                },
                friendState,
                userPublicProfile: player.publicProfile ? { pk: player.pk, UserPk: player.pk, ...emptyStatistics(), ...player.publicProfile } : {},
                userRootCharacterItems: player.rootCharacterItems,
                userConstellCharacters: player.constellCharacters,
                ...(player.darkAreaBestScores ? { darkAreaBestScores: player.darkAreaBestScores } : {}),
            };
        }
        const { account } = other;
        const best = account.darkAreaBestRecord;
        const darkAreaBestScores = {};
        for (const key of DARK_AREA_KEYS) if (best && Number.isInteger(best[key])) darkAreaBestScores[key] = best[key];
        return {
            userProfile: this.accounts.profile(account), friendState, userPublicProfile: this.accountStatistics(account),
            userRootCharacterItems: [], userConstellCharacters: [], darkAreaBestScores,
        };
    }

    routes() {
        // A request answered with an empty data once its change is made.
        const answered = (change) => ({ user, fields }) => {
            change.call(this, user, fields);
            return {};
        };
        return [
            { method: "GET", path: "/api/friend", auth: true, handler: ({ user }) => ({ friends: this.list(user) }) },
            { method: "GET", path: "/api/friend/search/{uid}", auth: true, handler: ({ user, params }) => ({ searchedUser: this.search(user, params.uid) }) },
            { method: "POST", path: "/api/friend/request/send", auth: true, handler: answered(this.send) },
            { method: "POST", path: "/api/friend/request/accept", auth: true, handler: answered(this.accept) },
            { method: "POST", path: "/api/friend/request/reject", auth: true, handler: answered(this.reject) },
            { method: "POST", path: "/api/friend/delete", auth: true, handler: answered(this.remove) },
            {
                method: "POST", path: "/api/friend/change/newfriendrequest", auth: true, handler: ({ user }) => {
                    user.newFriendRequest = false;
                    this.store.save(user);
                    return {};
                },
            },
            // The rooms open on the room server whose host is the player's friend: a room code is a key to the
            // room, never shown to a stranger.
            {
                method: "GET", path: "/api/multiplay/rooms", auth: true,
                handler: ({ user }) => ({ rooms: this.rooms.openRooms((hostPk) => this.stateOf(user, hostPk) === RECEIVED) }),
            },
            { method: "GET", path: "/api/public/user/{userID}/profile", auth: true, handler: ({ user, params }) => this.publicProfile(user, params.userID) },
        ];
    }
}

module.exports = { Friends };
