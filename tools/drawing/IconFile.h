// Windows icon files (.ico): one icon as several images, each of its own size.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace drawing {

// The bytes of an icon file holding the images in the order given. Images
// of 256 pixels are stored as PNG, as Windows reads them at that size;
// smaller ones as 32-bit bitmaps with alpha and a transparency mask, which
// every version of Windows and every resource compiler reads.
QByteArray IconFile(const std::vector<QImage>& images);

} // namespace drawing
