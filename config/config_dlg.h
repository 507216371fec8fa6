// The configuration dialog: the image, its size and where it goes with several monitors, the
// pause, the granularity and the styles in use.
#pragma once
#include "platform/dialog.h"
#include "saver/styles.h"

#include <functional>
#include <string>

class CConfigDlg : public fw::Dialog {
public:
    explicit CConfigDlg(HWND hParent = nullptr);
    ~CConfigDlg() override = default;

    std::string m_strGifName;
    int m_nGranularity = 0;
    int m_nDelay = 0;
    BOOL m_bStyleOn[kStyleCount] = {};   // each style's box, by its row in kStyles
    int m_nFitMode = 0;
    int m_nMultiMonitor = 0;

    // Called by an accepted OK to store the values; false, with the system's words in the
    // string, keeps the dialog open after a box that says so.
    std::function<bool(const CConfigDlg&, std::string&)> m_save;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(int id) override;

private:
    void OnAbout();
    void OnChooseGif();
    void OnChooseFolder();
    std::string PictureFolder() const;
    void TakePath(const std::string& path);
};
