// Decisions of the web links tree: pictures, titles and addresses of the nodes as loaded, the
// 100-link limit, and when Visit may open a node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvia {

inline constexpr int kMaxWebLinks = 100;
// Node pictures of AstroImages.
enum : int { kLinkImageCategory = 0, kLinkImageLink = 1, kLinkImageSelected = 2, kLinkImageGazetteer = 3 };

// A node of the loaded tree, in tree order.
struct TLinkNodeIn {
  std::string Text;
  std::string ParentText;  // empty for a top-level node
  bool HasChildren = false;
};

struct TLinkNodeOut {
  std::string Text;
  int ImageIndex = kLinkImageCategory, SelectedIndex = kLinkImageCategory;
  bool Link = false;
  // Index into TLinkPlan::Urls of the address Visit opens; -1 when there is none (a category, a
  // link past the limit, an address the address rule refuses).
  int Url = -1;
};

struct TLinkPlan {
  std::vector<TLinkNodeOut> Nodes;
  std::vector<std::string> Urls;  // the URL table: one slot per link up to the limit
  bool TooMany = false;           // loading stopped at the 101st link (one message)
};

// accepts: the address rule of the routine that opens web addresses.
TLinkPlan PlanLinkNodes(const std::vector<TLinkNodeIn>& nodes,
                        const std::function<bool(std::string_view)>& accepts);

}  // namespace orvia
