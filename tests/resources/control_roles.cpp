// The controls each template must hold, with the kind of control the module expects.
#include "control_roles.h"
#include "resource_ids.h"
#include <windows.h>

// The expectations are kept as one table, so a test can walk all the controls or, through
// ControlRolesOf, those of one template. A control is identified by its template and its id
// together, and a new control needs a row under the template that holds it.
const std::vector<ControlRole>& ControlRoles() {
  using K = ControlKind;
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid and callers share one table. The last flag is true only in the five base point rows that
  // close the polar page. The flag before it is false in four rows: the full page area, the Less
  // button, the base point section and the default base point check box.
  static const std::vector<ControlRole> roles = {
      {IDD_ARRAY_FRAME, IDC_PAGE_AREA_FULL, K::Frame, false, false},
      {IDD_ARRAY_FRAME, IDC_PAGE_AREA_COMPACT, K::Frame, true, false},
      {IDD_ARRAY_FRAME, IDC_TYPE_RECTANGULAR, K::Radio, true, false},
      {IDD_ARRAY_FRAME, IDC_TYPE_POLAR, K::Radio, true, false},
      {IDD_ARRAY_FRAME, IDC_SELECT_OBJECTS, K::OwnerDrawButton, true, false},
      {IDD_ARRAY_FRAME, IDC_SELECTION_COUNT, K::Text, true, false},
      {IDD_ARRAY_FRAME, IDC_PREVIEW_PANE, K::PreviewPane, true, false},
      {IDD_ARRAY_FRAME, IDOK, K::DefaultButton, true, false},
      {IDD_ARRAY_FRAME, IDCANCEL, K::PushButton, true, false},
      {IDD_ARRAY_FRAME, IDC_PREVIEW_BUTTON, K::PushButton, true, false},
      {IDD_ARRAY_FRAME, IDHELP, K::PushButton, true, false},

      {IDD_RECT_PAGE, IDC_ROWS, K::Edit, true, false},
      {IDD_RECT_PAGE, IDC_COLUMNS, K::Edit, true, false},
      {IDD_RECT_PAGE, IDC_ROW_OFFSET, K::Edit, true, false},
      {IDD_RECT_PAGE, IDC_PICK_ROW_OFFSET, K::OwnerDrawButton, true, false},
      {IDD_RECT_PAGE, IDC_COLUMN_OFFSET, K::Edit, true, false},
      {IDD_RECT_PAGE, IDC_PICK_COLUMN_OFFSET, K::OwnerDrawButton, true, false},
      {IDD_RECT_PAGE, IDC_PICK_UNIT_CELL, K::OwnerDrawButton, true, false},
      {IDD_RECT_PAGE, IDC_ARRAY_ANGLE, K::Edit, true, false},
      {IDD_RECT_PAGE, IDC_PICK_ARRAY_ANGLE, K::OwnerDrawButton, true, false},

      {IDD_POLAR_PAGE, IDC_CENTER_X, K::Edit, true, false},
      {IDD_POLAR_PAGE, IDC_CENTER_Y, K::Edit, true, false},
      {IDD_POLAR_PAGE, IDC_PICK_CENTER, K::OwnerDrawButton, true, false},
      {IDD_POLAR_PAGE, IDC_POLAR_METHOD, K::DropList, true, false},
      {IDD_POLAR_PAGE, IDC_ITEM_COUNT, K::Edit, true, false},
      {IDD_POLAR_PAGE, IDC_FILL_ANGLE, K::Edit, true, false},
      {IDD_POLAR_PAGE, IDC_PICK_FILL_ANGLE, K::OwnerDrawButton, true, false},
      {IDD_POLAR_PAGE, IDC_ITEM_ANGLE, K::Edit, true, false},
      {IDD_POLAR_PAGE, IDC_PICK_ITEM_ANGLE, K::OwnerDrawButton, true, false},
      {IDD_POLAR_PAGE, IDC_ANGLE_DIRECTION_NOTE, K::Text, true, false},
      {IDD_POLAR_PAGE, IDC_ROTATE_ITEMS, K::CheckBox, true, false},
      {IDD_POLAR_PAGE, IDC_MORE, K::OwnerDrawButton, true, false},
      {IDD_POLAR_PAGE, IDC_LESS, K::OwnerDrawButton, false, false},
      {IDD_POLAR_PAGE, IDC_BASE_POINT_SECTION, K::GroupBox, false, true},
      {IDD_POLAR_PAGE, IDC_DEFAULT_BASE_POINT, K::CheckBox, false, true},
      {IDD_POLAR_PAGE, IDC_BASE_POINT_X, K::Edit, true, true},
      {IDD_POLAR_PAGE, IDC_BASE_POINT_Y, K::Edit, true, true},
      {IDD_POLAR_PAGE, IDC_PICK_BASE_POINT, K::OwnerDrawButton, true, true},
  };
  return roles;
}

// Picks the rows of one template by a linear walk, keeping the table's order. IDD_RECT_PAGE, for
// example, gives nine rows. An id without any rows gives an empty vector and no error, so a caller
// that loops over the result would then check nothing.
std::vector<ControlRole> ControlRolesOf(int dialog) {
  std::vector<ControlRole> result;
  for (const ControlRole& role : ControlRoles())
    if (role.dialog == dialog) result.push_back(role);
  // The rows are copies, so a caller may sort or change them without touching the shared table.
  return result;
}
