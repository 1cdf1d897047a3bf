// The wire of the REST API: request bodies in, the envelope {state, message, data} out.
"use strict";

const zlib = require("zlib");

const MAX_BODY_BYTES = 4 * 1024 * 1024;

// A failure that answers the request with its status and a message for the player.
class ApiError extends Error {
    constructor(status, message) {
        super(message);
        this.status = status;
    }
}

// A handler's reply with keys at the top level of the body beside the envelope ("updatedUserItems").
class Reply {
    constructor(data, topLevel) {
        this.data = data;
        this.topLevel = topLevel;
    }
}

// A handler's reply that is the whole body, without the envelope ("/api/track/recent").
class PlainReply {
    constructor(body) {
        this.body = body;
    }
}

function readBody(request) {
    return new Promise((resolve, reject) => {
        const chunks = [];
        let size = 0;
        request.on("data", (chunk) => {
            size += chunk.length;
            if (size > MAX_BODY_BYTES) {
                reject(new ApiError(413, "The request is too large."));
                request.destroy();
                return;
            }
            chunks.push(chunk);
        });
        request.on("end", () => resolve(Buffer.concat(chunks)));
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
    return gzip ? zlib.gzipSync(Buffer.from(JSON.stringify(data === undefined ? null : data))).toString("base64") : data;
}

function sendJson(response, status, body) {
    const text = JSON.stringify(body);
    response.writeHead(status, { "Content-Type": "application/json; charset=utf-8", "Content-Length": Buffer.byteLength(text) });
    response.end(text);
}

// A reply of the API: the envelope with "state" 0, the data and any top-level keys beside it.
function sendEnvelope(response, { status = 200, state = 0, message = "", data = null, gzip = false, extra = {} }) {
    sendJson(response, status, { ...extra, state, message, data: envelopeData(data, gzip) });
}

// A failure: the HTTP status as the state, the message for the player; "data" is still readable, also
// compressed where the request asks for that, so the client reads the envelope and shows the message.
function sendFailure(response, status, message, gzip = false) {
    sendEnvelope(response, { status, state: status, message, data: null, gzip });
}

module.exports = { ApiError, Reply, PlainReply, readBody, parseForm, sendJson, sendEnvelope, sendFailure, envelopeData };
