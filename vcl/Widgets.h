// The Qt widgets behind the controls. Only the layer sees this file.
#pragma once

#include <QWidget>

#include <functional>

class TForm;
class TImage;
class TLabel;

// A child control's widget: turns a press and release over it into a click.
class ControlWidget : public QWidget {
public:
    explicit ControlWidget(std::function<void()> clicked) : FClicked(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click: no press is taken, so no click follows.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> FClicked;
    bool FPressed = false;
};

class ImageWidget : public ControlWidget {
public:
    explicit ImageWidget(TImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TImage& FImage;
};

class LabelWidget : public ControlWidget {
public:
    explicit LabelWidget(TLabel& label);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TLabel& FLabel;
};

// The top-level window of a form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form) : FForm(form) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TForm& FForm;
};
