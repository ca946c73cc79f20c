#include "classlib/actions.h"

#include <algorithm>

namespace cl {

TBasicActionLink::~TBasicActionLink() {
  if (action_) action_->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* action) {
  if (action == action_) return;
  if (action_) action_->UnRegisterChanges(this);
  action_ = action;
  if (action_) action_->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* component) {
  if (!action_) return false;
  action_->ActionComponent = component;
  struct Reset {
    TBasicAction*& a;
    ~Reset() {
      if (a) a->ActionComponent = nullptr;
    }
  } reset{action_};
  return action_->Execute();
}

bool TBasicActionLink::Update() { return action_ && action_->Update(); }

void TBasicActionLink::Change() {
  if (OnChange) OnChange(action_);
}

TBasicAction::~TBasicAction() {
  while (!clients_.empty()) {
    TBasicActionLink* l = clients_.back();
    clients_.pop_back();
    l->action_ = nullptr;
    l->Change();
  }
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* link) {
  if (std::find(clients_.begin(), clients_.end(), link) == clients_.end()) clients_.push_back(link);
  link->action_ = this;
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* link) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), link), clients_.end());
  if (link->action_ == this) link->action_ = nullptr;
}

void TBasicAction::SetOnExecute(TNotifyEvent handler) {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(clients_)) {
    if (l->IsOnExecuteLinked()) l->SetOnExecute(handler);
  }
  OnExecute = std::move(handler);
  Change();
}

void TBasicAction::Change() {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(clients_)) l->Change();
}

TCustomAction* TActionLink::Custom() const { return dynamic_cast<TCustomAction*>(action_); }
bool TActionLink::IsCaptionLinked() { return Custom() != nullptr; }
bool TActionLink::IsCheckedLinked() { return Custom() != nullptr; }
bool TActionLink::IsEnabledLinked() { return Custom() != nullptr; }
bool TActionLink::IsHelpContextLinked() { return Custom() != nullptr; }
bool TActionLink::IsHintLinked() { return Custom() != nullptr; }
bool TActionLink::IsGroupIndexLinked() { return Custom() != nullptr; }
bool TActionLink::IsImageIndexLinked() { return Custom() != nullptr; }
bool TActionLink::IsShortCutLinked() { return Custom() != nullptr; }
bool TActionLink::IsVisibleLinked() { return Custom() != nullptr; }
bool TActionLink::IsAutoCheckLinked() { return Custom() != nullptr; }

TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TActionList* list) {
  if (list == actionList_) return;
  if (actionList_) {
    auto& v = actionList_->actions_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  actionList_ = list;
  if (list) list->actions_.push_back(this);
}

bool TContainedAction::Execute() {
  if (actionList_ && actionList_->OnExecute) {
    bool handled = false;
    actionList_->OnExecute(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (actionList_ && actionList_->OnUpdate) {
    bool handled = false;
    actionList_->OnUpdate(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Update();
}

template <typename F>
void TCustomAction::ForLinks(F f) {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(clients_)) {
    if (auto* a = dynamic_cast<TActionLink*>(l)) f(*a);
  }
}

void TCustomAction::SetCaption(const std::string& v) {
  if (v == caption_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsCaptionLinked()) l.SetCaption(v);
  });
  caption_ = v;
  Change();
}

void TCustomAction::SetChecked(bool v) {
  if (v == checked_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsCheckedLinked()) l.SetChecked(v);
  });
  checked_ = v;
  if (v && groupIndex_ > 0 && ActionList()) {
    for (TContainedAction* a : std::vector<TContainedAction*>(ActionList()->actions_)) {
      auto* c = dynamic_cast<TCustomAction*>(a);
      if (c && c != this && c->groupIndex_ == groupIndex_) c->SetChecked(false);
    }
  }
  Change();
}

void TCustomAction::SetEnabled(bool v) {
  if (v == enabled_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsEnabledLinked()) l.SetEnabled(v);
  });
  enabled_ = v;
  Change();
}

void TCustomAction::SetVisible(bool v) {
  if (v == visible_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsVisibleLinked()) l.SetVisible(v);
  });
  visible_ = v;
  Change();
}

void TCustomAction::SetHint(const std::string& v) {
  if (v == hint_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsHintLinked()) l.SetHint(v);
  });
  hint_ = v;
  Change();
}

void TCustomAction::SetImageIndex(int v) {
  if (v == imageIndex_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsImageIndexLinked()) l.SetImageIndex(v);
  });
  imageIndex_ = v;
  Change();
}

void TCustomAction::SetHelpContext(int v) {
  if (v == helpContext_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsHelpContextLinked()) l.SetHelpContext(v);
  });
  helpContext_ = v;
  Change();
}

void TCustomAction::SetShortCut(TShortCut v) {
  if (v == shortCut_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsShortCutLinked()) l.SetShortCut(v);
  });
  shortCut_ = v;
  Change();
}

void TCustomAction::SetGroupIndex(int v) {
  if (v == groupIndex_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsGroupIndexLinked()) l.SetGroupIndex(v);
  });
  groupIndex_ = v;
  Change();
}

void TCustomAction::SetAutoCheck(bool v) {
  if (v == autoCheck_) return;
  ForLinks([&](TActionLink& l) {
    if (l.IsAutoCheckLinked()) l.SetAutoCheck(v);
  });
  autoCheck_ = v;
  Change();
}

bool TCustomAction::Execute() {
  Update();
  if (!enabled_) return false;
  if (autoCheck_ && !(checked_ && groupIndex_ > 0)) SetChecked(!checked_);
  return TContainedAction::Execute();
}

TActionList::TActionList(TComponent* owner) : TComponent(owner) {
  imageLink_.OnChange = [this](TObject*) {
    if (OnChange) OnChange(this);
  };
}

TActionList::~TActionList() {
  for (TContainedAction* a : std::vector<TContainedAction*>(actions_)) a->SetActionList(nullptr);
}

void TActionList::SetImages(TImageList* images) {
  if (images == images_) return;
  if (images_) {
    images_->UnRegisterChanges(&imageLink_);
    images_->RemoveFreeNotification(this);
  }
  images_ = images;
  if (images_) {
    images_->RegisterChanges(&imageLink_);
    images_->FreeNotification(this);
  }
  if (OnChange) OnChange(this);
}

void TActionList::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove) {
    if (component == images_) images_ = nullptr;
    if (auto* a = dynamic_cast<TContainedAction*>(component); a && a->ActionList() == this) a->SetActionList(nullptr);
  }
}

}  // namespace cl
