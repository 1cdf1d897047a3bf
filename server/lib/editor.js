// The content editor's requests of the test server: artists, genres, tracks, packs and charts, edited in
// the running catalogue (nothing is written to disk), and the editor's file uploads, kept in memory. Every
// account reads; only super accounts change the catalogue or upload.
"use strict";

const { ApiError, PlainReply } = require("./http");

const DELETED = 4;
// The genres the editor can assign, as ids of "word.genre.{id}".
const GENRES = [0, 1, 2, 3, 4, 5, 6, 7];
// Names, titles and file names are short texts.
const MOST_TEXT = 200;
// The uploads kept; the oldest goes first.
const MOST_UPLOADS = 64;

function whole(value, what) {
    const text = String(value ?? "");
    if (!/^-?\d{1,15}$/.test(text)) throw new ApiError(400, `The ${what} must be a whole number.`);
    return Number(text);
}

function text(value, what, { allowEmpty = false } = {}) {
    if (typeof value !== "string") throw new ApiError(400, `The ${what} must be a text.`);
    if (!allowEmpty && value.trim() === "") throw new ApiError(400, `The ${what} must not be empty.`);
    if (value.length > MOST_TEXT) throw new ApiError(413, `The ${what} is too long.`);
    return value;
}

function body(json) {
    if (!json || typeof json !== "object" || Array.isArray(json)) throw new ApiError(400, "The body must be a JSON object.");
    return json;
}

// What an editor request may change of a record: each key of `fields` present in the body, checked by its kind.
function applyFields(record, json, fields) {
    for (const [from, to, kind] of fields) {
        if (!(from in json)) continue;
        const value = json[from];
        if (kind === "text") record[to] = value === null ? "" : text(value, from, { allowEmpty: true });
        else if (kind === "number") record[to] = whole(value, from);
        else if (kind === "flag") {
            if (typeof value !== "boolean") throw new ApiError(400, `${from} must be true or false.`);
            record[to] = value;
        }
    }
}

// The artists of the catalogue's tracks, each once, then those added here.
function artistsOf(catalogue) {
    const artists = new Map();
    for (const track of catalogue.tracks) {
        const artist = track.Artist;
        if (artist && !artists.has(artist.pk)) artists.set(artist.pk, { pk: artist.pk, name: artist.name });
    }
    return artists;
}

function editorRoutes({ catalogue }) {
    const artists = artistsOf(catalogue);
    const genresOfTrack = new Map();
    const uploads = new Map();

    const artistOf = (params) => {
        const artist = artists.get(whole(params.artistID, "artist id"));
        if (!artist) throw new ApiError(404, "There is no such artist.");
        return artist;
    };
    const trackOf = (params) => {
        const pk = whole(params.trackID, "track id");
        const track = catalogue.tracks.find((entry) => entry.pk === pk);
        if (!track) throw new ApiError(404, "There is no such track.");
        return track;
    };
    const packOf = (id) => {
        const pk = whole(id, "pack id");
        const pack = catalogue.packs.find((entry) => entry.pk === pk);
        if (!pack) throw new ApiError(404, "There is no such pack.");
        return pack;
    };
    const mapOf = (params) => {
        const pk = whole(params.mapID, "chart id");
        const map = catalogue.maps.find((entry) => entry.pk === pk);
        if (!map) throw new ApiError(404, "There is no such chart.");
        return map;
    };
    // A handler that changes the catalogue's records counts a revision once it has.
    const edit = (handler) => (request) => {
        const reply = handler(request);
        catalogue.revision += 1;
        return reply;
    };
    // `change` made on a copy of the record and set on it once the whole change is accepted, so that a
    // refusal part-way changes nothing.
    const update = (record, change) => {
        const edited = { ...record };
        change(edited);
        Object.assign(record, edited);
        return record;
    };
    const nextPk = (records) => records.reduce((most, record) => Math.max(most, record.pk), 0) + 1;
    // A file of the part "data", kept under the request's path.
    const upload = (kind) => ({ params, files }) => {
        const data = files.data;
        if (!data) throw new ApiError(400, "The file is missing.");
        const key = `${kind}/${Object.values(params).join("/")}`;
        uploads.delete(key);
        uploads.set(key, data);
        if (uploads.size > MOST_UPLOADS) uploads.delete(uploads.keys().next().value);
        return { size: data.length };
    };

    return superOnlyChanges([
        { method: "GET", path: "/api/artist", auth: true, handler: () => ({ artists: [...artists.values()] }) },
        { method: "GET", path: "/api/artist/{artistID}", auth: true, handler: ({ params }) => ({ artist: artistOf(params) }) },
        {
            method: "POST", path: "/api/artist/create", auth: true, handler: ({ fields }) => {
                const name = text(fields.name, "artist's name");
                const artist = { pk: Math.max(0, ...artists.keys()) + 1, name };
                artists.set(artist.pk, artist);
                return { artist };
            },
        },
        {
            method: "POST", path: "/api/artist/update/{artistID}", auth: true, handler: edit(({ params, json }) => {
                const artist = artistOf(params);
                artist.name = text(body(json).Name, "artist's name");
                for (const track of catalogue.tracks)
                    if (track.Artist && track.Artist.pk === artist.pk) track.Artist = { pk: artist.pk, name: artist.name };
                return { artist };
            }),
        },
        { method: "GET", path: "/api/track/genre", auth: true, handler: () => new PlainReply(GENRES) },
        { method: "GET", path: "/api/track/{trackID}/genre", auth: true, handler: ({ params }) => new PlainReply(genresOfTrack.get(trackOf(params).pk) || []) },
        {
            method: "POST", path: "/api/track/{trackID}/genre", auth: true, handler: ({ params, files }) => {
                const track = trackOf(params);
                const bytes = files.genreIDs;
                if (!bytes) throw new ApiError(400, "The genres are missing.");
                const ids = [...bytes];
                if (ids.some((id) => !GENRES.includes(id))) throw new ApiError(400, "There is no such genre.");
                genresOfTrack.set(track.pk, ids);
                return {};
            },
        },
        { method: "GET", path: "/api/track/{trackID}", auth: true, handler: ({ params }) => ({ track: trackOf(params) }) },
        {
            method: "POST", path: "/api/track/create", auth: true, handler: edit(({ fields }) => {
                const title = text(fields.title, "title");
                const artist = artistOf({ artistID: fields.artistID });
                const pack = packOf(fields.packID);
                const track = {
                    pk: nextPk(catalogue.tracks), title, Artist: { pk: artist.pk, name: artist.name }, trackItemKey: "",
                    PackPk: pack.pk, state: 0, stageNum: catalogue.tracks.filter((entry) => entry.PackPk === pack.pk).length,
                    coverFileName: "", thumbnailFileName: "", audioFileName: "", audioPreviewFileName: "", midiFileName: "", duration: "",
                };
                catalogue.tracks.push(track);
                return { track };
            }),
        },
        {
            method: "POST", path: "/api/track/update/{trackID}", auth: true, handler: edit(({ params, json }) => {
                const track = trackOf(params);
                const sent = body(json);
                if ("PackID" in sent && whole(sent.PackID, "PackID") !== 0) packOf(sent.PackID);
                return {
                    track: update(track, (edited) => {
                        applyFields(edited, sent, [
                            ["Title", "title", "text"], ["TrackItemKey", "trackItemKey", "text"], ["PackID", "PackPk", "number"],
                            ["State", "state", "number"], ["StageNum", "stageNum", "number"], ["ThumbnailFileName", "thumbnailFileName", "text"],
                            ["CoverFileName", "coverFileName", "text"], ["AudioFileName", "audioFileName", "text"],
                            ["AudioPreviewFileName", "audioPreviewFileName", "text"], ["MidiFileName", "midiFileName", "text"],
                            ["Duration", "duration", "text"],
                        ]);
                        if (sent.Artist) {
                            const artist = artistOf({ artistID: sent.Artist.ArtistID });
                            edited.Artist = { pk: artist.pk, name: artist.name };
                        }
                    }),
                };
            }),
        },
        {
            method: "POST", path: "/api/track/delete/{trackID}", auth: true, handler: edit(({ params }) => {
                trackOf(params).state = DELETED;
                return {};
            }),
        },
        { method: "GET", path: "/api/pack/{packID}", auth: true, handler: ({ params }) => ({ pack: packOf(params.packID) }) },
        {
            method: "POST", path: "/api/pack/create", auth: true, handler: edit(({ fields }) => {
                const title = text(fields.title, "title");
                text(fields.constellationName, "constellation name", { allowEmpty: true });
                if (whole(fields.price, "price") < 0) throw new ApiError(400, "The price must not be negative.");
                const pk = nextPk(catalogue.packs);
                const pack = {
                    pk, title, packItemKey: `pack.editor${pk}`, state: 0, category: 0, order: catalogue.packs.length,
                    packLabelColor: "#FFFFFF", packCategory: "", releaseDate: new Date().toISOString(), iconAtlasPositionID: 1,
                };
                catalogue.packs.push(pack);
                return { pack };
            }),
        },
        {
            method: "POST", path: "/api/pack/update/{packID}", auth: true, handler: edit(({ params, json }) => {
                const pack = packOf(params.packID);
                const sent = body(json);
                return {
                    pack: update(pack, (edited) => {
                        if ("Title" in sent) edited.title = text(sent.Title, "Title");
                        applyFields(edited, sent, [
                            ["PackItemKey", "packItemKey", "text"], ["State", "state", "number"], ["PackCategory", "category", "number"],
                            ["PackFilterCategory", "packCategory", "text"], ["Order", "order", "number"], ["PackLabelColor", "packLabelColor", "text"],
                            ["IconAtlasPositionID", "iconAtlasPositionID", "number"],
                        ]);
                        if (typeof sent.ReleaseDate === "string" && !Number.isNaN(Date.parse(sent.ReleaseDate))) edited.releaseDate = sent.ReleaseDate;
                    }),
                };
            }),
        },
        {
            method: "POST", path: "/api/map/update/{mapID}", auth: true, handler: edit(({ params, json }) => {
                const map = mapOf(params);
                const sent = body(json);
                return {
                    map: update(map, (edited) => applyFields(edited, sent, [
                        ["MapFileName", "mapFileName", "text"], ["MapItemKey", "mapItemKey", "text"], ["Mode", "mode", "number"],
                        ["Difficulty", "difficulty", "number"], ["IsSpeedChange", "isSpeedChange", "flag"], ["State", "state", "number"],
                    ])),
                };
            }),
        },
        {
            method: "POST", path: "/api/file/map/{mapID}", auth: true, handler: (request) => {
                mapOf(request.params);
                return upload("map")(request);
            },
        },
        { method: "POST", path: "/api/file/track/cov/{trackID}", auth: true, handler: upload("cover") },
        { method: "POST", path: "/api/file/track/aud/preview/{trackID}", auth: true, handler: upload("preview") },
        { method: "POST", path: "/api/file/track/aud/{trackID}", auth: true, handler: upload("audio") },
        { method: "POST", path: "/api/file/track/midi/{trackID}", auth: true, handler: upload("midi") },
        { method: "POST", path: "/api/file/pack/icon/{packID}", auth: true, handler: upload("icon") },
        { method: "POST", path: "/api/file/asset/text/{key}/{fileName}", auth: true, handler: upload("text") },
        { method: "POST", path: "/api/file/asset/sprite/{fileName}", auth: true, handler: upload("sprite") },
        { method: "POST", path: "/api/file/asset/bundle/Android/{fileName}", auth: true, handler: upload("bundle") },
    ]);
}

// The routes, each POST of them for super accounts only.
function superOnlyChanges(routes) {
    return routes.map((route) => (route.method === "POST" ? { ...route, superOnly: true } : route));
}

module.exports = { editorRoutes, superOnlyChanges, GENRES };
