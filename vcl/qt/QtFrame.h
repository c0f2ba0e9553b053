// The frame the program draws around its windows on Wayland, where the
// toolkit's own frame offers to maximise even a window of a fixed size.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <functional>

namespace vcl::qt {

// Whether the program frames its windows itself: when the toolkit runs on
// Wayland, whose compositors leave the frame to the program.
bool FramesOwnWindows();

// A window's frame: a title bar with the caption, a button to close and,
// when asked, one to minimise, above the window's client, which keeps its
// size. Neither is resized: there is nothing to grip.
class QtFrame : public QWidget {
public:
    // The client becomes the frame's child; its owner takes it out again
    // before the frame goes.
    QtFrame(QWidget& client, bool minimizeBox, std::function<void()> closeRequested);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> FCloseRequested;
};

// A message box in such a frame, modal, which closes with its box.
class QtFramedBox : public QDialog {
public:
    QtFramedBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
};

} // namespace vcl::qt
