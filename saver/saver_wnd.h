// The drawing window of both drawing runs: the pixel buffers, the settings, the stop flag and
// the working state of the effects, and the show that runs inside one posted message.
#pragma once
#include "effects/plane_rect.h"
#include "platform/dc.h"
#include "saver/dib_frame.h"
#include "saver/dirty_region.h"
#include "platform/wnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define WM_SHOW_SQUARES (WM_USER + 10)
#define WM_SHOW_PLANARSQUARES (WM_USER + 20)
#define WM_SHOW_WIPE (WM_USER + 30)
#define WM_SHOW_TESSELL (WM_USER + 40)
#define WM_SHOW_START (WM_USER + 50)
#define WM_SHOW_TRIANGLES (WM_USER + 60)
#define WM_SHOW_PLANARTRIANGLES (WM_USER + 70)

class PictureFolder;
class PictureLoad;
struct TriangleRec;

class CSaverWnd : public fw::Wnd {
public:
    explicit CSaverWnd(BOOL bAutoDelete);
    ~CSaverWnd() override;

    virtual BOOL Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, HWND hParent, UINT nID,
                        void* pContext);
    void SetStop(BOOL bStop) { m_bStop = bStop; }

    // Settings and image (config/, image/).
    void LoadSettings();
    // LoadGif starts the read on a thread of its own; FinishLoadGif waits for it and takes
    // the buffers, or the reason there are none. WaitForPicture, which the show starts with,
    // lets messages through until the read has ended (and takes it) or a stop is asked; for a
    // folder it then starts the read of the next picture. NextPicture, at each pick of an
    // enabled drawing style, puts a folder's next picture in place of one that was drawn.
    void LoadGif();
    void FinishLoadGif();
    void WaitForPicture();
    void NextPicture();
    // Sizes the picture just taken for the areas by the FitMode setting (image/place_picture.cpp).
    void PlacePicture();

    // Pixel operations (image/); rows are bottom-up, pixels blue, green, red.
    void RevealPixel(uint32_t x, uint32_t y, uint32_t& colour);   // colour: b | g<<8 | r<<16
    void ClearPixel(uint32_t x, uint32_t y);
    int RevealChannel(int nChannel, int x, int y);

    // Presentation and pacing (saver/).
    void PresentBuffer(HDC hdc);
    // The parts of the client area that each show the whole picture: each monitor of a window
    // that is the whole desk, else the client area.
    virtual std::vector<RECT> PresentAreas() const;
    // Where the frame goes: each of PresentAreas, or their union for pictures laid on them.
    std::vector<RECT> FrameAreas() const;
    // The parts of the buffers that hold a picture: the whole, or each monitor's laid picture.
    std::vector<BufferRect> PictureParts() const;
    int WidestPart() const;
    void ShowWork();
    // ShowWork with the two guards every caller keeps: the window exists, no stop is asked.
    void ShowWorkIfShowing();
    void PumpWaitingMessage();
    // The same for an effect that holds writes back: they are made (write(context)) before a
    // waiting message is handled, since its handler may present the frame.
    void PumpWaitingMessage(void (*write)(void*), void* context);
    // Waits up to ms (0: not at all) for a message unless one is waiting, then lets one
    // through: the pump of the show's waits, which make no effect step.
    void WaitAndPump(DWORD ms);
    void BusyWait();
    // One step of an effect loop for the granularity counter: after every m_nGranularity + 1
    // steps, present (while the window exists and no stop is asked) and pause.
    void CountStep(int& counter);
    unsigned m_nPumpCalls = 0;   // calls of PumpWaitingMessage, i.e. effect steps made
    // The show of WM_SHOW_START, the single-effect messages, and the clearing before a style.
    void RunScheduler();
    void RunSingleEffect(UINT msg);
    void ClearWork();

    // Drawing and erasing styles (effects/).
    void ShowTessell();
    void TessellPass();
    // One part of the pass at the block width; false when a stop was asked.
    bool TessellPart(const BufferRect& part, int64_t block);
    void ShowSquares(BOOL bErase);
    BOOL SquaresStep(BOOL bErase);
    void ShowPlanarSquares();
    BOOL PlanarSquaresStep(CPlaneRectStack* pStack);
    void ShowWipe(BOOL bErase);
    void WipeColumn(int nChannel, BOOL bErase);
    void ShowTriangles(BOOL bErase);
    void ShowPlanarTriangles();
    BOOL SplitTriangle(TriangleRec& t, TriangleRec& out, int nMode);

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    unsigned char* m_pImage;
    unsigned char* m_pWork;
    std::string m_strGifName;
    std::string m_strLoadError;   // why no picture was loaded; drawn in its place
    CPlaneRectStack m_stackRed;
    CPlaneRectStack m_stackBlue;
    CPlaneRectStack m_stackGreen;
    int m_nDelay;
    int m_nWipeColumn;
    int m_nWidth;
    int m_nHeight;
    int m_nBlockSize;
    uint8_t m_nThreshold;
    BOOL m_bStop;
    BOOL m_bDoTessell;
    BOOL m_bDoSquare;
    BOOL m_bDoPlanarSquare;
    BOOL m_bDoPlanarTriangles;
    BOOL m_bDoTriangles;
    BOOL m_bDoWipe;
    BOOL m_bEraseWipe;
    BOOL m_bEraseSquares;
    BOOL m_bEraseTriangles;
    int m_nGranularity;
    int m_nFitMode = 0;   // the stored FitMode (image/fit_mode.h)
    int m_nMultiMonitor = 0;   // the stored MultiMonitor: 1 gives each monitor its own picture
    // The picture's own size, by which each area places it; the buffers have it unless the
    // placement enlarged them.
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    BOOL m_bAutoDelete;

protected:
    void PostNcDestroy() override;

private:
    LRESULT OnCreate();
    void OnPaint();
    void OnClose();
    void OnDestroy();
    LRESULT OnShowMessage(UINT msg);

    // A preview whose host window is gone (its program ended without destroying its children)
    // has nothing to draw on: it ends as if closed. Looked at now and then from the pumps.
    void EndIfHostGone();
    // Starts the read of the folder's next picture, or with MultiMonitor 1 of the next one for
    // each area.
    std::unique_ptr<PictureLoad> ReadFromFolder();

    std::unique_ptr<PictureFolder> m_pFolder;   // the folder named, even with no picture left
    std::unique_ptr<PictureLoad> m_pLoad;       // a load started and not yet taken
    std::vector<BufferRect> m_laidParts;        // each monitor's picture, when they are laid
    bool m_bPictureDrawn = false;               // a style has drawn the picture in place
    HWND m_hHost = nullptr;                     // the preview's parent
    DWORD m_nHostLookTick = 0;                  // when EndIfHostGone last looked

    // The object outlives the handlers that run the show; its deletion waits for them.
    int m_nShowDepth = 0;
    bool m_bDeletePending = false;

public:
    // What the pixel operations and the effects' fills changed since the last presentation,
    // which presents only that, and the presentations made (with a buffer and a context).
    DirtyRegion m_changed;
    unsigned m_nPresentations = 0;
    // The work buffer that was last made black, by the load or a clearing; with nothing written
    // since (m_changed knows), it is presented as a black fill.
    const unsigned char* m_pBlackWork = nullptr;
    // A picture took the place of another, perhaps of another size: the next presentation
    // blackens each area around it as well.
    bool m_bNewPlace = false;

private:
    DibFrame m_dib;
};

// The pixel operations are called once a pixel, so they are inline.
#include "image/pixels.h"
