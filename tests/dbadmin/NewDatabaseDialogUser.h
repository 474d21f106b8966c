// A scripted file chooser for the new-database dialogs and a user who answers
// the New Database dialog whenever it is shown; the start window's and the main
// window's tests use them too.
#pragma once

#include "dbadmin/GetDBDlg.h"
#include "dbadmin/lists/widgets/cxObjectsListBox.h"
#include "tests/common/PrintQString.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace NewDatabaseTest {

// The chooser's calls and its answers in turn ("" once they run out).
class ScriptedChooser {
public:
    explicit ScriptedChooser(QStringList answers = {}) : answers_(std::move(answers))
    {
        previous_ = GetDBDlg::SetFileChooser([this](const GetDBDlg::FileRequest &request, QWidget *) {
            calls.push_back(request);
            return answers_.isEmpty() ? QString() : answers_.takeFirst();
        });
    }
    ~ScriptedChooser() { GetDBDlg::SetFileChooser(previous_); }
    void Answer(QStringList answers) { answers_ = std::move(answers); }
    std::vector<GetDBDlg::FileRequest> calls;

private:
    QStringList answers_;
    GetDBDlg::FileChooser previous_;
};

// What the user saw of one New Database dialog.
struct SeenDialog {
    QString title;
    QString caption;
    QStringList items;
    QString description;
    bool okEnabled = false;
};

// The user at the New Database dialog: each time one is shown, looks at it and
// acts (by default: clicks the template named and presses OK; an empty name
// presses Cancel).
class DialogUser {
public:
    using Act = std::function<void(GetDBDlg &)>;
    DialogUser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(5);
    }
    static QListWidget *List(GetDBDlg &dialog) { return dialog.DBTemplates()->List(); }
    static void ClickItem(GetDBDlg &dialog, const QString &name)
    {
        QListWidget *list = List(dialog);
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // Clicks the template and presses OK.
    void Choose(const QString &name)
    {
        act = [name](GetDBDlg &dialog) {
            ClickItem(dialog, name);
            QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
        };
    }
    void Cancel()
    {
        act = [](GetDBDlg &dialog) { QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton); };
    }
    Act act;
    std::vector<SeenDialog> seen;

private:
    void look()
    {
        auto *dialog = qobject_cast<GetDBDlg *>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("seen").toBool())
            return;
        dialog->setProperty("seen", true);
        SeenDialog view;
        view.title = dialog->windowTitle();
        view.caption = dialog->LBCaption()->text();
        for (int i = 0; i < List(*dialog)->count(); ++i)
            view.items << List(*dialog)->item(i)->text();
        view.description = dialog->DBDescription()->toPlainText();
        view.okEnabled = dialog->OKCmd()->isEnabled();
        seen.push_back(view);
        if (act)
            act(*dialog);
        else
            QTest::mouseClick(dialog->CancelCmd(), Qt::LeftButton);
    }
    QTimer timer_;
};

} // namespace NewDatabaseTest
