// The Socket.IO room server on the same port: two players meet in a room by its code, the server relays what
// the other must see, settles the play cost before each play, hands out the play's key and scores both
// results. A connect carries the account's token in its "Custom-UserToken" header, as the REST requests do;
// without a valid one it is refused, and the room knows each player by the account, never by the profile
// the client announces. A player whose network drops keeps its seat a while, and what the room sends it
// meanwhile waits for its return. What a play start takes is kept with the account until the play ends, so
// that a play that cannot end (its room ended, the server stopped or crashed) gives it back, once.
"use strict";

const crypto = require("crypto");
const { Server } = require("socket.io");
const { GuessLimit } = require("./guesslimit");
const { HoldingChange } = require("./holdings");
const { END_CLEAR, isCount } = require("./play");

// The text events the rooms take, each at most this long (a track id, a mode, an emoticon's item key).
const MOST_TEXT = 200;
// A player whose connection dropped (not closed by the client) keeps the seat this long for a reconnect.
const RECONNECT_GRACE_MS = 10000;
// The events kept for a seat whose player is away; past it the oldest go, and the log says so. Of the
// other player's running rate and score only the latest is kept.
const MOST_MISSED = 256;
// The room codes (look-ups and joins) an account may try: a burst, then so many a minute. At 20 a minute
// the million codes take about 35 days of one account's tries.
const CODE_GUESSES = { burst: 20, perMinute: 20 };
const ROOM_CODE_DIGITS = 6;
// The one channel of this server, which every room lives on.
const CHANNEL_ID = 1;
const AUTH_MEMBERS = ["userProfile", "runtime-platform", "custom-clientversion", "roomCode"];
const REFUSED_TOKEN = "Your session has ended. Please sign in again.";
const DELETED = 4;

function textOf(value) {
    return typeof value === "string" && value.length <= MOST_TEXT ? value : null;
}

function intOf(value) {
    const text = textOf(value);
    return text !== null && /^-?\d{1,15}$/.test(text) ? Number(text) : null;
}

// The other player's profile as "joinRoom" carries it, from the account the server holds.
function joinProfile(accounts, user) {
    const profile = accounts.profile(user);
    const shown = (value) => (value === 1 || value === true ? 1 : 0);
    return {
        UserPk: user.pk, nickname: profile.nickname, iconKey: profile.iconKey, titleKey: profile.titleKey,
        iconBorderKey: profile.iconBorderKey, characterKey: profile.characterKey,
        thumbAquaLevel: profile.thumbAquaLevel, multiAquaLevel: profile.multiAquaLevel,
        showThumbRating: shown(profile.showThumbRating), showMultiRating: shown(profile.showMultiRating),
        thumbAstralRating: profile.thumbAstralRating, multiAstralRating: profile.multiAstralRating,
    };
}

class Rooms {
    constructor({ store, catalogue, accounts, plays, log, cost, codeGuesses = CODE_GUESSES }) {
        this.store = store;
        this.catalogue = catalogue;
        this.accounts = accounts;
        this.plays = plays;
        this.log = log;
        this.cost = cost;  // { key, price }: what each player pays for a friend play
        this.byCode = new Map();
        // Account pk -> its live socket; -> its seat while its connection is away.
        this.online = new Map();
        this.away = new Map();
        this.guesses = new GuessLimit(codeGuesses);
        // No room outlives the server: the plays running at its last stop or crash cannot end.
        for (const user of store.users()) if (user.openFriendPlay) this.refund(user, "the server started again");
    }

    // 0 when the account may try a room code now; else the seconds until it may.
    guessWait(user) {
        return this.guesses.take(user.pk);
    }

    // The rooms a guest may join now whose host `shows` (an account pk -> bool), as the room list reads them.
    openRooms(shows) {
        const rooms = [];
        for (const room of this.byCode.values()) {
            if (room.ended || room.guest || !room.host || !shows(room.host.user.pk)) continue;
            rooms.push({ roomCode: room.code, nicknames: [room.host.user.nickname] });
        }
        return rooms;
    }

    // The room of a numeric code, for the room look-up; undefined when there is none.
    roomOfId(id) {
        return this.byCode.get(String(id).padStart(ROOM_CODE_DIGITS, "0"));
    }

    channel(id, host) {
        if (id !== CHANNEL_ID) return undefined;
        const url = new URL(`http://${host || "127.0.0.1"}`);
        return { ipAddress: url.hostname, port: Number(url.port) || 80 };
    }

    newCode() {
        for (;;) {
            const code = String(crypto.randomInt(0, 10 ** ROOM_CODE_DIGITS)).padStart(ROOM_CODE_DIGITS, "0");
            if (!this.byCode.has(code)) return code;
        }
    }

    attach(httpServer) {
        const io = new Server(httpServer, { serveClient: false });
        io.use((socket, next) => {
            const auth = socket.handshake.auth || {};
            if (!AUTH_MEMBERS.every((key) => typeof auth[key] === "string")) return next(new Error("The connect's auth is incomplete."));
            try {
                socket.data.user = this.accounts.userOfToken(socket.handshake.headers["custom-usertoken"]);
            } catch {
                this.log.warning(`socket ${socket.id} refused: no valid account token`);
                return next(new Error(REFUSED_TOKEN));
            }
            next();
        });
        io.on("connection", (socket) => this.connected(socket));
        return io;
    }

    connected(socket) {
        const user = socket.data.user;
        const auth = socket.handshake.auth;
        this.log.info(`socket ${socket.id} connected (user ${user.pk}, client ${auth["custom-clientversion"]})`);
        const before = this.online.get(user.pk);
        let seat = null;
        if (before && before !== socket) {
            before.data.replaced = true;
            before.emit("duplicatedConnect");
            seat = this.handOver(before, socket, auth.roomCode);
            if (!seat) this.leave(before);
        }
        this.online.set(user.pk, socket);
        seat = seat || this.takeSeatBack(socket, auth.roomCode);
        socket.emit("connected");
        if (seat) this.deliverMissed(seat);

        const handlers = this.handlers(socket);
        socket.onAny((name, ...args) => {
            if (socket.data.replaced) return;
            const handler = handlers[name];
            if (!handler) {
                this.log.warning(`no room event handler for "${name}" (socket ${socket.id})`);
                return;
            }
            try {
                handler(args[0]);
            } catch (error) {
                this.log.warning(`room event "${name}" failed (socket ${socket.id}): ${error.stack || error}`);
            }
        });
        socket.on("disconnect", (reason) => this.disconnected(socket, reason));
    }

    // A reconnect that announces the room the account sat in, within the grace, takes its seat again (and
    // hears what it missed; of a room that ended meanwhile, that it ended).
    takeSeatBack(socket, roomCode) {
        const seat = this.away.get(socket.data.user.pk);
        if (!seat || !roomCode || seat.room.code !== roomCode) return null;
        this.away.delete(socket.data.user.pk);
        clearTimeout(seat.away);
        seat.away = null;
        seat.socket = socket;
        if (!seat.room.ended) {
            socket.data.room = seat.room;
            socket.data.seat = seat;
        }
        this.log.info(`socket ${socket.id} is back in room ${seat.room.code}${seat.room.ended ? ", which has ended" : ""}`);
        return seat;
    }

    // A second connect of the account that announces the room of the first takes the first one's seat: it
    // is the same player back before the server saw its old connection drop.
    handOver(before, socket, roomCode) {
        const { room, seat } = before.data;
        if (!room || !seat || !roomCode || room.code !== roomCode) return null;
        before.data.room = null;
        before.data.seat = null;
        seat.socket = socket;
        socket.data.room = room;
        socket.data.seat = seat;
        this.log.info(`socket ${socket.id} takes over the seat of socket ${before.id} in room ${room.code}`);
        return seat;
    }

    deliverMissed(seat) {
        const missed = seat.missed;
        seat.missed = [];
        for (const args of missed) seat.socket.emit(...args);
        if (missed.length > 0) this.log.info(`user ${seat.user.pk} hears the ${missed.length} events it missed`);
    }

    // An event to the seat's player; while the player is away it waits for its return.
    send(seat, ...args) {
        if (!seat.away) {
            seat.socket.emit(...args);
            return;
        }
        if (args[0] === "playInfo") seat.missed = seat.missed.filter(([name]) => name !== "playInfo");
        if (seat.missed.length >= MOST_MISSED) {
            const [dropped] = seat.missed.shift();
            this.log.warning(`user ${seat.user.pk} is away with ${MOST_MISSED} events kept; its oldest, "${dropped}", is dropped`);
        }
        seat.missed.push(args);
    }

    disconnected(socket, reason) {
        this.log.info(`socket ${socket.id} disconnected (${reason})`);
        const pk = socket.data.user.pk;
        if (this.online.get(pk) === socket) this.online.delete(pk);
        if (socket.data.replaced) return;
        const seat = socket.data.seat;
        // Leaving is a disconnect by the client; a lost network may still come back.
        if (!seat || reason === "client namespace disconnect" || reason === "server shutting down") {
            this.leave(socket);
            return;
        }
        // Of an account away from two seats, the older one is given up.
        const earlier = this.away.get(pk);
        if (earlier) this.giveUp(earlier);
        this.away.set(pk, seat);
        seat.away = setTimeout(() => this.giveUp(seat), RECONNECT_GRACE_MS);
    }

    // The grace of an away seat is over: its player leaves the room, if the room is still there.
    giveUp(seat) {
        const socket = seat.socket;
        clearTimeout(seat.away);
        seat.away = null;
        seat.missed = [];
        if (this.away.get(seat.user.pk) === seat) this.away.delete(seat.user.pk);
        if (socket.data.seat === seat) this.leave(socket);
    }

    // The player leaves its room, and its play there cannot end; the other player hears "outFriend". A
    // host's leaving ends the room, and the guest's play with it.
    leave(socket) {
        const { room, seat } = socket.data;
        socket.data.room = null;
        socket.data.seat = null;
        if (!room || !seat) return;
        const other = this.other(room, seat);
        this.endSeat(seat, `it left room ${room.code}`);
        if (seat === room.host) {
            room.ended = true;
            this.byCode.delete(room.code);
            if (other) {
                other.socket.data.room = null;
                other.socket.data.seat = null;
                this.endSeat(other, `room ${room.code} ended`);
            }
        } else {
            room.guest = null;
            room.pending = null;
        }
        if (other) this.send(other, "outFriend");
        this.log.info(`user ${seat.user.pk} left room ${room.code}`);
    }

    endSeat(seat, reason) {
        seat.play = null;
        this.refund(seat.user, reason);
    }

    other(room, seat) {
        return seat === room.host ? room.guest : room.host;
    }

    seat(user, socket, room) {
        return { user, socket, room, mode: 0, play: null, away: null, missed: [] };
    }

    // Gives back what the account's play start took, when its play has not ended; the grant and the end of
    // the open play are one change, so it is given once.
    refund(user, reason) {
        const open = user.openFriendPlay;
        if (!open) return;
        delete user.openFriendPlay;
        try {
            if (!Number.isInteger(open.paid) || open.paid <= 0) throw new Error(`its paid amount ${JSON.stringify(open.paid)} does not read`);
            const change = new HoldingChange(this.catalogue, user);
            change.grant(open.key, open.paid);
            change.commit();
            this.log.info(`user ${user.pk}'s friend play could not end (${reason}): its ${open.paid} ${open.key} are given back`);
        } catch (error) {
            this.log.warning(`user ${user.pk}'s friend play could not end (${reason}) and is not given back: ${error.message}`);
        }
        this.store.save(user);
    }

    // A play start not ended before the next is over, and keeps what it took.
    forfeit(seat) {
        seat.play = null;
        if (!seat.user.openFriendPlay) return;
        delete seat.user.openFriendPlay;
        this.store.save(seat.user);
        this.log.warning(`user ${seat.user.pk}'s friend play before this one never ended; it is over`);
    }

    // `done` once the account's changes are on disk; a write that failed has put the account back.
    whenStored(user, what, done, failed) {
        this.store.durableFor(user).then(done, (error) => {
            this.log.warning(`user ${user.pk}'s ${what} is not stored: ${error.message}`);
            failed();
        });
    }

    handlers(socket) {
        const inRoom = (handler) => (payload) => {
            const { room, seat } = socket.data;
            if (room && seat) handler(room, seat, payload);
        };
        const relay = (name, check = textOf) => inRoom((room, seat, payload) => {
            const value = check(payload);
            if (value === null) return;
            const other = this.other(room, seat);
            if (other) this.send(other, name, value);
        });
        return {
            createRoom: () => this.createRoom(socket),
            joinRoom: (payload) => this.joinRoom(socket, payload),
            enterMain: relay("enterMain"),
            selectSong: inRoom((room, seat, payload) => {
                const trackPk = intOf(payload);
                if (seat !== room.host || trackPk === null) return;
                room.trackPk = trackPk;
                if (room.guest) this.send(room.guest, "selectSong", String(trackPk));
            }),
            selectMode: inRoom((room, seat, payload) => {
                const mode = intOf(payload);
                if (mode === null) return;
                seat.mode = mode;
                const other = this.other(room, seat);
                if (other) this.send(other, "selectMode", String(mode));
            }),
            emoticon: relay("emoticon"),
            ready: relay("ready"),
            cancelReady: relay("cancelReady"),
            enterPlayReady: inRoom((room, seat, payload) => {
                const trackPk = intOf(payload);
                if (seat !== room.host || trackPk === null) return;
                room.trackPk = trackPk;
                this.settle(room, null);
            }),
            energyRequestAccept: inRoom((room, seat) => {
                if (room.pending && room.pending.asked === seat) this.settle(room, seat);
                else if (seat === room.host) this.settle(room, seat);
            }),
            energyRequestReject: inRoom((room, seat) => {
                if (!room.pending || room.pending.asked !== seat) return;
                const waiting = room.pending.waiting;
                room.pending = null;
                this.send(waiting, "energyRequestReject");
            }),
            // The cost is the one the server settled; the client's echo only acknowledges it.
            setPlayCost: inRoom((room, seat, payload) => {
                const price = intOf(payload);
                const settled = room.settled && room.settled.get(seat.user.pk);
                if (price !== settled) this.log.warning(`user ${seat.user.pk} acknowledged the play cost ${payload}, settled ${settled}`);
            }),
            playReady: inRoom((room, seat) => {
                if (seat !== room.host || !room.guest || !room.settled) return;
                this.forfeit(room.host);
                this.forfeit(room.guest);
                this.send(room.host, "playStart");
                this.send(room.guest, "playStart");
            }),
            playStart: inRoom((room, seat) => this.startPlay(room, seat)),
            playInfo: relay("playInfo", (payload) => {
                if (!payload || typeof payload !== "object" || Array.isArray(payload)) return null;
                const { Rate, Score } = payload;
                return Number.isFinite(Rate) && Number.isFinite(Score) ? { Rate, Score } : null;
            }),
            playEnd: (payload) => this.endPlay(socket, payload),
            checkDisconnect: () => socket.emit("checkDisconnect"),
        };
    }

    createRoom(socket) {
        this.leave(socket);
        const code = this.newCode();
        const room = { code, host: null, guest: null, trackPk: null, settled: null, pending: null, ended: false };
        room.host = this.seat(socket.data.user, socket, room);
        this.byCode.set(code, room);
        socket.data.room = room;
        socket.data.seat = room.host;
        this.log.info(`user ${socket.data.user.pk} made room ${code}`);
        socket.emit("createRoom", code);
    }

    joinRoom(socket, payload) {
        const pk = socket.data.user.pk;
        const wait = this.guesses.take(pk);
        if (wait > 0) {
            this.log.warning(`user ${pk} tried too many room codes: "joinRoom" refused, for ${wait} s more`);
            socket.emit("noRooms");
            return;
        }
        const code = textOf(payload);
        const room = code === null ? undefined : this.byCode.get(code);
        if (!room) {
            socket.emit("noRooms");
            return;
        }
        if (room.guest || room.host.user.pk === socket.data.user.pk) {
            socket.emit("fullRoom");
            return;
        }
        this.leave(socket);
        room.guest = this.seat(socket.data.user, socket, room);
        socket.data.room = room;
        socket.data.seat = room.guest;
        this.log.info(`user ${socket.data.user.pk} joined room ${code}`);
        this.send(room.host, "joinRoom", joinProfile(this.accounts, room.guest.user));
        socket.emit("joinRoom", joinProfile(this.accounts, room.host.user));
    }

    held(user) {
        return new HoldingChange(this.catalogue, user).amountOf(this.cost.key);
    }

    // Holds a chart of the track.
    hasTrack(user, trackPk) {
        const change = new HoldingChange(this.catalogue, user);
        for (const map of this.catalogue.mapByPk.values())
            if (map.TrackPk === trackPk && change.owns(map.mapItemKey)) return true;
        return false;
    }

    // The energy step before a play. Each pays its own cost when both can; otherwise the one who can pay
    // both is asked, and the other waits. `payer` has agreed to pay both already.
    settle(room, payer) {
        const { host, guest } = room;
        if (!guest) return;
        room.settled = null;
        const track = this.catalogue.trackByPk.get(room.trackPk);
        const missing = [host, guest].filter((seat) => !track || !this.hasTrack(seat.user, room.trackPk));
        if (missing.length > 0) {
            for (const seat of missing) this.send(seat, "DoesNotHaveTrackError");
            return;
        }
        const price = this.cost.price;
        if (payer) {
            room.pending = null;
            if (this.held(payer.user) < 2 * price) {
                this.send(host, "NotEnoughEnergy");
                this.send(guest, "NotEnoughEnergy");
                return;
            }
            const other = this.other(room, payer);
            room.settled = new Map([[payer.user.pk, 2 * price], [other.user.pk, 0]]);
            this.send(payer, "energyRequestAccept", String(2 * price));
            this.send(other, "energyRequestAccept", "0");
            return;
        }
        const short = [host, guest].filter((seat) => this.held(seat.user) < price);
        if (short.length === 0) {
            room.settled = new Map([[host.user.pk, price], [guest.user.pk, price]]);
            this.send(host, "goPlayReady");
            this.send(guest, "goPlayReady");
            return;
        }
        const asked = short.length === 1 ? this.other(room, short[0]) : null;
        if (!asked || this.held(asked.user) < 2 * price) {
            this.send(host, "NotEnoughEnergy");
            this.send(guest, "NotEnoughEnergy");
            return;
        }
        room.pending = { asked, waiting: short[0] };
        this.send(asked, "energyRequest");
        this.send(short[0], "waitingResponse");
    }

    // A player's answer to "playStart": pays the settled cost and, once that is stored, gets the play's key.
    // What it paid is kept with the account until the play ends.
    startPlay(room, seat) {
        const user = seat.user;
        if (!room.settled || !room.settled.has(user.pk) || seat.play) return;
        const map = [...this.catalogue.mapByPk.values()].find((entry) => entry.TrackPk === room.trackPk && entry.mode === seat.mode);
        const track = this.catalogue.trackByPk.get(room.trackPk);
        if (!map || !track) {
            this.send(seat, "DoesNotHaveTrackError");
            return;
        }
        const price = room.settled.get(user.pk);
        let returnMoney = null;
        if (price > 0) {
            const change = new HoldingChange(this.catalogue, user);
            try {
                change.spend(this.cost.key, price);
            } catch {
                this.send(seat, "NotEnoughEnergy");
                return;
            }
            returnMoney = change.commit()[0].userItem;
            user.openFriendPlay = { id: crypto.randomUUID(), key: this.cost.key, paid: price, at: Date.now() };
            this.store.save(user);
        }
        room.settled.delete(user.pk);
        const play = { mapPk: map.pk, trackPk: track.pk, packPk: track.PackPk, mode: map.mode, lunatic: false };
        seat.play = play;
        this.whenStored(user, "friend play start", () => {
            if (seat.play === play) this.send(seat, "startInfo", { returnMoney, publicKey: this.plays.publicKeyXml });
        }, () => {
            // Nothing was taken: back to the song list.
            if (seat.play !== play) return;
            seat.play = null;
            this.send(seat, "enterMain");
        });
    }

    // A player's encrypted result: its own scoring back once stored, the result to the other player. Every
    // "playEnd" is answered; one that is not scored gets a reply that records nothing, with the play cost's
    // holding as the server has it, and a player that is in no room more hears "outFriend" after it.
    endPlay(socket, payload) {
        const { room, seat } = socket.data;
        if (!room || !seat) return this.refuseEnd(socket, "it is in no room (the room ended, or the server started again)");
        const play = seat.play;
        if (!play) return this.refuseEnd(socket, "no play of it is running");
        if (!payload || typeof payload !== "object" || Array.isArray(payload)) return this.refuseEnd(socket, "the result is no object");
        let body;
        try {
            ({ body } = this.plays.decrypt(payload));
            this.plays.checkResult(body);
        } catch (error) {
            return this.refuseEnd(socket, error.message);
        }
        if (body.MapPk !== play.mapPk || body.TrackPk !== play.trackPk) return this.refuseEnd(socket, "the result names another chart");
        const user = seat.user;
        seat.play = null;
        delete user.openFriendPlay;
        play.lunatic = body.lunaticMode === 1;
        const rate = Math.floor(body.rate);
        const previous = (play.lunatic ? user.lunaticBestRecords : user.bestRecords).find((entry) => entry.MapPk === play.mapPk);
        const previousBest = { score: previous ? previous.score : 0, rate: previous ? previous.rate : 0 };
        let reply = { isNewRecord: false, unlockedCharts: [], updatedUserItems: [] };
        if (body.endState >= END_CLEAR) {
            const { record, isNew } = this.plays.updateBestRecord(user, play, body, body.score, rate);
            reply = { isNewRecord: isNew, record, unlockedCharts: [], updatedUserItems: [] };
        }
        this.store.save(user);
        const count = (value) => (isCount(value, 65535) ? value : 0);
        const friendEnd = {
            isNewRecord: reply.isNewRecord,
            previoudBestRecord: previousBest,
            record: {
                lunaticMode: play.lunatic ? 1 : 0, mode: play.mode, rank: count(body.rank), endState: body.endState, rate,
                score: body.score, miss: count(body.miss), good: count(body.good), great: count(body.great),
                perfect: count(body.perfect), maxCombo: count(body.maxCombo),
                plus: count(intOf(payload.plus)), minus: count(intOf(payload.minus)),
            },
        };
        this.whenStored(user, "friend play end", () => {
            this.send(seat, "playEnd", reply);
            const other = room.ended ? null : this.other(room, seat);
            if (other) this.send(other, "playFriendEnd", friendEnd);
        }, () => {
            // The account is as before the end: its play is open again, to be given back with its room.
            this.refuseEnd(seat.socket, "its result could not be stored");
        });
        return undefined;
    }

    refuseEnd(socket, reason) {
        const user = socket.data.user;
        this.log.warning(`user ${user.pk}'s friend play end is refused: ${reason}`);
        const item = this.catalogue.itemByKey.get(this.cost.key);
        const holding = item && user.holdings.find((entry) => entry.ItemPk === item.pk && entry.state !== DELETED);
        socket.emit("playEnd", {
            isNewRecord: false, unlockedCharts: [], updatedUserItems: holding ? [{ ...holding }] : [], message: `The play was not scored: ${reason.replace(/\.$/, "")}.`,
        });
        if (!socket.data.room) socket.emit("outFriend");
    }
}

module.exports = { Rooms, CHANNEL_ID, CODE_GUESSES };
