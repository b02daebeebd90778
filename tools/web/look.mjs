// Opens a page of the web build and saves what it shows: node look.mjs DIR PAGE SECONDS OUT.png
import { serve, launch } from './browser.mjs';

const [dir, pagePath, seconds, out] = process.argv.slice(2);
const server = await serve(dir);
const browser = await launch();
try {
  const page = await browser.context.newPage();
  page.on('console', (m) => console.log(`page: ${m.text()}`));
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${server.url}${pagePath}`);
  await page.waitForTimeout(Number(seconds) * 1000);
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  server.close();
}
