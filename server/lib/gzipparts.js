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

// CRC-32 as gzip takes it (reflected, polynomial 0xEDB88320), and the joining of two runs' CRCs: the shared
// runs' CRCs are worked out once, so that a reply reads only its own bytes.
const POLYNOMIAL = 0xedb88320;
const CRC_TABLE = new Int32Array(256).map((_, byte) => {
    let crc = byte;
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? (crc >>> 1) ^ POLYNOMIAL : crc >>> 1;
    return crc;
});

function tableCrc32(bytes, crc = 0) {
    let value = ~crc;
    for (let i = 0; i < bytes.length; i++) value = CRC_TABLE[(value ^ bytes[i]) & 0xff] ^ (value >>> 8);
    return ~value >>> 0;
}

// zlib's own where node has it (from 20.15), several times faster.
const crc32 = zlib.crc32 || tableCrc32;

// a times b modulo the polynomial, both reflected.
function timesModulo(a, b) {
    let product = 0;
    for (let bit = 0x80000000; bit !== 0; bit >>>= 1) {
        if (a & bit) product ^= b;
        b = b & 1 ? (b >>> 1) ^ POLYNOMIAL : b >>> 1;
    }
    return product >>> 0;
}

// x^(2^k) modulo the polynomial, for k from 0.
const POWERS_OF_X = [0x40000000];
for (let k = 1; k < 32; k++) POWERS_OF_X.push(timesModulo(POWERS_OF_X[k - 1], POWERS_OF_X[k - 1]));

// The CRC of A then B, from A's CRC, B's CRC and B's length: A's CRC times x^(8 * length), plus B's.
function joinedCrc(first, second, secondLength) {
    let shift = 0x80000000;
    for (let k = 3, rest = secondLength; rest > 0; k++, rest = Math.floor(rest / 2))
        if (rest % 2 === 1) shift = timesModulo(POWERS_OF_X[k % 32], shift);
    return (timesModulo(shift, first) ^ second) >>> 0;
}

// A run the same for every reply: its length, its CRC and its bytes' raw deflate, ended on a sync flush
// (byte-aligned and with no last block), so that it stands between other runs of one stream.
function deflatedRun(text) {
    const bytes = Buffer.from(text, "utf8");
    return { length: bytes.length, crc: crc32(bytes), packed: zlib.deflateRawSync(bytes, { finishFlush: zlib.constants.Z_SYNC_FLUSH }) };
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
    return { bytes, length: bytes.length, packed: Buffer.concat(blocks) };
}

// One gzip member of the runs' bytes, one after another.
function gzipOfRuns(runs) {
    let crc = 0;
    let length = 0;
    for (const run of runs) {
        crc = run.bytes ? crc32(run.bytes, crc) : joinedCrc(crc, run.crc, run.length);
        length += run.length;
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

    // `data`'s JSON as Base64 of one gzip member. The shared members are kept per catalogue revision and per
    // `variant` (the language their texts are in).
    pack(data, revision, variant = "") {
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
            const run = this.sharedRun(data, keys.slice(at, end), variant);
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

    sharedRun(data, keys, variant) {
        const name = `${variant}\n${keys.join("\n")}`;
        if (!this.kept.has(name)) {
            const members = keys.map((key) => memberText(key, data[key])).filter((member) => member !== null);
            this.kept.set(name, members.length > 0 ? deflatedRun(members.join(",")) : null);
        }
        return this.kept.get(name);
    }
}

module.exports = { SharedPacking, tableCrc32, joinedCrc };
