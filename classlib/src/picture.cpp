// The picture and its registry of file formats.
#include <algorithm>
#include <cctype>
#include <vector>

#include "classlib/graphics.h"

namespace cl {

namespace {

struct Format {
  std::string ext, description;
  TGraphicFactory factory;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<Format>& Formats() {
  static std::vector<Format> formats = [] {
    std::vector<Format> f;
    f.push_back({"bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); }});
    f.push_back({"ico", "Icons", [] { return std::unique_ptr<TGraphic>(new TIcon); }});
    for (const char* e : {"jpg", "jpeg", "jpe"})
      f.push_back({e, "JPEG Image File", [] { return std::unique_ptr<TGraphic>(new TSystemPicture); }});
    f.push_back({"gif", "GIF Image", [] { return std::unique_ptr<TGraphic>(new TSystemPicture); }});
    return f;
  }();
  return formats;
}

std::string ExtensionOf(const std::string& path) {
  size_t dot = path.rfind('.');
  size_t slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return Lower(path.substr(dot + 1));
}

Format* Find(const std::string& ext) {
  auto& f = Formats();
  auto it = std::find_if(f.begin(), f.end(), [&](const Format& x) { return x.ext == ext; });
  return it == f.end() ? nullptr : &*it;
}

}  // namespace

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description,
                                  TGraphicFactory factory) {
  std::string ext = Lower(extension);
  if (Format* f = Find(ext)) {
    f->description = description;
    f->factory = std::move(factory);
    return;
  }
  Formats().push_back({ext, description, std::move(factory)});
}

void TPicture::UnregisterFileFormat(const std::string& extension) {
  auto& f = Formats();
  std::string ext = Lower(extension);
  f.erase(std::remove_if(f.begin(), f.end(), [&](const Format& x) { return x.ext == ext; }), f.end());
}

bool TPicture::IsRegisteredFormat(const std::string& extension) { return Find(Lower(extension)) != nullptr; }

std::string TPicture::GraphicFilter() {
  std::string all, out;
  for (auto& f : Formats()) {
    if (!all.empty()) all += ';';
    all += "*." + f.ext;
    out += "|" + f.description + " (*." + f.ext + ")|*." + f.ext;
  }
  return "All (" + all + ")|" + all + out;
}

std::unique_ptr<TGraphic> LoadPictureFile(const std::string& path) {
  Format* f = Find(ExtensionOf(path));
  if (!f) throw EInvalidGraphic("Unknown picture file extension (." + ExtensionOf(path) + ")");
  std::unique_ptr<TGraphic> g = f->factory();
  g->LoadFromFile(path);
  return g;
}

TPicture::~TPicture() = default;

void TPicture::Changed(TObject*) {
  if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TObject* s) { Changed(s); };
  Changed(this);
}

TBitmap* TPicture::Bitmap() {
  if (!dynamic_cast<TBitmap*>(graphic_.get())) SetGraphic(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

TIcon* TPicture::Icon() {
  if (!dynamic_cast<TIcon*>(graphic_.get())) SetGraphic(std::make_unique<TIcon>());
  return static_cast<TIcon*>(graphic_.get());
}

void TPicture::LoadFromFile(const std::string& path) { SetGraphic(LoadPictureFile(path)); }

void TPicture::SaveToFile(const std::string& path) {
  if (graphic_) graphic_->SaveToFile(path);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
    return;
  }
  if (auto* p = dynamic_cast<const TPicture*>(source)) {
    Assign(p->graphic_.get());
    return;
  }
  if (auto* g = dynamic_cast<const TGraphic*>(source)) {
    // A new graphic of the same kind, by the registry when the kind is registered.
    std::unique_ptr<TGraphic> copy;
    for (auto& f : Formats()) {
      auto probe = f.factory();
      if (typeid(*probe) == typeid(*g)) {
        copy = std::move(probe);
        break;
      }
    }
    if (!copy) {
      TPersistent::Assign(source);
      return;
    }
    copy->Assign(g);
    SetGraphic(std::move(copy));
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace cl
