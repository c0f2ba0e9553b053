// Conversions between the seam's plain types and Qt's, for the Qt backend.
#pragma once

#include "vcl/Platform.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace vcl::qt {

inline QString ToQString(const platform::Text& text)
{
    return QString::fromStdU16String(text);
}

inline platform::Text FromQString(const QString& text)
{
    return text.toStdU16String();
}

inline QColor ToQColor(platform::Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

inline QRect ToQRect(const platform::Area& area)
{
    return QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

} // namespace vcl::qt
