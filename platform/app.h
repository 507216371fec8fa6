// The application object: the command line, the run, the message loop and the profile
// (settings) operations, which keep their values under HKEY_CURRENT_USER\Software\<key>\<profile>.
#pragma once
#include "profile.h"
#include "sys.h"
#include <optional>
#include <string>
#include <vector>

namespace fw {

class Wnd;

class App {
public:
    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application object constructed last and not yet destroyed.
    static App* Get();

    // Decides the run; TRUE enters the message loop.
    virtual BOOL InitInstance() = 0;
    // InitInstance, then the message loop while it returned TRUE; gives the exit code.
    int Run();
    // Retrieves and dispatches one message; FALSE when it was the quit message.
    BOOL PumpMessage();

    // Readies the system's controls (the trackbar among them) for the windows of this run.
    void InitControls();
    void SetRegistryKey(const std::string& key);

    // The drawing runs read with KeyAccess::kReadOnly; the configuration run, which writes
    // afterwards, with the default.
    int GetProfileInt(const std::string& section, const std::string& entry, int nDefault,
                      KeyAccess access = KeyAccess::kReadWrite);
    // Nothing when no string is stored under the name.
    std::optional<std::string> FindProfileString(const std::string& section,
                                                 const std::string& entry,
                                                 KeyAccess access = KeyAccess::kReadWrite);
    // On failure m_strProfileError holds the system's words for why.
    BOOL WriteProfileInt(const std::string& section, const std::string& entry, int nValue);
    BOOL WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);

    std::vector<std::string> m_args;   // argument 0 is the program
    std::string m_strAppName;          // the module's file name without extension
    std::string m_strRegistryKey;
    std::string m_strProfileName;
    std::string m_strProfileError;
    Wnd* m_pMainWnd = nullptr;
    int m_nExitCode = 0;

private:
    std::vector<std::string> KeyPath(const std::string& section) const;
    App* m_pPrevious = nullptr;
};

}  // namespace fw
