// SPDX-License-Identifier: MIT
// The serial port driver. Each open port has an I/O thread that stands in for the UART
// interrupt: it waits on the device and moves bytes between it and the port's rings. The
// foreground runs the same service at every call, so data moves at once when it is there.
#include "serial/SerialDriver.h"
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/Clock.h"
#include "platform/Serial.h"

namespace {

constexpr int kPorts = 16;
constexpr int kSlots = 2;
// The I/O thread's longest sleep when nothing arrives; closing wakes it at once. A line is
// looked at every half second for its modem lines; a stream has none, and its data, its end
// and writes wake the wait, so a quiet stream costs almost no wake-ups; nor does a device
// that wakes its own wait when anything changes.
constexpr int kIdleWaitMs = 500;
constexpr int kStreamIdleWaitMs = 10000;
// The pauses between tries to reopen a port that went away: doubling from the first, at most
// the last.
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 30000;
// What a stream may hold for the receive ring before its sender is held back. Reading far
// ahead keeps the stream's window open; a line has no such store, as a UART had none.
constexpr size_t kStreamHeld = 256 * 1024;
constexpr uint8_t kLineThrEmpty = 0x60;  // transmit holding and shift registers empty
constexpr uint8_t kLineDataReady = 0x01;
constexpr uint8_t kModemDsr = 0x20;
constexpr uint8_t kTranslateUnchanged = 0xFF;

struct BaudEntry { int code; long baud; int divisor; };
constexpr std::array<BaudEntry, 18> kBaudTable = {{
    {50, 50, 2304},     {75, 75, 1536},     {110, 110, 1047},   {134, 134, 859},
    {150, 150, 768},    {300, 300, 384},    {600, 600, 192},    {1200, 1200, 96},
    {1800, 1800, 64},   {2000, 2000, 57},   {2400, 2400, 48},   {4800, 4800, 24},
    {9600, 9600, 12},   {14400, 14400, 8},  {19200, 19200, 6},  {-384, 38400, 3},
    {-576, 57600, 2},   {-1152, 115200, 1},
}};

struct Ring {
  std::array<uint8_t, kComRingSize> data{};
  int head = 0;   // next byte written here
  int tail = 0;   // oldest byte
  int count = 0;

  bool Put(uint8_t b) {
    if (count >= kComRingSize) return false;
    data[head] = b;
    head = (head + 1) % kComRingSize;
    ++count;
    return true;
  }
  uint8_t Take() {
    uint8_t b = data[tail];
    tail = (tail + 1) % kComRingSize;
    --count;
    return b;
  }
  uint8_t At(int i) const { return data[(tail + i) % kComRingSize]; }
  void Clear() { head = tail = count = 0; }
};

struct Translation { uint8_t length = kTranslateUnchanged; uint8_t bytes[2] = {0, 0}; };

struct Slot {
  int port = 0;  // bound port number, 0 when free
  bool open = false;
  platform::SerialSettings settings;
  std::mutex m;  // guards everything below and the device's Read and Write
  Ring rx, tx;
  uint8_t lineStatus = 0;
  uint8_t modemStatus = 0;
  std::array<Translation, 256> translation{};
  std::string held;  // a stream's bytes read ahead of the receive ring
  std::unique_ptr<platform::SerialDevice> device;
  std::condition_variable room;  // the foreground took received bytes, or the port closes
  std::string openError;  // why the last open failed, "" after one that worked
  std::thread io;
  std::atomic<bool> stop{false};

  std::string name;        // the device name the port was opened with
  bool reconnect = false;  // reopen the device when it goes away
  bool gone = false;       // the device failed a read or a write
  bool linked = false;     // the device is connected to its far end
  int links = 0;           // connections made since the port was opened
  int failures = 0;        // tries to reopen that failed since the last link carried data
};

struct Driver {
  std::array<int, kPorts + 1> base{};
  std::array<int, kPorts + 1> irq{};
  std::array<Slot, kSlots> slots;
  bool exitHooked = false;

  Driver() {
    const int bases[kPorts + 1] = {0, 0x3F8, 0x2F8, 0x3E8, 0x2E8, 0x3F8, 0x2F8, 0x3E8, 0x2E8};
    const int irqs[kPorts + 1] = {0, 4, 3, 4, 3, 4, 4, 4, 4};
    for (int p = 1; p <= kPorts; ++p) {
      base[p] = p <= 8 ? bases[p] : 0x3F8;
      irq[p] = p <= 8 ? irqs[p] : 4;
    }
  }
};

Driver& D() {
  static Driver driver;
  return driver;
}

// The slot of a port, binding it to a free slot on first use; null with the status set.
Slot* Bind(int port, int& status) {
  if (port < 1 || port > kPorts) {
    status = kComBadPort;
    return nullptr;
  }
  Slot* free = nullptr;
  for (Slot& s : D().slots) {
    if (s.port == port) {
      status = kComOk;
      return &s;
    }
    if (s.port == 0 && !free) free = &s;
  }
  if (!free) {
    status = kComNoSlot;
    return nullptr;
  }
  free->port = port;
  status = kComOk;
  return free;
}

// The slot of an open port; null with the status set.
Slot* OpenSlot(int port, int& status) {
  Slot* s = Bind(port, status);
  if (s && !s->open) {
    status = kComNotOpen;
    return nullptr;
  }
  return s;
}

// Moves held bytes into the receive ring as far as it has room.
void Refill(Slot& s) {
  size_t k = 0;
  while (k < s.held.size() && s.rx.Put(static_cast<uint8_t>(s.held[k]))) ++k;
  s.held.erase(0, k);
}

// True when a stream holds as much as it may; its sender then waits, and nothing is lost.
bool StreamFull(const Slot& s) { return s.device->Stream() && s.held.size() >= kStreamHeld; }

// Follows the device's link, with a wake for the foreground when it changes.
void UpdateLink(Slot& s) {
  const bool linked = s.device && !s.gone && s.device->Linked();
  if (linked == s.linked) return;
  s.linked = linked;
  if (linked) ++s.links;
  platform::IdleWake();
}

// The modem and line status as the device shows them now.
void ReadLines(Slot& s) {
  s.modemStatus = s.device->Cts() ? (kModemCts | kModemDsr) : 0;
  s.lineStatus = kLineThrEmpty | (s.rx.count > 0 ? kLineDataReady : 0);
}

// One service pass with the slot's lock held: what waits in the transmit ring goes out, what
// the device has comes in (a line's bytes are dropped when the receive ring is full, a
// stream's wait), the lines are read. True when bytes came in.
bool Service(Slot& s) {
  if (!s.device) return false;
  if (s.tx.count > 0) {
    std::array<uint8_t, kComRingSize> out;
    for (int i = 0; i < s.tx.count; ++i) out[i] = s.tx.At(i);
    int sent = s.device->Write(out.data(), s.tx.count);
    if (sent < 0) {
      sent = s.tx.count;  // a device that is gone loses what was queued
      s.gone = true;
    }
    for (int i = 0; i < sent; ++i) s.tx.Take();
  }
  std::array<uint8_t, 512> in;
  int n = 0;
  bool received = false;
  const bool stream = s.device->Stream();
  if (stream) Refill(s);
  while (!StreamFull(s) && (n = s.device->Read(in.data(), static_cast<int>(in.size()))) > 0) {
    received = true;
    if (stream) {
      s.held.append(reinterpret_cast<const char*>(in.data()), static_cast<size_t>(n));
      Refill(s);
    } else {
      for (int i = 0; i < n; ++i) s.rx.Put(in[i]);
    }
  }
  if (n < 0) s.gone = true;
  if (received) s.failures = 0;
  UpdateLink(s);
  ReadLines(s);
  return received;
}

// The pause before the next try to reopen a port after this many failed tries.
int RetryPauseMs(int failures) {
  int ms = kFirstRetryMs;
  for (int i = 0; i < failures && ms < kLongestRetryMs; ++i) ms *= 2;
  return std::min(ms, kLongestRetryMs);
}

// A reconnecting port whose device went away: the device is let go, and after the pause it
// is opened again on this thread (a slow open holds up nothing else). Bytes queued for the
// lost device are not sent to the new one, which starts as a freshly opened port does.
void Reopen(Slot* s) {
  {
    std::unique_lock lock(s->m);
    s->device.reset();
    s->gone = false;
    UpdateLink(*s);
    const int pause = RetryPauseMs(s->failures);
    s->room.wait_for(lock, std::chrono::milliseconds(pause), [s] { return s->stop.load(); });
    if (s->stop) return;
  }
  std::string error;
  auto device = platform::SerialOpen(s->name, s->settings, error);
  std::lock_guard lock(s->m);
  if (s->stop) return;
  if (!device) {
    ++s->failures;
    s->openError = error;
    return;
  }
  ++s->failures;  // forgiven once the new link carries data
  s->device = std::move(device);
  s->tx.Clear();
  if (!s->device->Stream()) {
    Service(*s);
    s->rx.Clear();
  }
  UpdateLink(*s);
}

void IoThread(Slot* s) {
  while (!s->stop) {
    bool sending;
    bool full;
    bool stream;
    bool quiet;
    {
      std::unique_lock lock(s->m);
      if (s->reconnect && (!s->device || s->gone)) {
        lock.unlock();
        Reopen(s);
        continue;
      }
      if (!s->device) {
        // A port left without its device waits for its close.
        s->room.wait(lock, [s] { return s->stop.load(); });
        break;
      }
      stream = s->device->Stream();
      quiet = stream || s->device->WakesOnChange();
      sending = s->tx.count > 0;
      full = StreamFull(*s);
      // The device would wake the wait at once while it has bytes: wait for room instead.
      if (full)
        s->room.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs),
                         [s] { return s->stop || !StreamFull(*s); });
    }
    if (!full) s->device->Wait(quiet ? kStreamIdleWaitMs : kIdleWaitMs, sending);
    std::lock_guard lock(s->m);
    if (s->stop) break;
    if (Service(*s)) platform::IdleWake();  // a wait for these bytes ends now
  }
}

void CloseSlot(Slot& s) {
  if (!s.open) return;
  {
    std::lock_guard lock(s.m);
    s.stop = true;
    s.room.notify_all();
  }
  {
    std::lock_guard lock(s.m);
    if (s.device) s.device->Wake();
  }
  if (s.io.joinable()) s.io.join();
  std::lock_guard lock(s.m);
  s.device.reset();  // puts the device's own settings back
  s.held.clear();
  s.open = false;
}

const BaudEntry* FindBaud(int code) {
  for (const BaudEntry& e : kBaudTable)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace

int ComDivisor(int baud) {
  const BaudEntry* e = FindBaud(baud);
  return e ? e->divisor : 0;
}

void ComSetPort(int port, int base, int irq, int& status) {
  if (!Bind(port, status)) return;
  if (irq < 0 || irq > 15) {
    status = kComBadIrq;
    return;
  }
  D().base[port] = base;
  D().irq[port] = irq;
}

void ComOpen(int port, int baud, int parity, int stopBits, int dataBits, int& status) {
  Slot* s = Bind(port, status);
  if (!s) return;
  const BaudEntry* b = FindBaud(baud);
  if (!b) { status = kComBadBaud; return; }
  if (parity < 0 || parity > 4) { status = kComBadParity; return; }
  if (stopBits != 1 && stopBits != 2) { status = kComBadStopBits; return; }
  if (dataBits < 5 || dataBits > 8) { status = kComBadDataBits; return; }
  CloseSlot(*s);
  platform::SerialSettings settings{b->baud, parity, stopBits, dataBits};
  std::string error;
  const std::string name = platform::SerialPortName(port);
  auto device = platform::SerialOpen(name, settings, error);
  {
    std::lock_guard lock(s->m);
    s->openError = device ? "" : error;
  }
  if (!device) {
    status = kComNoDevice;
    return;
  }
  if (!D().exitHooked) {
    std::atexit(ComShutdown);
    D().exitHooked = true;
  }
  {
    std::lock_guard lock(s->m);
    s->settings = settings;
    s->name = name;
    s->device = std::move(device);
    s->gone = s->linked = false;
    s->links = s->failures = 0;
    s->rx.Clear();
    s->tx.Clear();
    s->open = true;
    s->stop = false;
    if (!s->device->Stream()) {
      Service(*s);
      s->rx.Clear();  // what was pending before the open is drained, as the UART's was
    } else {
      ReadLines(*s);  // a stream's first bytes are its peer's and stay for the reader
    }
    UpdateLink(*s);
  }
  s->io = std::thread(IoThread, s);
  status = kComOk;
}

void ComClose(int port, int& status) {
  Slot* s = OpenSlot(port, status);
  if (s) CloseSlot(*s);
}

std::string ComRead(int port, int maximum, int& status) {
  std::string out;
  Slot* s = OpenSlot(port, status);
  if (!s || maximum <= 0) return out;
  std::lock_guard lock(s->m);
  Service(*s);
  int n = std::min({s->rx.count, maximum, kComReadLimit});
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += static_cast<char>(s->rx.Take());
  if (n > 0 && s->device && s->device->Stream()) {
    Refill(*s);
    s->room.notify_all();
    // The ring was filled again without the I/O thread: a wait for these bytes ends now.
    if (s->rx.count > 0) platform::IdleWake();
  }
  return out;
}

void ComWrite(int port, const std::string& text, int& status) {
  Slot* s = OpenSlot(port, status);
  if (!s) return;
  std::lock_guard lock(s->m);
  std::string queued;
  for (unsigned char c : text) {
    const Translation& t = s->translation[c];
    if (t.length == kTranslateUnchanged) queued += static_cast<char>(c);
    else queued.append(reinterpret_cast<const char*>(t.bytes), t.length);
  }
  if (s->tx.count + static_cast<int>(queued.size()) > kComRingSize) {
    status = kComNoRoom;
    return;
  }
  for (unsigned char c : queued) s->tx.Put(c);
  Service(*s);
  // What the device did not take now goes out when it can; the I/O thread may be in a long
  // wait for input alone.
  if (s->tx.count > 0 && s->device) s->device->Wake();
}

void ComLineStatus(int port, int& lineStatus, int& modemStatus, int& status) {
  lineStatus = modemStatus = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return;
  std::lock_guard lock(s->m);
  lineStatus = s->lineStatus;
  modemStatus = s->modemStatus;
}

int ComRxCount(int port, int& status) {
  Slot* s = OpenSlot(port, status);
  if (!s) return 0;
  std::lock_guard lock(s->m);
  Service(*s);
  return s->rx.count;
}

int ComFindChar(int port, int ch, int& status) {
  Slot* s = OpenSlot(port, status);
  if (!s) return 0;
  std::lock_guard lock(s->m);
  Service(*s);
  for (int i = 0; i < s->rx.count; ++i)
    if (s->rx.At(i) == static_cast<uint8_t>(ch)) return i + 1;
  return 0;
}

void ComSetTxTranslation(int port, const std::string& character, const std::string& replacement,
                         int enable, int& status) {
  Slot* s = Bind(port, status);
  if (!s || character.empty()) return;
  std::lock_guard lock(s->m);
  Translation& t = s->translation[static_cast<unsigned char>(character[0])];
  if (!enable) {
    t = Translation{};
    return;
  }
  t.length = static_cast<uint8_t>(std::min<size_t>(replacement.size(), 2));
  for (int i = 0; i < t.length; ++i) t.bytes[i] = static_cast<uint8_t>(replacement[i]);
}

void ComSetReconnect(int port, int enable, int& status) {
  Slot* s = Bind(port, status);
  if (!s) return;
  std::lock_guard lock(s->m);
  s->reconnect = enable != 0;
}

ComLinkState ComLink(int port) {
  ComLinkState link;
  int status = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return link;
  std::lock_guard lock(s->m);
  link.open = true;
  link.linked = s->linked;
  link.links = s->links;
  link.stream = s->name.rfind("tcp:", 0) == 0 || (s->device && s->device->Stream());
  link.target = s->name.rfind("tcp:", 0) == 0 ? s->name.substr(4) : s->name;
  return link;
}

int ComRetryPauseMs(int failures) { return RetryPauseMs(failures); }

std::string ComFault(int port) {
  int status = 0;
  Slot* s = Bind(port, status);
  if (status == kComNoSlot)
    return "COM" + std::to_string(port) + ": COM" + std::to_string(D().slots[0].port) +
           " and COM" + std::to_string(D().slots[1].port) +
           " hold both serial slots until a restart";
  if (!s) return "";
  std::lock_guard lock(s->m);
  if (!s->open || !s->device) return s->openError;
  return s->device->Fault();
}

bool ComWholeFrequency(int port) {
  int status = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return false;
  std::lock_guard lock(s->m);
  return s->device->WholeFrequency();
}

bool ComStale(int port) {
  int status = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return false;
  std::lock_guard lock(s->m);
  return s->device->Stale();
}

bool ComStream(int port) {
  int status = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return false;
  std::lock_guard lock(s->m);
  return s->device->Stream();
}

std::string ComModelName(int port) {
  int status = 0;
  Slot* s = OpenSlot(port, status);
  if (!s) return "";
  std::lock_guard lock(s->m);
  return s->device ? s->device->ModelName() : "";
}

void ComShutdown() {
  for (Slot& s : D().slots) {
    CloseSlot(s);
    std::lock_guard lock(s.m);
    s.port = 0;
    s.reconnect = false;
    s.openError.clear();
    s.translation.fill(Translation{});
    s.rx.Clear();
    s.tx.Clear();
  }
}
