// Identifiers of ZvArrayRes.dll: dialog templates, their controls, strings and bitmaps.
// Included by the resource script and by the module; the numbers are fixed by the module's
// code and must not change. Plain #defines, because the resource compiler reads this file.
#ifndef ZVARRAY_RESOURCE_IDS_H
#define ZVARRAY_RESOURCE_IDS_H

// Context help: every control the user works with carries its own control id as its help
// context id. OK, Cancel, Help, labels, group boxes, the page-area frames and the preview
// pane carry none (0), so help on them goes to the visible page.

// ---- Dialog templates -------------------------------------------------------------------
#define IDD_POLAR_PAGE          144  // child page: polar array
#define IDD_RECT_PAGE           145  // child page: rectangular array
#define IDD_ARRAY_FRAME         146  // the Array dialog at its full (expanded) height
#define IDD_ARRAY_FRAME_COMPACT 150  // the Array dialog at its compact height; only measured

// ---- Array dialog (146) -----------------------------------------------------------------
// OK, Cancel and Help are the system's IDOK (1), IDCANCEL (2) and IDHELP (9).
#define IDC_PREVIEW_PANE      1003  // placeholder button that the preview pane subclasses
#define IDC_TYPE_RECTANGULAR  1044  // type radio, value 0; first of the group
#define IDC_TYPE_POLAR        1045  // type radio, value 1
#define IDC_PAGE_AREA_FULL    1062  // frame of the page area, expanded layout (hidden at first)
#define IDC_PAGE_AREA_COMPACT 1064  // frame of the page area, compact layout
#define IDC_SELECT_OBJECTS    1065  // host select-objects button (owner-drawn)
#define IDC_SELECTION_COUNT   1066  // text showing the number of selected objects
#define IDC_PREVIEW_BUTTON    1068  // Preview: the array in the drawing

// ---- Rectangular page (145) -------------------------------------------------------------
#define IDC_ARRAY_ANGLE        1005  // edit: angle of array
#define IDC_PICK_ROW_OFFSET    1015  // pick button: distance between rows
#define IDC_PICK_COLUMN_OFFSET 1018  // pick button: distance between columns
#define IDC_PICK_ARRAY_ANGLE   1020  // pick button: angle of array
#define IDC_ROWS               1037  // edit: number of rows
#define IDC_COLUMNS            1071  // edit: number of columns
#define IDC_ROW_OFFSET         1076  // edit: distance between rows
#define IDC_COLUMN_OFFSET      1077  // edit: distance between columns
#define IDC_PICK_UNIT_CELL     1079  // bitmap button: both distances as a unit cell

// ---- Polar page (144) -------------------------------------------------------------------
#define IDC_BASE_POINT_X         1002  // edit: object base point X (base point section)
#define IDC_PICK_BASE_POINT      1016  // pick button: object base point (base point section)
#define IDC_DEFAULT_BASE_POINT   1024  // check box: use the objects' default base point
#define IDC_BASE_POINT_SECTION   1039  // group box of the base point section
#define IDC_BASE_POINT_Y         1043  // edit: object base point Y (base point section)
#define IDC_MORE                 1046  // icon button More: expand, bitmap 133
#define IDC_LESS                 1047  // icon button Less: collapse, bitmap 132 (hidden at first)
#define IDC_ANGLE_DIRECTION_NOTE 1058  // text: the sense in which angles are measured
#define IDC_CENTER_X             1088  // edit: centre point X
#define IDC_CENTER_Y             1089  // edit: centre point Y
#define IDC_PICK_CENTER          1090  // pick button: centre point
#define IDC_POLAR_METHOD         1092  // drop-down list of the three methods (5001 to 5003)
#define IDC_ITEM_ANGLE           1096  // edit: angle between items
#define IDC_PICK_ITEM_ANGLE      1097  // pick button: angle between items
#define IDC_FILL_ANGLE           1098  // edit: angle to fill
#define IDC_PICK_FILL_ANGLE      1099  // pick button: angle to fill
#define IDC_ITEM_COUNT           1100  // edit: total number of items
#define IDC_ROTATE_ITEMS         1101  // check box: rotate items as copied

// ---- Bitmaps: 19 x 18 pixels, 4 bits per pixel, background RGB(192,192,192) -------------
#define IDB_LESS_ARROW 132  // arrow up: collapse the base point section
#define IDB_MORE_ARROW 133  // arrow down: expand the base point section

// ---- Strings ----------------------------------------------------------------------------
// Placeholders follow the Windows C run-time's wide formatting: %d an int, %s a wide text.
#define IDS_COMMAND_LOCAL_NAME    5     // local name of ARRAYCLASSIC
#define IDS_SELECTION_COUNT       5000  // count text; %d objects
#define IDS_METHOD_COUNT_AND_FILL 5001  // method 0: total number of items and angle to fill
#define IDS_METHOD_COUNT_AND_ITEM_ANGLE \
  5002  // method 1: total number of items and angle between items
#define IDS_METHOD_FILL_AND_ITEM_ANGLE 5003  // method 2: angle to fill and angle between items
#define IDS_PROMPT_BASE_POINT          5004  // prompt: object base point
#define IDS_PROMPT_CENTER              5005  // prompt: centre point
#define IDS_PROMPT_FILL_ANGLE          5006  // prompt: angle to fill
#define IDS_PROMPT_ITEM_ANGLE          5007  // prompt: angle between items
#define IDS_ITEM_ANGLE_NOT_POSITIVE    5010  // warning: angle between items is zero or negative
#define IDS_BAD_CENTER                 5011  // warning: centre X or Y no distance or outside limits
#define IDS_BAD_BASE_POINT             5012  // warning: base point X or Y likewise
#define IDS_BAD_FILL_ANGLE             5013  // warning: angle to fill is no angle
#define IDS_BAD_ITEM_ANGLE             5015  // warning: angle between items is no angle
#define IDS_ONE_ITEM_ITEM_ANGLE        5020  // warning: one item; correct the angle between items
#define IDS_ONE_ITEM_FILL_ANGLE        5021  // warning: one item; item angle exceeds the fill
#define IDS_TOO_MANY                   5022  // warning: %d objects (count), %d (the limit)
#define IDS_ANGLE_DIRECTION_NOTE       5023  // note: %s positive sense, %s negative sense
#define IDS_COUNTERCLOCKWISE           5024  // word filled into 5023
#define IDS_CLOCKWISE                  5025  // word filled into 5023
#define IDS_LOCKED_LAYER_OBJECTS       5026  // warning: %d removed of %d examined
#define IDS_COUNT_OUT_OF_RANGE         5500  // warning: whole number from %d to %d
#define IDS_PROMPT_ARRAY_ANGLE         5501  // prompt: angle of array
#define IDS_PROMPT_COLUMN_FIRST_POINT  5502  // prompt: first point of the distance between columns
#define IDS_PROMPT_ROW_FIRST_POINT     5503  // prompt: first point of the distance between rows
#define IDS_PROMPT_CELL_FIRST_CORNER   5504  // prompt: first corner of the unit cell
#define IDS_PROMPT_CELL_OTHER_CORNER   5505  // prompt: other corner of the unit cell
#define IDS_BAD_ROW_OFFSET             5506  // warning: distance between rows is no distance
#define IDS_BAD_COLUMN_OFFSET          5507  // warning: distance between columns is no distance
#define IDS_BAD_ARRAY_ANGLE            5508  // warning: angle of array is no angle
#define IDS_ONE_BY_ONE                 5509  // warning: one row and one column make no copies
#define IDS_HELP_TOPIC                 5514  // help topic of the Help button
#define IDS_PROMPT_SECOND_POINT        5515  // prompt: second point of either distance
#define IDS_PROMPT_ACCEPT_PREVIEW      5516  // prompt: keep the previewed array or modify it

#endif
