// Windows bitmap files (.bmp) of 32-bit pixels with their alpha, the form in
// which the Windows build carries its pictures.
#pragma once

#include <QByteArray>
#include <QImage>

namespace drawing {

// The bytes of a bitmap file: the file's and the bitmap's headers, then the
// rows from the top, each pixel blue, green, red and alpha.
QByteArray BitmapFile(const QImage& image);

} // namespace drawing
