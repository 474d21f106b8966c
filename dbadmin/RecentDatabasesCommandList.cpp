// The recent-database links. The list is read once, when the control is made;
// an entry is shown whether or not its file still exists, so that a database on a
// slow or absent drive does not hold up the start window. The links take their
// texts "|"-separated, so a "|" inside a name is shown as a look-alike sign; the
// path itself is kept whole for the click.
#include "dbadmin/RecentDatabasesCommandList.h"

#include "common/CommandLine.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "ui/controls/CommandLinkList.h"

#include <QResizeEvent>

namespace {

constexpr int kSlots = 20;
constexpr int kMostShown = 5;
constexpr int kFolderLength = 50;
// The links without arrows, as the start window shows its recent databases.
constexpr int32_t kLinkStyleWithoutArrow = 1;

// A "|" would split one entry into two links: the divides sign looks the same.
QString asOneItem(QString text)
{
    return text.replace(QLatin1Char('|'), QChar(0x2223));
}

} // namespace

RecentDatabasesCommandList::RecentDatabasesCommandList(QWidget *parent) : QWidget(parent)
{
    links_ = new CommandLinkList(this);
    links_->setObjectName(QStringLiteral("CommandLinks"));
    PropertyBag design;
    design.WriteProperty(QStringLiteral("Style"), kLinkStyleWithoutArrow, int32_t(0));
    links_->LoadProperties(design);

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
        mainTexts.append(asOneItem(mainText));
        secondLines.append(asOneItem(secondLine));
    }
    links_->SetMainInstructions(mainTexts.join(QLatin1Char('|')));
    links_->SetSecondaryInstructions(secondLines.join(QLatin1Char('|')));
    // Without entries the list's own placeholder link would show.
    links_->setVisible(!paths_.isEmpty());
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

void RecentDatabasesCommandList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The list sets its own height; it takes the width.
    links_->setGeometry(0, 0, width(), links_->height());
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
