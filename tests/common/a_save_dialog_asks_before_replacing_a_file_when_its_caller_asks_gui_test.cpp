// The program's file dialog, typed into as a user types: a save whose caller
// asks for the replace question asks it for an existing file, No leaves the
// dialog open for another name and Yes takes the file; a caller that decides
// about existing files itself is asked nothing, and a new name is never asked about.
#include "CommonTestSupport.h"
#include "ModalScript.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using CommonTest::ModalScript;

// The dialog reads its folder in the background, and once it has, it selects
// the proposed file in its list: a user types after that, so the script waits
// for the folder.
bool FolderRead(QFileDialog *dialog)
{
    auto *files = dialog->findChild<QFileSystemModel *>();
    if (!files)
        return false;
    const QModelIndex folder = files->index(dialog->directory().absolutePath());
    return folder.isValid() && files->rowCount(folder) > 0;
}

// Presses Enter once the name box holds the name typed and the list selects no
// other file. A selection the dialog made after the typing (its proposed file,
// once the folder was read) would be what Enter takes: the name is typed again
// first, which clears it, as typing clears it for a user.
void EnterWhenTyped(QFileDialog *dialog, QLineEdit *box, const QString &name)
{
    bool otherSelected = false;
    if (auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"))) {
        for (const QModelIndex &row : list->selectionModel()->selectedRows())
            otherSelected = otherSelected || row.data().toString() != QFileInfo(name).fileName();
    }
    if (box->text() != name || otherSelected) {
        box->clear();
        box->setText(name);
        QTimer::singleShot(20, box, [dialog, box, name] { EnterWhenTyped(dialog, box, name); });
        return;
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// Types the name into the dialog's name box and presses Enter.
ModalScript::Step TypeName(const QString &name, QStringList &seen)
{
    return [name, &seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || !FolderRead(dialog))
            return false;
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!box)
            return false;
        seen << QStringLiteral("dialog");
        box->setText(name);
        ModalScript::Later([dialog, box, name] { EnterWhenTyped(dialog, box, name); });
        return true;
    };
}

ModalScript::Step Cancel(QStringList &seen)
{
    return [&seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        seen << QStringLiteral("dialog");
        ModalScript::Later([dialog] { dialog->reject(); });
        return true;
    };
}

TEST(ASaveDialog, AsksBeforeReplacingAFileOnlyWhenItsCallerAsks)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("Milk and butter.pdf"));
    const QString fresh = folder.filePath(QStringLiteral("Butter.pdf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the first print");
    }
    const QString question = existing + QStringLiteral(" already exists. Do you want to replace it?");
    const struct {
        const char *what;
        bool prompt;
        QString typed;
        std::vector<int> answers; // to the replace question, in turn
        const char *then;         // back in the dialog: "type" the name again, "cancel", or nothing
        QStringList seen;         // the dialog and the boxes, in turn
        QString chosen;
    } cases[] = {
        {"asked, No then Yes", true, existing, {GlobalX::Msg::ResultNo, GlobalX::Msg::ResultYes}, "type",
         {"dialog", question, "dialog", question}, existing},
        {"asked, No then Cancel", true, existing, {GlobalX::Msg::ResultNo}, "cancel", {"dialog", question, "dialog"},
         QString()},
        {"asked, a new name", true, fresh, {}, "", {"dialog"}, fresh},
        {"the caller decides", false, existing, {}, "", {"dialog"}, existing},
    };
    for (const auto &c : cases) {
        QStringList seen;
        std::vector<int> answers = c.answers;
        const GlobalX::MessagePresenter previous =
            GlobalX::SetMessagePresenter([&](const GlobalX::ComposedMessage &box) {
                seen << CommonTest::FlatText(box.text);
                EXPECT_EQ(box.title, QStringLiteral("Print to PDF File")) << c.what;
                EXPECT_EQ(box.Icon(), GlobalX::Msg::Exclamation) << c.what;
                EXPECT_TRUE(box.SecondIsDefault()) << c.what << ": No is the default";
                if (answers.empty())
                    return GlobalX::Msg::ResultNo;
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            });
        std::deque<ModalScript::Step> steps = {TypeName(c.typed, seen)};
        if (QLatin1String(c.then) == QLatin1String("type"))
            steps.push_back(TypeName(c.typed, seen));
        else if (QLatin1String(c.then) == QLatin1String("cancel"))
            steps.push_back(Cancel(seen));
        ModalScript script(std::move(steps));

        GlobalX::FileDialogRequest request;
        request.title = QStringLiteral("Print to PDF File");
        request.folder = folder.path();
        request.filter = QStringLiteral("PDF Files (*.pdf)");
        request.proposedName = QStringLiteral("Milk and butter.pdf");
        request.save = true;
        request.overwritePrompt = c.prompt;
        const GlobalX::FileDialogAnswer answer = GlobalX::RunFileDialog(request, nullptr);
        GlobalX::SetMessagePresenter(previous);

        EXPECT_EQ(answer.path, c.chosen) << c.what;
        EXPECT_EQ(seen, c.seen) << c.what << ": " << seen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(script.Left(), 0u) << c.what;
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("the first print")) << "the dialog itself writes nothing";
    }
}

} // namespace
