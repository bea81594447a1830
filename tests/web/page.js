// What the browser test and the figures share: the page's folder served on 127.0.0.1, Debian's
// Chromium started headless, and the page's download size.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json" };

// The folder on a free port of 127.0.0.1, as `python3 -m http.server` would serve it; `routes`
// answer their own paths (a server the game talks to).
function serve(folder, routes = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (routes[name]) return routes[name](request, response);
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      return response.end();
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromiumOptions(profile) {
  return {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: "new",
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader", "--autoplay-policy=document-user-activation-required"],
  };
}

// What a phone downloads to start the game, each file compressed as a server would send it.
function gzippedSizes(folder) {
  const sizes = {};
  for (const name of ["index.html", "lifeladder.js", "lifeladder.wasm", "lifeladder.data", "manifest.webmanifest", "icon-192.png"]) {
    sizes[name] = zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 }).length;
  }
  return sizes;
}

module.exports = { serve, chromiumOptions, gzippedSizes };
