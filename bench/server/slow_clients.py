#!/usr/bin/env python3
"""Holds COUNT connections to a server open for SECONDS, each sending a request head one line at
a time, a line every 4 seconds, from the loopback address FROM; a connection the server closes
is opened again. Usage: slow_clients.py PORT COUNT SECONDS [FROM]"""
import socket
import sys
import time


def open_one(port, source):
    s = socket.socket()
    s.bind((source, 0))
    s.connect(("127.0.0.1", port))
    s.sendall(b"GET /health HTTP/1.1\r\nHost: x\r\n")
    return s


def main():
    port, count, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    source = sys.argv[4] if len(sys.argv) > 4 else "127.0.0.2"
    held = [open_one(port, source) for _ in range(count)]
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(min(4, max(0, end - time.monotonic())))
        for i, s in enumerate(held):
            try:
                s.sendall(b"X-Slow: 1\r\n")
            except OSError:
                s.close()
                held[i] = open_one(port, source)
    for s in held:
        s.close()


if __name__ == "__main__":
    main()
