/*
 * Scans the records in order, so with duplicate keys the first wins.
 */
#include "game/screens/info_start.h"

float InfoStart::_getInfo(std::string_view key) {
  for (const InfoStart_& record : infoStarts) {
    if (record.key == key) {
      temp = record.angle;
      break;
    }
  }
  return temp;
}
