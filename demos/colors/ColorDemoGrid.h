#pragma once
// The white and grey checkerboard that the colour demonstration windows
// draw behind a swatch, so that a translucent colour shows what lies under
// it. Squares are 5 x the scale factor a side in the units the cell's
// graphics draws in (points in the list boxes: 10 points, 20 pixels, at
// scale 2), and each square starts at a whole unit (at scale 1.5 the
// squares are 7.5 wide and start at 0, 7, 14 ...).

namespace fw {
class Graphics;
}  // namespace fw

namespace ColorDemoGrid {

// Fills the graphics from the left edge x (in the graphics' units) to its
// right and bottom edges with white, then grey &c7F7F7F squares, the first
// column's top square grey and the colours alternating along rows and
// columns; squares at the far edges are clipped.
void Draw(fw::Graphics& g, double x, double scaleFactor);

}  // namespace ColorDemoGrid
