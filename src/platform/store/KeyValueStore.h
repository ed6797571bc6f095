#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// A stored value: the store keeps integers and strings apart.
using StoreValue = std::variant<int, std::string>;
using StoreEntries = std::map<std::string, StoreValue>;

// The persistent key-value store. Writes wait in memory until save(), which commits them
// all at once: a crash loses the writes since the last save and nothing else.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool hasKey(const std::string& key) const = 0;                             // any value, int or string
  virtual int getInt(const std::string& key, int def) const = 0;                     // def when absent or a string
  virtual std::string getString(const std::string& key, std::string def) const = 0;  // def when absent or an int
  virtual void setInt(const std::string& key, int value) = 0;                        // pending until save()
  virtual void setString(const std::string& key, std::string value) = 0;             // pending until save()
  virtual void deleteKey(const std::string& key) = 0;                                // pending until save()
  virtual void save() = 0;                                                           // commits every pending write
  virtual StoreEntries entries() const = 0;                                          // every key as reads see it
};

// The shared part of the stores: reads see the saved entries overlaid with the pending
// writes; save() hands the pending writes to commit() and keeps them only if it succeeds.
class BufferedStore : public KeyValueStore {
 public:
  // A pending write: the new value, or nullopt for a deletion.
  using Changes = std::map<std::string, std::optional<StoreValue>>;

  bool hasKey(const std::string& key) const override;
  int getInt(const std::string& key, int def) const override;
  std::string getString(const std::string& key, std::string def) const override;
  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, std::string value) override;
  void deleteKey(const std::string& key) override;
  void save() override;
  StoreEntries entries() const override;

  const StoreEntries& savedEntries() const { return saved_; }  // what a crash now would keep
  const Changes& pendingWrites() const { return pending_; }    // what the next save() would write
  bool hasPendingWrites() const { return !pending_.empty(); }  // a save would write something

 protected:
  explicit BufferedStore(StoreEntries saved = {}) : saved_(std::move(saved)) {}
  // Writes the changes (maybe none) durably in one step, or throws PlatformError and writes nothing.
  virtual void commit(const Changes& changes) = 0;

 private:
  const StoreValue* find(const std::string& key) const;

  StoreEntries saved_;
  Changes pending_;
};

}  // namespace platform
