// The recently opened databases as command links, read from the recent list of
// the settings section "RecentDatabases" when the control is made: entries 1 to
// 20 in order, trimmed, blanks skipped, at most five. No file is tested.
#pragma once

#include <QStringList>
#include <QWidget>

class CommandLinkList;

class RecentDatabasesCommandList : public QWidget {
    Q_OBJECT

public:
    explicit RecentDatabasesCommandList(QWidget *parent = nullptr);

    // True when the links' main text is not empty.
    bool IsRecentDatabases() const;
    // The full path of the entry (0-based); "" outside the list.
    QString DatabasePath(int index) const;
    void HideButtons();
    Q_INVOKABLE void DisableUI();
    // The links (tests drive them like a user).
    CommandLinkList *Links() const;

    // The entries' main texts and second lines: a server path shows its catalog and
    // "Server: <server>", a web address the text after its last "/" and the address,
    // a file its base name and its folder shortened to 50 characters.
    static void DescribeEntry(const QString &path, QString &mainText, QString &secondLine);

signals:
    void Click(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList paths_;
    CommandLinkList *links_;
};
