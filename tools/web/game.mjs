// The web build in a real browser: node game.mjs BUILD_WEB_DIR NATIVE_SCREENSHOT AT_SECONDS
//  1. the page stopped at AT_SECONDS shows what the desktop's --screenshot --at shows;
//  2. on the menu a second finger neither taps nor disturbs the first, and a tap with touch
//     events on Play reaches the level map;
//  3. outbound pages open in a new tab; a stored setting is read again after a reload, while the
//     music switch, which is the visit's own, is on again;
//  4. level 1 by autoplay in the page finishes, with no hint mismatch;
//  5. with the network cut off, a reload reaches the menu again;
//  6. on a dense screen (2 device pixels a CSS pixel) the canvas holds every device pixel, the
//     picture fits the page as it does at 1, and touches land where they did.
// Each check prints its time; any failure is a FAIL line and a non-zero exit.
import { readFileSync } from 'node:fs';
import { serve, launch } from './browser.mjs';

const [dir, nativeShot, at] = process.argv.slice(2);
const server = await serve(dir);
let browser = await launch();
const results = [];
const check = (name, ok, detail = '') => {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
};

// Hang guards, not measures: each wait ends as soon as its condition holds.
const call = (page, fn) => page.evaluate((fn) =>
  typeof Module !== 'undefined' && Module.calledRun
    ? JSON.parse(Module.ccall(fn, 'string', [], [])) : null, fn);
async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await call(page, 'mossgrove_state');
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error(`no ${what} after ${seconds} s (last: ${state && state.scene} at ${state && state.t})`);
    await page.waitForTimeout(200);
  }
}

async function open(query, on = browser) {
  const page = await on.context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${server.url}mossgrove.html${query}`);
  return page;
}

// The first sprite of the running scene that shows one of the pictures.
function sprite(state, ...textures) {
  const walk = (n) => textures.includes(n.texture) ? n : (n.children || []).map(walk).find(Boolean);
  return walk(state.root);
}

// Fingers on the page's touch screen, each held by its own id, as the browser's input sends them.
async function touchscreen(page) {
  const cdp = await page.context().newCDPSession(page);
  const held = new Map();
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: [...points].map(([id, [x, y]]) => ({ id, x, y })) });
  return {
    down: (id, x, y) => { held.set(id, [x, y]); return send('touchStart', held); },
    move: (id, x, y) => { held.set(id, [x, y]); return send('touchMove', held); },
    // The end names the points it lifts; the others stay down.
    up: (id) => {
      const point = [[id, held.get(id)]];
      held.delete(id);
      return send('touchEnd', point);
    },
  };
}

// The mean difference of two PNGs, 0-255 a channel, compared in the page itself; the first is
// scaled to the second's size first.
async function difference(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const picture = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      return img;
    };
    const [x, y] = [await picture(a), await picture(b)];
    if (x.width * y.height !== y.width * x.height) return { size: `${x.width}x${x.height} vs ${y.width}x${y.height}` };
    const pixels = (img) => {
      const c = new OffscreenCanvas(y.width, y.height);
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, y.width, y.height);
      return g.getImageData(0, 0, y.width, y.height).data;
    };
    const [p, q] = [pixels(x), pixels(y)];
    let sum = 0, n = 0;
    for (let i = 0; i < p.length; i += 4)
      for (let k = 0; k < 3; ++k, ++n) sum += Math.abs(p[i + k] - q[i + k]);
    return { mean: sum / n };
  }, [a.toString('base64'), b.toString('base64')]);
}

// The settings file as the page's file system holds it, or null.
const storedSettings = (page) => page.evaluate(() => {
  try { return FS.readFile('/persist/mossgrove/settings', { encoding: 'utf8' }); } catch { return null; }
});

// Design points (1024 x 768, y up) to the page's CSS pixels at 1024 x 768.
const px = ([x, y]) => [x, 768 - y];
const kPlay = [496, 191], kEmpty = [900, 68];
// A tap in the middle of what a sprite of the running scene covers on the screen.
async function tapOn(page, texture) {
  const s = await waitFor(page, texture, (s) => sprite(s, texture), 10);
  const [x, y, w, h] = sprite(s, texture).screen;
  await page.touchscreen.tap(...px([x + w / 2, y + h / 2]));
}
const near = (a, b) => Math.abs(a[0] - b[0]) <= 1 && Math.abs(a[1] - b[1]) <= 1;
// The touches the game heard, as 'began 900,68 ...', each point rounded.
const heardText = (list) => list.map(([p, x, y]) => `${p} ${Math.round(x)},${Math.round(y)}`).join(' ');

async function section(name, body) {
  const t0 = Date.now();
  try {
    await body();
  } catch (e) {
    check(name, false, e.message);
  }
  console.log(`     (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
}

try {
  await section('the picture', async () => {
    const page = await open(`?at=${at}`);
    const s = await waitFor(page, `game time ${at}`, (s) => s.t >= Number(at) - 1e-6, 60);
    const shot = await page.locator('#canvas').screenshot();
    const diff = await difference(page, shot, readFileSync(nativeShot));
    check(`the page at ${at} s matches the desktop's screenshot`, diff.mean !== undefined && diff.mean < 4,
      `${s.scene}, mean difference ${diff.mean?.toFixed(2) ?? diff.size}`);
    await page.close();
  });

  await section('fingers', async () => {
    const page = await open('');
    // At the screenshot's moment, when the menu's buttons have come in.
    await waitFor(page, 'menu', (s) => s.scene === 'Main_screen' && s.t >= Number(at), 60);
    const touch = await touchscreen(page);
    await call(page, 'mossgrove_touches');
    // The first finger rests where nothing answers; a second lands on Play, which answers as
    // soon as a touch begins on it; the first moves while the second is down and after.
    await touch.down(1, ...px(kEmpty));
    await touch.down(2, ...px(kPlay));
    await touch.move(1, ...px([905, 78]));
    await touch.move(2, ...px([500, 200]));
    await touch.up(2);
    await touch.move(1, ...px([910, 88]));
    await touch.up(1);
    await page.waitForTimeout(1500);
    const heard = await call(page, 'mossgrove_touches');
    const s = await waitFor(page, 'menu', () => true, 10);
    const want = 'began 900,68 moved 905,78 moved 910,88 ended 910,88';
    check('a second finger neither taps nor disturbs the first',
      heardText(heard) === want && s.scene === 'Main_screen' && sprite(s, 'PlayBtn.png').opacity === 255,
      `${s.scene}, heard: ${heardText(heard) || 'nothing'}`);
    // Play, the big button in the middle of the menu.
    await page.touchscreen.tap(498, 575);
    const map = await waitFor(page, 'level map', (s) => s.scene !== 'Main_screen', 30);
    check('a tap on Play leaves the menu for the level map', map.scene === 'Level_screen', map.scene);
    await page.close();
  });

  await section('outbound pages and a reload', async () => {
    // No page outside ours is fetched: a request for one is noted and goes no further.
    const outbound = [];
    await browser.context.route((url) => !url.href.startsWith(server.url), (route) => {
      outbound.push(route.request().url());
      return route.abort();
    });
    const page = await open('');
    await waitFor(page, 'menu', (s) => s.scene === 'Main_screen' && s.t >= Number(at), 60);
    const tab = browser.context.waitForEvent('page', { timeout: 10000 }).catch(() => null);
    await tapOn(page, 'MS_privacypolicy.png');
    const opened = await tab;
    const s = await waitFor(page, 'menu', () => true, 10);
    check('an outbound page opens in a new tab, the game stays in its own',
      opened !== null && outbound.some((u) => /^https?:/.test(u)) && s.scene === 'Main_screen' &&
        page.url().startsWith(server.url),
      `${opened ? 'a new tab' : 'no new tab'}, asked for: ${outbound.join(' ') || 'nothing'}`);
    await opened?.close();

    // The music off for this visit. Then, with the game gone from the tab, a stored setting of
    // the platform's (the grown-up gate before outbound pages) is added in the browser's
    // storage: the game writes its whole store as it goes, so it is written while no game runs.
    await tapOn(page, 'SoundOnBtn.png');
    const off = await waitFor(page, 'the sound off', (s) => sprite(s, 'SoundOffBtn.png'), 10);
    await page.goto(`${server.url}icon-256.png`);
    const added = await page.evaluate(() => new Promise((done) => {
      const req = indexedDB.open('/persist');
      req.onerror = () => done('the storage cannot be opened');
      req.onsuccess = () => {
        const t = req.result.transaction('FILE_DATA', 'readwrite');
        const files = t.objectStore('FILE_DATA');
        const key = '/persist/mossgrove/settings';
        const get = files.get(key);
        get.onsuccess = () => {
          if (!get.result?.contents) { done('no settings stored'); return; }
          const lines = new TextDecoder().decode(get.result.contents).trim().split('\n');
          const count = Number(lines.pop().split(' ')[1]);
          lines.push('b parentalGate 1', `end ${count + 1}`);
          files.put({ ...get.result, timestamp: new Date(),
            contents: new TextEncoder().encode(lines.join('\n') + '\n') }, key);
        };
        t.oncomplete = () => done('');
        t.onerror = () => done(String(t.error));
      };
    }));
    await page.goto(`${server.url}mossgrove.html`);
    const again = await waitFor(page, 'menu after the reload',
      (s) => s.scene === 'Main_screen' && s.t >= Number(at), 60);
    outbound.length = 0;
    await tapOn(page, 'MS_privacypolicy.png');
    const gate = await waitFor(page, 'the grown-up gate', (s) =>
      JSON.stringify(s.root).includes('"GrownUpGate"'), 10).catch(() => null);
    const after = await storedSettings(page);
    check('a stored setting is read again after a reload',
      added === '' && gate !== null && outbound.length === 0 && after.includes('b parentalGate 1'),
      added || (gate ? 'the grown-up gate stands before the outbound page'
        : `no gate, asked for: ${outbound.join(' ') || 'nothing'}`));
    check('the music switch is the visit\'s own: on again after the reload',
      off && sprite(again, 'SoundOnBtn.png') !== undefined && sprite(again, 'SoundOffBtn.png') === undefined);
    await page.close();
    await browser.context.unrouteAll();
  });

  await section('level 1', async () => {
    const page = await open('?level=1&autoplay');
    const report = new Promise((done) => page.on('console', (m) => {
      if (m.text().startsWith('{"autoplay"')) done(JSON.parse(m.text()).autoplay);
    }));
    const r = await Promise.race([report, new Promise((r) => setTimeout(() => r(null), 300000))]);
    check('level 1 plays to its end by autoplay', r && r.finished && r.hintMismatches.length === 0,
      r ? `${r.scene}, ${r.t.toFixed(1)} s of game time, ${r.gestures} gestures` : 'no report');
    // The page's memory then: the game's own (its linear memory) and the page's script heap.
    const mb = (n) => (n / 1048576).toFixed(1);
    const m = await page.evaluate(() => [HEAP8.length, performance.memory?.usedJSHeapSize ?? 0]);
    console.log(`     memory after level 1: game ${mb(m[0])} MiB, script heap ${mb(m[1])} MiB`);
    await page.close();
  });

  await section('offline', async () => {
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
  });

  await browser.close();
  browser = await launch({ deviceScaleFactor: 2 });
  await section('a dense screen', async () => {
    const page = await open(`?at=${at}`);
    await waitFor(page, `game time ${at}`, (s) => s.t >= Number(at) - 1e-6, 60);
    const c = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight, ratio: devicePixelRatio };
    });
    check('on a dense screen the canvas holds a pixel for every device pixel',
      c.ratio === 2 && c.w === c.cw * 2 && c.h === c.ch * 2,
      `${c.w} x ${c.h} for ${c.cw} x ${c.ch} CSS pixels at ${c.ratio}`);
    const shot = await page.locator('#canvas').screenshot();
    const diff = await difference(page, shot, readFileSync(nativeShot));
    check('the picture fills the page as at 1 device pixel a CSS pixel',
      diff.mean !== undefined && diff.mean < 4, `mean difference ${diff.mean?.toFixed(2) ?? diff.size}`);
    await page.close();

    const menu = await open('');
    await waitFor(menu, 'menu', (s) => s.scene === 'Main_screen' && s.t >= Number(at), 60);
    await call(menu, 'mossgrove_touches');
    await menu.touchscreen.tap(...px(kEmpty));
    await menu.waitForTimeout(300);
    const heard = await call(menu, 'mossgrove_touches');
    await menu.touchscreen.tap(498, 575);
    const map = await waitFor(menu, 'level map', (s) => s.scene !== 'Main_screen', 30);
    check('on a dense screen touches land where they did, and Play reaches the map',
      heard.length === 2 && near(heard[0].slice(1), kEmpty) && map.scene === 'Level_screen',
      `heard: ${heardText(heard) || 'nothing'}; ${map.scene}`);
    await menu.close();
  });
} catch (e) {
  check('the checks ran', false, e.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(results.includes(false) ? 1 : 0);
