// Composition of every message box and question, and the hand-over to the
// installed presenter. Without a presenter nothing is shown and nothing blocks.
#include "common/MessageBoxes.h"

#include "common/diagnostics/DebugMod.h"
#include "common/ProductIdentity.h"
#include "common/TextConversions.h"


namespace GlobalX {

namespace {

const QString kBlankLine = QStringLiteral("\r\n\r\n");
constexpr int kStressTestCloseMs = 2000;
// Enough for any test to read what it caused; a long run without a presenter
// must not grow without bound.
constexpr size_t kRecordLimit = 200;

MessagePresenter &presenter()
{
    static MessagePresenter p;
    return p;
}

QPointer<QObject> &currentOwner()
{
    // The QPointer turns null when the window is destroyed, so a later box gets no owner rather
    // than a dangling one.
    static QPointer<QObject> owner;
    return owner;
}

std::vector<ComposedMessage> &recorded()
{
    static std::vector<ComposedMessage> r;
    return r;
}

QString flatten(const QString &text, int blankPasses)
{
    // The pair goes first; otherwise one line end would become two blanks. A pass replaces pairs
    // of blanks, so a longer run can need more than one.
    QString t = ReplaceAll(text, QStringLiteral("\r\n"), QStringLiteral(" "));
    t = ReplaceAll(t, QStringLiteral("\r"), QStringLiteral(" "));
    t = ReplaceAll(t, QStringLiteral("\n"), QStringLiteral(" "));
    for (int i = 0; i < blankPasses; ++i)
        t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

int present(const ComposedMessage &box)
{
    // A presenter's answer is passed on as it is, and boxes it takes are not recorded. Only
    // without one is the box kept in the list, the oldest dropped at the limit, and answered by
    // its default button.
    if (presenter())
        return presenter()(box);
    auto &r = recorded();
    if (r.size() >= kRecordLimit)
        r.erase(r.begin());
    r.push_back(box);
    return box.autoClose ? 0 : box.DefaultResult();
}

} // namespace

int ComposedMessage::DefaultResult() const
{
    // A box with a single OK button has no second one, so it falls through to the second switch
    // and answers OK.
    if (SecondIsDefault()) {
        switch (Buttons()) {
        case Msg::OKCancel:
        case Msg::RetryCancel:
            return Msg::ResultCancel;
        case Msg::AbortRetryIgnore:
            return Msg::ResultRetry;
        case Msg::YesNoCancel:
        case Msg::YesNo:
            return Msg::ResultNo;
        default:
            break;
        }
    }
    switch (Buttons()) {
    case Msg::OKOnly:
    case Msg::OKCancel:
        return Msg::ResultOK;
    case Msg::AbortRetryIgnore:
        return Msg::ResultAbort;
    case Msg::YesNoCancel:
    case Msg::YesNo:
        return Msg::ResultYes;
    case Msg::RetryCancel:
        // Nobody can mend anything between two tries, so an unanswered retry
        // question gives up instead of asking for ever.
        return Msg::ResultCancel;
    default:
        return Msg::ResultOK;
    }
}

BoxOwner::BoxOwner(QObject *window) : previous_(currentOwner())
{
    // The owner before this one is put back by the destructor, so owners nest and must end in the
    // reverse order of their creation.
    currentOwner() = window;
}

BoxOwner::~BoxOwner()
{
    currentOwner() = previous_;
}

QObject *BoxOwner::Current()
{
    return currentOwner().data();
}

MessagePresenter SetMessagePresenter(MessagePresenter p)
{
    MessagePresenter previous = std::move(presenter());
    presenter() = std::move(p);
    return previous;
}

const std::vector<ComposedMessage> &RecordedMessages()
{
    // This is the live list, not a copy: the next recorded box or ClearRecordedMessages changes
    // what the caller holds.
    return recorded();
}

void ClearRecordedMessages()
{
    recorded().clear();
}

void SplitAtFirst(const QString &text, const QString &separator, QString &before, QString &after)
{
    // An empty separator would be found at position 0 and push the whole text into after, so it
    // counts as not found.
    const qsizetype p = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseInsensitive);
    if (p < 0) {
        before = text;
        after.clear();
        return;
    }
    before = text.left(p);
    after = text.mid(p + separator.size());
}

QString WrapMessageLines(const QString &text)
{
    QString t = text;
    qsizetype from = 39; // the 40th character
    while (from < t.size()) {
        // Breaks fall on the first blank at or after the 40th character of a line, so words stay
        // whole and lines may run longer. A blank at index 45 becomes the break, the next line
        // starts at 46, and the search goes on from 85, its 40th character. Blanks are replaced in
        // place, so the length stays the same.
        const qsizetype blank = t.indexOf(QLatin1Char(' '), from);
        if (blank < 0)
            break;
        t[blank] = QLatin1Char('\r');
        from = blank + 40;
    }
    return t;
}

int ShowMessage(const QString &text, int style, const QString &title, const QString &extraDetail)
{
    QString mainText;
    QString detail;
    // The split must come before ShowMessageCore, whose flattening turns the blank line that marks
    // the detail into plain blanks. Later blank lines stay in the detail and are flattened there.
    SplitAtFirst(SubstituteProductName(text), kBlankLine, mainText, detail);
    // The extra detail is joined on without a separator; a caller who wants a gap must bring it
    // along.
    if (!extraDetail.isEmpty())
        detail += extraDetail;
    return ShowMessageCore(mainText, style, title, detail);
}

int ShowMessageCore(const QString &mainText, int style, const QString &title, const QString &detail)
{
    // Flattening comes before wrapping, since it would turn the new line breaks back into blanks.
    // The blank line between main text and detail is added after both and so survives.
    const QString shownMain = WrapMessageLines(flatten(SubstituteProductName(mainText), 1));
    const QString shownDetail = WrapMessageLines(flatten(SubstituteProductName(detail), 3));

    ComposedMessage box;
    box.text = shownDetail.isEmpty() ? shownMain : shownMain + kBlankLine + shownDetail;
    box.style = style;
    box.title = title.isEmpty() ? ProductTitle() : title;
    box.owner = currentOwner();

    // The mask leaves only the button choice, so the icon does not matter. In a stress test an OK
    // box closes by itself and the result is 0 whatever the presenter answers; questions with more
    // buttons are presented as usual.
    if ((style & 7) == Msg::OKOnly && DebugMod::StressTestRunning) {
        box.autoClose = true;
        box.autoCloseMs = kStressTestCloseMs;
        // The title as given, even when empty, while box.title has already fallen back to the
        // product title.
        box.testCaption = title;
        present(box);
        return 0;
    }
    return present(box);
}

void ErrorBox(const QString &text, const QString &title, const QString &detail)
{
    ShowMessage(text, Msg::OKOnly + Msg::Critical, title, detail);
}

void ShowError(const QString &text, const QString &title)
{
    ShowMessage(text, Msg::OKOnly + Msg::Critical, title);
}

void WarningBox(const QString &text, const QString &title)
{
    ShowMessage(text, Msg::OKOnly + Msg::Exclamation, title);
}

void InformationBox(const QString &text, const QString &title)
{
    ShowMessage(text, Msg::OKOnly + Msg::Information, title);
}

bool AskYesNo(const QString &text, const QString &title, bool withCancel)
{
    if (DebugMod::StressTestRunning) {
        // The question becomes an OK box, which closes itself during a stress test, and the answer
        // is Yes. The other questions have no such branch and still wait for their presenter.
        InformationBox(text + kBlankLine + QStringLiteral("TEST RESPONSE=YES"), title);
        return true;
    }
    const int style = Msg::Question + (withCancel ? Msg::YesNoCancel : Msg::YesNo);
    // No and Cancel both come back as false, even with withCancel; AskYesNoCancel tells them
    // apart.
    return ShowMessage(text, style, title) == Msg::ResultYes;
}

bool AskYesNoWarning(const QString &text, const QString &title, bool withCancel)
{
    const int style = Msg::Exclamation + (withCancel ? Msg::YesNoCancel : Msg::YesNo);
    return ShowMessage(text, style, title) == Msg::ResultYes;
}

bool AskYesNoDefaultNo(const QString &text, const QString &title)
{
    // With the second button as default, a run without a presenter answers No here, where AskYesNo
    // would answer Yes.
    return ShowMessage(text, Msg::Question + Msg::YesNo + Msg::DefaultButton2, title) == Msg::ResultYes;
}

bool ConfirmYesNoCancel(const QString &text, const QString &title)
{
    return ShowMessage(text, Msg::Question + Msg::YesNoCancel, title) == Msg::ResultYes;
}

int AskYesNoCancel(const QString &text, const QString &title, const Variant &)
{
    // The raw result is returned, so the caller must compare it with the Msg::Result values rather
    // than test it as true or false.
    return ShowMessage(text, Msg::Question + Msg::YesNoCancel, title);
}

int AskYesNoCancelPlain(const QString &text, const Variant &)
{
    return ShowMessage(text, Msg::YesNoCancel, ProductTitle());
}

bool AskRetry(const QString &text, const QString &title, const Variant &)
{
    // An unanswered box counts as Cancel, so a loop that repeats while this is true ends when no
    // presenter is installed.
    return ShowMessage(text, Msg::RetryCancel, title) == Msg::ResultRetry;
}

} // namespace GlobalX
