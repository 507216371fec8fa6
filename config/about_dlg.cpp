/*
 * Ties the About box to its dialog template and owner.
 */
#include "about_dlg.h"

#include "config/dialog_ids.h"

CAboutDlg::CAboutDlg(HWND hParent) : fw::Dialog(IDD_ABOUT, hParent)
{
}
