// The columns that a triangle style paints on one row of a triangle.
#pragma once
#include "effects/triangle_rec.h"
#include "platform/sys.h"

// TRUE with the inclusive span *pLeft .. *pRight of t on row y; FALSE (and an empty span left of
// the triangle) when y lies outside t's rows. The sides' whole lines are crossed, so a span can
// reach past the outline, but never past t's columns.
BOOL TriangleRowSpan(TriangleRec t, int y, int* pLeft, int* pRight);
