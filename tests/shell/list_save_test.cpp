// The level list's keys in the app save, through the whole game on a data
// folder: the list reads them after the start has written the file, so what
// it cannot use must be kept before that first write.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/headless.h"
#include "level_select/level_select_screen.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "shell/app_shell.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ListSave : public ::testing::Test {
 protected:
  ListSave() {
    std::string tmpl = (fs::temp_directory_path() / "bf-list-save-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
  }
  ~ListSave() override {
    session.reset();
    fs::remove_all(dir_);
  }

  // The game on the folder, through the title to the home screen.
  void start() {
    session.reset();
    app::Options options;
    options.dataDir = dir_.string();
    session = std::make_unique<app::HeadlessSession>(options);
    ASSERT_TRUE(session->started());
    for (const char* line : {"wait 5000", "tap Titlecontinue", "tap gift_Mc/closebtn"}) play(line);
  }
  void play(const std::string& line) {
    app::RunResult r = session->runner().runLine(line);
    ASSERT_TRUE(r.ok) << r.report();
  }
  // Frame by frame until the level entered shows its title: the loader's
  // animation runs first, and a level played before asks the server nothing
  // that would keep the runner's settling going meanwhile.
  void awaitLevelTitle() {
    for (int frame = 0; frame < 600 && session->game().shell()->currentGameMc().currentLabel() != "start"; ++frame)
      session->platform().frames().step();
    play("expect label level start");
  }
  level_select::LevelSelectScreen& list() { return *session->game().shell()->levelScreen(); }

  fs::path dir_;
  std::unique_ptr<app::HeadlessSession> session;
};

// A value of the list's of the wrong kind, with a fraction, out of the
// pack's range or an object for a flag is read as its default; the file as
// it was is kept in a copy, the next start finds nothing to copy, and the
// list still opens its levels. A file the list can use whole gets no copy.
TEST_F(ListSave, AValueTheListCannotUseIsKeptInACopyBeforeTheFirstWrite) {
  const fs::path file = dir_ / shell::kAppSaveFile;
  const fs::path copy = dir_ / platform::unreadableCopyName(shell::kAppSaveFile);
  struct Row {
    const char* key;  // null: the file as it stands
    const char* spelled;
    const char* logged;
  } rows[] = {
      {"SnumLevelCompleted", "\"1\"", "SnumLevelCompleted is not a number"},
      {"SnumLevelCompleted", "0.5", "SnumLevelCompleted is not a whole number"},
      {"SnumLevelCompleted", "40", "SnumLevelCompleted is out of range"},
      {"SnumLevelPlaying", "0", "SnumLevelPlaying is out of range"},
      {"SnumLevelPlaying", "2.5", "SnumLevelPlaying is not a whole number"},
      {"isSWaitingTimeRemove_level_2", "{\"open\":true}", "isSWaitingTimeRemove_level_2 is not a Boolean"},
      {"isSAllreadyEnter_level_1", "1", "isSAllreadyEnter_level_1 is not a Boolean"},
      {"isSAllWaitingTimeRemoved", "\"no\"", "isSAllWaitingTimeRemoved is not a Boolean"},
      {"levelSavesToClear", "[\"g23velmora3.conf\"]", "levelSavesToClear holds what is no level"},
      {nullptr, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    const std::string key = row.key ? row.key : "";
    SCOPED_TRACE(row.key ? key + " = " + row.spelled : "a file the list can use");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Level 1 completed, level 2 open and being played.
    std::map<std::string, std::string> keys{{"tcoin", "300"},
                                            {"data", "{}"},
                                            {"gCount1", "1"},
                                            {"SnumLevelPlaying", "2"},
                                            {"SnumLevelCompleted", "1"},
                                            {"isSAllreadyEnter_level_1", "true"},
                                            {"isSWaitingTimeRemove_level_2", "true"},
                                            {"future", "[1]"}};
    if (row.key) keys[key] = row.spelled;
    std::string body;
    for (const auto& [k, v] : keys) body += std::string(body.empty() ? "" : ",").append("\"" + k + "\":" + v);
    const std::string bytes = "{\"format\":1,\"data\":{" + body + "}}";
    std::ofstream(file, std::ios::binary) << bytes;

    platform::LogCapture log;
    start();
    if (!row.key) {
      EXPECT_FALSE(fs::exists(copy));
      EXPECT_EQ(log.count("cannot be used"), 0) << log.text();
    } else {
      EXPECT_EQ(log.count(row.logged), 1) << log.text();
      EXPECT_EQ(log.count("the app save's " + key + " cannot be used; the file as it was is kept as " +
                          copy.filename().string()),
                1)
          << log.text();
      EXPECT_EQ(fileBytes(copy), bytes) << "the copy is the file as it was";
    }
    // The list goes by the default for that key alone.
    EXPECT_EQ(list().isCompleted(1), key != "isSAllreadyEnter_level_1");
    EXPECT_EQ(list().isOpen(2), key != "isSWaitingTimeRemove_level_2");
    EXPECT_EQ(list().SnumLevelCompleted(), key == "SnumLevelCompleted" ? 0 : 1);
    // Play goes on: the list shows, and level 1 starts from it.
    play("tap mcGame1");
    play("tap game1/icon_clip1/a1");
    awaitLevelTitle();
    session.reset();
    EXPECT_EQ(fileBytes(file).value_or("").find("\"future\":[1]") != std::string::npos, true)
        << "keys the game does not know stay";

    // Started again, the file holds nothing the list cannot use.
    platform::LogCapture again;
    start();
    EXPECT_EQ(again.count("cannot be used"), 0) << again.text();
    EXPECT_FALSE(fs::exists(dir_ / platform::unreadableCopyName(shell::kAppSaveFile, row.key ? 2 : 1)));
    EXPECT_EQ(list().isCompleted(1), key != "isSAllreadyEnter_level_1");
    session.reset();
  }
}

}  // namespace
