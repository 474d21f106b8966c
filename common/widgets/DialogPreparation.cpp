// Dialog preparation: product word, themed fonts and colours, marker sizing, tab
// pages and the wizard hooks. Markers live in the widgets' object names and in a
// dynamic "Tag" property, as the designer sets them.
#include "common/widgets/DialogPreparation.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/ProductIdentity.h"
#include "common/Publics.h"
#include "common/StartupFlags.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/UxThemeMod.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QPalette>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QPointer>
#include <memory>

namespace GlobalX {

namespace {

// Adapts a finished widget tree to the product and the active theme by changing texts, fonts,
// palettes and geometry in place. Preparation runs from texts to fonts to size, while tabbed forms
// also have their pages laid over the tab control before sizing. Controls are found by marker
// strings compared without regard to case, and a tabbed form lacking its expected members raises
// CxError. The wizard part is separate: a registered factory supplies one host, held in a
// function-local static from initialisation until it is unloaded or replaced.
const QColor kPageColour(250, 250, 250);
// Text styles of the instruction labels and of ordinary dialog text.
constexpr int32_t kMainInstructionStyle = 1;
constexpr int32_t kSecondaryInstructionStyle = 2;
constexpr int32_t kDialogTextStyle = 5;

QString tagOf(const QWidget *w)
{
    return w->property("Tag").toString();
}

bool isMarked(const QWidget *w, const char *marker)
{
    // The whole Tag or the whole object name must equal the marker. isNamed looks at the object
    // name alone, so a label marked only by its Tag passes here and fails there.
    const QString m = QString::fromLatin1(marker);
    return tagOf(w).compare(m, Qt::CaseInsensitive) == 0 || w->objectName().compare(m, Qt::CaseInsensitive) == 0;
}

bool isNamed(const QWidget *w, const char *marker)
{
    return w->objectName().compare(QString::fromLatin1(marker), Qt::CaseInsensitive) == 0;
}

bool isLockFont(const QWidget *w)
{
    return tagOf(w).compare(QLatin1String("LOCKFONT"), Qt::CaseInsensitive) == 0;
}

bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

bool isLabelOrTextBox(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || isTextBox(w);
}

bool isReadOnlyTextBox(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return e->isReadOnly();
    return false;
}

QList<QWidget *> controlsOf(QWidget *form)
{
    // The search is recursive and also returns the inner widgets of composite Qt controls, so
    // callers must filter by type or marker.
    return form->findChildren<QWidget *>();
}

QColor backColour(const QWidget *w)
{
    return w->palette().color(w->backgroundRole());
}

void setBackColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    w->setPalette(p);
    // Without auto-fill a plain child widget lets its parent show through, and the new palette
    // colour would not be seen.
    w->setAutoFillBackground(true);
}

void setForeColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(w->foregroundRole(), colour);
    // Labels draw with WindowText and text boxes with Text, so both are set besides the widget's
    // own foreground role.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

// Sets face and size where they differ; true when something changed.
bool takeFace(QWidget *w, const QString &face, qreal size)
{
    QFont f = w->font();
    bool changed = false;
    if (f.family().compare(face, Qt::CaseInsensitive) != 0) {
        f.setFamily(face);
        changed = true;
    }
    if (!qFuzzyCompare(f.pointSizeF(), size)) {
        f.setPointSizeF(size);
        changed = true;
    }
    // Setting a font makes its attributes explicit on the widget, so one that already matches is
    // left alone and goes on inheriting. Bold and italic are kept either way.
    if (changed)
        w->setFont(f);
    return changed;
}

// Fixes a widget's present font as its own, so that a later change of its
// window's font does not reach it through inheritance.
void pinFont(QWidget *w)
{
    QFont f = w->font();
    // Assigning the same value looks idle, but each QFont setter marks its attribute as explicitly
    // set, and Qt does not overwrite such attributes from the parent. Attributes not set here,
    // such as italic, can still be inherited.
    f.setFamily(f.family());
    f.setPointSizeF(f.pointSizeF());
    f.setBold(f.bold());
    w->setFont(f);
}

void applyTextStyle(QWidget *w, int32_t style)
{
    setForeColour(w, UxThemeMod::TextStyleColour(style));
    QFont f = w->font();
    f.setFamily(UxThemeMod::TextStyleFont(style));
    f.setPointSizeF(UxThemeMod::TextStyleFontSize(style));
    f.setBold(false);
    w->setFont(f);
}

void substituteTexts(QWidget *form)
{
    form->setWindowTitle(SubstituteProductName(form->windowTitle()));
    for (QWidget *w : controlsOf(form)) {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            label->setText(SubstituteProductName(label->text()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->setText(SubstituteProductName(edit->text()));
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            plain->setPlainText(SubstituteProductName(plain->toPlainText()));
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            rich->setPlainText(SubstituteProductName(rich->toPlainText()));
        } else if (Publics::TypeNameOf(w).compare(QLatin1String("CommandLinkList"), Qt::CaseInsensitive) == 0) {
            // Late binding by member name, as the link list declares them.
            for (const char *member : {"MainInstructions", "SecondaryInstructions"})
                w->setProperty(member, SubstituteProductName(w->property(member).toString()));
        }
    }
}

void sizeFromBottomMarker(QWidget *form)
{
    for (QWidget *w : controlsOf(form)) {
        if (!isNamed(w, "bottom"))
            continue;
        // The marker's bottom right corner becomes the form's size: a marker at (300, 200)
        // measuring 80 by 25 gives 380 by 225. Nested markers are first mapped to form
        // coordinates. Only the first one found counts, and without one the size stays as it is.
        const QPoint topLeft = w->parentWidget() == form ? w->pos() : w->mapTo(form, QPoint(0, 0));
        form->resize(topLeft.x() + w->width(), topLeft.y() + w->height());
        return;
    }
}

QWidget *tabsOf(QWidget *form)
{
    for (QWidget *w : controlsOf(form))
        if (isNamed(w, "Tabs"))
            return w;
    throw CxError(CxErr::NoSuchMember, QStringLiteral("Tabs"));
}

QTabBar *tabBarOf(QWidget *tabs)
{
    // "Tabs" may be a bare tab bar or a widget containing one, such as QTabWidget.
    // PrepareTabFrames relies on this difference when it works out the bar's height.
    if (auto *bar = qobject_cast<QTabBar *>(tabs))
        return bar;
    if (auto *bar = tabs->findChild<QTabBar *>())
        return bar;
    throw CxError(CxErr::NoSuchMember, QStringLiteral("Tabs"));
}

// The "TabFrames" control array: pages named so, ordered by their "Index".
QList<QWidget *> tabFramesOf(QWidget *form)
{
    QList<QWidget *> frames;
    for (QWidget *w : controlsOf(form))
        if (isNamed(w, "TabFrames"))
            frames.append(w);
    if (frames.isEmpty())
        throw CxError(CxErr::NoSuchMember, QStringLiteral("TabFrames"));
    // A frame without an "Index" property counts as 0, and frames with equal indexes keep the
    // order in which they were found.
    std::stable_sort(frames.begin(), frames.end(), [](QWidget *a, QWidget *b) {
        return a->property("Index").toInt() < b->property("Index").toInt();
    });
    return frames;
}

std::unique_ptr<WizardHost> &wizard()
{
    // The one wizard host, shared by InitWizard, ShowWizard and UnloadWizard. The unique_ptr owns
    // it, so resetting it destroys the host.
    static std::unique_ptr<WizardHost> w;
    return w;
}

WizardFactory &wizardFactory()
{
    static WizardFactory f;
    return f;
}

} // namespace

bool IsThemed()
{
    return MainModule::ThemesActive;
}

QFont DialogFont()
{
    const QString face = UxThemeMod::TextStyleFont(kDialogTextStyle);
    // QFont silently substitutes a face that is not installed, so the check comes first and the
    // system's message box font serves as the fallback. If its size is not positive, the QFont
    // default size stays.
    if (UxThemeMod::IsFontInstalled(face)) {
        QFont f(face);
        f.setPointSizeF(UxThemeMod::TextStyleFontSize(kDialogTextStyle));
        return f;
    }
    QFont f(UxThemeMod::ThemeSysFontName(nullptr, UxThemeMod::TMT_MSGBOXFONT));
    if (const float points = UxThemeMod::ThemeSysFontSize(nullptr, UxThemeMod::TMT_MSGBOXFONT); points > 0)
        f.setPointSizeF(points);
    return f;
}

void ApplyThemedFonts(QWidget *form)
{
    if (!IsThemed() || !form)
        return;
    const QFont dialog = DialogFont();
    const QList<QWidget *> controls = controlsOf(form);
    // Controls that keep or get a font of their own are pinned first, so the
    // window's new font does not reach them through inheritance.
    for (QWidget *w : controls)
        if (isLabelOrTextBox(w) && (isLockFont(w) || isMarked(w, "MAININSTRUCTION") || isMarked(w, "SECONDARYINSTRUCTION")))
            pinFont(w);
    // This must follow the pinning loop: children without explicit fonts take the form's new font
    // at once, and a locked label would lose the face it was meant to keep.
    takeFace(form, dialog.family(), dialog.pointSizeF());
    const QColor formBack = backColour(form);
    for (QWidget *w : controls) {
        bool styled = false;
        if (isLabelOrTextBox(w)) {
            if (isLockFont(w)) {
                styled = true;
            } else if (isMarked(w, "MAININSTRUCTION")) {
                applyTextStyle(w, kMainInstructionStyle);
                styled = true;
            }
            // Tested apart from the chain above, so it has the last word: a label with Tag
            // LOCKFONT and the name SECONDARYINSTRUCTION still takes the secondary style.
            if (isMarked(w, "SECONDARYINSTRUCTION")) {
                applyTextStyle(w, kSecondaryInstructionStyle);
                styled = true;
            }
        }
        // Only labels and text boxes can be exempt. Buttons, check boxes and other widgets take
        // the dialog font whatever their markers say.
        if (!styled)
            takeFace(w, dialog.family(), dialog.pointSizeF());
        if (auto *check = qobject_cast<QCheckBox *>(w); check && backColour(check) != formBack)
            setBackColour(check, formBack);
        if (DebugMod::DeveloperMode)
            AuditControlLayout(w, form);
    }
}

void ApplyFontToControl(QWidget *control, const QFont *sourceFont, QWidget *form)
{
    if (!IsThemed())
        return;
    WER::ReportAssert(sourceFont != nullptr, QStringLiteral("GX878787"));
    WER::ReportAssert(control != nullptr, QStringLiteral("GX8787547"));
    if (!sourceFont || !control)
        return;
    WER::ReportAssert(!sourceFont->family().isEmpty(), QStringLiteral("GX87878721"));
    const QString face = sourceFont->family();
    const qreal size = sourceFont->pointSizeF();

    // An item's own font overrides that of its view, so existing table cells are changed one by
    // one before the grid itself. Empty cells have no item and are skipped. Grids return early and
    // are not audited.
    if (auto *grid = qobject_cast<QAbstractItemView *>(control)) {
        if (auto *table = qobject_cast<QTableWidget *>(grid); table && table->rowCount() > 0 && table->columnCount() > 0) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem *item = table->item(r, c)) {
                        QFont f = item->font();
                        f.setFamily(face);
                        f.setPointSizeF(size);
                        item->setFont(f);
                    }
        }
        takeFace(grid, face, size);
        // Reads the font back, since the widget may not have accepted what was set.
        if (grid->font().family().compare(face, Qt::CaseInsensitive) != 0 || !qFuzzyCompare(grid->font().pointSizeF(), size))
            Publics::BreakInIDE();
        return;
    }
    // Unlike ApplyThemedFonts, this recognises the instruction labels by object name only; a Tag
    // counts just for LOCKFONT.
    const bool keeps = isLabelOrTextBox(control) &&
                       (isLockFont(control) || isNamed(control, "MAININSTRUCTION") || isNamed(control, "SECONDARYINSTRUCTION"));
    if (keeps) {
        pinFont(control);
    } else if (takeFace(control, face, size)) {
        // Only a label whose font really changed is resized, so one that already matched keeps its
        // designed size.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->adjustSize();
    }
    AuditControlLayout(control, form);
}

void CopyAmbientFont(QFont *target, const QFont *sourceFont)
{
    WER::ReportAssert(target != nullptr, QStringLiteral("GX87875473242"));
    WER::ReportAssert(sourceFont != nullptr, QStringLiteral("GX878787423"));
    if (!target || !sourceFont)
        return;
    // Attributes are written only where they differ, so a matching target is not modified. Style
    // and weight are never copied.
    if (target->family().compare(sourceFont->family(), Qt::CaseInsensitive) != 0)
        target->setFamily(sourceFont->family());
    if (!qFuzzyCompare(target->pointSizeF(), sourceFont->pointSizeF()))
        target->setPointSizeF(sourceFont->pointSizeF());
}

int AuditControlLayout(QWidget *control, QWidget *form)
{
    if (!form || !control || !DebugMod::IdeMode)
        return 0;
    int findings = 0;
    auto captionTooWide = [](const QWidget *w, const QString &caption) {
        const QFontMetrics m(w->font());
        // Adds a third of a blank per character as reserve. A caption of 12 characters, 60 pixels
        // wide, with a blank of 3 needs 60 + 12 * 3 / 3 = 72, so a button 70 wide counts as one
        // finding.
        const int needed = m.horizontalAdvance(caption) + caption.size() * m.horizontalAdvance(QLatin1Char(' ')) / 3;
        return needed > w->width() || w->height() < m.height();
    };
    if (auto *button = qobject_cast<QPushButton *>(control))
        findings += captionTooWide(button, button->text()) ? 1 : 0;
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        findings += captionTooWide(check, check->text()) ? 1 : 0;
    return findings;
}

void ApplyInterviewPopupColours(QWidget *form, QWidget *prompt)
{
    QPalette promptPalette = prompt->palette();
    // An invalid QColor means that no colour has been chosen, and the fixed default is used
    // instead. Both form and prompt must be non-null.
    promptPalette.setColor(QPalette::WindowText,
                           MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128));
    prompt->setPalette(promptPalette);
    QPalette back = form->palette();
    back.setColor(QPalette::Window,
                  MainModule::PopupBackColour.isValid() ? MainModule::PopupBackColour : QColor(250, 250, 250));
    form->setPalette(back);
    form->setAutoFillBackground(true);
}

void PrepareDialog(QWidget *form)
{
    if (!form)
        return;
    // Tab pages are not handled here. A form that has them goes through FitFormToBottomMarker,
    // which in turn does not substitute texts.
    substituteTexts(form);
    if (IsThemed())
        ApplyThemedFonts(form);
    sizeFromBottomMarker(form);
}

void FitFormToBottomMarker(QWidget *form)
{
    if (!form)
        return;
    if (IsThemed())
        ApplyThemedFonts(form);
    PrepareTabFrames(form);
    sizeFromBottomMarker(form);
    form->update();
}

void PrepareTabFrames(QWidget *form)
{
    // All lookups come before the first change, so a form without "Tabs" or "TabFrames" raises
    // CxError with its pages untouched.
    QWidget *tabs = tabsOf(form);
    QTabBar *bar = tabBarOf(tabs);
    const QList<QWidget *> frames = tabFramesOf(form);
    const QColor formBack = backColour(form);
    for (QWidget *frame : frames) {
        // Geometry is relative to the frame's parent, so the position of the tab control is mapped
        // there unless both share one parent. Otherwise the frame's parent must be an ancestor of
        // the tab control, as mapTo requires.
        const QPoint origin = tabs->parentWidget() == frame->parentWidget()
                                  ? tabs->pos()
                                  : tabs->mapTo(frame->parentWidget() ? frame->parentWidget() : form, QPoint(0, 0));
        const int barHeight = bar == tabs ? 0 : bar->height();
        // A tab widget at (10, 10), 400 by 300 with a bar 24 high, gives a page at (10, 34)
        // measuring 400 by 276.
        frame->setGeometry(origin.x(), origin.y() + barHeight, tabs->width(), tabs->height() - barHeight);
        setBackColour(frame, IsThemed() ? kPageColour : formBack);
        if (auto *f = qobject_cast<QFrame *>(frame))
            f->setFrameShape(QFrame::NoFrame);
    }
    if (!IsThemed())
        return;
    for (QWidget *w : controlsOf(form)) {
        if (!w->parentWidget() || !isNamed(w->parentWidget(), "TabFrames"))
            continue;
        // A control whose colour differs from the form's was coloured on purpose or already
        // follows the page, so it is left alone.
        if (backColour(w) != formBack)
            continue;
        const bool picture = qobject_cast<QLabel *>(w) || Publics::TypeNameOf(w) == QLatin1String("QFrame") ||
                             Publics::TypeNameOf(w) == QLatin1String("QWidget");
        // Editable text boxes are left out and keep their own background; read-only ones blend
        // into the page like labels.
        if (picture || qobject_cast<QCheckBox *>(w) || (isTextBox(w) && isReadOnlyTextBox(w)))
            setBackColour(w, kPageColour);
    }
}

void ShowSelectedTabFrame(QWidget *form)
{
    QTabBar *bar = tabBarOf(tabsOf(form));
    const QString caption = bar->tabText(bar->currentIndex());
    for (QWidget *frame : tabFramesOf(form)) {
        // Pages are matched by Tag against the tab's caption, not by position, so renaming a tab
        // means changing the Tag of its frame too. With no current tab the caption is empty, and
        // only frames without a Tag show.
        frame->setVisible(tagOf(frame).compare(caption, Qt::CaseInsensitive) == 0);
        frame->raise();
    }
}

void SetWizardFactory(WizardFactory factory)
{
    // Must be called before InitWizard, which throws while no factory is set. A host that already
    // exists is not affected.
    wizardFactory() = std::move(factory);
}

void InitWizard(QWidget *&content, const QString &contentTypeName)
{
    WER::ReportAssert(!IsFormLoaded(QStringLiteral("Wizard")), QStringLiteral("GX137326"));
    if (!wizardFactory())
        throw CxError(CxErr::CannotCreateObject, QString(), QStringLiteral("Wizard"));
    // The factory's raw pointer passes into the ownership of the unique_ptr. The new host is
    // created before reset destroys a previous one, so both exist for a moment.
    wizard().reset(wizardFactory()());
    if (!wizard())
        throw CxError(CxErr::CannotCreateObject, QString(), QStringLiteral("Wizard"));
    // A name the host has already given its window is respected; only an unnamed one is called
    // "Wizard".
    if (QWidget *window = wizard()->Window(); window && window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("Wizard"));
    content = wizard()->Init(contentTypeName);
}

void ShowWizard(QWidget *)
{
    if (!wizard() || !wizard()->Window())
        return;
    QWidget *window = wizard()->Window();
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        // exec returns only once the dialog is closed, whereas the path below for other windows
        // returns immediately after showing them. Callers cannot count on the wizard being
        // finished when this function returns.
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void UnloadWizard()
{
    // Harmless when no host exists. Afterwards ShowWizard does nothing until InitWizard has run
    // again.
    wizard().reset();
}

} // namespace GlobalX
