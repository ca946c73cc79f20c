#include "astrowebform.h"

#include <windows.h>

#include <vector>

#include "settings/webaddress.h"
#include "drawing/canvasdraw.h"
#include "pages/pictureres.h"
#include "pngimagelist.h"

namespace orvia {

namespace {

void TreeOrder(cl::TTreeNode* node, std::vector<cl::TTreeNode*>& out) {
  for (; node; node = node->GetNext()) out.push_back(node);
}

}  // namespace

TLinkPlan LoadLinkTree(cl::TTreeNodes& nodes, const cl::TStrings& lines) {
  nodes.LoadFromStrings(lines);
  std::vector<cl::TTreeNode*> order;
  TreeOrder(nodes.GetFirstNode(), order);
  std::vector<TLinkNodeIn> in;
  in.reserve(order.size());
  for (cl::TTreeNode* n : order)
    in.push_back(TLinkNodeIn{n->Text(), n->Parent() ? n->Parent()->Text() : std::string(), n->HasChildren()});
  TLinkPlan plan = PlanLinkNodes(in, IsWebAddress);
  nodes.BeginUpdate();
  for (size_t i = 0; i < order.size(); ++i) {
    const TLinkNodeOut& o = plan.Nodes[i];
    if (order[i]->Text() != o.Text) order[i]->SetText(o.Text);
    order[i]->SetImageIndex(o.ImageIndex);
    order[i]->SetSelectedIndex(o.SelectedIndex);
    order[i]->Data = o.Url;
  }
  nodes.EndUpdate();
  return plan;
}

std::string NodeAddress(const TLinkPlan& plan, const cl::TTreeNode* node) {
  if (!node || node->HasChildren() || node->Data < 0 || node->Data >= static_cast<LPARAM>(plan.Urls.size()))
    return std::string();
  return plan.Urls[static_cast<size_t>(node->Data)];
}

TAstroWebForm::TAstroWebForm(cl::TComponent* owner, const cl::TStrings& lines) : cl::TForm(owner), lines_(lines) {}

TAstroWebForm::~TAstroWebForm() = default;

void TAstroWebForm::ReadFormData() {
  SetName("AstroWebForm");
  SetCaption("Sky & Heavens Websites");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(420, 430);
  Label1 = new cl::TLabel(this);
  Label1->SetName("Label1");
  Label1->SetWordWrap(true);
  Label1->SetAutoSize(false);
  Label1->SetBounds(12, 8, 396, 48);
  Label1->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
  Label1->SetCaption(
      "We take no responsibility for the contents of the external web sites listed here. These links may "
      "become invalid without notice if the web sites move or are deleted.");
  Label1->SetParent(this);
  AstroImages = new TPngImageList(this);
  AstroImages->SetName("AstroImages");
  AstroTree = new cl::TTreeView(this);
  AstroTree->SetName("AstroTree");
  AstroTree->SetBounds(12, 60, 396, 320);
  AstroTree->HideSelection = false;
  AstroTree->SetParent(this);
  VisitBtn = new cl::TButton(this);
  VisitBtn->SetName("VisitBtn");
  VisitBtn->SetBounds(226, 392, 84, 26);
  VisitBtn->SetCaption("Visit");
  VisitBtn->SetEnabled(false);
  VisitBtn->SetParent(this);
  CloseBtn = new cl::TButton(this);
  CloseBtn->SetName("CloseBtn");
  CloseBtn->SetBounds(324, 392, 84, 26);
  CloseBtn->SetCaption("Close");
  CloseBtn->ModalResult = cl::mrOk;
  CloseBtn->Cancel = true;
  CloseBtn->SetParent(this);
  AstroTree->OnChange = [this](cl::TObject*, cl::TTreeNode* node) {
    VisitBtn->SetEnabled(!NodeAddress(plan_, node).empty());
  };
  VisitBtn->OnClick = [this](cl::TObject*) { Visit(); };
  AstroTree->OnMouseDown = [this](cl::TObject*, cl::TMouseButton button, cl::TShiftState shift, int, int) {
    if (button != cl::TMouseButton::mbLeft) return;
    if (shift & cl::ssDouble) Visit();
    else if (shift & (cl::ssShift | cl::ssCtrl)) ToggleExpandAll();
  };
  OnCreate = [this](cl::TObject*) { FormCreate(); };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

void TAstroWebForm::FormCreate() {
  LoadPngList(*AstroImages, nullptr, "LINKIMAGE", 0, 3);
  AstroTree->SetImages(AstroImages);
  plan_ = LoadLinkTree(AstroTree->Items(), lines_);
  expandToggle_ = 1;
  if (plan_.TooMany) MessageBoxA(nullptr, "Too Many Urls in Websites List", "Veltrane Error", MB_OK | MB_ICONERROR);
}

void TAstroWebForm::Visit() {
  const std::string address = NodeAddress(plan_, AstroTree->Selected());
  if (!address.empty()) OpenWebAddress(address);
}

void TAstroWebForm::ToggleExpandAll() {
  for (cl::TTreeNode* n = AstroTree->Items().GetFirstNode(); n; ) {
    if (expandToggle_ == 1) n->Expand(true);
    else n->Collapse(true);
    // The next top-level node.
    cl::TTreeNode* next = n->GetNext();
    while (next && next->Parent()) next = next->GetNext();
    n = next;
  }
  expandToggle_ = expandToggle_ == 1 ? 0 : 1;
}

bool RunAstroWebDialog(cl::TComponent* owner, const TAstroWebInput& input) {
  std::string path = input.ProgramFolder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += kWebLinksFile;
  cl::TStringList lines;
  if (!lines.LoadFromFile(path, kWebLinksMaxLine)) {
    MessageBoxA(nullptr, ("The list of web sites could not be read:\r\n" + path).c_str(), "Veltrane Error",
                MB_OK | MB_ICONERROR);
    return false;
  }
  auto form = cl::TCustomForm::Make<TAstroWebForm>(owner, lines);
  form->ShowModal();
  return true;
}

}  // namespace orvia
