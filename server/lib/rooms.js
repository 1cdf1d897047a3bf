// The Socket.IO room server on the same port: two players meet in a room by its code, the server relays what
// the other must see, settles the play cost before each play, hands out the play's key and scores both
// results. A connect carries the account's token in its "Custom-UserToken" header, as the REST requests do;
// without a valid one it is refused, and the room knows each player by the account, never by the profile
// the client announces.
"use strict";

const crypto = require("crypto");
const { Server } = require("socket.io");
const { HoldingChange } = require("./holdings");
const { END_CLEAR, isCount } = require("./play");

// The text events the rooms take, each at most this long (a track id, a mode, an emoticon's item key).
const MOST_TEXT = 200;
// A player whose connection dropped (not closed by the client) keeps the seat this long for a reconnect.
const RECONNECT_GRACE_MS = 10000;
const ROOM_CODE_DIGITS = 6;
// The one channel of this server, which every room lives on.
const CHANNEL_ID = 1;
const AUTH_MEMBERS = ["userProfile", "runtime-platform", "custom-clientversion", "roomCode"];
const REFUSED_TOKEN = "Your session has ended. Please sign in again.";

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
    constructor({ store, catalogue, accounts, plays, log, cost }) {
        this.store = store;
        this.catalogue = catalogue;
        this.accounts = accounts;
        this.plays = plays;
        this.log = log;
        this.cost = cost;  // { key, price }: what each player pays for a friend play
        this.byCode = new Map();
        // Account pk -> its live socket.
        this.online = new Map();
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
        if (before && before !== socket) {
            before.data.replaced = true;
            before.emit("duplicatedConnect");
            this.leave(before);
        }
        this.online.set(user.pk, socket);
        this.takeSeatBack(socket, auth.roomCode);
        socket.emit("connected");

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

    // A reconnect that announces the room the account sits in, within the grace, takes its seat again.
    takeSeatBack(socket, roomCode) {
        const room = roomCode ? this.byCode.get(roomCode) : undefined;
        const seat = room && [room.host, room.guest].find((entry) => entry && entry.user.pk === socket.data.user.pk);
        if (!seat || !seat.away) return;
        clearTimeout(seat.away);
        seat.away = null;
        seat.socket = socket;
        socket.data.room = room;
        socket.data.seat = seat;
        this.log.info(`socket ${socket.id} is back in room ${room.code}`);
    }

    disconnected(socket, reason) {
        this.log.info(`socket ${socket.id} disconnected (${reason})`);
        if (this.online.get(socket.data.user.pk) === socket) this.online.delete(socket.data.user.pk);
        if (socket.data.replaced) return;
        const seat = socket.data.seat;
        // Leaving is a disconnect by the client; a lost network may still come back.
        if (!seat || reason === "client namespace disconnect" || reason === "server shutting down") {
            this.leave(socket);
            return;
        }
        seat.away = setTimeout(() => {
            seat.away = null;
            if (seat.socket === socket) this.leave(socket);
        }, RECONNECT_GRACE_MS);
    }

    // The player leaves its room; the other player hears "outFriend". A host's leaving ends the room.
    leave(socket) {
        const { room, seat } = socket.data;
        socket.data.room = null;
        socket.data.seat = null;
        if (!room || !seat) return;
        const other = this.other(room, seat);
        if (seat === room.host) {
            this.byCode.delete(room.code);
            if (other) {
                other.socket.data.room = null;
                other.socket.data.seat = null;
            }
        } else {
            room.guest = null;
            room.pending = null;
        }
        if (other) other.socket.emit("outFriend");
        this.log.info(`user ${seat.user.pk} left room ${room.code}`);
    }

    other(room, seat) {
        return seat === room.host ? room.guest : room.host;
    }

    seat(user, socket) {
        return { user, socket, mode: 0, play: null, away: null };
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
            if (other) other.socket.emit(name, value);
        });
        return {
            createRoom: () => this.createRoom(socket),
            joinRoom: (payload) => this.joinRoom(socket, payload),
            enterMain: relay("enterMain"),
            selectSong: inRoom((room, seat, payload) => {
                const trackPk = intOf(payload);
                if (seat !== room.host || trackPk === null) return;
                room.trackPk = trackPk;
                if (room.guest) room.guest.socket.emit("selectSong", String(trackPk));
            }),
            selectMode: inRoom((room, seat, payload) => {
                const mode = intOf(payload);
                if (mode === null) return;
                seat.mode = mode;
                const other = this.other(room, seat);
                if (other) other.socket.emit("selectMode", String(mode));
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
                waiting.socket.emit("energyRequestReject");
            }),
            // The cost is the one the server settled; the client's echo only acknowledges it.
            setPlayCost: inRoom((room, seat, payload) => {
                const price = intOf(payload);
                const settled = room.settled && room.settled.get(seat.user.pk);
                if (price !== settled) this.log.warning(`user ${seat.user.pk} acknowledged the play cost ${payload}, settled ${settled}`);
            }),
            playReady: inRoom((room, seat) => {
                if (seat !== room.host || !room.guest || !room.settled) return;
                // A play not ended before (left by its player) is over.
                room.host.play = null;
                room.guest.play = null;
                room.host.socket.emit("playStart");
                room.guest.socket.emit("playStart");
            }),
            playStart: inRoom((room, seat) => this.startPlay(room, seat)),
            playInfo: relay("playInfo", (payload) => {
                if (!payload || typeof payload !== "object" || Array.isArray(payload)) return null;
                const { Rate, Score } = payload;
                return Number.isFinite(Rate) && Number.isFinite(Score) ? { Rate, Score } : null;
            }),
            playEnd: inRoom((room, seat, payload) => this.endPlay(room, seat, payload)),
            checkDisconnect: () => socket.emit("checkDisconnect"),
        };
    }

    createRoom(socket) {
        this.leave(socket);
        const code = this.newCode();
        const room = { code, host: this.seat(socket.data.user, socket), guest: null, trackPk: null, settled: null, pending: null };
        this.byCode.set(code, room);
        socket.data.room = room;
        socket.data.seat = room.host;
        this.log.info(`user ${socket.data.user.pk} made room ${code}`);
        socket.emit("createRoom", code);
    }

    joinRoom(socket, payload) {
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
        room.guest = this.seat(socket.data.user, socket);
        socket.data.room = room;
        socket.data.seat = room.guest;
        this.log.info(`user ${socket.data.user.pk} joined room ${code}`);
        room.host.socket.emit("joinRoom", joinProfile(this.accounts, room.guest.user));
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
            for (const seat of missing) seat.socket.emit("DoesNotHaveTrackError");
            return;
        }
        const price = this.cost.price;
        if (payer) {
            room.pending = null;
            if (this.held(payer.user) < 2 * price) {
                host.socket.emit("NotEnoughEnergy");
                guest.socket.emit("NotEnoughEnergy");
                return;
            }
            const other = this.other(room, payer);
            room.settled = new Map([[payer.user.pk, 2 * price], [other.user.pk, 0]]);
            payer.socket.emit("energyRequestAccept", String(2 * price));
            other.socket.emit("energyRequestAccept", "0");
            return;
        }
        const short = [host, guest].filter((seat) => this.held(seat.user) < price);
        if (short.length === 0) {
            room.settled = new Map([[host.user.pk, price], [guest.user.pk, price]]);
            host.socket.emit("goPlayReady");
            guest.socket.emit("goPlayReady");
            return;
        }
        const asked = short.length === 1 ? this.other(room, short[0]) : null;
        if (!asked || this.held(asked.user) < 2 * price) {
            host.socket.emit("NotEnoughEnergy");
            guest.socket.emit("NotEnoughEnergy");
            return;
        }
        room.pending = { asked, waiting: short[0] };
        asked.socket.emit("energyRequest");
        short[0].socket.emit("waitingResponse");
    }

    // A player's answer to "playStart": pays the settled cost and gets the play's key.
    startPlay(room, seat) {
        if (!room.settled || !room.settled.has(seat.user.pk) || seat.play) return;
        const map = [...this.catalogue.mapByPk.values()].find((entry) => entry.TrackPk === room.trackPk && entry.mode === seat.mode);
        const track = this.catalogue.trackByPk.get(room.trackPk);
        if (!map || !track) {
            seat.socket.emit("DoesNotHaveTrackError");
            return;
        }
        const price = room.settled.get(seat.user.pk);
        let returnMoney = null;
        if (price > 0) {
            const change = new HoldingChange(this.catalogue, seat.user);
            try {
                change.spend(this.cost.key, price);
            } catch {
                seat.socket.emit("NotEnoughEnergy");
                return;
            }
            returnMoney = change.commit()[0].userItem;
            this.store.save(seat.user);
        }
        room.settled.delete(seat.user.pk);
        seat.play = { mapPk: map.pk, trackPk: track.pk, packPk: track.PackPk, mode: map.mode, lunatic: false };
        seat.socket.emit("startInfo", { returnMoney, publicKey: this.plays.publicKeyXml });
    }

    // A player's encrypted result: its own scoring back, the result to the other player.
    endPlay(room, seat, payload) {
        const play = seat.play;
        if (!play || !payload || typeof payload !== "object" || Array.isArray(payload)) return;
        let body;
        try {
            ({ body } = this.plays.decrypt(payload));
            this.plays.checkResult(body);
        } catch (error) {
            this.log.warning(`user ${seat.user.pk}'s friend play end refused: ${error.message}`);
            return;
        }
        if (body.MapPk !== play.mapPk || body.TrackPk !== play.trackPk) {
            this.log.warning(`user ${seat.user.pk}'s friend play end names another chart`);
            return;
        }
        seat.play = null;
        play.lunatic = body.lunaticMode === 1;
        const rate = Math.floor(body.rate);
        const previous = (play.lunatic ? seat.user.lunaticBestRecords : seat.user.bestRecords).find((entry) => entry.MapPk === play.mapPk);
        const previousBest = { score: previous ? previous.score : 0, rate: previous ? previous.rate : 0 };
        let reply = { isNewRecord: false, unlockedCharts: [], updatedUserItems: [] };
        if (body.endState >= END_CLEAR) {
            const { record, isNew } = this.plays.updateBestRecord(seat.user, play, body, body.score, rate);
            this.store.save(seat.user);
            reply = { isNewRecord: isNew, record, unlockedCharts: [], updatedUserItems: [] };
        }
        seat.socket.emit("playEnd", reply);
        const other = this.other(room, seat);
        if (!other) return;
        const count = (value) => (isCount(value, 65535) ? value : 0);
        other.socket.emit("playFriendEnd", {
            isNewRecord: reply.isNewRecord,
            previoudBestRecord: previousBest,
            record: {
                lunaticMode: play.lunatic ? 1 : 0, mode: play.mode, rank: count(body.rank), endState: body.endState, rate,
                score: body.score, miss: count(body.miss), good: count(body.good), great: count(body.great),
                perfect: count(body.perfect), maxCombo: count(body.maxCombo),
                plus: count(intOf(payload.plus)), minus: count(intOf(payload.minus)),
            },
        });
    }
}

module.exports = { Rooms, CHANNEL_ID };
