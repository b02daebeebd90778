// Opens the proof page and checks that every library step printed its line.
import { serve, launch } from './browser.mjs';

const dir = process.argv[2];
const steps = ['video', 'renderer', 'png', 'ttf', 'mixer', 'wav'];
const server = await serve(dir);
const browser = await launch();
let failed = false;
try {
  const page = await browser.context.newPage();
  const lines = [];
  const finished = new Promise((done) => {
    page.on('console', (m) => {
      const text = m.text();
      lines.push(text);
      console.log(`page: ${text}`);
      if (text === 'proof done' || text.startsWith('fail ')) done();
    });
    page.on('pageerror', (e) => {
      console.log(`page error: ${e.message}`);
      lines.push(`fail page: ${e.message}`);
      done();
    });
  });
  await page.goto(`${server.url}proof.html`);
  // A hang guard, not a measure: the page either finishes or says why it stopped.
  await Promise.race([finished, new Promise((r) => setTimeout(r, 60000))]);
  for (const step of steps) {
    const ok = lines.some((l) => l === `ok ${step}` || l.startsWith(`ok ${step} `));
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${step}`);
    failed ||= !ok;
  }
  failed ||= !lines.includes('proof done');
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
