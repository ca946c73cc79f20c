// TAstroWebForm: the tree of categorised web links read from "AstroLinks.Orvia", opening the
// chosen address in the user's browser.
#pragma once

#include <memory>
#include <string>

#include "astroweb_rules.h"
#include "classlib/comctrls.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "classlib/strings.h"

class TPngImageList;

namespace orvia {

inline constexpr const char kWebLinksFile[] = "AstroLinks.Orvia";
// Lines of the links file are read up to this length.
inline constexpr size_t kWebLinksMaxLine = 1024;

struct TAstroWebInput {
  std::string ProgramFolder;
};

// Loads the lines into the tree and gives its nodes their titles, pictures and address indexes
// (node Data: the index into the plan's Urls, -1 for none). The caller shows the limit's message.
TLinkPlan LoadLinkTree(cl::TTreeNodes& nodes, const cl::TStrings& lines);
// The address Visit opens for the node, or empty (a category, no address, or none selected).
std::string NodeAddress(const TLinkPlan& plan, const cl::TTreeNode* node);

class TAstroWebForm : public cl::TForm {
 public:
  TAstroWebForm(cl::TComponent* owner, const cl::TStrings& lines);
  ~TAstroWebForm() override;
  cl::TLabel* Label1 = nullptr;
  cl::TTreeView* AstroTree = nullptr;
  cl::TButton* VisitBtn = nullptr;
  cl::TButton* CloseBtn = nullptr;
  TPngImageList* AstroImages = nullptr;

 protected:
  void ReadFormData() override;

 private:
  void FormCreate();
  void Visit();
  void ToggleExpandAll();
  const cl::TStrings& lines_;
  TLinkPlan plan_;
  uint8_t expandToggle_ = 1;
};

// Reads the program folder's links file and shows the dialog modally. A missing or unreadable
// file gives an error message that names it, and no dialog; false then.
bool RunAstroWebDialog(cl::TComponent* owner, const TAstroWebInput& input);

}  // namespace orvia
