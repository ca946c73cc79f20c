// The update notice, the versions and the offer, as tables.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "dialogs/update_rules.h"
#include "settings/webaddress.h"

using namespace orvia;

namespace {

std::optional<TUpdateNotice> Parse(const std::string& reply) { return ParseUpdateNotice(reply, IsWebAddress); }

const char kGood[] =
    "1.00\r\nVeltrane Full Almanack\r\n2029/12\r\nVoid of Course Table\r\n1.00\r\nVeltrane Extras\r\n"
    "https://www.orvia.invalid/download.html\r\n";

}  // namespace

TEST(UpdateNotice, VersionNumbersArePlainDecimalsWhateverTheLocale) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.00", true, 1.0},   {"2", true, 2.0},        {" 1.05 ", true, 1.05}, {"0", true, 0.0},
      {"12.5", true, 12.5},  {"1234567890", true, 1234567890.0},
      {"", false, 0},        {"   ", false, 0},       {"1,05", false, 0},     {"one", false, 0},
      {"1.0.1", false, 0},   {"-1", false, 0},        {"+1", false, 0},       {".5", false, 0},
      {"1.", false, 0},      {"1e3", false, 0},       {"12345678901", false, 0}, {"0x10", false, 0},
      {"1 .0", false, 0},    {"nan", false, 0},       {"inf", false, 0},
  };
  for (const Case& c : cases) {
    std::optional<double> v = ParseVersionNumber(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    if (v && c.ok) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
  // A comma locale changes neither reading nor writing.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de-DE") || std::setlocale(LC_NUMERIC, "German")) {
    EXPECT_EQ(ParseVersionNumber("1.05").value_or(-1), 1.05);
    EXPECT_EQ(TwoDecimals(1.5), "1.50");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(TwoDecimals(1.0), "1.00");
  EXPECT_EQ(TwoDecimals(12.346), "12.35");
  EXPECT_EQ(TwoDecimals(1234567890), "1234567890.00");
}

TEST(UpdateNotice, LocalVersionsReadSafely) {
  EXPECT_DOUBLE_EQ(ProgramVersionNumber("1.00"), 1.0);
  EXPECT_DOUBLE_EQ(ProgramVersionNumber("1.05 beta"), 1.05);  // up to the first space
  EXPECT_DOUBLE_EQ(ProgramVersionNumber(""), 0.0);
  EXPECT_DOUBLE_EQ(ExtrasVersionNumber("2.10"), 2.10);
  for (const char* bad : {"", "abc", "1,5", "99999999999", "-2"}) EXPECT_DOUBLE_EQ(ExtrasVersionNumber(bad), 1.0) << bad;
}

TEST(UpdateNotice, AGoodNoticeIsReadLineByLine) {
  std::optional<TUpdateNotice> n = Parse(kGood);
  ASSERT_TRUE(n);
  EXPECT_DOUBLE_EQ(n->ProgramVersion, 1.0);
  EXPECT_EQ(n->ProgramName, "Veltrane Full Almanack");
  EXPECT_EQ(n->TableVersion, "2029/12");
  EXPECT_EQ(n->TableName, "Void of Course Table");
  EXPECT_DOUBLE_EQ(n->ExtrasVersion, 1.0);
  EXPECT_EQ(n->ExtrasName, "Veltrane Extras");
  EXPECT_EQ(n->DownloadAddress, "https://www.orvia.invalid/download.html");
  // LF and CR line ends, no final line end, and more than seven lines read the same.
  for (std::string v : {std::string("1.00\n") + "A\n2029/12\nT\n1.00\nE\nhttp://h/x",
                        std::string("1.00\rA\r2029/12\rT\r1.00\rE\rhttp://h/x\r"),
                        std::string("1.00\nA\n2029/12\nT\n1.00\nE\nhttp://h/x\nmore\nlines\n")}) {
    std::optional<TUpdateNotice> m = Parse(v);
    ASSERT_TRUE(m) << v;
    EXPECT_EQ(m->DownloadAddress, "http://h/x");
    EXPECT_EQ(m->ProgramName, "A");
  }
}

TEST(UpdateNotice, DownloadedTextsAreCutAndCleaned) {
  std::string longName(200, 'n');
  std::string reply = "1.00\n%s%n\x07" + longName + "\n2029/12\x01\nT\tab\n1.00\nE\nhttp://h/\n";
  std::optional<TUpdateNotice> n = Parse(reply);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->ProgramName.size(), kMaxNoticeText);
  EXPECT_EQ(n->ProgramName.substr(0, 6), "%s%nnn");  // kept as text; only ever an argument
  EXPECT_EQ(n->TableVersion, "2029/12");
  EXPECT_EQ(n->TableName, "Tab");
}

TEST(UpdateNotice, MalformedRepliesGiveNoNotice) {
  struct Case {
    const char* why;
    std::string reply;
  } cases[] = {
      {"html first line", "<html><body>Not Found</body></html>\n2\n3\n4\n1.00\n6\nhttp://h/\n"},
      {"html doctype", "<!DOCTYPE html>\n"},
      {"empty", ""},
      {"six lines", "1.00\nA\n2029/12\nT\n1.00\nE\n"},
      {"a word in line 1", "newer\nA\n2029/12\nT\n1.00\nE\nhttp://h/\n"},
      {"empty line 1", "\nA\n2029/12\nT\n1.00\nE\nhttp://h/\n"},
      {"comma in line 5", "1.00\nA\n2029/12\nT\n1,50\nE\nhttp://h/\n"},
      {"file address", "1.00\nA\n2029/12\nT\n1.00\nE\nfile:///C:/windows/system32/calc.exe\n"},
      {"program path", "1.00\nA\n2029/12\nT\n1.00\nE\nC:\\windows\\system32\\calc.exe\n"},
      {"other scheme", "1.00\nA\n2029/12\nT\n1.00\nE\njavascript:alert(1)\n"},
      {"no host", "1.00\nA\n2029/12\nT\n1.00\nE\nhttp:///path\n"},
      {"blank inside", "1.00\nA\n2029/12\nT\n1.00\nE\nhttp://h/a b\n"},
      {"empty line 7", "1.00\nA\n2029/12\nT\n1.00\nE\n\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(Parse(c.reply)) << c.why;
  std::string big = kGood;
  big += std::string(kMaxNoticeBytes, 'x');
  EXPECT_FALSE(Parse(big)) << "oversize";
  // Line 7 goes through the rule the caller gives.
  EXPECT_FALSE(ParseUpdateNotice(kGood, [](std::string_view) { return false; }));
  EXPECT_FALSE(ParseUpdateNotice(kGood, nullptr));
}

TEST(UpdateNotice, TheUpdateAddressSplitForTheRequest) {
  struct Case {
    const char* address;
    bool ok, secure;
    const char* host;
    int port;
    const char* path;
  } cases[] = {
      {"https://updates.orvia.invalid/veltrane-update.txt", true, true, "updates.orvia.invalid", 443,
       "/veltrane-update.txt"},
      {"http://127.0.0.1:8080/a/veltrane-update.txt", true, false, "127.0.0.1", 8080, "/a/veltrane-update.txt"},
      {"HTTP://Host", true, false, "Host", 80, "/"},
      {"http://[::1]:81/x", true, false, "::1", 81, "/x"},
      {"ftp://host/", false, false, "", 0, ""},
      {"http://", false, false, "", 0, ""},
      {"http://host:/x", false, false, "", 0, ""},
      {"http://host:99999/x", false, false, "", 0, ""},
      {"http://host:8a/x", false, false, "", 0, ""},
      {"http://user@host/x", false, false, "", 0, ""},
  };
  for (const Case& c : cases) {
    std::optional<THttpAddress> a = SplitHttpAddress(c.address);
    ASSERT_EQ(a.has_value(), c.ok) << c.address;
    if (!a) continue;
    EXPECT_EQ(a->Secure, c.secure) << c.address;
    EXPECT_EQ(a->Host, c.host) << c.address;
    EXPECT_EQ(a->Port, c.port) << c.address;
    EXPECT_EQ(a->Path, c.path) << c.address;
  }
}

TEST(UpdateOffer, DecidedInOrderALaterOfferReplacingAnEarlierOne) {
  TLocalVersions local{1.0, "2008/12", 1.0};
  struct Case {
    const char* why;
    double program;
    const char* table;
    double extras;
    TUpdateOffer offer;
  } cases[] = {
      {"everything current", 1.0, "2008/12", 1.0, TUpdateOffer::None},
      {"older online", 0.9, "2008/11", 0.5, TUpdateOffer::None},
      {"newer extras", 1.0, "2008/12", 1.5, TUpdateOffer::Extras},
      {"newer table, as text", 1.0, "2009/01", 1.0, TUpdateOffer::Table},
      {"table and extras", 1.0, "2009/01", 2.0, TUpdateOffer::Table},
      {"newer program", 1.01, "2008/12", 1.0, TUpdateOffer::Program},
      {"program and table", 1.5, "2009/01", 1.0, TUpdateOffer::Program},
      {"all three", 2.0, "2010/01", 3.0, TUpdateOffer::Program},
  };
  for (const Case& c : cases) {
    TUpdateNotice n;
    n.ProgramVersion = c.program;
    n.TableVersion = c.table;
    n.ExtrasVersion = c.extras;
    EXPECT_EQ(DecideOffer(local, n), c.offer) << c.why;
  }
  // The missing table's 3000/01 is never older than a real table.
  TUpdateNotice n;
  n.ProgramVersion = 1.0;
  n.ExtrasVersion = 1.0;
  n.TableVersion = "2999/12";
  EXPECT_EQ(DecideOffer(TLocalVersions{1.0, kNoTableVersion, 1.0}, n), TUpdateOffer::None);
  EXPECT_EQ(TLocalVersions{}.Table, "3000/01");
}

TEST(UpdateOffer, TheTextsOfTheBoxes) {
  TLocalVersions local{1.0, "2008/12", 1.0};
  TUpdateNotice n = *Parse("1.5\nVeltrane Full Almanack\n2009/01\nVoid Table\n2.25\nExtras Pack\nhttp://h/\n");
  const std::string tail = "\r\rWould you like go to our web page to read about and download the new version?";
  EXPECT_EQ(OfferText(TUpdateOffer::Program, local, n),
            "There is a new version of:\r\r\"Veltrane Full Almanack\"\r\rYour current copy is 1.00 and the new "
            "version is 1.50" + tail);
  EXPECT_EQ(OfferText(TUpdateOffer::Extras, local, n),
            "There is a new version of:\r\r\"Extras Pack\"\r\rYour current copy is 1.00 and the new version is 2.25" +
                tail);
  EXPECT_EQ(OfferText(TUpdateOffer::Table, local, n),
            "There is a new version of:\r\r\"Void Table\"\r\rYour current copy is good thru 2008/12 and the new "
            "version is good through 2009/01" + tail);
  EXPECT_EQ(UpToDateText(n), "Your copy of Veltrane Full Almanack is up to date");
  EXPECT_EQ(LocalVersionsText(local), "Veltrane: 1.00\r\rVOC Table: 2008/12\r\rExtras: 1.00");
  EXPECT_EQ(OnlineVersionsText("http://h/veltrane-update.txt", n),
            "Data URL: http://h/veltrane-update.txt\r\rVeltrane Full Almanack: 1.50\r\rVoid Table: 2009/01\r\r"
            "Extras Pack: 2.25");
}
