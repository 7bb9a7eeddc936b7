// Load client for the rooms server: starts a real server process, plays N
// pairs of players that each send one body state at the game's rate (20 a
// second) and ping once a second, and reports the server's CPU share and the
// bytes a match costs on the wire.
//
//   rooms_load --server build/dev/rooms_server --pairs 1000 [--seconds 20]
//              [--warmup 5] [--match-seconds 30] [-- SERVER_ARGS...]
#include <enet/enet.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/rooms_codec.h"

using namespace eng::rooms;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kStateEverySeconds = 0.05;  // the game's send interval
constexpr double kPingEverySeconds = 1.0;
constexpr size_t kConnectWave = 200;
constexpr size_t kPeersPerHost = 32;  // small, as a flush walks every peer of its host

struct Options {
  std::string server;
  int pairs = 100;
  double seconds = 20, warmup = 5, matchSeconds = 30;
  std::vector<std::string> serverArgs;
};

// One simulated client. The flags follow its progress through Load::Setup(); `connected` is the
// one that a disconnect clears again. nextState and nextPing are in seconds from the start of the
// current Play() call.
struct Player {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false, welcomed = false, inRoom = false, spawned = false;
  int32_t actor = 0;
  uint32_t seq = 0;
  double nextState = 0, nextPing = 0;
  uint64_t relayed = 0;
};

// Port 0 means that the server did not start.
struct Server {
  pid_t pid = -1;
  uint16_t port = 0;
};

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

Server StartServer(const Options& o) {
  int out[2];
  if (pipe(out) != 0) return {};
  // Every player comes from this machine's address; the server's own caps on
  // peers (2,048) and rooms (1,024) are raised only for more pairs than they hold.
  const int peers = std::min(4094, 2 * o.pairs);
  // Port 0 leaves the choice of port to the system; the real one is read back from the server's
  // first line. For example, 1500 pairs need 3000 peers, so both caps below are raised, while 1024
  // pairs need exactly 2048 and raise neither.
  std::vector<std::string> args{o.server, "--port", "0", "--max-peers-per-address", std::to_string(peers)};
  if (peers > 2048) args.insert(args.end(), {"--max-peers", std::to_string(peers)});
  if (o.pairs > 1024) args.insert(args.end(), {"--max-rooms", std::to_string(o.pairs)});
  args.insert(args.end(), o.serverArgs.begin(), o.serverArgs.end());
  Server s;
  s.pid = fork();
  if (s.pid == 0) {
    // The child's standard output becomes the pipe, which is how the parent learns the port.
    dup2(out[1], 1);
    close(out[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output inherited
    // from the parent.
    _exit(127);
  }
  // The parent must drop its write end, or the read below would never see end of file if the child
  // died before printing a line.
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  // The rest of its output is not read; it prints one more line, when it stops.
  auto colon = line.rfind(':');
  // The port follows the last colon, so earlier colons in the line do no harm: one ending in
  // ":41234" gives 41234.
  if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
    std::fprintf(stderr, "the rooms server did not start: %s\n", line.c_str());
    return {};
  }
  s.port = uint16_t(std::atoi(line.c_str() + colon + 1));
  return s;
}

// User and system CPU seconds of a process so far.
double CpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The second field is the program name in parentheses and may itself hold spaces or parentheses,
  // so splitting starts after the last ')', at field 3.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  // Fields 14 and 15 are in clock ticks: 150 user and 50 system ticks at 100 a second make 2.0
  // seconds.
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// Resident memory of a process, taken from its VmRSS line; 0 if there is no such line.
long RssKiB(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Queues a message; it leaves at the next flush or service of the player's host. Messages off the
// reliable channel are not resent when lost.
void Send(Player& p, const Message& m, uint8_t channel = kReliableChannel) {
  std::vector<uint8_t> bytes = Encode(m);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet once the send succeeds; after a failure it is still ours to free.
  if (enet_peer_send(p.peer, channel, packet) != 0) enet_packet_destroy(packet);
}

// Drives all players from one thread. Setup() must succeed before Play(), which needs the peers
// and actor numbers it obtains. Service() is the one place that receives, and its flags are what
// Setup() waits on. The player vector never changes size, as each peer's data points into it.
class Load {
 public:
  Load(const Options& o, uint16_t port) : players_(size_t(2 * o.pairs)) {
    enet_address_set_host_ip(&address_, "127.0.0.1");
    address_.port = port;
    for (size_t i = 0; i < players_.size(); ++i) {
      // A new host is opened for every 32 players: 100 pairs are 200 players on 7 hosts, the last
      // carrying 8.
      if (i % kPeersPerHost == 0) hosts_.push_back(enet_host_create(nullptr, kPeersPerHost, kChannelCount, 0, 0));
      players_[i].host = hosts_.back();
    }
  }
  ~Load() {
    for (ENetHost* h : hosts_) enet_host_destroy(h);
  }

  // Services every host until `done` holds or `seconds` pass.
  bool Until(double seconds, const std::function<bool()>& done) {
    auto t0 = Clock::now();
    while (Since(t0) < seconds) {
      Service();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  template <class F>
  size_t Count(F f) const {
    return size_t(std::count_if(players_.begin(), players_.end(), f));
  }

  bool Setup() {
    // In waves: thousands of handshakes at once would overflow the server's socket buffer.
    for (size_t first = 0; first < players_.size(); first += kConnectWave) {
      // `welcomed` is never cleared, so the count climbs to `last` wave by wave: 500 players wait
      // for 200, then 400, then 500.
      const size_t last = std::min(players_.size(), first + kConnectWave);
      for (size_t i = first; i < last; ++i) {
        players_[i].peer = enet_host_connect(players_[i].host, &address_, kChannelCount, 0);
        players_[i].peer->data = &players_[i];
      }
      if (!Until(60, [&] { return Count([](const Player& p) { return p.welcomed; }) == last; })) return Fail("hello");
    }
    // Players 2k and 2k+1 share room "load-k": 6 creates "load-3" and 7 joins it. The joins wait
    // until every creator is in its room, so no join can arrive before its room exists.
    for (size_t i = 0; i < players_.size(); i += 2)
      Send(players_[i], CreateRoom{uint32_t(i), "load-" + std::to_string(i / 2), 2, true, true});
    if (!Until(60, [&] { return Count([](const Player& p) { return p.inRoom; }) == players_.size() / 2; })) return Fail("create");
    for (size_t i = 1; i < players_.size(); i += 2) Send(players_[i], JoinRoom{uint32_t(i), "load-" + std::to_string(i / 2)});
    if (!Until(60, [&] { return Count([](const Player& p) { return p.inRoom; }) == players_.size(); })) return Fail("join");
    // Needs the actor number that RoomJoined brought. Play() sends its states under the same view
    // id.
    for (Player& p : players_)
      Send(p, Spawn{uint32_t(p.actor) * kViewsPerActor + 1, Scope::Player, "PlayerPVP", {}, 0});
    // Each sees the other's ragdoll.
    return Until(60, [&] { return Count([](const Player& p) { return p.spawned; }) == players_.size(); }) || Fail("spawn");
  }

  // Plays for `seconds`: states at the game's rate and pings, each player at
  // its own moment and each sent at once, so they reach the server spread out
  // as those of separate games would, not in bursts.
  void Play(double seconds) {
    auto t0 = Clock::now();
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i) {
      // Spreads the first sends over one interval: 200 players send states 0.25 ms apart and pings
      // 5 ms apart.
      players_[i].nextState = kStateEverySeconds * double(i) / double(n);
      players_[i].nextPing = kPingEverySeconds * double(i) / double(n);
    }
    size_t stateCursor = 0, pingCursor = 0;  // players fall due in index order
    double nextService = 0;
    std::vector<ENetHost*> touched;
    for (double now = 0; now < seconds; now = Since(t0)) {
      // All players step by the same interval, so the one at the cursor is always the next due and
      // checking it alone is enough. After a delay the loop sends everything overdue.
      for (Player* p = &players_[stateCursor]; now >= p->nextState; p = &players_[stateCursor]) {
        // Counted from the due time, not from now, so that late passes do not lower the average
        // rate.
        p->nextState += kStateEverySeconds;
        BodyState body{float(p->seq % 100), 2.5f, 0.1f, 3.0f, -1.0f, 0.5f};
        Send(*p, SendState{uint32_t(p->actor) * kViewsPerActor + 1, ++p->seq, uint32_t(now * 1000), {body}},
             kStateChannel);
        ++statesSent_;
        touched.push_back(p->host);
        stateCursor = (stateCursor + 1) % n;
      }
      for (Player* p = &players_[pingCursor]; now >= p->nextPing; p = &players_[pingCursor]) {
        p->nextPing += kPingEverySeconds;
        Send(*p, Ping{uint32_t(now * 1000)});
        touched.push_back(p->host);
        pingCursor = (pingCursor + 1) % n;
      }
      // A host may be listed twice; the later flush then finds nothing left to send.
      for (ENetHost* h : touched) enet_host_flush(h);
      touched.clear();
      // Receiving visits every host, so it runs at most about every 2 ms instead of on each pass.
      if (now >= nextService) {
        nextService = now + 0.002;
        Service();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  }

  // Total of both directions over all hosts since they were created; callers take differences
  // between two readings.
  uint64_t Bytes() const {
    uint64_t total = 0;
    for (ENetHost* h : hosts_) total += uint64_t(h->totalSentData) + h->totalReceivedData;
    return total;
  }
  // A room has two players, so a state sent by one is expected once at the other and this can be
  // compared directly with StatesSent().
  uint64_t Relayed() const {
    uint64_t n = 0;
    for (const Player& p : players_) n += p.relayed;
    return n;
  }
  uint64_t StatesSent() const { return statesSent_; }
  size_t Lost() const { return Count([](const Player& p) { return p.peer && !p.connected; }); }

 private:
  // Always returns false, so that a wait can end in `|| Fail(...)`.
  bool Fail(const char* stage) {
    std::fprintf(stderr, "load: the %s stage did not finish\n", stage);
    return false;
  }
  void Service() {
    for (ENetHost* h : hosts_) {
      ENetEvent e;
      // A timeout of 0 returns at once; the loop drains the events already waiting.
      while (enet_host_service(h, &e, 0) > 0) {
        Player* p = static_cast<Player*>(e.peer->data);
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
          p->connected = true;
          // The handshake goes on from here: the server's Welcome to this Hello is what sets
          // `welcomed`.
          Send(*p, Hello{kProtocolVersion, "ragdoll-duel", "load", "L" + std::to_string(p - players_.data())});
        }
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) p->connected = false;
        if (e.type != ENET_EVENT_TYPE_RECEIVE) continue;
        if (e.channelID == kStateChannel) {
          ++p->relayed;  // decoding every state would load this process, not the server
        } else if (auto m = Decode(std::span(e.packet->data, e.packet->dataLength))) {
          if (std::holds_alternative<Welcome>(*m)) p->welcomed = true;
          if (auto* j = std::get_if<RoomJoined>(&*m)) p->inRoom = true, p->actor = j->ownActor;
          if (std::holds_alternative<Spawned>(*m)) p->spawned = true;
        }
        // A received packet belongs to the receiver, whether or not it decoded.
        enet_packet_destroy(e.packet);
      }
      // Sends replies queued above, such as Hello, without waiting for the next round.
      enet_host_flush(h);
    }
  }

  std::vector<Player> players_;
  std::vector<ENetHost*> hosts_;
  ENetAddress address_{};
  uint64_t statesSent_ = 0;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves past it. A missing value reads as "", hence 0 for a
    // number: a trailing --pairs is refused below, while a trailing --warmup means no warm-up.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--server") o.server = value();
    else if (a == "--pairs") o.pairs = std::atoi(value());
    else if (a == "--seconds") o.seconds = std::atof(value());
    else if (a == "--warmup") o.warmup = std::atof(value());
    else if (a == "--match-seconds") o.matchSeconds = std::atof(value());
    else if (a == "--") {
      o.serverArgs.assign(argv + i + 1, argv + argc);
      break;
    } else return false;
  }
  return !o.server.empty() && o.pairs > 0 && o.pairs <= 2043 && o.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: rooms_load --server PATH [--pairs N (1..2043)] [--seconds S] [--warmup S]\n"
                 "                  [--match-seconds S] [-- SERVER_ARGS...]\n");
    return 2;
  }
  if (enet_initialize() != 0) return 1;
  Server server = StartServer(o);
  if (!server.port) return 1;
  int rc = 0;
  {
    // Scoped so that the hosts are destroyed before ENet is shut down.
    Load load(o, server.port);
    const uint64_t bytesBefore = load.Bytes();
    if (!load.Setup()) {
      rc = 1;
    } else {
      // Connecting, rooms and spawning are paid once per match, so they are kept apart from the
      // running rate.
      const double setupBytesPerPair = double(load.Bytes() - bytesBefore) / o.pairs;
      load.Play(o.warmup);
      // Baselines taken after the warm-up; the figures below are differences from them.
      const uint64_t bytes0 = load.Bytes(), sent0 = load.StatesSent(), relayed0 = load.Relayed();
      const double cpu0 = CpuSeconds(server.pid);
      rusage self0{};
      // Covers this process alone, not the server. It shows whether the client itself was short of
      // CPU during the run.
      getrusage(RUSAGE_SELF, &self0);
      auto t0 = Clock::now();
      load.Play(o.seconds);
      const double wall = Since(t0), cpu = CpuSeconds(server.pid) - cpu0;
      rusage self1{};
      getrusage(RUSAGE_SELF, &self1);
      auto seconds = [](const rusage& r) {
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
      };
      // Divided by the measured time, as Play() can overrun. With 3600 B of setup and 5000 B/s per
      // pair, a 30 s match costs 153,600 B, or 150 KiB.
      const double perPairSecond = double(load.Bytes() - bytes0) / wall / o.pairs;
      const uint64_t sent = load.StatesSent() - sent0, relayed = load.Relayed() - relayed0;
      std::printf("pairs %d, %.1f s measured after %.1f s of warm-up\n", o.pairs, wall, o.warmup);
      std::printf("server CPU: %.1f %% of one core, RSS %ld KiB\n", 100 * cpu / wall, RssKiB(server.pid));
      std::printf("states: %.0f sent/s, %.1f %% relayed, %zu players lost\n", sent / wall,
                  sent ? 100.0 * double(relayed) / double(sent) : 0.0, load.Lost());
      std::printf("bytes on the wire per match (%.0f s, both ways, UDP payload): %.0f KiB (%.0f B/s per pair, %.0f B setup)\n",
                  o.matchSeconds, (setupBytesPerPair + perPairSecond * o.matchSeconds) / 1024, perPairSecond,
                  setupBytesPerPair);
      std::printf("load client CPU: %.1f %% of one core\n", 100 * (seconds(self1) - seconds(self0)) / wall);
    }
  }
  // Runs after a failed setup too, and waits for the server to exit so that it is not left behind.
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
  enet_deinitialize();
  return rc;
}
