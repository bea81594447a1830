#!/usr/bin/env node
// Plays the game's page in Debian's Chromium as a phone would: the saved new player's journey by
// real taps at the points the page's own driver console names (`where`), the name typed as a
// phone's keyboard types it, a screenshot after each, the sound silent until the first tap and a
// tap's sound heard, then a reload that must bring the life back where it was, the health check
// and the notifications, a reload at a random moment and a killed browser that may each lose at
// most the last second, and a second tab that must be refused. Prints the page's figures.
//   node tests/web/journey.js [PAGE_DIR] [OUTPUT_DIR]
// Fails (exit 1) naming the step, with a screenshot of it.
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve, gzippedSizes, chromiumOptions } = require("./page");

const root = path.resolve(__dirname, "../..");
const pageDir = path.resolve(process.argv[2] || path.join(root, "build-web/page"));
const outDir = path.resolve(process.argv[3] || path.join(root, "build-web/test"));
const journeyFile = path.join(root, "tests/e2e/new_player_journey.txt");
// The reference canvas the game draws on, as the driver's points are given.
const canvasSize = { width: 1080, height: 1920 };
const phone = { width: 412, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const startOptions = "?seed=5&clock=2026-03-10T10:00:00";
const dateKey = "Save index 0 DateCurrent";

// A journey line split as the driver splits it: words, 'quoted' or "quoted", # to the end a comment.
function words(line) {
  const found = [];
  let word = null;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (c === "'" || c === '"') {
      const end = line.indexOf(c, i + 1);
      word = (word || "") + line.slice(i + 1, end < 0 ? line.length : end);
      i = end < 0 ? line.length : end;
    } else if (c === "#" && word === null) {
      break;
    } else if (c === " " || c === "\t") {
      if (word !== null) found.push(word);
      word = null;
    } else {
      word = (word || "") + c;
    }
  }
  if (word !== null) found.push(word);
  return found;
}

class StepFailed extends Error {}

async function main() {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(path.join(outDir, "journey"), { recursive: true });
  // The game's server, for its health check: the test says how it answers.
  const health = { status: 200, checks: [] };
  const server = await serve(pageDir, {
    "/api/healthcheck": (request, response) => {
      health.checks.push(request.headers.accept);
      response.writeHead(health.status, { "Content-Type": "application/json" });
      response.end("{}");
    },
  });
  const host = `127.0.0.1:${server.address().port}`;
  const address = `http://${host}/`;
  const profile = path.join(outDir, "profile");
  const log = [];
  let browser = null;
  let page = null;
  let session = null;
  // Chromium on the game's profile, its page as a phone's: a second start after a kill finds the
  // same profile with what the first left in it.
  const startBrowser = async () => {
    browser = await puppeteer.launch(chromiumOptions(profile));
    // The player allowed the page's notifications; they are counted as the page makes them.
    await browser.defaultBrowserContext().overridePermissions(address, ["notifications"]);
    page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      const Shown = window.Notification;
      window.notifications = [];
      window.Notification = class extends Shown {
        constructor(title, options) {
          super(title, options);
          const made = { title, body: options && options.body, shown: false, error: false };
          window.notifications.push(made);
          this.addEventListener("show", () => { made.shown = true; });
          this.addEventListener("error", () => { made.error = true; });
        }
      };
    });
    await page.setViewport(phone);
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push("page error: " + error.message));
    // The page's own script, run as the page runs it: not as the player's gesture, which a test's
    // script would otherwise count as and so let the page play sound before any tap.
    session = await page.createCDPSession();
  };
  await startBrowser();
  let step = 0;
  let current = "loading the page";
  const evaluate = async (run, ...args) => {
    const expression = `(${run})(...${JSON.stringify(args)})`;
    const { result, exceptionDetails } = await session.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error((exceptionDetails.exception && exceptionDetails.exception.description) || exceptionDetails.text);
    return result.value;
  };

  const shot = (name) => page.screenshot({ path: path.join(outDir, name) });
  const fail = async (why) => {
    const file = `failed-${String(step).padStart(3, "0")}.png`;
    await shot(file).catch(() => {});
    throw new StepFailed(`step ${step} (${current}): ${why}\n  screenshot: ${path.join(outDir, file)}`);
  };
  // One line of the page's driver console; its printed answer.
  const consoleLine = async (line) => {
    const answer = await evaluate((l) => Module.ccall("ll_console", "string", ["string"], [l]), line);
    const [status, ...rest] = answer.split("\n");
    if (status !== "ok") await fail(rest.join(" ").trim());
    return rest.join("\n").trim();
  };
  // The game's time runs only while the test waits for frames, as the journey's frames are written;
  // screenshots and checks take no time of the life.
  let held = false;
  const frames = (count) => evaluate((n, hold) => new Promise((done) => {
    Module._ll_set_speed(1);
    const next = () => {
      if (n-- > 0) return requestAnimationFrame(next);
      if (hold) Module._ll_set_speed(0);
      done();
    };
    requestAnimationFrame(next);
  }), count, held);
  const hold = async (on) => {
    held = on;
    await evaluate((speed) => Module._ll_set_speed(speed), on ? 0 : 1);
  };
  const started = async () => {
    for (const end = Date.now() + 60000; Date.now() < end;) {
      const at = await evaluate(() => (typeof Module !== "undefined" ? Module.firstFrameAt : undefined)).catch(() => undefined);
      if (at !== undefined) return at;
      await new Promise((done) => setTimeout(done, 100));
    }
    return fail("the page drew no frame within a minute: " + log.slice(-5).join(" | "));
  };
  // The page point of a canvas point: the canvas fills the screen, the game letterboxed in it.
  const pagePoint = async (x, y) => {
    const box = await evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
    const scale = Math.min(box.w / canvasSize.width, box.h / canvasSize.height);
    return { x: box.x + (box.w - canvasSize.width * scale) / 2 + x * scale, y: box.y + (box.h - canvasSize.height * scale) / 2 + y * scale };
  };
  const tapAt = async (target) => {
    const where = (await consoleLine(`where '${target}'`)).split(/\s+/).map(Number);
    if (where.length < 2 || where.some(Number.isNaN)) await fail(`no point to tap for ${target}`);
    const point = await pagePoint(where[0], where[1]);
    await page.touchscreen.tap(point.x, point.y);
    await frames(2);
  };

  // A phone opens its keyboard only for a focus given inside the tap's own handler: the page's input
  // is focused afresh during the tap's touchend and holds the focus at its end (a listener on the
  // window hears it last). A tap on the field already edited must focus it afresh too: a phone that
  // hid its keyboard left the focus in place, and only a new focus brings the keyboard back.
  const focusedByTheTap = async (tap, edited = false) => {
    await evaluate(() => {
      const seen = { focused: false, inTouchEnd: false, atEnd: null };
      window.focusByTheTap = seen;
      const focused = (event) => { if (seen.inTouchEnd && event.target.id === "keyboard") seen.focused = true; };
      document.addEventListener("focusin", focused);
      addEventListener("touchend", () => { seen.inTouchEnd = true; }, { capture: true, once: true });
      addEventListener("touchend", () => {
        seen.inTouchEnd = false;
        seen.atEnd = document.activeElement ? document.activeElement.id : "";
        document.removeEventListener("focusin", focused);
      }, { once: true });
    });
    const before = await evaluate(() => Boolean(document.activeElement && document.activeElement.id === "keyboard"));
    if (before !== edited) await fail(`the page's keyboard input ${before ? "has" : "lacks"} the focus before the tap on the field`);
    await tap();
    const seen = await evaluate(() => window.focusByTheTap);
    if (seen.atEnd !== "keyboard") await fail(`the tap's touchend left the focus on "${seen.atEnd}", not on the page's keyboard input`);
    if (!seen.focused) await fail("the page's keyboard input was not focused afresh inside the tap's touchend");
  };

  // What the page's sound played: the mixer's output as the browser takes it, block by block, and
  // the loudest sample since the last look.
  const listen = () => evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode;
    const mix = node.onaudioprocess;
    window.heard = { blocks: 0, loudest: 0 };
    node.onaudioprocess = (event) => {
      mix(event);
      ++window.heard.blocks;
      for (let c = 0; c < event.outputBuffer.numberOfChannels; ++c) {
        for (const sample of event.outputBuffer.getChannelData(c)) window.heard.loudest = Math.max(window.heard.loudest, Math.abs(sample));
      }
    };
  });
  const sound = () => evaluate(() => ({ state: Module.SDL2.audioContext.state, ...window.heard }));
  // The loudest sample of the next `ms` milliseconds.
  const loudestOver = async (ms) => {
    await evaluate(() => { window.heard.loudest = 0; });
    await new Promise((done) => setTimeout(done, ms));
    return (await sound()).loudest;
  };
  // Nothing plays before the player's first tap, and that tap starts the sound.
  const soundStartsWith = async (tap) => {
    const before = await sound();
    if (before.state !== "suspended" || before.blocks !== 0) await fail(`the sound ${before.state} before the first tap, ${before.blocks} blocks played`);
    await tap();
    for (const end = Date.now() + 5000; ; await new Promise((done) => setTimeout(done, 50))) {
      const now = await sound();
      if (now.state === "running" && now.loudest > 0.01) break;
      if (Date.now() > end) await fail(`the first tap left the sound ${JSON.stringify(now)}`);
    }
  };

  // A phone types only into a focused element of the page: the tap on the field must have put the
  // page's input over it, focused. The word goes in as a phone's keyboard sends it there: keys with a
  // slip taken back, a Russian word composed and then erased, and Enter, which ends the edit.
  const typeAsPhone = async (target, word) => {
    const where = (await consoleLine(`where '${target}'`)).split(/\s+/).map(Number);
    const overField = async (when) => {
      const middle = await pagePoint(where[0], where[1]);
      const state = await evaluate((point) => {
        const element = document.activeElement;
        if (!element || element.id !== "keyboard") return "has no focus while the field is edited";
        const box = element.getBoundingClientRect();
        if (point.x < box.left || point.x > box.right || point.y < box.top || point.y > box.bottom) {
          return "does not lie over the field: " + JSON.stringify([point, box, Module.canvas.getBoundingClientRect()]);
        }
        return "";
      }, middle);
      if (state) await fail(`the page's keyboard input ${state} ${when}`);
    };
    await overField("after the tap");
    // The page redraws while the life's time stands still: the journey's frames stay as written.
    const redrawn = () => evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const tapField = async (edited) => {
      const point = await pagePoint(where[0], where[1]);
      await focusedByTheTap(async () => {
        await page.touchscreen.tap(point.x, point.y);
        await redrawn();
      }, edited);
    };
    await page.keyboard.type(word.slice(0, -1) + "x");
    await page.keyboard.press("Backspace");
    await page.keyboard.type(word.slice(-1));
    // The phone's keyboard takes the screen's lower part: the page shrinks, the field stays covered.
    await page.setViewport({ ...phone, height: Math.round(phone.height * 0.6) });
    await redrawn();
    await overField("once the keyboard took part of the screen");
    // Its own hide key puts it away and leaves the input focused: the screen grows back whole, and
    // the edit ends as a tap outside ends it, the name kept. A tap on the field edits it again.
    await page.setViewport(phone);
    await redrawn();
    if ((await consoleLine("editing")) !== "none") await fail("the field still edits after the phone's keyboard was hidden with the focus left on the page's input");
    if ((await consoleLine(`text '${target}'`)) !== word) await fail(`the field lost "${word}" when the phone's keyboard was hidden`);
    await tapField(false);
    await evaluate(() => {
      const element = document.getElementById("keyboard");
      const before = element.value;
      element.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
      for (const part of ["А", "Ан", "Аня"]) {
        element.value = before + part;
        element.dispatchEvent(new InputEvent("input", { inputType: "insertCompositionText", data: part, isComposing: true }));
      }
      element.dispatchEvent(new CompositionEvent("compositionend", { data: "Аня" }));
    });
    for (let i = 0; i < 3; ++i) await page.keyboard.press("Backspace");
    await redrawn();
    const editing = (await consoleLine("editing")).split(" ")[0];
    // A correction the keyboard makes before its caret, mid-text: the game's caret stays after the
    // corrected part, where the keyboard's is, not at the end where the typing was.
    for (const [from, to, replacement] of [[0, 2, "Moo"], [0, 3, word.slice(0, 2)]]) {
      await evaluate((start, end, text) => {
        const element = document.getElementById("keyboard");
        element.setRangeText(text, start, end, "end");
        element.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText", data: text }));
      }, from, to, replacement);
      await redrawn();
      const held = await consoleLine(`text '${target}'`);
      const expected = replacement + word.slice(2);
      if (held !== expected) await fail(`the field holds "${held}" after the keyboard's correction, not "${expected}"`);
      const caret = await consoleLine("editing");
      if (caret !== `${editing} ${replacement.length}`) await fail(`the game's caret is at "${caret}" after the keyboard's correction, not after "${replacement}"`);
    }
    // A keyboard's arrow key moves the game's caret, and the input's follows it: what the phone's
    // keyboard types next lands where the game shows the caret.
    const caretBefore = Number((await consoleLine("editing")).split(" ")[1]);
    await page.keyboard.press("ArrowLeft");
    await redrawn();
    const moved = await evaluate(() => document.getElementById("keyboard").selectionStart);
    if ((await consoleLine("editing")) !== `${editing} ${caretBefore - 1}` || moved !== caretBefore - 1) {
      await fail(`the arrow key left the game's caret at "${await consoleLine("editing")}" and the input's at ${moved}`);
    }
    // The phone's keyboard put away without Enter: the input loses the focus, and the edit ends
    // as a tap outside ends it. A tap on the field edits it again.
    await evaluate(() => document.getElementById("keyboard").blur());
    await redrawn();
    if ((await consoleLine("editing")) !== "none") await fail("the field still edits after the phone's keyboard was put away");
    await tapField(false);
    if ((await consoleLine("editing")) !== `${editing} ${[...word].length}`) await fail("a tap on the field did not edit it again");
    // A tap on the field being edited brings the keyboard back, the edit going on as it was: the
    // caret stays where the player moved it, where an edit begun again would put it at the end.
    await page.keyboard.press("ArrowLeft");
    await redrawn();
    const edit = await consoleLine("editing");
    const inputState = () => evaluate(() => { const e = document.getElementById("keyboard"); return [e.value, e.selectionStart, e.selectionEnd]; });
    const heldBefore = JSON.stringify(await inputState());
    await tapField(true);
    if ((await consoleLine("editing")) !== edit) await fail(`a second tap on the field left the edit at "${await consoleLine("editing")}", not "${edit}"`);
    const heldAfter = JSON.stringify(await inputState());
    if (heldAfter !== heldBefore) await fail(`a second tap on the field left the page's input holding ${heldAfter}, not ${heldBefore}`);
    await page.keyboard.press("Enter");
    await frames(2);
    const name = await evaluate(() => document.getElementById("keyboard").value);
    if (name !== word) await fail(`the page's keyboard input holds "${name}", not "${word}"`);
    if (await evaluate(() => document.activeElement && document.activeElement.id === "keyboard")) {
      await fail("the page's keyboard input keeps the focus after Enter ended the edit");
    }
  };

  await page.goto(address + startOptions);
  const firstFrame = await started();
  await hold(true);
  await listen();

  // The journey, by taps.
  const lines = fs.readFileSync(journeyFile, "utf8").split("\n");
  for (const [index, line] of lines.entries()) {
    const w = words(line);
    if (w.length === 0) continue;
    current = `line ${index + 1}: ${line.trim()}`;
    if (w[0] === "tap" || w[0] === "type") {
      ++step;
      if (w[0] === "type") await focusedByTheTap(() => tapAt(w[1]));
      else if (step === 1) await soundStartsWith(() => tapAt(w[1]));
      else await tapAt(w[1]);
      if (w[0] === "type") await typeAsPhone(w[1], w[2]);
      await shot(path.join("journey", `${String(step).padStart(3, "0")}-${w[0]}.png`));
    } else if (w[0] === "frames" && w.length === 1 + 1) {
      await frames(Number(w[1]));
    } else {
      // Time passing in big steps, and the checks, go through the page's driver.
      await consoleLine(line.trim());
    }
  }
  current = "the life the taps made";
  const life = ["Player.PlayerName Maya", "ItemsController.CurrentCloth Cloth02", "ItemsController.CurrentHome Home03",
                "ItemsController.CurrentWork Work201"];
  for (const expect of life) await consoleLine("expect " + expect);
  const money = await consoleLine("get Player.Money");
  await hold(false);

  // Closed and opened again: the menu's continue goes on with the same life.
  current = "reloading after the journey";
  ++step;
  await page.reload();
  await started();
  await listen();
  await frames(30);
  await shot("reload-menu.png");
  current = "continuing after the reload";
  await tapAt("**/ContinueButton");
  await frames(40);
  await shot("reload-lives.png");
  await tapAt("**/PlayButton");
  await frames(120);
  await shot("reload-game.png");
  for (const expect of life) await consoleLine("expect " + expect);
  const moneyAfter = await consoleLine("get Player.Money");
  if (Number(moneyAfter) < Number(money) * 0.5) await fail(`the money was ${money} before the reload and ${moneyAfter} after`);

  // The phone's back gesture (the browser's back) and Escape close the settings, as the back key does.
  for (const [how, back] of [["the browser's back", () => page.goBack()], ["Escape", () => page.keyboard.press("Escape")]]) {
    current = `closing the settings by ${how}`;
    ++step;
    await tapAt("**/StatusBar/**/SettingsButton");
    await frames(30);
    await consoleLine("expect Settings.IsShown true");
    await back();
    await frames(30);
    await consoleLine("expect Settings.IsShown false");
  }
  if (page.url().indexOf(address) !== 0) await fail(`the back gesture left the game for ${page.url()}`);

  // A tap's own sound reaches the speaker: with the music off, the settings are silent until a
  // tap on the text size the game already has, which only clicks.
  current = "hearing a tap";
  ++step;
  await tapAt("**/StatusBar/**/SettingsButton");
  await frames(30);
  await tapAt("**/Settings/**/MusicRow/Switch");
  await frames(30);
  const quiet = await loudestOver(300);
  if (quiet > 0.001) await fail(`the settings are not silent with the music off (loudest sample ${quiet})`);
  await tapAt("**/Settings/**/Size100");
  const click = await loudestOver(400);
  if (click < 0.01) await fail(`the tap's sound was not heard (loudest sample ${click})`);
  await tapAt("**/Settings/**/MusicRow/Switch");
  await consoleLine("expect Settings.IsMusicOn true");
  await page.keyboard.press("Escape");
  await frames(30);

  // A list moves under the mouse's wheel and under a dragging finger.
  current = "scrolling the clothes";
  ++step;
  await tapAt("**/Categories/Clothes/Button");
  await frames(40);
  const cardY = async () => Number((await consoleLine("where '**/Cloth03'")).split(/\s+/)[1]);
  const before = await cardY();
  const middle = await pagePoint(540, 1000);
  await page.mouse.move(middle.x, middle.y);
  await page.mouse.wheel({ deltaY: 100 });
  await frames(40);
  const wheeled = await cardY();
  if (!(wheeled < before - 20)) await fail(`the wheel left the list where it was (card at ${before}, then ${wheeled})`);
  const low = await pagePoint(540, 1300);
  await page.touchscreen.touchStart(middle.x, middle.y);
  for (let i = 1; i <= 10; ++i) {
    await page.touchscreen.touchMove(middle.x, middle.y + ((low.y - middle.y) * i) / 10);
    await frames(1);
  }
  await page.touchscreen.touchEnd();
  await frames(40);
  const dragged = await cardY();
  if (!(dragged > wheeled + 20)) await fail(`the drag left the list where it was (card at ${wheeled}, then ${dragged})`);
  await shot("scrolled.png");
  await page.keyboard.press("Escape");
  await frames(30);

  // Waits up to `ms` for a check on the page's state; fails with `why`.
  const until = async (check, ms, why) => {
    for (const end = Date.now() + ms; !(await check()); await new Promise((done) => setTimeout(done, 100))) {
      if (Date.now() > end) await fail(why);
    }
  };
  const logged = (text) => log.some((line) => line.includes(text));

  // The game's health check goes through the browser's fetch to its server and reads the answer.
  current = "the server's health check";
  ++step;
  // The studio's services started in the page (the kit, the notifications): the checks below need them.
  await consoleLine("expect Initializer.Finished true");
  await consoleLine("log on");
  await consoleLine("call Client.UsePlainHttpForTests true");
  await consoleLine(`call NetworkReachabilityTracker.Watch ${host} 0.5`);
  await until(() => logged("Network reachability (True)"), 10000, `the health check did not find the server reachable (${health.checks.length} checks)`);
  if (health.checks[0] !== "application/json") await fail(`the health check asked for ${health.checks[0]}, not JSON`);
  health.status = 503;
  await until(() => logged("Network reachability (False)"), 10000, "a failing health check did not make the server unreachable");

  // A notification the game schedules shows through the browser's notifications where the player
  // allowed them, and nothing shows, nor fails, where they refused them.
  current = "a notification where allowed";
  ++step;
  const remind = () => consoleLine("call PushNotificationsCreator.CreateDailyNotification 2026-03-10T09:00:00");
  await remind();
  await until(() => evaluate(() => window.notifications.some((made) => made.shown || made.error)), 10000, "no notification was shown");
  const [shown] = await evaluate(() => window.notifications);
  if (!shown.title || !shown.body || !shown.shown) await fail(`the notification came out wrong: ${JSON.stringify(shown)}`);
  current = "a notification where refused";
  ++step;
  await browser.defaultBrowserContext().overridePermissions(address, []);
  if ((await evaluate(() => Notification.permission)) !== "denied") await fail("the notifications could not be refused");
  const errors = log.filter((line) => line.startsWith("page error")).length;
  await remind();
  await until(() => logged("Notification due (no desktop notification service)"), 10000, "the refused notification never fell due");
  if ((await evaluate(() => window.notifications.length)) !== 1) await fail("a notification was shown where they were refused");
  if (log.filter((line) => line.startsWith("page error")).length !== errors) await fail("a refused notification failed on the page: " + log.slice(-3).join(" | "));
  await consoleLine("log off");

  // A reload at a random moment of play: what the life had a second before is still there.
  current = "reloading at a random moment";
  ++step;
  // Plays for a while, reading the life's date at every frame; a reload, when asked, follows the
  // last reading within a frame.
  const playAndRead = (ms, reload) => evaluate((key, ms, reload) => new Promise((done) => {
    const seen = [];
    const end = performance.now() + ms;
    const sample = () => {
      const answer = Module.ccall("ll_console", "string", ["string"], [`pref get '${key}'`]);
      seen.push([performance.now(), answer.split("\n")[1]]);
      if (performance.now() < end) return requestAnimationFrame(sample);
      done(seen);
      if (reload) setTimeout(() => location.reload(), Math.random() * 16);
    };
    requestAnimationFrame(sample);
  }), dateKey, ms, reload);
  // What the life kept of the dates read before `what` ended the page: nothing older than a
  // second before the end. Answers the seconds of play lost.
  const keptOf = async (samples, what) => {
    const restored = await consoleLine(`pref get '${dateKey}'`);
    const last = samples[samples.length - 1][0];
    const secondBefore = samples.filter(([at]) => at <= last - 1000).pop() || samples[0];
    const ticks = (text) => BigInt((/-?\d+/.exec(text) || ["0"])[0]);
    if (ticks(restored) < ticks(secondBefore[1])) {
      await fail(`the game's date was ${secondBefore[1]} a second before ${what} and ${restored} after it`);
    }
    const newer = samples.find(([, value]) => ticks(value) > ticks(restored));
    return newer ? (last - newer[0]) / 1000 : 0;
  };
  const playFor = 1500 + Math.floor(Math.random() * 3000);
  const samples = await playAndRead(playFor, true);
  await page.waitForNavigation({ timeout: 30000 }).catch(() => {});
  await started();
  const lostSeconds = await keptOf(samples, "the reload");

  // A second tab on the same game is refused, as a second desktop game is.
  current = "a second tab";
  ++step;
  const second = await browser.newPage();
  await second.setViewport(phone);
  await second.goto(address);
  await second.waitForFunction(() => getComputedStyle(document.getElementById("message")).display !== "none", { timeout: 15000 })
    .catch(() => fail("a second tab was not refused"));
  const refusal = await second.evaluate(() => document.getElementById("message").textContent);
  await second.screenshot({ path: path.join(outDir, "second-tab.png") });
  await second.close();

  // The browser killed mid-play, as a phone's system kills it: no page event tells the game, and
  // what the store wrote back after its last commits must be there when the browser starts again.
  current = "killing the browser mid-play";
  ++step;
  await frames(30);
  await tapAt("**/ContinueButton");
  await frames(40);
  await tapAt("**/PlayButton");
  await frames(60);
  const playBeforeKill = 1500 + Math.floor(Math.random() * 3000);
  const beforeKill = await playAndRead(playBeforeKill, false);
  const chromium = browser.process();
  const exited = new Promise((done) => chromium.once("exit", done));
  process.kill(-chromium.pid, "SIGKILL");  // Chromium and its page's processes, started in a group of their own
  await exited;
  current = "starting the browser again after the kill";
  await startBrowser();
  await page.goto(address + startOptions);
  await started();
  const lostToKill = await keptOf(beforeKill, "the kill");
  await frames(30);
  await tapAt("**/ContinueButton");
  await frames(40);
  await tapAt("**/PlayButton");
  await frames(60);
  await shot("after-kill.png");
  for (const expect of life) await consoleLine("expect " + expect);

  // The figures: what a phone downloads, and how soon the menu is drawn.
  const gzipped = gzippedSizes(pageDir);
  const total = Object.values(gzipped).reduce((a, b) => a + b, 0);
  const figures = { steps: step, firstFrameMs: Math.round(firstFrame), gzipBytes: gzipped, gzipTotalMB: +(total / 1048576).toFixed(2),
                    randomReload: { playedMs: playFor, lostSeconds: +lostSeconds.toFixed(3),
                                    datesSeen: new Set(samples.map(([, value]) => value)).size },
                    killedBrowser: { playedMs: playBeforeKill, lostSeconds: +lostToKill.toFixed(3),
                                     datesSeen: new Set(beforeKill.map(([, value]) => value)).size }, refusal };
  fs.writeFileSync(path.join(outDir, "figures.json"), JSON.stringify(figures, null, 2));
  console.log(`ok: the journey played by ${step} taps in Chromium, the life came back after a reload, ` +
              `a random reload lost ${lostSeconds.toFixed(2)} s, a second tab was refused, ` +
              `a killed browser lost ${lostToKill.toFixed(2)} s`);
  console.log(`page: ${figures.gzipTotalMB} MB gzipped; first menu frame ${figures.firstFrameMs} ms after navigation`);
  console.log(`screenshots: ${outDir}`);
  await browser.close();
  server.close();
}

main().catch((error) => {
  console.error("FAILED: " + (error instanceof StepFailed ? error.message : error.stack || error));
  process.exit(1);
});
