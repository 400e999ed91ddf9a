/*
 * Holds a symbol library up against a contract and lists what it lacks, one line of text per
 * problem. A contract is one of the two built in, or comes from JSON text, alone or laid over a
 * built-in one. validate resolves clips from the top symbol and hands their parts to checkParts,
 * which follows each path with walk and then looks at the kind and frame count of the symbol it
 * reached. Parsing stops at its first error; checking carries on to the end.
 */
#include "art/validator.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "art/languages.h"
#include "art/manifest.h"

namespace art {

using platform::Symbol;

// Lists are appended without removing duplicates, so something both contracts ask for is checked
// twice, and reported twice if missing.
void Contract::extend(const Contract& o) {
  if (!o.root.empty()) root = o.root;
  labels.insert(labels.end(), o.labels.begin(), o.labels.end());
  frames.insert(frames.end(), o.frames.begin(), o.frames.end());
  symbols.insert(symbols.end(), o.symbols.begin(), o.symbols.end());
  sounds.insert(sounds.end(), o.sounds.begin(), o.sounds.end());
}

namespace {

// A frame given as a label, a number or "last"; 0 when the symbol has no
// such frame.
int frameOf(const Symbol& s, std::string_view frame) {
  if (frame == "last") return s.frameCount;
  int n = 0;
  auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), n);
  // Text that reads as an int from end to end is a frame number and never a label: with five
  // frames "3" gives 3 and "9" gives 0, while "3b" is looked up as a label.
  if (ec == std::errc() && end == frame.data() + frame.size()) return n >= 1 && n <= s.frameCount ? n : 0;
  return s.frameOfLabel(frame);
}

// Either symbol is set and problem is empty, or symbol is null and problem says why; callers test
// symbol.
struct Found {
  const Symbol* symbol = nullptr;
  std::string problem;  // why it was not found
};

// Walks a path of instance names from `from` shown on `frame`; each further
// segment is looked for on its part's frame 1 unless it says "@frame".
Found walk(const platform::SymbolLibrary& lib, const Symbol& from, int frame, std::string_view path) {
  // An empty path skips the loop and yields `from` itself, which is how a contract names the root
  // clip.
  const Symbol* at = &from;
  std::string walked = from.className;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view seg = path.substr(start, end - start);
    std::string_view name = seg.substr(0, seg.find('@'));
    const platform::Placement* hit = nullptr;
    // The same name may be placed more than once, so a placement counts only when its range, both
    // ends included, holds the frame; of several that do, the first in the list wins.
    for (const auto& p : at->placements)
      if (p.name == name && p.first <= frame && frame <= p.last) {
        hit = &p;
        break;
      }
    if (!hit) return {nullptr, "no part " + std::string(name) + " on frame " + std::to_string(frame) + " of " + walked};
    const Symbol* next = lib.find(hit->symbol);
    if (!next) return {nullptr, walked + "/" + std::string(name) + " is of unknown symbol " + hit->symbol};
    walked.append("/").append(name);
    // From here frame refers to the symbol just reached, not to its parent. In
    // "infrm_btn@2/inform1" infrm_btn is sought on the caller's frame, then inform1 on frame 2 of
    // infrm_btn. On a last segment the "@frame" is only checked to exist, since the symbol alone
    // is returned.
    frame = 1;
    if (auto atPos = seg.find('@'); atPos != std::string_view::npos) {
      std::string_view want = seg.substr(atPos + 1);
      frame = frameOf(*next, want);
      if (!frame) return {nullptr, walked + " has no frame " + std::string(want)};
    }
    at = next;
    start = end + 1;
  }
  return {at, {}};
}

std::string kindProblem(const Symbol& s, PartRequirement::Kind kind) {
  switch (kind) {
    case PartRequirement::Kind::Clip:
      return s.kind == Symbol::Kind::Clip ? "" : "is not a clip";
    case PartRequirement::Kind::Text:
      return s.kind == Symbol::Kind::Text ? "" : "is not a text field";
    case PartRequirement::Kind::Language: {
      if (s.kind != Symbol::Kind::Clip) return "is not a per-language clip";
      std::string missing;
      for (auto lang : kLanguages)
        if (!s.frameOfLabel(lang)) missing += (missing.empty() ? "" : ", ") + std::string(lang);
      return missing.empty() ? "" : "is a per-language clip without the labels " + missing;
    }
    default:
      return "";
  }
}

// Adds at most one line per requirement: a part of the wrong kind is not measured against
// minFrames as well, and a missing one does not stop those after it.
void checkParts(const platform::SymbolLibrary& lib, const Symbol& s, int frame, const std::string& where,
                const std::vector<PartRequirement>& parts, std::vector<std::string>& out) {
  for (const auto& req : parts) {
    Found f = walk(lib, s, frame, req.path);
    if (!f.symbol) {
      out.push_back(where + ": missing part " + req.path + " (" + f.problem + ")");
      continue;
    }
    if (auto why = kindProblem(*f.symbol, req.kind); !why.empty())
      out.push_back(where + ": part " + req.path + " " + why);
    else if (f.symbol->frameCount < req.minFrames)
      out.push_back(where + ": part " + req.path + " has " + std::to_string(f.symbol->frameCount) +
                    " frames, it needs " + std::to_string(req.minFrames));
  }
}

}  // namespace

std::vector<std::string> validate(const platform::SymbolLibrary& lib, const Contract& c) {
  std::vector<std::string> out;
  // A contract without a root is fine as long as it asks only for symbols and sounds; clipAt
  // complains once a label or frame requirement needs the root.
  const Symbol* root = c.root.empty() ? nullptr : lib.find(c.root);
  if (!c.root.empty() && !root) out.push_back("missing top symbol " + c.root);

  // The clip a requirement is about: a path from the root, on frame 1.
  auto clipAt = [&](const std::string& path, const std::string& what) -> const Symbol* {
    // A root that was named but not found has already been reported above, so its clips are passed
    // over in silence instead of adding a line each.
    if (!root) {
      if (c.root.empty()) out.push_back(what + ": the contract names no top symbol");
      return nullptr;
    }
    Found f = walk(lib, *root, 1, path);
    if (!f.symbol) out.push_back(what + ": missing clip " + (path.empty() ? c.root : path) + " (" + f.problem + ")");
    return f.symbol;
  };

  for (const auto& req : c.labels) {
    const Symbol* s = clipAt(req.clip, "labels");
    if (!s) continue;
    for (const auto& l : req.labels)
      if (!s->frameOfLabel(l)) out.push_back((req.clip.empty() ? c.root : req.clip) + ": missing label \"" + l + "\"");
  }
  for (const auto& req : c.frames) {
    std::string clipName = req.clip.empty() ? c.root : req.clip;
    const Symbol* s = clipAt(req.clip, "frame " + req.frame);
    if (!s) continue;
    // Zero means no such frame, as frames count from 1; the parts are skipped then, for there is
    // no frame to look for them on.
    int frame = frameOf(*s, req.frame);
    if (!frame) {
      out.push_back(clipName + ": missing frame \"" + req.frame + "\" (wanted for parts)");
      continue;
    }
    checkParts(lib, *s, frame, clipName + " frame \"" + req.frame + "\"", req.parts, out);
  }
  for (const auto& req : c.symbols) {
    const Symbol* s = lib.find(req.className);
    if (!s) {
      out.push_back("missing library symbol " + req.className);
      continue;
    }
    checkParts(lib, *s, 1, "symbol " + req.className, req.children, out);
  }
  for (const auto& snd : c.sounds)
    if (!lib.sound(snd)) out.push_back("missing sound \"" + snd + "\"");
  return out;
}

Contract levelContract() {
  using K = PartRequirement::Kind;
  Contract c;
  c.root = "gamecontainer";
  c.labels.push_back({"gameMc", {"add", "start", "game", "main1", "cong"}});
  c.frames.push_back({"gameMc", "start",
                      {{"Home_btn"}, {"android"}, {"btnPlay", K::Language}, {"btnContinue", K::Language},
                       {"orvenplaybtn"}, {"mcMoreGames", K::Language}, {"google_btn"}, {"facebook_btn"},
                       {"twitter_btn"}, {"txtCoins", K::Text}}});
  // One Frame serves two labels: its parts are filled in first, then the copies pushed differ only
  // in their frame. The 34 numbered clips are thus required on both "game" and "main1".
  Contract::Frame play;
  play.clip = "gameMc";
  play.parts = {{"Home_btn"}, {"mcGamePlayUiContainer"}, {"zoomUI"}, {"pauseMc", K::Clip}, {"Wyrle"},
                {"helpbtn", K::Language}, {"infrm_btn", K::Clip}, {"infrm_btn@2/inform1", K::Language},
                {"txtCoins", K::Text}, {"mcContent/mcContainer"}, {"_tween1"}};
  for (int i = 1; i <= 34; ++i) play.parts.push_back({"mcContent/mcContainer/i" + std::to_string(i), K::Clip});
  for (const char* label : {"game", "main1"}) {
    play.frame = label;
    c.frames.push_back(play);
  }
  c.frames.push_back({"gameMc", "cong", {{"congUI"}}});
  c.sounds = {"arrowsnd", "itemcollect", "click", "slide", "soundBg"};
  return c;
}

// Sets no root, so a document that extends it with labels or frames has to give one, or validate
// reports each of them.
Contract appContract() {
  using K = PartRequirement::Kind;
  Contract c;
  c.symbols.push_back({"fGamePlayUI",
                       {{"orvenplaybtn"}, {"mcNewGameInfo"}, {"mcNewGameInfotxt"}, {"timeText", K::Text},
                        {"btnMute"}, {"pausebut"}, {"android"}, {"ios"}, {"WalkThroughMc"}, {"commentMc"},
                        {"google_btn"}, {"facebook_btn"}, {"twitter_btn"}, {"_mcScrollbar"},
                        {"txtObject", K::Text}, {"bar"}}});
  c.symbols.push_back({"fgameZoom", {}});
  c.symbols.push_back({"fgamesoundUI", {{"musicMc"}, {"effectMc"}, {"_soundmc1", K::Language}}});
  c.symbols.push_back({"fgameIndicationUI",
                       {{"lang1", K::Language}, {"btnPlay", K::Language}, {"btnContinue", K::Language}}});
  c.symbols.push_back({"fgameCong",
                       {{"txtLCoins", K::Text}, {"txtCoins", K::Text}, {"playagnbtn"}, {"Homebtn"},
                        {"starMc", K::Clip}, {"achivetxt1"}, {"achivetxt2"}, {"achivetxt3"},
                        {"msgtext", K::Language}}});
  c.symbols.push_back({"popupMc1", {{"continu"}}});
  return c;
}

namespace {

using nlohmann::json;

// A missing key and an empty string look the same to the caller; any other type, null included,
// throws, and parseContract turns that into its error.
std::string str(const json& j, const char* key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_string()) throw std::runtime_error(where + "." + key + ": expected a string");
  return it->get<std::string>();
}

const json& arr(const json& j, const char* key, const std::string& where) {
  // Static because a reference to it is returned. When the key is there the reference points into
  // j instead and lasts only as long as the document.
  static const json empty = json::array();
  auto it = j.find(key);
  if (it == j.end()) return empty;
  if (!it->is_array()) throw std::runtime_error(where + "." + key + ": expected an array");
  return *it;
}

std::vector<std::string> strings(const json& j, const char* key, const std::string& where) {
  std::vector<std::string> out;
  for (const auto& v : arr(j, key, where)) {
    if (!v.is_string()) throw std::runtime_error(where + "." + key + ": expected strings");
    out.push_back(v.get<std::string>());
  }
  return out;
}

// Each entry is either a bare path, which means any kind and no minimum of frames, or an object
// that can set both.
std::vector<PartRequirement> parts(const json& j, const char* key, const std::string& where) {
  std::vector<PartRequirement> out;
  for (const auto& v : arr(j, key, where)) {
    if (v.is_string()) {
      out.push_back({v.get<std::string>()});
      continue;
    }
    if (!v.is_object()) throw std::runtime_error(where + "." + key + ": expected a path or {path, kind}");
    PartRequirement r{str(v, "path", where)};
    std::string kind = str(v, "kind", where);
    // An absent kind or "any" leaves the default; a misspelt one is refused, so that it cannot
    // quietly weaken the check.
    if (kind == "clip") r.kind = PartRequirement::Kind::Clip;
    else if (kind == "text") r.kind = PartRequirement::Kind::Text;
    else if (kind == "language") r.kind = PartRequirement::Kind::Language;
    else if (!kind.empty() && kind != "any") throw std::runtime_error(where + ": unknown kind " + kind);
    if (r.path.empty()) throw std::runtime_error(where + ": a part without a path");
    if (auto m = v.find("minFrames"); m != v.end()) {
      if (!m->is_number_integer()) throw std::runtime_error(where + ": minFrames must be a whole number");
      r.minFrames = m->get<int>();
    }
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

std::optional<Contract> parseContract(std::string_view text, std::string* error) {
  auto bad = [&](std::string why) -> std::optional<Contract> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Size and nesting are bounded before the parser runs: text of exactly 1 MiB (1 << 20 bytes) or
  // 16 levels still passes.
  if (text.size() > (1u << 20) || jsonNesting(text, 16) > 16) return bad("contract: too large or too deep");
  // The final false makes a syntax error come back as a discarded value, not as an exception.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return bad("contract: not a JSON object");
  try {
    Contract c;
    std::string base = str(doc, "extends", "contract");
    if (base == "level") c = levelContract();
    else if (base == "app") c = appContract();
    else if (!base.empty()) return bad("contract: unknown base \"" + base + "\"");
    // Collected apart from the base so that extend can join the two: {"extends": "level",
    // "sounds": ["x"]} keeps the root gamecontainer and ends with six sounds, the five built in
    // and "x".
    Contract more;
    more.root = str(doc, "root", "contract");
    for (const auto& l : arr(doc, "labels", "contract")) {
      if (!l.is_object()) return bad("contract.labels: expected objects");
      more.labels.push_back({str(l, "clip", "labels"), strings(l, "labels", "labels")});
    }
    for (const auto& f : arr(doc, "frames", "contract")) {
      if (!f.is_object()) return bad("contract.frames: expected objects");
      more.frames.push_back({str(f, "clip", "frames"), str(f, "frame", "frames"), parts(f, "parts", "frames")});
    }
    for (const auto& s : arr(doc, "symbols", "contract")) {
      if (!s.is_object()) return bad("contract.symbols: expected objects");
      more.symbols.push_back({str(s, "class", "symbols"), parts(s, "children", "symbols")});
    }
    more.sounds = strings(doc, "sounds", "contract");
    c.extend(more);
    return c;
  } catch (const std::exception& e) {
    return bad(e.what());
  }
}

}  // namespace art
