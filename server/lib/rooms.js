// The Socket.IO room server on the same port. A connection is announced with "connected", as the client
// waits for; the room events themselves arrive with the play-with-friend rooms, and until then each one is
// logged as a warning naming it.
"use strict";

const { Server } = require("socket.io");

function profileOf(auth) {
    try {
        const profile = JSON.parse(auth && auth.userProfile);
        return profile && Number.isInteger(profile.UserPk) ? profile : null;
    } catch {
        return null;
    }
}

function attachRooms(httpServer, log) {
    const io = new Server(httpServer, { serveClient: false });
    io.on("connection", (socket) => {
        const profile = profileOf(socket.handshake.auth);
        const who = profile ? `user ${profile.UserPk}` : "an unknown player";
        log.info(`socket ${socket.id} connected (${who}, client ${socket.handshake.auth && socket.handshake.auth["custom-clientversion"]})`);
        socket.emit("connected");
        socket.onAny((name) => log.warning(`no room event handler for "${name}" (socket ${socket.id})`));
        socket.on("disconnect", (reason) => log.info(`socket ${socket.id} disconnected (${reason})`));
    });
    return io;
}

module.exports = { attachRooms };
