// The floor to measure the game against: a Qt Widgets program that shows
// an empty 300 x 320 window of the game's background colour.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Пусто"));
    window.setFixedSize(300, 320);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 220, 192));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
