#include "engine/render/Shape.h"

#include "engine/render/Painter.h"
#include "engine/render/Paths.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(Shape)

void Shape::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    mPath.clear();
}

bool Shape::IsAsDrawn() const {
    const Look& look = mDrawnLook;
    return look.points == mPoints && look.fill == mFill && look.stroke == mStroke && look.width == mWidth &&
           look.closed == mClosed && look.smooth == mSmooth && (!mPoints.empty() || look.rect == GetNode().LocalRect());
}

void Shape::Draw(Painter& painter) {
    const bool isAsDrawn = IsAsDrawn();
    if (isAsDrawn && painter.DrawKept(mKept))
        return;
    // What has changed since the frame before, as a rail does under a moving camera, is likely to change again: only
    // where it lies is noted, and it is kept once it holds still.
    if (isAsDrawn && painter.IsPlacedAsKept(mKept)) {
        painter.BeginKeeping(mKept);
    } else {
        if (!isAsDrawn)
            mDrawnLook = {mPoints, mFill, mStroke, mWidth, mClosed, mSmooth, GetNode().LocalRect()};
        painter.NotePlacing(mKept);
    }
    const bool isFilled = mFill.a > 0;
    const bool isClosed = mClosed || isFilled || mPoints.empty();
    if (mPoints.empty()) {
        const auto corners = Corners(GetNode().LocalRect());
        SetPath(corners, isClosed);
    } else if (mPath.empty()) {
        SetPath(mPoints, isClosed);
    }
    if (isFilled) {
        if (mTriangles.empty())
            mTriangles = Triangulate(mPath);
        painter.Polygon(mPath, mFill, mTriangles);
    }
    if (mStroke.a > 0)
        painter.Stroke(mPath, mWidth, mStroke, isClosed);
    painter.EndKeeping();
}

void Shape::SetPath(std::span<const Vec2> points, bool closed) {
    mPath = mSmooth ? CurveThrough(points, closed) : std::vector(points.begin(), points.end());
    mTriangles.clear();
}

} // namespace paddock
