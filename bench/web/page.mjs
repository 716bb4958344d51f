// Measures the web page against its targets, in headless Chromium held like a phone:
//   node bench/web/page.mjs            (after scripts/build-web and npm ci in tests/web)
// - download size of the page without assets, compressed as a server sends it;
// - time from navigation to the first whole frame, over fresh visits (empty cache);
// - a busy street: frames per second and the work of a frame (stepping the game and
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
function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(v.length * p))];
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

// A sunny day at a well-liked stand with plenty of stock: many customers walk and queue.
async function busyStreet(browser, url, slowdown) {
  const context = await browser.newContext(phone);
  const page = await open(context, url);
  const cdp = await context.newCDPSession(page);
  await page.evaluate(() => {
    const d = window.lemonade.debug;
    for (const line of ['scene 1', 'set Wetter 0', 'set Menge_Zitronen 400', 'set Menge_Zucker 400', 'set Menge_Eis 800',
      'set Menge_Becher 800', 'set Rep_Nachbarschaft 100', 'set Reputation 100']) d(line);
    d('tap Canvas/Button_task/StartDay');
  });
  await page.waitForFunction(() => { const s = window.lemonade.scene(); return s && s.index >= 3 && s.index <= 9; });
  // Into the day, when the street has filled.
  await page.waitForTimeout(15000);
  if (slowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await page.waitForTimeout(1000);
  await page.waitForTimeout(seconds * 1000);
  const result = await page.evaluate((s) => ({
    fps: window.lemonade.fps(s),
    work: window.lemonade.frameWork(),
    pictures: window.lemonade.canvas().pictures,
    scene: window.lemonade.scene().name,
  }), seconds);
  await context.close();
  const work = result.work.slice(-Math.min(result.work.length, 60 * seconds));
  return {
    slowdown, scene: result.scene, picturesPerFrame: result.pictures, fps: round(result.fps),
    workMs: {median: round(median(work)), p95: round(percentile(work, 0.95)), worst: round(Math.max(...work))},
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
