// The one family through which the program shows errors, warnings and notices and
// asks its questions. Composing the box (product name, detail split, line wrapping,
// title, stress-test answers) happens here; showing it goes through a presenter
// that the program installs at start-up. With no presenter (tests) nothing is shown:
// the box's default answer is returned and the composed box is recorded.
#pragma once

#include "common/Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace GlobalX {

// Box styles and results, in the system's message-box codes.
namespace Msg {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// The second button is the default one (No of Yes and No), for a question
// whose first answer cannot be taken back.
constexpr int DefaultButton2 = 256;

constexpr int ResultOK = 1;
constexpr int ResultCancel = 2;
constexpr int ResultAbort = 3;
constexpr int ResultRetry = 4;
constexpr int ResultIgnore = 5;
constexpr int ResultYes = 6;
constexpr int ResultNo = 7;
} // namespace Msg

// A box as it is about to be shown.
struct ComposedMessage {
    QString text;          // the shown text: CR at each wrap, CR LF CR LF before the detail
    QString title;         // the title bar text (the product title for an empty title)
    int style = 0;         // buttons plus icon
    bool autoClose = false; // the stress test's self-closing window
    QString testCaption;   // that window's caption: the title exactly as passed
    int autoCloseMs = 0;
    QPointer<QObject> owner; // the window the box stands over; null: none in particular

    int Buttons() const { return style & 7; }
    int Icon() const { return style & 0x70; }
    bool SecondIsDefault() const { return (style & Msg::DefaultButton2) != 0; }
    // The answer a box gives when nobody presses a button: its first button
    // (OK, Abort, Yes), but Cancel for Retry and Cancel, so an unattended retry
    // loop ends, and the second one where the style makes it the default.
    int DefaultResult() const;
};

// The window that the boxes shown while it lives stand over. A window kept
// above the others sets it while it runs a command: a box of no window is the
// whole program's, and the window manager raises every window of the program
// with it, over the window that asked.
class BoxOwner {
public:
    explicit BoxOwner(QObject *window);
    ~BoxOwner();
    BoxOwner(const BoxOwner &) = delete;
    BoxOwner &operator=(const BoxOwner &) = delete;
    static QObject *Current();

private:
    QPointer<QObject> previous_;
};

// Shows a composed box and returns the code of the button pressed. For an
// autoClose box the result is ignored (the family returns 0).
using MessagePresenter = std::function<int(const ComposedMessage &)>;

// Installs the presenter (an empty function removes it) and returns the previous one.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// Every box composed while no presenter was installed, oldest first.
const std::vector<ComposedMessage> &RecordedMessages();
void ClearRecordedMessages();

// The core: product name, detail split, flattening, wrapping, then show.
int ShowMessage(const QString &text, int style, const QString &title = {}, const QString &extraDetail = {});
int ShowMessageCore(const QString &mainText, int style, const QString &title, const QString &detail);

void ErrorBox(const QString &text, const QString &title = {}, const QString &detail = {});
void ShowError(const QString &text, const QString &title = {});
void WarningBox(const QString &text, const QString &title = {});
void InformationBox(const QString &text, const QString &title = {});
// True only for Yes; during a stress test, true without asking.
bool AskYesNo(const QString &text, const QString &title = {}, bool withCancel = false);
bool AskYesNoWarning(const QString &text, const QString &title, bool withCancel);
// Yes and No with No the default button, for a question whose Yes cannot be
// undone; true only for Yes.
bool AskYesNoDefaultNo(const QString &text, const QString &title = {});
bool ConfirmYesNoCancel(const QString &text, const QString &title = {});
// The button pressed: 6, 7 or 2. The last argument is accepted and ignored.
int AskYesNoCancel(const QString &text, const QString &title = {}, const Variant &unused = {});
// Always under the product title; the second argument is accepted and ignored.
int AskYesNoCancelPlain(const QString &text, const Variant &unused = {});
bool AskRetry(const QString &text, const QString &title = {}, const Variant &unused = {});

// Cuts text at the first separator (letter case ignored); not found: all before.
void SplitAtFirst(const QString &text, const QString &separator, QString &before, QString &after);
// Replaces the first blank at or after every 40th character by a CR.
QString WrapMessageLines(const QString &text);

} // namespace GlobalX
