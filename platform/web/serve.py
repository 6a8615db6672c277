#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1: python3 serve.py [--no-isolation] SITE_DIR [PORT].

Port 0 takes a free port. The first line on standard output names the address.
--no-isolation leaves out the cross-origin isolation headers, as a plain
static host does: the page then runs its program built without threads.

HTTP/1.1 with keep-alive. A file whose name carries its content's hash
(NAME.0123456789.EXT, made by site.py) may be kept by the browser for good;
every other file is revalidated by its ETag. TB_SERVE_LOG=1 logs each request. A file with a precompressed copy
beside it (NAME.br, NAME.gz) is sent as that copy when the browser takes its
encoding. One byte range (Range: bytes=A-B) is answered with 206.
"""
import email.utils
import hashlib
import http.server
import os
import posixpath
import re
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.wasm': 'application/wasm',
    '.js': 'text/javascript',
    '.json': 'application/json',
    '.bank': 'application/octet-stream',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.conf': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
}
HASHED = re.compile(r'\.[0-9a-f]{10}\.[A-Za-z0-9]+$')
RANGE = re.compile(r'^bytes=(\d*)-(\d*)$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    server_version = 'tinyband'
    site = '.'
    etags = {}

    def log_message(self, fmt, *args):
        # TB_SERVE_LOG=1 prints every request on standard error.
        if os.environ.get('TB_SERVE_LOG') == '1':
            sys.stderr.write('serve.py: ' + (fmt % args) + '\n')

    def local_path(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        path = posixpath.normpath(path).lstrip('/')
        if path in ('', '.'):
            path = 'index.html'
        if path.startswith('..') or path.endswith(('.gz', '.br')):
            return None
        full = os.path.join(self.site, path)
        return full if os.path.isfile(full) else None

    def etag(self, full):
        st = os.stat(full)
        key = (full, st.st_size, st.st_mtime_ns)
        if key not in self.etags:
            with open(full, 'rb') as f:
                self.etags[key] = '"' + hashlib.sha256(f.read()).hexdigest()[:20] + '"'
        return self.etags[key]

    def common_headers(self, full):
        # Cross-origin isolation: the page's threads share memory.
        if ISOLATED:
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('X-Content-Type-Options', 'nosniff')
        if HASHED.search(full):
            self.send_header('Cache-Control', 'public, max-age=31536000, immutable')
        else:
            self.send_header('Cache-Control', 'no-cache')
        # A strong validator on every answer: the browser's cache keeps byte
        # ranges of a file only with one.
        self.send_header('ETag', self.etag(full))
        self.send_header('Last-Modified', email.utils.formatdate(os.path.getmtime(full), usegmt=True))
        self.send_header('Accept-Ranges', 'bytes')
        self.send_header('Content-Type', TYPES.get(os.path.splitext(full)[1], 'application/octet-stream'))

    def fail(self, code):
        body = f'{code}\n'.encode()
        self.send_response(code)
        self.send_header('Content-Type', 'text/plain')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(body)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        full = self.local_path()
        if not full:
            self.fail(404)
            return
        if self.headers.get('If-None-Match') == self.etag(full):
            # No Content-Length: a 304's would stand for the file's own length.
            self.send_response(304)
            self.common_headers(full)
            self.end_headers()
            return
        size = os.path.getsize(full)
        wanted = self.headers.get('Range')
        if wanted:
            m = RANGE.match(wanted.strip())
            start, end = (m.group(1), m.group(2)) if m else ('', '')
            if not m or (start == '' and end == ''):
                self.fail(416)
                return
            if start == '':  # the last END bytes
                first, last = max(0, size - int(end)), size - 1
            else:
                first, last = int(start), min(size - 1, int(end)) if end else size - 1
            if first > last or first >= size:
                self.send_response(416)
                self.send_header('Content-Range', f'bytes */{size}')
                self.send_header('Content-Length', '0')
                self.end_headers()
                return
            self.send_response(206)
            self.common_headers(full)
            self.send_header('Content-Range', f'bytes {first}-{last}/{size}')
            self.send_header('Content-Length', str(last - first + 1))
            self.end_headers()
            if self.command != 'HEAD':
                with open(full, 'rb') as f:
                    f.seek(first)
                    self.wfile.write(f.read(last - first + 1))
            return
        accepted = [e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')]
        body_path, encoding = full, None
        for name, suffix in ENCODINGS:
            # A copy older than its file (one edited in place since the build) is stale.
            if name in accepted and os.path.isfile(full + suffix) and \
                    os.path.getmtime(full + suffix) >= os.path.getmtime(full):
                body_path, encoding = full + suffix, name
                break
        self.send_response(200)
        self.common_headers(full)
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if any(os.path.isfile(full + s) for _, s in ENCODINGS):
            self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(os.path.getsize(body_path)))
        self.end_headers()
        if self.command != 'HEAD':
            with open(body_path, 'rb') as f:
                self.wfile.write(f.read())


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser closing a kept-alive connection is no error.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


ISOLATED = True


def main():
    global ISOLATED
    args = sys.argv[1:]
    if args and args[0] == '--no-isolation':
        ISOLATED = False
        args = args[1:]
    Handler.site = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    with Server(('127.0.0.1', port), Handler) as server:
        print(f'serving http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
