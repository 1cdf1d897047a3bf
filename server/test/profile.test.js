// The profile editor's requests: one decoration at a time, only what the player holds (a character's default
// skin comes with the character), and the public play mode that the public profile then shows.
"use strict";

const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const { test } = require("node:test");
const { ServerProcess, temporaryFolder, SERVER_TEST_TIMEOUT_MS } = require("./serverprocess");

function fresh() {
    return { "Custom-RequestId": crypto.randomUUID() };
}

test("profile changes and the public play mode", { timeout: SERVER_TEST_TIMEOUT_MS }, async () => {
    const dataFolder = temporaryFolder("profile");
    const server = new ServerProcess(dataFolder);
    await server.start(["--super-accounts", "profile01"]);
    try {
        const token = await server.signUp("profile01");
        const named = await server.post("user/profile/update/nickname", { nickname: "Ivy" }, token, fresh());
        assert.equal(named.status, 200, named.message);
        const update = (fields) => server.post("user/profile/update/", fields, token, fresh());
        assert.equal((await update({ characterKey: "character.zove" })).status, 400, "the default skin of a character not held");
        // Zove's character item alone, without her skin.
        assert.equal((await server.post("useritem/create/41", { amount: "1" }, token, fresh())).status, 200);

        const cases = [
            { fields: { characterKey: "character.zove" }, status: 200, why: "the default skin of a held character" },
            { fields: { characterKey: "character.oruna_party" }, status: 200, why: "a held skin" },
            { fields: { characterKey: "rootcharacter.zove" }, status: 400, why: "a character is not a skin" },
            { fields: { iconKey: "icon.sample_sun" }, status: 400, why: "an icon not held" },
            { fields: { iconKey: "icon.default", titleKey: "title.default" }, status: 400, why: "two parts at once" },
            { fields: { iconBorderKey: "iconborder.default" }, status: 200, why: "a held border" },
        ];
        for (const { fields, status, why } of cases) assert.equal((await update(fields)).status, status, why);
        const me = await server.get("user/me", token);
        assert.equal(me.data.userProfile.characterKey, "character.oruna_party");
        assert.equal(me.data.userProfile.iconKey, "icon.default");

        const pk = me.data.userProfile.UserPk;
        assert.equal((await server.get(`public/user/${pk}/profile`, token)).data.userPublicProfile.isThumb, true);
        assert.equal((await server.post("user/profile/publicrange/change", { isThumb: "0" }, token, fresh())).status, 200);
        assert.equal((await server.get(`public/user/${pk}/profile`, token)).data.userPublicProfile.isThumb, false);
        assert.equal((await server.post("user/profile/publicrange/change", { isThumb: "2" }, token, fresh())).status, 400);
    } finally {
        await server.stop();
    }
    fs.rmSync(dataFolder, { recursive: true, force: true });
});
