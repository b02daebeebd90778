// The web build in a real browser: node game.mjs BUILD_WEB_DIR NATIVE_SCREENSHOT AT_SECONDS
//  1. the page stopped at AT_SECONDS shows what the desktop's --screenshot --at shows;
//  2. from the menu, a tap with touch events on Play reaches the level map;
//  3. level 1 by autoplay in the page finishes, with no hint mismatch;
//  4. with the network cut off, a reload reaches the menu again.
import { readFileSync } from 'node:fs';
import { serve, launch } from './browser.mjs';

const [dir, nativeShot, at] = process.argv.slice(2);
const server = await serve(dir);
const browser = await launch();
const results = [];
const check = (name, ok, detail = '') => {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
};

// Hang guards, not measures: each wait ends as soon as its condition holds.
async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await page.evaluate(() =>
      typeof Module !== 'undefined' && Module.calledRun
        ? JSON.parse(Module.ccall('mossgrove_state', 'string', [], [])) : null);
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error(`no ${what} after ${seconds} s (last: ${state && state.scene} at ${state && state.t})`);
    await page.waitForTimeout(200);
  }
}

async function open(query) {
  const page = await browser.context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${server.url}mossgrove.html${query}`);
  return page;
}

// The mean difference of two PNGs, 0-255 a channel, compared in the page itself.
async function difference(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.w !== y.w || x.h !== y.h) return { size: `${x.w}x${x.h} vs ${y.w}x${y.h}` };
    let sum = 0, n = 0;
    for (let i = 0; i < x.d.length; i += 4)
      for (let k = 0; k < 3; ++k, ++n) sum += Math.abs(x.d[i + k] - y.d[i + k]);
    return { mean: sum / n };
  }, [a.toString('base64'), b.toString('base64')]);
}

let failed = false;
try {
  {
    const page = await open(`?at=${at}`);
    const s = await waitFor(page, `game time ${at}`, (s) => s.t >= Number(at) - 1e-6, 60);
    const shot = await page.locator('#canvas').screenshot();
    const diff = await difference(page, shot, readFileSync(nativeShot));
    check(`the page at ${at} s matches the desktop's screenshot`, diff.mean !== undefined && diff.mean < 4,
      `${s.scene}, mean difference ${diff.mean?.toFixed(2) ?? diff.size}`);
    await page.close();
  }
  {
    const page = await open('');
    // At the screenshot's moment, when the menu's buttons have come in.
    await waitFor(page, 'menu', (s) => s.scene === 'Main_screen' && s.t >= Number(at), 60);
    // Play, the big button in the middle of the menu.
    await page.touchscreen.tap(498, 575);
    const s = await waitFor(page, 'level map', (s) => s.scene !== 'Main_screen', 30);
    check('a tap on Play leaves the menu for the level map', s.scene === 'Level_screen', s.scene);
    await page.close();
  }
  {
    const page = await open('?level=1&autoplay');
    const report = new Promise((done) => page.on('console', (m) => {
      if (m.text().startsWith('{"autoplay"')) done(JSON.parse(m.text()).autoplay);
    }));
    const r = await Promise.race([report, new Promise((r) => setTimeout(() => r(null), 600000))]);
    check('level 1 plays to its end by autoplay', r && r.finished && r.hintMismatches.length === 0,
      r ? `${r.scene}, ${r.t.toFixed(1)} s of game time, ${r.gestures} gestures` : 'no report');
    // The page's memory then: the game's own (its linear memory) and the page's script heap.
    const mb = (n) => (n / 1048576).toFixed(1);
    const m = await page.evaluate(() => [HEAP8.length, performance.memory?.usedJSHeapSize ?? 0]);
    console.log(`     memory after level 1: game ${mb(m[0])} MiB, script heap ${mb(m[1])} MiB`);
    await page.close();
  }
  {
    // Offline after the first visit: the service worker has kept every file.
    const page = await open('');
    await waitFor(page, 'menu', (s) => s.scene === 'Main_screen', 60);
    // The settings the game wrote at launch are in the browser's own storage.
    await page.waitForTimeout(1000);
    const stored = await page.evaluate(() => new Promise((done) => {
      const req = indexedDB.open('/persist');
      req.onerror = () => done(null);
      req.onsuccess = () => {
        try {
          const get = req.result.transaction('FILE_DATA').objectStore('FILE_DATA')
            .get('/persist/mossgrove/settings');
          get.onsuccess = () => done(get.result && get.result.contents
            ? new TextDecoder().decode(get.result.contents) : null);
          get.onerror = () => done(null);
        } catch { done(null); }
      };
    }));
    check('the settings store is kept in the browser\'s storage',
      stored !== null && stored.includes('isRequestedHint'),
      stored === null ? 'nothing stored' : `${stored.split('\n').length} lines`);
    const kept = await page.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then(() => true),
      new Promise((r) => setTimeout(() => r(false), 30000))]));
    await browser.context.setOffline(true);
    try {
      let s = null;
      if (kept) {
        await page.reload();
        s = await waitFor(page, 'menu offline', (s) => s.scene === 'Main_screen', 60);
      }
      check('with the network cut off, a reload reaches the menu again', kept,
        kept ? `at ${s.t} s` : 'no service worker took charge');
    } finally {
      await browser.context.setOffline(false);
      await page.close();
    }
  }
} catch (e) {
  check('the checks ran', false, e.message);
} finally {
  await browser.close();
  server.close();
}
failed = results.includes(false);
process.exit(failed ? 1 : 0);
