// The checked folder list: the list-filling helpers merge the folders into the
// list box, so a refill keeps the ticks of every folder that did not change; the
// ticks are saved per database as the ids joined by "|". Handlers run as entry
// points of "FoldersLB"; ticks set by code raise no ItemCheck.
#include "dbadmin/browser/widgets/FoldersLB.h"

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/browser/widgets/ObjectListAdapters.h"

#include "common/SettingsStore.h"
#include "common/Variant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <limits>

namespace {

const QString kFoldersLBModule = QStringLiteral("FoldersLB");
const QString kSection = QStringLiteral("XMLPublisher");
const QString kRegKeyTag = QStringLiteral("OSLB23783784");

// Each signal of this class is emitted through here, so a host's directly connected slot runs
// inside the entry point too. The name is the handler name handed on with the module name.
template <class Body>
void listHandler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kFoldersLBModule, QString::fromLatin1(name), std::forward<Body>(body));
}

// Shift, Ctrl and Alt as the bits 1, 2 and 4.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift with Alt gives 1 | 4 = 5, and no modifier gives 0.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

FoldersLB::FoldersLB(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FoldersLB"));
    listBox_ = new QListWidget(this);
    listBox_->setObjectName(QStringLiteral("ListBox"));
    listBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sees each key before the list box does, which is what lets eventFilter offer it
    // to the host first and hold it back.
    listBox_->installEventFilter(this);
    items_ = std::make_unique<ListWidgetList>(listBox_, ListWidgetList::Ticks::CheckBoxes);
    setFocusProxy(listBox_);

    // The signal follows the current row, not the mouse: arrow keys raise Click too, and a click
    // on the row that is already current does not. setListIndex opens no QuietScope, so a row
    // change made through it also raises Click.
    connect(listBox_, &QListWidget::currentRowChanged, this, [this] {
        if (!quiet_)
            listHandler("ListBox_Click", [this] { emit Click(); });
    });
    // Qt sends itemChanged for a change of an item's text or data as well as of its tick, so code
    // that touches items in any way needs a QuietScope to keep ItemCheck from going out.
    connect(listBox_, &QListWidget::itemChanged, this, [this] {
        if (!quiet_)
            listHandler("ListBox_ItemCheck", [this] { emit ItemCheck(); });
    });
    connect(listBox_, &QListWidget::itemDoubleClicked, this,
            [this] { listHandler("ListBox_DblClick", [this] { emit DblClick(); }); });
}

// Defined here because the header only declares ListWidgetList, and unique_ptr needs the complete
// type to delete it.
FoldersLB::~FoldersLB() = default;

int16_t FoldersLB::ListIndex() const
{
    return int16_t(listBox_->currentRow());
}

void FoldersLB::setListIndex(int16_t index)
{
    // The current item and the selection are separate states in Qt, so both are dropped; otherwise
    // a row could stay highlighted with no current item.
    if (index < 0) {
        listBox_->setCurrentRow(-1);
        listBox_->clearSelection();
    } else {
        listBox_->setCurrentRow(index);
    }
}

int16_t FoldersLB::ListCount() const
{
    return int16_t(items_->ListCount());
}

int16_t FoldersLB::SelCount() const
{
    int16_t ticked = 0;
    for (int32_t i = 0; i < items_->ListCount(); ++i)
        if (items_->Selected(i))
            ++ticked;
    return ticked;
}

bool FoldersLB::Selected(int16_t index) const
{
    return items_->Selected(index);
}

void FoldersLB::setSelected(int16_t index, bool ticked)
{
    const QuietScope quiet(quiet_);
    items_->SetSelected(index, ticked);
}

void FoldersLB::SetDB(DatabaseControl *control)
{
    if (!control || !control->DBClass())
        return;
    SetDB2(control->DBClass());
}

void FoldersLB::SetDB2(DBClass *db)
{
    // The pointer is kept, not owned, and later saves and restores use it, so the session must
    // outlive the binding. A null session is stored too: Refill then leaves the old rows standing,
    // and SaveSettings writes nothing.
    db_ = db;
    Refill();
}

QString FoldersLB::List(int16_t index) const
{
    return items_->List(index);
}

QString FoldersLB::ItemData(int16_t index) const
{
    return QString::number(items_->ItemData(index));
}

void FoldersLB::SaveSettings()
{
    WER::ReportAssert(!regKey_.isEmpty(), kRegKeyTag);
    // Without a key or a database there is nowhere to write.
    if (regKey_.isEmpty() || !db_)
        return;
    QString text;
    // The text is built from the listed rows alone, so an id stored earlier for a folder no longer
    // listed drops out. Rows 12 ticked, 15 unticked and 40 ticked give "12|40"; no ticks give an
    // empty text, which is still written and replaces the old one.
    for (int32_t i = 0; i < items_->ListCount(); ++i) {
        if (!items_->Selected(i))
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('|');
        text += QString::number(items_->ItemData(i));
    }
    db_->SaveUserSetting(kSection, regKey_, Variant(text));
}

void FoldersLB::GetSettings()
{
    WER::ReportAssert(!regKey_.isEmpty(), kRegKeyTag);
    if (regKey_.isEmpty() || !db_)
        return;
    const QString text = db_->GetUserSetting(kSection, regKey_, Variant(QString()), Win32API::SettingType::Text, false);
    if (!text.isEmpty()) {
        for (const QString &part : text.split(QLatin1Char('|'))) {
            bool ok = false;
            // Numbers are read in the C locale, whatever the user's own, and the range is tested
            // before the cast to 32 bits. "12|x|40.0" ticks 12 and 40; a part such as 1e10 is
            // skipped.
            const double value = QLocale::c().toDouble(part.trimmed(), &ok);
            if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
                continue;
            TickFolder(int32_t(qRound64(value)));
        }
    }
    setListIndex(-1);
}

void FoldersLB::TickFolder(int32_t folderId)
{
    const QuietScope quiet(quiet_);
    // The loop does not stop at the first match, so every row with this id is ticked; an id
    // without a row changes nothing.
    for (int32_t i = 0; i < items_->ListCount(); ++i)
        if (items_->ItemData(i) == folderId)
            items_->SetSelected(i, true);
}

void FoldersLB::ClearTicks()
{
    const QuietScope quiet(quiet_);
    for (int32_t i = 0; i < items_->ListCount(); ++i)
        items_->SetSelected(i, false);
}

void FoldersLB::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void FoldersLB::Refill()
{
    // Read before the fill, because adding and removing rows can change the current item. A list
    // that had none is put back to none afterwards.
    const bool hadCurrent = listBox_->currentItem() != nullptr;
    if (!db_)
        return;
    {
        // The inner block ends the quiet time right after the fill, and the destructor counts back
        // down even if the fill throws.
        const QuietScope quiet(quiet_);
        CXListModule::FillList(*items_, CXListModule::Folders, db_, nullptr, 0);
    }
    if (!hadCurrent)
        setListIndex(-1);
}

void FoldersLB::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    listBox_->setGeometry(0, 0, width(), height());
}

bool FoldersLB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != listBox_)
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The signals pass these copies by reference. Only a code of 0 is acted on: any other change
    // by the host does not alter the key the list box receives.
    int keyCode = key->key();
    int shift = ShiftState(key->modifiers());
    bool swallowed = false;
    if (event->type() == QEvent::KeyPress) {
        listHandler("ListBox_KeyDown", [&] { emit KeyDown(keyCode, shift); });
        swallowed = keyCode == 0;
        // KeyPress follows only when KeyDown left the key alone and the key produces text, so an
        // arrow key gives KeyDown only. The A key gives code 65 in KeyDown, then 97 in KeyPress,
        // or 65 with Shift.
        if (!swallowed && !key->text().isEmpty()) {
            int keyAscii = key->text().at(0).unicode();
            listHandler("ListBox_KeyPress", [&] { emit KeyPress(keyAscii); });
            swallowed = keyAscii == 0;
        }
    } else {
        listHandler("ListBox_KeyUp", [&] { emit KeyUp(keyCode, shift); });
        swallowed = keyCode == 0;
    }
    // A host that set the key to 0 has taken it.
    return swallowed;
}
