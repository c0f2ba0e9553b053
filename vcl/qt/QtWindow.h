// A top-level window of the Qt backend: a widget that paints through the
// listener and reports the mouse, close requests and changes of its screen's
// ratio to it.
#pragma once

#include "vcl/Platform.h"

#include <QWidget>

#include <memory>

namespace vcl::qt {

class QtWindow : public QWidget, public platform::Window {
public:
    QtWindow(const platform::WindowStyle& style, platform::WindowListener& listener);
    ~QtWindow() override;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate(const platform::Area& area) override;
    double PixelRatio() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Tells the listener when the ratio is another than the one it had.
    void FollowRatio();
    // The frame where the program draws its own, else the widget itself.
    QWidget& TopLevel();

    platform::WindowListener& FListener;
    std::unique_ptr<QWidget> FFrame;
    bool FCentred;
    bool FCentring = false;
    double FRatio;
};

} // namespace vcl::qt
