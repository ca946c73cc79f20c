#include "actions.h"

#include <algorithm>

TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TCustomAction* action) {
  if (action == action_) return;
  if (action_) {
    auto& v = action_->links_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  action_ = action;
  if (action_) {
    action_->links_.push_back(this);
    if (onChange_) onChange_(action_);
  }
}

TCustomAction::~TCustomAction() {
  for (TActionLink* l : links_) l->action_ = nullptr;
}

void TCustomAction::Changed() {
  auto links = links_;
  for (TActionLink* l : links) {
    if (l->onChange_) l->onChange_(this);
  }
}

void TCustomAction::SetCaption(const std::string& v) {
  if (v == caption_) return;
  caption_ = v;
  Changed();
}

void TCustomAction::SetHint(const std::string& v) {
  if (v == hint_) return;
  hint_ = v;
  Changed();
}

void TCustomAction::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TCustomAction::SetImageIndex(int v) {
  if (v == imageIndex_) return;
  imageIndex_ = v;
  Changed();
}

void TCustomAction::SetActionList(TActionList* list) {
  if (list == actionList_) return;
  actionList_ = list;
  Changed();
}

bool TCustomAction::Execute() {
  if (!enabled_ || !OnExecute) return false;
  OnExecute(this);
  return true;
}
