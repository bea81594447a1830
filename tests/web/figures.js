#!/usr/bin/env node
// The browser build's figures, side by side in one run: what a phone downloads (gzip), the time from
// navigation to the first drawn menu frame in headless Chromium (the median of five fresh loads),
// and DrawBench's game frames drawn in the page against the same frames drawn natively.
//   node tests/web/figures.js [BUILD_WEB] [NATIVE_BUILD]
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve, gzippedSizes, chromiumOptions } = require("./page");

const root = path.resolve(__dirname, "../..");
const web = path.resolve(process.argv[2] || path.join(root, "build-web"));
const native = path.resolve(process.argv[3] || path.join(root, "build"));
const loads = 5;

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrames() {
  const server = await serve(path.join(web, "page"));
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ll-figures-"));
    const browser = await puppeteer.launch(chromiumOptions(profile));
    const page = await browser.newPage();
    await page.setViewport({ width: 412, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => typeof Module !== "undefined" && Module.firstFrameAt !== undefined, { timeout: 60000 });
    times.push(await page.evaluate(() => Module.firstFrameAt));
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  server.close();
  return times;
}

async function browserFrames() {
  const server = await serve(path.join(web, "bench-page"));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ll-figures-"));
  const browser = await puppeteer.launch(chromiumOptions(profile));
  const page = await browser.newPage();
  const frames = {};
  const done = new Promise((resolve) => page.on("console", (message) => {
    const words = message.text().split(" ");
    if (words[0] === "frame") frames[words[1]] = Number(words[2]);
    if (message.text() === "frames done") resolve();
  }));
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await done;
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  return frames;
}

function nativeFrames() {
  const output = execFileSync(path.join(native, "bench/DrawBench"),
    ["--benchmark_filter=BM_DrawGameFrame/", "--benchmark_format=json", "--benchmark_min_time=0.5"], { encoding: "utf8" });
  const names = ["LifePage", "ClothesList", "DetailPanel", "GuideOverLifePage"];
  const frames = {};
  for (const run of JSON.parse(output).benchmarks) {
    const view = Number(/view:(\d+)/.exec(run.name)[1]);
    frames[names[view]] = run.real_time;  // milliseconds
  }
  return frames;
}

async function main() {
  const sizes = gzippedSizes(path.join(web, "page"));
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  const starts = await firstFrames();
  const inPage = await browserFrames();
  const natively = nativeFrames();
  console.log("download (gzip):");
  for (const [name, bytes] of Object.entries(sizes)) console.log(`  ${name.padEnd(22)} ${(bytes / 1048576).toFixed(2)} MB`);
  console.log(`  ${"total".padEnd(22)} ${(total / 1048576).toFixed(2)} MB`);
  console.log(`first menu frame after navigation: median ${Math.round(median(starts))} ms of ${starts.map(Math.round).join(", ")}`);
  console.log("game frame          browser ms   native ms   ratio");
  for (const name of Object.keys(natively)) {
    const ratio = inPage[name] / natively[name];
    console.log(`  ${name.padEnd(18)} ${inPage[name].toFixed(2).padStart(10)} ${natively[name].toFixed(2).padStart(11)} ${ratio.toFixed(2).padStart(7)}`);
  }
}

main().catch((error) => {
  console.error("FAILED: " + (error.stack || error));
  process.exit(1);
});
