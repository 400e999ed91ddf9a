#pragma once
// The progress fields named by text (`puzzle<N>`, `puzzlein<N>`, `i<K>_hit`,
// `i<K>_hit<M>`, `door<N>`, `Hintseen<K>`, `mHintseen<K>`, `timeCount`). They
// live here only, and set() writes the field and the save record together,
// so no change can miss the record.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace level_runtime {

class LevelSave;

// Far above any step, flag or count of seconds that play reaches, and far
// below the 64-bit edge, so the clock's count can never overflow.
inline constexpr std::int64_t kMaxProgressValue = std::int64_t{1} << 53;

class Progress {
 public:
  // The keys every level knows, plus a level's further keys.
  explicit Progress(LevelSave& save, const std::vector<std::string>& extraKeys = {});

  static const std::vector<std::string>& baseKeys();
  const std::vector<std::string>& keys() const { return keys_; }
  bool known(std::string_view name) const { return values_.count(std::string(name)) > 0; }

  // 0 for a name no level knows.
  std::int64_t get(std::string_view name) const;
  std::int64_t operator[](std::string_view name) const { return get(name); }
  // The field and its save key at once. A name outside the families is
  // refused (logged): it would be lost at the next restore.
  bool set(std::string_view name, std::int64_t value);

  // `resets`: every field 0; the record is not touched.
  void resets();
  // `sharedfun`: every field from the key of its name; a missing key gives
  // 0, and so does a value that is no number or out of range (logged).
  void sharedfun();
  // The keys the record holds that sharedfun would read as 0 for what they
  // hold (each logged).
  std::vector<std::string> unusable() const;

 private:
  // A count with a fraction is refused, not cut: the cut value would be
  // written back over what was stored.
  bool readKey(const std::string& key, std::int64_t& field) const;

  LevelSave& save_;
  std::vector<std::string> keys_;
  std::map<std::string, std::int64_t, std::less<>> values_;
};

}  // namespace level_runtime
