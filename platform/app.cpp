/*
 * Keeps a chain of application objects: a new App remembers the current one and takes its place,
 * and its destructor puts the remembered one back. Run asks InitInstance first, then pumps
 * messages until the quit message. Settings calls turn a section into a key path under the stored
 * names and pass it to the profile functions.
 */
#include "app.h"

#include "profile.h"
#include "system.h"

namespace fw {

namespace {
App* g_pCurrentApp = nullptr;
}

// Members initialise in declaration order, so m_strAppName must stay declared before
// m_strProfileName, which copies it.
App::App() : m_strAppName(ModuleBaseName()), m_strProfileName(m_strAppName), m_pPrevious(g_pCurrentApp)
{
    g_pCurrentApp = this;
}

App::~App()
{
    g_pCurrentApp = m_pPrevious;
}

App* App::Get()
{
    return g_pCurrentApp;
}

int App::Run()
{
    if (!InitInstance())
        return 0;
    while (PumpMessage()) {
    }
    return m_nExitCode;
}

void App::SetRegistryKey(const std::string& key)
{
    m_strRegistryKey = key;
    // Replaces a profile name set earlier; set a different one after this call.
    m_strProfileName = m_strAppName;
}

std::vector<std::string> App::KeyPath(const std::string& section) const
{
    return {"Software", m_strRegistryKey, m_strProfileName, section};
}

int App::GetProfileInt(const std::string& section, const std::string& entry, int nDefault,
                       KeyAccess access)
{
    return ProfileReadInt(KeyPath(section), entry, access).value_or(nDefault);
}

std::optional<std::string> App::FindProfileString(const std::string& section,
                                                  const std::string& entry, KeyAccess access)
{
    return ProfileReadString(KeyPath(section), entry, access);
}

BOOL App::WriteProfileInt(const std::string& section, const std::string& entry, int nValue)
{
    return ProfileWriteInt(KeyPath(section), entry, nValue, m_strProfileError);
}

BOOL App::WriteProfileString(const std::string& section, const std::string& entry,
                             const std::string& value)
{
    return ProfileWriteString(KeyPath(section), entry, value, m_strProfileError);
}

}  // namespace fw
