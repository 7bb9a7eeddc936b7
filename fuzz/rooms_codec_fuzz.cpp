// The rooms codec on any datagram: decoding never reads past the bytes, and
// whatever decodes encodes back to the very same bytes, so the server and
// the client agree on what a packet said.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/net/rooms_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::optional<eng::rooms::Message> message = eng::rooms::Decode(bytes);
  if (!message) return 0;
  if (eng::rooms::MessageType(*message) != bytes[0]) std::abort();
  (void)eng::rooms::MessageName(bytes[0]);
  std::vector<uint8_t> again = eng::rooms::Encode(*message);
  if (again.size() != size || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
  return 0;
}
