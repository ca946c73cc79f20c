// Actions: a command with caption, hint, enabled state and image index, kept in an action list
// that names the image list of its actions; controls follow an action through an action link.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classlib/component.h"
#include "classlib/imagelist.h"

class TCustomAction;

class TActionList : public cl::TComponent {
 public:
  using cl::TComponent::TComponent;
  cl::TImageList* Images = nullptr;
};

// Calls OnChange whenever its action changes; unlinks itself when either side goes.
class TActionLink {
 public:
  explicit TActionLink(std::function<void(TCustomAction*)> onChange) : onChange_(std::move(onChange)) {}
  ~TActionLink();
  TActionLink(const TActionLink&) = delete;
  TActionLink& operator=(const TActionLink&) = delete;
  TCustomAction* Action() const { return action_; }
  void SetAction(TCustomAction* action);

 private:
  friend class TCustomAction;
  TCustomAction* action_ = nullptr;
  std::function<void(TCustomAction*)> onChange_;
};

class TCustomAction : public cl::TComponent {
 public:
  using cl::TComponent::TComponent;
  ~TCustomAction() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TActionList* ActionList() const { return actionList_; }
  void SetActionList(TActionList* list);
  cl::TNotifyEvent OnExecute;
  // Runs OnExecute; false when there is none or the action is disabled.
  bool Execute();

 private:
  friend class TActionLink;
  void Changed();
  std::vector<TActionLink*> links_;
  std::string caption_, hint_;
  bool enabled_ = true;
  int imageIndex_ = -1;
  TActionList* actionList_ = nullptr;
};
