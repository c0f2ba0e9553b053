// The drawn icons in the build tree, and where a point of the 30-pixel
// design falls on an icon of another side.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace icons {

inline const QString Drawn = QStringLiteral(KUBRO_DRAWN_DIR);
inline const std::vector<int> ThemeSides = {KUBRO_THEME_ICON_SIDES};
constexpr int DesignSide = 30;

inline QImage ThemeIcon(int side)
{
    const QString size = QString::number(side) + "x" + QString::number(side);
    return QImage(Drawn + "/hicolor/" + size + "/apps/kubro.png");
}

// The application's icon at the design side, as the window shows it.
inline QImage DesignIcon()
{
    return QImage(Drawn + "/MAINICON.png");
}

// The pixel of an icon that covers the centre of design pixel (x, y).
inline QRgb AtDesign(const QImage& icon, int x, int y)
{
    const auto scale = [&icon](int v) { return static_cast<int>((v + 0.5) * icon.width() / DesignSide); };
    return icon.pixel(scale(x), scale(y));
}

} // namespace icons
