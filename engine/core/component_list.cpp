/*
 * Keeps entries sorted by object serial, then component serial, so adding, removing and looking up
 * share one binary search. While a pass runs, removal only marks an entry dead; dead entries are
 * erased together once the last pass ends.
 */
#include "engine/core/component_list.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {

std::size_t ComponentList::LowerBound(long objectSerial, long serial) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(objectSerial, serial),
                             [](const Entry& e, const std::pair<long, long>& key) {
                               return e.objectSerial != key.first ? e.objectSerial < key.first : e.serial < key.second;
                             });
  return std::size_t(it - entries_.begin());
}

void ComponentList::Add(Component& component) {
  long objectSerial = component.gameObject().serial(), serial = component.serial();
  std::size_t at = LowerBound(objectSerial, serial);
  if (at < entries_.size() && entries_[at].component == &component) {
    // A component removed during a running pass still has its dead entry here; reviving it avoids
    // a duplicate.
    if (!entries_[at].live) {
      entries_[at].live = true;
      --removed_;
    }
    return;
  }
  // With a pass at index 2, an insert at 1 or 2 moves it to 3, so the current component is not
  // called twice; an insert at 3 is still reached.
  entries_.insert(entries_.begin() + std::ptrdiff_t(at), Entry{objectSerial, serial, &component, true});
  // A pass standing at or past the new entry has gone by its place.
  for (std::size_t& cursor : cursors_)
    if (at <= cursor) ++cursor;
}

void ComponentList::Remove(Component& component) {
  std::size_t at = LowerBound(component.gameObject().serial(), component.serial());
  if (at >= entries_.size() || entries_[at].component != &component || !entries_[at].live) return;
  if (!cursors_.empty()) {
    entries_[at].live = false;  // the passes' positions stay valid
    ++removed_;
    return;
  }
  entries_.erase(entries_.begin() + std::ptrdiff_t(at));
}

bool ComponentList::Contains(const Component& component) const {
  std::size_t at = LowerBound(component.gameObject().serial(), component.serial());
  return at < entries_.size() && entries_[at].component == &component && entries_[at].live;
}

void ComponentList::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  removed_ = 0;
}

}  // namespace eng
