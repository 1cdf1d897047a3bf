// Accounts: ID-and-password sign-up and login, one token per account, the nickname and e-mail steps, the
// password and the deletion, and the reading of the token of every request.
"use strict";

const crypto = require("crypto");
const os = require("os");
const { ApiError } = require("./http");
const { PROFILE_DEFAULTS, PLAY_SKIN_DEFAULTS, PLAY_SKIN_PRESETS } = require("./catalogue");

// The account's permission flags as the client reads them: a super account may use the test server's
// developer tools (its item cheats, the content editor).
const PERMISSION_SUPER = 1;
const PERMISSION_NORMAL = 2;
// UserState: 0 no nickname yet, 1 nickname chosen and e-mail not verified, 2 complete.
const STATE_NEW = 0;
const STATE_NAMED = 1;
const STATE_COMPLETE = 2;
// The client's version verdict: this server takes every client as up to date.
const VERSION_UPDATED = 2;
const EMAIL_CODE_SECONDS = 600;
const EMAIL_BYTES = 254;
const SCRYPT = { N: 16384, r: 8, p: 1, keylen: 32 };
// A UID has the eight digits the friend search takes.
const PUBLIC_ID_BASE = 10000000;

function hashToken(token) {
    return crypto.createHash("sha256").update(token).digest("hex");
}

// Password hashes run on libuv's threads, as the data folder's writes do; at most this many at once, so
// that a crowd signing in leaves threads to the writes its other requests wait on (main.js makes 16), and
// half the cores to the event loops: on a loaded machine, more hashes at once held up every other request
// more than they sped the sign-ins.
const MOST_HASHES_AT_ONCE = Math.max(1, Math.min(12, Math.floor(os.availableParallelism() / 2)));
let hashesRunning = 0;
const hashesWaiting = [];

// `derive(done)` started once a hash may run; resolves with its result.
function hashInTurn(derive) {
    return new Promise((resolve, reject) => {
        const run = () => {
            hashesRunning += 1;
            derive((error, key) => {
                hashesRunning -= 1;
                if (hashesWaiting.length > 0) hashesWaiting.shift()();
                if (error) reject(error);
                else resolve(key);
            });
        };
        if (hashesRunning < MOST_HASHES_AT_ONCE) run();
        else hashesWaiting.push(run);
    });
}

function scrypt(password, salt) {
    return hashInTurn((done) => crypto.scrypt(password, salt, SCRYPT.keylen, { N: SCRYPT.N, r: SCRYPT.r, p: SCRYPT.p }, done));
}

async function hashPassword(password) {
    const salt = crypto.randomBytes(16);
    const key = await scrypt(password, salt);
    return `scrypt$${SCRYPT.N}$${SCRYPT.r}$${SCRYPT.p}$${salt.toString("base64")}$${key.toString("base64")}`;
}

async function passwordMatches(password, stored) {
    const [kind, n, r, p, salt, key] = String(stored || "").split("$");
    if (kind !== "scrypt") return false;
    const expected = Buffer.from(key, "base64");
    const actual = await hashInTurn((done) =>
        crypto.scrypt(password, Buffer.from(salt, "base64"), expected.length, { N: Number(n), r: Number(r), p: Number(p) }, done));
    return crypto.timingSafeEqual(actual, expected);
}

// The rules of the client's login popup, kept here as well: the server owns its accounts.
function checkAccountId(id) {
    if (typeof id !== "string" || !/^[A-Za-z0-9]{6,15}$/.test(id))
        throw new ApiError(400, "An ID has 6 to 15 letters and digits.");
}

// A sign-up needs 8 characters; a link and a change of password need 6, as the client's popups check.
function checkNewPassword(password, minimum = 8) {
    if (typeof password !== "string" || password.length < minimum || password.length > 21)
        throw new ApiError(400, `A password has ${minimum} to 21 characters.`);
}

function checkEmail(email) {
    if (typeof email !== "string") throw new ApiError(400, "That is not an e-mail address.");
    // The longest address mail can be sent to.
    if (Buffer.byteLength(email.trim()) > EMAIL_BYTES) throw new ApiError(413, "That e-mail address is too long.");
    if (!/^[^\s@]+@[^\s@]+\.[^\s@.]+$/.test(email.trim())) throw new ApiError(400, "That is not an e-mail address.");
}

// A holding of `amount` of the catalogue item `entry`; its id follows from the account's and the item's.
function newHolding(user, entry, amount) {
    return { pk: user.pk * 100000 + entry.pk, ItemPk: entry.pk, amount, renewedDate: Math.floor(Date.now() / 1000), state: 0 };
}

// A new account as a sign-up stores it, before its holdings are completed and its token issued.
function newAccount(pk, id, passwordHash) {
    return {
        pk, uid: PUBLIC_ID_BASE + pk, account: id, password: passwordHash, tokenHash: null, state: STATE_NEW,
        email: null, emailCode: null, nickname: "", profile: { ...PROFILE_DEFAULTS },
        ratings: { denyThumbRating: 0, denyMultiRating: 0, showThumbRating: 1, showMultiRating: 1 }, isThumb: 1,
        holdings: [], bestRecords: [], lunaticBestRecords: [],
        playSkins: Array.from({ length: PLAY_SKIN_PRESETS }, (_, presetNumber) => ({ presetNumber, ...PLAY_SKIN_DEFAULTS })),
        playDecos: Array.from({ length: PLAY_SKIN_PRESETS }, (_, presetNumber) => ({ presetNumber, playDecoPlaceData: "" })),
        createdAt: new Date().toISOString(),
    };
}

class Accounts {
    // `superAccounts`: the IDs, told apart without their case, whose accounts are super accounts.
    constructor({ store, catalogue, log, superAccounts = [] }) {
        this.store = store;
        this.superAccounts = new Set(superAccounts.map((id) => id.toLowerCase()));
        this.catalogue = catalogue;
        this.log = log;
        this.byToken = new Map();
        // Lower-case account ID -> account id, as IDs are told apart without their case.
        this.byAccount = new Map();
        // An account put back after a failed write is found by its stored token and ID again; what the
        // write would have given it no longer finds it, as each look-up checks the account's own.
        store.onRestored = (user) => {
            if (user) this.index(user);
        };
        for (const user of store.users()) {
            this.index(user);
            const before = JSON.stringify(user);
            this.completeHoldings(user);
            if (JSON.stringify(user) !== before) store.save(user);
        }
    }

    index(user) {
        if (user.tokenHash) this.byToken.set(user.tokenHash, user.pk);
        if (user.account) this.byAccount.set(user.account.toLowerCase(), user.pk);
    }

    // The account of the request's "Custom-UserToken"; a missing or unknown token is the 403 that restarts
    // the client at its login scene.
    userOfToken(token) {
        const user = this.findByToken(token);
        if (!user) throw new ApiError(403, "Your session has ended. Please sign in again.");
        return user;
    }

    // The account of `token`, or null.
    findByToken(token) {
        const hash = typeof token === "string" && token !== "" ? hashToken(token) : null;
        const pk = hash ? this.byToken.get(hash) : undefined;
        const user = pk === undefined ? null : this.store.user(pk);
        return user && user.tokenHash === hash ? user : null;
    }

    // A new token for the account; the one before it stops working.
    issueToken(user) {
        if (user.tokenHash) this.byToken.delete(user.tokenHash);
        const token = crypto.randomBytes(32).toString("base64url");
        user.tokenHash = hashToken(token);
        this.byToken.set(user.tokenHash, user.pk);
        this.store.save(user);
        return token;
    }

    async unknownPasswordHash() {
        if (!this.unknownHash) this.unknownHash = await hashPassword(crypto.randomBytes(16).toString("hex"));
        return this.unknownHash;
    }

    findByAccount(id) {
        const lower = String(id).toLowerCase();
        const pk = this.byAccount.get(lower);
        const user = pk === undefined ? null : this.store.user(pk);
        return user && user.account && user.account.toLowerCase() === lower ? user : null;
    }

    // Every catalogue item with a start amount held: the sample content is the player's from the start,
    // and items the catalogue gains later are added to stored accounts. Items won or bought only are not.
    // Members that accounts stored before them lack start empty.
    completeHoldings(user) {
        const held = new Set(user.holdings.map((holding) => holding.ItemPk));
        for (const entry of this.catalogue.items) {
            if (held.has(entry.pk) || entry.start === null) continue;
            user.holdings.push(newHolding(user, entry, entry.start));
        }
        for (const [key, empty] of [["favorites", []], ["gachas", {}], ["battlePassClaims", {}], ["buffs", {}], ["products", []]])
            if (user[key] === undefined || user[key] === null) user[key] = structuredClone(empty);
    }

    async signUp(id, password) {
        checkAccountId(id);
        checkNewPassword(password);
        if (this.findByAccount(id)) throw new ApiError(409, "That ID is taken.");
        const passwordHash = await hashPassword(password);
        if (this.findByAccount(id)) throw new ApiError(409, "That ID is taken.");
        const user = this.store.addUser((pk) => {
            const account = newAccount(pk, id, passwordHash);
            this.completeHoldings(account);
            return account;
        });
        this.byAccount.set(id.toLowerCase(), user.pk);
        this.log.info(`account ${user.pk} signed up`);
        return this.issueToken(user);
    }

    async login(id, password) {
        const user = typeof id === "string" ? this.findByAccount(id) : null;
        // An unknown ID costs as long as a wrong password, so the answer's time does not tell IDs apart.
        const stored = user && user.password ? user.password : await this.unknownPasswordHash();
        const matches = typeof password === "string" && (await passwordMatches(password, stored)) && user !== null;
        if (!matches) throw new ApiError(401, "The ID or the password is wrong.");
        return this.issueToken(user);
    }

    async changePassword(user, oldPassword, newPassword) {
        if (!user.password || !(await passwordMatches(String(oldPassword || ""), user.password)))
            throw new ApiError(401, "The current password is wrong.");
        checkNewPassword(newPassword, 6);
        user.password = await hashPassword(newPassword);
        return this.issueToken(user);
    }

    async linkLocal(user, id, password) {
        if (user.account) throw new ApiError(409, "This account has an ID already.");
        checkAccountId(id);
        checkNewPassword(password, 6);
        if (this.findByAccount(id)) throw new ApiError(409, "That ID is taken.");
        const passwordHash = await hashPassword(password);
        if (user.account || this.findByAccount(id)) throw new ApiError(409, "That ID is taken.");
        user.account = id;
        user.password = passwordHash;
        this.byAccount.set(id.toLowerCase(), user.pk);
        this.store.save(user);
    }

    setNickname(user, nickname) {
        const name = typeof nickname === "string" ? nickname.trim() : "";
        if ([...name].length < 2 || [...name].length > 8) throw new ApiError(400, "A nickname has 2 to 8 characters.");
        user.nickname = name;
        if (user.state < STATE_NAMED) user.state = STATE_NAMED;
        this.store.save(user);
    }

    // There is no mail here: the code goes to the server's log, where the developer reads it.
    sendEmailCode(user, email) {
        checkEmail(email);
        const code = String(crypto.randomInt(0, 1000000)).padStart(6, "0");
        const expires = Math.floor(Date.now() / 1000) + EMAIL_CODE_SECONDS;
        user.emailCode = { hash: hashToken(code), email: email.trim(), expires };
        this.store.save(user);
        this.log.info(`e-mail code for account ${user.pk} (${email.trim()}): ${code} (no mail is sent by this server)`);
        return expires;
    }

    verifyEmailCode(user, code) {
        const pending = user.emailCode;
        if (!pending || pending.expires < Date.now() / 1000) throw new ApiError(400, "Ask for a new code first.");
        if (hashToken(String(code || "").trim()) !== pending.hash) throw new ApiError(400, "That code is wrong.");
        user.email = pending.email;
        user.emailCode = null;
        if (user.state < STATE_COMPLETE) user.state = STATE_COMPLETE;
        this.store.save(user);
    }

    remove(user) {
        if (user.tokenHash) this.byToken.delete(user.tokenHash);
        if (user.account) this.byAccount.delete(user.account.toLowerCase());
        this.store.removeUser(user.pk);
        this.log.info(`account ${user.pk} deleted`);
    }

    profile(user) {
        return {
            UserPk: user.pk, uid: user.uid, nickname: user.nickname, ...user.profile,
            thumbAstralRating: 0, multiAstralRating: 0, ...user.ratings, thumbAquaLevel: 0, multiAquaLevel: 0,
            performerEXP: 0, unreceivedAchievementRewardCount: 0, onResearchLabProductPkOrZero: 0,
            onResearchLabMissionPkOrZero: 0, onProgressZoveStagePkOrZero: 0, veziraDovovaBuyCount: 0,
            dayDarkAreaPlayCount: 0, dayDarkAreaPlayDate: 0, point: 0, ...(this.researchOf ? this.researchOf(user) : {}),
        };
    }

    permissionOf(user) {
        return user.account && this.superAccounts.has(user.account.toLowerCase()) ? PERMISSION_SUPER : PERMISSION_NORMAL;
    }

    isSuper(user) {
        return (this.permissionOf(user) & PERMISSION_SUPER) !== 0;
    }

    userNode(user) {
        return {
            pk: user.pk, permission: this.permissionOf(user), state: user.state, isLocal: Boolean(user.account),
            id: user.account, isGoogle: false, isGamecenter: false, googleSocialId: null, gamecenterSocialId: null,
            email: user.email,
        };
    }

    loginReply(user) {
        return { user: this.userNode(user), userProfile: this.profile(user), versionState: VERSION_UPDATED };
    }
}

module.exports = { Accounts, hashToken, newHolding, newAccount };
