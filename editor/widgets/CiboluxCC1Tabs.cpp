// The editor's panes and tabs: which pane is shown, the tabs rebuilt from the
// document's captions and visibility, and, while a saved template is open, the
// tab strip's pop-up menu that renames, hides and shows panes through the
// in-place rename box.
#include "editor/widgets/CiboluxCC1.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/PaneTabs.h"
#include "editor/widgets/EditorPanes.h"
#include "overrides/widgets/Overrides.h"
#include "session/DBClass.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"
#include "ui/grid/widgets/GridKeys.h"

#include <QAction>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>

#include <functional>

namespace {

// These are virtual-key numbers, the form in which RenameTabBox_KeyUp receives its key code.
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyEscape = 27;
// A bit in the button mask, tested with &: a button value of 3 still counts as a right press (3 &
// 2 = 2), while 1 does not.
constexpr int16_t kRightButton = 2;

// Hands the rename box's key releases and focus losses to the editor. A focus
// that only goes to a pop-up or to another window comes back, so it is no loss.
class RenameBoxWatcher : public QObject {
public:
    // The parent owns the watcher. Both callbacks are called directly from eventFilter, before the
    // watched box handles the event itself.
    RenameBoxWatcher(QObject *parent, std::function<void(const QKeyEvent *)> keyUp, std::function<void()> lostFocus)
        : QObject(parent), keyUp_(std::move(keyUp)), lostFocus_(std::move(lostFocus))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            // A held key sends repeated releases; skipping them makes one long press act once.
            if (!key->isAutoRepeat())
                keyUp_(key);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                lostFocus_();
        }
        // The base class answers false, so the event goes on to the box and ordinary editing still
        // works.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QKeyEvent *)> keyUp_;
    std::function<void()> lostFocus_;
};

// A document property as text joins it into a setting's name: Null adds nothing.
QString JoinedText(const Variant &value)
{
    return value.IsNull() ? QString() : value.ToString();
}

} // namespace

// Connects the strip, the menu and the rename box to their handlers. Call it once, after those
// three objects exist: a second call would add every menu entry and connection again.
void CiboluxCC1::setUpTabs()
{
    // The strip reports a tab's position, not a pane number. The two differ as soon as a pane has
    // no tab, so the handler goes through the tab's key.
    connect(tabStrip_, &CXTabStripBase::Click, this, [this](int32_t position) {
        Guard(QStringLiteral("CXTabStrip_Click"), [&] { CXTabStrip_Click(position); });
    });
    connect(tabStrip_, &CXTabStripBase::MouseDown, this, [this](int16_t button, int16_t shift, float x, float y) {
        Guard(QStringLiteral("cxTabStrip_MouseDown"), [&] { cxTabStrip_MouseDown(button, shift, x, y); });
    });

    QMenu *menu = tabStripPopupMenu_;
    // The XX texts are placeholders; cxTabStrip_MouseDown puts the selected pane's name in before
    // the menu opens.
    renamePaneCmd_ = menu->addAction(QStringLiteral("Rename XX"));
    renamePaneCmd_->setObjectName(QStringLiteral("RenamePaneCmd"));
    hidePaneCmd_ = menu->addAction(QStringLiteral("Hide XX"));
    hidePaneCmd_->setObjectName(QStringLiteral("HidePaneCmd"));
    showPaneMenu_ = menu->addMenu(QStringLiteral("Show"));
    showPaneMenu_->setObjectName(QStringLiteral("ShowPaneMenu"));
    // The submenu and its entry in the parent menu are two objects, so each needs the name set.
    showPaneMenu_->menuAction()->setObjectName(QStringLiteral("ShowPaneMenu"));
    showAllPanesCmd_ = showPaneMenu_->addAction(QStringLiteral("All"));
    showAllPanesCmd_->setObjectName(QStringLiteral("ShowAllpanesCmd"));
    showPaneMenu_->addSeparator()->setObjectName(QStringLiteral("ShowSep01"));
    // The order is the pane numbering: the position here becomes the index given to
    // ShowPaneCmd_Click. InitTabs later replaces these captions with the document's own.
    const QString captions[kPaneCount] = {
        QStringLiteral("General"),  QStringLiteral("Foods/Ingredients"), QStringLiteral("Method"),
        QStringLiteral("Measures"), QStringLiteral("Overrides"),         QStringLiteral("Goals"),
        QStringLiteral("Description"), QStringLiteral("Notes"),          QStringLiteral("Advanced"),
    };
    for (int32_t i = 0; i < kPaneCount; ++i) {
        showPaneCmd_[i] = showPaneMenu_->addAction(captions[i]);
        showPaneCmd_[i]->setObjectName(QStringLiteral("ShowPaneCmd%1").arg(i));
        showPaneCmd_[i]->setProperty("Index", i);
        // The index is captured by value because the loop variable is gone by the time the entry
        // is chosen.
        connect(showPaneCmd_[i], &QAction::triggered, this, [this, i] {
            Guard(QStringLiteral("ShowPaneCmd_Click"), [&] { ShowPaneCmd_Click(i); });
        });
    }
    connect(renamePaneCmd_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("RenamePaneCmd_Click"), [this] { RenamePaneCmd_Click(); }); });
    connect(hidePaneCmd_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("HidePaneCmd_Click"), [this] { HidePaneCmd_Click(); }); });
    connect(showAllPanesCmd_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("ShowAllPanesCmd_Click"), [this] { ShowAllPanesCmd_Click(); }); });

    renameTabBox_->installEventFilter(new RenameBoxWatcher(
        renameTabBox_,
        [this](const QKeyEvent *key) {
            const auto code = int16_t(GridInput::VirtualKeyOf(key));
            const auto shift = int16_t(GridInput::ShiftStateOf(key->modifiers()));
            Guard(QStringLiteral("RenameTabBox_KeyUp"), [&] { RenameTabBox_KeyUp(code, shift); });
        },
        [this] { Guard(QStringLiteral("RenameTabBox_LostFocus"), [this] { RenameTabBox_LostFocus(); }); }));
}

// ---- The panes and their tabs

bool CiboluxCC1::IsPaneAllowed(int32_t index) const
{
    return PaneTabs::IsPaneAllowed(style_, index);
}

// Gives the caption of a pane, with or without a tab, by pane number. An index below 0 or from
// kPaneCount upwards throws a CxError, which cxTabStrip_MouseDown catches for each pane in its
// loop.
QString CiboluxCC1::TabName(int32_t index) const
{
    if (index < 0 || index >= kPaneCount)
        throw CxError(CxErr::SubscriptOutOfRange);
    return tabNames_.Array().At(index).ToString();
}

bool CiboluxCC1::IsTabVisible(int32_t index) const
{
    // Settings that are not an array, an index outside the array or a value that raises CxError on
    // conversion all count as not visible, so callers need no check of their own.
    try {
        return isTabVisible_.IsArray() && isTabVisible_.Array().At(index).ToBool();
    } catch (const CxError &) {
        return false;
    }
}

void CiboluxCC1::setShowHiddenTabs(bool value)
{
    showHiddenTabs_ = value;
    InitTabs();
}

// Asks the strip as it was last built, not the visibility setting; changed settings show here only
// after InitTabs.
bool CiboluxCC1::IsPaneTabShown(int32_t index) const
{
    return tabStrip_->TabIndexFromKey(QString::number(index)) != -1;
}

// Only stores the two settings. The strip and the menu keep their old state until InitTabs runs.
void CiboluxCC1::SetTabSettings(const Variant &tabNames, const Variant &isTabVisible)
{
    tabNames_ = tabNames;
    isTabVisible_ = isTabVisible;
}

// Rebuilds the strip from the stored names and visibility. The old selection is lost, so the
// handlers that hide or show panes call followShownPane straight afterwards.
void CiboluxCC1::InitTabs()
{
    // This has to come first, because the tab list and the TabName calls below read the settings
    // it checks.
    const PaneTabs::Repairs repairs = PaneTabs::Normalise(tabNames_, isTabVisible_, style_);
    if (repairs.tabNames)
        GlobalX::WarningBox(QStringLiteral("Tab names are not valid: using defaults"));
    if (repairs.tabVisibility)
        GlobalX::WarningBox(QStringLiteral("Tab settings are not valid: using defaults"));
    // Style 0 fails both checks and a negative style only the second, so the two codes tell the
    // cases apart.
    WER::ReportAssert(style_ != 0, QStringLiteral("CXcc8348347"));
    WER::ReportAssert(style_ > 0, QStringLiteral("CXCC83748738"));

    tabStrip_->RemoveAllTabs();
    for (const PaneTabs::Tab &tab : PaneTabs::TabsToShow(tabNames_, isTabVisible_, showHiddenTabs_)) {
        // The count is the next free position, so writing there appends a tab. The key keeps the
        // pane number: panes 0, 2 and 3 get positions 0, 1 and 2 with keys "0", "2" and "3".
        const auto position = int16_t(tabStrip_->TabCount());
        tabStrip_->SetTabCaption(position, tab.caption);
        tabStrip_->SetTabKey(position, QString::number(tab.pane));
    }
    for (int32_t i = 0; i < kPaneCount; ++i)
        showPaneCmd_[i]->setText(TabName(i));
}

// Takes a pane number and only selects its tab; view_ itself changes in CXTabStrip_Click.
void CiboluxCC1::setView(int32_t index)
{
    // Selecting a tab can lead back here through Click; such a nested call is dropped.
    if (writingView_)
        return;
    writingView_ = true;
    // Clears the flag on each way out, the early return and exceptions included. Left set, it
    // would block all later view changes.
    const auto done = qScopeGuard([this] { writingView_ = false; });
    // With no tab at all there is nothing to select.
    if (tabStrip_->TabCount() == 0)
        return;
    const int32_t position = tabStrip_->TabIndexFromKey(QString::number(index));
    // The strip's Click stores the pane of the selected tab and shows it.
    tabStrip_->SetSelectedTab(int16_t(position == -1 ? 0 : position));
}

void CiboluxCC1::CXTabStrip_Click(int32_t position)
{
    const QString key = tabStrip_->TabKey(int16_t(position));
    // The comparison with view_ ends the circle in which ShowCurrentPane selects a tab and that
    // selection raises Click again.
    if (key.isEmpty() || key.toInt() == view_)
        return;
    // Must be stored before the call, since ShowCurrentPane takes the pane from view_.
    view_ = key.toInt();
    ShowCurrentPane();
}

// Brings the screen in line with view_: shows the pane, moves the focus, stores the tab, sets the
// summary panel and finally matches the strip's selection.
void CiboluxCC1::ShowCurrentPane()
{
    UpdateInterviewButton();

    QWidget *chosen = PaneWidget(view_);
    // Pages are recognised by their Tag property at any depth below the editor, and the chosen one
    // is spared by object name. A new pane therefore needs the PAGE tag and a name of its own.
    const auto hideOthers = [this, chosen] {
        for (QWidget *child : findChildren<QWidget *>())
            if (child->property("Tag").toString().compare(QStringLiteral("PAGE"), Qt::CaseInsensitive) == 0 &&
                child->objectName() != chosen->objectName())
                child->hide();
    };
    hideOthers();
    chosen->show();
    chosen->raise();
    update();
    // The second pass hides any page that became visible again while the chosen one was being
    // shown.
    hideOthers();

    // isHidden is false once show() was called, even if the editor's window is not on screen yet.
    if (!chosen->isHidden()) {
        // Focus is a convenience: a CxError here is dropped so that the settings and the tab
        // selection below are still handled.
        try {
            // The pane takes the focus first, and keeps it when its number has no case below.
            chosen->setFocus();
            switch (view_) {
            case PaneGeneral:
                FocusGeneralBox();
                break;
            case PaneFoodItems:
                foodItemsGrid_->setFocus();
                break;
            case PaneMethod:
                methodBox_->setFocus();
                break;
            case PaneOverrides:
                overridesGrid_->setFocus();
                break;
            case PaneGoals:
                goalsGrid_->setFocus();
                break;
            case PaneDescription:
                descriptionBox_->setFocus();
                break;
            case PaneNotes:
                notesBox_->setFocus();
                break;
            case PaneAdvanced:
                advanced_->setFocus();
                break;
            default:
                break;
            }
        } catch (const CxError &) {
        }
    }

    DBCC *db = DB();
    const bool hasSession = db && db->DBClass();
    // Without a session or a document name, no tab is stored.
    if (hasSession && !doc_->DocName().isEmpty()) {
        // The tab is remembered per template, not per document. A Null template ID leaves the
        // section as "\Templates\".
        const QString section =
            QStringLiteral("\\Templates\\") + JoinedText(doc_->DataProperty(QStringLiteral("BasedOnTemplateID")));
        db->SaveUserSetting(section, QStringLiteral("CurrentTab"), view_);
    }

    foodItemsGrid_->Core().SetSpeechEnabled(false);

    // Without a database the panel stays as the database control answers then: hidden.
    const QString paneSetting = QStringLiteral("ShowPane-") + JoinedText(doc_->DataProperty(QStringLiteral("Icon"))) +
                                QStringLiteral("-") + QString::number(view_);
    const bool show =
        hasSession && db->GetUserSettingBoolean(QStringLiteral("AnalysisPane"), paneSetting, view_ == PaneFoodItems);
    // When the panel keeps its state the setter is skipped, so Resize is called directly.
    if (show == showSummary_)
        Resize();
    else
        setShowSummary(show);

    if (tabStrip_->TabCount() == 0)
        return;
    // Needed when view_ was changed other than by a click. If the pane has no tab, selecting the
    // first one makes Click store that tab's pane and run this method again, which then finds its
    // tab.
    const int32_t position = tabStrip_->TabIndexFromKey(QString::number(view_));
    if (position == -1)
        tabStrip_->SetSelectedTab(0);
    else if (tabStrip_->SelectedTab() != position)
        tabStrip_->SetSelectedTab(int16_t(position));
}

// In interview mode the first user ID box takes the place of the name box. The text is selected so
// that typing replaces it.
void CiboluxCC1::FocusGeneralBox()
{
    QWidget *box = IsInterviewMode() ? userIdBox_[0] : nameBox_;
    box->setFocus();
    GlobalX::SelectAllText(box);
}

// ---- The tab menu

void CiboluxCC1::cxTabStrip_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    (void)shift;
    if ((button & kRightButton) == 0)
        return;
    DBCC *db = DB();
    // The menu opens just for a document that lies in the templates folder and has been saved
    // before.
    if (!db || doc_->FolderID() != db->TemplatesFolderID() || doc_->isnew())
        return;
    // The menu handlers use the selected tab without checking it again, so the menu must not open
    // without one.
    if (tabStrip_->SelectedTab() < 0)
        return;

    // The menu acts on the selected tab, whichever tab the pointer is over.
    const int32_t pane = tabStrip_->TabKey(tabStrip_->SelectedTab()).toInt();
    renamePaneCmd_->setText(QStringLiteral("&Rename ") + TabName(pane));
    hidePaneCmd_->setText(QStringLiteral("&Hide ") + TabName(pane));
    // The last tab and the General pane cannot be hidden, so the strip is never emptied from this
    // menu.
    hidePaneCmd_->setEnabled(tabStrip_->TabCount() > 1 && pane != PaneGeneral);

    // General cannot be hidden from this menu, so it needs no entry for showing it; the loop
    // starts at 1 for the same reason.
    showPaneCmd_[0]->setVisible(false);
    bool anyHidden = false;
    for (int32_t j = 1; j < kPaneCount; ++j) {
        // An error ends the work on this one entry; the other panes are still handled.
        try {
            const bool allowed = IsPaneAllowed(j);
            const bool visible = IsTabVisible(j);
            // An entry appears just for a pane that the style allows and that is hidden now. A
            // pane the style forbids gets none, whatever its visibility says.
            showPaneCmd_[j]->setVisible(allowed && !visible);
            showPaneCmd_[j]->setEnabled(!visible);
            showPaneCmd_[j]->setText(TabName(j));
            anyHidden = anyHidden || (allowed && !visible);
        } catch (const CxError &) {
        }
    }
    // With nothing to bring back, the whole submenu is greyed, its All entry included.
    showPaneMenu_->menuAction()->setEnabled(anyHidden);

    // The pointer's position is the fallback. With the tab bar found, the press position is
    // converted from twips: at 15 twips per pixel, x = 1500 becomes pixel 100.
    QPoint at = QCursor::pos();
    if (const auto *bar = tabStrip_->findChild<QTabBar *>(QStringLiteral("TabStrip")))
        at = bar->mapToGlobal(QPoint(qRound(x / Win32API::TwipsPerPixelX()), qRound(y / Win32API::TwipsPerPixelY())));
    // popup returns at once; the chosen entry runs later through the connections made in
    // setUpTabs.
    tabStripPopupMenu_->popup(at);
}

// Lays the rename box over the selected tab, filled with its caption. Nothing is stored until
// RenameTabBox_KeyUp sees Enter.
void CiboluxCC1::RenamePaneCmd_Click()
{
    const int16_t selected = tabStrip_->SelectedTab();
    renameTabBox_->setText(tabStrip_->TabCaption(selected));
    const int32_t tppX = Win32API::TwipsPerPixelX();
    const int32_t tppY = Win32API::TwipsPerPixelY();
    // The sum is in twips, with the strip's pixel position converted first. At 15 twips per pixel,
    // x = 10 and a tab left of 600 give 150 + 600 + 50 = 800, which rounds to pixel 53.
    const int32_t left = tabStrip_->x() * tppX + tabStrip_->SelectedTabLeft() + 50;
    const int32_t top = tabStrip_->y() * tppY + tabStrip_->SelectedTabTop() + 20;
    // Twice the left inset of 50, so the tab's edge shows on both sides; the height does the same
    // with 20 and 40. A tab narrower than the insets gives width 0, not a negative one.
    const int32_t width = tabStrip_->SelectedTabWidth() - 100;
    const int32_t height = tabStrip_->SelectedTabHeight() - 40;
    renameTabBox_->setGeometry(qRound(double(left) / tppX), qRound(double(top) / tppY),
                               std::max(0, qRound(double(width) / tppX)), std::max(0, qRound(double(height) / tppY)));
    renameTabBox_->raise();
    renameTabBox_->selectAll();
    renameTabBox_->show();
    // The box must really get the focus, because the key releases and the focus loss that close it
    // depend on it.
    renameTabBox_->setFocus();
}

void CiboluxCC1::HidePaneCmd_Click()
{
    if (tabStrip_->TabCount() < 1)
        return;
    // The key turns the selected position into a pane number: with tabs for panes 0, 2 and 3,
    // position 1 hides pane 2. The flag is set before InitTabs, which builds the strip from it.
    isTabVisible_.MutableArray().Set(tabStrip_->TabKey(tabStrip_->SelectedTab()).toInt(), false);
    InitTabs();
    followShownPane();
    emit Change();
    setDirty(true);
}

// The index is already a pane number, fixed when the menu was built, so no tab key is needed; the
// pane has no tab yet.
void CiboluxCC1::ShowPaneCmd_Click(int32_t index)
{
    isTabVisible_.MutableArray().Set(index, true);
    InitTabs();
    followShownPane();
    emit Change();
    setDirty(true);
}

void CiboluxCC1::ShowAllPanesCmd_Click()
{
    // Replaces the whole visibility setting with one made from the style, instead of switching
    // single flags.
    isTabVisible_ = PaneTabs::AllowedPanesVisible(style_);
    InitTabs();
    followShownPane();
}

void CiboluxCC1::followShownPane()
{
    // The rebuilt strip selects its first tab on its own; the selection goes
    // back to the pane shown, or, when that pane lost its tab, the first tab's
    // pane is shown, so that the selected tab and the pane always agree.
    setView(view_);
}

// ---- The rename box

void CiboluxCC1::RenameTabBox_KeyUp(int16_t keyCode, int16_t shift)
{
    // Enter or Escape with a modifier held, such as Shift+Enter, does nothing and leaves the box
    // open.
    if (shift != 0)
        return;
    if (keyCode == kKeyEnter) {
        const int16_t selected = tabStrip_->SelectedTab();
        const QString text = renameTabBox_->text();
        // The caption is written straight to the tab. Without a rebuild by InitTabs, the selection
        // stays where it is.
        tabStrip_->SetTabCaption(selected, text);
        renameTabBox_->hide();
        // The key's last character is the pane number, which holds while pane numbers have one
        // digit.
        tabNames_.MutableArray().Set(tabStrip_->TabKey(selected).right(1).toInt(), text);
        emit Change();
        setDirty(true);
    } else if (keyCode == kKeyEscape) {
        // The typed text is dropped; neither the tab nor tabNames_ was touched.
        renameTabBox_->hide();
    }
}

// Leaving the box cancels the renaming, as Escape does. It also runs when hiding the box after
// Enter takes its focus away, and by then the text has been read.
void CiboluxCC1::RenameTabBox_LostFocus()
{
    renameTabBox_->hide();
}
