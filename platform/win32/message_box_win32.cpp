/*
 * Shows an ownerless message box captioned with the application's name, or with nothing before an
 * application exists.
 */
#include "message_box.h"

#include "app.h"
#include "utf.h"

namespace fw {

int MessageBox(const std::string& text)
{
    App* pApp = App::Get();
    std::wstring caption = Widen(pApp ? pApp->m_strAppName : std::string());
    return MessageBoxW(nullptr, Widen(text).c_str(), caption.c_str(), MB_OK);
}

}  // namespace fw
