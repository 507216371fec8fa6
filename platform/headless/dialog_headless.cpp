/*
 * Plays dialogs from scripts instead of showing them. DoModal builds a run from the dialog's
 * template, takes the next queued script and passes its steps through the program's own handlers
 * until one ends the dialog or the steps run out. The item methods of Dialog work on the controls
 * of the open run whose window is m_hWnd; the file and folder pickers log the request and take a
 * queued answer. One DialogState holds all of this, so templates, scripts and answers must be in
 * place before the call that uses them.
 */
#include "dialog.h"
#include "dialog_hooks.h"
#include "file_dialog.h"
#include "folder_dialog.h"
#include "test_hooks.h"

namespace fw::headless {

DialogState& Dialogs()
{
    static DialogState state;
    return state;
}

void ResetDialogs()
{
    // Assigns into the same object, so a reference from Dialogs() stays valid, but references to
    // its runs and controls do not; a running DoModal would lose the run it indexes.
    Dialogs() = DialogState();
}

Step SetText(int id, const std::string& text)
{
    return {Step::kSetText, id, text, 0, {}};
}

Step SetCheck(int id, int state)
{
    return {Step::kSetCheck, id, {}, state, {}};
}

Step Click(int id)
{
    return {Step::kClick, id, {}, 0, {}};
}

Step SetTrackbar(int id, int pos)
{
    return {Step::kSetTrackbar, id, {}, pos, {}};
}

Step Press(int id)
{
    return {Step::kCommand, id, {}, 0, {}};
}

// The dialog manager turns both into the Cancel command.
Step Escape()
{
    return Press(IDCANCEL);
}

Step CloseBox()
{
    return Press(IDCANCEL);
}

Step Inspect(std::function<void(const DialogRun&)> look)
{
    return {Step::kInspect, 0, {}, 0, std::move(look)};
}

}  // namespace fw::headless

namespace fw {

using namespace headless;

namespace {

DialogRun* RunOf(HWND hwnd)
{
    // An ended run is passed over, so item calls made after EndDialog change nothing and the run
    // keeps its controls as they were at the end.
    for (DialogRun& run : Dialogs().runs)
        if (run.open && run.hwnd == hwnd)
            return &run;
    return nullptr;
}

Control* ControlOf(HWND hwnd, int id)
{
    DialogRun* run = RunOf(hwnd);
    if (!run)
        return nullptr;
    auto it = run->controls.find(id);
    return it == run->controls.end() ? nullptr : &it->second;
}

int Clamp(int value, int lo, int hi)
{
    // lo is tested first: while a new minimum of 200 stands above the old maximum of 100, a
    // position of 0 becomes 200, and a later maximum of 500 leaves it there.
    return value < lo ? lo : value > hi ? hi : value;
}

// A two-state check box shows an indeterminate state as ticked, as the system's does.
int CheckState(int state)
{
    return state == 0 ? 0 : 1;
}

void Command(Dialog& dlg, int id)
{
    if (id == IDOK)
        dlg.OnOK();
    else if (id == IDCANCEL)
        dlg.OnCancel();
    else
        dlg.OnCommand(id);
}

void RunStep(Dialog& dlg, size_t index, const Step& step)
{
    // A handler may open another dialog, which appends to runs; a deque's push_back leaves
    // references to its elements valid, so run and ctl survive it.
    DialogRun& run = Dialogs().runs[index];
    Control* ctl = step.kind == Step::kInspect || step.kind == Step::kCommand
                       ? nullptr
                       : ControlOf(run.hwnd, step.id);
    // A missing control does not stop the script: the error is noted and the next step follows.
    if (!ctl && step.kind != Step::kInspect && step.kind != Step::kCommand) {
        run.errors.push_back("no control " + std::to_string(step.id));
        return;
    }
    switch (step.kind) {
    case Step::kSetText:
        ctl->text = step.text;
        run.focusId = step.id;
        run.textSelected = false;
        break;
    case Step::kSetCheck:
        ctl->check = CheckState(step.value);
        break;
    case Step::kClick:
        if (ctl->kind == ControlKind::kCheckBox)
            ctl->check = ctl->check ? 0 : 1;
        if (ctl->kind == ControlKind::kRadio) {
            // The clicked button is unchecked with its group and then set, before the command, so
            // that the handler already reads the new choice.
            for (auto& [id, other] : run.controls)
                if (other.kind == ControlKind::kRadio && other.group == ctl->group)
                    other.check = 0;
            ctl->check = 1;
        }
        Command(dlg, step.id);
        break;
    case Step::kSetTrackbar:
        ctl->pos = Clamp(step.value, ctl->rangeMin, ctl->rangeMax);
        break;
    case Step::kCommand:
        Command(dlg, step.id);
        break;
    case Step::kInspect:
        step.inspect(run);
        break;
    }
}

}  // namespace

int Dialog::DoModal()
{
    DialogState& ds = Dialogs();
    auto tmpl = ds.templates.find(m_templateId);
    // An unknown template leaves the queued script for the next DoModal and records no run.
    if (tmpl == ds.templates.end())
        return -1;
    DialogRun run;
    run.templateId = m_templateId;
    run.owner = m_hParent;
    run.hwnd = CreatePlainWindow({0, 0, 100, 100});
    State().windows[run.hwnd].parent = run.owner;
    int group = 0;
    for (const ControlSpec& item : tmpl->second) {
        // Adds 0 or 1: flags false, true, false, true give groups 0, 1, 1, 2.
        group += item.startsGroup;
        run.controls[item.id] = Control{item.kind, item.text, group};
    }
    std::vector<Step> script;
    if (!ds.scripts.empty()) {
        // Taken off the queue before any handler runs, so a dialog opened from within this one
        // gets the script after it.
        script = std::move(ds.scripts.front());
        ds.scripts.pop_front();
    }
    size_t index = ds.runs.size();
    ds.runs.push_back(run);
    // Must follow the push and come before OnInitDialog, whose item calls find the run by this
    // handle.
    m_hWnd = run.hwnd;

    OnInitDialog();
    for (const Step& step : script) {
        if (!ds.runs[index].open)
            break;
        RunStep(*this, index, step);
    }
    if (ds.runs[index].open) {
        ds.runs[index].scriptRanOut = true;
        OnCancel();
    }
    m_hWnd = nullptr;
    return ds.runs[index].result;
}

void Dialog::EndDialog(int result)
{
    DialogRun* run = RunOf(m_hWnd);
    if (!run)
        return;
    // Only an open run is found, so a second call cannot replace the first result.
    run->result = result;
    run->open = false;
    State().windows[m_hWnd].alive = false;
}

bool Dialog::HasItem(int id) const
{
    return ControlOf(m_hWnd, id) != nullptr;
}

std::string Dialog::GetItemText(int id) const
{
    Control* ctl = ControlOf(m_hWnd, id);
    return ctl ? ctl->text : std::string();
}

void Dialog::SetItemText(int id, const std::string& text)
{
    if (Control* ctl = ControlOf(m_hWnd, id))
        ctl->text = text;
}

int Dialog::GetCheck(int id) const
{
    Control* ctl = ControlOf(m_hWnd, id);
    return ctl ? ctl->check : 0;
}

void Dialog::SetCheck(int id, int state)
{
    if (Control* ctl = ControlOf(m_hWnd, id))
        ctl->check = CheckState(state);
}

void Dialog::FocusItem(int id)
{
    DialogRun* run = RunOf(m_hWnd);
    Control* ctl = ControlOf(m_hWnd, id);
    if (!run || !ctl)
        return;
    run->focusId = id;
    run->textSelected = ctl->kind == ControlKind::kEdit;
}

void Dialog::TrackbarSetRangeMin(int id, int min)
{
    if (Control* ctl = ControlOf(m_hWnd, id)) {
        ctl->rangeMin = min;
        ctl->pos = Clamp(ctl->pos, ctl->rangeMin, ctl->rangeMax);
    }
}

void Dialog::TrackbarSetRangeMax(int id, int max)
{
    if (Control* ctl = ControlOf(m_hWnd, id)) {
        ctl->rangeMax = max;
        ctl->pos = Clamp(ctl->pos, ctl->rangeMin, ctl->rangeMax);
    }
}

void Dialog::TrackbarSetPos(int id, int pos)
{
    if (Control* ctl = ControlOf(m_hWnd, id))
        ctl->pos = Clamp(pos, ctl->rangeMin, ctl->rangeMax);
}

int Dialog::TrackbarGetPos(int id) const
{
    Control* ctl = ControlOf(m_hWnd, id);
    return ctl ? ctl->pos : 0;
}

void Dialog::TrackbarSetTicFreq(int id, int freq)
{
    if (Control* ctl = ControlOf(m_hWnd, id))
        ctl->ticFreq = freq;
}

void Dialog::ShowMessage(const std::string& text)
{
    State().messageBoxes.push_back(text);
}

std::string LoadText(UINT, const std::string& fallback)
{
    return fallback;
}

namespace {

// The next scripted answer; a picker nobody scripted is cancelled.
std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(HWND owner, const FileOpenRequest& request)
{
    DialogState& ds = Dialogs();
    // Request and owner are logged even when the answer is a cancel, so equal indexes in the two
    // lists belong to one call.
    ds.fileRequests.push_back(request);
    ds.fileOwners.push_back(owner);
    return NextAnswer(ds.fileAnswers);
}

std::optional<std::string> ChooseFolder(HWND owner, const std::string& initialFolder)
{
    DialogState& ds = Dialogs();
    ds.folderRequests.push_back(initialFolder);
    ds.folderOwners.push_back(owner);
    return NextAnswer(ds.folderAnswers);
}

}  // namespace fw
