#include "astroweb_rules.h"

namespace orvia {

TLinkPlan PlanLinkNodes(const std::vector<TLinkNodeIn>& nodes,
                        const std::function<bool(std::string_view)>& accepts) {
  TLinkPlan plan;
  plan.Nodes.reserve(nodes.size());
  for (const TLinkNodeIn& in : nodes) {
    TLinkNodeOut out;
    out.Text = in.Text;
    out.Link = !in.HasChildren;
    if (plan.TooMany) {
      // Loading stopped: the rest of the tree stays as loaded.
    } else if (in.HasChildren) {
      if (in.Text == "Gazetteers" || in.ParentText == "Gazetteers")
        out.ImageIndex = out.SelectedIndex = kLinkImageGazetteer;
    } else {
      const size_t bar = in.Text.find('|');
      const std::string address = bar == std::string::npos ? in.Text : in.Text.substr(bar + 1);
      if (static_cast<int>(plan.Urls.size()) >= kMaxWebLinks) {
        // The 101st link: the message, and this node and the ones after it stay as loaded.
        plan.TooMany = true;
      } else {
        plan.Urls.push_back(address);
        if (!accepts || accepts(address)) out.Url = static_cast<int>(plan.Urls.size()) - 1;
        if (bar != std::string::npos) out.Text = in.Text.substr(0, bar);
        out.ImageIndex = kLinkImageLink;
        out.SelectedIndex = kLinkImageSelected;
      }
    }
    plan.Nodes.push_back(std::move(out));
  }
  return plan;
}

}  // namespace orvia
