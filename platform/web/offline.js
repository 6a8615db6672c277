// The page's offline copy, a service worker. The build writes into it the
// list of every file of the site with its size and SHA-256 (offline_list.cmake),
// so each version of the site is a worker of its own: it keeps the whole site,
// every file checked against the list, in a cache named by its version and
// answers the page from there. A new version waits until no page of the old
// one is open (or the only one asks it to take over before it starts), and
// then deletes the old cache: no page ever gets files of two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;  // [path, size, sha256] for every file of the site
const PREFIX = 'tinyband-';
const CACHE = PREFIX + VERSION;
const scope = new URL(self.registration.scope);
const listed = new Set(FILES.map((f) => f[0]));

const hex = (bytes) => Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, '0')).join('');

// One file as the list has it. What the browser's HTTP cache holds (the page
// has just fetched most of it) is checked first; a copy that is not this
// version's is fetched again past that cache, and a second miss fails the
// install, which the browser tries again at a later visit.
async function fetchListed(path, size, sha256) {
  for (const mode of ['no-cache', 'reload']) {
    const response = await fetch(new URL(path, scope), { cache: mode, credentials: 'same-origin' });
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
    const body = await response.arrayBuffer();
    if (body.byteLength !== size || hex(await crypto.subtle.digest('SHA-256', body)) !== sha256) continue;
    const headers = new Headers(response.headers);
    for (const name of ['Content-Encoding', 'Vary']) headers.delete(name);
    headers.set('Content-Length', String(size));
    return new Response(body, { status: 200, statusText: 'OK', headers });
  }
  throw new Error(`${path}: not the file this version lists`);
}

async function fill() {
  const cache = await caches.open(CACHE);
  const queue = FILES.slice();
  const worker = async () => {
    for (let f = queue.shift(); f; f = queue.shift()) {
      const url = new URL(f[0], scope);
      // A file an interrupted install of this same version kept was checked then.
      if (!(await cache.match(url))) await cache.put(url, await fetchListed(...f));
    }
  };
  await Promise.all([worker(), worker(), worker(), worker()]);
}

self.addEventListener('install', (event) => event.waitUntil(fill()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const name of await caches.keys())
    if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
})()));

// The one page open asks a waiting version to take over before its app
// starts; with another page open the answer is no. A page loading again
// leaves its outgoing self listed for a while (long on a busy phone): that
// one says it is leaving, and one that could not is waited for.
const leaving = new Set();
const kLookMs = 5000;
self.addEventListener('message', (event) => {
  if (event.data === 'leaving') {
    if (event.source) leaving.add(event.source.id);
    return;
  }
  if (event.data !== 'take-over') return;
  event.waitUntil((async () => {
    const asker = event.source ? event.source.id : null;
    let alone = false;
    for (const end = Date.now() + kLookMs; !alone; ) {
      const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
      const others = pages.filter((p) => p.id !== asker && !leaving.has(p.id));
      alone = asker ? others.length === 0 : others.length <= 1;
      if (alone || Date.now() >= end) break;
      await new Promise((done) => setTimeout(done, 100));
    }
    if (alone) await self.skipWaiting();
    if (event.ports[0]) event.ports[0].postMessage(alone);
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let path = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && (path === '' || path === 'index.html')) path = 'index.html';
  else if (url.search) return;
  // Anything else (a test's script, a file added after the build) is the network's.
  if (!listed.has(path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(new URL(path, scope), { ignoreVary: true })) || fetch(request);
  })());
});
