// The pending rectangles of the channel-by-channel squares style, and the owning stack of them.
#pragma once
#include <new>
#include <vector>

class CPlaneRect {
public:
    CPlaneRect(int x0_, int y0_, int x1_, int y1_, int edgeY0_, int edgeY1_, int edgeX0_,
               int edgeX1_, int nChannel_)
        : x0(x0_), x1(x1_), y0(y0_), y1(y1_), edgeY0(edgeY0_), edgeY1(edgeY1_), edgeX0(edgeX0_),
          edgeX1(edgeX1_), nChannel(nChannel_)
    {
    }
    virtual ~CPlaneRect() = default;

    int x0;
    int x1;
    int y0;
    int y1;
    int edgeY0;   // -1: still to be scanned; otherwise the one channel value of the edge
    int edgeY1;
    int edgeX0;
    int edgeX1;
    int nChannel;
};

// Owns the records it holds; the top is the record pushed last.
class CPlaneRectStack {
public:
    CPlaneRectStack() = default;
    CPlaneRectStack(const CPlaneRectStack&) = delete;
    CPlaneRectStack& operator=(const CPlaneRectStack&) = delete;
    virtual ~CPlaneRectStack()
    {
        while (CPlaneRect* p = Pop())
            delete p;
    }

    // A record that cannot be stored is deleted, as if it had never been made.
    void Push(CPlaneRect* p)
    {
        if (p == nullptr)
            return;
        try {
            m_records.push_back(p);
        } catch (const std::bad_alloc&) {
            delete p;
        }
    }
    CPlaneRect* Pop()
    {
        if (m_records.empty())
            return nullptr;
        CPlaneRect* p = m_records.back();
        m_records.pop_back();
        return p;
    }
    int GetCount() const { return (int)m_records.size(); }

private:
    std::vector<CPlaneRect*> m_records;
};
