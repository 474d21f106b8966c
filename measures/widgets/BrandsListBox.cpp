// The brand list: the restartable wait, one search per pause in typing, the
// rows sorted with the platform's collation ignoring case, and a selection that
// moves without wrapping.
#include "measures/widgets/BrandsListBox.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "datasources/BrandDS.h"
#include "datasources/Server.h"

#include <QCollator>
#include <QListWidget>
#include <QTimer>
#include <algorithm>

namespace {
// Turns typed text into a refreshed list of brands. setFilter stores the text and restarts the
// timer; the timeout runs search, which asks the source for matching positions, pairs names with
// ids, sorts them and refills the list widget. While mFilling is up, row changes caused by the
// refill are not passed on as Change, and AfterUpdate marks the end of the refill instead. The
// remaining methods read or move the widget's current row.
constexpr int kSearchDelayMs = 200;
}

BrandsListBox::BrandsListBox(QWidget *parent) : UserControl(QStringLiteral("BrandsListBox"), parent)
{
    setObjectName(QStringLiteral("BrandsListBox"));
    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("ListBox"));
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("FilterTimer"));
    mTimer->setInterval(150);
    connect(mTimer, &QTimer::timeout, this, [this] { search(); });
    // Clearing and refilling can move the current row too. Without the mFilling test a host would
    // take those moves for a choice of brand.
    connect(mList, &QListWidget::currentRowChanged, this, [this](int) {
        if (!mFilling)
            emit Change();
    });
    // The server is looked up at each search, not once here, so a list built before the server
    // exists still finds its brands later.
    mSource = [] {
        Server *server = SharedServer();
        return server ? server->BrandsDS() : std::shared_ptr<BrandDS>();
    };
}

void BrandsListBox::setFilter(const QString &text)
{
    mFilter = text;
    mTimer->setInterval(kSearchDelayMs);
    // Starting a running timer begins the wait again: keys at 0, 100 and 180 ms give one search,
    // at 380 ms.
    mTimer->start();
}

void BrandsListBox::search()
{
    // The timer repeats until stopped, so without this the same search would run every interval.
    mTimer->stop();
    if (DebugMod::ReportingOrClosing)
        return;
    const std::shared_ptr<BrandDS> brands = mSource ? mSource() : nullptr;
    mFilling = true;
    if (!brands) {
        mList->clear();
        mFilling = false;
        emit AfterUpdate();
        return;
    }
    QVector<int32_t> positions;
    bool found = false;
    brands->FindMatches(mFilter, positions, found, MatchLimit);
    if (found) {
        struct Row {
            QString name;
            int32_t id;
        };
        std::vector<Row> rows;
        rows.reserve(size_t(positions.size()));
        for (int32_t position : std::as_const(positions))
            rows.push_back({brands->BrandNames(position), brands->BrandIDs(position)});
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Names that compare equal keep the order the source gave them.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Row &a, const Row &b) { return collator.compare(a.name, b.name) < 0; });
        // Hidden while refilled, so the list redraws once.
        mList->hide();
        mList->clear();
        for (const Row &row : rows) {
            auto *item = new QListWidgetItem(row.name, mList);
            item->setData(Qt::UserRole, row.id);
        }
        // No row is chosen after a search, so Text is empty until the user moves or clicks; the
        // first Up or Down then picks row 0.
        mList->setCurrentRow(-1);
        mList->show();
    } else {
        mList->clear();
    }
    mFilling = false;
    // Sent after mFilling has dropped, so a row selected by a handler of this signal is reported
    // through Change.
    emit AfterUpdate();
}

void BrandsListBox::MoveDown1()
{
    const int count = mList->count();
    if (count == 0)
        return;
    const int row = mList->currentRow();
    if (row < 0)
        mList->setCurrentRow(0);
    else if (row < count - 1)
        mList->setCurrentRow(row + 1);
}

void BrandsListBox::MoveUp1()
{
    const int count = mList->count();
    if (count == 0)
        return;
    const int row = mList->currentRow();
    if (row < 0)
        mList->setCurrentRow(0);
    else if (row > 0)
        mList->setCurrentRow(row - 1);
}

QString BrandsListBox::Text() const
{
    const QListWidgetItem *item = mList->currentItem();
    return item && mList->currentRow() >= 0 ? item->text() : QString();
}

QString BrandsListBox::List(int16_t index) const
{
    const QListWidgetItem *item = mList->item(index);
    return item ? item->text() : QString();
}

int16_t BrandsListBox::ListCount() const
{
    return int16_t(mList->count());
}

int16_t BrandsListBox::ListIndex() const
{
    return int16_t(mList->currentRow());
}

void BrandsListBox::setListIndex(int16_t index)
{
    // -1 is accepted and clears the selection.
    if (index >= mList->count() || index < -1) {
        WER::ReportAssert(false, QStringLiteral("BLB823787234"));
        return;
    }
    mList->setCurrentRow(index);
}

QString BrandsListBox::EAN(int16_t index) const
{
    const QListWidgetItem *item = mList->item(index);
    return item ? QString::number(item->data(Qt::UserRole).toInt()) : QString();
}

void BrandsListBox::resizeEvent(QResizeEvent *event)
{
    UserControl::resizeEvent(event);
    mList->setGeometry(0, 0, width(), height());
}
