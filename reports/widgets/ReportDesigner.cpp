// The report designer's controls in the places of its design (twips inside the
// designer; a frame's controls are placed by the same numbers less the frame's
// corner). What a click changes is ReportDesignerRules'; a change the designer
// makes itself runs no rule again.
#include "reports/widgets/ReportDesigner.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphForm.h"

#include "reports/PrinterCatalogue.h"
#include "reports/ReportEditor.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/widgets/ControlHelpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

using namespace ReportDesignerRules;

namespace {

const QString kNRVTip = QStringLiteral("Include any nutrients for defined RDIs/Goals if defined.");

// Typed characters other than digits never reach the copies box; keys without
// a character (arrows, Delete, Ctrl+V) and Backspace do.
class CopiesKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press before the box sees it. Characters below 0x20 pass,
    // which lets Backspace (0x08), Enter (0x0D) and Escape (0x1B) through, and so does a key held
    // with Ctrl, Alt or Meta. Only key presses are looked at: pasted text comes in unfiltered and
    // is put right by CopiesToSave in SaveSettings.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const QString text = key->text();
            if (!command && !text.isEmpty() && text.at(0).unicode() >= 0x20 && !IsCopiesKey(text.at(0)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Builds the controls with no document behind them: the lists stay empty and neither Nuts button
// is on until SetDoc. The order counts, since a frame must exist before its controls are placed by
// its corner, and a label is centred on its box only after the box has its final height.
ReportDesigner::ReportDesigner(QWidget *parent) : UserControl(QStringLiteral("ReportDesigner"), parent)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 6495, 5970)).size());

    // A control's design place; a label or box whose text needs more room than
    // the design gave grows to the right and about its centre line.
    const auto place = [this](QWidget *control, QWidget *frame, int left, int top, int width, int height) {
        // The frame's corner is read back from the properties that the frame lambda stored, in
        // twips. Example: "All Nutrients" at 3210, 909 in the frame at 3105, 630 goes to 105, 279
        // inside that frame. Without a frame the corner is 0, 0.
        const QPoint corner = frame ? QPoint(frame->property("twipsLeft").toInt(), frame->property("twipsTop").toInt())
                                    : QPoint();
        QRect at = GlobalX::TwipsRectInPixels(this, QRect(left - corner.x(), top - corner.y(), width, height));
        // Lists and frames keep exactly the design's size; the size hint counts only for the other
        // controls.
        if (!qobject_cast<QListWidget *>(control) && !qobject_cast<QGroupBox *>(control)) {
            const QSize needed = control->sizeHint();
            if (needed.height() > at.height()) {
                // Half of the missing height goes above, but never past the parent's top edge.
                // Example: a hint of 24 pixels for a place 20 high moves the top up by 2; the
                // printer list, whose design top is 0, grows downwards only. setTop keeps the
                // bottom edge and so changes the height, which is why setHeight has to follow it.
                at.setTop(std::max(0, at.top() - (needed.height() - at.height()) / 2));
                at.setHeight(needed.height());
            }
            // Check boxes, radio buttons and push buttons are all QAbstractButton, so their
            // captions are not cut off. The printer list and the copies box keep the design's
            // width, whatever their hint says.
            const bool text = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control);
            if (text && needed.width() > at.width())
                at.setWidth(needed.width());
        }
        control->setGeometry(at);
    };
    const auto frame = [this, &place](const char *name, const QString &title, int left, int top, int width, int height) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        // The corner is kept in twips, not pixels, because place subtracts it before the
        // conversion. Both properties must be set before the first control of the frame is placed;
        // a missing one would read as 0.
        box->setProperty("twipsLeft", left);
        box->setProperty("twipsTop", top);
        place(box, nullptr, left, top, width, height);
        return box;
    };
    const auto check = [](QWidget *parent, const char *name, const QString &text, const QString &tip = QString()) {
        auto *box = new QCheckBox(text, parent);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(tip);
        return box;
    };

    label1_ = new QLabel(QStringLiteral("Printer:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    place(label1_, nullptr, 45, 30, 495, 195);
    printerName_ = new QComboBox(this);
    printerName_->setObjectName(QStringLiteral("PrinterName"));
    printerName_->setEditable(false);
    place(printerName_, nullptr, 765, 0, 3972, 288);
    propertiesCmd_ = new QPushButton(QStringLiteral("Properties"), this);
    propertiesCmd_->setObjectName(QStringLiteral("PrinterPropertiesCmd"));
    propertiesCmd_->setAutoDefault(false);
    place(propertiesCmd_, nullptr, 4770, 0, 1155, 315);
    // The label sits on the text line of the list beside it.
    label1_->move(label1_->x(), printerName_->y() + (printerName_->height() - label1_->height()) / 2);

    label3_ = new QLabel(QStringLiteral("Print these sections:"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    place(label3_, nullptr, 45, 450, 1410, 195);
    sections_ = new QListWidget(this);
    sections_->setObjectName(QStringLiteral("Sections"));
    place(sections_, nullptr, 45, 675, 2895, 4110);
    // The designer watches the list's focus itself; see eventFilter.
    sections_->installEventFilter(this);
    allSections_ = check(this, "AllSections", QStringLiteral("Print &All Sections"));
    place(allSections_, nullptr, 96, 4860, 1860, 285);

    nutrients_ = frame("Nutrients", QStringLiteral("Include in Analysis Table"), 3105, 630, 3165, 1230);
    allNuts_ = new QRadioButton(QStringLiteral("All Nutrients"), nutrients_);
    allNuts_->setObjectName(QStringLiteral("Nuts(1)"));
    allNuts_->setToolTip(QStringLiteral("Include all nutrients in table."));
    place(allNuts_, nutrients_, 3210, 909, 2445, 240);
    profileNuts_ = new QRadioButton(QStringLiteral("Nutrients in Current Profile"), nutrients_);
    profileNuts_->setObjectName(QStringLiteral("Nuts(0)"));
    profileNuts_->setToolTip(QStringLiteral("Include nutrients defined in the current nutrient profile."));
    place(profileNuts_, nutrients_, 3210, 1194, 2670, 195);
    includeRDIsGoals_ = check(nutrients_, "IncludeRDIsGoalsCB", QStringLiteral("Also include NRVs/Goals"), kNRVTip);
    place(includeRDIsGoals_, nutrients_, 3480, 1479, 2715, 195);

    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter.
    nrvFrame_ = frame("NRVFrame", QStringLiteral("For NRVs, Ratios && Goals include"), 3105, 1935, 3165, 990);
    nrvGraphs_ = check(nrvFrame_, "NRVGraphsCB", QStringLiteral("Graphs"), kNRVTip);
    place(nrvGraphs_, nrvFrame_, 3213, 2253, 792, 195);
    nrvTables_ = check(nrvFrame_, "NRVTablesCB", QStringLiteral("Tables"), kNRVTip);
    place(nrvTables_, nrvFrame_, 3213, 2493, 1128, 195);
    graphDesignCmd_ = new QPushButton(QStringLiteral("Design Graphs"), nrvFrame_);
    graphDesignCmd_->setObjectName(QStringLiteral("GraphDesignCmd"));
    graphDesignCmd_->setAutoDefault(false);
    place(graphDesignCmd_, nrvFrame_, 4464, 2256, 1596, 315);

    // The caption is unfinished here: SetDoc adds the name of the editor's tab 1.
    compactLayout_ = check(this, "IsCompactLayoutForFoods", QStringLiteral("Compact layout for "));
    place(compactLayout_, nullptr, 3210, 3120, 3165, 240);
    forceLandscape_ = check(this, "ForceLandscape", QStringLiteral("Force landscape for wide tables"),
                            QStringLiteral("Use landscape printer layout for the Contributions by Food table"));
    place(forceLandscape_, nullptr, 3210, 3420, 3165, 240);

    copiesFrame_ = frame("CopiesFrame", QStringLiteral("Copies"), 3105, 3780, 3165, 1005);
    label2_ = new QLabel(QStringLiteral("Number of Copies:"), copiesFrame_);
    label2_->setObjectName(QStringLiteral("Label2"));
    place(label2_, copiesFrame_, 3237, 4056, 1716, 192);
    copies_ = new QLineEdit(copiesFrame_);
    copies_->setObjectName(QStringLiteral("Copies"));
    copies_->setToolTip(QStringLiteral("Set number of copies required."));
    // The copies box is the filter's parent and deletes it.
    copies_->installEventFilter(new CopiesKeys(copies_));
    place(copies_, copiesFrame_, 4860, 4005, 780, 285);
    label2_->move(label2_->x(), copies_->y() + (copies_->height() - label2_->height()) / 2);
    collate_ = check(copiesFrame_, "Collate", QStringLiteral("Co&llate"));
    place(collate_, copiesFrame_, 4860, 4320, 1212, 285);

    // activated comes only from the user's choice, not from setCurrentIndex. Code that changes the
    // printer therefore has to emit Changed itself, as SetDoc and SelectPrinterByName do.
    connect(printerName_, &QComboBox::activated, this, [this] { emit Changed(); });
    connect(propertiesCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("PrinterPropertiesCmd_Click"), [this] { PrinterPropertiesCmd_Click(); }); });
    // itemChanged also comes when the program ticks a row, so such changes are made under quiet_
    // or with the list's signals blocked.
    connect(sections_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        Guard(QStringLiteral("Sections_ItemCheck"), [this, item] { Sections_ItemCheck(item); });
    });
    connect(allSections_, &QCheckBox::toggled, this,
            [this] { Guard(QStringLiteral("AllSections_Click"), [this] { AllSections_Click(); }); });
    // clicked, unlike toggled, does not come from setCheckState, so the handler can set the Tables
    // box without being called again.
    for (QCheckBox *box : {nrvGraphs_, nrvTables_})
        connect(box, &QCheckBox::clicked, this, [this] { Guard(QStringLiteral("NRVCB_Click"), [this] { NRVCB_Click(); }); });
    // One switch toggles both buttons and so runs Nuts_Click twice. That does no harm, as the
    // handler only derives the enabled state from the buttons.
    for (QRadioButton *button : {allNuts_, profileNuts_})
        connect(button, &QRadioButton::toggled, this, [this] { Guard(QStringLiteral("Nuts_Click"), [this] { Nuts_Click(); }); });
    connect(graphDesignCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("GraphDesignCmd_Click"), [this] { GraphDesignCmd_Click(); }); });
}

// May be called again for another document: both lists are refilled and every control is set anew.
// The editor is kept as a bare pointer for GraphDesignCmd_Click, so it must outlive its use here.
// settings_ gets the editor first, because the reads below go through it.
void ReportDesigner::SetDoc(ReportEditor &editor)
{
    editor_ = &editor;
    settings_.SetEditor(&editor);

    PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
    const QString device = settings_.GetPrinterSetting(QString(), QStringLiteral("DeviceName"),
                                                       catalogue.DefaultPrinterName(), PrintSettings::TypeText);
    const PrinterList printers = ListPrinters(catalogue, device);
    {
        // Holds back the list's signals while it is cleared and half filled.
        const QSignalBlocker still(printerName_);
        printerName_->clear();
        printerName_->addItems(printers.names);
        printerName_->setCurrentIndex(printers.selected);
    }
    // Sent before the other controls are set, so a listener may rely on the printer alone. With no
    // printer selected nothing is sent, and a host has to ask IsPrinterSelected itself, as
    // PrintDlg::SetDoc does.
    if (printers.selected >= 0)
        emit Changed();

    const QStringList captions = SectionRowCaptions(editor);
    const Choices choices = ReadChoices(settings_, captions, catalogue.DefaultPrinterName());
    const VisibleControls shown = ControlsShown(editor);
    {
        // A designer used again starts from an empty list.
        const QSignalBlocker still(sections_);
        // The signals stay blocked while rows are added: setCheckState would otherwise run the
        // group rule on a list that is not complete.
        sections_->clear();
        for (const SectionRow &row : choices.rows) {
            auto *item = new QListWidgetItem(row.caption, sections_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(row.on ? Qt::Checked : Qt::Unchecked);
        }
    }

    compactLayout_->setText(QStringLiteral("Compact layout for ") + editor.TabName(1));
    compactLayout_->setVisible(shown.compactLayout);
    SetCheck(nrvGraphs_, choices.nrvGraphs);
    SetCheck(nrvTables_, choices.nrvTables);
    SetCheck(compactLayout_, choices.compactLayoutForFoods);
    SetCheck(forceLandscape_, choices.forceLandscape);
    copiesFrame_->setVisible(shown.copiesFrame);
    SetCheck(collate_, choices.collate);
    copies_->setText(choices.copies);
    (choices.allNutrients ? allNuts_ : profileNuts_)->setChecked(true);
    SetCheck(includeRDIsGoals_, choices.includeRDIsGoals);
    // Set directly rather than left to Nuts_Click: when the right button is already on, setChecked
    // toggles nothing and the handler does not run.
    includeRDIsGoals_->setEnabled(IsIncludeRDIsGoalsEnabled(choices.allNutrients));
    // Hiding a control does not take it out of the choices. It was given its stored value above,
    // and CurrentChoices reads it all the same, so saving writes that value back.
    includeRDIsGoals_->setVisible(shown.includeRDIsGoals);
    nutrients_->setVisible(shown.nutrientsFrame);
    nrvFrame_->setVisible(shown.nrvFrame);
    graphDesignCmd_->setVisible(shown.designGraphs);
    graphDesignCmd_->setEnabled(true);
    sections_->setCurrentRow(-1);
    // "Print All Sections" starts unticked even when every row is ticked. Done quietly, since
    // unticking it aloud would run AllSections_Click and clear all the rows just read.
    SetAllSectionsQuietly(false);
}

bool ReportDesigner::IsPrinterSelected() const
{
    return !printerName_->currentText().isEmpty();
}

Choices ReportDesigner::CurrentChoices() const
{
    Choices choices;
    choices.deviceName = printerName_->currentText();
    choices.rows = rows();
    choices.collate = GlobalX::IsChecked(collate_);
    choices.copies = copies_->text();
    // With neither button on, as before SetDoc, this is false and counts as the current profile.
    choices.allNutrients = !profileNuts_->isChecked() && allNuts_->isChecked();
    choices.includeRDIsGoals = GlobalX::IsChecked(includeRDIsGoals_);
    choices.compactLayoutForFoods = GlobalX::IsChecked(compactLayout_);
    choices.forceLandscape = GlobalX::IsChecked(forceLandscape_);
    choices.nrvGraphs = GlobalX::IsChecked(nrvGraphs_);
    choices.nrvTables = GlobalX::IsChecked(nrvTables_);
    return choices;
}

void ReportDesigner::SaveSettings(bool)
{
    Guard(QStringLiteral("SaveSettings"), [this] {
        // The corrected number goes into the box first, because CurrentChoices reads the box: the
        // user sees the same copies that are saved.
        if (CopiesToSave(copies_->text()) != copies_->text())
            copies_->setText(CopiesToSave(copies_->text()));
        SaveChoices(settings_, CurrentChoices());
    });
}

bool ReportDesigner::IsSectionChosen() const
{
    return ReportDesignerRules::IsAnySectionChosen(rows());
}

// Index i is list row i. Sections_ItemCheck relies on this when it passes the clicked row's number
// to the group rule, and showRows when it writes the result back.
std::vector<SectionRow> ReportDesigner::rows() const
{
    std::vector<SectionRow> out;
    for (int i = 0; i < sections_->count(); ++i)
        out.push_back({sections_->item(i)->text(), sections_->item(i)->checkState() == Qt::Checked});
    return out;
}

// Writes the ticks back by position and leaves the captions alone; if the lengths differ, the
// surplus on either side is ignored. quiet_ keeps each setCheckState from starting
// Sections_ItemCheck again, and its old value is restored, not false, so that a caller that was
// already quiet stays so.
void ReportDesigner::showRows(const std::vector<SectionRow> &rows)
{
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (int i = 0; i < sections_->count() && i < int(rows.size()); ++i) {
        const Qt::CheckState state = rows[size_t(i)].on ? Qt::Checked : Qt::Unchecked;
        if (sections_->item(i)->checkState() != state)
            sections_->item(i)->setCheckState(state);
    }
    quiet_ = wasQuiet;
}

// setChecked emits toggled, which without quiet_ would run AllSections_Click and overwrite the
// ticks of every row.
void ReportDesigner::SetAllSectionsQuietly(bool on)
{
    const bool wasQuiet = quiet_;
    quiet_ = true;
    allSections_->setChecked(on);
    quiet_ = wasQuiet;
}

// Needs no quiet_, because the boxes it is used for have no handler on toggled. AllSections has
// one and goes through SetAllSectionsQuietly instead.
void ReportDesigner::SetCheck(QCheckBox *box, bool on)
{
    box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Only a listed name in the same case is taken; otherwise the choice stays and Changed is not
// sent.
void ReportDesigner::SelectPrinterByName(const QString &name)
{
    const int index = printerName_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    printerName_->setCurrentIndex(index);
    emit Changed();
}

void ReportDesigner::Sections_ItemCheck(QListWidgetItem *item)
{
    if (quiet_)
        return;
    // The clicked row already holds its new state here, so the rule sees the list as the user left
    // it.
    std::vector<SectionRow> now = rows();
    const bool allOff = ApplySectionGroupRule(now, sections_->row(item));
    showRows(now);
    // Once the rule reports all rows off, "Print All Sections" must not stay ticked; clearing it
    // quietly leaves the rows as the rule set them.
    if (allOff)
        SetAllSectionsQuietly(false);
}

// Ticking sets every row, unticking clears every row; ticks chosen one by one before are not
// remembered.
void ReportDesigner::AllSections_Click()
{
    if (quiet_)
        return;
    std::vector<SectionRow> now = rows();
    SetAllRows(now, GlobalX::IsChecked(allSections_));
    showRows(now);
    sections_->setCurrentRow(-1);
}

void ReportDesigner::NRVCB_Click()
{
    // Only the Tables box is ever changed here, whichever of the two was clicked; Graphs stays as
    // the user set it.
    SetCheck(nrvTables_, TablesAfterClick(GlobalX::IsChecked(nrvGraphs_), GlobalX::IsChecked(nrvTables_)));
}

void ReportDesigner::Nuts_Click()
{
    includeRDIsGoals_->setEnabled(IsIncludeRDIsGoalsEnabled(!profileNuts_->isChecked()));
}

void ReportDesigner::PrinterPropertiesCmd_Click()
{
    const QString name = printerName_->currentText();
    const std::unique_ptr<QPrinter> printer = InstalledPrinterCatalogue().ShowPrinterDialogFor(name, this);
    // No printer came back from the dialog: the choice stays and Changed is not sent.
    if (!printer)
        return;
    // The device the dialog ended on, where the printer can say; else the one chosen.
    const QString chosen = printer->printerName().isEmpty() ? name : printer->printerName();
    SelectPrinterByName(chosen);
}

void ReportDesigner::GraphDesignCmd_Click()
{
    // No document before SetDoc, hence nothing to draw.
    if (!editor_)
        return;
    // The printed graphs keep their design under "PRINT", apart from the
    // Graphs window beside the main window.
    auto *window = new GraphForm(editor_, this);
    // Set before Refresh2, so that the refresh already runs under this name.
    window->Graph()->setRegName(QStringLiteral("PRINT"));
    window->Refresh2();
    GraphForm::ShowModal(window);
}

bool ReportDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sections_) {
        // Entering the list without a current row picks the first, so that the arrow keys and
        // Space have a row to act on. A row that is already current is kept. The event is passed
        // on in either case, and the list still handles its own focus.
        if (event->type() == QEvent::FocusIn && sections_->currentRow() < 0 && sections_->count() > 0)
            sections_->setCurrentRow(0);
        else if (event->type() == QEvent::FocusOut)
            sections_->setCurrentRow(-1);
    }
    return UserControl::eventFilter(watched, event);
}
