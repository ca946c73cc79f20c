// String lists: the abstract list with text joining and splitting, and the plain list in memory.
#pragma once

#include <string>
#include <vector>

#include "classlib/component.h"

namespace cl {

class TStrings : public TPersistent {
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

  int Add(const std::string& s) {
    int n = Count();
    Insert(n, s);
    return n;
  }
  std::string operator[](int index) const { return Get(index); }
  // Case-insensitive unless CaseSensitive; -1 when absent.
  int IndexOf(const std::string& s) const;
  bool CaseSensitive = false;
  // Every line followed by CR LF.
  std::string Text() const;
  // Split at CR LF, LF or CR.
  void SetText(const std::string& text);
  void Assign(const TPersistent* source) override;
  void AddStrings(const TStrings& other);
  bool LoadFromFile(const std::string& path, size_t maxLine = 65536);
};

class TStringList : public TStrings {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override { items_.clear(); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace cl
