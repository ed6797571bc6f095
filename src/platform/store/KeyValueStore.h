#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// A stored value: the store keeps 64-bit integers and strings apart.
using StoreValue = std::variant<std::int64_t, std::string>;
using StoreEntries = std::map<std::string, StoreValue>;

// The persistent key-value store. Writes wait in memory until save(), which commits them
// all at once: a crash loses the writes since the last save and nothing else. A save
// that cannot be written (locked, read-only, disk full) is logged and its writes stay
// in memory, so reads still see them and the next save tries them again. A save never
// waits long for a lock: it fails at once and the engine tries again a little later.
// A save outlives the process at once; makeDurable() (when the app goes to the background
// and at exit) makes the saves so far outlive a power cut too.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool hasKey(const std::string& key) const = 0;  // any value, int or string
  // def when absent; a string where a number is asked for (or the reverse) is logged and counts as absent
  virtual std::int64_t getInt(const std::string& key, std::int64_t def) const = 0;
  virtual std::string getString(const std::string& key, std::string def) const = 0;
  virtual void setInt(const std::string& key, std::int64_t value) = 0;    // pending until save()
  virtual void setString(const std::string& key, std::string value) = 0;  // pending until save()
  virtual void deleteKey(const std::string& key) = 0;                     // pending until save()
  virtual bool save() = 0;  // commits every pending write; false when it could not
  // Syncs the saves so far to the disk (it may take a disk's flush time); false when it could not.
  virtual bool makeDurable() = 0;
  virtual bool saveFailing() const = 0;        // the last save could not be written
  virtual bool writable() const = 0;           // false: opened for reading only (or not at all); no save can succeed
  virtual std::string setAsideAs() const = 0;  // the name an unreadable store was kept under at start, or ""
  virtual StoreEntries entries() const = 0;    // every key as reads see it
  // Changes with every write: what a screen shows of the store needs looking at again only
  // when this moved since it last looked.
  virtual std::uint64_t revision() const = 0;
};

// The shared part of the stores: reads see the saved entries overlaid with the pending
// writes; save() hands the pending writes to commit() and keeps them only if it succeeds.
class BufferedStore : public KeyValueStore {
 public:
  // A pending write: the new value, or nullopt for a deletion.
  using Changes = std::map<std::string, std::optional<StoreValue>>;

  bool hasKey(const std::string& key) const override;
  std::int64_t getInt(const std::string& key, std::int64_t def) const override;
  std::string getString(const std::string& key, std::string def) const override;
  void setInt(const std::string& key, std::int64_t value) override;
  void setString(const std::string& key, std::string value) override;
  void deleteKey(const std::string& key) override;
  bool save() override;
  bool makeDurable() override { return true; }  // a store whose commits are durable already
  bool saveFailing() const override { return saveFailing_; }
  bool writable() const override { return writable_; }
  std::string setAsideAs() const override { return setAsideAs_; }
  StoreEntries entries() const override;
  std::uint64_t revision() const override { return revision_; }

  const StoreEntries& savedEntries() const { return saved_; }  // what a crash now would keep
  const Changes& pendingWrites() const { return pending_; }    // what the next save() would write
  bool hasPendingWrites() const { return !pending_.empty(); }  // a save would write something

 protected:
  explicit BufferedStore(StoreEntries saved = {}) : saved_(std::move(saved)) {}
  void markReadOnly() { writable_ = false; }                                  // every commit will fail
  void markSetAside(std::string keptAs) { setAsideAs_ = std::move(keptAs); }  // the file found at start was unreadable
  // Writes the changes (maybe none) durably in one step, or throws PlatformError and writes nothing.
  virtual void commit(const Changes& changes) = 0;

 private:
  const StoreValue* find(const std::string& key) const;

  StoreEntries saved_;
  Changes pending_;
  std::uint64_t revision_ = 0;
  bool saveFailing_ = false;
  bool writable_ = true;
  std::string setAsideAs_;
};

}  // namespace platform
