// The stand-in server's own texts: every refusal the server can send has its row in the five languages,
// and a request's language chooses the text it is answered in.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { serverText, LANGUAGE_COLUMNS } = require("../lib/language");
const { withServer, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

const LIB = path.join(__dirname, "..", "lib");
const inLanguage = (code) => ({ "accept-language": code });

// The English texts of the refusals written in the server's code, a template's parts filled with "x".
function refusalsInTheCode() {
    const texts = new Set();
    for (const name of fs.readdirSync(LIB).filter((file) => file.endsWith(".js"))) {
        const code = fs.readFileSync(path.join(LIB, name), "utf8");
        for (const found of code.matchAll(/ApiError\(\d+, ("(?:[^"\\]|\\.)*"|`[^`]*`)/g)) {
            const literal = found[1];
            texts.add(literal.startsWith("`") ? literal.slice(1, -1).replace(/\$\{[^}]*\}/g, "x") : JSON.parse(literal));
        }
        for (const found of code.matchAll(/const [A-Z_]+ = ("[^"]+\.")/g)) texts.add(JSON.parse(found[1]));
    }
    return texts;
}

test("every refusal of the server's code reads in each of the client's languages", () => {
    const rows = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "sample", "texts.json"), "utf8")).texts;
    for (const row of rows) for (const column of LANGUAGE_COLUMNS) assert.ok(row[column], `"${row.en}" has no ${column} text`);
    const missing = [];
    for (const text of refusalsInTheCode())
        for (const code of ["ko", "jp", "zh-chs", "zh-cht"]) if (serverText(text, inLanguage(code)) === text) missing.push(`${code}: ${text}`);
    assert.deepEqual(missing, []);
});

test("a text with parts keeps them in every language, and an unknown language or text stays English", () => {
    const cases = [
        ["ko", "Not enough fragment: 4000 needed, 2845 held.", "fragment이(가) 부족합니다: 4000개 필요, 2845개 보유."],
        ["zh-cht", "The field \"characterKey\" is missing.", "缺少欄位「characterKey」。"],
        ["jp", "You own this product already.", "この商品はすでに持っています。"],
        ["en", "You own this product already.", "You own this product already."],
        ["fr", "You own this product already.", "You own this product already."],
        [undefined, "You own this product already.", "You own this product already."],
        ["ko", "A text the table does not hold.", "A text the table does not hold."],
    ];
    for (const [code, message, expected] of cases) assert.equal(serverText(message, code ? inLanguage(code) : {}), expected, `${code}: ${message}`);
});

test("a refusal is answered in the language the request names", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    await withServer("texts", async (server) => {
        const token = await server.signUp("speaker01");
        for (const [code, expected] of [["zh-chs", "你已拥有此商品。"], ["ko", "이미 이 상품을 보유하고 있습니다."], ["en", "You own this product already."]]) {
            const refused = await server.post("buy/product/101", { amount: "1" }, token, { "Accept-Language": code });
            assert.equal(refused.status, 409);
            assert.equal(refused.message, expected, code);
        }
        const signedOut = await server.post("buy/product/101", { amount: "1" }, "nobody", { "Accept-Language": "jp" });
        assert.equal(signedOut.status, 403);
        assert.equal(signedOut.message, "セッションが終了しました。もう一度ログインしてください。");
    });
});
