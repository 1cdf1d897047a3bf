// The content editor's requests: artists, genres, track and pack updates and the uploads, edited in the running catalogue.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

// The editor's requests against a fresh server, as its one signed-up account, a super account.
function withEditor(run) {
    return withServer("editor", async (server) => run(server, await server.signUp("editor01")),
        { args: ["--reset", "--super-accounts", "editor01"] });
}

const json = (server, route, body, token) =>
    server.send(route, { method: "POST", body: JSON.stringify(body) }, token, { "Content-Type": "application/json" });

function multipart(server, route, name, bytes, token) {
    const form = new FormData();
    form.append(name, new Blob([Buffer.from(bytes)]), name);
    return server.send(route, { method: "POST", body: form }, token);
}

test("artists are listed, added and renamed, and a rename reaches the artist's tracks", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withEditor(async (server, token) => {
        const before = (await server.get("artist", token)).data.artists;
        assert.ok(before.length > 0);
        assert.equal((await server.post("artist/create", { name: "  " }, token)).status, 400);
        const added = await server.post("artist/create", { name: "Cielo" }, token);
        assert.equal(added.status, 200);
        const pk = added.data.artist.pk;
        assert.equal((await server.get(`artist/${pk}`, token)).data.artist.name, "Cielo");
        assert.equal((await server.get("artist/999999", token)).status, 404);

        const first = before[0];
        assert.equal((await json(server, `artist/update/${first.pk}`, { ArtistID: first.pk, Name: "Renamed" }, token)).status, 200);
        const tracks = (await server.get("track", token)).data.tracks;
        const ofArtist = tracks.filter((track) => track.Artist.pk === first.pk);
        assert.ok(ofArtist.length > 0);
        assert.ok(ofArtist.every((track) => track.Artist.name === "Renamed"));
    });
});

test("genres are bare arrays and a track's genres are set from one byte each", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withEditor(async (server, token) => {
        const headers = { "Custom-UserToken": token };
        const all = await (await fetch(`${server.url}/api/track/genre`, { headers })).json();
        assert.ok(Array.isArray(all) && all.includes(0));
        const track = (await server.get("track", token)).data.tracks[0];
        assert.equal((await multipart(server, `track/${track.pk}/genre`, "genreIDs", [2, 0], token)).status, 200);
        assert.deepEqual(await (await fetch(`${server.url}/api/track/${track.pk}/genre`, { headers })).json(), [2, 0]);
        assert.equal((await multipart(server, `track/${track.pk}/genre`, "genreIDs", [250], token)).status, 400);
        assert.equal((await multipart(server, `track/${track.pk}/genre`, "genreIDs", [], token)).status, 200);
        assert.deepEqual(await (await fetch(`${server.url}/api/track/${track.pk}/genre`, { headers })).json(), []);
    });
});

test("a track and a pack update change what the lists serve; a bad body changes nothing", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withEditor(async (server, token) => {
        const track = (await server.get("track", token)).data.tracks[0];
        const body = { TrackID: track.pk, Title: "Edited", Artist: null, PackID: track.PackPk, State: 0, Column: [] };
        assert.equal((await json(server, `track/update/${track.pk}`, body, token)).status, 200);
        const edited = (await server.get(`track/${track.pk}`, token)).data.track;
        assert.equal(edited.title, "Edited");
        assert.equal(edited.state, 0);
        assert.equal(edited.Artist.pk, track.Artist.pk);  // a null artist keeps the stored one
        assert.equal((await json(server, `track/update/${track.pk}`, { StageNum: "x" }, token)).status, 400);

        const pack = (await server.get("pack", token)).data.packs[0];
        assert.equal((await json(server, `pack/update/${pack.pk}`, { PackID: pack.pk, Title: "New title", State: 3 }, token)).status, 200);
        const after = (await server.get(`pack/${pack.pk}`, token)).data.pack;
        assert.equal(after.title, "New title");
        assert.equal(after.state, 3);
    });
});

test("an update refused part-way changes nothing of the record", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withEditor(async (server, token) => {
        const read = async (list, pk) => (await server.get(list, token)).data[`${list}s`].find((entry) => entry.pk === pk);
        const cases = [
            ["track", "track/update/1", { Title: "Half", StageNum: "x" }, 400],
            ["track", "track/update/1", { Title: "Half", Artist: { ArtistID: 999999 } }, 404],
            ["pack", "pack/update/1", { Title: "Half", Order: "x" }, 400],
            ["map", "map/update/10", { MapFileName: "half.bin", Mode: "x" }, 400],
        ];
        for (const [list, route, body, status] of cases) {
            const pk = Number(route.split("/").pop());
            const before = await read(list, pk);
            assert.equal((await json(server, route, body, token)).status, status, route);
            assert.deepEqual(await read(list, pk), before, `${route} ${JSON.stringify(body)}`);
        }
    });
});

test("an upload keeps the file under its path and a missing file part is refused", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withEditor(async (server, token) => {
        const reply = await multipart(server, "file/asset/text/k/a%20b%3F.txt", "data", [1, 2, 3], token);
        assert.equal(reply.status, 200);
        assert.equal(reply.data.size, 3);
        assert.equal((await multipart(server, "file/asset/bundle/Android/x.bundle", "other", [1], token)).status, 400);
        assert.equal((await multipart(server, "file/map/99999999", "data", [1], token)).status, 404);
        assert.equal((await server.post("file/track/cov/1", {}, null)).status, 403);  // no token
    });
});
