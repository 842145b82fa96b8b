#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A telnet DX cluster node on 127.0.0.1 for end-to-end tests, behaving as real nodes do:
# option negotiation, a login prompt, a banner, then whatever is appended to the feed file.
#   cluster_node.py --port-file F --feed F --record F --events F [--drop F] [--never-accept]
# The chosen port is written to the port file. Bytes received are appended to the record
# file, and what happens to the events file ("connect N", "login CALL", "drop"). When the drop
# file appears the connection is closed (the file is removed). With --never-accept the
# listen backlog is filled and no connection is ever accepted.
import argparse
import os
import select
import socket
import time

IAC, DONT, DO, WONT, WILL = 255, 254, 253, 252, 251
ECHO, SGA, TTYPE = 1, 3, 24
NEGOTIATION = bytes([IAC, WILL, ECHO, IAC, WILL, SGA, IAC, DO, TTYPE])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--feed", required=True)
    ap.add_argument("--record", required=True)
    ap.add_argument("--events", required=True)
    ap.add_argument("--drop", default="")
    ap.add_argument("--never-accept", action="store_true")
    a = ap.parse_args()

    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    port = listener.getsockname()[1]

    def event(text):
        with open(a.events, "a") as f:
            f.write(text + "\n")

    if a.never_accept:
        listener.listen(0)
        fillers = []
        for _ in range(4):
            s = socket.socket()
            s.setblocking(False)
            try:
                s.connect(("127.0.0.1", port))
            except BlockingIOError:
                pass
            fillers.append(s)
        write_port(a.port_file, port)
        while True:
            time.sleep(3600)

    listener.listen(4)
    write_port(a.port_file, port)
    feed_offset = 0
    pending = b""
    conn = None
    logged_in = False
    line = b""
    connections = 0
    while True:
        new = read_feed(a.feed, feed_offset)
        feed_offset += len(new)
        pending += new
        if conn and a.drop and os.path.exists(a.drop):
            os.remove(a.drop)
            conn.close()
            conn = None
            event("drop")
        if conn and logged_in and pending:
            conn.sendall(pending)
            pending = b""
        ready, _, _ = select.select([conn or listener], [], [], 0.02)
        if not ready:
            continue
        if conn is None:
            conn, _ = listener.accept()
            connections += 1
            logged_in = False
            line = b""
            event("connect %d" % connections)
            conn.sendall(NEGOTIATION + b"\r\nWelcome to the N0NODE-1 DX cluster\r\n\r\nlogin: ")
            continue
        data = conn.recv(4096)
        if not data:
            conn.close()
            conn = None
            event("close")
            continue
        with open(a.record, "ab") as f:
            f.write(data)
        if logged_in:
            continue
        line += strip_telnet(data)
        if b"\n" in line or b"\r" in line:
            call = line.replace(b"\r", b"\n").split(b"\n")[0].decode("latin-1").strip()
            logged_in = True
            event("login " + call)
            conn.sendall(("Hello %s, this is N0NODE-1 in Anytown\r\n%s de N0NODE-1 >\r\n"
                          % (call, call)).encode())


def strip_telnet(data):
    out = bytearray()
    i = 0
    while i < len(data):
        if data[i] == IAC and i + 1 < len(data) and data[i + 1] >= WILL:
            i += 3
            continue
        out.append(data[i])
        i += 1
    return bytes(out)


def read_feed(path, offset):
    try:
        with open(path, "rb") as f:
            f.seek(offset)
            return f.read()
    except FileNotFoundError:
        return b""


def write_port(path, port):
    with open(path + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(path + ".tmp", path)


if __name__ == "__main__":
    main()
