#include "platform/store/KeyValueStore.h"

namespace platform {

const StoreValue* BufferedStore::find(const std::string& key) const {
  if (auto p = pending_.find(key); p != pending_.end()) return p->second ? &*p->second : nullptr;
  auto s = saved_.find(key);
  return s == saved_.end() ? nullptr : &s->second;
}

bool BufferedStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

int BufferedStore::getInt(const std::string& key, int def) const {
  const StoreValue* value = find(key);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  return number ? *number : def;
}

std::string BufferedStore::getString(const std::string& key, std::string def) const {
  const StoreValue* value = find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : def;
}

void BufferedStore::setInt(const std::string& key, int value) { pending_[key] = StoreValue(value); }

void BufferedStore::setString(const std::string& key, std::string value) {
  pending_[key] = StoreValue(std::move(value));
}

void BufferedStore::deleteKey(const std::string& key) { pending_[key] = std::nullopt; }

void BufferedStore::save() {
  commit(pending_);
  for (auto& [key, value] : pending_) {
    if (value) {
      saved_.insert_or_assign(key, std::move(*value));
    } else {
      saved_.erase(key);
    }
  }
  pending_.clear();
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
