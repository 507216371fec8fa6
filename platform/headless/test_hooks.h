// What the headless backend lets tests see and steer: the windows, the message queue, a virtual
// tick count, the in-memory profile store and state files, and the message boxes and drawings
// made.
#pragma once
#include "dc.h"
#include "picture_places.h"
#include "sys.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fw {
class Wnd;
}

namespace fw::headless {

struct WindowRecord {
    Wnd* pWnd = nullptr;   // null for a plain window made by a test
    HWND parent = nullptr;
    RECT rect = {0, 0, 0, 0};
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string className;
    bool alive = true;
};

struct QueuedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

struct Drawing {
    // kWindowDC: a context of the whole window was taken, as every presentation does.
    enum Kind { kFillBlack, kDib, kText, kWindowDC } kind = kFillBlack;
    HDC hdc = nullptr;
    RECT rect = {0, 0, 0, 0};   // destination; for a text, the area it is centred in
    RECT clip = {0, 0, 0, 0};   // what the drawing may touch
    std::string text;
    int srcWidth = 0;
    int srcHeight = 0;
    int stride = 0;
    DibRect src = {0, 0, 0, 0};   // the part of the bitmap drawn
    std::vector<unsigned char> bits;
};

struct ProfileValue {
    bool isString = false;
    int number = 0;
    std::string text;
};

struct Desktop {
    std::map<HWND, WindowRecord> windows;
    std::set<std::string> classes;
    uintptr_t nextHandle = 0x1000;
    std::deque<QueuedMessage> queue;
    bool quitPending = false;
    int quitCode = 0;
    std::vector<int> quitsPosted;
    bool failNextCreate = false;

    DWORD ticks = 0;
    DWORD ticksPerRead = 0;               // added after every read, so spins see time pass
    std::vector<DWORD> waits;             // the time asked of every WaitForMessage
    std::function<void(DWORD)> onWait;    // called instead of advancing the clock, when set

    // Jobs of workers made while holdJobs is set wait in heldJobs until RunHeldJobs; a job is
    // dropped with them by Reset.
    bool holdJobs = false;
    std::vector<std::function<void()>> heldJobs;

    std::vector<RECT> monitors = {{0, 0, 1024, 768}};   // screen coordinates, primary first
    int cursorHides = 0;
    std::string moduleName = "vorlix";
    // Windows's, none of them there until a test makes them.
    PicturePlaces picturePlaces = {"C:\\NEED_A_.GIF", "C:\\Users\\me\\Pictures",
                                   "<sample picture>"};

    std::set<std::string> profileKeys;                                  // "Software\\A\\B"
    std::set<std::string> readOnlyKeys;                                 // refuse write access
    std::map<std::string, std::map<std::string, ProfileValue>> profile;  // key -> name -> value
    std::vector<std::string> profileLog;                                // "read Delay", "write Delay"
    std::map<std::string, std::string> stateFiles;                      // name -> contents

    // When not 0, the stand-in decoder opens every file and gives it this size, whatever the
    // file holds: a decoder that tells another size than the header, or reads another kind.
    int decoderWidth = 0;
    int decoderHeight = 0;
    // Whether the stand-in's decoder is taken to read every kind shrunk a few rows at a time,
    // never holding its frame, as a backend may read some kinds.
    bool shrinksByRows = false;

    std::vector<std::string> messageBoxes;
    std::vector<Drawing> drawings;
    bool keepDibBits = true;              // benchmarks turn the pixel copies off
    // Called as a context of the whole window is given back: after a presentation or a paint.
    std::function<void()> onWindowDCReleased;
};

// The backend's whole state; Reset gives a fresh one.
Desktop& State();
void Reset();

std::vector<std::string>& MessageBoxes();

// A window without a program object, as the parent of a preview.
HWND CreatePlainWindow(const RECT& rect);
// Destroys any window with its children, as the system does when another program ends it.
void DestroyHandle(HWND hwnd);
// Runs the held jobs, each posting its wake.
void RunHeldJobs();
// Lets one waiting message through, as the message loop would; false when nothing was waiting.
bool DispatchOne();
// Dispatches until the queue is empty or the quit message comes; gives the number dispatched.
int DispatchAll(int limit = 1000000);

}  // namespace fw::headless
