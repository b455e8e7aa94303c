#pragma once

namespace paddock {

/// A convex shape with a soft rim, as a figure's shapes are meshed: its vertices alternate between a point of its inner
/// edge and the one beyond it on its outer edge, all the way round. Its triangles follow from its number of points
/// alone, so that a mesh keeps only the points and the list writes the triangles as it places them.
struct FeatheredFan {
    static constexpr int IndexCount(int points) { return 9 * points - 6; }

    /// Writes the triangles of a fan whose first vertex is `first`, point by point: the two of the rim past the point,
    /// then the one of the inside, if any, that ends there. Returns the end of what it wrote.
    static int* WriteIndices(int points, int first, int* out) {
        for (int i = 0; i < points; ++i) {
            const int here = first + 2 * i;
            const int next = first + 2 * (i + 1 < points ? i + 1 : 0);
            out[0] = here;
            out[1] = here + 1;
            out[2] = next + 1;
            out[3] = here;
            out[4] = next + 1;
            out[5] = next;
            out += 6;
            if (i > 0 && i + 1 < points) {
                out[0] = first;
                out[1] = here;
                out[2] = next;
                out += 3;
            }
        }
        return out;
    }
};

} // namespace paddock
