#pragma once

#include "engine/ui/DrawList.h"

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

class QInputMethodQueryEvent;

namespace skyvale {

class Engine;

/// Shows an engine on the desktop: runs its frames, feeds it input and repaints what changed, and only that. It
/// closes when the game asks to quit.
class Window : public QRasterWindow {
public:
    explicit Window(Engine& engine);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void Frame();
    void ShowChanges();
    void AnswerInputMethod(QInputMethodQueryEvent& query) const;

    Engine& engine_;
    QTimer frameTimer_;
    QElapsedTimer sinceLastFrame_;
    DrawList shown_;
    long long stillFrames_ = 0;
    std::optional<int> leadingFinger_;
    bool wasEditing_ = false;
    bool hasPainted_ = false;
};

} // namespace skyvale
