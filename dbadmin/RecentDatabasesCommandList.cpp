// The recent-database links, read from the recent list the main window keeps
// ("File01" onwards) once, when the control is made;
// an entry is shown whether or not its file still exists, so that a database on a
// slow or absent drive does not hold up the start window. The links take their
// texts "|"-separated, so a "|" inside a name is shown as a look-alike sign; the
// path itself is kept whole for the click.
#include "dbadmin/RecentDatabasesCommandList.h"

#include "common/FileListClass.h"
#include "dbadmin/rules/RecentDatabaseTexts.h"
#include "ui/controls/CommandLinkList.h"

#include <QResizeEvent>

namespace {

constexpr int kSlots = 20;
constexpr int kMostShown = 5;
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

    FileListClass recent;
    recent.setSection(QStringLiteral("RecentDatabases"));
    const QStringList entries = recent.FileNames(kSlots);
    for (const QString &entry : entries) {
        const QString path = entry.trimmed();
        if (!path.isEmpty() && paths_.size() < kMostShown)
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
    // Without a main text the list's own placeholder link would show.
    links_->setVisible(IsRecentDatabases());
    connect(links_, &CommandLinkList::Click, this, &RecentDatabasesCommandList::Click);
}

bool RecentDatabasesCommandList::IsRecentDatabases() const
{
    return !links_->MainInstructions().isEmpty();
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
    links_->setGeometry(0, 0, width(), height());
}

void RecentDatabasesCommandList::DescribeEntry(const QString &path, QString &mainText, QString &secondLine)
{
    RecentDatabaseTexts::LinkTexts(path, mainText, secondLine);
}
