// The controls each template must hold, with the kind of control the module expects.
#pragma once
#include <vector>

enum class ControlKind {
  Edit,  // single-line edit, scrolls horizontally
  PushButton,
  DefaultButton,
  OwnerDrawButton,  // pick buttons, the select button, the icon buttons
  PreviewPane,      // owner-drawn button that the preview pane subclasses
  Radio,
  CheckBox,
  Text,   // static text the module fills
  Frame,  // etched frame of the page area
  GroupBox,
  DropList,  // drop-down list combo box
};

struct ControlRole {
  int dialog;
  int id;
  ControlKind kind;
  bool visibleAtStart;
  bool baseSection;  // polar page: shown only in the expanded layout
};

const std::vector<ControlRole>& ControlRoles();
std::vector<ControlRole> ControlRolesOf(int dialog);
