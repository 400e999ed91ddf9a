// Private storage: the codec keeps every kind exactly, bad files read as
// nothing with one log line, names never leave the folder, and a write is
// all or nothing even when the process dies or the disk refuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/memory_storage.h"
#include "platform/storage/object_codec.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Kind and content, with numbers compared bit for bit (so -0.0 != 0.0).
bool same(const Value& a, const Value& b) {
  if (a.v.index() != b.v.index()) return false;
  if (a.isNumber()) {
    double x = a.asNumber(), y = b.asNumber();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (a.isList()) {
    const List &la = a.asList(), &lb = b.asList();
    if (la.size() != lb.size()) return false;
    for (std::size_t i = 0; i < la.size(); ++i)
      if (!same(la[i], lb[i])) return false;
    return true;
  }
  if (a.isObject()) {
    const Object &oa = a.asObject(), &ob = b.asObject();
    if (oa.size() != ob.size()) return false;
    for (auto ia = oa.begin(), ib = ob.begin(); ia != oa.end(); ++ia, ++ib)
      if (ia->first != ib->first || !same(ia->second, ib->second)) return false;
    return true;
  }
  return a == b;
}

std::optional<Object> roundTrip(const Object& o) {
  auto text = encodeObject(o);
  if (!text) return std::nullopt;
  return decodeObject(*text);
}

Value nested(int levels) {
  Value v = List{};
  for (int i = 1; i < levels; ++i) v = (i % 2) ? Value(Object{{"k", std::move(v)}}) : Value(List{std::move(v)});
  return v;
}

// A record like a level's: many small keys of every kind.
Object levelRecord(int keys, char fill = 'x', std::size_t textSize = 8) {
  Object o;
  for (int i = 0; i < keys; ++i) {
    std::string k = "key" + std::to_string(i);
    switch (i % 4) {
      case 0: o[k] = Value(std::int64_t{i} * 1000003); break;
      case 1: o[k] = Value(i % 3 == 0); break;
      case 2: o[k] = Value(i * 0.25 + 0.5); break;
      default: o[k] = Value(std::string(textSize, fill)); break;
    }
  }
  return o;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void plant(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs fn in a child process and returns its exit code (-1 when it died).
int inChild(const std::function<int()>& fn) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(fn());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "bf-storage-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_ / "data", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class FileStorageTest : public ::testing::Test {
 protected:
  TempDir tmp;
  fs::path dir = tmp.path() / "data";
  static constexpr const char* kName = "Morrowbeck_0_0.conf";

  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path().filename());
    return out;
  }
};

// --- codec -----------------------------------------------------------------

TEST(ObjectCodec, EveryKindRoundTripsExactly) {
  struct Case {
    const char* label;
    Value value;
  } cases[] = {
      {"null", Value()},
      {"true", Value(true)},
      {"false", Value(false)},
      {"zero", Value(0)},
      {"negative int", Value(-17)},
      {"int64 max", Value(std::numeric_limits<std::int64_t>::max())},
      {"int64 min", Value(std::numeric_limits<std::int64_t>::min())},
      {"integral number", Value(2.0)},
      {"negative zero", Value(-0.0)},
      {"fraction", Value(0.1)},
      {"huge number", Value(1e300)},
      {"largest number", Value(std::numeric_limits<double>::max())},
      {"tiny number", Value(-1e-300)},
      {"denormal", Value(std::numeric_limits<double>::denorm_min())},
      {"2^53 + 2", Value(9007199254740994.0)},
      {"number past int64", Value(1e19)},
      {"empty text", Value("")},
      {"text", Value("hello")},
      {"unicode text", Value("Grüße ✓ 😀")},
      {"escapes", Value(std::string("quote\" back\\ nl\n tab\t nul\0 end", 30))},
      {"text like a number", Value("2.0")},
      {"empty list", Value(List{})},
      {"mixed list", Value(List{Value(1), Value(1.0), Value("1"), Value(true), Value()})},
      {"empty object", Value(Object{})},
      {"nested object", Value(Object{{"a", Value(Object{{"b", Value(List{Value(3), Value(Object{})})}})}})},
      {"odd keys", Value(Object{{"", Value(1)}, {"ä ö", Value(2)}, {"format", Value(3)}, {"data", Value(4)}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // At the top, inside a list and inside an object, so nesting takes every kind.
    Object o{{"v", c.value}, {"l", Value(List{c.value})}, {"o", Value(Object{{"w", c.value}})}};
    std::string problem = "unset";
    auto text = encodeObject(o, &problem);
    ASSERT_TRUE(text);
    EXPECT_EQ(problem, "");
    auto back = decodeObject(*text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(Value(*back), Value(o))) << *text;
    // And stable: a second trip writes the same bytes.
    EXPECT_EQ(encodeObject(*back), text);
  }
}

// The bytes themselves, for every kind and every degraded value: a save
// written by one build must read the same in the next, and a file that is
// rewritten unchanged must not churn.
TEST(ObjectCodec, WritesTheSameBytesForEveryKind) {
  struct Case {
    const char* label;
    Object in;
    std::string data;  // what follows "data": in the file
  } cases[] = {
      {"empty", {}, "{}"},
      {"integers", {{"a", Value(1)}, {"b", Value(-42)}, {"min", Value(std::numeric_limits<std::int64_t>::min())}},
       R"({"a":1,"b":-42,"min":-9223372036854775808})"},
      {"Booleans and null", {{"t", Value(true)}, {"f", Value(false)}, {"n", Value()}}, R"({"f":false,"n":null,"t":true})"},
      {"numbers", {{"a", Value(2.0)}, {"b", Value(-0.0)}, {"c", Value(0.1)}, {"d", Value(1e300)}, {"e", Value(1e16)},
                   {"f", Value(-1.5e-7)}},
       R"({"a":2.0,"b":-0.0,"c":0.1,"d":1e+300,"e":1e+16,"f":-1.5e-07})"},
      {"keys in byte order", {{"\xc3\xa4", Value(1)}, {"a", Value(2)}, {"B", Value(3)}, {"", Value(4)}},
       "{\"\":4,\"B\":3,\"a\":2,\"\xc3\xa4\":1}"},
      {"escapes", {{"t", Value(std::string("q\" b\\ n\n t\t r\r f\f b\b z\0 u\x01 del\x7f", 31))}},
       "{\"t\":\"q\\\" b\\\\ n\\n t\\t r\\r f\\f b\\b z\\u0000 u\\u0001 del\x7f\"}"},
      {"unicode kept as it is", {{"t", Value("Gr\xc3\xbc\xc3\x9f\xc3\xa9 \xf0\x9f\x98\x80")}},
       "{\"t\":\"Gr\xc3\xbc\xc3\x9f\xc3\xa9 \xf0\x9f\x98\x80\"}"},
      {"nesting", {{"l", Value(List{Value(1), Value(List{}), Value(Object{}), Value(Object{{"k", Value("v")}})})}},
       R"({"l":[1,[],{},{"k":"v"}]})"},
      {"part under a key", {{"p", Value(PartRef())}, {"z", Value(1)}}, R"({"z":1})"},
      {"part in a list", {{"l", Value(List{Value(PartRef()), Value(2)})}}, R"({"l":[null,2]})"},
      {"non-finite", {{"x", Value(std::nan(""))}, {"y", Value(std::numeric_limits<double>::infinity())}},
       R"({"x":null,"y":null})"},
      {"invalid UTF-8", {{"t", Value(std::string("a\xff" "b"))}, {"u", Value(1)}}, "{\"t\":\"a\xef\xbf\xbd" "b\",\"u\":1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto text = encodeObject(c.in);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"format":1,"data":)" + c.data + "}");
  }
}

TEST(ObjectCodec, IntegersAndNumbersStayDistinct) {
  auto back = roundTrip({{"i", Value(2)}, {"d", Value(2.0)}, {"big", Value(1e16)}});
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->at("i").isInt());
  EXPECT_TRUE(back->at("d").isNumber());
  EXPECT_TRUE(back->at("big").isNumber());

  // Files written by hand read by the JSON spelling of each number.
  auto hand = decodeObject(R"({"format":1,"data":{"i":2,"d":2.0,"e":2e0,"u":18446744073709551615}})");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->at("i").isInt());
  EXPECT_TRUE(hand->at("d").isNumber());
  EXPECT_TRUE(hand->at("e").isNumber());
  EXPECT_TRUE(hand->at("u").isNumber());  // too big for int64: kept as a number, not wrapped
}

TEST(ObjectCodec, UnknownKeysAndExtraWrapperKeysAreKept) {
  auto back = decodeObject(R"({"format":1,"later":"ignored","data":{"tcoin":5,"nobodyKnows":{"x":[1,2]}}})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), 2u);
  EXPECT_EQ(back->at("nobodyKnows").asObject().at("x").asList().size(), 2u);
}

TEST(ObjectCodec, UnstorableValuesAreDegradedNotFatal) {
  struct Case {
    const char* label;
    Object in;
    Object expected;
    const char* note;
  } cases[] = {
      {"part under a key is left out", {{"p", Value(PartRef())}, {"n", Value(1)}}, {{"n", Value(1)}}, "part reference"},
      {"part in a list keeps its slot", {{"l", Value(List{Value(1), Value(PartRef())})}},
       {{"l", Value(List{Value(1), Value()})}}, "part reference"},
      {"NaN", {{"x", Value(std::nan(""))}}, {{"x", Value()}}, "non-finite"},
      {"infinity", {{"x", Value(-std::numeric_limits<double>::infinity())}}, {{"x", Value()}}, "non-finite"},
      {"invalid UTF-8", {{"t", Value(std::string("a\xff" "b"))}}, {{"t", Value("a\xEF\xBF\xBD" "b")}}, "UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string problem;
    auto text = encodeObject(c.in, &problem);
    ASSERT_TRUE(text);
    EXPECT_NE(problem.find(c.note), std::string::npos) << problem;
    auto back = decodeObject(*text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(Value(*back), Value(c.expected))) << *text;
  }
}

// Numbers JSON cannot spell, as other writers put them in files, read as
// non-finite numbers under their keys; everything else in the file reads
// as usual, and inside a text they are only letters.
TEST(ObjectCodec, NonFiniteSpellingsCostOnlyTheirValue) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string spelled;
    double expected;  // NaN: any NaN
  } cases[] = {
      {"NaN", std::nan("")},  {"-NaN", std::nan("")}, {"Infinity", inf},       {"-Infinity", -inf},
      {"1e999", inf},         {"-1e999", -inf},       {"1.5E+400", inf},       {"0.000001e320", inf},
      {"1" + std::string(400, '0'), inf},  // an integer past every kind
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spelled.substr(0, 20));
    const std::string file = std::string(R"({"format":1,"data":{"tcoin":)") + c.spelled +
                             R"(,"gCount1":3,"l":[1,)" + c.spelled + R"(,null,2],"t":"NaN 1e999","n":null}})";
    std::string problem;
    auto back = decodeObject(file, &problem);
    ASSERT_TRUE(back) << problem;
    ASSERT_TRUE(back->at("tcoin").isNumber());
    const double got = back->at("tcoin").asNumber();
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(got));
    else EXPECT_EQ(got, c.expected);
    EXPECT_EQ(back->at("gCount1"), Value(3));
    const List& l = back->at("l").asList();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], Value(1));
    EXPECT_TRUE(l[1].isNumber() && !std::isfinite(l[1].asNumber()));
    EXPECT_TRUE(l[2].isNull()) << "a real null stays null";
    EXPECT_EQ(l[3], Value(2));
    EXPECT_EQ(back->at("t"), Value("NaN 1e999"));
    EXPECT_TRUE(back->at("n").isNull());
    // Written back, each is the null the writer stores for it.
    auto again = decodeObject(*encodeObject(*back));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->at("tcoin").isNull());
    EXPECT_EQ(again->at("gCount1"), Value(3));
  }
  // An underflow is a number like any other, and garbage stays garbage.
  auto tiny = decodeObject(R"({"format":1,"data":{"x":1e-999}})");
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->at("x"), Value(0.0));
  for (const char* bad : {R"({"format":1,"data":{"x":nan}})", R"({"format":1,"data":{"x":NaNa}})",
                          R"({"format":1,"data":{"x":1e999e1}})", R"({"format":NaN,"data":{}})"})
    EXPECT_FALSE(decodeObject(bad)) << bad;
}

TEST(ObjectCodec, WriterAndReaderShareTheirBounds) {
  // Deepest allowed: the saved object is level 1, so 63 more inside it.
  Object deepest{{"v", nested(kMaxSaveDepth - 1)}};
  auto text = encodeObject(deepest);
  ASSERT_TRUE(text);
  EXPECT_TRUE(decodeObject(*text));

  std::string problem;
  EXPECT_FALSE(encodeObject({{"v", nested(kMaxSaveDepth)}}, &problem));
  EXPECT_NE(problem.find("deeper"), std::string::npos) << problem;
  // The same depth written by hand is refused by the reader too.
  std::string deepHand = R"({"format":1,"data":{"v":)" + std::string(kMaxSaveDepth, '[') +
                         std::string(kMaxSaveDepth, ']') + "}}";
  EXPECT_FALSE(decodeObject(deepHand, &problem));
  EXPECT_NE(problem.find("deeper"), std::string::npos) << problem;

  List many(kMaxSaveValues - 1, Value(0));
  Object full{{"l", Value(many)}};  // the list itself is the last value allowed
  text = encodeObject(full);
  ASSERT_TRUE(text);
  EXPECT_TRUE(decodeObject(*text));
  many.push_back(Value(0));
  EXPECT_FALSE(encodeObject({{"l", Value(many)}}, &problem));
  EXPECT_NE(problem.find("values"), std::string::npos) << problem;
  text->insert(text->size() - 3, ",0");
  EXPECT_FALSE(decodeObject(*text, &problem));
  EXPECT_NE(problem.find("values"), std::string::npos) << problem;

  EXPECT_FALSE(encodeObject({{"t", Value(std::string(kMaxSaveBytes, 'x'))}}, &problem));
  EXPECT_NE(problem.find("limit"), std::string::npos) << problem;
}

// --- bad content, on both back ends ----------------------------------------

struct BadContent {
  const char* label;
  std::string bytes;
};

std::vector<BadContent> badContents() {
  std::string whole = *encodeObject(levelRecord(40));
  std::mt19937 rng(1234);
  std::string garbage(4096, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  return {
      {"empty", ""},
      {"whitespace", " \n\t "},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"last brace missing", whole.substr(0, whole.size() - 1)},
      {"trailing garbage", whole + "x"},
      {"two objects", whole + whole},
      {"top level list", "[1,2,3]"},
      {"top level number", "42"},
      {"top level text", "\"Morrowbeck\""},
      {"top level null", "null"},
      {"plain object without wrapper", R"({"tcoin":5,"data":{}})"},
      {"format as text", R"({"format":"1","data":{}})"},
      {"unknown format", R"({"format":2,"data":{"tcoin":5}})"},
      {"data not an object", R"({"format":1,"data":[1]})"},
      {"data missing", R"({"format":1})"},
      {"comment", "/* c */" + whole},
      {"binary garbage", garbage},
      {"garbage after a good start", whole.substr(0, 20) + garbage},
      {"NUL inside", whole.substr(0, 30) + std::string(1, '\0') + whole.substr(30)},
      {"invalid UTF-8 in text", "{\"format\":1,\"data\":{\"t\":\"a\xC3(\"}}"},
      {"UTF-16 surrogate alone", R"({"format":1,"data":{"t":"\ud800"}})"},
      {"100k-deep lists", R"({"format":1,"data":{"a":)" + std::string(100000, '[')},
      {"100k-deep objects", [] {
         std::string s = R"({"format":1,"data":)";
         for (int i = 0; i < 100000; ++i) s += "{\"a\":";
         return s;
       }()},
      {"oversized", R"({"format":1,"data":{"t":")" + std::string(kMaxSaveBytes, 'x') + "\"}}"},
  };
}

void expectReadsAsNothing(Storage& storage, const std::string& name, const char* label) {
  SCOPED_TRACE(label);
  LogCapture log;
  EXPECT_FALSE(storage.read(name));
  EXPECT_EQ(log.count("storage: read " + name), 1) << log.text();
  EXPECT_EQ(log.count("\n"), 1) << log.text();
}

TEST(MemoryStorage, BadContentReadsAsNothingWithOneLine) {
  for (const auto& c : badContents()) {
    MemoryStorage storage;
    storage.putRaw("g23velmora1.conf", c.bytes);
    expectReadsAsNothing(storage, "g23velmora1.conf", c.label);
    // Reading destroys nothing: the bytes are set aside whole.
    EXPECT_EQ(storage.raw("g23velmora1.conf.unreadable"), c.bytes) << c.label;
    EXPECT_FALSE(storage.raw("g23velmora1.conf")) << c.label;
  }
  MemoryStorage empty;
  expectReadsAsNothing(empty, "g23velmora1.conf", "missing");
  EXPECT_EQ(empty.size(), 0u) << "a missing file is not unreadable";
}

// The parser quotes what it choked on; the log gets it escaped and short.
TEST(MemoryStorage, LogLinesCarryNoRawBytesOfTheFile) {
  const std::string start = R"({"format":1,"data":{"t":)";
  struct Case {
    const char* label;
    std::string name, bytes;
  } cases[] = {
      {"terminal escapes", "g23velmora1.conf", start + "\x1b[2J\x1b]0;owned\x07\r\n"},
      {"non-ASCII in a literal", "g23velmora1.conf", start + "tru\xc3\xa9}}"},
      {"a long text cut by a bad byte", "g23velmora1.conf", start + "\"" + std::string(100000, 'a') + "\xff\"}}"},
      {"non-ASCII name", "niveau-\xc3\xa9.conf", "\x01\x02\x03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryStorage storage;
    storage.putRaw(c.name, c.bytes);
    LogCapture log;
    EXPECT_FALSE(storage.read(c.name));
    ASSERT_EQ(log.count("\n"), 1) << log.text();
    const std::string line = log.text().substr(0, log.text().find('\n'));
    for (char ch : line)
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << int(static_cast<unsigned char>(ch)) << " in " << line;
    EXPECT_LT(line.size(), 600u) << line;
    EXPECT_EQ(log.count("set aside as "), 1) << line;
  }
}

TEST_F(FileStorageTest, BadContentReadsAsNothingWithOneLine) {
  fs::create_directories(dir);
  FileStorage storage(dir);
  int copies = 0;
  auto aside = [&] { return dir / unreadableCopyName(kName, copies); };
  std::vector<std::string> kept;
  for (const auto& c : badContents()) {
    plant(dir / kName, c.bytes);
    expectReadsAsNothing(storage, kName, c.label);
    ++copies;
    // Set aside whole, each in a copy of its own: none replaces another.
    EXPECT_EQ(slurp(aside()), c.bytes) << c.label;
    EXPECT_FALSE(fs::exists(dir / kName)) << c.label;
    kept.push_back(c.bytes);
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(slurp(dir / unreadableCopyName(kName, static_cast<int>(i) + 1)), kept[i]);
  EXPECT_EQ(unreadableCopyName(kName, 1), std::string(kName) + ".unreadable");
  // Over the cap on disk: refused from its size, never loaded, set aside
  // without a copy of its bytes.
  plant(dir / kName, "");
  fs::resize_file(dir / kName, 1ull << 40);
  expectReadsAsNothing(storage, kName, "sparse terabyte");
  ++copies;
  EXPECT_EQ(fs::file_size(aside()), 1ull << 40);
  fs::remove(aside());
  --copies;
  expectReadsAsNothing(storage, kName, "missing");
  EXPECT_FALSE(fs::exists(dir / unreadableCopyName(kName, copies + 1))) << "a missing file is not unreadable";
  // Whatever blocks the name is moved away too, so writes can work again.
  fs::create_directory(dir / kName);
  expectReadsAsNothing(storage, kName, "a folder under the name");
  ++copies;
  EXPECT_TRUE(fs::is_directory(aside()));
  ASSERT_EQ(::mkfifo((dir / kName).c_str(), 0600), 0);
  expectReadsAsNothing(storage, kName, "a FIFO under the name (must not block)");
  ++copies;
  EXPECT_TRUE(fs::is_fifo(aside()));
  EXPECT_TRUE(storage.write(kName, {{"tcoin", Value(1)}}));
}

// --- names -----------------------------------------------------------------

TEST_F(FileStorageTest, NamesThatCouldLeaveTheFolderAreRefused) {
  const std::string refused[] = {
      "",
      "/etc/passwd",
      "a/b.conf",
      "..",
      "../outside.conf",
      "a..b",
      "a\\b.conf",
      ".hidden",
      ".Morrowbeck_0_0.conf.tmp-abcdef",
      std::string("x\0y", 3),
      "line\nbreak",
      "tab\tname",
      "del\x7f",
      std::string(kMaxStorageNameLength + 1, 'n'),
  };
  FileStorage storage(dir);
  for (const auto& name : refused) {
    SCOPED_TRACE(testing::PrintToString(name));
    LogCapture log;
    EXPECT_FALSE(storage.write(name, {{"tcoin", Value(1)}}));
    EXPECT_FALSE(storage.read(name));
    EXPECT_FALSE(storage.exists(name));
    EXPECT_FALSE(storage.remove(name));
    EXPECT_EQ(log.count("not a plain file name"), 4) << log.text();
    EXPECT_EQ(log.count("\n"), 4) << log.text();
  }
  // Nothing was created anywhere, not even the data folder.
  EXPECT_TRUE(fs::is_empty(tmp.path()));

  const std::string accepted[] = {"Morrowbeck_0_0.conf", "g23velmora31.conf", "a", "with space.conf",
                                  "名前.conf", std::string(kMaxStorageNameLength, 'n')};
  for (const auto& name : accepted) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(storage.write(name, {{"tcoin", Value(1)}}));
    EXPECT_TRUE(fs::exists(dir / name));
    EXPECT_TRUE(storage.read(name));
  }
}

// --- file back end -----------------------------------------------------------

TEST_F(FileStorageTest, SurvivesARestartWithEveryKeyAndKind) {
  Object save = levelRecord(300);
  save["data"] = Value(Object{});
  save["nobodyUsesThis"] = Value(List{Value(1), Value(2.5), Value("x")});
  EXPECT_FALSE(fs::exists(dir));  // created by the first write, not before
  {
    FileStorage storage(dir);
    EXPECT_FALSE(fs::exists(dir));
    ASSERT_TRUE(storage.write(kName, save));
  }
  FileStorage again(dir);
  auto back = again.read(kName);
  ASSERT_TRUE(back);
  EXPECT_TRUE(same(Value(*back), Value(save)));
  EXPECT_TRUE(temporaries().empty());
  // Private data: only the owner may read it.
  EXPECT_EQ(fs::status(dir / kName).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(FileStorageTest, RemoveAndExists) {
  FileStorage storage(dir);
  EXPECT_FALSE(storage.exists(kName));
  EXPECT_TRUE(storage.remove(kName));  // nothing there is already the goal
  ASSERT_TRUE(storage.write(kName, {}));
  EXPECT_TRUE(storage.exists(kName));
  EXPECT_TRUE(storage.read(kName));  // an empty record is a record, not nothing
  EXPECT_TRUE(storage.remove(kName));
  EXPECT_FALSE(storage.exists(kName));
  EXPECT_FALSE(fs::exists(dir / kName));
}

TEST_F(FileStorageTest, FailedWritesKeepTheOldFileWhole) {
  FileStorage storage(dir);
  ASSERT_TRUE(storage.write(kName, {{"tcoin", Value(7)}}));
  const std::string old = slurp(dir / kName);
  const Object big = levelRecord(2000, 'z', 100);

  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  const fs::perms readOnly = open & ~fs::perms::owner_write;
  struct Case {
    const char* label;
    fs::perms folder;
    std::function<int()> inChildProcess;  // 0 when the write failed as it should
  } cases[] = {
      // A file-size limit: the write fails and says why; the game is not
      // killed by the signal the limit raises.
      {"file-size limit", open,
       [&] {
         ::signal(SIGXFSZ, SIG_DFL);
         rlimit lim{4096, 4096};
         ::setrlimit(RLIMIT_FSIZE, &lim);
         LogCapture log;
         if (FileStorage(dir).write(kName, big)) return 1;
         return log.count("File too large") == 1 ? 0 : 3;
       }},
      {"read-only folder", readOnly,
       [&] {
         // Root ignores permissions; drop to an ordinary user, as a player is.
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
         return FileStorage(dir).write(kName, big) ? 1 : 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::permissions(dir, c.folder);
    EXPECT_EQ(inChild(c.inChildProcess), 0);
    fs::permissions(dir, open);
    EXPECT_EQ(slurp(dir / kName), old);
    EXPECT_TRUE(temporaries().empty());
  }

  // In this process too, so the log line is seen: a folder under the name.
  FileStorage other(tmp.path() / "other");
  fs::create_directories(tmp.path() / "other" / kName);
  LogCapture log;
  EXPECT_FALSE(other.write(kName, big));
  EXPECT_EQ(log.count("storage: write " + std::string(kName)), 1) << log.text();
  EXPECT_EQ(log.count("old content stays"), 1) << log.text();
  EXPECT_TRUE(fs::is_directory(tmp.path() / "other" / kName));
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path() / "other"), fs::directory_iterator()), 1);
}

TEST_F(FileStorageTest, DataFolderThatCannotBeMadeFailsTheWrite) {
  plant(tmp.path() / "file", "x");
  FileStorage storage(tmp.path() / "file" / "data");
  LogCapture log;
  EXPECT_FALSE(storage.write(kName, {{"tcoin", Value(1)}}));
  EXPECT_EQ(log.count("cannot create the data folder"), 1) << log.text();
}

TEST_F(FileStorageTest, KilledMidWriteLeavesOneWholeObject) {
  const Object a = levelRecord(3000, 'a', 300), b = levelRecord(3000, 'b', 300), c = levelRecord(3000, 'c', 300);
  ASSERT_TRUE(FileStorage(dir).write(kName, a));
  int leftovers = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipefd[0]);
      FileStorage writer(dir);
      for (int i = 0;; ++i) {
        writer.write(kName, i % 2 ? b : c);
        char done = 1;
        if (::write(pipefd[1], &done, 1) != 1) ::_exit(0);
      }
    }
    ::close(pipefd[1]);
    char done;
    for (int k = 0; k < round % 3; ++k) EXPECT_EQ(::read(pipefd[0], &done, 1), 1);  // no ASSERT: the child must be killed
    if (round % 2 == 0) {
      // Wait until the child is inside a write: its temporary file exists.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (temporaries().empty() && std::chrono::steady_clock::now() < deadline) {
      }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(pipefd[0]);
    leftovers += static_cast<int>(temporaries().size());

    LogCapture log;
    {
      // The next game to take the folder clears what the dead writer left.
      auto taken = DataFolderLock::take(dir);
      ASSERT_EQ(taken.outcome, DataFolderLock::Outcome::Taken) << taken.problem;
    }
    EXPECT_TRUE(temporaries().empty());
    FileStorage restarted(dir);
    auto got = restarted.read(kName);
    ASSERT_TRUE(got) << log.text();
    EXPECT_TRUE(*got == a || *got == b || *got == c);
  }
  // The kills did land inside writes, or this test proved nothing.
  EXPECT_GT(leftovers, 0);
}

// What cannot be read and cannot be set aside either (an entry that cannot
// be replaced holds the copy's name) stays as it is: nothing is written or
// removed over it in this run, and the log says so.
// What cannot be read and cannot be set aside either (entries that cannot
// be replaced hold every copy's name) stays as it is: nothing is written or
// removed over it in this run, and the log says so.
TEST_F(FileStorageTest, AnUnreadableFileThatCannotBeSetAsideIsNeverWrittenOver) {
  const std::string garbage = "{\"format\":1,\"data\":{\"tcoin\":4200,";
  for (int copy = 1; copy <= kMaxUnreadableCopies; ++copy)
    fs::create_directories(dir / unreadableCopyName(kName, copy) / "in the way");
  plant(dir / kName, garbage);
  FileStorage storage(dir);
  LogCapture log;
  EXPECT_FALSE(storage.read(kName));
  EXPECT_EQ(log.count("could not be set aside"), 1) << log.text();
  EXPECT_EQ(log.count("nothing will be written over it"), 1) << log.text();
  EXPECT_FALSE(storage.write(kName, {{"tcoin", Value(0)}}));
  EXPECT_FALSE(storage.remove(kName));
  EXPECT_EQ(log.count("refused: it holds what could not be read nor set aside"), 2) << log.text();
  EXPECT_EQ(slurp(dir / kName), garbage);
  EXPECT_TRUE(temporaries().empty());
  // Other names are stored as ever; and once the way is clear, the next
  // read sets it aside and writing works again.
  EXPECT_TRUE(storage.write("g23velmora1.conf", {{"saved", Value("saved")}}));
  fs::remove_all(dir / unreadableCopyName(kName, 7));
  EXPECT_FALSE(storage.read(kName));
  EXPECT_EQ(slurp(dir / unreadableCopyName(kName, 7)), garbage);
  EXPECT_TRUE(storage.write(kName, {{"tcoin", Value(0)}}));
}

TEST(MemoryStorage, AnUnreadableFileThatCannotBeSetAsideIsNeverWrittenOver) {
  MemoryStorage storage;
  std::vector<StorageTrouble> told;
  storage.onTrouble([&](const std::string&, StorageTrouble t) { told.push_back(t); });
  storage.putRaw("Morrowbeck_0_0.conf", "\x00\xff");
  storage.setFailSetAside(true);
  EXPECT_FALSE(storage.read("Morrowbeck_0_0.conf"));
  EXPECT_EQ(told, std::vector<StorageTrouble>{StorageTrouble::ReadRefused}) << "the game can say so on screen";
  EXPECT_FALSE(storage.write("Morrowbeck_0_0.conf", {{"tcoin", Value(0)}}));
  EXPECT_EQ(storage.raw("Morrowbeck_0_0.conf"), "\x00\xff");
  EXPECT_FALSE(storage.raw("Morrowbeck_0_0.conf.unreadable"));
}

// --- one game per data folder ------------------------------------------------

// A real second process: it holds the folder (with a live temporary file, as
// mid-write), and this one may neither take the folder nor clean it. When it
// dies, however it dies, the kernel frees the folder.
TEST_F(FileStorageTest, ALockedFolderIsNotTakenNorCleanedByASecondProcess) {
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const fs::path live = dir / ".Morrowbeck_0_0.conf.tmp-Ab3dE9";
  pid_t pid = ::fork();
  if (pid == 0) {
    auto held = DataFolderLock::take(dir);
    if (held.outcome != DataFolderLock::Outcome::Taken) ::_exit(2);
    plant(live, "half a write");
    char c = 1;
    if (::write(ready[1], &c, 1) != 1) ::_exit(3);
    (void)::read(release[0], &c, 1);  // until told, or the parent is gone
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  {
    auto second = DataFolderLock::take(dir);
    EXPECT_EQ(second.outcome, DataFolderLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.lock);
    FileStorage storage(dir);  // a storage alone cleans nothing
    EXPECT_TRUE(fs::exists(live)) << "the first game's write would fail";
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  auto third = DataFolderLock::take(dir);
  EXPECT_EQ(third.outcome, DataFolderLock::Outcome::Taken) << third.problem;
  EXPECT_FALSE(fs::exists(live)) << "stale once its writer is dead";
  // The same process cannot take it twice either: one lock, one game.
  EXPECT_EQ(DataFolderLock::take(dir).outcome, DataFolderLock::Outcome::HeldElsewhere);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

// A game's storage stays with the folder it locked. The data path is
// pointed elsewhere while the first game runs and a second game takes the
// new folder; the first then goes on writing, setting aside and removing,
// and each game's files are in its own folder only.
TEST_F(FileStorageTest, EachGameWritesOnlyIntoTheFolderItLocked) {
  struct Case {
    const char* how;
    // Points `path` at a fresh folder; returns where the first game's folder is now.
    std::function<fs::path(const fs::path& path)> repoint;
    bool link;  // the data path is a symlink
  } cases[] = {
      {"the symlink pointed at another folder",
       [&](const fs::path& path) {
         fs::create_directories(tmp.path() / "second");
         fs::create_directory_symlink(tmp.path() / "second", tmp.path() / "link.new");
         fs::rename(tmp.path() / "link.new", path);  // as `ln -sfn` does
         return tmp.path() / "first";
       },
       true},
      {"the folder the symlink names moved away and made anew",
       [&](const fs::path&) {
         fs::rename(tmp.path() / "first", tmp.path() / "first.moved");
         fs::create_directories(tmp.path() / "first");
         return tmp.path() / "first.moved";
       },
       true},
      {"the folder itself moved away and made anew",
       [&](const fs::path& path) {
         fs::rename(path, tmp.path() / "data.moved");
         fs::create_directories(path);
         return tmp.path() / "data.moved";
       },
       false},
  };
  auto names = [](const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename());
    return out;
  };
  const Object a1{{"tcoin", Value(10)}}, a2{{"tcoin", Value(20)}}, b1{{"tcoin", Value(50)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    for (const auto& e : fs::directory_iterator(tmp.path())) fs::remove_all(e.path());
    const fs::path path = c.link ? tmp.path() / "link" : dir;
    if (c.link) {
      fs::create_directories(tmp.path() / "first");
      fs::create_directory_symlink(tmp.path() / "first", path);
    }
    LogCapture log;
    auto lockA = DataFolderLock::take(path);
    ASSERT_EQ(lockA.outcome, DataFolderLock::Outcome::Taken) << lockA.problem;
    FileStorage first(*lockA.lock);
    ASSERT_TRUE(first.write(kName, a1));
    ASSERT_TRUE(first.write("g23velmora1.conf", a1));

    const fs::path firstFolder = c.repoint(path);
    // A live write of the first game's, which the second must not take for stale.
    plant(firstFolder / ".g23velmora4.conf.tmp-Zx9Yw8", "half a write");
    auto lockB = DataFolderLock::take(path);
    ASSERT_EQ(lockB.outcome, DataFolderLock::Outcome::Taken) << "a folder no game holds";
    FileStorage second(*lockB.lock);
    ASSERT_TRUE(second.write(kName, b1));

    // The first game goes on.
    EXPECT_TRUE(first.write(kName, a2));
    EXPECT_TRUE(first.write("g23velmora2.conf", a2));
    EXPECT_TRUE(first.remove("g23velmora1.conf"));
    plant(firstFolder / "g23velmora3.conf", "not a save");
    EXPECT_FALSE(first.read("g23velmora3.conf"));
    EXPECT_TRUE(first.exists(unreadableCopyName("g23velmora3.conf")));
    EXPECT_EQ(first.read(kName), a2);

    EXPECT_EQ(names(firstFolder), (std::set<std::string>{kName, "g23velmora2.conf", "g23velmora3.conf.unreadable",
                                                         ".g23velmora4.conf.tmp-Zx9Yw8"}));
    EXPECT_EQ(names(path), std::set<std::string>{kName});
    EXPECT_EQ(FileStorage(path).read(kName), b1);
    EXPECT_EQ(second.read(kName), b1);
    EXPECT_EQ(log.count("cannot"), 0) << log.text();
  }
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeCannotBeLocked) {
  plant(tmp.path() / "file", "x");
  auto a = DataFolderLock::take(tmp.path() / "file" / "data");
  EXPECT_EQ(a.outcome, DataFolderLock::Outcome::Failed);
  EXPECT_NE(a.problem.find("cannot create the data folder"), std::string::npos) << a.problem;
}

TEST(DataDir, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/brackenfold"},
      {nullptr, "/home/p", "/home/p/.local/share/brackenfold"},
      {"", "/home/p", "/home/p/.local/share/brackenfold"},
      {"relative", "/home/p", "/home/p/.local/share/brackenfold"},
      {nullptr, nullptr, "brackenfold-data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(dataDirFrom(c.xdg, c.home).string(), c.expected);
  }
  EXPECT_FALSE(defaultDataDir().empty());
}

// --- memory back end ---------------------------------------------------------

TEST(MemoryStorage, HoldsTheEncodedTextAndSimulatesAFullDisk) {
  MemoryStorage storage;
  ASSERT_TRUE(storage.write("g23velmora2.conf", {{"saved", Value(1)}}));
  EXPECT_EQ(decodeObject(*storage.raw("g23velmora2.conf")), (Object{{"saved", Value(1)}}));

  storage.setFailWrites(true);
  LogCapture log;
  EXPECT_FALSE(storage.write("g23velmora2.conf", {{"saved", Value(2)}}));
  EXPECT_EQ(log.count("storage: write g23velmora2.conf"), 1) << log.text();
  storage.setFailWrites(false);
  EXPECT_EQ(storage.read("g23velmora2.conf"), (Object{{"saved", Value(1)}}));
}

TEST(MemoryStorage, PartReferencesAreLoggedOncePerWrite) {
  MemoryStorage storage;
  LogCapture log;
  ASSERT_TRUE(storage.write("x.conf", {{"p", Value(PartRef())}, {"q", Value(PartRef())}, {"n", Value(1)}}));
  EXPECT_EQ(log.count("storage: write x.conf: 2 part references left out"), 1) << log.text();
  EXPECT_EQ(log.count("\n"), 1) << log.text();
  EXPECT_EQ(storage.read("x.conf"), (Object{{"n", Value(1)}}));
}

}  // namespace
