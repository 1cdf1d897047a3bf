// The player's language, from the "Accept-Language" header the client sends with its language code, and
// the sample's texts in it. A sample text is either one string or an object with one text a language
// column ("en", "ko", "jp", "zh_chs", "zh_cht"). The server's own texts (sample/texts.json) are found by
// their English text.
"use strict";

const fs = require("fs");
const path = require("path");

const COLUMNS = { en: "en", ko: "ko", jp: "jp", "zh-chs": "zh_chs", "zh-cht": "zh_cht" };

// The column of the request's language; English for a code the game does not have.
function languageColumn(headers) {
    const code = String((headers && headers["accept-language"]) || "").trim().toLowerCase();
    return Object.prototype.hasOwnProperty.call(COLUMNS, code) ? COLUMNS[code] : "en";
}

// The text in that column, or the English one where the column has none.
function textIn(text, column) {
    if (text === null || typeof text !== "object") return text;
    return text[column] || text.en;
}

// The server's texts: English text -> its row; the rows with parts ({0}, {1}, ...) as a pattern each.
function loadServerTexts(file = path.join(__dirname, "..", "sample", "texts.json")) {
    const exact = new Map();
    const patterns = [];
    for (const row of JSON.parse(fs.readFileSync(file, "utf8")).texts) {
        if (!/\{\d\}/.test(row.en)) {
            exact.set(row.en, row);
            continue;
        }
        const order = [];
        const source = row.en.replace(/[.*+?^$()|[\]\\]/g, "\\$&").replace(/\\?\{(\d)\\?\}/g, (_, at) => {
            order.push(Number(at));
            return "(.+?)";
        });
        patterns.push({ regex: new RegExp(`^${source}$`), order, row });
    }
    return { exact, patterns };
}
const SERVER_TEXTS = loadServerTexts();

// `message`, one of the server's English texts, in the request's language; as it stands when the texts do
// not hold it (or the language is English).
function serverText(message, headers, texts = SERVER_TEXTS) {
    const column = languageColumn(headers);
    if (column === "en" || typeof message !== "string") return message;
    const row = texts.exact.get(message);
    if (row) return row[column] || message;
    for (const { regex, order, row: patterned } of texts.patterns) {
        const found = regex.exec(message);
        if (!found || !patterned[column]) continue;
        const parts = [];
        order.forEach((at, index) => { parts[at] = found[index + 1]; });
        return patterned[column].replace(/\{(\d)\}/g, (_, at) => parts[Number(at)] ?? "");
    }
    return message;
}

module.exports = { languageColumn, textIn, serverText, loadServerTexts, LANGUAGE_COLUMNS: Object.values(COLUMNS) };
