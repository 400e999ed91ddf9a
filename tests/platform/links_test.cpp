// Outside links: the exact addresses the game hands over, the mailto form
// that survives a mail client, the schemes refused, and the desktop opener
// getting the address as one untouched argument.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/log.h"
#include "platform/links/desktop_links.h"
#include "platform/links/links.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Checks how link addresses are built, judged and handed to an opener program. Texts become an
// address through mailtoAddress, and linkRefusal returns either nothing or a reason for turning an
// address down. RecordingLinks and DesktopLinks are then driven through open, the first kept in
// memory and the second running a small shell script in place of the real opener. The decoding
// helpers undo the mailto encoding independently, so the encoder is not tested against itself.
// Desktop tests that depend on a started opener's result call waitAll first.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out.push_back(char(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Splits "mailto:to?k=v&k=v" the way a mail client reads it.
struct ParsedMailto {
  std::string to;
  std::map<std::string, std::string> fields;
};
ParsedMailto parseMailto(const std::string& url) {
  ParsedMailto p;
  std::string rest = url.substr(7);
  size_t q = rest.find('?');
  // With no '?', q is npos and substr takes the whole rest as the recipient.
  p.to = percentDecode(rest.substr(0, q));
  if (q == std::string::npos) return p;
  std::stringstream ss(rest.substr(q + 1));
  std::string field;
  // Split on '&' and '=' before decoding: an encoded %26 or %3D inside a value must stay text, so
  // "x%26y%3Dz" comes back as the single value "x&y=z".
  while (std::getline(ss, field, '&')) {
    size_t eq = field.find('=');
    p.fields[field.substr(0, eq)] = percentDecode(field.substr(eq + 1));
  }
  return p;
}

}  // namespace

// Pins the exact output. An empty subject or body leaves its key out, and the '?' goes too when
// both are empty. LF, CR and CRLF each become one %0D%0A, '+' becomes %2B, and non-ASCII text is
// encoded byte by byte. In the recipient '@' stays while '?' becomes %3F, so it cannot start the
// fields early.
TEST(Mailto, EncodesSubjectAndBodyExactly) {
  struct Case {
    std::string to, subject, body, expected;
  } cases[] = {
      {"support@brackenfold.example", "Regarding Issue/Feedback",
       "Write Your Issue With Game Name:EscapeTarnwick And Level:",
       "mailto:support@brackenfold.example?subject=Regarding%20Issue%2FFeedback"
       "&body=Write%20Your%20Issue%20With%20Game%20Name%3AEscapeTarnwick%20And%20Level%3A"},
      {"a@b.c", "x&y=z", "", "mailto:a@b.c?subject=x%26y%3Dz"},
      {"a@b.c", "", "only body", "mailto:a@b.c?body=only%20body"},
      {"a@b.c", "", "", "mailto:a@b.c"},
      {"a@b.c", "1+1?", "50% #1", "mailto:a@b.c?subject=1%2B1%3F&body=50%25%20%231"},
      {"a@b.c", "caf\xc3\xa9", "", "mailto:a@b.c?subject=caf%C3%A9"},
      {"a@b.c", "", "one\ntwo\r\nthree\rfour", "mailto:a@b.c?body=one%0D%0Atwo%0D%0Athree%0D%0Afour"},
      {"odd?name@b.c", "s", "", "mailto:odd%3Fname@b.c?subject=s"},
  };
  for (const auto& c : cases) EXPECT_EQ(mailtoAddress(c.to, c.subject, c.body), c.expected) << c.subject;
}

TEST(Mailto, MailClientReadsBackTheOriginalTexts) {
  const std::string tricky[] = {"Regarding Issue/Feedback", "a&subject=evil", "=&?#%+", "tab\there", "\xe2\x98\x83"};
  for (const auto& t : tricky) {
    std::string url = mailtoAddress("me@x.org", t, t);
    EXPECT_FALSE(linkRefusal(url)) << url;
    auto p = parseMailto(url);
    EXPECT_EQ(p.to, "me@x.org");
    ASSERT_EQ(p.fields.size(), 2u) << url;
    // Repeated keys collapse in the map with the last one winning. An unescaped "a&subject=evil"
    // would therefore still give two fields, and it is this comparison that would expose it.
    EXPECT_EQ(p.fields["subject"], t);
    EXPECT_EQ(p.fields["body"], t);
  }
}

// The scheme is matched without regard to case. A mailto link may lack a recipient if it has
// fields, but a bare "mailto:" is refused.
TEST(LinkRefusal, OnlyTheGamesSchemesWithAHostPass) {
  const std::string allowed[] = {
      "https://play.google.com/store/apps/details?id=com.brackenfold.game",
      "https://play.google.com/store/search?q=pub%3A%20Brackenfold%20Games&c=apps&hl=en",
      "http://www.facebook.com/sharer.php?u=http%3A%2F%2Fexample.org&t=Brackenfold",
      "HTTPS://Example.org",
      "mailto:someone@example.org",
      "mailto:?subject=hi",
  };
  for (const auto& a : allowed) EXPECT_FALSE(linkRefusal(a)) << a << ": " << linkRefusal(a).value_or("");

  // Each reason is only a fragment looked for in the returned message, so the wording around it
  // may change. The address with a NUL is built with its length, 16, because a plain literal would
  // end at the NUL and leave an ordinary address.
  struct Refused {
    std::string address, reason;
  } refused[] = {
      {"", "empty"},
      {"javascript:alert(1)", "scheme"},
      {"file:///etc/passwd", "scheme"},
      {"market://details?id=x", "scheme"},
      {"itms-apps://itunes.apple.com/app/id1", "scheme"},
      {"--help", "no scheme"},
      {"play.google.com/store", "no scheme"},
      {"1http://x.org", "no scheme"},
      {":http", "no scheme"},
      {"https://", "host"},
      {"https:///path", "host"},
      {"https:x.org", "host"},
      {"mailto:", "mailto"},
      {"https://x.org/\n--new-window", "control"},
      {std::string("https://x.org/\0a", 16), "control"},
      {"https://x.org/\x7f", "control"},
      {"https://x.org/" + std::string(9000, 'a'), "longer"},
  };
  for (const auto& r : refused) {
    auto why = linkRefusal(r.address);
    // Stops here when nothing was refused, since the next line dereferences the result.
    ASSERT_TRUE(why) << r.address;
    EXPECT_NE(why->find(r.reason), std::string::npos) << r.address << " -> " << *why;
  }
}

// An address opened twice is listed twice, and a refused one goes only to the refused list.
TEST(RecordingLinks, KeepsAddressesInOrderAndRefusalsApart) {
  LogCapture log;
  RecordingLinks links;
  links.open("https://example.org/a");
  links.open("ftp://example.org/b");
  links.open(mailtoAddress("x@y.z", "Regarding Issue/Feedback", ""));
  links.open("https://example.org/a");
  EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.org/a",
                                                      "mailto:x@y.z?subject=Regarding%20Issue%2FFeedback",
                                                      "https://example.org/a"}));
  EXPECT_EQ(links.refused(), std::vector<std::string>{"ftp://example.org/b"});
  EXPECT_EQ(log.count("links: refused"), 1);
}

class DesktopLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("bf-links-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    out_ = dir_ / "args.txt";
    opener_ = dir_ / "fake-opener";
    // Writes the argument count, then each argument on its own line.
    std::ofstream(opener_) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '"
                           << out_.string() << "'\n";
    fs::permissions(opener_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::vector<std::string> recorded() const {
    // If the opener never ran there is no file, the stream fails to open and the result is empty.
    std::ifstream in(out_);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  fs::path dir_, out_, opener_;
};

TEST_F(DesktopLinksTest, OpenerGetsTheAddressAsOneArgumentWithNoShell) {
  DesktopLinks links(opener_.string());
  // Shell syntax in an address must reach the opener as plain text.
  const std::string nasty = "https://example.org/?q=$(touch pwned)&x=`id`;y='z' \"w\"|v";
  // Waiting after each open keeps the two openers from running together, which would leave the
  // order of their lines in the file to chance.
  links.open(nasty);
  ASSERT_TRUE(links.waitAll(std::chrono::seconds(10)));
  links.open("mailto:x@y.z?subject=a%20b");
  ASSERT_TRUE(links.waitAll(std::chrono::seconds(10)));
  EXPECT_EQ(recorded(), (std::vector<std::string>{"1", nasty, "1", "mailto:x@y.z?subject=a%20b"}));
  // A shell that expanded $(touch pwned) would leave this file in the working directory.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_EQ(links.running(), 0u);
}

// The second address has an allowed scheme and host, so its newline alone must be enough to stop
// it.
TEST_F(DesktopLinksTest, RefusedAddressStartsNothing) {
  LogCapture log;
  DesktopLinks links(opener_.string());
  links.open("file:///etc/passwd");
  links.open("https://x.org/\nsecond");
  EXPECT_EQ(links.running(), 0u);
  EXPECT_TRUE(recorded().empty());
  EXPECT_EQ(log.count("links: refused"), 2);
}

TEST_F(DesktopLinksTest, MissingOpenerIsLoggedNotFatal) {
  LogCapture log;
  DesktopLinks links((dir_ / "no-such-opener").string());
  links.open("https://example.org");
  // A failed start is known when open returns, so no wait is needed and nothing counts as running.
  EXPECT_EQ(links.running(), 0u);
  EXPECT_EQ(log.count("links: could not start"), 1);
}

// What could not be opened is told once, so the game can say so on screen:
// a refused address, a missing opener, an opener that finds no browser.
TEST_F(DesktopLinksTest, AddressesThatCouldNotOpenAreToldOnce) {
  LogCapture log;
  const fs::path failing = dir_ / "no-browser";
  std::ofstream(failing) << "#!/bin/sh\nexit 3\n";
  fs::permissions(failing, fs::perms::owner_all);
  DesktopLinks gaveUp(failing.string());
  gaveUp.open("https://example.org/help");
  // This opener does start, so its failure shows only in its exit status, here 3, once it has
  // ended.
  ASSERT_TRUE(gaveUp.waitAll(std::chrono::seconds(10)));
  EXPECT_EQ(gaveUp.takeFailed(), std::vector<std::string>{"https://example.org/help"});
  EXPECT_TRUE(gaveUp.takeFailed().empty());

  DesktopLinks missing((dir_ / "no-such-opener").string());
  missing.open("https://example.org/a");
  missing.open("file:///etc/passwd");
  // Failures to start and refusals share one list, in the order the addresses were opened.
  EXPECT_EQ(missing.takeFailed(), (std::vector<std::string>{"https://example.org/a", "file:///etc/passwd"}));

  DesktopLinks works(opener_.string());
  works.open("https://example.org/b");
  ASSERT_TRUE(works.waitAll(std::chrono::seconds(10)));
  EXPECT_TRUE(works.takeFailed().empty());

  // The recording version reports failures in the same way: just the refused address, and just
  // once.
  RecordingLinks recording;
  recording.open("ftp://example.org/c");
  recording.open("https://example.org/d");
  EXPECT_EQ(recording.takeFailed(), std::vector<std::string>{"ftp://example.org/c"});
  EXPECT_TRUE(recording.takeFailed().empty());
}
