# SPDX-License-Identifier: MIT
# A slow rig behind rigctld: a proxy on FRONT that passes every client's bytes to rigctld on
# BACK at once and holds each chunk rigctld sends back DELAY seconds.
#   python3 rigctld_delay_proxy.py FRONT BACK DELAY
import queue, socket, sys, threading, time
front, back, delay = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", front))
listener.listen(8)
def close(*socks):
    for s in socks:
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
def forward(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    close(src, dst)
# Each chunk rigctld sends reaches the client DELAY seconds after it was sent, however many
# come at once.
def hold_back(src, dst):
    pending = queue.Queue()
    def send():
        while True:
            due, data = pending.get()
            if data is None:
                break
            time.sleep(max(0, due - time.monotonic()))
            try:
                dst.sendall(data)
            except OSError:
                break
        close(src, dst)
    threading.Thread(target=send, daemon=True).start()
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            pending.put((time.monotonic() + delay, data))
    except OSError:
        pass
    pending.put((0, None))
while True:
    client, _ = listener.accept()
    server = socket.create_connection(("127.0.0.1", back))
    threading.Thread(target=forward, args=(client, server), daemon=True).start()
    threading.Thread(target=hold_back, args=(server, client), daemon=True).start()
