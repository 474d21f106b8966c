// The per-group base-on rows and their stack: each row reads and writes its
// group's method and mapped food in the document, runs the food picker under
// its own settings key and takes a dropped food as the picker's choice.
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "overrides/widgets/CalcMethodsBox.h"

#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/BaseOn.h"
#include "overrides/widgets/Overrides.h"
#include "overrides/widgets/PaneUnits.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/controls/DragPayloadMime.h"
#include "ui/support/DrawFunctions.h"

#include <QAction>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Edits the calculation method and mapped food of each nutrient group, one row per group. The
// set's Init creates missing rows, binds each to a group code and hides the rows whose group is
// not defined for the database; Refresh2 then stacks them. Within a row, a food from the picker or
// a drop is stored by applyFood, and calcMethodsClick stores the other methods. Both mark the
// document dirty and emit Changed, which the set passes on as its own signal. The set emits
// Resized after each layout, so its host can follow the new height.
const QString kRowModule = QStringLiteral("OverridesBaseOnUC");

using PaneUnits::Px;
using PaneUnits::Tw;

void Grey(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, DrawFunctions::GreyColour(245));
    w->setPalette(p);
    // A child widget does not paint its palette's Window colour by default; without this the grey
    // would not show.
    w->setAutoFillBackground(true);
}

// Gives null both for a missing document and for a database that is not a DBCC, so callers need to
// test only the one pointer.
DBCC *DatabaseOf(DocumentControl *doc)
{
    return doc ? dynamic_cast<DBCC *>(doc->DB()) : nullptr;
}

} // namespace

// ---- One row

OverridesBaseOnUC::OverridesBaseOnUC(QWidget *parent) : QWidget(parent)
{
    Grey(this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label"));
    calcMethods_ = new QComboBox(this);
    calcMethods_->setObjectName(QStringLiteral("CalcMethods"));
    calcMethods_->setToolTip(QStringLiteral("Specifies how nutrients are calculated for this document."));
    calcMethods_->setAcceptDrops(true);
    // Drag events over the list are delivered to the combo box, not to the row, so the row has to
    // watch them through eventFilter.
    calcMethods_->installEventFilter(this);
    browseFoodsCmd_ = new QPushButton(QStringLiteral("..."), this);
    browseFoodsCmd_->setObjectName(QStringLiteral("BrowseFoodsCmd"));
    browseFoodsCmd_->resize(Px(this, 330), calcMethods_->sizeHint().height());
    dragDropMenu_ = new QMenu(this);
    dragDropMenu_->setObjectName(QStringLiteral("DragDropMenu"));
    QAction *copy = dragDropMenu_->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("CopyCmd"));
    dragDropMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("CancelCmd"));
    dragDropMenu_->setDefaultAction(copy);
    resize(Px(this, 9000), calcMethods_->sizeHint().height());

    // This signal also fires when code changes the index, which is why calcMethodsClick checks
    // initialising_ and fillMethods blocks signals.
    connect(calcMethods_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        DebugMod::RunEntryPoint(-1, kRowModule, QStringLiteral("CalcMethods_Click"), [this] { calcMethodsClick(); });
    });
    connect(browseFoodsCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kRowModule, QStringLiteral("BrowseFoodsCmd_Click"), [this] { browseFoods(); });
    });
}

void OverridesBaseOnUC::Init(DocumentControl *doc, int32_t groupCode)
{
    doc_ = doc;
    groupCode_ = groupCode;
    // Held until the list and layout are done, so that showing stored values neither marks the
    // document dirty nor emits Changed.
    initialising_ = true;
    const std::shared_ptr<DocumentClass> document = doc ? doc->Doc() : nullptr;
    // Without a document the row falls back to method 0 and an empty key, and fillMethods then
    // leaves the list empty.
    fillMethods(document ? document->CalcMethod2(groupCode) : 0, document ? document->MappedToID2(groupCode) : QString());
    ArrangeControls();
    initialising_ = false;
}

// Depends on the document and group code that Init stores, so it is meaningful only after Init. A
// document without an open database counts as not defined.
bool OverridesBaseOnUC::IsDefinedForDoc() const
{
    DBCC *db = DatabaseOf(doc_);
    if (!db || !db->DBClass())
        return false;
    const std::shared_ptr<::Nutrients> catalogue = db->Nutrients();
    return BaseOn::IsDefinedForDoc(groupCode_, catalogue.get());
}

void OverridesBaseOnUC::fillMethods(int32_t method, const QString &key)
{
    {
        const QSignalBlocker blocker(calcMethods_);
        calcMethods_->clear();
        if (!doc_)
            return;
        for (const BaseOn::MethodEntry &entry : BaseOn::GroupEntries())
            calcMethods_->addItem(entry.text, entry.value);
        // Adding to an empty combo box selects the first item; the selection is cleared so that
        // showCalcMethod starts from none.
        calcMethods_->setCurrentIndex(-1);
    }
    // The blocker's scope has ended, so index changes are signalled again from here on. During
    // Init it is initialising_ that keeps them from counting as a user's choice.
    showCalcMethod(method, key);
}

void OverridesBaseOnUC::showCalcMethod(int32_t method, const QString &key)
{
    ShowCalcMethodIn(calcMethods_, method, key, [&] {
        DBCC *db = DatabaseOf(doc_);
        return BaseOn::MappedEntryText(key, db ? db->DBClass() : nullptr, false);
    });
}

void OverridesBaseOnUC::calcMethodsClick()
{
    // Showing the stored choice (a load or the host's refresh) changes nothing:
    // the document keeps its own modified flag.
    if (!doc_ || initialising_)
        return;
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    const int index = calcMethods_->currentIndex();
    if (index >= 0) {
        const int value = calcMethods_->itemData(index).toInt();
        if (value == BaseOn::OtherItemValue) {
            browseFoods();
            const int now = calcMethods_->currentIndex();
            // Still standing on the picker's entry means no food took its place, so the group's
            // stored method and key are put back on show.
            if (now >= 0 && calcMethods_->itemData(now).toInt() == BaseOn::OtherItemValue && document)
                showCalcMethod(document->CalcMethod2(groupCode_), document->MappedToID2(groupCode_));
        } else if (document) {
            document->setCalcMethod2(groupCode_, BaseOn::MethodOfEntry(value));
        }
    }
    doc_->setDirty(true);
    if (!initialising_) {
        emit Changed();
        // The width of the list depends on its current text, so a new choice needs a new layout.
        ArrangeControls();
    }
}

QString OverridesBaseOnUC::pickFood(const QString &filter, const QString &caption)
{
    DBCC *db = DatabaseOf(doc_);
    if (!db) {
        GlobalX::ErrorBox(QStringLiteral("No open database."));
        return QString();
    }
    return InstalledFoodPicker().GetFoodID(db, caption, BaseOn::GroupPickerKey(groupCode_), filter,
                                           BaseOn::ExcludedDocument(doc_->isnew(), doc_->docid()));
}

void OverridesBaseOnUC::browseFoods()
{
    if (!doc_)
        return;
    const int index = calcMethods_->currentIndex();
    const QString filter = index >= 0 ? BaseOn::PickerFilter(calcMethods_->itemText(index),
                                                              calcMethods_->itemData(index).toInt())
                                      : QString();
    const QString key = pickFood(filter, QStringLiteral("Select Food/Recipe"));
    if (!key.isEmpty())
        applyFood(key);
}

// Shared end of the picker and drop paths. The document is checked before anything is shown, so
// the list cannot display a food that had nowhere to be stored. The food is kept as method 1 plus
// its key, both written before Changed tells listeners to look.
void OverridesBaseOnUC::applyFood(const QString &key)
{
    const std::shared_ptr<DocumentClass> document = doc_ ? doc_->Doc() : nullptr;
    if (!document)
        return;
    showCalcMethod(BaseOn::OtherItemValue, key);
    document->setMappedToID2(groupCode_, key);
    document->setCalcMethod2(groupCode_, 1);
    doc_->setDirty(true);
    if (!initialising_)
        emit Changed();
}

bool OverridesBaseOnUC::AcceptsDrop(const QMimeData *data) const
{
    OLEDragDropObject payload;
    const bool hasFormat = PaneUnits::ReadPayload(data, payload);
    // Validity and count are asked of the payload only if its format was read; otherwise the
    // decision is made with false and 0.
    return BaseOn::DragEffect(hasFormat, hasFormat && payload.IsValid(), hasFormat ? payload.count() : 0, 1) != 0;
}

void OverridesBaseOnUC::DropOnCalcMethods(const QMimeData *data, bool rightButton)
{
    if (!doc_)
        return;
    OLEDragDropObject payload;
    if (!PaneUnits::ReadPayload(data, payload) || !payload.IsValid() || payload.count() < 1)
        return;
    const QString key = payload.id(1);
    if (key.isEmpty())
        return;
    // A left-button drop applies at once. A right-button drop applies only if the menu returns the
    // action named CopyCmd, so Cancel and a menu closed without a choice (null) both leave the
    // group unchanged.
    bool apply = !rightButton;
    if (rightButton) {
        const QAction *chosen = Overrides::RunMenu(*dragDropMenu_);
        apply = chosen && chosen->objectName() == QStringLiteral("CopyCmd");
    }
    if (apply)
        applyFood(key);
}

bool OverridesBaseOnUC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calcMethods_) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // Remembered during the drag because a drop happens when the button is let go; the
            // Drop branch below relies on this last state. The cast fits both event types, as
            // QDragEnterEvent derives from QDragMoveEvent.
            rightButton_ = drag->buttons().testFlag(Qt::RightButton);
            if (AcceptsDrop(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // Reporting the event as handled, even when the drag was refused, keeps the combo
            // box's own drag handling from overriding the answer.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            DebugMod::RunEntryPoint(-1, kRowModule, QStringLiteral("CalcMethods_OLEDragDrop"),
                                    [&] { DropOnCalcMethods(drop->mimeData(), rightButton_); });
            drop->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverridesBaseOnUC::ArrangeControls()
{
    label_->setText(BaseOn::GroupLabel(groupCode_));
    label_->adjustSize();
    const int listHeight = calcMethods_->sizeHint().height();
    // The layout is calculated in twips, so pixel measures go in through Tw and the results come
    // back through Px. The list height is used directly in pixels, without a round trip.
    const BaseOn::RowControls r = BaseOn::ArrangeControls(
        Tw(this, width()), Tw(this, calcMethods_->fontMetrics().horizontalAdvance(calcMethods_->currentText())),
        Tw(this, browseFoodsCmd_->width()), Tw(this, listHeight), Tw(this, label_->height()));
    calcMethods_->setGeometry(Px(this, r.listLeft), 0, Px(this, r.listWidth), listHeight);
    browseFoodsCmd_->setGeometry(Px(this, r.buttonLeft), 0, browseFoodsCmd_->width(), listHeight);
    // Centres the label on the list: with a list 24 pixels high and a label of 16, its top is at
    // 4.
    label_->move(label_->x(), (listHeight - label_->height()) / 2);
    // Resizing leads back here through resizeEvent. The test ends that loop, since the height
    // already matches on the second pass.
    if (height() != listHeight)
        resize(width(), listHeight);
}

void OverridesBaseOnUC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeControls();
}

void OverridesBaseOnUC::DisableUI()
{
    setEnabled(false);
}

// ---- The stack

OverridesBaseOnSetUC::OverridesBaseOnSetUC(QWidget *parent) : QWidget(parent)
{
    Grey(this);
    // The first row exists before Init, so rows_ is never empty and rows_.first() can supply the
    // font and the row height.
    auto *first = new OverridesBaseOnUC(this);
    first->setObjectName(QStringLiteral("BaseOn_0"));
    first->hide();
    connect(first, &OverridesBaseOnUC::Changed, this, &OverridesBaseOnSetUC::Changed);
    rows_ << first;
}

void OverridesBaseOnSetUC::Init(DocumentControl *doc)
{
    doc_ = doc;
    // Rows are only added, never removed, so a later Init reuses them. With 5 groups, the first
    // call adds 4 rows and the next adds none.
    while (rows_.size() < int(BaseOn::Groups().size())) {
        auto *row = new OverridesBaseOnUC(this);
        row->setObjectName(QStringLiteral("BaseOn_%1").arg(rows_.size()));
        row->setFont(rows_.first()->font());
        connect(row, &OverridesBaseOnUC::Changed, this, &OverridesBaseOnSetUC::Changed);
        rows_ << row;
    }
    for (int i = 0; i < rows_.size(); ++i) {
        OverridesBaseOnUC *row = rows_[i];
        // Must come before IsDefinedForDoc, which reads the document and group code set here.
        row->Init(doc, BaseOn::Groups()[size_t(i)].code);
        const bool defined = row->IsDefinedForDoc();
        row->setProperty("Tag", defined ? QStringLiteral("TRUE") : QString());
        row->setVisible(defined);
        row->setFont(rows_.first()->font());
    }
}

void OverridesBaseOnSetUC::Refresh2()
{
    arrangeRows();
}

void OverridesBaseOnSetUC::arrangeRows()
{
    // The resize at the end of this method triggers resizeEvent, which calls it again; the counter
    // turns that nested call into a no-op.
    if (arranging_ > 0)
        return;
    ++arranging_;
    std::vector<bool> shown;
    for (OverridesBaseOnUC *row : rows_)
        shown.push_back(!row->property("Tag").toString().isEmpty() || !row->isHidden());
    // Kept at 1 or more, so that a conversion rounding down to 0 never reaches ArrangeRows.
    const int twipsPerPixel = std::max(1, Tw(this, 1));
    const BaseOn::Stack stack = BaseOn::ArrangeRows(shown, Tw(this, rows_.first()->height()), twipsPerPixel);
    for (int i = 0; i < rows_.size(); ++i) {
        rows_[i]->setGeometry(0, Px(this, stack.tops[size_t(i)]), width(), rows_[i]->height());
        if (shown[size_t(i)])
            rows_[i]->raise();
    }
    resize(width(), Px(this, stack.height));
    --arranging_;
    // Sent after the guard is released, so a listener that resizes the set in response gets a full
    // layout.
    emit Resized();
}

void OverridesBaseOnSetUC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeRows();
}

void OverridesBaseOnSetUC::DisableUI()
{
    setEnabled(false);
    // A child disabled explicitly stays disabled even if its parent is enabled again, so each row
    // is switched off itself.
    for (OverridesBaseOnUC *row : rows_)
        row->DisableUI();
}
