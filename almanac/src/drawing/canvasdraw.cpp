#include "canvasdraw.h"

#include <memory>

#include "backgroundlist.h"
#include "classlib/sysutils.h"
#include "drawhelpers.h"
#include "home.h"
#include "settings/localenames.h"
#include "verse/poemlore.h"

namespace orvia {

namespace {

std::string g_backgroundsFolder;

bool IsFile(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FileNameOf(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

void DrawGradient(cl::TCanvas& canvas, const RECT& rect, bool downward, bool night) {
  canvas.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  for (const TGradientBand& b : GradientBands(ToTextRect(rect), downward, night)) {
    canvas.Brush().SetColor(static_cast<cl::TColor>(b.Colour));
    canvas.FillRect(RECT{rect.left, b.Top, rect.right, b.Bottom});
  }
}

bool PaintBackgroundPicture(cl::TCanvas& canvas, int width, int height, const RECT& rect, int bottomInset,
                            bool tileFromName) {
  const std::string path = BGFile.Value();
  if (!IsFile(path)) return false;
  std::unique_ptr<cl::TGraphic> picture;
  try {
    picture = cl::LoadPictureFile(path);
  } catch (const std::exception&) {
    return false;  // the user's own file: an unreadable one shows the gradient
  }
  if (!picture || picture->Empty() || picture->Width() <= 0 || picture->Height() <= 0) return false;
  bool tile;
  if (tileFromName) {
    tile = TileFromFileName(FileNameOf(path));
    TileBG.SetValue(tile);
  } else {
    tile = TileBG.Value();
  }
  if (tile) {
    for (int y = 0; y < height; y += picture->Height())
      for (int x = 0; x < width; x += picture->Width()) canvas.Draw(x, y, picture.get());
  } else {
    RECT r = rect;
    r.bottom -= bottomInset;
    canvas.StretchDraw(r, picture.get());
  }
  return true;
}

void PaintFormBackground(cl::TCanvas& canvas, int width, int height, const RECT& rect, int bottomInset,
                         bool tileFromName) {
  if (!PaintBackgroundPicture(canvas, width, height, rect, bottomInset, tileFromName))
    DrawGradient(canvas, rect, true, true);
}

std::string BackgroundsFolder() {
  if (!g_backgroundsFolder.empty()) return g_backgroundsFolder;
  return kev::GetModulePath(nullptr) + "Themes\\Backgrounds";
}

void SetBackgroundsFolder(std::string folder) { g_backgroundsFolder = std::move(folder); }

void NextThemeBackground() {
  std::string folder = BackgroundsFolder();
  std::vector<std::string> names = ListBackgroundFiles(folder);
  int count = static_cast<int>(names.size());
  MasterBGIndex.SetValue(NextBackgroundIndex(MasterBGIndex.Value(), count));
  std::string name = count > 0 ? names[MasterBGIndex.Value() - 1] : std::string();
  BGFile.SetValue(folder + "\\" + name);
  MasterBGIndex.Save();
  BGFile.Save();
}

void DrawMarkupLineCentred(cl::TCanvas& canvas, const RECT& rect, int y, std::string_view text, TColour defaultColour,
                           TColour tildeColour, TColour caretColour, TColour backtickColour, bool shadow,
                           int* leftX, int* rightX) {
  TCanvasTextPort port(canvas);
  DrawMarkupLineCentred(port, ToTextRect(rect), y, text, {defaultColour, tildeColour, caretColour, backtickColour},
                        shadow, leftX, rightX);
}

void DrawMarkupLine(cl::TCanvas& canvas, int x, int y, std::string_view text, TColour defaultColour,
                    TColour tildeColour, TColour caretColour, TColour backtickColour, bool shadow, int* rightX) {
  TCanvasTextPort port(canvas);
  DrawMarkupLine(port, x, y, text, {defaultColour, tildeColour, caretColour, backtickColour}, shadow, rightX);
}

void DrawFontMarkupLine(cl::TCanvas& canvas, const RECT& rect, int y, std::string_view text,
                        const TFontMarkupStyle& style, int* leftX, int* rightX) {
  TCanvasTextPort port(canvas);
  DrawFontMarkupLine(port, ToTextRect(rect), y, text, style, leftX, rightX);
}

int MarkupTextWidth(cl::TCanvas& canvas, std::string_view text) {
  TCanvasTextPort port(canvas);
  return MarkupTextWidth(port, text);
}

int PoemLore(int mode, cl::TCanvas* canvas, TColour colour, const RECT& rect, bool force, bool withCitation,
             int* rightX) {
  switch (mode) {
    case 0: PoemLoreOpen(); break;
    case 1: PoemLorePick(); break;
    case 2: {
      if (!canvas) return -1;
      TCanvasTextPort port(*canvas);
      return PoemLoreDraw(port, colour, ToTextRect(rect), force, withCitation, rightX);
    }
    case 3: PoemLoreClose(); break;
    default: break;
  }
  return 0;
}

void DrawPngListItem(cl::TImageList& list, int index, cl::TCanvas& canvas, int x, int y) {
  if (index < 0 || index >= list.Count()) return;
  list.Draw(canvas, x, y, index, true);
}

void DrawDividerRule(int y, cl::TCanvas& canvas, const RECT& rect) {
  if (!DoRule.Value()) return;
  canvas.Pen().SetStyle(cl::TPenStyle::psSolid);
  canvas.Pen().SetWidth(1);
  for (const TRuleLine& l : DividerRuleLines(y, ToTextRect(rect))) {
    canvas.Pen().SetColor(static_cast<cl::TColor>(l.Colour));
    canvas.MoveTo(l.X1, l.Y1);
    canvas.LineTo(l.X2, l.Y2);
  }
}

bool FirstDayOfWeekNotMonday() { return FirstDayOfWeekNotMonday(DebugDOW.Value()); }

}  // namespace orvia
