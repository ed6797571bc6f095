/*
 * Answers reads from two maps, the saved entries and the pending writes laid over them. Setters
 * and deletions change only the pending map and advance the revision. A save passes that map to
 * the derived class's commit() and merges it into the saved entries once commit() has returned.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/Error.h"
#include "platform/log/Excerpt.h"
#include "platform/log/Log.h"

namespace platform {

const StoreValue* BufferedStore::find(const std::string& key) const {
  // A pending deletion has to end the search with null here; going on to saved_ would bring the
  // deleted key back until the next save.
  if (auto p = pending_.find(key); p != pending_.end()) return p->second ? &*p->second : nullptr;
  auto s = saved_.find(key);
  return s == saved_.end() ? nullptr : &s->second;
}

bool BufferedStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

std::int64_t BufferedStore::getInt(const std::string& key, std::int64_t def) const {
  const StoreValue* value = find(key);
  if (!value) return def;
  if (const std::int64_t* number = std::get_if<std::int64_t>(value)) return *number;
  debugLog("Key-value store: \"" + excerpt(key) + "\" holds text where a whole number belongs; using " +
           std::to_string(def));
  return def;
}

std::string BufferedStore::getString(const std::string& key, std::string def) const {
  const StoreValue* value = find(key);
  if (!value) return def;
  if (const std::string* text = std::get_if<std::string>(value)) return *text;
  debugLog("Key-value store: \"" + excerpt(key) + "\" holds a number where text belongs; using \"" + excerpt(def) +
           "\"");
  return def;
}

void BufferedStore::setInt(const std::string& key, std::int64_t value) {
  pending_[key] = StoreValue(value);
  ++revision_;
}

void BufferedStore::setString(const std::string& key, std::string value) {
  pending_[key] = StoreValue(std::move(value));
  ++revision_;
}

void BufferedStore::deleteKey(const std::string& key) {
  // The key stays in pending_ without a value, so that commit() learns of the deletion.
  pending_[key] = std::nullopt;
  ++revision_;
}

bool BufferedStore::save() {
  try {
    // Called even with nothing pending. Only a PlatformError becomes false; any other exception
    // passes through, with pending_ still whole.
    commit(pending_);
  } catch (const PlatformError& e) {
    // Said once for a run of failed saves: the engine tries again every few seconds.
    if (!saveFailing_)
      warningLog(std::string("Saving failed; the changes are kept and saved again with the next save: ") + e.what());
    saveFailing_ = true;
    return false;
  }
  if (saveFailing_) warningLog("Saving works again; the kept changes are saved");
  saveFailing_ = false;
  // Saved {a: 1, b: 2} with pending {a: 5, b: deleted} becomes {a: 5}. Reads give the same answers
  // before and after, so the revision stays put.
  for (auto& [key, value] : pending_) {
    if (value) {
      saved_.insert_or_assign(key, std::move(*value));
    } else {
      saved_.erase(key);
    }
  }
  pending_.clear();
  return true;
}

StoreEntries BufferedStore::entries() const {
  StoreEntries all = saved_;
  for (const auto& [key, value] : pending_) {
    if (value) {
      all.insert_or_assign(key, *value);
    } else {
      all.erase(key);
    }
  }
  return all;
}

}  // namespace platform
