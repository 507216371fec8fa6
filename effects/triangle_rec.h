// A triangle of pixel coordinates, held and copied as a plain value by the triangle styles.
#pragma once

struct TriangleRec {
    // All three columns first, then all three rows; side k runs from vertex k to vertex k + 1.
    int x0;
    int x1;
    int x2;
    int y0;
    int y1;
    int y2;

    TriangleRec& Clear();
    TriangleRec& Set(int xA, int yA, int xB, int yB, int xC, int yC);
    TriangleRec& CopyFrom(const TriangleRec& other);

    int X(int k) const;
    int Y(int k) const;
    void SetVertex(int k, int x, int y);

    double SideLength(int k) const;
    int MaxY() const;
    int MinY() const;
    // Brings every vertex into the columns 0 .. nWidth - 1 and the rows 0 .. nHeight - 1.
    void Clamp(int nWidth, int nHeight);
};
