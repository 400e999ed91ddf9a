/*
 * Stands in for the shell and the level host, so that a level can run in a test with nothing real
 * behind it. Calls a test may care about leave a mark in public fields: counters go up, reported
 * labels are appended and coin values are stored. The same fields are inputs where the level asks
 * a question, such as language, music or sounds, so a test sets them before the level reads them.
 * Calls that need no answer do nothing.
 */
#pragma once
// The shell and the level-selection screen as a level sees them, for tests.
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/host.h"
#include "platform/headless/headless_platform.h"

namespace testing_support {

struct FakeSoundDriver : level_runtime::SoundPanelDriver {
  void init(platform::Part panel, level_runtime::LevelObject&) override { panel.setVisible(false); }
  void Soundinit() override {}
  void toggle() override {}
  void dispose() override {}
};

class FakeShell : public level_runtime::ShellServices {
 public:
  // Keeps a reference to the platform, which must outlive this object, and shares ownership of the
  // library. A null library is accepted here, but appLibrary() dereferences it.
  FakeShell(platform::Platform& p, std::shared_ptr<const platform::SymbolLibrary> app)
      : p_(p), app_(std::move(app)) {}
  platform::Platform& platform() override { return p_; }
  const platform::SymbolLibrary& appLibrary() const override { return *app_; }
  std::int64_t totalCoins() const override { return coins; }
  void setTotalCoins(std::int64_t c) override { coins = c; }
  void addCoins(std::int64_t change) override { coins += change; }
  void updateCoins() override { ++coinUpdates; }
  std::string languge() const override { return language; }
  bool bgsoundon() const override { return music; }
  // Null until a test assigns sounds.
  std::shared_ptr<const platform::SymbolLibrary> sndAD() const override { return sounds; }
  void getlabelval(const std::string& l) override { reports.push_back(l); }
  void anacurrentscreen() override { ++screens; }
  void Moregamesfun() override { ++moreGames; }
  void rateusFun() override { ++rates; }
  void popMcFun() override { ++pauses; }
  void continueFun() override {}
  std::unique_ptr<level_runtime::SoundPanelDriver> makeSoundPanelDriver() override {
    return std::make_unique<FakeSoundDriver>();
  }

  std::int64_t coins = 0;
  int coinUpdates = 0;
  std::string language = "english";
  bool music = true;
  std::shared_ptr<const platform::SymbolLibrary> sounds;
  std::vector<std::string> reports;
  int screens = 0, moreGames = 0, rates = 0, pauses = 0;

 private:
  platform::Platform& p_;
  std::shared_ptr<const platform::SymbolLibrary> app_;
};

class FakeHost : public level_runtime::LevelHost {
 public:
  void rootcallfunction() override { ++homes; }
  bool checkThisLevelAlreadyPlayed() override { return completions > 0; }
  // Pays 100 at or under par, else par's share of the time rounded to the nearest coin: 90 s
  // against a par of 60 gives 66.67, so 67. Each call replaces the last payout and ignores the
  // flag.
  void getCoinsFromTime(std::int64_t s, std::int64_t par, bool) override {
    ++completions;
    coins = s <= par ? 100 : static_cast<std::int64_t>(100.0 * par / static_cast<double>(s) + 0.5);
    lastSeconds = s;
  }
  std::int64_t thiscoinlevel() const override { return coins; }
  std::int64_t nAlreadyPlayedCoins() const override { return coins; }
  void soundreset() override {}
  void popMcFun() override { ++pauses; }

  int homes = 0, completions = 0, pauses = 0;
  std::int64_t coins = 0, lastSeconds = 0;
};

}  // namespace testing_support
