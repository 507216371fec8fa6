// The program's entry point: the static application object runs.
#include "app.h"
#include "utf.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    fw::App* pApp = fw::App::Get();
    if (!pApp)
        return 0;
    for (int i = 0; i < __argc; ++i)
        pApp->m_args.push_back(fw::Narrow(__wargv[i]));
    return pApp->Run();
}
