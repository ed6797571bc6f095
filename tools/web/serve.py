#!/usr/bin/env python3
"""Serves the browser build (build/web/site) for a player to open: `make web-serve`.

Only this machine is served unless --host says otherwise. The site names its files by their
content (tools/web/lay_out_site.py), so those are sent to be kept for good ("immutable", a
year) and a reload fetches none of them; the page itself is asked again on every load and
answered "304 Not Modified" while its ETag holds. The engine, the content and the page go out
gzip-compressed to browsers that accept it (about a third of their size), with the types
browsers need (application/wasm compiles as it arrives, and its compiled code is kept with the
cached file); the sprites are compressed already and go out as they are. Every file is made
ready (read, compressed) before the server says where it serves, so that a first visit does
not wait for the compression of the engine.
"""
import argparse
import concurrent.futures
import functools
import gzip
import hashlib
import http.server
import os
import re
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".json": "application/json", ".png": "image/png"}
COMPRESSED = {".wasm", ".js", ".data", ".html", ".json"}
# "mirelle.0123456789abcdef.wasm", "sprites/0123456789abcdef.png"
CONTENT_NAMED = re.compile(r"(^|\.)[0-9a-f]{16}\.[a-z0-9]+$")
KEPT_FOR_GOOD = "public, max-age=31536000, immutable"
ASKED_AGAIN = "no-cache"


class Served:
    """A file as sent: its bytes, gzipped ones where that helps, and an ETag per form."""

    def __init__(self, path, stamp):
        self.stamp = stamp
        with open(path, "rb") as f:
            self.plain = f.read()
        tag = hashlib.sha256(self.plain).hexdigest()[:20]
        self.etag = '"%s"' % tag
        extension = os.path.splitext(path)[1]
        self.gzipped = gzip.compress(self.plain, compresslevel=9, mtime=0) if extension in COMPRESSED else None
        self.gzip_etag = '"%s-gz"' % tag
        self.type = TYPES.get(extension, "application/octet-stream")
        self.caching = KEPT_FOR_GOOD if CONTENT_NAMED.search(os.path.basename(path)) else ASKED_AGAIN


class Handler(http.server.SimpleHTTPRequestHandler):
    # HTTP/1.1: browsers revalidate by ETag only with it, and keep the connection for the next file.
    protocol_version = "HTTP/1.1"
    served = {}  # path -> Served, made again when the file changes

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    @classmethod
    def served_as_now(cls, path):
        """The file as it is now on disk, compressed again only when it changed."""
        status = os.stat(path)
        stamp = (status.st_mtime_ns, status.st_size)
        served = cls.served.get(path)
        if served is None or served.stamp != stamp:
            served = cls.served[path] = Served(path, stamp)
        return served

    def answer(self, with_body):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return
        served = self.served_as_now(path)
        zipped = served.gzipped is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = served.gzip_etag if zipped else served.etag
        wanted = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        if etag in wanted or "*" in wanted:
            self.send_response(304)
            self.send_caching(served, etag)
            self.end_headers()
            return
        body = served.gzipped if zipped else served.plain
        self.send_response(200)
        self.send_header("Content-Type", served.type)
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_caching(served, etag)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def send_caching(self, served, etag):
        self.send_header("Cache-Control", served.caching)
        self.send_header("ETag", etag)
        if served.gzipped is not None:
            self.send_header("Vary", "Accept-Encoding")

    def log_message(self, format, *args):
        if os.environ.get("MIRELLE_SERVE_QUIET") != "1":
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves the page (a reload) drops the downloads it no longer wants.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def prepare(site):
    """Reads and compresses every file of the site, the engine's several at once."""
    paths = [os.path.join(folder, name) for folder, _, names in os.walk(site) for name in names]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(Handler.served_as_now, paths))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the folder to serve (build/web/site)")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default: this machine only)")
    parser.add_argument("--port", type=int, default=8032, help="port (0: any free one, printed)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit("serve: no index.html in %s; run `make web` first" % args.site)
    site = os.path.abspath(args.site)  # as the handler names the files it is asked for
    prepare(site)
    handler = functools.partial(Handler, directory=site)
    with Server((args.host, args.port), handler) as server:
        print("Mirelle 2D is served at http://%s:%d/" % (args.host, server.server_address[1]), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
