// Actions: commands with caption, check, enabled and visible states, hint, image, help context and
// shortcut, kept in action lists; clients follow an action through an action link.
#pragma once

#include <string>
#include <vector>

#include "classlib/component.h"
#include "classlib/imagelist.h"

namespace cl {

class TBasicAction;
class TCustomAction;
class TActionList;

// A client's link to an action. The action calls the setters while the property is linked.
class TBasicActionLink : public TObject {
 public:
  explicit TBasicActionLink(TObject* client) : client_(client) {}
  ~TBasicActionLink() override;
  TBasicAction* Action() const { return action_; }
  virtual void SetAction(TBasicAction* action);
  TObject* Client() const { return client_; }
  // Runs the action (component: the control or item that asked).
  virtual bool Execute(TComponent* component = nullptr);
  virtual bool Update();
  TNotifyEvent OnChange;

  virtual bool IsOnExecuteLinked() { return true; }
  virtual void SetOnExecute(const TNotifyEvent&) {}

 protected:
  friend class TBasicAction;
  virtual void Change();
  TBasicAction* action_ = nullptr;
  TObject* client_;
};

class TBasicAction : public TComponent {
 public:
  using TComponent::TComponent;
  ~TBasicAction() override;
  TNotifyEvent OnExecute, OnUpdate;
  // OnExecute when set; false when nothing ran.
  virtual bool Execute();
  virtual bool Update();
  TComponent* ActionComponent = nullptr;
  void RegisterChanges(TBasicActionLink* link);
  void UnRegisterChanges(TBasicActionLink* link);
  void SetOnExecute(TNotifyEvent handler);

 protected:
  void Change();
  std::vector<TBasicActionLink*> clients_;
};

class TActionLink : public TBasicActionLink {
 public:
  using TBasicActionLink::TBasicActionLink;
  virtual bool IsCaptionLinked();
  virtual bool IsCheckedLinked();
  virtual bool IsEnabledLinked();
  virtual bool IsHelpContextLinked();
  virtual bool IsHintLinked();
  virtual bool IsGroupIndexLinked();
  virtual bool IsImageIndexLinked();
  virtual bool IsShortCutLinked();
  virtual bool IsVisibleLinked();
  virtual bool IsAutoCheckLinked();
  virtual void SetAutoCheck(bool) {}
  virtual void SetCaption(const std::string&) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetGroupIndex(int) {}
  virtual void SetHelpContext(int) {}
  virtual void SetHint(const std::string&) {}
  virtual void SetImageIndex(int) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}

 protected:
  TCustomAction* Custom() const;
};

class TContainedAction : public TBasicAction {
 public:
  using TBasicAction::TBasicAction;
  ~TContainedAction() override;
  TActionList* ActionList() const { return actionList_; }
  void SetActionList(TActionList* list);
  std::string Category;
  bool Execute() override;
  bool Update() override;

 private:
  TActionList* actionList_ = nullptr;
};

class TCustomAction : public TContainedAction {
 public:
  using TContainedAction::TContainedAction;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Checked() const { return checked_; }
  // Checking one of a group (GroupIndex > 0) unchecks the others of the list.
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v);
  // A disabled action does nothing; AutoCheck toggles Checked first.
  bool Execute() override;
  // Asked for the hint of a client linked to this action: may change hint; false vetoes it.
  virtual bool DoHint(std::string& hint) {
    if (OnHint) return OnHint(hint);
    return true;
  }
  std::function<bool(std::string& hint)> OnHint;

 private:
  template <typename F>
  void ForLinks(F f);
  std::string caption_, hint_;
  bool checked_ = false, enabled_ = true, visible_ = true, autoCheck_ = false;
  int imageIndex_ = -1, helpContext_ = 0, groupIndex_ = 0;
  TShortCut shortCut_ = 0;
};

class TAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;
};

class TActionList : public TComponent {
 public:
  explicit TActionList(TComponent* owner);
  ~TActionList() override;
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  int ActionCount() const { return static_cast<int>(actions_.size()); }
  TContainedAction* Actions(int index) const { return actions_.at(index); }
  std::function<void(TBasicAction* action, bool& handled)> OnExecute, OnUpdate;
  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TContainedAction;
  friend class TCustomAction;
  std::vector<TContainedAction*> actions_;
  TImageList* images_ = nullptr;
  TChangeLink imageLink_;
};

}  // namespace cl
