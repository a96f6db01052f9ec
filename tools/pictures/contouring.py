"""Contour lines of a height field, by marching squares."""

from geometry import between, steps


class HeightGrid:
    """A height function sampled over a box, about one sample to each cell size."""

    def __init__(self, height, box, cell):
        left, top, right, bottom = box
        xs = steps(left, right, round((right - left) / cell))
        ys = steps(top, bottom, round((bottom - top) / cell))
        self._heights = {(i, j): height(x, y) for i, x in enumerate(xs) for j, y in enumerate(ys)}
        # A rim of no width and bottomless depth closes every contour along the edge of the box.
        self._xs, self._ys = [*xs, right, left], [*ys, bottom, top]

    def rings(self, level):
        """The closed outlines of the ground above a level."""
        following = {}
        for i in range(-1, len(self._xs) - 2):
            for j in range(-1, len(self._ys) - 2):
                corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
                above = [self._height(corner) > level for corner in corners]
                edges = [(corners[k - 1], corners[k]) for k in range(4)]
                entries = [edges[k] for k in range(4) if above[k] and not above[k - 1]]
                exits = [edges[k][::-1] for k in range(4) if above[k - 1] and not above[k]]
                following.update(zip(entries, exits))
        rings = []
        while following:
            edge = next(iter(following))
            ring = [self._crossing(edge, level)]
            while edge in following:
                edge = following.pop(edge)
                ring.append(self._crossing(edge, level))
            rings.append(ring)
        return rings

    def _height(self, node):
        return self._heights.get(node, -1e9)

    def _crossing(self, edge, level):
        low, high = map(self._height, edge)
        ends = [(self._xs[i], self._ys[j]) for i, j in edge]
        return between(*ends, (level - low) / (high - low))
