// What the browser tests share: a static file server for the built page on the loopback
// address, headless Chromium (found on PATH, or named by LEMONADE_CHROMIUM) driven by
// playwright-core, a phone to hold (390 x 844 CSS pixels at ratio 3, touch), and taps
// on the game's controls by their object paths, as a finger would.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {accessSync, constants} from 'node:fs';
import {delimiter, extname, join, normalize, resolve} from 'node:path';
import {chromium} from 'playwright-core';

const here = new URL('.', import.meta.url).pathname;
export const pageDir = resolve(process.env.LEMONADE_PAGE || join(here, '../../build-web/page'));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves the page folder; `offline()` makes every later request fail, as without a network.
export async function serve(dir = pageDir) {
  let down = false;
  const served = [];
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    served.push(path);
    if (down) {
      req.socket.destroy();
      return;
    }
    const file = normalize(join(dir, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(dir)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      res.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'});
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    served,
    offline() { down = true; },
    close: () => new Promise((ok) => { server.closeAllConnections(); server.close(ok); }),
  };
}

function findChromium() {
  if (process.env.LEMONADE_CHROMIUM) return process.env.LEMONADE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch { /* not here */ }
    }
  }
  throw new Error('no Chromium on PATH (install the chromium package or set LEMONADE_CHROMIUM)');
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The machine's network is closed: no background connections, no component updates.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

export const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Opens the page and waits for the game's first frame.
export async function open(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.lemonade && window.lemonade.firstFrame() !== null, null, {timeout: 30000});
  page.problems = problems;
  return page;
}

export function scene(page) { return page.evaluate(() => window.lemonade.scene()); }
export function state(page) { return page.evaluate(() => window.lemonade.state()); }

export async function waitForScene(page, index, timeout = 20000) {
  await page.waitForFunction((i) => { const s = window.lemonade.scene(); return s && s.index === i; }, index, {timeout});
}

export function frames(page, n = 2) {
  return page.evaluate((count) => new Promise((done) => {
    const step = (left) => (left ? requestAnimationFrame(() => step(left - 1)) : done());
    step(count);
  }), n);
}

// Waits until a finger can reach the control (it may be fading in or covered) and it has
// stopped moving (panels slide and grow as they open), then taps its centre (or clicks it
// with the mouse) and lets the game see the tap.
export async function tap(page, path, timeout = 10000, {mouse = false} = {}) {
  const handle = await page.waitForFunction((p) => {
    const r = window.lemonade.rect(p);
    const key = r ? [r.x, r.y, r.width, r.height].map((v) => v.toFixed(1)).join() : null;
    const last = window.__tapWait;
    const still = last && last.path === p && last.key === key ? last.still + 1 : 0;
    window.__tapWait = {path: p, key, still};
    return r && still >= 3 ? r : null;
  }, path, {timeout, polling: 'raf'});
  const r = await handle.jsonValue();
  if (mouse) await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
  else await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  await frames(page);
  return r;
}
