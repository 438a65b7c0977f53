// Identifiers of the dialog library tests' template.
#pragma once

#define IDD_HOST_DIALOG  100
#define IDC_WITH_HELP    1001
#define IDC_WITHOUT_HELP 1002
#define HELPID_WITH_HELP 1037
