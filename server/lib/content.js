// The content host: the files that content-tool wrote, under the folders the client downloads from.
"use strict";

const fs = require("fs");
const path = require("path");

const FOLDERS = ["audfiles", "mapfiles", "covfiles", "iconfiles", "asset/text", "asset/sprite", "eventbanner", "notice", "illustfiles"];
const TYPES = { ".ogg": "audio/ogg", ".png": "image/png", ".jpg": "image/jpeg", ".csv": "text/csv; charset=utf-8", ".bytes": "application/octet-stream" };

// The file of a content path ("/audfiles/a.ogg"), or null when the path is no content path. The file
// name is one component: nothing outside the folder is reached.
function contentFile(contentFolder, urlPath) {
    for (const folder of FOLDERS) {
        const prefix = `/${folder}/`;
        if (!urlPath.startsWith(prefix)) continue;
        let name;
        try {
            name = decodeURIComponent(urlPath.slice(prefix.length));
        } catch {
            return { folder, file: null };
        }
        if (name === "" || name === "." || name === ".." || /[/\\\0]/.test(name)) return { folder, file: null };
        return { folder, file: path.join(contentFolder, folder, name) };
    }
    return null;
}

// Streams the file; false when there is none.
function sendContent(response, file, method) {
    let stat;
    try {
        stat = fs.statSync(file);
    } catch {
        return false;
    }
    if (!stat.isFile()) return false;
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file).toLowerCase()] || "application/octet-stream", "Content-Length": stat.size });
    if (method === "HEAD") response.end();
    else fs.createReadStream(file).pipe(response);
    return true;
}

module.exports = { contentFile, sendContent };
