// Plays the browser build in Chromium as a phone would: a portrait viewport with touch. Checks that a
// fresh store reaches the first mask level and that a held finger traces it, that autoplay plays two
// levels and reports them, and that a reload keeps the progress; saves screenshots and prints the
// page's figures against their targets. Exits non-zero on the first failed check.
//
// Environment: WEB_URL (the served build/web), SHOT_DIR (where screenshots go), CHROMIUM (the binary),
// WEB_DIR (build/web, for the download size), FLAVOUR (threads or plain, the build the page picks),
// NODE_MODULES (where playwright-core is installed, outside the tree).
import { createRequire } from "node:module";
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";

const { chromium } = createRequire(join(process.env.NODE_MODULES, "x.js"))("playwright-core");
const url = process.env.WEB_URL;
const shots = process.env.SHOT_DIR;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const targets = { firstFrameMs: 3000, colouringFrameMs: 16, downloadMb: 15 };

function fail(message) {
  console.error("web-test: FAILED: " + message);
  process.exit(1);
}

// Console lines of a page, with a way to wait for one that matches.
function watch(page) {
  const lines = [];
  const waiters = [];
  page.on("console", (message) => {
    const text = message.text();
    lines.push(text);
    for (const waiter of [...waiters]) {
      if (waiter.test(text)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        waiter.resolve(text);
      }
    }
  });
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  return {
    lines,
    waitFor(pattern, seconds, what) {
      const found = lines.find((line) => pattern.test(line));
      if (found) return Promise.resolve(found);
      return new Promise((resolve) => {
        const timer = setTimeout(() => {
          console.error(lines.slice(-30).join("\n"));
          fail(what + " not seen within " + seconds + " s");
        }, seconds * 1000);
        waiters.push({ test: (text) => pattern.test(text), resolve: (text) => { clearTimeout(timer); resolve(text); } });
      });
    },
  };
}

// One finger on the page, through the browser's own touch input (a session per page: a finger
// lifts when its session goes).
const sessions = new WeakMap();
async function touch(page, type, x, y) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  const points = type === "touchEnd" ? [] : [{ x, y, id: 1 }];
  await sessions.get(page).send("Input.dispatchTouchEvent", { type, touchPoints: points });
}

async function frameTimes(page) {
  return page.evaluate(() => (window.Module.tracetintFrameMs || []).slice());
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] : NaN;
}

function downloadMb() {
  const folder = join(process.env.WEB_DIR, process.env.FLAVOUR);
  let bytes = 0;
  for (const file of ["tracetint.js", "tracetint.wasm", "tracetint.data"]) {
    bytes += gzipSync(readFileSync(join(folder, file)), { level: 9 }).length;
  }
  return bytes / (1024 * 1024);
}

// A fresh store: the loading screen, then the first mask level, traced by a held finger and coloured
// by a dragged one.
async function freshStoreTracesTheFirstLevel(browser) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const log = watch(page);
  await page.goto(url);
  const first = await log.waitFor(/^Tracetint first frame at \d+ ms$/, 30, "the first frame");
  const firstFrameMs = Number(first.match(/(\d+) ms/)[1]);
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, "web-loading.png") });
  await log.waitFor(/^Loaded scene "GameMask"$/, 30, "the first mask level");
  await page.waitForTimeout(1500);
  const middle = { x: phone.viewport.width / 2, y: phone.viewport.height * 0.55 };
  // Each stroke is traced while the finger is held, the next one on a new press; once they are all
  // traced the palette shows, and a tap on its first swatch starts the colouring.
  const firstSwatch = { x: phone.viewport.width * 0.235, y: phone.viewport.height * 0.81 };
  for (let press = 0; press < 20 && !log.lines.includes("Stated Coloring"); ++press) {
    await touch(page, "touchStart", middle.x, middle.y);
    await page.waitForTimeout(2500);
    await touch(page, "touchEnd", 0, 0);
    await page.waitForTimeout(500);
    await touch(page, "touchStart", firstSwatch.x, firstSwatch.y);
    await touch(page, "touchEnd", 0, 0);
    await page.waitForTimeout(300);
  }
  await log.waitFor(/^Stated Coloring$/, 5, "the strokes traced by held presses and a swatch picked");
  await page.waitForTimeout(1000);
  // Colour: a finger dragged to and fro over the picture.
  await page.evaluate(() => { window.Module.tracetintFrameMs = []; });
  await touch(page, "touchStart", middle.x - 80, middle.y - 120);
  for (let step = 0; step < 120; ++step) {
    const t = step / 20;
    await touch(page, "touchMove", middle.x + 90 * Math.sin(t * 3), middle.y - 120 + 60 * Math.sin(t));
    await page.waitForTimeout(16);
  }
  const colouring = await frameTimes(page);
  await page.screenshot({ path: join(shots, "web-colouring.png") });
  await touch(page, "touchEnd", 0, 0);
  await context.close();
  return {
    firstFrameMs,
    colouringFrameMs: percentile(colouring, 0.5),
    colouringFrameSlowMs: percentile(colouring, 0.95),
    colouringFrames: colouring.length,
  };
}

// Autoplay of two levels, their completion reported on the console; then a reload starts at level 3.
async function autoplayProgressSurvivesAReload(browser) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const log = watch(page);
  await page.goto(url + "?autoplay=2");
  // The completion panel shows until autoplay presses next, which is when the completion is reported:
  // the page is photographed as it plays, and the photograph from just before the report is kept.
  const photos = [];
  while (!log.lines.includes("CompleteEvent:Level 1")) {
    photos.push(await page.screenshot());
    if (photos.length > 4) photos.shift();
  }
  writeFileSync(join(shots, "web-complete.png"), photos[Math.max(0, photos.length - 2)]);
  await log.waitFor(/^Tracetint stopped with status 0$/, 180, "the end of autoplay");
  const completions = log.lines.filter((line) => /^CompleteEvent:Level [12]$/.test(line));
  if (completions.length !== 2) fail("autoplay reported " + completions.length + " level completions, not 2");
  const records = log.lines.filter((line) => line.startsWith("{") && line.includes("Level"));
  if (records.length === 0) fail("no analytics record reached the console");
  await page.waitForTimeout(1000);
  await page.reload();
  const reloaded = watch(page);
  await reloaded.waitFor(/^StartEvent:Level 3$/, 60, "the third level after the reload");
  await context.close();
  return { completions: completions.length, analyticsRecords: records.length };
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
const fresh = await freshStoreTracesTheFirstLevel(browser);
const autoplay = await autoplayProgressSurvivesAReload(browser);
await browser.close();

const figures = {
  "start to first frame (ms)": [fresh.firstFrameMs, targets.firstFrameMs],
  "colouring frame, median (ms)": [fresh.colouringFrameMs, targets.colouringFrameMs],
  "colouring frame, 95th percentile (ms)": [fresh.colouringFrameSlowMs, targets.colouringFrameMs],
  "download, wasm + data + js gzipped (MB)": [downloadMb(), targets.downloadMb],
};
console.log(`web-test: ${process.env.FLAVOUR} build; ${fresh.colouringFrames} colouring frames measured; ` +
            `${autoplay.completions} autoplayed levels, ${autoplay.analyticsRecords} analytics records on the console`);
for (const [name, [value, target]] of Object.entries(figures)) {
  console.log(`web-test: ${name}: ${value.toFixed(1)} (target <= ${target})${value <= target ? "" : "  MISSED"}`);
}
console.log("web-test: passed; screenshots in " + shots);
