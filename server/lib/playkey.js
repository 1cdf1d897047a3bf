// The RSA key pair that play ends are encrypted to: made once in the data folder ("play-key.pem", readable
// by its owner only) and kept across runs, so that a play started before a restart still ends after it.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { writeFileDurably } = require("./store");

const KEY_FILE = "play-key.pem";
const OWNER_ONLY = 0o600;

function makeKey(file) {
    const { privateKey } = crypto.generateKeyPairSync("rsa", { modulusLength: 2048 });
    writeFileDurably(file, privateKey.export({ type: "pkcs8", format: "pem" }), { ownerOnly: true });
    return privateKey;
}

// The private key of the data folder; a new one when there is none or `reset` asks for it.
function loadPlayKey(dataFolder, { reset = false, log }) {
    const file = path.join(dataFolder, KEY_FILE);
    fs.mkdirSync(dataFolder, { recursive: true });
    if (reset) return makeKey(file);
    let text;
    try {
        text = fs.readFileSync(file, "utf8");
    } catch (error) {
        if (error.code === "ENOENT") return makeKey(file);
        throw error;
    }
    let key;
    try {
        key = crypto.createPrivateKey(text);
        if (key.asymmetricKeyType !== "rsa") throw new Error(`a ${key.asymmetricKeyType} key, not an RSA one`);
    } catch (error) {
        const kept = `${file}.damaged-${Date.now()}`;
        fs.renameSync(file, kept);
        log.warning(`${file} does not read (${error.message}); kept as ${kept}, and plays started before it cannot end`);
        return makeKey(file);
    }
    if ((fs.statSync(file).mode & 0o077) !== 0) {
        fs.chmodSync(file, OWNER_ONLY);
        log.warning(`${file} was readable by others; it is readable by its owner only now`);
    }
    return key;
}

module.exports = { loadPlayKey, KEY_FILE };
