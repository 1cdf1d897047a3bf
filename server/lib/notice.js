// The notice board and the prologue's achievement. The sample notices (server/sample/notices.json) are
// given in the request's language, with the English title as "title_en", and their pictures are drawn into
// the content folder's "notice" folder at start-up when they are missing.
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const { languageColumn, textIn } = require("./language");

const RELEASED = 1;
// RewardState
const REWARD = 1;

const PROLOGUE_ACHIEVEMENT = {
    pk: 1001, key: "reviewprologue", category: 0, goal: 1, current: 1, order: 0, isHidden: 0, packKey: "",
    achievementState: RELEASED, state: REWARD, itemRewards: [{ key: "fragment", value: 10 }],
};

const SAMPLE_FILE = path.join(__dirname, "..", "sample", "notices.json");
const SAMPLE_NOTICES = JSON.parse(fs.readFileSync(SAMPLE_FILE, "utf8")).notices;

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(buffer) {
    let c = 0xffffffff;
    for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

// A horizontal gradient with a light band across the middle, as an RGB PNG.
function gradientPng({ width, height, from, to }) {
    const rows = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; y++) {
        const row = y * (width * 3 + 1);
        const band = Math.abs(y - height / 2) < height / 10;
        for (let x = 0; x < width; x++) {
            const t = x / (width - 1);
            for (let c = 0; c < 3; c++) {
                const value = Math.round(from[c] + (to[c] - from[c]) * t);
                rows[row + 1 + x * 3 + c] = band ? Math.min(255, value + 60) : value;
            }
        }
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = 2;
    return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), pngChunk("IHDR", header),
        pngChunk("IDAT", zlib.deflateSync(rows)), pngChunk("IEND", Buffer.alloc(0))]);
}

function writeNoticePictures(contentFolder) {
    if (!contentFolder) return;
    const folder = path.join(contentFolder, "notice");
    fs.mkdirSync(folder, { recursive: true });
    for (const notice of SAMPLE_NOTICES) {
        if (!notice.picture) continue;
        const file = path.join(folder, notice.fileName);
        if (fs.existsSync(file)) continue;
        const temporary = `${file}.${process.pid}.tmp`;
        fs.writeFileSync(temporary, gradientPng(notice.picture));
        fs.renameSync(temporary, file);
    }
}

function noticeRecord({ picture, title, textContent, ...notice }, column) {
    const record = { ...notice, title: textIn(title, column), title_en: textIn(title, "en") };
    if (textContent !== undefined) record.textContent = textIn(textContent, column);
    return record;
}

function noticeRoutes({ store, contentFolder }) {
    writeNoticePictures(contentFolder);
    return [
        {
            method: "GET", path: "/api/notice", auth: true, handler: ({ headers }) => {
                const column = languageColumn(headers);
                return { notices: SAMPLE_NOTICES.map((notice) => noticeRecord(notice, column)) };
            },
        },
        {
            // Reached once per account; a second request reaches nothing.
            method: "POST", path: "/api/prologue/achieve", auth: true, handler: ({ user }) => {
                if (user.prologueAchieved) return { achievedList: [] };
                user.prologueAchieved = true;
                store.save(user);
                return { achievedList: [PROLOGUE_ACHIEVEMENT] };
            },
        },
    ];
}

module.exports = { noticeRoutes, SAMPLE_NOTICES, PROLOGUE_ACHIEVEMENT };
