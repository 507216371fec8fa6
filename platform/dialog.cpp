/*
 * Moves values between a dialog's controls and its members, in either direction, through one
 * DoDataExchange routine. UpdateData makes a DataExchange for a single pass; its first failure
 * sets a flag that turns the remaining exchanges of that pass into no-ops. OnInitDialog runs the
 * loading pass, and OnOK the saving pass, closing the dialog only when nothing failed.
 */
#include "dialog.h"

#include "dialog_text_ids.h"

#include <climits>
#include <cstdint>

namespace fw {

namespace {

const char kParseInt[] = "Please enter an integer.";
const char kParseIntRange[] = "Please enter an integer between %1 and %2.";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

bool ParseInt(const std::string& text, int& value)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    size_t digits = i;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (magnitude <= INT_MAX)   // stays in range; beyond it only the saturation matters
            magnitude = magnitude * 10 + (text[i] - '0');
    // Empty text, blanks alone or a lone sign end here; value is written only on success.
    if (i == digits)
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    // Eleven nines stop growing at 9999999999 and saturate to INT_MAX, while "-2147483648" comes
    // out exact, because 64 bits hold the magnitude before the sign is applied.
    int64_t signedValue = negative ? -magnitude : magnitude;
    value = signedValue > INT_MAX ? INT_MAX : signedValue < INT_MIN ? INT_MIN : (int)signedValue;
    return true;
}

std::string FormatText(const std::string& format, const std::string& arg1, const std::string& arg2)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == '1' || format[i + 1] == '2')) {
            // Inserted text is not scanned again, so an argument that itself contains "%2" stays
            // as it is.
            out += format[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void DataExchange::ExchangeInt(int id, int& value)
{
    if (m_bFailed)
        return;
    // Recorded before anything can fail, so that Fail, also when called from a following
    // ValidateRange, puts the focus on this control.
    m_lastId = id;
    if (!m_bSaving) {
        m_dlg.SetItemText(id, std::to_string(value));
        return;
    }
    int parsed = 0;
    if (!ParseInt(m_dlg.GetItemText(id), parsed)) {
        Fail(LoadText(IDS_FW_PARSE_INT, kParseInt));
        return;
    }
    value = parsed;
}

void DataExchange::ValidateRange(int value, int min, int max)
{
    if (m_bFailed || !m_bSaving || (value >= min && value <= max))
        return;
    std::string format = LoadText(IDS_FW_PARSE_INT_RANGE, kParseIntRange);
    Fail(FormatText(format, std::to_string(min), std::to_string(max)));
}

void DataExchange::ExchangeCheck(int id, BOOL& value)
{
    if (m_bFailed)
        return;
    m_lastId = id;
    if (m_bSaving) {
        value = m_dlg.GetCheck(id);
        return;
    }
    if (value < 0 || value > 2)
        value = 0;
    m_dlg.SetCheck(id, value);
}

void DataExchange::ExchangeRadio(const int* ids, int count, int& value)
{
    if (m_bFailed || count < 1)
        return;
    // The group is represented by its first button when a failure needs a control to focus.
    m_lastId = ids[0];
    if (!m_bSaving && (value < 0 || value >= count))
        value = 0;
    for (int i = 0; i < count; ++i) {
        if (!m_bSaving)
            m_dlg.SetCheck(ids[i], i == value);
        else if (m_dlg.GetCheck(ids[i]))
            value = i;
    }
}

// The user sees why, and lands on the control to correct.
void DataExchange::Fail(const std::string& message)
{
    m_bFailed = true;
    m_dlg.ShowMessage(message);
    if (m_lastId != 0)
        m_dlg.FocusItem(m_lastId);
}

BOOL Dialog::UpdateData(BOOL bSave)
{
    DataExchange dx(*this, bSave != FALSE);
    DoDataExchange(dx);
    return !dx.Failed();
}

BOOL Dialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void Dialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL Dialog::OnCommand(int)
{
    return FALSE;
}

}  // namespace fw
