// The wire of the REST API: request bodies in, the envelope {state, message, data} out.
"use strict";

const zlib = require("zlib");

const MAX_BODY_BYTES = 1024 * 1024;
const DRAIN_BYTES = 16 * 1024 * 1024;

// A failure that answers the request with its status and a message for the player, and any headers of
// its own ("Retry-After").
class ApiError extends Error {
    constructor(status, message, headers = {}) {
        super(message);
        this.status = status;
        this.headers = headers;
    }
}

// A handler's reply with keys at the top level of the body beside the envelope ("updatedUserItems").
class Reply {
    constructor(data, topLevel) {
        this.data = data;
        this.topLevel = topLevel;
    }
}

// A reply's "data" packed already as a compressed envelope carries it: Base64 of gzip-compressed JSON.
class PackedData {
    constructor(base64) {
        this.base64 = base64;
    }
}

// A handler's reply that is the whole body, without the envelope ("/api/track/recent").
class PlainReply {
    constructor(body) {
        this.body = body;
    }
}

// The largest body the client sends is a play end of a few kilobytes; stored values have bounds of their own.
function isTooLarge(request) {
    return Number(request.headers["content-length"]) > MAX_BODY_BYTES;
}

// The body, or a 413 refusal once it passes the bound. A client that waits for "100 Continue" before a
// body announced too large is refused before it sends it (the server invites no such body). The rest of
// another too-large body is read and dropped, so that the refusal reaches a client still sending; past
// DRAIN_BYTES the connection is cut instead.
function readBody(request) {
    return new Promise((resolve, reject) => {
        const chunks = [];
        let size = 0;
        const tooLarge = () => new ApiError(413, "The request is too large.");
        if (isTooLarge(request) && /100-continue/i.test(request.headers.expect || "")) {
            reject(tooLarge());
            return;
        }
        request.on("data", (chunk) => {
            size += chunk.length;
            if (size > DRAIN_BYTES) request.destroy();
            else if (size <= MAX_BODY_BYTES) chunks.push(chunk);
            else chunks.length = 0;
        });
        request.on("end", () => (size > MAX_BODY_BYTES ? reject(tooLarge()) : resolve(Buffer.concat(chunks))));
        request.on("error", reject);
    });
}

function parseMultipart(body, boundary) {
    const fields = {};
    const files = {};
    const delimiter = Buffer.from(`--${boundary}`);
    let at = body.indexOf(delimiter);
    while (at >= 0) {
        const start = at + delimiter.length;
        if (body.slice(start, start + 2).toString() === "--") break;
        const next = body.indexOf(delimiter, start);
        if (next < 0) break;
        const part = body.slice(start + 2, next - 2);  // past "\r\n", before "\r\n--"
        const split = part.indexOf("\r\n\r\n");
        if (split >= 0) {
            const headers = part.slice(0, split).toString("utf8");
            const content = part.slice(split + 4);
            const name = /name="([^"]*)"/i.exec(headers);
            if (name) {
                if (/filename="/i.test(headers)) files[name[1]] = content;
                else fields[name[1]] = content.toString("utf8");
            }
        }
        at = next;
    }
    return { fields, files };
}

// The request's form fields (URL-encoded, multipart or a JSON object's top-level members) and files.
function parseForm(contentType, body) {
    const type = (contentType || "").toLowerCase();
    if (body.length === 0) return { fields: {}, files: {}, json: null };
    if (type.startsWith("application/x-www-form-urlencoded")) {
        return { fields: Object.fromEntries(new URLSearchParams(body.toString("utf8"))), files: {}, json: null };
    }
    if (type.startsWith("multipart/form-data")) {
        const boundary = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType);
        if (!boundary) throw new ApiError(400, "The form has no boundary.");
        return { ...parseMultipart(body, boundary[1] || boundary[2]), json: null };
    }
    if (type.startsWith("application/json")) {
        let json;
        try {
            json = JSON.parse(body.toString("utf8"));
        } catch {
            throw new ApiError(400, "The body is not JSON.");
        }
        return { fields: {}, files: {}, json };
    }
    throw new ApiError(415, "The body's type is not a form or JSON.");
}

// The envelope's "data": as it is, or Base64 of gzip-compressed JSON for the requests that ask for it.
function envelopeData(data, gzip) {
    if (data instanceof PackedData) {
        if (!gzip) throw new Error("packed data for an envelope sent plain");
        return data.base64;
    }
    return gzip ? zlib.gzipSync(Buffer.from(JSON.stringify(data === undefined ? null : data))).toString("base64") : data;
}

// A reply ready to send, as often as it is asked for: the status, the headers and the body's text.
function jsonAnswer(status, body, headers = {}) {
    return { status, headers, text: JSON.stringify(body) };
}

// A reply of the API: the envelope with "state" 0, the data and any top-level keys beside it.
function envelopeAnswer({ status = 200, state = 0, message = "", data = null, gzip = false, extra = {}, headers = {} }) {
    return jsonAnswer(status, { ...extra, state, message, data: envelopeData(data, gzip) }, headers);
}

// A failure: the HTTP status as the state, the message for the player; "data" is still readable, also
// compressed where the request asks for that, so the client reads the envelope and shows the message. A
// refused body ends its connection, as the rest of it may still be on the way.
function failureAnswer(status, message, gzip = false, headers = {}) {
    const closing = status === 413 ? { Connection: "close" } : {};
    return envelopeAnswer({ status, state: status, message, data: null, gzip, headers: { ...closing, ...headers } });
}

function send(response, { status, headers, text }) {
    response.writeHead(status, { ...headers, "Content-Type": "application/json; charset=utf-8", "Content-Length": Buffer.byteLength(text) });
    response.end(text);
}

function sendFailure(response, status, message, gzip = false) {
    send(response, failureAnswer(status, message, gzip));
}

module.exports = {
    ApiError, Reply, PlainReply, PackedData, isTooLarge, readBody, parseForm, jsonAnswer, envelopeAnswer, failureAnswer, send, sendFailure, envelopeData,
};
