#!/usr/bin/python3
"""A scripted HTTP server on loopback for the client tests.

Serves files from --root, plus these paths (any method):
  /echo          200, JSON of the request: method, path, headers (lower-case names), body (Base64)
  /status/NNN    status NNN with a short text body
  /silent        reads the request and never answers
  /slow/MS       answers "late" after MS milliseconds
  /cut           announces 100000 bytes, sends 1000 and closes
  /chunked       complete chunked body of 1000 bytes
  /chunkcut      chunked body that ends without its last chunk
  /empty         200 with an empty body
  /redirect/P    302 to /P
  /endless       a body that never ends (until the client goes or 60 s pass)
Prints "PORT <n>" once listening. Ends when its standard input closes or after --lifetime s.
"""
import argparse
import base64
import json
import os
import ssl
import sys
import threading
import time
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Handler(SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if self.server.request_log:
            with open(self.server.request_log, "a", encoding="utf-8") as log:
                log.write("%s %s\n" % (self.command, self.path))

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def answer(self, status, payload, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(payload)

    def scripted(self):
        path = self.path.split("?", 1)[0]
        if path == "/echo":
            request = {
                "method": self.command,
                "path": self.path,
                "headers": {k.lower(): v for k, v in self.headers.items()},
                "body": base64.b64encode(self.body()).decode("ascii"),
            }
            self.answer(200, json.dumps(request).encode(), "application/json")
        elif path.startswith("/status/"):
            self.body()
            self.answer(int(path[len("/status/"):]), b"error page")
        elif path == "/silent":
            self.body()
            self.wfile.flush()
            deadline = time.time() + 120
            while time.time() < deadline:
                time.sleep(0.1)
                try:
                    # A closed peer shows as a readable socket with no data.
                    self.connection.setblocking(False)
                    if self.connection.recv(1) == b"":
                        break
                except BlockingIOError:
                    pass
                except OSError:
                    break
            self.close_connection = True
        elif path.startswith("/slow/"):
            self.body()
            time.sleep(int(path[len("/slow/"):]) / 1000.0)
            self.answer(200, b"late")
        elif path == "/cut":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            self.close_connection = True
        elif path == "/chunked":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            self.wfile.write(b"3e8\r\n" + b"y" * 1000 + b"\r\n0\r\n\r\n")
        elif path == "/chunkcut":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            self.wfile.write(b"3e8\r\n" + b"y" * 1000 + b"\r\n")
            self.wfile.flush()
            self.close_connection = True
        elif path == "/empty":
            self.body()
            self.answer(200, b"")
        elif path.startswith("/redirect/"):
            self.body()
            self.send_response(302)
            self.send_header("Location", "/" + path[len("/redirect/"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            block = b" " * 65536
            deadline = time.time() + 60
            try:
                while time.time() < deadline:
                    self.wfile.write(block)
                    # Paced, so that a client that goes on reading cannot starve the peer's
                    # other connections of the interpreter.
                    time.sleep(0.001)
            except OSError:
                pass
            self.close_connection = True
        else:
            return False
        return True

    def do_GET(self):
        if not self.scripted():
            super().do_GET()

    def do_HEAD(self):
        if not self.scripted():
            super().do_HEAD()

    def do_POST(self):
        if not self.scripted():
            self.body()
            self.answer(404, b"no such path")

    do_PUT = do_POST
    do_DELETE = do_POST


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.getcwd())
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--log")
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    os.chdir(args.root)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.request_log = args.log
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    def stop_when_parent_goes():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_parent_goes, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
