/*
 * Plays a script line by line: a line is split into words, its verb is looked up, and the outcome
 * comes back as an optional text in which nothing means success. Pointer verbs resolve a path to a
 * part, check that a touch at its centre would reach it, post the input to the stage and then let
 * game time pass until the game is idle. Built-in verbs are matched before registered ones, while
 * registered expectations go before the built-in ones. A script ends at the first line that fails.
 */
#include "app/runner.h"

#include <algorithm>
#include <sstream>

#include "platform/core/log.h"

namespace app {

using platform::Part;
using platform::Point;

std::string RunResult::report() const {
  if (ok) return "ok";
  return "line " + std::to_string(line) + ": " + lineText + ": " + message;
}

// With words = 1, "tap  a/b x3 " gives "tap" and "a/b x3": the rest keeps its inner spacing and
// loses the blanks at its end.
std::vector<std::string> splitWords(const std::string& line, int words) {
  std::vector<std::string> out;
  size_t i = 0;
  auto skip = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  while (true) {
    skip();
    if (i >= line.size()) break;
    // Tested before a word is read, so words = 0 gives the whole rest as one piece. A line that
    // runs out early gives fewer pieces and no empty rest, so callers must check the count.
    if (words >= 0 && static_cast<int>(out.size()) == words) {
      size_t end = line.find_last_not_of(" \t\r");
      out.push_back(line.substr(i, end + 1 - i));
      break;
    }
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Only references are kept: stage, frame loop and clock must outlive the runner.
Runner::Runner(platform::Stage& stage, platform::FrameLoop& frames, platform::Clock& clock)
    : stage_(stage), frames_(frames), clock_(clock) {}

// A second registration under the same name replaces the first. Names of built-in verbs such as
// "tap" are never looked up here.
void Runner::addVerb(const std::string& name, int words, Verb verb) { verbs_[name] = {words, std::move(verb)}; }
void Runner::addExpectation(const std::string& name, int words, Verb verb) {
  expectations_[name] = {words, std::move(verb)};
}
void Runner::addPathRoot(const std::string& name, std::function<Part(const std::string&)> r) {
  roots_[name] = std::move(r);
}

// With a root registered as "level", the path "level/door/knob" hands it "door/knob", and "level"
// alone hands it an empty string. Registered roots win over stage parts of the same name.
Part Runner::resolve(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  std::string rest = slash == std::string::npos ? std::string{} : path.substr(slash + 1);
  if (auto it = roots_.find(first); it != roots_.end()) return it->second(rest);
  // "root" is the stage root itself (the app's main clip), unless a part
  // of that name stands there.
  if (first == "root" && !stage_.root().find("root")) return rest.empty() ? stage_.root() : stage_.root().find(rest);
  return stage_.root().find(path);
}

// The checks run from the plainest cause to the hit test, so the message names the first thing
// that stands in the way.
std::optional<std::string> Runner::tappable(const Part& part, const std::string& path) const {
  if (!part) return "no part " + path;
  if (!part.raw()->visibleOnStage()) return path + " is hidden";
  if (!part.onStage()) return path + " is not on the stage";
  platform::Rect b = part.bounds();
  if (b.empty()) return path + " has nothing to tap (empty bounds)";
  Point c = b.centre();
  platform::HitResult h = stage_.hitTest(c);
  if (h.blocked()) return "input is locked (by " + h.blockedBy.path() + ")";
  if (part.contains(h.target)) return std::nullopt;
  // The touch landed on something around the part, so the part itself was passed over; that is
  // told apart from another part lying on top.
  if (h.target.contains(part))
    return path + " is not hit-testable at its centre (the touch reaches " + h.target.path() + ")";
  return path + " is covered by " + h.target.path();
}

void Runner::settle() {
  // At least one step, so queued input is handled; then until the game is idle.
  frames_.step();
  std::int64_t waited = 0;
  // 30 frames a second give strides of 33 ms. The lower bound of 1 keeps the loop moving when the
  // rate exceeds 1000.
  const std::int64_t strideMs = std::max<std::int64_t>(1, static_cast<std::int64_t>(1000 / frames_.frameRate()));
  while (waited < settleLimitMs) {
    bool locked = frames_.awaitingAnswers();
    // lock() stands first so that every lock is asked, even after one has already reported true.
    for (auto& lock : inputLocks_) locked = lock() || locked;
    if (!locked && !clock_.busy() && !stage_.inputPending()) break;
    // Nothing above changes in a stride whose frame steps are all idle, so
    // such strides pass at once, up to the stride with the next busy step.
    const std::int64_t left = (settleLimitMs - waited + strideMs - 1) / strideMs;
    const auto until = frames_.untilBusyFrame();
    // With strides of 40 ms and a busy frame 100 ms away, (100 + 39) / 40 gives 3 strides, enough
    // to take in that frame. The loop condition keeps left at 1 or more, as clamp needs its bounds
    // in order.
    const std::int64_t strides = until ? std::clamp((*until + strideMs - 1) / strideMs, std::int64_t{1}, left) : left;
    frames_.advance(strides * strideMs);
    waited += strides * strideMs;
  }
}

std::optional<std::string> Runner::pointer(platform::Stage::PointerKind kind, const std::string& path) {
  Part p = resolve(path);
  if (auto err = tappable(p, path)) return err;
  stage_.post(kind, p.centreOnStage());
  settle();
  return std::nullopt;
}

std::optional<std::string> Runner::expect(const Args& args, const std::string& rest) {
  (void)rest;
  if (args.empty()) return "expect what?";
  const std::string& what = args[0];
  // n counts the expectation's own name, hence n - 1 in the message.
  auto need = [&](size_t n) -> std::optional<std::string> {
    if (args.size() < n) return "expect " + what + " needs " + std::to_string(n - 1) + " arguments";
    return std::nullopt;
  };
  if (what == "label" || what == "frame" || what == "text") {
    if (auto e = need(3)) return e;
    Part p = resolve(args[1]);
    if (!p) return "no part " + args[1];
    if (what == "label") {
      if (p.currentLabel() != args[2]) return "label is \"" + p.currentLabel() + "\"";
    } else if (what == "frame") {
      // Compared as text, so "03" does not match frame 3.
      if (std::to_string(p.currentFrame()) != args[2]) return "frame is " + std::to_string(p.currentFrame());
    } else {
      if (!p.isText()) return args[1] + " is not a text field";
      if (p.text() != args[2]) return "text is \"" + p.text() + "\"";
    }
    return std::nullopt;
  }
  if (what == "visible" || what == "hidden") {
    if (auto e = need(2)) return e;
    Part p = resolve(args[1]);
    // A path that resolves to nothing counts as not shown, so "expect hidden" holds for a missing
    // part.
    bool shown = p && p.raw()->visibleOnStage() && p.onStage();
    if (what == "visible" && !shown) return p ? args[1] + " is hidden" : "no part " + args[1];
    if (what == "hidden" && shown) return args[1] + " is visible";
    return std::nullopt;
  }
  return "unknown expectation " + what;
}

RunResult Runner::runLine(const std::string& raw) {
  RunResult r;
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  auto words = splitWords(line, 1);
  if (words.empty() || words[0][0] == '#') return r;
  const std::string& verb = words[0];
  std::optional<std::string> err;

  // The line is split again once the verb is known, with one word more for the verb itself: n = 1
  // turns "verb a b c" into "a" and "b c".
  auto argsOf = [&](int n) {
    auto all = splitWords(line, n < 0 ? -1 : n + 1);
    all.erase(all.begin());
    return all;
  };

  if (verb == "tap") {
    auto a = argsOf(-1);
    if (a.empty()) {
      err = "tap needs a part";
    } else {
      int times = 1;
      // "x3" taps three times; "x0" or "xyz" still taps once.
      if (a.size() > 1 && a[1].size() > 1 && a[1][0] == 'x') times = std::max(1, std::atoi(a[1].c_str() + 1));
      for (int i = 0; i < times && !err; ++i) {
        // Resolved anew for each tap, since the one before may have changed the stage.
        Part p = resolve(a[0]);
        err = tappable(p, a[0]);
        if (err) break;
        Point c = p.centreOnStage();
        stage_.post(platform::Stage::PointerKind::Down, c);
        stage_.post(platform::Stage::PointerKind::Up, c);
        settle();
      }
    }
  } else if (verb == "press" || verb == "release") {
    auto a = argsOf(-1);
    if (a.empty()) err = verb + " needs a part";
    else err = pointer(verb == "press" ? platform::Stage::PointerKind::Down : platform::Stage::PointerKind::Up, a[0]);
  } else if (verb == "drag") {
    auto a = argsOf(-1);
    if (a.size() < 2) {
      err = "drag needs FROM and TO";
    } else {
      Part from = resolve(a[0]);
      err = tappable(from, a[0]);
      Part to = resolve(a[1]);
      if (!err && !to) err = "no part " + a[1];
      if (!err) {
        stage_.post(platform::Stage::PointerKind::Down, from.centreOnStage());
        frames_.step();
        // Measured after the press has been handled, because the game may move the destination in
        // response. The destination only has to exist; it need not be tappable.
        Point target = to.centreOnStage();
        stage_.post(platform::Stage::PointerKind::Move, target);
        frames_.step();
        stage_.post(platform::Stage::PointerKind::Up, target);
        settle();
      }
    }
  } else if (verb == "wait") {
    auto a = argsOf(-1);
    if (a.empty()) err = "wait needs milliseconds";
    else frames_.advance(std::max<long long>(0, std::atoll(a[0].c_str())));
  } else if (verb == "expect") {
    auto a = argsOf(-1);
    if (!a.empty()) {
      if (auto it = expectations_.find(a[0]); it != expectations_.end()) {
        // One word more for the expectation's name, which is then dropped: with words = 1, "expect
        // name a b c" passes "a" and "b c".
        auto args = argsOf(it->second.words < 0 ? -1 : it->second.words + 1);
        args.erase(args.begin());
        err = it->second.verb(args);
      } else {
        // Built-in expectations; "text" takes the rest of the line.
        auto args = argsOf(a[0] == "text" ? 2 : -1);
        err = expect(args, {});
      }
    } else {
      err = "expect what?";
    }
  } else if (auto it = verbs_.find(verb); it != verbs_.end()) {
    err = it->second.verb(argsOf(it->second.words));
  } else {
    err = "unknown verb " + verb;
  }
  // A line that has already failed keeps its own message; otherwise the first failing check
  // supplies it.
  if (!err && verb != "expect")
    for (auto& check : frameChecks_)
      if ((err = check())) break;
  if (err) {
    r.ok = false;
    r.lineText = line;
    r.message = *err;
  }
  return r;
}

RunResult Runner::run(std::istream& script) {
  std::string line;
  int n = 0;
  while (std::getline(script, line)) {
    // Set before the line runs, so that verbs can ask for it; blank lines and comments count too.
    lineNumber_ = ++n;
    RunResult r = runLine(line);
    if (!r.ok) {
      r.line = n;
      lineNumber_ = 0;
      return r;
    }
  }
  lineNumber_ = 0;
  return {};
}

}  // namespace app
