// The stand-in server: the REST API under "/api/", the content host and the Socket.IO rooms on one port.
"use strict";

const http = require("http");
const { Accounts } = require("./accounts");
const { Friends } = require("./friends");
const { routes } = require("./api");
const { loadCatalogue } = require("./catalogue");
const { contentFile, sendContent } = require("./content");
const { Mailbox } = require("./mailbox");
const {
    ApiError, Reply, PlainReply, isTooLarge, readBody, parseForm, jsonAnswer, envelopeAnswer, failureAnswer, send, sendFailure,
} = require("./http");
const { BattlePasses } = require("./battlepass");
const { teamCompetitionOf } = require("./teamcompetition");
const { eventPlaysOf } = require("./events");
const { Buffs } = require("./buffs");
const { DarkMoons } = require("./darkmoon");
const { Lotteries } = require("./gacha");
const { initialInfoOf } = require("./initialinfo");
const { collectionsOf } = require("./lists");
const { constellationOf } = require("./constellation");
const { labFor } = require("./lab");
const { missionsFor } = require("./missions");
const { zoveFor } = require("./zove");
const { Plays } = require("./play");
const { Albums } = require("./album");
const { loadPlayKey } = require("./playkey");
const { Resends } = require("./resends");
const { FRIEND_PLAY_COST } = require("./catalogue");
const { Rooms } = require("./rooms");
const { SignInLimit } = require("./signinlimit");
const { Store } = require("./store");
const { serverText } = require("./language");

// Sign-ups and logins an address may try a minute: enough for a test suite signing up hundreds of
// accounts from one machine, few enough to slow a password guesser.
const SIGN_IN_LIMIT = 600;
// Account look-ups by e-mail address an address may make a minute: each tells whether an address has an
// account, so a few only.
const LOOKUP_LIMIT = 10;

// "/api/user/profile/{userID}" as a pattern with named parts.
function compileRoute(route) {
    const names = [];
    const pattern = route.path.replace(/[.*+?^$()|[\]\\]/g, "\\$&").replace(/\{(\w+)\}/g, (_, name) => {
        names.push(name);
        return "([^/]+)";
    });
    return { ...route, regex: new RegExp(`^${pattern}$`), names };
}

function match(table, method, urlPath) {
    let pathMatched = false;
    for (const route of table) {
        const found = route.regex.exec(urlPath);
        if (!found) continue;
        pathMatched = true;
        if (route.method !== method) continue;
        const params = {};
        try {
            route.names.forEach((name, i) => { params[name] = decodeURIComponent(found[i + 1]); });
        } catch {
            return { route, params: null };  // a malformed escape in a path part
        }
        return { route, params };
    }
    return { route: null, pathMatched };
}

// `superAccounts`: the account IDs that may use the test server's developer tools. `roomCodeLimit`: the room
// codes an account may try a minute, and at once.
function createStandInServer({ dataFolder, contentFolder, catalogueFile, reset = false, signInLimit = SIGN_IN_LIMIT, lookupLimit = LOOKUP_LIMIT,
    roomCodeLimit, superAccounts = [], log }) {
    const store = new Store(dataFolder, { reset, log });
    const catalogue = loadCatalogue(catalogueFile, contentFolder, log.warning);
    const accounts = new Accounts({ store, catalogue, log, superAccounts });
    const plays = new Plays({ store, catalogue, accounts, log, privateKey: loadPlayKey(dataFolder, { reset, log }) });
    const limits = { signIn: new SignInLimit(signInLimit), lookup: new SignInLimit(lookupLimit) };
    const resends = new Resends(store);
    const constellation = constellationOf(catalogue);
    const lab = labFor(catalogue);
    const zove = zoveFor(catalogue);
    accounts.researchOf = lab.researchOf;
    const missions = missionsFor({ store, catalogue });
    Object.assign(catalogue.metadata, missions.metadata);
    const collections = collectionsOf({ catalogue, accounts, constellation, lab, missions, zove });
    const mailbox = new Mailbox({ store, catalogue });
    const codeGuesses = roomCodeLimit ? { burst: roomCodeLimit, perMinute: roomCodeLimit } : undefined;
    const rooms = new Rooms({ store, catalogue, accounts, plays, log, cost: FRIEND_PLAY_COST, codeGuesses });
    const darkMoons = new DarkMoons({ store, catalogue });
    const eventPlays = eventPlaysOf({ catalogue });
    const battlePasses = new BattlePasses({ store, catalogue });
    plays.onPlayEnded = (user, play, body) => {
        darkMoons.recordPlay(user, play, body);
        const flags = { ...zove.recordPlay(user, play), ...lab.recordPlay(user, play) };
        const topLevel = battlePasses.recordPlay(user, body.endState) ? { userBattlePassMissions: battlePasses.missionRecords(user) } : {};
        return { ...eventPlays(user, play, body), flags, topLevel };
    };
    plays.mayPlayLocked = (user, play) => zove.mayPlay(user, play) || lab.mayPlay(user, play);
    const friends = new Friends({ store, accounts, catalogue, rooms });
    const teamCompetition = teamCompetitionOf({ store, catalogue });
    const albums = new Albums({ store, catalogue, plays });
    const table = routes({
        store, catalogue, accounts, plays, rooms, collections, initialInfo: initialInfoOf({ catalogue, collections, missions, teamCompetition, albums, battlePasses }),
        lotteries: new Lotteries({ store, catalogue }), battlePasses,
        buffs: new Buffs({ store, catalogue }), mailbox, constellation, darkMoons, friends, contentFolder, lab, missions, zove,
        teamCompetition, albums,
    }).map(compileRoute);

    // The answer of an API request whose body has been read: { status, user, answer } (see http.js); a
    // failure is an answer too. A request that changed something is answered once every change made so far
    // is on disk, its own and those it may have read; one that changed nothing once its account's are.
    // When that write fails, the changes are undone and the answer is a 500 (`unstored`). `key`: the
    // request id's key, whose answer is kept with the account.
    async function answerApi(request, route, params, body, key) {
        const limited = limitedAnswer(request, route);
        if (limited) return limited;
        const changes = store.changes;
        const result = await handledAnswer(request, route, params, body, key);
        try {
            if (store.changes !== changes) await store.durable();
            else if (result.user) await store.durableFor(result.user);
        } catch (error) {
            log.warning(`${request.method} ${request.url} is not stored: ${error.message}`);
            return {
                status: 500, user: result.user, unstored: true,
                answer: failureAnswer(500, serverText("The server could not store this change; nothing was changed.", request.headers), route.gzip),
            };
        }
        return result;
    }

    function limitedAnswer(request, route) {
        for (const [kind, what] of [["signIn", "sign-ins"], ["lookup", "account look-ups"]]) {
            if (!route[kind]) continue;
            const wait = limits[kind].take(request.socket.remoteAddress);
            if (wait > 0) {
                return {
                    status: 429, user: null, answer: failureAnswer(429, serverText(`Too many ${what} from this address; try again in ${wait} seconds.`,
                        request.headers), route.gzip, { "Retry-After": String(wait) }),
                };
            }
        }
        return null;
    }

    async function handledAnswer(request, route, params, body, key) {
        let user = null;
        try {
            if (params === null) throw new ApiError(400, "The path does not read.");
            if (route.auth) user = accounts.userOfToken(request.headers["custom-usertoken"]);
            if (route.superOnly && !accounts.isSuper(user)) throw new ApiError(403, "This account may not use the developer tools.");
            if (user) friends.seen(user);
            const form = body ? parseForm(request.headers["content-type"], body) : { fields: {}, files: {} };
            const query = Object.fromEntries(new URL(request.url, "http://localhost").searchParams);
            const reply = await route.handler({ user, params, query, fields: form.fields, files: form.files, json: form.json, headers: request.headers });
            // A signed-in reply carries the unread mail count, as the client resets it when the key is absent, and
            // whether a friend request is new.
            const extra = user ? { unreadMailCount: mailbox.unreadCount(user), newFriendRequest: friends.hasNewRequest(user) } : {};
            let answer;
            if (reply instanceof PlainReply) answer = jsonAnswer(200, reply.body);
            else if (reply instanceof Reply) answer = envelopeAnswer({ data: reply.data, gzip: route.gzip, extra: { ...extra, ...reply.topLevel } });
            else answer = envelopeAnswer({ data: reply, gzip: route.gzip, extra });
            // An answer that gives a token (a sign-up, a login) is kept in memory only: tokens are stored hashed.
            if (key !== null && user && !(reply && typeof reply.token === "string")) resends.keepWith(user, key, 200, answer);
            return { status: 200, user, answer };
        } catch (error) {
            if (error instanceof ApiError) {
                return { status: error.status, user, answer: failureAnswer(error.status, serverText(error.message, request.headers), route.gzip, error.headers) };
            }
            log.warning(`${request.method} ${request.url} failed: ${error.stack || error}`);
            return { status: 500, user, answer: failureAnswer(500, serverText("The server failed on this request.", request.headers), route.gzip) };
        }
    }

    // Each request's line is logged before its reply goes out, so a client that has the reply finds the line.
    async function handleApi(request, response, urlPath, done) {
        const { route, params, pathMatched } = match(table, request.method, urlPath);
        if (!route) {
            const status = pathMatched ? 405 : 404;
            log.warning(`no handler for ${request.method} ${urlPath} (${status})`);
            done(status);
            sendFailure(response, status, serverText(`The server has no ${request.method} ${urlPath}.`, request.headers));
            return;
        }
        let body = null;
        try {
            if (request.method === "POST") body = await readBody(request);
        } catch (error) {
            if (!(error instanceof ApiError)) throw error;
            done(error.status);
            sendFailure(response, error.status, serverText(error.message, request.headers), route.gzip);
            return;
        }
        const key = Resends.keyOf(request, body);
        const { status, user, answer } = await resends.answerOnce(key, () => answerApi(request, route, params, body, key));
        done(status, user);
        send(response, answer);
    }

    const server = http.createServer(handleRequest);
    // A body announced too large is refused before the client sends it; any other is asked for.
    server.on("checkContinue", (request, response) => {
        if (!isTooLarge(request)) response.writeContinue();
        handleRequest(request, response);
    });
    function handleRequest(request, response) {
        const started = process.hrtime.bigint();
        let urlPath;
        try {
            urlPath = new URL(request.url, "http://localhost").pathname;
        } catch {
            urlPath = "/";
        }
        const done = (status, user) => log.request({
            method: request.method, path: urlPath, status,
            milliseconds: Number((process.hrtime.bigint() - started) / 1000000n), userPk: user && user.pk,
        });
        if (urlPath.startsWith("/api/")) {
            handleApi(request, response, urlPath, done).catch((error) => {
                log.warning(`${request.method} ${urlPath} failed: ${error.stack || error}`);
                if (response.headersSent) return;
                done(500);
                sendFailure(response, 500, serverText("The server failed on this request.", request.headers));
            });
            return;
        }
        const content = contentFile(contentFolder, urlPath);
        if (content && content.file && (request.method === "GET" || request.method === "HEAD") && sendContent(response, content.file, request.method)) {
            done(200);
            return;
        }
        log.warning(`no content at ${request.method} ${urlPath} (404)`);
        done(404);
        sendFailure(response, 404, serverText(`Nothing is at ${urlPath}.`, request.headers));
    }
    const io = rooms.attach(server);

    return {
        server,
        listen(port, host) {
            return new Promise((resolve, reject) => {
                server.once("error", reject);
                server.listen(port, host, () => resolve(server.address()));
            });
        },
        // Ends the rooms and every connection, kept-alive ones too, so that a stop never waits on a client;
        // then the changes not yet written are, and the journal's accounts go to their files.
        async close() {
            await new Promise((resolve) => {
                io.close(() => resolve());
                server.closeAllConnections();
            });
            await store.close();
        },
    };
}

module.exports = { createStandInServer };
