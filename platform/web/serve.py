#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1: python3 serve.py [--no-isolation] SITE_DIR [PORT].

Port 0 takes a free port. The first line on standard output names the address.
--no-isolation leaves out the cross-origin isolation headers, as a plain
static host does: the page then runs its program built without threads.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".bank": "application/octet-stream",
        ".txt": "text/plain; charset=utf-8",
    }

    def end_headers(self):
        # A rebuilt page is never mixed with a stale cached one.
        self.send_header("Cache-Control", "no-cache")
        # Cross-origin isolation: the page's threads share memory.
        if ISOLATED:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, *args):
        pass


ISOLATED = True


def main():
    global ISOLATED
    args = sys.argv[1:]
    if args and args[0] == "--no-isolation":
        ISOLATED = False
        args = args[1:]
    site = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    handler = functools.partial(Handler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
