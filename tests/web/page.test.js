// The game's page in headless Chromium, held like a phone: touch taps through the language
// choice, a new game and a street day, the day saved in the browser's storage and loaded
// again after a reload, the tutorial declined and watched by touch, the back gesture, a
// sharp full-size canvas, and offline play.
// Needs the built page (scripts/build-web); run with `npm test` in this folder.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir} from 'node:fs/promises';
import {frames, launch, open, phone, scene, serve, state, tap, waitForScene} from './harness.js';

const shots = process.env.LEMONADE_SHOTS;  // a folder for screenshots of the run, if set

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
  if (shots) await mkdir(shots, {recursive: true});
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A screenshot once the scene has faded in.
async function shot(page, name) {
  if (!shots) return;
  await page.waitForTimeout(1200);
  await page.screenshot({path: `${shots}/${name}.png`});
}

// Waits until a field of the game state has the value.
async function until(page, field, test, timeout = 20000) {
  await page.waitForFunction(([f, t]) => {
    const v = window.lemonade.state()[f];
    return new Function('v', 'return ' + t)(v);
  }, [field, test], {timeout});
}

// Problems that are not the page's: a sound not built into this page is fetched in vain.
function realProblems(page) {
  return page.problems.filter((p) => !/status of 404/.test(p));
}

describe('the page on a phone', () => {
  test('fills the screen sharply, letterboxed, does not scroll, and takes clicks', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    const m = await page.evaluate(() => {
      const c = document.getElementById('screen');
      const r = c.getBoundingClientRect();
      return {
        css: [r.width, r.height, r.left, r.top], backing: [c.width, c.height],
        scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
        view: [innerWidth, innerHeight], ratio: devicePixelRatio,
        selectable: getComputedStyle(document.body).userSelect, touch: getComputedStyle(c).touchAction,
      };
    });
    // The whole width of the phone, the view's shape, centred with bars above and below.
    assert.equal(m.css[0], 390);
    assert.ok(Math.abs(m.css[1] - 650) <= 1, `height ${m.css[1]}`);
    assert.ok(Math.abs(m.css[3] - (844 - m.css[1]) / 2) <= 1, `top ${m.css[3]}`);
    // One canvas pixel per device pixel.
    assert.equal(m.backing[0], Math.round(m.css[0] * m.ratio));
    assert.equal(m.backing[1], Math.round(m.css[1] * m.ratio));
    assert.deepEqual(m.scroll, m.view);
    assert.equal(m.selectable, 'none');
    assert.equal(m.touch, 'none');
    // A wide window keeps the view's shape, and a mouse click is a tap too.
    await page.setViewportSize({width: 1200, height: 800});
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 480);
    await tap(page, 'Canvas/LanguageMenu/de', 10000, {mouse: true});
    await page.waitForFunction(() => window.lemonade.state().Language === 'de');
    assert.deepEqual(realProblems(page), []);
    await context.close();
  });

  test('a new game by touch, a day played and saved, loaded again after a reload', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    assert.equal((await scene(page)).index, 0);
    // First start: the language, then a new game in the first slot, named on the keyboard.
    await shot(page, 'language');
    await tap(page, 'Canvas/LanguageMenu/en');
    await page.waitForFunction(() => window.lemonade.rect('Canvas/LanguageMenu/en') === null);
    // The menu's music sounds through Web Audio once the page has been touched.
    await page.waitForFunction(() => window.lemonade.sound().playing >= 1);
    await shot(page, 'main-menu');
    await tap(page, 'Canvas/MainMenu/NewGame');
    await tap(page, 'Canvas/SeasonMenu/Choose');
    await tap(page, 'Canvas/NewGameMenu/Slot1');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
    await page.keyboard.type('Lucy');
    await page.keyboard.press('Backspace');
    await page.keyboard.type("y's");
    await tap(page, 'Canvas/NameMenu/Start');
    // A new game of the first season begins with the tutorial: no, thanks, and on.
    await waitForScene(page, 10);
    await shot(page, 'tutorial');
    await tap(page, 'Canvas/Tutorial/Decline');
    await tap(page, 'Canvas/Tutorial/Next');
    await waitForScene(page, 1);
    await frames(page, 2);
    const start = await state(page);
    assert.equal(start.SaveGameName, "Lucy's");
    assert.equal(start.Spieltag, 1);
    await shot(page, 'management');

    // An advert video booked for the day (it plays when the street opens).
    await tap(page, 'Canvas/Button_task/Marketing');
    await tap(page, 'Canvas/MarketingMenu/InADD/Book');
    await tap(page, 'Infobox/Advertising/Card/OK');
    await page.keyboard.press('Escape');
    await until(page, 'InADD', 'v === 1');

    // Shopping: one pack of each supply.
    await tap(page, 'Canvas/Button_task/Kaufen');
    await tap(page, 'Canvas/KaufMenu/Zitronen_Menu/Zitronen1/more');
    await tap(page, 'Canvas/KaufMenu/Tabs/Zucker');
    await tap(page, 'Canvas/KaufMenu/Zucker_Menu/Zucker1/more');
    await tap(page, 'Canvas/KaufMenu/Tabs/Eis');
    await tap(page, 'Canvas/KaufMenu/Eiswuerfel_Menu/Eis1/more');
    await tap(page, 'Canvas/KaufMenu/Tabs/Becher');
    await tap(page, 'Canvas/KaufMenu/Becher_Menu/Becher1/more');
    await tap(page, 'Canvas/KaufMenu/Overview/Kaufen');
    await until(page, 'Menge_Becher', 'v > 0');
    const bought = await state(page);
    assert.ok(bought.Menge_Zitronen > 0 && bought.Menge_Zucker > 0 && bought.Menge_Eis > 0);
    assert.ok(bought.Geld < start.Geld);

    // The purchase closed the shop. The back key (the browser's back gesture) on the main
    // screen asks whether to leave the game; the player stays.
    await page.waitForFunction(() => window.lemonade.rect('Canvas/KaufMenu/Close') === null);
    await page.goBack();
    await tap(page, 'Infobox/LeaveGame/Card/Stay');
    await page.waitForFunction(() => window.lemonade.rect('Infobox/LeaveGame/Card/Stay') === null);

    // The street opens with the sponsor card: it counts down, then pays the day's bonus.
    await tap(page, 'Canvas/Button_task/StartDay');
    await page.waitForFunction(() => { const s = window.lemonade.scene(); return s && s.index >= 3 && s.index <= 9; });
    await shot(page, 'advert');
    await tap(page, 'AdCard/Collect', 15000);
    await until(page, 'InADDBoni', 'v > 0');
    // Customers come, the day runs faster; then the rest of it is skipped.
    await tap(page, 'Canvas/Buttons/GameSpeed');
    await page.waitForTimeout(6000);
    await shot(page, 'street');
    // A player's tap on the skip asks first.
    await tap(page, 'Canvas/Buttons/SkipDayAsk');
    await tap(page, 'Canvas/SkipQuestion/Yes');
    await tap(page, 'Canvas/Infobox/Continue', 30000);
    await waitForScene(page, 2);
    // The day-end pages, then the save.
    for (let i = 0; i < 12; ++i) {
      const next = await page.evaluate(() => ['Report/BenefitsMenu/Continue', 'Canvas/SaveMenu/Save']
        .find((p) => window.lemonade.rect(p)));
      if (next === 'Canvas/SaveMenu/Save') break;
      if (next) await tap(page, next);
      else await page.waitForTimeout(300);
    }
    await tap(page, 'Canvas/SaveMenu/Save');
    await waitForScene(page, 1);
    // The morning of the next day.
    await until(page, 'Spieltag', 'v === 2');
    const saved = await state(page);

    // A reload opens the main menu (the language is known now); the slot loads the game.
    await page.reload();
    await page.waitForFunction(() => window.lemonade && window.lemonade.firstFrame() !== null);
    assert.equal((await scene(page)).index, 0);
    assert.equal(await page.evaluate(() => window.lemonade.rect('Canvas/LanguageMenu/en')), null);
    await tap(page, 'Canvas/MainMenu/Load');
    await tap(page, 'Canvas/LoadMenu/Slot1');
    await waitForScene(page, 1);
    await until(page, 'Spieltag', 'v === 2');
    const again = await state(page);
    for (const field of ['SaveGameName', 'Geld', 'Menge_Becher', 'Reputation']) {
      assert.equal(again[field], saved[field], field);
    }
    assert.deepEqual(realProblems(page), []);
    await context.close();
  });

  test('a page reloaded on the day-end pages keeps the day just played', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    await tap(page, 'Canvas/LanguageMenu/en');
    await page.waitForFunction(() => window.lemonade.rect('Canvas/LanguageMenu/en') === null);
    // A game in slot 1 on the morning of day 3 with stock, set up as a developer would.
    for (const line of ['set Spielstand /SaveGame1.sav', 'set SaveGameName Dora', 'set Spieltag 3',
      'set Menge_Zitronen 60', 'set Menge_Zucker 60', 'set Menge_Eis 90', 'set Menge_Becher 60', 'scene 3']) {
      await page.evaluate((l) => window.lemonade.debug(l), line);
    }
    // The day is skipped as a player skips it, and its report is read.
    await tap(page, 'Canvas/Buttons/SkipDayAsk');
    await tap(page, 'Canvas/SkipQuestion/Yes');
    await tap(page, 'Canvas/Infobox/Continue', 30000);
    await waitForScene(page, 2);
    await frames(page, 5);
    const played = await state(page);
    // Closed on the "Day over" pages: the page saves the day as it goes (with the news not
    // yet read, whose goal money may add to the money and the total takings).
    await page.reload();
    await page.waitForFunction(() => window.lemonade && window.lemonade.firstFrame() !== null);
    await tap(page, 'Canvas/MainMenu/Load');
    await tap(page, 'Canvas/LoadMenu/Slot1');
    await waitForScene(page, 1);
    await until(page, 'Spieltag', 'v === 4');
    const again = await state(page);
    for (const field of ['SaveGameName', 'Kunden_Bedient']) {
      assert.equal(again[field], played[field], field);
    }
    assert.ok(again.Gesammteinnahmen >= played.Gesammteinnahmen, 'the takings of the day');
    assert.ok(again.Geld >= played.Geld, 'the money of the day and its news');
    await context.close();
  });

  test('the tutorial by touch: watched with taps on its pages, skipped, a page back, the gift', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    await tap(page, 'Canvas/LanguageMenu/en');
    await tap(page, 'Canvas/MainMenu/NewGame');
    await tap(page, 'Canvas/SeasonMenu/Choose');
    await tap(page, 'Canvas/NewGameMenu/Slot2');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
    await page.keyboard.type('Tess');
    await tap(page, 'Canvas/NameMenu/Start');
    await waitForScene(page, 10);
    const before = await state(page);
    await tap(page, 'Canvas/Tutorial/Watch');
    // The page that shows, and its text once it has typed itself out.
    const shown = () => page.evaluate(() => {
      const line = window.lemonade.ui('Canvas/Tutorial/Bubble/Screen').find((l) => /\/Text\t/.test(l));
      return line ? line.split('\t')[0].replace(/^Canvas\/Tutorial\/Bubble\/|\/Text$/g, '') : null;
    });
    const typed = async (screen) => {
      const path = `Canvas/Tutorial/Bubble/${screen}/Text`;
      await page.waitForFunction((p) => {
        const line = window.lemonade.ui(p)[0] || '';
        const last = window.__typed;
        const still = last && last.line === line ? last.still + 1 : 0;
        window.__typed = {line, still};
        return line.split('\t')[3] && still >= 20;
      }, path, {polling: 'raf', timeout: 10000});
    };
    await page.waitForFunction(() => window.lemonade.ui('Canvas/Tutorial/Bubble/Screen01').length > 0);
    assert.equal(await shown(), 'Screen01');
    // A finger on the picture, away from every control, turns a typed page: one page a tap.
    await typed('Screen01');
    const picture = await page.evaluate(() => window.lemonade.rect('Screen/MainMenu/Forecast/IconBack'));
    await page.touchscreen.tap(picture.x + picture.width / 2, picture.y + picture.height / 2);
    await frames(page, 3);
    assert.equal(await shown(), 'Screen02');
    await typed('Screen02');
    await page.touchscreen.tap(picture.x + picture.width / 2, picture.y + picture.height / 2);
    await frames(page, 3);
    assert.equal(await shown(), 'Screen03');
    // Skip leads to the short version; the back gesture goes back one page.
    await tap(page, 'Canvas/Tutorial/Skip');
    await page.waitForFunction(() => window.lemonade.ui('Canvas/Tutorial/Bubble/Screen34').length > 0);
    await page.goBack();
    await page.waitForFunction(() => window.lemonade.ui('Canvas/Tutorial/Bubble/Screen33').length > 0);
    await shot(page, 'tutorial-street');
    // Next to the end: the gift, then the management scene of the first season.
    for (let i = 33; i < 47; ++i) await tap(page, 'Canvas/Tutorial/Next');
    assert.equal(await shown(), 'Screen47');
    await shot(page, 'tutorial-gift');
    await tap(page, 'Canvas/Tutorial/Next');
    await waitForScene(page, 1);
    await frames(page, 2);
    const after = await state(page);
    assert.equal(after.Geld, 30);
    assert.equal(after.Menge_Zitronen, before.Menge_Zitronen + 10);
    assert.equal(after.Menge_Becher, before.Menge_Becher + 25);
    assert.equal(after.Spieltag, 1);
    assert.deepEqual(realProblems(page), []);
    await context.close();
  });

  test('settings live in browser storage; a full storage keeps the last good version', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    const stored = () => page.evaluate(() => localStorage.getItem('lemonade/settings.txt') || '');
    await tap(page, 'Canvas/LanguageMenu/en');
    await tap(page, 'Canvas/MainMenu/Settings');
    const row = 'Canvas/SettingsMenu/Scroll/Rows/';
    const unit = () => page.evaluate((p) => window.lemonade.ui(p)[0], row + 'TemperatureRow/Temperature');
    const before = await unit();
    await tap(page, row + 'TemperatureRow/Temperature');
    await page.waitForFunction(([p, b]) => window.lemonade.ui(p)[0] !== b, [row + 'TemperatureRow/Temperature', before]);
    const good = await stored();
    assert.match(good, /lang\ten/);
    assert.match(good, /Fahrenheit/);

    // Fill the origin's storage, then change a setting not stored yet, so the file grows:
    // the write fails as a whole, the entry stays as it was, and the game goes on.
    await page.evaluate(() => {
      const block = 'x'.repeat(256 * 1024);
      for (let i = 0; ; ++i) {
        try { localStorage.setItem('filler' + i, block); } catch { break; }
      }
      for (let n = 128 * 1024; n >= 1; n = Math.floor(n / 2)) {
        try { localStorage.setItem('filler-small' + n, 'x'.repeat(n)); } catch { /* next size */ }
      }
    });
    const failures = [];
    page.on('console', (m) => { if (/No space left on device/.test(m.text())) failures.push(m.text()); });
    assert.doesNotMatch(good, /SFX/);
    await tap(page, row + 'SfxRow/less');
    await page.waitForTimeout(200);
    assert.ok(failures.length > 0, 'the game reports the refused write');
    assert.equal(await stored(), good);

    // Room again, and the back key (Escape on a keyboard) closes the panel.
    await page.evaluate(() => {
      for (const k of Object.keys(localStorage)) if (k.startsWith('filler')) localStorage.removeItem(k);
    });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.lemonade.rect('Canvas/SettingsMenu/Close') === null);
    assert.deepEqual(realProblems(page).filter((p) => !/quota/.test(p)), []);
    await page.reload();
    await page.waitForFunction(() => window.lemonade && window.lemonade.firstFrame() !== null);
    assert.equal(await stored(), good);
    await context.close();
  });

  test('a second tab waits until the first is closed, so two games never share the saves', async () => {
    const context = await browser.newContext(phone);
    const first = await open(context, server.url);
    const second = await context.newPage();
    await second.goto(server.url);
    await second.waitForFunction(() => /another tab/.test(document.getElementById('splash-text').textContent));
    await second.waitForTimeout(1000);
    assert.equal(await second.evaluate(() => window.lemonade.firstFrame()), null);
    await first.close();
    await second.waitForFunction(() => window.lemonade.firstFrame() !== null, null, {timeout: 30000});
    assert.equal((await scene(second)).index, 0);
    await context.close();
  });

  test('once loaded, the page starts and plays without a network', async () => {
    const context = await browser.newContext(phone);
    const page = await open(context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || (location.reload(), false),
      null, {timeout: 20000}).catch(() => {});
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 20000});
    await context.setOffline(true);
    server.offline();
    await page.reload();
    await page.waitForFunction(() => window.lemonade && window.lemonade.firstFrame() !== null, null, {timeout: 30000});
    assert.equal((await scene(page)).index, 0);
    await tap(page, 'Canvas/MainMenu/Settings');
    await page.waitForFunction(() => window.lemonade.rect('Canvas/SettingsMenu/Close') !== null);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.display, 'fullscreen');
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
    await context.close();
  });
});
