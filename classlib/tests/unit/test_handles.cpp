// The handle wrappers: what they give back, when, and what Select puts back.
#include <gtest/gtest.h>

#include <utility>

#include "classlib/handles.h"

namespace {

// True while the GDI object still exists.
bool Alive(HGDIOBJ object) { return GetObjectType(object) != 0; }

TEST(Handles, GdiObjectDeletesOnceAndMovesOwnership) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  {
    cl::TGdiBrush a(brush);
    cl::TGdiBrush b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.Get(), brush);
    EXPECT_TRUE(Alive(brush));
  }
  EXPECT_FALSE(Alive(brush));

  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  {
    cl::TGdiPen kept(pen);
    EXPECT_EQ(kept.Release(), pen);
  }
  EXPECT_TRUE(Alive(pen));  // released: not deleted
  cl::TGdiPen replaced(pen);
  replaced.Reset(CreatePen(PS_SOLID, 2, 0));
  EXPECT_FALSE(Alive(pen));
}

TEST(Handles, MemoryDcSelectPutsTheFirstObjectOfEachKindBack) {
  cl::TGdiBitmap first(CreateBitmap(4, 4, 1, 1, nullptr)), second(CreateBitmap(4, 4, 1, 1, nullptr));
  cl::TGdiBrush brush(CreateSolidBrush(RGB(9, 9, 9)));
  HDC kept = nullptr;
  HGDIOBJ original = nullptr;
  {
    cl::TMemoryDC dc;
    ASSERT_TRUE(dc);
    original = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    EXPECT_EQ(dc.Select(first.Get()), original);
    EXPECT_EQ(dc.Select(second.Get()), first.Get());
    dc.Select(brush.Get());
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), second.Get());
    dc.Restore();
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), original);
    EXPECT_NE(GetCurrentObject(dc.Get(), OBJ_BRUSH), brush.Get());
    dc.Select(first.Get());
    kept = dc.Get();
  }
  EXPECT_EQ(GetObjectType(kept), 0u);  // the DC is gone
  // Both bitmaps are free again: a selected bitmap could not go into another DC.
  cl::TMemoryDC other;
  EXPECT_NE(other.Select(first.Get()), nullptr);
}

TEST(Handles, DoubleBufferCopiesItsDrawingOntoTheTarget) {
  cl::TGdiBitmap target(CreateBitmap(8, 8, 1, 32, nullptr));
  cl::TMemoryDC dc;
  dc.Select(target.Get());
  PatBlt(dc.Get(), 0, 0, 8, 8, BLACKNESS);
  {
    cl::TDoubleBuffer buffer(dc.Get(), 8, 8);
    ASSERT_TRUE(buffer);
    PatBlt(buffer.Get(), 0, 0, 8, 8, WHITENESS);
    EXPECT_EQ(GetPixel(dc.Get(), 3, 3) & 0xFFFFFF, 0u);
    buffer.CopyTo();
  }
  EXPECT_EQ(GetPixel(dc.Get(), 3, 3) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Handles, SavedDcRestoresTheState) {
  cl::TMemoryDC dc;
  SetTextColor(dc.Get(), RGB(1, 1, 1));
  {
    cl::TSavedDC saved(dc.Get());
    SetTextColor(dc.Get(), RGB(200, 0, 0));
  }
  EXPECT_EQ(GetTextColor(dc.Get()), RGB(1, 1, 1));
}

TEST(Handles, TopDownHeaderAndProcedureLookup) {
  BITMAPINFOHEADER h = cl::TopDownDibHeader(5, 7);
  EXPECT_EQ(h.biSize, sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(h.biWidth, 5);
  EXPECT_EQ(h.biHeight, -7);
  EXPECT_EQ(h.biBitCount, 32);
  EXPECT_EQ(h.biPlanes, 1);

  using TickFn = DWORD(WINAPI*)();
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  TickFn tick = cl::ProcAddress<TickFn>(kernel, "GetTickCount");
  ASSERT_NE(tick, nullptr);
  EXPECT_GT(tick(), 0u);
  EXPECT_EQ(cl::ProcAddress<TickFn>(kernel, "NoSuchProcedure"), nullptr);
  EXPECT_EQ(cl::ProcAddress<TickFn>(nullptr, "GetTickCount"), nullptr);
}

}  // namespace
