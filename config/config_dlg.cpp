#include "config_dlg.h"

#include "config/about_dlg.h"
#include "config/dialog_ids.h"
#include "image/picture_kinds.h"
#include "platform/file_dialog.h"
#include "platform/folder.h"
#include "platform/folder_dialog.h"
#include "platform/picture_places.h"

CConfigDlg::CConfigDlg(HWND hParent) : fw::Dialog(IDD_CONFIG, hParent)
{
}

void CConfigDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.ExchangeInt(IDC_DELAY, m_nDelay);
    dx.ValidateRange(m_nDelay, 0, 60000);
    for (int i = 0; i < kStyleCount; ++i)
        dx.ExchangeCheck(kStyles[i].control, m_bStyleOn[i]);
    // In the order of the stored values (image/fit_mode.h).
    const int sizes[] = {IDC_SIZE_OWN, IDC_SIZE_FIT, IDC_SIZE_FILL};
    dx.ExchangeRadio(sizes, m_nFitMode);
    const int monitors[] = {IDC_MONITORS_SAME, IDC_MONITORS_EACH};
    dx.ExchangeRadio(monitors, m_nMultiMonitor);
}

BOOL CConfigDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    if (HasItem(IDC_GRANULARITY)) {
        TrackbarSetRangeMin(IDC_GRANULARITY, 0);
        TrackbarSetRangeMax(IDC_GRANULARITY, 100);
        TrackbarSetPos(IDC_GRANULARITY, m_nGranularity);
        TrackbarSetTicFreq(IDC_GRANULARITY, 10);
    }
    if (HasItem(IDC_GIFNAME))
        SetItemText(IDC_GIFNAME, m_strGifName);
    return TRUE;
}

// The granularity is taken even when the data exchange then refuses the OK.
void CConfigDlg::OnOK()
{
    if (HasItem(IDC_GRANULARITY))
        m_nGranularity = TrackbarGetPos(IDC_GRANULARITY);
    if (!UpdateData(TRUE))
        return;
    std::string why;
    if (m_save && !m_save(*this, why)) {
        ShowMessage("The settings could not be saved." + (why.empty() ? "" : "\n\n" + why));
        return;
    }
    EndDialog(IDOK);
}

BOOL CConfigDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_ABOUT:
        OnAbout();
        return TRUE;
    case IDC_CHOOSE_GIF:
        OnChooseGif();
        return TRUE;
    case IDC_CHOOSE_FOLDER:
        OnChooseFolder();
        return TRUE;
    default:
        return FALSE;
    }
}

void CConfigDlg::OnAbout()
{
    // Owned by this dialog, which stays disabled until the box is closed.
    CAboutDlg about(m_hWnd);
    about.DoModal();
}

// The folder named, or the one that holds the file named; the user's pictures folder when
// neither exists, as before any picture is chosen.
std::string CConfigDlg::PictureFolder() const
{
    const std::string path = fw::ExpandPath(m_strGifName);
    for (const std::string& folder : {path, fw::ParentFolder(path)})
        if (fw::IsFolder(folder))
            return folder;
    return fw::FirstPicturePlaces().pictures;
}

// The path goes into the member at once; it is stored only if the dialog then ends with OK.
void CConfigDlg::TakePath(const std::string& path)
{
    m_strGifName = path;
    if (HasItem(IDC_GIFNAME))
        SetItemText(IDC_GIFNAME, m_strGifName);
}

// The dialog lists every kind of picture, in the current picture's folder (or the folder named).
void CConfigDlg::OnChooseGif()
{
    const std::string pictures = PicturePattern();
    fw::FileOpenRequest request;
    request.filter = "GIF Files (*.gif)|*.gif|Pictures (" + pictures + ")|" + pictures + "||";
    request.filterIndex = 2;
    request.initialName = pictures;   // a pattern in the name box filters the list too
    request.initialFolder = PictureFolder();
    request.defaultExt = "*.GIF";
    request.fileMustExist = true;
    if (std::optional<std::string> path = fw::ChooseFileToOpen(m_hWnd, request))
        TakePath(*path);
}

// A folder chosen is taken over as a chosen file is: the show goes through its pictures.
void CConfigDlg::OnChooseFolder()
{
    if (std::optional<std::string> folder = fw::ChooseFolder(m_hWnd, PictureFolder()))
        TakePath(*folder);
}
