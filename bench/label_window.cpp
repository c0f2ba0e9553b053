// A second floor: the empty window with one line of text on it, so the cost
// of the system's fonts, which any window with text pays, shows apart.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Текст"));
    window.setFixedSize(300, 320);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 220, 192));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Очки:"), &window);
    label.move(8, 0);
    window.show();
    return app.exec();
}
