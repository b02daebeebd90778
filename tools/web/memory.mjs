// The page's memory after the whole game: node memory.mjs BUILD_WEB_DIR
// Plays every level by autoplay in the page (as long as the game takes: 12 minutes or so), then
// prints the game's linear memory, the page's script heap and what the browser's processes hold
// (their proportional share of resident memory, from /proc), at the menu and after the game.
import { readdirSync, readFileSync } from 'node:fs';
import { serve, launch } from './browser.mjs';

const [dir] = process.argv.slice(2);
const server = await serve(dir);
const browser = await launch();
const mb = (n) => `${(n / 1048576).toFixed(1)} MiB`;

// The browser's own processes: those started with this run's profile, and their children.
function processes() {
  const all = readdirSync('/proc').filter((p) => /^\d+$/.test(p)).map((pid) => {
    try {
      // The browser rewrites its processes' command lines into one line, spaces between.
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
      const ppid = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1];
      return { pid, ppid, cmd };
    } catch { return null; }
  }).filter(Boolean);
  const ours = new Set(all.filter((p) => p.cmd.some((a) => a.includes(browser.profile))).map((p) => p.pid));
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!ours.has(p.pid) && ours.has(p.ppid)) { ours.add(p.pid); grew = true; }
  }
  return all.filter((p) => ours.has(p.pid)).map((p) => {
    const kind = (p.cmd.find((a) => a.startsWith('--type=')) || '--type=browser').slice(7);
    let pss = 0;
    try {
      const m = readFileSync(`/proc/${p.pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m);
      pss = m ? Number(m[1]) * 1024 : 0;
    } catch { /* gone */ }
    return { kind, pss };
  });
}

function browserLine(procs) {
  const total = procs.reduce((a, p) => a + p.pss, 0);
  // The largest first: the game's tab is the largest renderer.
  return `   browser processes: ${mb(total)} in ${procs.length} (` +
    procs.sort((a, b) => b.pss - a.pss).map((p) => `${p.kind} ${mb(p.pss)}`).join(', ') + ')';
}

async function report(page, when) {
  const m = await page.evaluate(() => ({
    wasm: HEAP8.length,
    js: performance.memory?.usedJSHeapSize ?? 0,
    jsTotal: performance.memory?.totalJSHeapSize ?? 0,
  }));
  const procs = processes();
  console.log(`${when}: game (wasm memory) ${mb(m.wasm)}, script heap ${mb(m.js)} used of ${mb(m.jsTotal)}`);
  console.log(browserLine(procs));
}

let ok = false;
try {
  const page = await browser.context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  const done = new Promise((resolve) => page.on('console', (m) => {
    if (m.text().startsWith('{"autoplay"')) resolve(JSON.parse(m.text()).autoplay);
  }));
  // What the browser takes with no game in it, to set the figures below against.
  await page.goto('about:blank');
  await page.waitForTimeout(3000);
  console.log('a blank page:');
  console.log(browserLine(processes()));
  const t0 = Date.now();
  await page.goto(`${server.url}mossgrove.html?autoplay`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(3000);
  await report(page, 'at the menu');
  const r = await Promise.race([done, new Promise((r) => setTimeout(() => r(null), 1800000))]);
  ok = r !== null && r.finished && r.hintMismatches.length === 0;
  console.log(`the whole game by autoplay: ${r ? `${r.finished ? 'finished' : 'not finished'}, ${r.t.toFixed(1)} s of game time, ${r.gestures} gestures` : 'no report in 30 minutes'} (${((Date.now() - t0) / 1000).toFixed(0)} s)`);
  await report(page, 'after the whole game');
} finally {
  await browser.close();
  server.close();
}
process.exit(ok ? 0 : 1);
