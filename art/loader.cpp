/*
 * Turns the bytes of a package into a symbol library, or into a numbered error at the first check
 * that fails. Both public overloads lead to load(), which unpacks the archive, checks the entries,
 * parses the manifest, checks how symbols refer to each other and only then moves everything into
 * the library. The order matters: the graph walk looks up symbols without testing for absence, so
 * unknown names have to be refused before it. Standard exceptions are turned into errors in the
 * public functions.
 */
#include "art/loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "art/manifest.h"
#include "art/zip_io.h"

namespace art {

namespace {

using platform::Bytes;
using platform::Symbol;

LoadResult failed(int number, std::string message) {
  LoadResult r;
  r.error = LoadError{number, std::move(message)};
  return r;
}

// Judges the name as text, one segment at a time. "pictures/" passes, because an empty last
// segment is just a folder's trailing slash, while "a//b", "./a" and "a/../b" are refused.
bool entryNameLeaves(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return true;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == ':') return true;
  size_t start = 0;
  // With <= the empty segment after a trailing slash is visited too; the last segment then puts
  // start at size + 1, which ends the loop.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    bool last = end == name.size();
    if ((seg.empty() && !last) || seg == "." || seg == "..") return true;
    start = end + 1;
  }
  return false;
}

// Data too short for the magic is a mismatch, so nothing past its end is read. The offset is for
// WAV files, where "WAVE" follows the four bytes of "RIFF" and a four-byte size.
bool startsWith(const Bytes& b, std::string_view magic, size_t at = 0) {
  if (b.size() < at + magic.size()) return false;
  for (size_t i = 0; i < magic.size(); ++i)
    if (b[at + i] != static_cast<unsigned char>(magic[i])) return false;
  return true;
}

using ByName = std::unordered_map<std::string_view, const Symbol*>;

// Longest chain of parts inside parts, and how many parts one instance could
// build over all its frames; a package could otherwise ask for 2^64 of them.
// `order` is every symbol once, by class name, so that of several faults the
// same one is named every time.
std::optional<LoadError> checkGraph(const ByName& byName, const std::vector<const Symbol*>& order,
                                    const Limits& limits) {
  // Active symbols are those on the current stack, so meeting one again means a cycle. Done
  // symbols have their final numbers and are not walked again, however many symbols place them.
  enum class Mark { None, Active, Done };
  struct Info {
    Mark mark = Mark::None;
    int depth = 0;
    std::uint64_t parts = 0;
  };
  std::unordered_map<const Symbol*, Info> info;
  info.reserve(order.size());
  for (const Symbol* start : order) {
    if (info[start].mark == Mark::Done) continue;
    // Iterative depth-first walk: the stack holds (symbol, next placement).
    std::vector<std::pair<const Symbol*, size_t>> stack{{start, 0}};
    info[start].mark = Mark::Active;
    while (!stack.empty()) {
      auto& [sym, next] = stack.back();
      if (next < sym->placements.size()) {
        const Symbol* child = byName.find(sym->placements[next++].symbol)->second;
        Info& ci = info[child];
        if (ci.mark == Mark::Active)
          return LoadError{kCyclicPlacement, "symbol " + child->className + " places itself (through " +
                                                 sym->className + ")"};
        if (ci.mark == Mark::None) {
          ci.mark = Mark::Active;
          // push_back may move the stack's elements and leave sym and next dangling, so the loop
          // goes straight round to fetch them again.
          stack.push_back({child, 0});
        }
        continue;
      }
      // Reached once every child is Done, so their depths and part counts are final.
      Info& si = info[sym];
      std::uint64_t parts = 0;
      int depth = 0;
      for (const auto& p : sym->placements) {
        const Info& ci = info[byName.find(p.symbol)->second];
        // A placement counts itself and all inside it: a symbol placing two leaves has 2 parts,
        // and one placing that symbol twice has 6. The sum is held at one above the limit, which
        // still fails the test below but cannot wrap round.
        parts = std::min<std::uint64_t>(parts + 1 + ci.parts, limits.instanceParts + 1);
        depth = std::max(depth, ci.depth + 1);
      }
      si.parts = parts;
      si.depth = depth;
      si.mark = Mark::Done;
      if (depth > limits.nestingDepth)
        return LoadError{kBadSymbol, "symbol " + sym->className + " nests parts " + std::to_string(depth) +
                                         " deep, limit " + std::to_string(limits.nestingDepth)};
      if (parts > limits.instanceParts)
        return LoadError{kTooBig, "symbol " + sym->className + " would build more than " +
                                      std::to_string(limits.instanceParts) + " parts"};
      stack.pop_back();
    }
  }
  return std::nullopt;
}

LoadResult load(std::span<const std::uint8_t> bytes, const Limits& limits) {
  std::vector<ZipEntry> entries;
  if (auto err = readZip(bytes, limits, entries)) return failed(err->number, err->message);

  // Points into entries, which must not be resized while this is in use. The manifest's data stays
  // there, whereas pictures and sounds are moved out.
  const ZipEntry* manifestEntry = nullptr;
  std::map<std::string, Bytes, std::less<>> pictures, sounds;
  for (auto& e : entries) {
    if (entryNameLeaves(e.name))
      return failed(kBadEntryName, "entry name \"" + e.name.substr(0, 64) + "\" leaves the package");
    if (e.name == kManifestEntry) {
      manifestEntry = &e;
      continue;
    }
    if (e.name == "pictures/" || e.name == "sounds/") continue;
    auto slash = e.name.find('/');
    auto dot = e.name.rfind('.');
    // "pictures/door.png" splits into folder "pictures", stem "door" and extension ".png". The
    // folder ends at the first slash, so a deeper path leaves a slash in the stem, which a plain
    // name may not have.
    std::string folder = slash == std::string::npos ? "" : e.name.substr(0, slash);
    std::string stem = slash == std::string::npos || dot == std::string::npos || dot < slash
                           ? ""
                           : e.name.substr(slash + 1, dot - slash - 1);
    std::string ext = dot == std::string::npos ? "" : e.name.substr(dot);
    bool isPicture = folder == "pictures" && ext == ".png";
    bool isSound = folder == "sounds" && (ext == ".wav" || ext == ".ogg");
    if ((!isPicture && !isSound) || !isPlainName(stem, limits.nameLength))
      return failed(kBadEntryName, "entry \"" + e.name.substr(0, 64) + "\" is not part of the package format");
    if (isPicture) {
      // Read from the header before anything is decoded: the size is what a
      // picture bomb lies about.
      std::string why;
      auto header = platform::readPngHeader(e.data, &why);
      if (header) why = platform::pictureSizeProblem(*header, limits.pictures);
      if (!why.empty()) return failed(kBadResource, "picture " + stem + ": " + why);
    }
    if (isSound && ext == ".wav" && !(startsWith(e.data, "RIFF") && startsWith(e.data, "WAVE", 8)))
      return failed(kBadResource, "sound " + stem + " is not a WAV file");
    if (isSound && ext == ".ogg" && !startsWith(e.data, "OggS"))
      return failed(kBadResource, "sound " + stem + " is not an Ogg file");
    auto& table = isPicture ? pictures : sounds;
    // The key is the stem without its extension, so door.wav and door.ogg in one package count as
    // the same sound twice.
    if (!table.emplace(stem, std::move(e.data)).second)
      return failed(kBadResource, std::string(isPicture ? "picture " : "sound ") + stem + " is in the package twice");
  }
  if (!manifestEntry) return failed(kNotAPackage, "not a package: no manifest.json");

  Manifest manifest;
  std::string_view text(reinterpret_cast<const char*>(manifestEntry->data.data()), manifestEntry->data.size());
  if (auto err = parseManifest(text, limits, manifest)) return failed(err->number, err->message);

  // Keyed by views of the class names: the symbols stay where they are until
  // the library takes them.
  ByName byName;
  byName.reserve(manifest.symbols.size());
  for (const auto& s : manifest.symbols) {
    if (!byName.emplace(s.className, &s).second) return failed(kBadSymbol, "symbol " + s.className + " is defined twice");
    if (!s.look.picture.empty() && !pictures.count(s.look.picture))
      return failed(kBadResource, "symbol " + s.className + " shows picture " + s.look.picture +
                                      ", which the package lacks");
  }
  // A separate pass over the finished map, because a symbol may place one that is defined later in
  // the manifest.
  for (const auto& s : manifest.symbols)
    for (const auto& p : s.placements)
      if (!byName.count(p.symbol))
        return failed(kUnknownSymbol, "symbol " + s.className + " places unknown symbol " + p.symbol +
                                          (p.name.empty() ? "" : " as " + p.name));
  // A package may name no root; one that is named has to exist.
  if (!manifest.root.empty() && !byName.count(manifest.root))
    return failed(kUnknownSymbol, "the package's root " + manifest.root + " is not one of its symbols");
  std::vector<const Symbol*> order;
  order.reserve(byName.size());
  for (const auto& [name, sym] : byName) order.push_back(sym);
  std::sort(order.begin(), order.end(), [](const Symbol* a, const Symbol* b) { return a->className < b->className; });
  if (auto err = checkGraph(byName, order, limits)) return failed(err->number, err->message);

  auto lib = std::make_shared<platform::SymbolLibrary>();
  // The symbols are moved away here, so byName and order, which refer into them, must not be used
  // from this point on.
  for (auto& s : manifest.symbols) lib->add(std::move(s));
  auto problems = lib->link();
  if (!problems.empty()) return failed(kCyclicPlacement, problems.front());
  for (auto& [k, v] : pictures) lib->addPicture(k, std::move(v));
  for (auto& [k, v] : sounds) lib->addSound(k, std::move(v));

  LoadResult r;
  r.library = std::move(lib);
  r.name = std::move(manifest.name);
  r.root = std::move(manifest.root);
  return r;
}

}  // namespace

LoadResult loadPackage(std::span<const std::uint8_t> bytes, const Limits& limits) {
  try {
    return load(bytes, limits);
  } catch (const std::bad_alloc&) {
    // bad_alloc is itself a std::exception, so its handler has to stand before the general one to
    // be reached.
    return failed(kTooBig, "package needs too much memory");
  } catch (const std::exception& e) {
    return failed(kNotAPackage, std::string("package could not be read: ") + e.what());
  }
}

LoadResult loadPackage(const std::filesystem::path& file, const Limits& limits) {
  try {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return failed(kFileNotReadable, "cannot read " + file.string() + ": " + ec.message());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > limits.archiveBytes)
      return failed(kTooBig, file.string() + " is " + std::to_string(size) + " bytes, limit " +
                                 std::to_string(limits.archiveBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) return failed(kFileNotReadable, "cannot open " + file.string());
    Bytes data(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Catches a file that became shorter after its size was taken; parsing the rest of the buffer
    // as zeros would give a misleading error.
    if (in.gcount() != static_cast<std::streamsize>(data.size()))
      return failed(kFileNotReadable, "cannot read all of " + file.string());
    return loadPackage(std::span<const std::uint8_t>(data), limits);
  } catch (const std::exception& e) {
    // The byte overload handles the exceptions of parsing itself, so this is mostly for the file
    // reading, such as no memory for the buffer.
    return failed(kFileNotReadable, "cannot read " + file.string() + ": " + e.what());
  }
}

}  // namespace art
