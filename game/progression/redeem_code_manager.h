#pragma once
// The current redeem code from the game's own redeem-code service, fetched
// once per run after the connectivity probe. One per run: the first copy wins
// and survives scene loads.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class RedeemCodeManager : public eng::Component {
 public:
  static inline eng::Ref<RedeemCodeManager> Instance;

  std::string _url;
  std::string probeUrl;
  std::string _timeData;     ///< The last answer that held a code.
  std::string _currentCode;  ///< Empty until a code is fetched.
  std::string _currentBonus;
  int x = 0;  ///< The last bonus that parsed, 0 before any.

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Sends the probe to `uri`; any answer starts getCode.
  void GetRequest(const std::string& uri);
  /// Fetches the current code. An answer whose status is not 200, or whose
  /// code is not ASCII letters and digits, holds no code and changes nothing.
  void getCode();
  const std::string& getCurrentCode() const { return _currentCode; }
  /// The bonus as a number (surrounding spaces allowed); the last good value
  /// when it does not read.
  int getCurrentBonus();
  /// The bonus when it is one the game pays: 1 up to the cap.
  std::optional<int> PayableBonus() const;
  /// Asks the service whether it is still there (a redeem must not judge a
  /// code against it once it has gone); `done` gets whether it answered. The
  /// code fetched at the start stays the one checked.
  void CheckReachable(std::function<void(bool answered)> done);
};
