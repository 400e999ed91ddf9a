#pragma once
// The server's inside, shared by its parts: crowd control and deadlines
// (crowd.cpp), the ports and their TLS (ports.cpp), answering (answers.cpp)
// and starting and stopping (server.cpp).
#include <microhttpd.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/certificate.h"
#include "server/paths.h"
#include "server/log_queue.h"
#include "server/ranges.h"
#include "server/server.h"
#include "server/tls_transport.h"

namespace server {

using SteadyClock = std::chrono::steady_clock;

struct HeaderCount;

struct MakerServer::Impl {
  struct Port;

  // One connection, for its head deadline and its request count.
  struct Conn {
    int fd = -1;
    std::string address;               // the peer's address bytes, without the port
    SteadyClock::time_point waiting;   // since when it owes us a head
    // When an answer last moved (a block taken, a byte acknowledged), as
    // steady ticks; and the bytes acknowledged then. 0 = no answer.
    std::atomic<SteadyClock::rep> moved{0};
    std::uint64_t acked = 0;
    bool answering = false;
    bool cut = false;
    int served = 0;
    void* tls = nullptr;  // the GnuTLS session
    TlsTransport transport;  // its reads and writes, with TLS
    MHD_Connection* mhd = nullptr;
    std::thread::id worker;  // the thread that serves it, from its accept on
    int side = 0;            // 0 on the main port, 1 on the plain one
    // The request target as sent, before MHD decodes it in place: where it
    // begins, how far it reads as C text, and whether a control byte shows
    // in that part. Written and read on the connection's own thread.
    const char* target = nullptr;
    std::size_t targetText = 0;
    bool targetControl = false;
    bool owing = false;      // in owingHeads, at `place`
    std::list<Conn*>::iterator place;
  };

  // One request, from its head to its answer's end.
  struct Request {
    Port* port = nullptr;
    bool resumed = false;  // past the delay
  };

  // One version of a served file, open once for every answer that reads
  // it: a crowd downloading one package holds one descriptor, so each
  // connection needs only its socket.
  struct OpenFile {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    // The version it is: a file written over in place is opened anew.
    off_t size = 0;
    timespec modified{};
    ~OpenFile();
    // The whole file, read once, for small files answered from memory;
    // null when it cannot be read whole, or was written too lately: a
    // write within the same tick of the file's clock would leave its time
    // and size as they were, so only a file left alone a while is copied.
    const std::string* contents();

   private:
    enum : int { kNotRead, kRead, kUnreadable };
    std::mutex loadMutex_;
    std::atomic<int> state_{kNotRead};
    std::string bytes_;
  };

  // A file answer's body.
  struct Body {
    Impl* im = nullptr;
    MHD_Connection* connection = nullptr;
    std::shared_ptr<OpenFile> file;
    std::vector<BodyPiece> pieces;
    Throttle pace;
    std::uint64_t nextPause = 0;
    std::optional<std::uint64_t> cut;
  };

  struct Port {
    Impl* im = nullptr;
    // A daemon of one thread for each worker, each on a listening socket
    // of its own; sockets not yet handed to a daemon are in listenFds.
    std::vector<MHD_Daemon*> daemons;
    std::vector<int> listenFds;
    int port = 0;
    std::string tag;  // in log lines
    std::string certPem, keyPem;
  };

  // Control state; kept across stop and start.
  mutable std::mutex mutex;
  ClockSource clock = systemSeconds;
  std::int64_t clockOffset = 0;
  std::atomic<bool> online{true};
  // What every request reads is kept in atomics: a lock taken by each
  // request on every worker made them queue for it under load.
  // Hits by served path: the clock, the picture, then the packages.
  std::array<std::atomic<int>, 2 + kLastPackage + 1> hits{};
  std::atomic<int> totalHits{0};
  std::atomic<std::chrono::milliseconds::rep> delayMs{0};
  std::atomic<std::size_t> throttleChunk{0};
  std::atomic<std::chrono::milliseconds::rep> throttlePauseMs{0};
  std::atomic<bool> truncateNext{false};
  static std::optional<std::size_t> hitSlot(std::string_view path);

  // The files answers read, by path: only served names, so a few dozen.
  // An entry whose file was replaced goes on for the answers under way.
  std::shared_mutex filesMutex;
  std::map<std::string, std::weak_ptr<OpenFile>> openFiles;

  // Suspended connections (a delay, a throttle's pause) and when they go on.
  // Never locked inside a callback MHD may run under its own locks.
  std::mutex timerMutex;
  std::condition_variable timerWake;
  std::multimap<SteadyClock::time_point, MHD_Connection*> resumes;
  bool stopping = false;
  std::atomic<bool> halting{false};  // `stopping`, for readers without the lock
  std::thread timer;

  // Live connections, for the head deadline; locked in MHD's callbacks only
  // around our own data.
  std::mutex connMutex;
  std::set<Conn*> conns;
  std::map<std::string, std::size_t> perAddress;  // live connections by address
  std::size_t cap = 0;                            // connections at once
  // By port, those that owe a head (idle ones too), longest waiting first,
  // and how many are not cut.
  std::array<std::list<Conn*>, 2> owingHeads;
  std::array<std::size_t, 2> live{};
  std::size_t liveAtTrim = 0;  // live connections when memory was last given back
  SteadyClock::time_point lastTrim;
  // Held while a sweep shuts what it cut, outside connMutex.
  std::mutex shutMutex;
  unsigned sweeps = 0;

  // Run state; written only while no port runs.
  Config config;
  std::filesystem::path root;     // canonical package folder, empty = none
  std::filesystem::path picture;  // canonical configured picture, empty = default
  Port main;
  Port plain;
  std::string caFile;
  std::string caPem;
  bool generatedCa = false;
  std::string error;
  bool running = false;
  std::unique_ptr<LogQueue> logQueue;  // while running, with Config::log
  std::shared_ptr<void> ticketKey;     // while running with TLS

  void log(std::string line);
  std::int64_t now() const;
  static void onMhdLog(void* cls, const char* format, va_list args);
  static void* onTarget(void* cls, const char* uri, MHD_Connection* c);

  // --- crowd control and deadlines (crowd.cpp) ------------------------------
  // MHD's timeout, for connections that owe a head.
  unsigned idleSeconds() const {
    return static_cast<unsigned>(std::max<std::int64_t>(1, config.limits.idleTime.count()));
  }
  bool nearFull() const { return (live[0] + live[1]) * 4 >= cap * 3; }
  // What MHD takes on each port, and how many of them a newcomer finds
  // held before it takes the place of the one that owes its head longest.
  std::size_t portCap() const;
  std::size_t portFull() const;
  void owesHead(Conn& c);
  void headIn(Conn& c);
  void makeRoom(const Conn& newcomer);
  void giveMemoryBack(SteadyClock::time_point now);
  bool markCut(Conn& c);  // false when it already was
  void cut(Conn& c);      // the caller logs it
  void cut(Conn& c, const char* why);
  bool suspendFor(MHD_Connection* c, std::chrono::milliseconds d);
  bool isStopping();
  void runTimer();
  void cutLateHeads(SteadyClock::time_point now);
  void cutLateHeadsLocked(SteadyClock::time_point now, std::vector<int>& shut);
  int cutStalledAnswers(SteadyClock::time_point now, int room, std::vector<int>& shut);
  void shedForNewcomer(const Conn& newcomer);
  static void onConnection(void* cls, MHD_Connection* c, void** socketContext, MHD_ConnectionNotificationCode code);
  static Conn* connOf(MHD_Connection* c);
  static void onCompleted(void* cls, MHD_Connection* c, void** reqCls, MHD_RequestTerminationCode code);

  // --- answers (answers.cpp) ------------------------------------------------
  struct Answer {
    unsigned status = 200;
    MHD_Response* response = nullptr;
    bool close = false;
    bool body = true;  // a GET's answer has bytes after its head
    // Its body in memory, this long, all sent by MHD in one go.
    std::uint64_t inMemory = 0;
  };
  static Answer text(unsigned status, const std::string& body);
  MHD_Result send(MHD_Connection* c, Request& req, const char* method, const char* url, Answer a);
  static MHD_Result onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char* version,
                              const char*, std::size_t* uploadSize, void** reqCls);
  std::optional<Answer> refusal(MHD_Connection* c, std::string_view method, const HeaderCount& h);
  Answer route(MHD_Connection* c, std::string_view path, std::string_view method);
  Answer answerClock();
  bool takeTruncate();
  void restoreTruncate();
  // `seen`, where given, gets what the look at a plain file found (a mode
  // of 0 otherwise), so an answer looks at its file once.
  std::filesystem::path folderFile(const std::string& name, struct stat* seen = nullptr) const;
  Answer serveFile(MHD_Connection* c, const std::filesystem::path& file, bool truncate, const struct stat* seen = nullptr);
  std::shared_ptr<OpenFile> openShared(const std::filesystem::path& file, std::uint64_t& size, const struct stat* seen);
  // A whole file no larger than this is answered from memory: one write of
  // head and body, no block to allocate and fill for each answer.
  static constexpr std::uint64_t kInMemory = 64 * 1024;
  static ssize_t readBody(void* cls, std::uint64_t offset, char* buf, std::size_t max);
  // In MHD's place, once: see onMhdLog.
  void refuseForMhd(unsigned status);

  // --- ports and their TLS (ports.cpp) --------------------------------------
  bool open(Port& p, bool tls, const SelfSigned* own, const std::string& tag, int wanted);
  static void halt(Port& p);
  // A fresh master key for session tickets, one per start; zeroed when freed.
  bool makeTicketKey();
  void enableTickets(void* tlsSession) const;

  // --- starting and stopping (server.cpp) -----------------------------------
  void dropCa();
  bool prepareFiles();
  bool startAll();
  void haltAll();
};

inline const sockaddr* peerAddress(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  return info ? info->client_addr : nullptr;
}

// MHD's own lines go to the log through this; a path longer than this is cut.
inline constexpr std::size_t kLoggedPath = 200;

}  // namespace server
