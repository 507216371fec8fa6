// Every style, one row each, in the order the settings are read and written. The rows are
// expanded twice: into the plain table every part reads (styles.h) and into what the saver
// window needs to run them (style_runs.cpp).
//
// STYLE(value name, default, dialog text, dialog control, pick, erases, erasable, message,
//       flag member, Linux option, run)
//   pick      the scheduler's number for it: the erasing styles come first
//   erasable  an erasing style may follow it
//   message   the window message that runs it alone; 0 for none
//   run       what it calls on the saver window
#pragma once

#define VORLIX_STYLES(STYLE)                                                                     \
    STYLE("DoTessell", 1, "Tessell", IDC_DO_TESSELL, 3, false, false, WM_SHOW_TESSELL,         \
          m_bDoTessell, "tessell", ShowTessell())                                              \
    STYLE("DoSquare", 1, "Squares", IDC_DO_SQUARE, 4, false, true, WM_SHOW_SQUARES,            \
          m_bDoSquare, "squares", ShowSquares(FALSE))                                          \
    STYLE("DoPlanarSquare", 1, "3 Color Squares", IDC_DO_PLANAR_SQUARE, 5, false, true,        \
          WM_SHOW_PLANARSQUARES, m_bDoPlanarSquare, "3-color-squares", ShowPlanarSquares())    \
    STYLE("DoTriangles", 1, "Triangles", IDC_DO_TRIANGLES, 7, false, true, WM_SHOW_TRIANGLES,  \
          m_bDoTriangles, "triangles", ShowTriangles(FALSE))                                   \
    STYLE("DoPlanarTriangles", 1, "3-Color Triangles", IDC_DO_PLANAR_TRIANGLES, 8, false, true, \
          WM_SHOW_PLANARTRIANGLES, m_bDoPlanarTriangles, "3-color-triangles",                  \
          ShowPlanarTriangles())                                                               \
    STYLE("DoWipe", 1, "Wipe", IDC_DO_WIPE, 6, false, true, WM_SHOW_WIPE, m_bDoWipe, "wipe",   \
          ShowWipe(FALSE))                                                                     \
    STYLE("EraseWipe", 1, "Wipe", IDC_ERASE_WIPE, 0, true, false, 0, m_bEraseWipe,             \
          "erase-wipe", ShowWipe(TRUE))                                                        \
    STYLE("EraseSquares", 1, "Squares", IDC_ERASE_SQUARES, 1, true, false, 0, m_bEraseSquares, \
          "erase-squares", ShowSquares(TRUE))                                                  \
    STYLE("EraseTriangles", 1, "Triangles", IDC_ERASE_TRIANGLES, 2, true, false, 0,            \
          m_bEraseTriangles, "erase-triangles", ShowTriangles(TRUE))
