// An object's JSON as Base64 of one gzip member, put together from runs of its members packed apart: the
// runs every reply shares (the catalogue's lists) are serialised and deflated once, the rest is serialised
// each time and stored. The text unpacked is JSON.stringify of the object, byte for byte.
"use strict";

const zlib = require("zlib");

// A gzip member's header as zlib writes it: deflate, no name, no time, Unix.
const HEADER = Buffer.from([0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3]);
// The empty last block that ends the deflate stream.
const LAST_BLOCK = zlib.deflateRawSync(Buffer.alloc(0));

// The most bytes one stored block holds.
const MOST_STORED = 65535;

// A run the same for every reply: its bytes and their raw deflate, ended on a sync flush (byte-aligned and
// with no last block), so that it stands between other runs of one stream.
function deflatedRun(text) {
    const bytes = Buffer.from(text, "utf8");
    return { bytes, packed: zlib.deflateRawSync(bytes, { finishFlush: zlib.constants.Z_SYNC_FLUSH }) };
}

// A run of one reply: its bytes as they are, in stored blocks. The server answers on loopback only, where
// deflating them would cost more time than the bytes it saves. A stored block is a zero header byte (the
// stream is byte-aligned there), the length and its complement, then the bytes.
function storedRun(text) {
    const bytes = Buffer.from(text, "utf8");
    const blocks = [];
    for (let at = 0; at < bytes.length; at += MOST_STORED) {
        const block = bytes.subarray(at, at + MOST_STORED);
        const header = Buffer.alloc(5);
        header.writeUInt16LE(block.length, 1);
        header.writeUInt16LE(~block.length & 0xffff, 3);
        blocks.push(header, block);
    }
    return { bytes, packed: Buffer.concat(blocks) };
}

// One gzip member of the runs' bytes, one after another.
function gzipOfRuns(runs) {
    let crc = 0;
    let length = 0;
    for (const run of runs) {
        crc = zlib.crc32(run.bytes, crc);
        length += run.bytes.length;
    }
    const trailer = Buffer.alloc(8);
    trailer.writeUInt32LE(crc >>> 0, 0);
    trailer.writeUInt32LE(length % 2 ** 32, 4);
    return Buffer.concat([HEADER, ...runs.map((run) => run.packed), LAST_BLOCK, trailer]);
}

// `"key":value` as JSON.stringify writes a member; null for a member it leaves out (undefined, a function).
function memberText(key, value) {
    const text = JSON.stringify(value);
    return text === undefined ? null : `${JSON.stringify(key)}:${text}`;
}

// Packs objects whose members named in `sharedKeys` hold the same values for every reply until `revision`
// changes; each run of such members is serialised and deflated at its first reply of a revision.
class SharedPacking {
    constructor(sharedKeys) {
        this.sharedKeys = new Set(sharedKeys);
        this.revision = null;
        // The shared run's member names, joined -> the run deflated, or null when it writes no member.
        this.kept = new Map();
    }

    // `data`'s JSON as Base64 of one gzip member.
    pack(data, revision) {
        if (revision !== this.revision) {
            this.kept.clear();
            this.revision = revision;
        }
        const runs = [];
        let text = "{";
        let written = false;
        const keys = Object.keys(data);
        for (let at = 0; at < keys.length;) {
            if (!this.sharedKeys.has(keys[at])) {
                const member = memberText(keys[at], data[keys[at]]);
                if (member !== null) {
                    text += written ? `,${member}` : member;
                    written = true;
                }
                at += 1;
                continue;
            }
            let end = at;
            while (end < keys.length && this.sharedKeys.has(keys[end])) end += 1;
            const run = this.sharedRun(data, keys.slice(at, end));
            if (run) {
                if (written) text += ",";
                runs.push(storedRun(text), run);
                text = "";
                written = true;
            }
            at = end;
        }
        runs.push(storedRun(`${text}}`));
        return gzipOfRuns(runs).toString("base64");
    }

    sharedRun(data, keys) {
        const name = keys.join("\n");
        if (!this.kept.has(name)) {
            const members = keys.map((key) => memberText(key, data[key])).filter((member) => member !== null);
            this.kept.set(name, members.length > 0 ? deflatedRun(members.join(",")) : null);
        }
        return this.kept.get(name);
    }
}

module.exports = { SharedPacking };
