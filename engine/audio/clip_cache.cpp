/*
 * Turns a set of audio clips into one byte string and back. SerializeClipCache writes a tag,
 * format number, byte-order mark, key, clips and layout numbers, then a checksum over all of them;
 * ParseClipCache reads the fields in the same order, so a change to one needs the matching change
 * in the other. Lengths read from the bytes are bounded before they size an allocation, and a
 * refusal comes back as an empty optional instead of an exception.
 */
#include "engine/audio/clip_cache.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

constexpr char kMagic[4] = {'R', 'C', 'L', 'P'};
// The parser refuses any other number, so raising it retires files written in an earlier layout.
constexpr uint32_t kFormat = 1;
// Numbers are stored in the machine's own byte order; read on a machine of the opposite order this
// becomes 0x04030201 and is refused.
constexpr uint32_t kEndianMark = 0x01020304;
constexpr uint32_t kMaxNameLength = 4096;

// A 64-bit multiply-xor hash over 8-byte words: cheap enough for megabytes of
// samples at every start, and any changed byte changes it.
uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    // A multiply carries changes only towards the high bits; this folds them back into the low
    // ones.
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ uint8_t(bytes[i])) * 0x100000001b3ull;
  return h;
}

void PutU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool Take(void* to, size_t n) {
    // at_ stays within the size, so this subtraction cannot wrap. A refused read leaves the cursor
    // and `to` as they were.
    if (n > bytes_.size() - at_) return false;
    if (n == 0) return true;  // `to` may be the null data of an empty vector
    std::memcpy(to, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool U32(uint32_t& v) { return Take(&v, 4); }
  size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

std::string SerializeClipCache(std::string_view key, const ClipCacheContents& contents) {
  std::string out(kMagic, 4);
  PutU32(out, kFormat);
  PutU32(out, kEndianMark);
  PutU32(out, uint32_t(key.size()));
  out.append(key);
  PutU32(out, uint32_t(contents.clips.size()));
  for (const AudioClipPtr& clip : contents.clips) {
    PutU32(out, uint32_t(clip->name().size()));
    out.append(clip->name());
    PutU32(out, uint32_t(clip->sampleCount()));
    if (!clip->empty())
      out.append(reinterpret_cast<const char*>(clip->samples().data()), clip->samples().size() * sizeof(float));
  }
  PutU32(out, uint32_t(contents.layout.size()));
  for (uint32_t v : contents.layout) PutU32(out, v);
  uint64_t sum = Checksum(out);
  out.append(reinterpret_cast<const char*>(&sum), 8);
  return out;
}

std::optional<ClipCacheContents> ParseClipCache(std::string_view bytes, std::string_view key, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<ClipCacheContents> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // Tag, four 32-bit numbers and checksum make 28 bytes; this also keeps the subtraction for
  // `body` from wrapping.
  if (bytes.size() < 4 + 4 * 4 + 8) return refuse("too short");
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) return refuse("not a clip cache");
  std::string_view body = bytes.substr(0, bytes.size() - 8);
  uint64_t sum;
  std::memcpy(&sum, bytes.data() + body.size(), 8);
  Cursor in(body.substr(4));
  uint32_t format = 0, endian = 0, keyLength = 0;
  if (!in.U32(format) || format != kFormat) return refuse("another format");
  if (!in.U32(endian) || endian != kEndianMark) return refuse("another byte order");
  // Comparing lengths first keeps a damaged length from sizing the string below.
  if (!in.U32(keyLength) || keyLength != key.size()) return refuse("made by another build");
  std::string stored(keyLength, '\0');
  if (!in.Take(stored.data(), keyLength) || stored != key) return refuse("made by another build");
  // Comes after the header checks so that another format, byte order or key is reported as such.
  if (Checksum(body) != sum) return refuse("checksum mismatch");

  ClipCacheContents contents;
  uint32_t clipCount = 0;
  // A clip takes at least 8 bytes, its two lengths: with 80 bytes left, a count above 10 is
  // refused before the reserve.
  if (!in.U32(clipCount) || clipCount > in.left() / 8) return refuse("bad clip count");
  contents.clips.reserve(clipCount);
  for (uint32_t i = 0; i < clipCount; ++i) {
    uint32_t nameLength = 0, sampleCount = 0;
    if (!in.U32(nameLength) || nameLength > kMaxNameLength) return refuse("bad clip name");
    std::string name(nameLength, '\0');
    if (!in.Take(name.data(), nameLength) || !in.U32(sampleCount)) return refuse("truncated");
    // This bounds the vector and guarantees that the Take below succeeds, so its result is
    // ignored.
    if (sampleCount > in.left() / sizeof(float)) return refuse("truncated");
    std::vector<float> samples(sampleCount);
    in.Take(samples.data(), size_t(sampleCount) * sizeof(float));
    contents.clips.push_back(std::make_shared<const AudioClip>(std::move(name), std::move(samples)));
  }
  uint32_t layoutCount = 0;
  // The layout must fill the rest exactly: a count of 3 needs 12 bytes, and 13 pass the division
  // but fail the remainder.
  if (!in.U32(layoutCount) || layoutCount != in.left() / 4 || in.left() % 4 != 0) return refuse("bad layout size");
  contents.layout.resize(layoutCount);
  in.Take(contents.layout.data(), size_t(layoutCount) * 4);
  return contents;
}

std::string ProgramBuildKey() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Linux's link to the running executable. The path goes into the key too, so a copy elsewhere
  // gets a different key.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  auto size = fs::file_size(exe, ec);
  if (ec) return {};
  auto time = fs::last_write_time(exe, ec);
  if (ec) return {};
  return exe.string() + ":" + std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}

}  // namespace eng
