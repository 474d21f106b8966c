// The program's file dialog, typed into as a user types: a save whose caller
// asks for the replace question asks it for an existing file, No leaves the
// dialog open for another name and Yes takes the file; a caller that decides
// about existing files itself is asked nothing, and a new name is never asked about.
#include "CommonTestSupport.h"
#include "FileDialogTyping.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using CommonTest::Cancel;
using CommonTest::ModalScript;
using CommonTest::TypeName;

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
