// The dialog templates and their control identifiers. Plain defines: the resource script
// includes this file too.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)   // a control without an identifier
#endif

#define IDD_CONFIG 131
#define IDD_ABOUT 134

#define IDC_DELAY 1000
#define IDC_ABOUT 1021
#define IDC_DO_TESSELL 1034
#define IDC_DO_SQUARE 1035
#define IDC_DO_PLANAR_SQUARE 1036
#define IDC_DO_TRIANGLES 1037
#define IDC_DO_WIPE 1038
#define IDC_DO_PLANAR_TRIANGLES 1039
#define IDC_GRANULARITY 1040
#define IDC_CHOOSE_GIF 1041
#define IDC_GIFNAME 1042
#define IDC_CONFIG_ICON 1043
#define IDC_ERASE_WIPE 1044
#define IDC_ERASE_TRIANGLES 1045
#define IDC_ERASE_SQUARES 1046
#define IDC_CHOOSE_FOLDER 1047
#define IDC_SIZE_OWN 1048
#define IDC_SIZE_FIT 1049
#define IDC_SIZE_FILL 1050
#define IDC_MONITORS_SAME 1051
#define IDC_MONITORS_EACH 1052
