#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Sends WSJT-X UDP messages built from the protocol's documented layout (Qt data stream,
# big-endian, schema 2): Heartbeat, Status, QSO Logged, Logged ADIF, Close, or raw bytes.
#
#   wsjtx_send.py PORT heartbeat
#   wsjtx_send.py PORT status FREQ_HZ MODE
#   wsjtx_send.py PORT qso CALL FREQ_HZ MODE YYYYMMDDHHMMSS [GRID RST_SENT RST_RCVD]
#   wsjtx_send.py PORT adif ADIF_TEXT
#   wsjtx_send.py PORT close
#   wsjtx_send.py PORT hex HEXBYTES
import datetime
import socket
import struct
import sys

MAGIC = 0xADBCCBDA
SCHEMA = 2
ID = "WSJT-X"


def u32(v):
    return struct.pack(">I", v)


def u64(v):
    return struct.pack(">Q", v)


def boolean(v):
    return struct.pack(">B", 1 if v else 0)


def utf8(text):
    if text is None:
        return u32(0xFFFFFFFF)
    data = text.encode("utf-8", "surrogateescape")
    return u32(len(data)) + data


def qdatetime(when):
    # QDate as a Julian day (qint64), QTime as ms since midnight (quint32), time kind 1 = UTC.
    julian = when.toordinal() + 1721425
    ms = ((when.hour * 60 + when.minute) * 60 + when.second) * 1000
    return struct.pack(">qIB", julian, ms, 1)


def header(kind):
    return u32(MAGIC) + u32(SCHEMA) + u32(kind) + utf8(ID)


def heartbeat():
    return header(0) + u32(3) + utf8("2.6.1") + utf8("")


def status(hertz, mode):
    return (header(1) + u64(hertz) + utf8(mode) + utf8("") + utf8("-10") + utf8(mode) +
            boolean(False) + boolean(False) + boolean(False) + u32(1500) + u32(1500) +
            utf8("K1ABC") + utf8("FN42") + utf8("") + boolean(False) + utf8(None) +
            boolean(False) + struct.pack(">B", 0) + u32(0xFFFFFFFF) + u32(0xFFFFFFFF) +
            utf8("Default") + utf8(""))


def qso_logged(call, hertz, mode, start, grid="", sent="-10", rcvd="-12"):
    end = start + datetime.timedelta(minutes=1)
    return (header(5) + qdatetime(end) + utf8(call) + utf8(grid) + u64(hertz) + utf8(mode) +
            utf8(sent) + utf8(rcvd) + utf8("100") + utf8("") + utf8("") + qdatetime(start) +
            utf8("") + utf8("K1ABC") + utf8("FN42") + utf8("") + utf8("") + utf8(""))


def logged_adif(text):
    return header(12) + utf8(text)


def close():
    return header(6)


def main(argv):
    port = int(argv[1])
    kind = argv[2]
    args = argv[3:]
    if kind == "heartbeat":
        data = heartbeat()
    elif kind == "status":
        data = status(int(args[0]), args[1])
    elif kind == "qso":
        start = datetime.datetime.strptime(args[3], "%Y%m%d%H%M%S")
        data = qso_logged(args[0], int(args[1]), args[2], start, *args[4:7])
    elif kind == "adif":
        data = logged_adif(args[0])
    elif kind == "close":
        data = close()
    elif kind == "hex":
        data = bytes.fromhex(args[0])
    else:
        sys.exit("unknown kind " + kind)
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sock:
        sock.sendto(data, ("127.0.0.1", port))


if __name__ == "__main__":
    main(sys.argv)
