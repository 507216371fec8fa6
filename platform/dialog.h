// A modal dialog from a dialog template, and the data exchange between its controls and the
// members of the dialog object.
#pragma once
#include "sys.h"
#include <string>

namespace fw {

class Dialog;

// One pass over a dialog's controls: loading (members into controls) or saving (controls into
// members). Saving stops at the first failure: later exchanges of the pass do nothing.
class DataExchange {
public:
    DataExchange(Dialog& dlg, bool saving) : m_dlg(dlg), m_bSaving(saving) {}

    // An edit box holding a decimal integer; saving refuses anything else.
    void ExchangeInt(int id, int& value);
    // Saving only: value must lie in [min, max]; the last exchanged control gets the blame.
    void ValidateRange(int value, int min, int max);
    // A check box; a value outside 0 to 2 is set to 0 before loading.
    void ExchangeCheck(int id, BOOL& value);
    // A group of count radio buttons; value is the index of the one checked. A value outside
    // 0 to count - 1 is set to 0 before loading; saving with none checked leaves it.
    void ExchangeRadio(const int* ids, int count, int& value);
    template <int N>
    void ExchangeRadio(const int (&ids)[N], int& value)
    {
        ExchangeRadio(ids, N, value);
    }

    bool Saving() const { return m_bSaving; }
    bool Failed() const { return m_bFailed; }

private:
    void Fail(const std::string& message);

    Dialog& m_dlg;
    bool m_bSaving;
    bool m_bFailed = false;
    int m_lastId = 0;
};

class Dialog {
public:
    // The parent owns the dialog and is disabled while it is shown; without one the dialog has
    // no owner. Unless OnInitDialog moves it, the dialog is centred on its owner, or without one
    // on the work area under the pointer, and kept inside that monitor's work area.
    Dialog(UINT templateId, HWND hParent) : m_templateId(templateId), m_hParent(hParent) {}
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog until it ends; its end code, or -1 when it could not be shown.
    int DoModal();

    HWND m_hWnd = nullptr;

    // The dialog procedure's handlers.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Commands other than OK and Cancel; FALSE when not handled.
    virtual BOOL OnCommand(int id);

    // Item access, implemented by the backends; a missing item reads as empty and ignores writes.
    bool HasItem(int id) const;
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    int GetCheck(int id) const;
    void SetCheck(int id, int state);
    // Selects the item as if tabbed to; an edit box's whole text becomes selected.
    void FocusItem(int id);
    void TrackbarSetRangeMin(int id, int min);
    void TrackbarSetRangeMax(int id, int max);
    void TrackbarSetPos(int id, int pos);
    int TrackbarGetPos(int id) const;
    void TrackbarSetTicFreq(int id, int freq);
    // A message box with an OK button, owned by the dialog.
    void ShowMessage(const std::string& text);

protected:
    virtual void DoDataExchange(DataExchange&) {}
    // TRUE unless saving failed.
    BOOL UpdateData(BOOL bSave);
    void EndDialog(int result);

    UINT m_templateId;
    HWND m_hParent;
};

// Decimal integer with optional blanks around it and one sign; values beyond the 32-bit range
// saturate. FALSE when the text is not such a number.
bool ParseInt(const std::string& text, int& value);
// The text with %1 and %2 replaced.
std::string FormatText(const std::string& format, const std::string& arg1, const std::string& arg2);
// A string resource of the program; fallback when it is missing.
std::string LoadText(UINT id, const std::string& fallback);

}  // namespace fw
