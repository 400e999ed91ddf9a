#pragma once
// The headless script runner: plays a text script against the stage through
// the same input queue and hit test as real touches.
//
//   # comment
//   tap PATH [xN] | press PATH | release PATH | drag FROM TO | wait MS
//   expect label PATH LABEL | expect frame PATH N | expect visible PATH
//   expect hidden PATH | expect text PATH TEXT
// PATH is instance names joined by "/" from the stage root; "root" names the
// stage root itself.
// Further verbs ("key", "offline", "expect coins", ...) are registered by the
// parts of the game that own what they look at.
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/time/clock.h"
#include "platform/time/frame_loop.h"

namespace app {

struct RunResult {
  bool ok = true;
  int line = 0;
  std::string lineText;
  std::string message;
  std::string report() const;  // "line N: TEXT: MESSAGE"
};

class Runner {
 public:
  // Arguments are the words after the verb; the last one holds the rest of
  // the line for verbs that take free text. A verb returns an error message,
  // or nothing when the line holds.
  using Args = std::vector<std::string>;
  using Verb = std::function<std::optional<std::string>(const Args&)>;

  Runner(platform::Stage& stage, platform::FrameLoop& frames, platform::Clock& clock);

  // A verb word ("key"); `words` is how many words it takes before the free
  // rest of the line (-1: split the whole line into words).
  void addVerb(const std::string& name, int words, Verb verb);
  // "expect NAME ..."
  void addExpectation(const std::string& name, int words, Verb verb);
  // A first path step with its own meaning ("level", "inv").
  void addPathRoot(const std::string& name, std::function<platform::Part(const std::string& rest)> resolve);
  // A lock of the game's (the level's input lock); after each input the
  // runner waits until none is on.
  void addInputLock(std::function<bool()> locked) { inputLocks_.push_back(std::move(locked)); }
  // Answers the game awaits from outside the process (requests on a real
  // socket): each lands in the next frame step, at that step's game time,
  // however long the socket takes (FrameLoop::awaitAnswers), and the runner
  // waits for them as for a lock.
  void addAwaitedAnswers(std::function<bool()> pending) { frames_.awaitAnswers(std::move(pending)); }
  // A check of the frame after each line that moves the game on (every line
  // but comments and expectations); its message fails the line.
  void addFrameCheck(std::function<std::optional<std::string>()> check) { frameChecks_.push_back(std::move(check)); }
  // Game time an input may take to settle.
  std::int64_t settleLimitMs = 5000;

  platform::Part resolve(const std::string& path) const;
  RunResult run(std::istream& script);
  RunResult runLine(const std::string& line);
  // The number of the line run() is on (0 outside it).
  int lineNumber() const { return lineNumber_; }

  // Checks that a tap at the part's centre would reach it; an error otherwise.
  std::optional<std::string> tappable(const platform::Part& part, const std::string& path) const;
  // Moves the clock on after an input until the game is idle: no lock on,
  // no answer awaited, no delay or tween pending, no input queued (at most
  // settleLimitMs of game time), in strides of one frame period; strides
  // in which every frame step is idle pass in one go.
  void settle();

 private:
  struct Entry {
    int words;
    Verb verb;
  };
  std::optional<std::string> expect(const Args& args, const std::string& rest);
  std::optional<std::string> pointer(platform::Stage::PointerKind kind, const std::string& path);

  platform::Stage& stage_;
  platform::FrameLoop& frames_;
  platform::Clock& clock_;
  std::map<std::string, Entry> verbs_;
  std::map<std::string, Entry> expectations_;
  std::map<std::string, std::function<platform::Part(const std::string&)>> roots_;
  std::vector<std::function<bool()>> inputLocks_;
  std::vector<std::function<std::optional<std::string>()>> frameChecks_;
  int lineNumber_ = 0;
};

// Splits a line into `words` words and the rest (words < 0: all words).
std::vector<std::string> splitWords(const std::string& line, int words);

}  // namespace app
