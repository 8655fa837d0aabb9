// Identifiers shared by the resource script and the dialog code.
#pragma once

#define IDD_QUILLET_DIALOG 102

#define IDC_TOGGLE1 1000
#define IDC_TOGGLE2 1001
#define IDC_TOGGLE3 1002
#define IDC_TOGGLE4 1003
#define IDC_TOGGLE5 1004

#define IDC_STATUS1 1011
#define IDC_STATUS2 1012
#define IDC_STATUS3 1013
#define IDC_STATUS4 1014
#define IDC_STATUS5 1015
