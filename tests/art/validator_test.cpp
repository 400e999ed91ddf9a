/*
 * Runs art::validate against a sample level that is compiled from source, packed into bytes and
 * read back, and checks the lines it reports as missing. The level on its own must meet its
 * contract, and copies with one thing broken must raise a matching line. Other tests vary the
 * contract instead, built in code or parsed from JSON text, including texts the parser must
 * refuse. A failed load is recorded without stopping the test, so the tests check the library
 * pointer before they use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "art/loader.h"
#include "art/source.h"
#include "art/validator.h"
#include "tests/art/art_test_util.h"

namespace {

using platform::Symbol;
using platform::SymbolLibrary;

// The sample level, built from its source and loaded as the game loads it.
std::shared_ptr<SymbolLibrary> sampleLevel() {
  auto built = art::compileSourceDir(art_test::sourceRoot() / "assets/sample_level");
  // The ASSERT macros can't be used in a function that returns a value, so the failure is recorded
  // here and the null return below tells the caller to stop.
  EXPECT_TRUE(built.contents) << (built.errors.empty() ? "" : built.errors.front());
  if (!built.contents) return nullptr;
  auto bytes = art::writePackage(*built.contents);
  auto r = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  EXPECT_TRUE(r.ok()) << r.error->message;
  return r.library;
}

// A copy of the library with one change made to its symbols or sounds.
std::shared_ptr<SymbolLibrary> changed(const SymbolLibrary& lib, const std::function<void(std::vector<Symbol>&)>& edit,
                                       const std::string& dropSound = "") {
  // The edit works on copies, so the library the other cases start from stays as it was.
  std::vector<Symbol> syms;
  for (const auto& [name, s] : lib.symbols()) syms.push_back(s);
  edit(syms);
  auto out = std::make_shared<SymbolLibrary>();
  for (auto& s : syms) out->add(std::move(s));
  // Linking comes after the last add, since placements refer to other symbols by name. It must
  // succeed for broken copies too: a breakage has to be something the contract notices, not the
  // linker.
  EXPECT_TRUE(out->link().empty());
  for (const auto& [name, data] : lib.sounds())
    if (name != dropSound) out->addSound(name, *data);
  return out;
}

// cls must be in the list. The result refers into syms, so it is good only until the vector is
// resized or reordered.
Symbol& symbolIn(std::vector<Symbol>& syms, const std::string& cls) {
  auto it = std::find_if(syms.begin(), syms.end(), [&](const Symbol& s) { return s.className == cls; });
  EXPECT_NE(it, syms.end()) << cls;
  return *it;
}

// Removes every placement of that name, so a part placed more than once goes completely. A name
// that matches nothing leaves the list as it was.
void dropPart(std::vector<Symbol>& syms, const std::string& cls, const std::string& part) {
  auto& ps = symbolIn(syms, cls).placements;
  ps.erase(std::remove_if(ps.begin(), ps.end(), [&](const auto& p) { return p.name == part; }), ps.end());
}

TEST(Validator, SampleLevelMeetsTheLevelContract) {
  auto lib = sampleLevel();
  ASSERT_TRUE(lib);
  auto missing = art::validate(*lib, art::levelContract());
  EXPECT_TRUE(missing.empty()) << missing.front();
}

struct Breakage {
  const char* what;
  std::function<void(std::vector<Symbol>&)> edit;
  std::string dropSound;
  std::string expected;  // a line containing this
};

TEST(Validator, ReportsWhatIsMissing) {
  auto lib = sampleLevel();
  ASSERT_TRUE(lib);
  // Class names join nested parts with dots, while the reports give paths with slashes and write
  // frame 2 of a part as @2. resize(19) keeps the first 19 labels, which cuts off dutch.
  const std::vector<Breakage> cases = {
      {"label cong", [](auto& s) { std::erase_if(symbolIn(s, "gameMc").labels, [](auto& l) { return l.name == "cong"; }); },
       "", "gameMc: missing label \"cong\""},
      {"btnPlay", [](auto& s) { dropPart(s, "gameMc", "btnPlay"); }, "", "missing part btnPlay"},
      {"btnPlay not per language", [](auto& s) { symbolIn(s, "gameMc.btnPlay").labels.resize(19); }, "",
       "part btnPlay is a per-language clip without the labels dutch"},
      {"txtCoins not text", [](auto& s) { symbolIn(s, "gameMc.txtCoins").kind = Symbol::Kind::Clip; }, "",
       "part txtCoins is not a text field"},
      {"slot 17", [](auto& s) { dropPart(s, "gameMc.mcContent.mcContainer", "i17"); }, "",
       "missing part mcContent/mcContainer/i17"},
      {"inform1 on frame 2", [](auto& s) { dropPart(s, "gameMc.infrm_btn", "inform1"); }, "",
       "missing part infrm_btn@2/inform1"},
      {"gameMc itself", [](auto& s) { dropPart(s, "gamecontainer", "gameMc"); }, "", "missing clip gameMc"},
      {"sound click", [](auto&) {}, "click", "missing sound \"click\""},
      {"Home_btn only on start", [](auto& s) {
         // With its span cut to the first frame the part is still in the clip, so the report has
         // to name the frame that lacks it.
         for (auto& p : symbolIn(s, "gameMc").placements)
           if (p.name == "Home_btn") p.last = p.first;
       }, "", "gameMc frame \"game\": missing part Home_btn"},
  };
  for (const auto& c : cases) {
    auto broken = changed(*lib, c.edit, c.dropSound);
    auto missing = art::validate(*broken, art::levelContract());
    bool found = std::any_of(missing.begin(), missing.end(),
                             [&](const std::string& line) { return line.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": no line with \"" << c.expected << "\" in "
                       << (missing.empty() ? "(nothing)" : missing.front());
  }
}

TEST(Validator, ContractExtendedByData) {
  auto lib = sampleLevel();
  ASSERT_TRUE(lib);
  std::string why;
  auto c = art::parseContract(R"({"extends": "level",
      "labels": [{"clip": "gameMc", "labels": ["zoom1", "zoom47"]}],
      "frames": [{"clip": "gameMc", "frame": "zoom1", "parts": [{"path": "dial2", "kind": "clip"}, "lockBtn"]}],
      "symbols": [{"class": "slot"}, {"class": "fgameCong", "children": ["starMc"]}],
      "sounds": ["door"]})", &why);
  ASSERT_TRUE(c) << why;
  auto missing = art::validate(*lib, *c);
  std::vector<std::string> want = {"gameMc: missing label \"zoom47\"", "gameMc frame \"zoom1\": missing part lockBtn",
                                   "missing library symbol fgameCong", "missing sound \"door\""};
  // The sample already meets the base contract, so the additions alone account for the lines:
  // zoom1, dial2 and slot are there, while zoom47, lockBtn, fgameCong and door are not. The count
  // catches a met requirement that is reported anyway.
  EXPECT_EQ(missing.size(), want.size());
  // A wanted text may be the whole line or just its start, as a line can go on with details.
  for (const auto& w : want)
    EXPECT_TRUE(std::find(missing.begin(), missing.end(), w) != missing.end() ||
                std::any_of(missing.begin(), missing.end(), [&](auto& l) { return l.rfind(w, 0) == 0; }))
        << w;
}

// A dial that cannot reach its answer is as bad as a missing dial; "@last"
// looks on a clip's last frame whatever its length.
TEST(Validator, FrameCountsAndLastFrames) {
  auto lib = sampleLevel();
  ASSERT_TRUE(lib);
  const Symbol* slot = lib->find("slot");
  ASSERT_NE(slot, nullptr);
  auto check = [&](int minFrames) {
    art::Contract c;
    c.root = "gamecontainer";
    c.frames.push_back({"gameMc", "game", {{"mcContent/mcContainer/i1", art::PartRequirement::Kind::Clip, minFrames}}});
    return art::validate(*lib, c);
  };
  // The bound is inclusive: a clip with exactly the needed frames passes, and asking for one more
  // is reported once.
  EXPECT_TRUE(check(slot->frameCount).empty());
  auto missing = check(slot->frameCount + 1);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("has " + std::to_string(slot->frameCount) + " frames, it needs"), std::string::npos)
      << missing[0];

  std::string why;
  auto last = art::parseContract(R"({"root": "gamecontainer",
      "frames": [{"clip": "gameMc", "frame": "game", "parts": [{"path": "mcContent/mcContainer/i1", "minFrames": 1},
                                                            "mcContent@last/mcContainer"]}]})", &why);
  ASSERT_TRUE(last) << why;
  EXPECT_TRUE(art::validate(*lib, *last).empty());
  EXPECT_FALSE(art::parseContract(R"({"frames": [{"clip": "", "frame": "1", "parts": [{"path": "a", "minFrames": "x"}]}]})", &why));
}

TEST(Validator, BadContractFilesAreRefused) {
  for (const char* text : {"", "[]", R"({"extends": "nothing"})", R"({"labels": {"clip": "x"}})",
                           R"({"frames": [{"parts": [3]}]})", R"({"sounds": [1]})"}) {
    // Declared inside the loop, so a reason left by one text can't pass for the next one's.
    std::string why;
    EXPECT_FALSE(art::parseContract(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(Validator, AppContractNamesTheLibrarySymbols) {
  SymbolLibrary empty;
  auto missing = art::validate(empty, art::appContract());
  for (const char* s : {"fGamePlayUI", "fgameZoom", "fgamesoundUI", "fgameIndicationUI", "fgameCong", "popupMc1"})
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::string("missing library symbol ") + s), missing.end()) << s;
}

}  // namespace
