// The recent-database list box. An item keeps the number of its recent entry as
// its data, so the path it stands for is right however many blank entries lie
// before it. A list without the focus shows no highlight but remembers its item.
#include "dbadmin/RecentDatabasesLB.h"

#include "common/FileListClass.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "dbadmin/rules/RecentDatabaseTexts.h"

#include <QEvent>
#include <QListWidget>

namespace {

const QString kRecentListModule = QStringLiteral("RecentDatabasesLB");
const QString kRecentSection = QStringLiteral("RecentDatabases");
constexpr int16_t kEntriesRead = 11;

FileListClass recentList()
{
    FileListClass list;
    list.setSection(kRecentSection);
    return list;
}

} // namespace

RecentDatabasesLB::RecentDatabasesLB(QWidget *parent) : QWidget(parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("mList"));
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kRecentListModule, QStringLiteral("mList_DblClick"), [this] { emit DblClick(); });
    });
    DebugMod::RunEntryPoint(-1, kRecentListModule, QStringLiteral("UserControl_InitProperties"), [this] { fillList(); });
}

void RecentDatabasesLB::fillList()
{
    list_->clear();
    auto *more = new QListWidgetItem(QStringLiteral("More Files..."), list_);
    more->setData(Qt::UserRole, 0);
    const QStringList entries = recentList().FileNames(kEntriesRead);
    for (int16_t n = 1; n <= entries.size(); ++n) {
        const QString entry = entries.at(n - 1).trimmed();
        if (entry.isEmpty())
            continue;
        auto *item = new QListWidgetItem(RecentDatabaseTexts::ListText(entry), list_);
        item->setData(Qt::UserRole, int(n));
    }
    WER::ReportAssert(list_->count() >= 1, QStringLiteral("RDLB9823983"));
    list_->setCurrentRow(list_->count() == 1 ? 0 : 1);
    remembered_ = int16_t(list_->currentRow());
}

int16_t RecentDatabasesLB::ListIndex() const
{
    const int current = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    return current == -1 && remembered_ != -1 ? remembered_ : int16_t(current);
}

QString RecentDatabasesLB::List(int16_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    if (!item)
        return QString();
    const int entry = item->data(Qt::UserRole).toInt();
    return entry < 1 ? QString() : recentList().FileName(int16_t(entry)).trimmed();
}

QString RecentDatabasesLB::ListCount() const
{
    return QString::number(list_->count());
}

bool RecentDatabasesLB::IsMoreFilesSelected() const
{
    return ListIndex() == 0;
}

void RecentDatabasesLB::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void RecentDatabasesLB::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    list_->setGeometry(0, 0, width(), height());
}

bool RecentDatabasesLB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::FocusOut) {
        DebugMod::RunEntryPoint(-1, kRecentListModule, QStringLiteral("mList_LostFocus"), [this] {
            remembered_ = int16_t(list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1);
            list_->setCurrentRow(-1);
            list_->clearSelection();
        });
    } else if (watched == list_ && event->type() == QEvent::FocusIn) {
        DebugMod::RunEntryPoint(-1, kRecentListModule, QStringLiteral("mList_GotFocus"), [this] {
            if (list_->selectedItems().isEmpty() && remembered_ >= 0)
                list_->setCurrentRow(remembered_);
        });
    }
    return QWidget::eventFilter(watched, event);
}
