// What the database file and sending tests script: the window's file dialog
// (each show recorded, each answer taken in turn), the message boxes (answers in
// turn, then each box's default), a fixed clock, and the window on "Foods.CXB".
#pragma once

#include "ShippedDatabaseWindow.h"

#include "mainwin/CommonDialog.h"
#include "mainwin/MainWinClock.h"

#include <QDir>
#include <deque>
#include <vector>

namespace DatabaseFileScripts {

// One show of the window's file dialog, as the command set it up.
struct DialogShow {
    bool save = false;
    QString title;
    QString filter;
    int filterIndex = 0;
    int32_t flags = 0;
    QString initDir;
    QString proposed;
};

// Answers: a path, "" to cancel, or kAccept for the proposed name.
inline const QString kAccept = QStringLiteral("<accept>");

class ScriptedDialog {
public:
    ScriptedDialog()
    {
        previous_ = CommonDialog::SetRunner([this](CommonDialog &d, bool save, QWidget *) {
            shows.push_back({save, d.DialogTitle, d.Filter, d.FilterIndex, d.Flags, d.InitDir, d.FileName});
            if (readOnlyTicked)
                d.Flags |= CommonDialog::ReadOnlyChecked;
            if (answers.empty())
                return QString();
            const QString answer = answers.front();
            answers.pop_front();
            return answer == kAccept ? d.FileName : answer;
        });
    }
    ~ScriptedDialog() { CommonDialog::SetRunner(previous_); }
    std::deque<QString> answers;
    bool readOnlyTicked = false;
    std::vector<DialogShow> shows;

private:
    CommonDialog::Runner previous_;
};

class ScriptedBoxes {
public:
    ScriptedBoxes()
    {
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            if (answers.empty())
                return box.DefaultResult();
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~ScriptedBoxes() { GlobalX::SetMessagePresenter(previous_); }
    // The texts shown, their wrapping undone.
    QStringList Texts() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes)
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    std::deque<int> answers;
    std::vector<GlobalX::ComposedMessage> boxes;

private:
    GlobalX::MessagePresenter previous_;
};

class FixedClock {
public:
    explicit FixedClock(const QDateTime &now)
    {
        previous_ = MainWinClock::SetClock([now] { return now; });
    }
    ~FixedClock() { MainWinClock::SetClock(previous_); }

private:
    std::function<QDateTime()> previous_;
};

// The process's current folder, restored at the end of a test.
class CurrentFolder {
public:
    CurrentFolder() : saved_(QDir::currentPath()) {}
    ~CurrentFolder() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database copy: the program's databases are SQLite files, and opening one
// changes its header, so a copy is recognised by what it is, not byte for byte.
inline bool IsDatabaseFile(const QString &path)
{
    return FileBytes(path).startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The window on a copy of the shipped database named Foods.CXB.
class FoodsWindow : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override { Open(QStringLiteral("Foods.CXB")); }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
    }
    QString Folder() const { return folder_.Path(QString()).chopped(1); }
    QString OpenPath() const { return window_->DB()->DatabasePath(); }

    CurrentFolder currentFolder_;
    ScriptedDialog dialog_;
    ScriptedBoxes boxes_;
};

} // namespace DatabaseFileScripts
