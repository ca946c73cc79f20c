// The web links tree as loaded: titles, pictures, the URL table and its limit, the address rule,
// crafted files, and the installed list against its source.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "classlib/comctrls.h"
#include "classlib/strings.h"
#include "settings/webaddress.h"
#include "dialogs/astrowebform.h"

using namespace orvia;

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

struct TLoaded {
  std::unique_ptr<cl::TTreeView> Tree = std::make_unique<cl::TTreeView>(nullptr);
  TLinkPlan Plan;
  std::vector<cl::TTreeNode*> Nodes;
};

TLoaded Load(const std::vector<std::string>& lines) {
  cl::TStringList list;
  for (const std::string& l : lines) list.Add(l);
  TLoaded t;
  t.Plan = LoadLinkTree(t.Tree->Items(), list);
  for (cl::TTreeNode* n = t.Tree->Items().GetFirstNode(); n; n = n->GetNext()) t.Nodes.push_back(n);
  return t;
}

std::vector<std::string> Links(int n) {
  std::vector<std::string> lines{"Many"};
  for (int i = 1; i <= n; ++i) lines.push_back("\tSite " + std::to_string(i) + "|https://example.org/" + std::to_string(i));
  return lines;
}

}  // namespace

TEST(WebAddress, OneRuleForWhatReachesTheShell) {
  struct Case {
    const char* Address;
    bool Ok;
  };
  const Case cases[] = {
      {"https://www.iau.org/", true},
      {"http://example.org/a?b=c#d", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.org/", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"javascript:alert(1)", false},
      {"C:\\Windows\\system32\\calc.exe", false},
      {"https://example.org/a b", false},
      {"https://example.org/\"quoted\"", false},
      {"https://example.org/<x>", false},
      {" https://example.org/", false},
      {"https://example.org/\t", false},
      {"https://exa\xE9mple.org/", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.Address), c.Ok) << c.Address;
  EXPECT_FALSE(IsWebAddress("https://example.org/" + std::string(2100, 'a')));
}

TEST(WebLinks, TitlesPicturesAndAddresses) {
  const TLoaded t = Load({"Observatories", "\tA Telescope|https://example.org/scope",
                          "\tNo bar at all", "\tWrong scheme|ftp://example.org/", "\tBlank|https://exa mple.org/",
                          "Gazetteers", "\tWorld", "\t\tPlaces|https://example.org/places", "\tA direct one|https://example.org/g"});
  ASSERT_EQ(t.Nodes.size(), 9u);
  struct Want {
    const char* Text;
    int Image, Selected;
    const char* Address;  // what Visit opens ("" none)
  };
  const Want want[] = {
      {"Observatories", 0, 0, ""},
      {"A Telescope", 1, 2, "https://example.org/scope"},
      {"No bar at all", 1, 2, ""},  // the whole text is the address, which the rule refuses
      {"Wrong scheme", 1, 2, ""},
      {"Blank", 1, 2, ""},
      {"Gazetteers", 3, 3, ""},
      {"World", 3, 3, ""},
      {"Places", 1, 2, "https://example.org/places"},
      {"A direct one", 1, 2, "https://example.org/g"},
  };
  for (size_t i = 0; i < t.Nodes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Nodes[i]->Text(), want[i].Text);
    EXPECT_EQ(t.Nodes[i]->ImageIndex(), want[i].Image);
    EXPECT_EQ(t.Nodes[i]->SelectedIndex(), want[i].Selected);
    EXPECT_EQ(NodeAddress(t.Plan, t.Nodes[i]), want[i].Address);
  }
  EXPECT_FALSE(t.Plan.TooMany);
  EXPECT_EQ(t.Plan.Urls.size(), 6u);  // every link takes its slot, refused or not
  EXPECT_EQ(NodeAddress(t.Plan, nullptr), "");
}

TEST(WebLinks, LoaderRulesOnCraftedFiles) {
  // Empty lines are skipped; a line deeper by more than one is a child of the line before.
  const TLoaded t = Load({"", "Top", "", "\t\t\tDeep|https://example.org/deep", "\t\t", "Next|https://example.org/n"});
  ASSERT_EQ(t.Nodes.size(), 3u);
  EXPECT_EQ(t.Nodes[0]->Text(), "Top");
  EXPECT_EQ(t.Nodes[1]->Text(), "Deep");
  EXPECT_EQ(t.Nodes[1]->Level(), 1);
  EXPECT_EQ(t.Nodes[1]->Parent(), t.Nodes[0]);
  EXPECT_EQ(NodeAddress(t.Plan, t.Nodes[1]), "https://example.org/deep");
  EXPECT_EQ(t.Nodes[2]->Level(), 0);
  EXPECT_EQ(NodeAddress(t.Plan, t.Nodes[2]), "https://example.org/n");
}

TEST(WebLinks, HundredLinksLoadTheHundredFirstStops) {
  const TLoaded hundred = Load(Links(100));
  EXPECT_FALSE(hundred.Plan.TooMany);
  EXPECT_EQ(NodeAddress(hundred.Plan, hundred.Nodes[100]), "https://example.org/100");
  EXPECT_EQ(hundred.Nodes[100]->Text(), "Site 100");

  std::vector<std::string> lines = Links(102);
  lines.push_back("Gazetteers");
  lines.push_back("\tLate|https://example.org/late");
  const TLoaded more = Load(lines);
  EXPECT_TRUE(more.Plan.TooMany);
  EXPECT_EQ(more.Plan.Urls.size(), 100u);
  EXPECT_EQ(NodeAddress(more.Plan, more.Nodes[100]), "https://example.org/100");
  // From the 101st on: raw text, no picture of a link, no address; loading stopped.
  for (size_t i = 101; i < more.Nodes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NodeAddress(more.Plan, more.Nodes[i]), "");
    EXPECT_EQ(more.Nodes[i]->ImageIndex(), 0);
  }
  EXPECT_EQ(more.Nodes[101]->Text(), "Site 101|https://example.org/101");
  EXPECT_EQ(more.Nodes.back()->Text(), "Late|https://example.org/late");
}

// The installed file has the source's structure, titles and addresses, and every address opens.
TEST(WebLinks, InstalledListMatchesItsSource) {
  cl::TStringList installed;
  ASSERT_TRUE(installed.LoadFromFile(Env("KEV_DIST") + "\\" + kWebLinksFile, kWebLinksMaxLine));
  TLoaded t;
  t.Plan = LoadLinkTree(t.Tree->Items(), installed);
  for (cl::TTreeNode* n = t.Tree->Items().GetFirstNode(); n; n = n->GetNext()) t.Nodes.push_back(n);
  std::ifstream source(Env("KEV_SOURCE") + "\\assets\\astrolinks\\AstroLinks.txt", std::ios::binary);
  ASSERT_TRUE(source);
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) lines.push_back(line);
  ASSERT_EQ(t.Nodes.size(), lines.size());
  EXPECT_FALSE(t.Plan.TooMany);
  int links = 0, gazetteers = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const size_t depth = lines[i].find_first_not_of('\t');
    const std::string text = lines[i].substr(depth);
    EXPECT_EQ(t.Nodes[i]->Level(), static_cast<int>(depth));
    const size_t bar = text.find('|');
    if (bar == std::string::npos) {
      EXPECT_TRUE(t.Nodes[i]->HasChildren());
      EXPECT_EQ(t.Nodes[i]->Text(), text);
      gazetteers += t.Nodes[i]->ImageIndex() == kLinkImageGazetteer;
    } else {
      ++links;
      EXPECT_EQ(t.Nodes[i]->Text(), text.substr(0, bar));
      EXPECT_EQ(NodeAddress(t.Plan, t.Nodes[i]), text.substr(bar + 1));
    }
  }
  EXPECT_GE(links, 30);
  EXPECT_LE(links, 60);
  EXPECT_GE(gazetteers, 2);
}
