// The Qt widget behind a form. Only the layer sees this file.
#pragma once

#include <QWidget>

class TForm;

// The top-level window of a form: paints the controls on it and passes on
// what the mouse does to them.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void UpdateCursor(const QPoint& at);
    TForm& FForm;
};
