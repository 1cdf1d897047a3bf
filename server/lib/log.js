// One line a request or event on standard output, with the time; warnings marked as such. Tokens,
// passwords and bodies are never written.
"use strict";

function stamp() {
    return new Date().toISOString().replace("T", " ").replace("Z", "");
}

function createLog(write = (line) => process.stdout.write(`${line}\n`)) {
    return {
        info: (text) => write(`${stamp()} ${text}`),
        warning: (text) => write(`${stamp()} warning: ${text}`),
        request: ({ method, path, status, milliseconds, userPk }) =>
            write(`${stamp()} ${method} ${path} ${status} ${milliseconds} ms${userPk ? ` user ${userPk}` : ""}`),
    };
}

module.exports = { createLog };
