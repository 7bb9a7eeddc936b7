// Preloaded into the windowed game by tools/idle_window_cpu.sh: counts the
// frames SDL shows and the main thread's CPU time inside SDL's upload and
// present calls, and writes the totals to $RAGDOLL_PROBE_FILE about once a
// second ("frames upload_s copy_s present_s").
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// Each SDL entry point defined here shadows the library's own, forwards to it, and adds the CPU
// time of the call to one of three running totals. The two functions that show a frame also bump
// the frame count and then call Flush, so output happens only when frames are shown. The totals
// are plain statics without locking, so the wrapped calls are expected from one thread.
static long frames;
static double uploadSeconds, copySeconds, presentSeconds, lastFlush;

// Counts only time the calling thread spends running, so a present that sleeps until vsync adds
// almost nothing.
static double ThreadSeconds(void) {
  struct timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

static double WallSeconds(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

static void Flush(void) {
  const double now = WallSeconds();
  // Presents at 10.0, 10.6 and 11.0 s write at 10.0 and 11.0; frames after the last write go
  // unreported.
  if (now - lastFlush < 1.0) return;
  lastFlush = now;
  const char* path = getenv("RAGDOLL_PROBE_FILE");
  if (!path) return;
  char line[128];
  const int n = snprintf(line, sizeof line, "%ld %.6f %.6f %.6f\n", frames, uploadSeconds, copySeconds, presentSeconds);
  // Truncating leaves just the newest line, which holds totals since start, not per-second
  // figures.
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (write(fd, line, (size_t)n) < 0) {}
  close(fd);
}

// RTLD_NEXT skips this library in the lookup; a plain lookup could find the wrapper itself and
// recurse forever.
#define NEXT(name) static __typeof__(name)* next; if (!next) next = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)
#define TIMED(total, call) do { const double t0 = ThreadSeconds(); call; total += ThreadSeconds() - t0; } while (0)

int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* r, const void* pixels, int pitch) {
  NEXT(SDL_UpdateTexture);
  int result;
  TIMED(uploadSeconds, result = next(t, r, pixels, pitch));
  return result;
}

// Pixels the game writes between lock and unlock are not timed, just the two calls.
int SDL_LockTexture(SDL_Texture* t, const SDL_Rect* r, void** pixels, int* pitch) {
  NEXT(SDL_LockTexture);
  int result;
  TIMED(uploadSeconds, result = next(t, r, pixels, pitch));
  return result;
}

void SDL_UnlockTexture(SDL_Texture* t) {
  NEXT(SDL_UnlockTexture);
  TIMED(uploadSeconds, next(t));
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
  NEXT(SDL_RenderCopy);
  int result;
  TIMED(copySeconds, result = next(r, t, s, d));
  return result;
}

void SDL_RenderPresent(SDL_Renderer* r) {
  NEXT(SDL_RenderPresent);
  TIMED(presentSeconds, next(r));
  ++frames;
  Flush();
}

int SDL_UpdateWindowSurface(SDL_Window* w) {
  NEXT(SDL_UpdateWindowSurface);
  int result;
  TIMED(presentSeconds, result = next(w));
  ++frames;
  Flush();
  return result;
}
