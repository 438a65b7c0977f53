// Identifiers of the class library tests' dialog templates and strings.
#pragma once

#define IDD_ROUTING 100
#define IDD_PAGE_HOST 101
#define IDD_PAGE 102

#define IDC_FIRST 1001
#define IDC_SECOND 1002
#define IDC_DRAWN 1003
#define IDC_RADIO_A 1004
#define IDC_RADIO_B 1005
#define IDC_CHECK 1006
#define IDC_PAGE_EDIT 2001

#define IDS_GREETING 300
#define IDS_LIBRARY_ONLY 301
