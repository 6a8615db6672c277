// The page's own server (platform/web/serve.py) on a free port, for the
// browser tests: resolves with the process and the address it serves.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

export function startServer(dir, { port = '0', isolated = true } = {}) {
  const args = [join(root, 'platform/web/serve.py'), ...(isolated ? [] : ['--no-isolation']), dir, String(port)];
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the page server did not start in 10 s')), 10000);
    server.stdout.on('data', (chunk) => {
      const m = /serving (\S+)/.exec(String(chunk));
      if (m) { clearTimeout(timer); resolve({ server, url: m[1] }); }
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
}
