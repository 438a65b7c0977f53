// Identifiers of the class library tests' dialog templates and strings.
#pragma once

#define IDD_ROUTING               100
#define IDD_PAGE_HOST             101
#define IDD_PAGE                  102
#define IDD_HELP_IDS              103
#define IDD_HELP_IDS_OUT_OF_ORDER 104

#define IDC_FIRST     1001
#define IDC_SECOND    1002
#define IDC_DRAWN     1003
#define IDC_RADIO_A   1004
#define IDC_RADIO_B   1005
#define IDC_CHECK     1006
#define IDC_PAGE_EDIT 2001

// Template help ids: the dialog's, and those of its controls.
#define HELPID_DIALOG          900
#define IDC_HELP_EDIT          3001
#define IDC_HELP_NONE          3002
#define IDC_HELP_SHARED        3003
#define IDC_HELP_LAST          3004
#define IDC_HELP_SIBLING_MAKER 3005
#define HELPID_EDIT            901
#define HELPID_FIRST_LABEL     902
#define HELPID_SECOND_LABEL    903
#define HELPID_SHARED_FIRST    904
#define HELPID_SHARED_SECOND   905
#define HELPID_LAST            906
#define HELPID_SIBLING_MAKER   907

// The class of a control that makes a sibling window as it is created.
#define SIBLING_MAKER_CLASS "ZvSiblingMaker"

#define IDS_GREETING     300
#define IDS_LIBRARY_ONLY 301

// Bitmaps written at build time for the colour-map tests (make_mapped_bitmaps.py).
#define IDB_MAPPED_1BIT             400
#define IDB_MAPPED_4BIT             401
#define IDB_MAPPED_8BIT_SHORT_TABLE 402
#define IDB_MAPPED_8BIT_TOP_DOWN    403
#define IDB_MAPPED_24BIT            404
#define IDB_MAPPED_8BIT             405
