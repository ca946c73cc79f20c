// The read-out on a shown form: the digits on screen, saved as a screenshot artefact.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "classlib/forms.h"
#include "digitstrip.h"
#include "pngpicture.h"
#include "controls/rcadigital.h"

namespace {

void PumpMessages() {
  for (int i = 0; i < 20; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

std::string ArtefactPath(const char* name) {
  const char* build = std::getenv("KEV_BUILD");
  std::string dir = build ? std::string("Z:") + build + "/test-artifacts" : std::string("test-artifacts");
  for (char& c : dir)
    if (c == '/') c = '\\';
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir + "\\" + name;
}

}  // namespace

TEST(RcaDigitalWindow, ShowsTheValueOnScreen) {
  auto strip = digitstrip::Make();
  cl::TForm form(nullptr);
  form.SetBounds(120, 120, 260, 120);
  form.SetCaption("Read-out");
  TRCADigital d(&form);
  d.SetParent(&form);
  d.SetBounds(20, 20, 120, 10);
  d.SetNumbers(strip.get());
  d.SetValue(-42);
  EXPECT_EQ(d.Text(), "-042");
  EXPECT_EQ(d.Height(), 22);
  form.Show();
  PumpMessages();
  d.Invalidate();
  UpdateWindow(d.Handle());
  PumpMessages();

  RECT wr{};
  GetWindowRect(d.Handle(), &wr);
  const int w = wr.right - wr.left, h = wr.bottom - wr.top;
  ASSERT_EQ(w, 120);
  ASSERT_EQ(h, 22);
  cl::TBitmap shot;
  shot.SetPixelFormat(cl::TPixelFormat::pf24bit);
  shot.SetSize(w, h);
  HDC screen = GetDC(nullptr);
  BitBlt(shot.Canvas().Handle(), 0, 0, w, h, screen, wr.left, wr.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  shot.Dormant();

  TPngPicture png;
  png.Assign(&shot);
  png.SaveToFile(ArtefactPath("rcadigital.png"));

  // From the right: 2, 4, 0, minus.
  const int expect[] = {2, 4, 0, 10};
  int x = 120 - 4;
  for (int cell : expect) {
    x -= 10;
    EXPECT_EQ(shot.Canvas().Pixel(x, 11), digitstrip::CellColor(cell)) << cell;
  }
  EXPECT_EQ(shot.Canvas().Pixel(x - 2, 11), cl::clBlack);
  form.Hide();
}
