// Measures the web page against its targets, in headless Chromium held like a phone:
//   node bench/web/page.mjs            (after scripts/build-web and npm ci in tests/web)
// - download size of the page without assets, compressed as a server sends it;
// - time from navigation to the first whole frame, over fresh visits (empty cache);
// - the busiest street: frames per second and the times of a frame (stepping the game,
//   drawing it), also with the processor slowed four times, as on a modest phone.
import {readFileSync, readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, open, pageDir, phone, serve} from '../../tests/web/harness.js';

const visits = Number(process.env.VISITS || 7);
const seconds = Number(process.env.SECONDS || 10);

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}
const round = (x) => Math.round(x * 10) / 10;

// Everything a first visit fetches but the packaged assets, sounds, fonts and icons.
function downloadSize() {
  const program = readdirSync(pageDir).filter((f) => statSync(join(pageDir, f)).isFile() && f !== 'lemonade.data');
  const sizes = Object.fromEntries(program.map((f) => [f, gzipSync(readFileSync(join(pageDir, f)), {level: 9}).length]));
  return {files: sizes, total: Object.values(sizes).reduce((a, b) => a + b, 0)};
}

async function firstFrames(browser, url) {
  const times = [];
  for (let i = 0; i < visits; ++i) {
    const context = await browser.newContext(phone);
    const page = await open(context, url);
    times.push(await page.evaluate(() => window.lemonade.firstFrame()));
    await context.close();
  }
  return {median: round(median(times)), worst: round(Math.max(...times)), visits: times.map(round)};
}

// The busiest street there is (bench/setup/busy-street.txt, as in the window's benchmark),
// set up through the developer hook; then the frames of `seconds` are measured.
const busySetup = readFileSync(new URL('../setup/busy-street.txt', import.meta.url), 'utf8')
  .split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));

async function busyStreet(browser, url, slowdown) {
  const context = await browser.newContext(phone);
  const page = await open(context, url);
  const cdp = await context.newCDPSession(page);
  await page.evaluate((lines) => { for (const line of lines) window.lemonade.debug(line); }, busySetup);
  // The pictures of the street decode, then the processor is slowed if asked.
  await page.waitForTimeout(2000);
  if (slowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await page.waitForTimeout(1000);
  await page.evaluate(() => window.lemonade.frameTimes(true));
  await page.waitForTimeout(seconds * 1000);
  const result = await page.evaluate((s) => ({
    fps: window.lemonade.fps(s),
    times: window.lemonade.frameTimes(),
    pictures: window.lemonade.canvas().pictures,
    scene: window.lemonade.scene().name,
  }), seconds);
  await context.close();
  const t = result.times;
  return {
    slowdown, scene: result.scene, picturesPerFrame: result.pictures, fps: round(result.fps),
    frames: t.frames,
    frameMs: {median: t.frame_median_ms, p95: t.frame_p95_ms},
    updateMs: {median: t.update_median_ms, p95: t.update_p95_ms},
    drawMs: {median: t.draw_median_ms, p95: t.draw_p95_ms},
  };
}

const server = await serve();
const browser = await launch();
try {
  const size = downloadSize();
  console.log(JSON.stringify({download: {compressedBytes: size.total, files: size.files, target: 1.5 * 1024 * 1024}}));
  console.log(JSON.stringify({firstFrameMs: await firstFrames(browser, server.url), target: 1000}));
  for (const slowdown of [1, 4]) console.log(JSON.stringify({busyStreet: await busyStreet(browser, server.url, slowdown)}));
} finally {
  await browser.close();
  await server.close();
}
