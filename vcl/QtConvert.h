// Conversions between the layer's types and Qt's, for the layer's own use.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

inline QString ToQString(const String& text)
{
    return QString::fromStdU16String(text);
}

inline String FromQString(const QString& text)
{
    return text.toStdU16String();
}

inline QColor ToQColor(TColor color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QFont ToQFont(const TFont& font);

class QImage;
// A picture of the program's, of the format its name's suffix gives; a null
// image when it cannot be read.
QImage ReadPicture(const String& resource);
