// What the recipe dialogs share: the key filter of their number boxes (and the
// paste that keeps what the filter takes), the twips their designs are given
// in, and disabling a window with everything on it.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

namespace GridTools {

// Twips of the design at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

// Disables the window and every control on it, each first asked for its own
// DisableUI; a control without one is passed over.
void DisableWindowAndControls(QWidget *window);

// Discards the typed characters (and Backspace, Enter, Escape) that the test
// refuses; it gets the key's character code and the box's current text.
class KeyFilter : public QObject {
public:
    using Test = std::function<bool(int16_t keyCode, const QString &text)>;
    KeyFilter(QObject *parent, Test test) : QObject(parent), mTest(std::move(test)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Test mTest;
};

// The box takes its typed characters by the test, and a paste into it keeps
// the characters the same test takes.
void TakeTypedKeys(QObject *owner, QLineEdit *box, KeyFilter::Test test);

} // namespace GridTools
