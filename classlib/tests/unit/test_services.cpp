// Printer with an injected device, clipboard text, actions, string lists, tree loading and grid cells.
#include <gtest/gtest.h>

#include "classlib/actions.h"
#include "classlib/clipbrd.h"
#include "classlib/comctrls.h"
#include "classlib/dialogs.h"
#include "classlib/grids.h"
#include "classlib/printers.h"
#include "classlib/strings.h"

using namespace cl;

namespace {

// Pages go to a memory bitmap; every call is recorded.
struct FakeDevice : TPrintDevice {
  std::vector<std::string>* log;
  bool failOpen = false, failStart = false;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  explicit FakeDevice(std::vector<std::string>* l) : log(l) {}
  HDC CreateDC() override {
    log->push_back("CreateDC");
    if (failOpen) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -100, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, 200, 100, WHITENESS);
    return dc;
  }
  void DeleteDC(HDC dc) override {
    log->push_back("DeleteDC");
    SelectObject(dc, old);
    ::DeleteDC(dc);
    DeleteObject(bmp);
  }
  bool StartDoc(HDC, const std::string& title) override {
    log->push_back("StartDoc " + title);
    return !failStart;
  }
  bool StartPage(HDC) override {
    log->push_back("StartPage");
    return true;
  }
  bool EndPage(HDC dc) override {
    // The page as printed: count the black pixels drawn on it.
    int black = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) black += GetPixel(dc, x, y) == 0;
    log->push_back("EndPage " + std::string(black > 0 ? "inked" : "blank"));
    PatBlt(dc, 0, 0, 200, 100, WHITENESS);
    return true;
  }
  bool EndDoc(HDC) override {
    log->push_back("EndDoc");
    return true;
  }
  void AbortDoc(HDC) override { log->push_back("AbortDoc"); }
};

}  // namespace

TEST(Printer, PagesGoToTheInjectedDeviceInOrder) {
  std::vector<std::string> log;
  TPrinter& p = *Printer();
  p.SetDevice(std::make_unique<FakeDevice>(&log));
  p.Title = "Orvia page";
  p.BeginDoc();
  EXPECT_TRUE(p.Printing());
  EXPECT_EQ(p.PageWidth(), GetDeviceCaps(p.Handle(), HORZRES));
  EXPECT_EQ(p.Canvas().Font().PixelsPerInch(), GetDeviceCaps(p.Handle(), LOGPIXELSY));
  p.Canvas().Font().SetColor(clBlack);
  p.Canvas().Font().SetSize(-15);
  p.Canvas().TextOut(5, 5, "Page one");
  p.NewPage();
  EXPECT_EQ(p.PageNumber(), 2);
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  EXPECT_EQ(log, (std::vector<std::string>{"CreateDC", "StartDoc Orvia page", "StartPage", "EndPage inked", "StartPage",
                                           "EndPage blank", "EndDoc", "DeleteDC"}));
  EXPECT_THROW(p.NewPage(), EPrinter);
  EXPECT_THROW(p.EndDoc(), EPrinter);
  p.SetDevice(nullptr);
}

TEST(Printer, FailuresAreReportedAndLeaveNoDocumentOpen) {
  std::vector<std::string> log;
  auto dev = std::make_unique<FakeDevice>(&log);
  dev->failOpen = true;
  TPrinter& p = *Printer();
  p.Title = "";
  p.SetDevice(std::move(dev));
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_FALSE(p.Printing());
  log.clear();
  auto refusing = std::make_unique<FakeDevice>(&log);
  refusing->failStart = true;
  p.SetDevice(std::move(refusing));
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_FALSE(p.Printing());
  EXPECT_EQ(log, (std::vector<std::string>{"CreateDC", "StartDoc ", "DeleteDC"}));
  p.SetDevice(nullptr);
}

TEST(Clipboard, TextIsEightBitWindows1252) {
  const std::string text = "Moon\x92s \x93phase\x94 \x97 full";  // ’ “ ” —
  Clipboard()->SetAsText(text);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), text);
  // The raw format holds the same bytes.
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(CF_TEXT);
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(h)), text.c_str());
  GlobalUnlock(h);
  CloseClipboard();
  Clipboard()->Clear();
  EXPECT_EQ(Clipboard()->AsText(), "");
}

namespace {

struct ItemLink : TActionLink {
  using TActionLink::TActionLink;
  std::string caption;
  bool checked = false;
  int changes = 0;
  bool IsCaptionLinked() override { return TActionLink::IsCaptionLinked() && caption == Custom()->Caption(); }
  void SetCaption(const std::string& v) override {
    if (IsCaptionLinked()) caption = v;
  }
  void SetChecked(bool v) override { checked = v; }
};

}  // namespace

TEST(Actions, LinksFollowTheActionWhileLinkedAndGroupsCheckOne) {
  TComponent owner(nullptr);
  auto* list = new TActionList(&owner);
  auto* a = new TAction(&owner);
  auto* b = new TAction(&owner);
  a->SetActionList(list);
  b->SetActionList(list);
  ItemLink link(nullptr);
  link.OnChange = [&](TObject*) { ++link.changes; };
  link.SetAction(a);
  a->SetCaption("");  // unchanged: nothing
  a->SetCaption("Today");
  EXPECT_EQ(link.caption, "Today");  // equal to the action's caption: linked
  a->SetCaption("Tomorrow");
  EXPECT_EQ(link.caption, "Tomorrow");
  link.caption = "Mine";  // the client changed its own caption: no longer linked
  a->SetCaption("Later");
  EXPECT_EQ(link.caption, "Mine");
  EXPECT_GE(link.changes, 3);

  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(link.checked);  // the link follows a, which was unchecked again

  int runs = 0;
  a->OnExecute = [&](TObject* s) { ++runs; };
  a->SetAutoCheck(true);
  a->SetGroupIndex(0);
  EXPECT_TRUE(link.Execute());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(a->Checked());
  a->SetEnabled(false);
  EXPECT_FALSE(a->Execute());
  EXPECT_EQ(runs, 1);

  auto* images = new TImageList(&owner);
  list->SetImages(images);
  images->Free();
  EXPECT_EQ(list->Images(), nullptr);
  a->Free();
  EXPECT_EQ(link.Action(), nullptr);
  EXPECT_EQ(list->ActionCount(), 1);
}

TEST(Strings, TextSplitsAndJoinsLines) {
  TStringList l;
  l.SetText("one\r\ntwo\nthree\r\r\nfour");
  ASSERT_EQ(l.Count(), 5);
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l.Text(), "one\r\ntwo\r\nthree\r\n\r\nfour\r\n");
  EXPECT_EQ(l.IndexOf("TWO"), 1);
  l.CaseSensitive = true;
  EXPECT_EQ(l.IndexOf("TWO"), -1);
  EXPECT_THROW(l.Get(5), EListError);
  EXPECT_EQ(FilterToSystem("Text|*.txt|All|*.*"), std::string("Text\0*.txt\0All\0*.*\0\0", 20));
}

TEST(TreeNodes, TabsGiveTheDepthAndGetNextWalksInPreOrder) {
  TTreeView tree(nullptr);
  TStringList lines;
  lines.SetText("Moon\n\tPhases\n\t\tFull\n\tNodes\nSun\n\t\t\tDeep\nStars");
  tree.Items().LoadFromStrings(lines);
  std::vector<std::string> order;
  std::vector<int> levels;
  for (TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext()) {
    order.push_back(n->Text());
    levels.push_back(n->Level());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Moon", "Phases", "Full", "Nodes", "Sun", "Deep", "Stars"}));
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 1, 0, 1, 0}));  // too deep: a child of the last
  EXPECT_EQ(tree.Items().Count(), 7);
  EXPECT_TRUE(tree.Items().GetFirstNode()->HasChildren());
}

TEST(Grid, CellGeometryAndSelectionVeto) {
  TStringGrid g(nullptr);
  g.SetColCount(3);
  g.SetRowCount(4);
  g.SetDefaultRowHeight(20);
  g.SetColWidths(0, 30);
  RECT r = g.CellRect(1, 2);
  EXPECT_EQ(r.left, 31);
  EXPECT_EQ(r.top, 42);
  EXPECT_EQ(r.right, 95);
  EXPECT_EQ(r.bottom, 62);
  int c, row;
  ASSERT_TRUE(g.MouseToCell(40, 50, c, row));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(row, 2);
  EXPECT_FALSE(g.MouseToCell(5000, 5, c, row));
  g.OnSelectCell = [](TObject*, int col, int row, bool& can) { can = col != 2; };
  EXPECT_TRUE(g.SelectCell(1, 3));
  EXPECT_FALSE(g.SelectCell(2, 3));
  EXPECT_FALSE(g.SelectCell(0, 1));  // fixed column
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.Row(), 3);
  g.SetCells(2, 3, "x");
  EXPECT_EQ(g.Cells(2, 3), "x");
  EXPECT_EQ(g.Cells(9, 9), "");
}
