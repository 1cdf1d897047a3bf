// The player's language, from the "Accept-Language" header the client sends with its language code, and
// the sample's texts in it. A sample text is either one string or an object with one text a language
// column ("en", "ko", "jp", "zh_chs", "zh_cht").
"use strict";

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

module.exports = { languageColumn, textIn, LANGUAGE_COLUMNS: Object.values(COLUMNS) };
