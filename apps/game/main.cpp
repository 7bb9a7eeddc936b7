// The game: in a window, or headless from a script.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/game/app_options.h"
#include "apps/game/app_services.h"
#include "apps/game/save_failure_notice.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/game_area.h"
#include "engine/render/image.h"
#include "engine/render/sdl_window.h"
#include "engine/render/software_renderer.h"
#include "engine/runner/script_runner.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/text_engine.h"
#include "game/boot/game_install.h"
#include "game/progression/web_services_config.h"
#include "game/content/screen_fit/narrowest_ratio.h"
#include "game/screens/canvas_helper.h"

namespace {

// The first variable that is set and not empty wins. With XDG_DATA_HOME=/data the result is
// /data/ragdoll-sandbox; with only HOME=/home/p it is /home/p/.local/share/ragdoll-sandbox. With
// neither, the path is relative, so the save then depends on the directory the game is started
// from.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ragdoll-sandbox";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ragdoll-sandbox";
  return ".ragdoll-sandbox";
}

// An empty `dataDir` selects a store that lives in memory, so such a run leaves no save on disk.
// Must succeed before anything asks for world.store().
bool InstallStore(eng::World& world, const std::string& dataDir) {
  auto result = dataDir.empty() ? eng::KeyValueStore::OpenInMemory()
                                : eng::KeyValueStore::Open((std::filesystem::path(dataDir) / "prefs.sqlite").string());
  if (!result.store) {
    std::fprintf(stderr, "cannot open the saved game: %s\n", result.error.c_str());
    return false;
  }
  // A warning comes with a usable store, so it is printed and the start goes on; only a missing
  // store is fatal.
  if (!result.warning.empty()) std::fprintf(stderr, "saved game: %s\n", result.warning.c_str());
  world.SetStore(std::move(result.store));
  return true;
}

// Real seconds on top of the run's own limit, so the runner's check between frames gets the first
// chance to end the run. With the default limit of 300 the watchdog acts at 330.
constexpr double kWatchdogGrace = 30;
// Kept apart from 1 and 2, which the other failures use, so a caller can tell lost progress from a
// run that did not start.
constexpr int kExitSaveFailed = 3;

// Ends the process with an error when a headless run is stuck inside one frame.
class Watchdog {
 public:
  explicit Watchdog(double seconds)
      : thread_([this, seconds] {
          std::unique_lock lock(mutex_);
          // Returns the predicate's value: true once the destructor has set `finished_`, even if
          // that happened before this wait began, and false when the time ran out. A spurious
          // wake-up just checks the flag again.
          if (done_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return finished_; })) return;
          std::fprintf(stderr, "the run did not end within %.0f real s (stuck inside a frame); stopping it\n", seconds);
          std::fflush(stderr);
          // Runs no destructors or exit handlers, which could wait for the stuck main thread. It
          // need not flush streams either, hence the explicit flush above.
          std::_Exit(2);
        }) {}
  ~Watchdog() {
    {
      // The flag changes under the mutex so that the thread cannot miss it between its check and
      // its wait. The lock must be gone before the join, as the thread needs the mutex to return.
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  // Declared last so that it is constructed last: the thread starts at once and uses the mutex,
  // the condition and the flag.
  std::thread thread_;
};

// Boot first (it makes the run-long singletons), then the asked-for scene.
bool StartScenes(eng::World& world, const AppOptions& opt) {
  // Both options are checked before a scene is loaded, so a wrong one ends the run with no scene
  // entered.
  if (!opt.roomsServer.empty() && !game::SetRoomsServer(opt.roomsServer)) {
    std::fprintf(stderr, "--rooms-server takes HOST:PORT, not %s\n", opt.roomsServer.c_str());
    return false;
  }
  if (!opt.startScene.empty() && !world.HasScene(opt.startScene)) {
    std::fprintf(stderr, "no scene named %s\n", opt.startScene.c_str());
    return false;
  }
  world.LoadSceneNow(world.SceneNameOf(0));
  if (!opt.startScene.empty()) world.LoadSceneNow(opt.startScene);
  return true;
}

// Returns 2 when the setup fails, otherwise the runner's status, which a failed save can replace.
int RunHeadless(const AppOptions& opt) {
  std::ifstream in(opt.scriptPath);
  if (!in) {
    std::fprintf(stderr, "cannot read script %s\n", opt.scriptPath.c_str());
    return 2;
  }
  std::stringstream source;
  source << in.rdbuf();
  eng::ParsedScript script = eng::ParseScript(source.str());

  eng::World world({opt.width, opt.height, true});
  if (!InstallStore(world, opt.dataDir)) return 2;
  world.store().SetFailureListener(
      [](const std::string& message) { std::fprintf(stderr, "saved game: %s\n", message.c_str()); });
  // Without --seed the seed is 1, so repeated runs draw the same numbers. Seeding comes before
  // InstallGame so that draws made there are covered too.
  world.random.Seed(opt.seed.value_or(1));
  eng::TextEngine text;
  eng::DrawList drawList(opt.width, opt.height);
  world.SetDrawList(&drawList);
  AppServices services(world, /*windowed=*/false);
  game::InstallGame(world);

  eng::ScriptRunner::Hooks hooks = services.ScriptHooks();
  hooks.stateProviders = game::StateProviders(world);
  hooks.conditions = game::ScriptConditions(world);
  // Frames are not rasterised in a headless run; a picture is made on request from what the draw
  // list holds then. An empty string means success. The lambda refers to `text` and `drawList`, so
  // both must outlive the runner.
  hooks.screenshot = [&](const std::string& path) -> std::string {
    eng::SoftwareRenderer renderer(&text);
    eng::Image image;
    renderer.Render(drawList, image);
    std::string err;
    if (!eng::WritePng(image, path, &err)) return "screenshot: " + err;
    return {};
  };
  eng::ScriptRunner runner(world, std::move(hooks), opt.frameTime);
  runner.SetWallClockLimit(opt.timeLimit);
  // The runner checks its limit between frames; this catches a frame that
  // never ends.
  Watchdog watchdog(opt.timeLimit + kWatchdogGrace);
  if (!StartScenes(world, opt)) return 2;

  std::ofstream dumpFile;
  if (!opt.dumpPath.empty()) {
    dumpFile.open(opt.dumpPath);
    if (!dumpFile) {
      std::fprintf(stderr, "cannot write %s\n", opt.dumpPath.c_str());
      return 2;
    }
  }
  std::ostream& dumps = opt.dumpPath.empty() ? std::cout : dumpFile;
  int status = runner.Run(script, dumps, std::cerr);
  // A run whose progress did not reach the disk must not look like a success.
  const bool saved = world.store().Save();
  // The count is tested as well as this last save, so a failure counted earlier fails the run even
  // when the final write worked.
  if (!saved || world.store().FailureCount() > 0) {
    std::fprintf(stderr, "the saved game could not be written (%d failure(s)); last: %s\n",
                 world.store().FailureCount(), world.store().LastError().c_str());
    // A failing script keeps its own status; only a success is replaced.
    if (status == 0) status = kExitSaveFailed;
  }
  return status;
}

int RunWindow(const AppOptions& opt) {
  eng::SdlWindow window;
  window.fitToScreen = !opt.sizeGiven;
  std::string error;
  if (!window.Open("Ragdoll Sandbox", opt.width, opt.height, &error)) {
    switch (window.lastOpenError()) {
      case eng::SdlWindow::OpenError::NoDisplay:
        std::fprintf(stderr, "cannot open a window: %s\nto run without a display: ragdoll --headless --script FILE\n",
                     error.c_str());
        break;
      case eng::SdlWindow::OpenError::LargerThanScreen:
        std::fprintf(stderr, "cannot open a window: %s; choose a smaller --size\n", error.c_str());
        break;
      default:
        std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
        break;
    }
    return 1;
  }
  // An empty path must be replaced here, because InstallStore would take it to mean memory and the
  // player's progress would end with the process.
  std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
  // The game records the real screen size at every start; a portrait window
  // shows it at the narrowest ratio its screens are laid out for.
  const eng::PixelSize area =
      eng::GameAreaFor(window.DrawableWidth() > 0 ? window.DrawableWidth() : opt.width,
                       window.DrawableHeight() > 0 ? window.DrawableHeight() : opt.height,
                       content::screen_fit::kNarrowestScreenRatio);
  // The world gets the game area, not the window's size, and the draw list takes its size from the
  // world so that the two agree. A drawable size of 0 falls back to the size asked for.
  eng::World world({area.width, area.height, false});
  if (!InstallStore(world, dataDir)) return 1;
  if (opt.seed) world.random.Seed(*opt.seed);
  else world.random.Seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  eng::TextEngine text;
  if (!text.Ok()) std::fprintf(stderr, "fonts: %s\n", text.Error().c_str());
  eng::DrawList drawList(world.screenWidth(), world.screenHeight());
  eng::SoftwareRenderer renderer(&text);
  world.SetDrawList(&drawList);
  AppServices services(world, /*windowed=*/true);
  SaveFailureNotice saveNotice;
  // Watching starts before the game is installed, so a save that fails during the start is
  // noticed. The notice keeps a pointer to the world's clock and so must not outlive the world.
  saveNotice.Watch(world.store(), &world.time.unscaledTime);
  game::InstallGame(world);
  if (!StartScenes(world, opt)) return 2;

  eng::FramePacer pacer;
  // Taken after the scenes are loaded, so the first frame's time does not include the loading.
  auto last = std::chrono::steady_clock::now();
  while (!world.input.quitRequested()) {
    for (const eng::InputEvent& e : window.PollEvents()) {
      if (e.kind == eng::InputEvent::Kind::FocusLost || e.kind == eng::InputEvent::Kind::FocusGained) {
        auto state = e.kind == eng::InputEvent::Kind::FocusLost ? eng::AppState::Background : eng::AppState::Foreground;
        eng::PlatformServices::Of(world).lifecycle().Notify(state);
        // A phone's app saves its store when it leaves the screen.
        if (state == eng::AppState::Background) world.store().Save();
      }
      // Focus events reach the input as well, after the lifecycle has been told.
      world.input.Push(e);
    }
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // After a stall of 2 s the game moves on by 0.1 s. `last` is already up to date, so the other
    // 1.9 s are dropped and not caught up later.
    world.Frame(std::min(dt, 0.1f));  // a stall must not turn into a huge step
    // Comes after Frame has filled the list and before it is rendered, or the strip would miss
    // this frame.
    saveNotice.Draw(drawList, world.store());
    // Drawn straight into what the window shows: no copy of the frame.
    renderer.Render(drawList, window.BeginFrame(drawList.Width(), drawList.Height()));
    window.Present();
    pacer.Wait();
  }
  if (!world.store().Save()) {
    std::fprintf(stderr, "the saved game could not be written on the way out: %s\n", world.store().LastError().c_str());
    return kExitSaveFailed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto opt = ParseAppOptions(argc, argv, error);
  // No options and no error text means that only the usage was wanted: it goes to stdout with
  // status 0. With an error both texts go to stderr and the status is 2.
  if (!opt) {
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    std::fputs(AppUsage(), error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  CanvasHelper::screenInsets = {opt->safeInsetLeft, opt->safeInsetTop, opt->safeInsetRight, opt->safeInsetBottom};
  // A config file takes precedence over a host; with neither, the default addresses stay. This is
  // settled before either run installs the game.
  if (!opt->webConfig.empty()) {
    auto config = progression::WebServicesConfig::ReadFile(opt->webConfig, error);
    if (!config) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    progression::WebServicesConfig::Current() = *config;
  } else if (!opt->webServices.empty()) {
    progression::WebServicesConfig::Current() = progression::WebServicesConfig::ForHost(opt->webServices);
  }
  // An exception first unwinds the run, which also stops and joins a headless run's watchdog, and
  // then ends the process with status 1.
  try {
    return opt->headless ? RunHeadless(*opt) : RunWindow(*opt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fatal: %s\n", e.what());
    return 1;
  }
}
