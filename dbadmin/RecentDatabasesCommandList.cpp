// The recent-database links. The list is read once, when the control is made;
// an entry is shown whether or not its file still exists, so that a database on a
// slow or absent drive does not hold up the start window.
#include "dbadmin/RecentDatabasesCommandList.h"

#include "common/CommandLine.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "ui/controls/CommandLinkList.h"

#include <QVBoxLayout>

namespace {

constexpr int kSlots = 20;
constexpr int kMostShown = 5;
constexpr int kFolderLength = 50;

} // namespace

RecentDatabasesCommandList::RecentDatabasesCommandList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    links_ = new CommandLinkList(this);
    links_->setObjectName(QStringLiteral("CommandLinks"));
    layout->addWidget(links_);

    for (int slot = 1; slot <= kSlots && paths_.size() < kMostShown; ++slot) {
        const QString path = Win32API::ReadSetting(QStringLiteral("RecentDatabases"), QString::number(slot),
                                                   Variant(QString()), Win32API::SettingType::Text)
                                 .trimmed();
        if (!path.isEmpty())
            paths_.append(path);
    }

    QStringList mainTexts;
    QStringList secondLines;
    for (const QString &path : paths_) {
        QString mainText;
        QString secondLine;
        DescribeEntry(path, mainText, secondLine);
        mainTexts.append(mainText);
        secondLines.append(secondLine);
    }
    links_->SetLinks(mainTexts, secondLines);
    connect(links_, &CommandLinkList::Click, this, &RecentDatabasesCommandList::Click);
}

bool RecentDatabasesCommandList::IsRecentDatabases() const
{
    return !paths_.isEmpty();
}

QString RecentDatabasesCommandList::DatabasePath(int index) const
{
    return index >= 0 && index < paths_.size() ? paths_.at(index) : QString();
}

void RecentDatabasesCommandList::HideButtons()
{
    links_->HideButtons();
}

void RecentDatabasesCommandList::DisableUI()
{
    setEnabled(false);
    links_->DisableUI();
}

CommandLinkList *RecentDatabasesCommandList::Links() const
{
    return links_;
}

void RecentDatabasesCommandList::DescribeEntry(const QString &path, QString &mainText, QString &secondLine)
{
    if (GlobalX::IsServerPath(path)) {
        mainText = GlobalX::ServerPathCatalog(path);
        secondLine = QStringLiteral("Server: ") + GlobalX::ServerPathServer(path);
    } else if (MainModule::IsUrl(path)) {
        mainText = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // An address that ends in "/" has no name after it: show it whole.
        if (mainText.isEmpty())
            mainText = path;
        secondLine = path;
    } else {
        mainText = GlobalX::FileBaseName(path);
        if (mainText.isEmpty())
            mainText = path;
        secondLine = GlobalX::AbbreviatePath(GlobalX::FolderOfPath(path), kFolderLength);
    }
}
