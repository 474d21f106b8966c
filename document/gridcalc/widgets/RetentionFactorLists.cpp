// Filling and selecting in the group and process lists of the retention-factors
// window.
#include "document/gridcalc/widgets/RetentionFactorLists.h"

#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/TextConversions.h"
#include "datasources/Server.h"
#include "document/calc/RetentionFactorProfiles.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

std::shared_ptr<RetentionFactorProfiles> sharedProfiles()
{
    Server *server = SharedServer();
    if (!server)
        return nullptr;
    return std::dynamic_pointer_cast<RetentionFactorProfiles>(server->RetentionFactorProfiles());
}

QString sentenceCase(const QString &text)
{
    QString lower = text.toLower();
    return GlobalX::SentenceCase(lower);
}

// A list that fills its holder whatever size the window gives it.
QListWidget *fillingList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    return list;
}

} // namespace

RFGroups::RFGroups(QWidget *parent) : QWidget(parent), mList(fillingList(this, "RFList"))
{
    setObjectName(QStringLiteral("RFGroups"));
    connect(mList, &QListWidget::currentRowChanged, this, [this] { emit Click(); });
    ReadProperties();
}

void RFGroups::ReadProperties()
{
    mList->clear();
    const auto profiles = sharedProfiles();
    if (!profiles)
        return;
    QString last;
    bool any = false;
    for (int16_t i = 0; i < profiles->count(); ++i) {
        const RetentionFactorProfileRef profile = profiles->items(i);
        const QString group = sentenceCase(profile->NamePart);
        if (any && group == last)
            continue;
        auto *item = new QListWidgetItem(group, mList);
        item->setData(Qt::UserRole, profile->id());
        last = group;
        any = true;
    }
}

QString RFGroups::Text() const
{
    // The current entry is the selection (a click makes an entry current
    // before it shows as selected).
    const QListWidgetItem *item = mList->currentItem();
    return item ? item->text() : QString();
}

void RFGroups::setText(const QString &text)
{
    const QString wanted = text.toUpper();
    for (int i = 0; i < mList->count(); ++i) {
        if (mList->item(i)->text().toUpper() == wanted) {
            mList->setCurrentRow(i);
            return;
        }
    }
    mList->clearSelection();
    mList->setCurrentRow(-1);
}

void RFGroups::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}


RFProcess::RFProcess(QWidget *parent) : QWidget(parent), mList(fillingList(this, "ProcessList"))
{
    setObjectName(QStringLiteral("ProcessLB"));
    connect(mList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!mBusy && row >= 0)
            emit Click();
    });
}

void RFProcess::setRFGroup(const QString &group)
{
    mBusy = true;
    mList->clear();
    if (const auto profiles = sharedProfiles()) {
        for (int16_t i = 0; i < profiles->count(); ++i) {
            const RetentionFactorProfileRef profile = profiles->items(i);
            if (profile->NamePart.compare(group, Qt::CaseInsensitive) != 0)
                continue;
            auto *item = new QListWidgetItem(sentenceCase(profile->ProcessPart), mList);
            item->setData(Qt::UserRole, profile->id());
        }
    }
    auto *none = new QListWidgetItem(QStringLiteral("No Retention Factor"), mList);
    none->setData(Qt::UserRole, -1);
    mList->clearSelection();
    mList->setCurrentRow(-1);
    mBusy = false;
}

int32_t RFProcess::RetentionFactorID() const
{
    const QListWidgetItem *item = mList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void RFProcess::setRetentionFactorID(int32_t id)
{
    mBusy = true;
    int found = -1;
    for (int i = 0; i < mList->count() && found < 0; ++i)
        if (mList->item(i)->data(Qt::UserRole).toInt() == id)
            found = i;
    if (found < 0)
        mList->clearSelection();
    mList->setCurrentRow(found);
    mBusy = false;
}

void RFProcess::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

