#!/usr/bin/env python3
"""The network tests' own HTTP server: on 127.0.0.1, and on ::1 where the
machine has it, on ports the system chooses. Prints "<http port> <https port>
<certificate> <::1 http port>" as its first line (0 and "-" without --tls, 0
for ::1 without it), then serves until its standard input closes.

--tls also serves HTTPS with a self-signed certificate for 127.0.0.1, made
now with the openssl command in a temporary folder.

Routes (query arguments in brackets):
  /echo                  JSON: method, header pairs as received, body as hex
  /text[?body=&type=]    200 with the body text
  /status/<code>[?reason=&body=]
  /raw?status=<line>     that status line, as given, and an empty body
  /headers               fixed headers: Content-Type, Date, X-Colons, X-Twice (twice)
  /bytes                 a body with zero bytes and a byte that is not UTF-8
  /json, /notjson        a JSON body and one that is not
  /delay?ms=             answers after that long
  /drop                  promises 100 bytes, sends 10, closes
  /redirect?n=           n redirects to itself, then 200 "arrived"
  /redirect-to?url=      one redirect to url
  /big?bytes=[&length=0] a body that long; length=0: no Content-Length, ends at close
  /bigheaders?bytes=     about that many bytes of headers
  /cookie                sets a cookie
  /png?w=&h=             a PNG image that size (default 2x3)
  /length?n=             claims a Content-Length of n and sends no body
  /hits?path=            how many requests (any method) the server had for that path
  /files/<folder>/<name> the file <name> of <folder> (percent-encoded, absolute)
"""
import http.server
import json
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib


hits = {}
hits_lock = threading.Lock()


def png(width, height):
    def chunk(kind, data):
        return (len(data).to_bytes(4, "big") + kind + data
                + zlib.crc32(kind + data).to_bytes(4, "big"))
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 6, 0, 0, 0])
    rows = b"".join(b"\x00" + b"\x10\x20\x30\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.route()

    do_POST = do_PUT = do_DELETE = do_HEAD = do_PATCH = do_GET

    def read_body(self):
        n = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(n) if n else b""

    def reply(self, code, body=b"", headers=(), reason=None):
        self.send_response(code, reason)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def raw(self, text):
        self.wfile.write(text.encode("latin-1"))
        self.wfile.flush()

    def route(self):
        url = urllib.parse.urlsplit(self.path)
        q = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        path = url.path
        body = self.read_body()
        with hits_lock:
            hits[path] = hits.get(path, 0) + 1
        if path == "/echo":
            out = {"method": self.command, "headers": [[k, v] for k, v in self.headers.items()],
                   "body": body.hex()}
            self.reply(200, json.dumps(out).encode(), [("Content-Type", "application/json")])
        elif path == "/text":
            self.reply(200, q.get("body", "").encode(), [("Content-Type", q.get("type", "text/plain"))])
        elif path.startswith("/status/"):
            self.reply(int(path[8:]), q.get("body", "").encode(), reason=q.get("reason"))
        elif path == "/raw":
            self.raw(q["status"] + "\r\nContent-Length: 0\r\n\r\n")
        elif path == "/headers":
            self.raw("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                     "Date: Tue, 01 Jan 2030 10:20:30 GMT\r\nX-Colons: a: b: c\r\n"
                     "X-Twice: first\r\nX-Twice: second\r\nContent-Length: 2\r\n\r\nok")
        elif path == "/bytes":
            self.reply(200, b"ab\x00cd\xff")
        elif path == "/json":
            self.reply(200, b'{"a": 1, "b": [true, null]}', [("Content-Type", "application/json")])
        elif path == "/notjson":
            self.reply(200, b"not {json")
        elif path == "/delay":
            time.sleep(int(q.get("ms", "0")) / 1000.0)
            self.reply(200, b"late")
        elif path == "/drop":
            self.raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789")
            self.close_connection = True
        elif path == "/redirect":
            n = int(q.get("n", "0"))
            if n > 0:
                self.reply(302, b"", [("Location", "/redirect?n=%d" % (n - 1)), ("X-Hop", str(n))])
            else:
                self.reply(200, b"arrived", [("X-Final", "yes")])
        elif path == "/redirect-to":
            self.reply(302, b"", [("Location", q["url"])])
        elif path == "/big":
            n = int(q.get("bytes", "0"))
            self.send_response(200)
            if q.get("length") == "0":
                self.send_header("Connection", "close")
                self.close_connection = True
            else:
                self.send_header("Content-Length", str(n))
            self.end_headers()
            chunk = b"x" * (1 << 20)
            try:
                while n > 0:
                    self.wfile.write(chunk[:min(n, len(chunk))])
                    n -= len(chunk)
            except OSError:
                pass
        elif path == "/bigheaders":
            n = int(q.get("bytes", "0"))
            self.send_response(200)
            for i in range(n // 1000 + 1):
                self.send_header("X-Pad-%d" % i, "p" * 980)
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/cookie":
            self.reply(200, b"", [("Set-Cookie", "session=1; Path=/")])
        elif path == "/png":
            image = png(int(q.get("w", "2")), int(q.get("h", "3")))
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(image)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(image)
        elif path == "/length":
            self.send_response(200)
            self.send_header("Content-Length", q.get("n", "0"))
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
        elif path == "/hits":
            with hits_lock:
                count = hits.get(q.get("path", ""), 0)
            self.reply(200, str(count).encode())
        elif path.startswith("/files/"):
            folder, _, name = path[len("/files/"):].partition("/")
            root = os.path.realpath(urllib.parse.unquote(folder))
            full = os.path.realpath(os.path.join(root, urllib.parse.unquote(name)))
            if full.startswith(root + os.sep) and os.path.isfile(full):
                with open(full, "rb") as f:
                    self.reply(200, f.read())
            else:
                self.reply(404, b"no such file")
        else:
            self.reply(404, b"no such route")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up early are part of the tests


class Server6(Server):
    address_family = socket.AF_INET6


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()


def main():
    plain = Server(("127.0.0.1", 0), Handler)
    serve(plain)
    tls_port, cert = 0, "-"
    folder = None
    if "--tls" in sys.argv:
        folder = tempfile.mkdtemp(prefix="mv-tls-")
        cert, key = make_certificate(folder)
        secure = Server(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        secure.socket = context.wrap_socket(secure.socket, server_side=True)
        tls_port = secure.server_address[1]
        serve(secure)
    ipv6_port = 0
    try:
        plain6 = Server6(("::1", 0), Handler)
        ipv6_port = plain6.server_address[1]
        serve(plain6)
    except OSError:
        pass  # no IPv6 loopback here
    print(plain.server_address[1], tls_port, cert, ipv6_port, flush=True)
    # Ends with the test that started it, however that ends.
    sys.stdin.read()
    if folder:
        shutil.rmtree(folder, ignore_errors=True)
    os._exit(0)


if __name__ == "__main__":
    main()
