// Every lock answer and press order of the 31 levels can be read before its
// hint: where the tables set the flag that makes it ready, the texts shown
// there hold the code, whole or in shares, in the dials' own faces, and
// name the lock they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "level_art/clue_texts.h"
#include "level_art/package.h"
#include "levels/registry.h"
#include "tests/support/level_art.h"
#include "tests/support/level_host.h"

namespace {

using level_art::ClueTarget;
using level_art::CluePlace;

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "\"" : " | \"") + s + "\"";
  return out;
}

std::string codeOf(const ClueTarget& t) {
  std::string out;
  for (int v : t.code) out += std::string(out.empty() ? "" : " ").append(std::to_string(v));
  return out;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string bandTitle(const art::SourceDoc& source, const std::string& screen) {
  const auto& screens = source["symbols"]["gameMc"]["screens"];
  if (!screens.contains(screen) || !screens[screen].contains("parts") || !screens[screen]["parts"].contains("screenTitle"))
    return "";
  return screens[screen]["parts"]["screenTitle"].value("text", std::string());
}

struct Built {
  std::shared_ptr<level_runtime::Vgamecontainer> level;
  art::SourceDoc source;
};

Built build(int n) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "assets/level%02d", n);
  Built b{levels::makeLevel(n), {}};
  if (!b.level) return b;
  auto package = level_art::buildLevelPackage(n, testing_support::sourceRoot() / folder);
  EXPECT_TRUE(package.contents) << "level " << n << ": " << (package.errors.empty() ? "" : package.errors.front());
  b.source = std::move(package.source);
  return b;
}

// How clues are read: a share says where it starts or fits where it can;
// runs are spelt out; a level's own faces stand for the values.
TEST(ClueTable, SharesAddUpToTheCodeInTheDialsOwnFaces) {
  const std::map<std::string, int> digits = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
                                             {"8", 8}, {"9", 9}, {"10", 10}};
  const std::map<std::string, int> faces = {{"\u25b2", 1}, {"\u25cf", 2}};
  const std::vector<int> seven = {1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  struct Case {
    std::vector<std::string> texts;
    std::vector<int> code;
    bool holds;
    const std::map<std::string, int>* symbols;
  } cases[] = {
      {{"Locker, dials 1 and 2: 6 4", "Locker, dials 3 and 4: 7 9"}, {6, 4, 7, 9}, true, &digits},
      {{"Locker, dials 3 and 4: 6 4"}, {6, 4, 7, 9}, false, &digits},
      {{"dial 1: 6", "dial 2: 2"}, {6, 2, 8, 3}, false, &digits},
      {{". . 5 2", "3 4 . ."}, {3, 4, 5, 2}, true, &digits},
      {{"Safe in Room 1: 3 9 8 6 5 4"}, {3, 9, 8, 6, 5, 4}, true, &digits},
      {{"Dial box in Room 2: 6 3 5", "Dial box in Room 2: 7 1 8"}, {6, 3, 5, 7, 1, 8}, true, &digits},
      {{"Organ: 1, 1, then 2 seven times, then 3 six times"}, seven, true, &digits},
      {{"first 1 x2 2 x7", "then 3 x6"}, seven, true, &digits},
      {{"1 1 2 x7 3 x5"}, seven, false, &digits},
      {{"Both dials: 8"}, {8, 8}, true, &digits},
      {{"4 10 2 7 6"}, {4, 1, 0, 2, 7}, false, &digits},
      {{"\u25b2 \u25cf\u25b2"}, {1, 2, 1}, true, &faces},
      {{"1 2 1"}, {1, 2, 1}, false, &faces},
      {{"Chest"}, {6, 2, 8, 3}, false, &digits},
      // A lock named for its dials: its name is no dial number.
      {{"Dial box in Room 2: 6 3 5", "Dial box in Room 2: 7 1 8"}, {6, 3, 5, 7, 1, 8}, true, &digits},
      {{"Dial lock: 4 5", "Dial lock: 1 2"}, {1, 2, 4, 5}, true, &digits},
  };
  for (const Case& c : cases)
    EXPECT_EQ(level_art::textsHold(c.texts, c.code, 0, c.code.size(), *c.symbols), c.holds) << joined(c.texts);
}

TEST(ClueTable, EveryCodeShowsWhereItsFlagIsSet) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      std::vector<std::string> texts;
      for (const auto& share : t.shares) {
        const auto places = level_art::placesSetting(d, share.flag);
        EXPECT_FALSE(places.empty()) << "level " << n << " zoom" << t.view << ": nothing sets " << share.flag;
        for (const CluePlace& p : places)
          for (const auto& s : level_art::placeTexts(b.source, p)) texts.push_back(s);
      }
      EXPECT_TRUE(level_art::textsHold(texts, t.code, 0, t.code.size(), level_art::targetSymbols(b.source, t)))
          << "level " << n << " zoom" << t.view << " (" << codeOf(t) << ") is shown nowhere before its hint: "
          << joined(texts);
    }
  }
}

TEST(ClueTable, EveryClueNamesTheLockItOpens) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    const level_art::Tables tables = level_art::readTables(d, {});
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      const std::string name = level_art::lockName(b.source, d, tables, t.view);
      const auto symbols = level_art::targetSymbols(b.source, t);
      // A clue seen away from its lock's room says which room: two rooms may
      // each have a lock of that name.
      const auto scene = d.backScene.find("zoom" + std::to_string(t.view));
      const int room = scene == d.backScene.end() || scene->second.rfind("main", 0) != 0
                           ? 0
                           : std::atoi(scene->second.c_str() + 4);
      const std::string where = "room " + std::to_string(room);
      for (const auto& share : t.shares)
        for (const CluePlace& p : level_art::placesSetting(d, share.flag))
          for (const auto& s : level_art::placeTexts(b.source, p)) {
            // A text that gives any of the code is one of its clues.
            bool some = false;
            for (size_t i = 0; i < t.code.size() && !some; ++i)
              some = level_art::textsHold({s}, t.code, i, i + 1, symbols);
            if (!some) continue;
            const std::string band = lower(bandTitle(b.source, p.screen));
            // Pieces too small for the name leave it to the window's band.
            if (lower(s).find(lower(name)) == std::string::npos) {
              EXPECT_NE(band.find(lower(name)), std::string::npos)
                  << "level " << n << " " << p.screen << ": \"" << s << "\" does not name " << name;
            }
            if (room && p.scene != room) {
              EXPECT_TRUE(lower(s).find(where) != std::string::npos || band.find(where) != std::string::npos)
                  << "level " << n << " " << p.screen << ": \"" << s << "\" does not say " << name << " is in Room "
                  << room;
            }
          }
    }
  }
}

// A close-up or window tells a share of a code once: a level's own note
// laid over the derived one must not leave both lines, in two spellings.
TEST(ClueTable, NoScreenTellsTheSameShareTwice) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    const auto& screens = b.source["symbols"]["gameMc"]["screens"];
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      const auto symbols = level_art::targetSymbols(b.source, t);
      // A code of one repeated value reads out of any number.
      if (std::all_of(t.code.begin(), t.code.end(), [&](int v) { return v == t.code.front(); })) continue;
      for (const auto& [label, screen] : screens.items()) {
        std::string clip;
        // A board's tiles and marks are numbers of its own.
        if (label == "zoom61" || label == "zoom62") continue;
        if (label.rfind("zoom", 0) == 0) clip = "zm" + label.substr(4) + "_mc";
        else if (label.rfind("iner", 0) == 0) clip = "in" + label.substr(4) + "_mc";
        else continue;
        const auto texts = level_art::placeTexts(b.source, CluePlace{label, clip, 0});
        for (const auto& share : t.shares) {
          if (share.to - share.from < 2) continue;
          // The same words on several frames are one text.
          std::vector<std::string> telling;
          for (const auto& s : texts)
            if (std::find(telling.begin(), telling.end(), s) == telling.end() &&
                level_art::textsHold({s}, t.code, share.from, share.to, symbols))
              telling.push_back(s);
          EXPECT_LE(telling.size(), 1u) << "level " << n << " " << label << " tells zoom" << t.view << "'s code ("
                                        << codeOf(t) << ") more than once: " << joined(telling);
        }
      }
    }
  }
}

// A lock's close-up carries the name its spot does, the name its clues give.
TEST(ClueTable, LockViewsCarryTheirSpotsName) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    const level_art::Tables tables = level_art::readTables(d, {});
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      char clip[24];
      std::snprintf(clip, sizeof clip, "zm%d_mc", t.view);
      const auto& symbols = b.source["symbols"];
      if (!symbols.contains(clip)) continue;
      // The name a close-up shows: its tag, or its own label.
      const auto& c = symbols[clip];
      std::string label = c.value("label", std::string());
      if (c.contains("parts") && c["parts"].is_object() && c["parts"].contains("clipTag") &&
          c["parts"]["clipTag"].is_object())
        label = c["parts"]["clipTag"].value("text", label);
      if (label.empty()) continue;
      // "Chest lock" is the Chest's; "Two buttons" names no spot.
      const std::string name = lower(level_art::lockName(b.source, d, tables, t.view)), shown = lower(label);
      const bool same = shown.rfind(name, 0) == 0 && (shown.size() == name.size() || shown[name.size()] == ' ');
      EXPECT_TRUE(same) << "level " << n << " zoom" << t.view << ": the close-up says \"" << label << "\", its spot \""
                        << name << "\"";
    }
  }
}

// Whether a text spells out n dials or presses itself, as numbers or runs,
// rather than one value that would fit anywhere ("Left: 3").
bool givesWhole(const std::string& text, size_t n) {
  const std::string low = lower(text);
  if (low.find("times") != std::string::npos || low.find("twice") != std::string::npos ||
      low.find("both") != std::string::npos)
    return true;
  size_t numbers = 0;
  bool inNumber = false;
  for (char c : low.substr(low.rfind(':') == std::string::npos ? 0 : low.rfind(':'))) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    numbers += digit && !inNumber ? 1 : 0;
    inNumber = digit;
  }
  return numbers >= n;
}

// A note says its code once: a level's own line and the named one beside it
// giving the same dials read as two clues.
TEST(ClueTable, EachPlaceGivesItsShareOnce) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      const auto symbols = level_art::targetSymbols(b.source, t);
      for (const auto& share : t.shares)
        for (const CluePlace& p : level_art::placesSetting(d, share.flag)) {
          // A clip that goes on showing one line over its last frames shows it once.
          std::set<std::string> whole;
          for (const auto& s : level_art::placeTexts(b.source, p))
            if (givesWhole(s, share.to - share.from) && level_art::textsHold({s}, t.code, share.from, share.to, symbols))
              whole.insert(s);
          EXPECT_LE(whole.size(), 1u) << "level " << n << " " << p.screen << " gives the code of zoom" << t.view
                                      << " twice: " << joined({whole.begin(), whole.end()});
        }
    }
  }
}

// A lock's dials turn alike, or at least not each as far as its answer: the
// view says how far they go, and dials stopping at 2, 1, 6 read as the code.
TEST(ClueTable, DialRangesDoNotSpellTheCode) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    for (const ClueTarget& t : level_art::clueTargets(b.level->data)) {
      if (t.presses || t.code.size() < 2) continue;
      const auto& symbols = b.source["symbols"];
      const std::string cls = std::string("zm").append(std::to_string(t.view)).append("_mc");
      if (!symbols.contains(cls) || !symbols[cls].contains("parts")) continue;
      const auto& parts = symbols[cls]["parts"];
      std::vector<int> tops;
      for (size_t i = 1; i <= t.code.size(); ++i) {
        const std::string q = std::string("q").append(std::to_string(i));
        const auto& dial = parts.contains(q) && parts[q].contains("frames") ? parts[q] : parts.value("q{i}", art::SourceDoc());
        if (!dial.is_object() || !dial.contains("frames") || !dial["frames"].is_number_integer()) break;
        tops.push_back(dial["frames"].get<int>() - 1);
      }
      if (tops.size() != t.code.size()) continue;
      const bool alike = std::all_of(tops.begin(), tops.end(), [&](int top) { return top == tops.front(); });
      EXPECT_FALSE(!alike && tops == t.code) << "level " << n << " zoom" << t.view << ": its dials stop at their answers ("
                                             << codeOf(t) << ")";
    }
  }
}

// A clue that hands over a board's help names the board's spot.
TEST(ClueTable, BoardHelpCluesNameTheirBoard) {
  size_t seen = 0;
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    const level_art::Tables tables = level_art::readTables(d, {});
    for (const auto* m : {&d.miniGame61, &d.miniGame62}) {
      if (m->gate.empty() || m->returnView.rfind("zoom", 0) != 0) continue;
      const std::string name = level_art::lockName(b.source, d, tables, std::atoi(m->returnView.c_str() + 4));
      for (const CluePlace& p : level_art::placesSetting(d, m->gate)) {
        // Said once: a second line about the help, in other words, reads as another board's.
        std::vector<std::string> help;
        for (const auto& s : level_art::placeTexts(b.source, p)) {
          if (lower(s).find("skip") != std::string::npos) help.push_back(s);
          if (lower(s).find("hint, skip and reset") == std::string::npos) continue;
          ++seen;
          EXPECT_NE(lower(s).find(lower(name)), std::string::npos)
              << "level " << n << " " << p.screen << ": \"" << s << "\" does not name " << name;
        }
        EXPECT_LE(help.size(), 1u) << "level " << n << " " << p.screen << " hands over the board's help twice: "
                                   << joined(help);
      }
    }
  }
  EXPECT_GT(seen, 0u) << "no board-help clue found";
}

// A lock whose code comes in shares from two places waits for both: where one
// share is earned, its texts must not already give the whole code, or the
// right code on the lock does nothing and nothing says why.
TEST(ClueTable, NoShareAloneGivesAJointCode) {
  for (int n = 1; n <= 31; ++n) {
    const Built b = build(n);
    if (!b.level) continue;
    const auto& d = b.level->data;
    for (const ClueTarget& t : level_art::clueTargets(d)) {
      if (t.shares.size() < 2) continue;
      const auto symbols = level_art::targetSymbols(b.source, t);
      for (const auto& share : t.shares) {
        std::vector<std::string> texts;
        for (const CluePlace& p : level_art::placesSetting(d, share.flag))
          for (const auto& s : level_art::placeTexts(b.source, p)) texts.push_back(s);
        EXPECT_FALSE(testing_support::tellWhole(texts, t.code, symbols))
            << "level " << n << " zoom" << t.view << " (" << codeOf(t) << ") is given whole where " << share.flag
            << " alone is set: " << joined(texts);
      }
    }
  }
}

}  // namespace
