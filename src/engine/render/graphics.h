// Draws whole frames. It needs the context of a Window.
#pragma once

#include "engine/render/bitmap.h"

namespace lumbrel::Graphics {

// Every running camera in order, then the overlay canvases, into the window. Cameras whose picture an
// opaque overlay hides are left out.
void DrawFrame();

// Draws a frame and gives its pixels, all opaque.
Bitmap CaptureFrame();

// Waits until the graphics card has done all that it was given, and logs an error if it refused anything.
void Finish();

// The first of the errors that the graphics driver holds, or 0 for none; it holds none afterwards.
unsigned TakeError();
// Logs the first of them, if there is any; the driver holds none afterwards.
void ReportErrors();

}  // namespace lumbrel::Graphics
