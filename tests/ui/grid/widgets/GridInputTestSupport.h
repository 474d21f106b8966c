// A shown grid for the tests that drive it with the mouse and keys: 20 rows of
// 20 pixels and 6 columns of 96 pixels under one fixed row and one fixed column,
// with presses, drags and keys sent to it as a user makes them.
#pragma once

#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace GridInputTest {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct ShownGrid {
    ShownGrid()
    {
        grid.resize(500, 300);
        GridModel &m = *grid.Model();
        m.SetCols(6);
        m.SetRows(20);
        for (int32_t c = 0; c < m.Cols(); ++c)
            m.SetColWidth(c, 1440);
        for (int32_t r = 0; r < m.Rows(); ++r) {
            m.SetRowHeight(r, 300);
            for (int32_t c = 0; c < m.Cols(); ++c)
                m.SetTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    GridModel &model() { return *grid.Model(); }
    QWidget *viewport() { return grid.viewport(); }
    QPoint centre(int32_t row, int32_t col) const { return grid.CellRectPixels(row, col).center(); }

    void click(int32_t row, int32_t col, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, modifiers, centre(row, col));
    }

    // Press, move with the button held and release, as a hand drags.
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        const QPoint middle = (from + to) / 2;
        send(QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }

    void hover(const QPoint &at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {}); }

    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, QPointF(at), QPointF(viewport()->mapToGlobal(at)), button, buttons, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&grid, key, modifiers); }

    QLineEdit *editor() const { return grid.findChild<QLineEdit *>(QStringLiteral("CellEditor")); }
    // A key typed into the open editor.
    void editorKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), key, modifiers);
    }

    GridView grid;
};

} // namespace GridInputTest
