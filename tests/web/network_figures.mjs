// The figures of the page on a phone's network, the median of a few runs
// each (what tests/web/network.mjs measures, without its pass or fail).
// Usage: node network_figures.mjs SITE_DIR [RUNS]
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { pictureBudget, runNetwork } from './network.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const chromiumPath = (process.env.PATH || '').split(delimiter).flatMap((d) => ['chromium', 'chromium-browser'].map((n) => join(d, n)))
  .find((p) => existsSync(p));
const server = spawn('python3', [join(here, '../../platform/web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.on('data', (c) => {
  const m = /serving (\S+)/.exec(String(c));
  if (m) resolve(m[1]);
}));
const median = (xs) => { const s = xs.filter((x) => !Number.isNaN(x)).sort((a, b) => a - b); return s[s.length >> 1]; };
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true });
const notes = [];
try {
  const f = await runNetwork({ browser, url, site, runs, step: 15000, log: (l) => console.log(l),
                               check: (ok, what) => { if (!ok) notes.push(what); } });
  const s = (ms) => (ms / 1000).toFixed(2) + ' s';
  console.log(`\nmedians of ${runs}:`);
  console.log(`| bytes before the first screen | ${(f.bytes / 1e6).toFixed(2)} MB |`);
  console.log(`| first screen at 9 Mbit/s, 40 ms RTT | ${s(median(f.fast))} |`);
  console.log(`| first screen at 1.6 Mbit/s, 150 ms RTT | ${s(median(f.slow))} |`);
  console.log(`| the first voice's clips in, after the first screen, 9 Mbit/s | ${s(median(f.voice))} more |`);
  const m = f.memory[0];
  console.log(`| renderer memory, phone landscape (2x), play screen | ${(m.renderer / 1e6).toFixed(0)} MB + GPU ${(m.gpu / 1e6).toFixed(0)} MB resident; ` +
              `${(m.rendererPss / 1e6).toFixed(0)} MB + ${(m.gpuPss / 1e6).toFixed(0)} MB proportional; ` +
              `of the renderer, script heap ${(m.script / 1e6).toFixed(0)} MB, program ${(m.program / 1e6).toFixed(0)} MB written |`);
  console.log(`| second visit, 1.6 Mbit/s | ${s(median(f.second))}, ${f.secondRequests.network} requests on the network ` +
              `(${f.secondRequests.names.join(', ')}) |`);
  console.log(`| decoded-picture budget | ${(pictureBudget / 1048576).toFixed(0)} MiB |`);
  if (notes.length) console.log(`\nnot as the browser test wants: ${notes.join('; ')}`);
} finally {
  await browser.close();
  server.kill();
}
