// The program's save dialog, typed into as a user types: a name without an
// extension is saved with the chosen filter's, as the dialog's own proposal
// has it ("Pear label" in "PDF Files" is "Pear label.pdf", spelt as the caller
// spells its own files' extension); a name with one of its own keeps it, and a
// filter of any file adds only the caller's. The replace question
// names the file with its extension, and only that file.
#include "CommonTestSupport.h"
#include "FileDialogTyping.h"
#include "PrintQString.h"

#include "common/FileFilters.h"
#include "common/MessageBoxes.h"
#include "common/widgets/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using CommonTest::Cancel;
using CommonTest::ModalScript;
using CommonTest::TypeName;

const QString kPdf = GlobalX::QtFileDialogFilter(QStringLiteral("PDF Files (*.pdf)|*.pdf"));

// The file the dialog gives for the name typed, the replace question's
// answers taken in turn and every box it showed noted.
QString Saved(const QString &folder, const QString &filter, int filterIndex, const QString &typed, bool prompt,
              std::vector<int> answers, QStringList &seen, const char *then = "", const char *defaultSuffix = "")
{
    const GlobalX::MessagePresenter previous = GlobalX::SetMessagePresenter([&](const GlobalX::ComposedMessage &box) {
        seen << CommonTest::FlatText(box.text);
        if (answers.empty())
            return GlobalX::Msg::ResultNo;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    std::deque<ModalScript::Step> steps = {TypeName(typed, seen)};
    if (QLatin1String(then) == QLatin1String("type"))
        steps.push_back(TypeName(typed, seen));
    else if (QLatin1String(then) == QLatin1String("cancel"))
        steps.push_back(Cancel(seen));
    ModalScript script(std::move(steps));
    GlobalX::FileDialogRequest request;
    request.title = QStringLiteral("Print to PDF File");
    request.folder = folder;
    request.filter = filter;
    request.filterIndex = filterIndex;
    request.proposedName = QStringLiteral("Milk and butter.pdf");
    request.save = true;
    request.overwritePrompt = prompt;
    request.defaultSuffix = QLatin1String(defaultSuffix);
    const QString path = GlobalX::RunFileDialog(request, nullptr).path;
    GlobalX::SetMessagePresenter(previous);
    EXPECT_EQ(script.Left(), 0u);
    return path;
}

TEST(ANameSavedWithoutAnExtension, TakesTheChosenFiltersUnlessItHasOneOfItsOwn)
{
    QTemporaryDir folder;
    // The dialog is typed into once it has listed its folder: one file to list.
    QFile earlier(folder.filePath(QStringLiteral("Milk and butter.pdf")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const QString webOrPdf = GlobalX::QtFileDialogFilter(
        QStringLiteral("Web page (*.htm)|*.htm|Adobe Acrobat (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf"));
    const struct {
        const char *typed;
        QString filter;
        int filterIndex;
        const char *defaultSuffix; // the caller's own
        const char *saved;
    } cases[] = {
        {"Pear label", kPdf, 0, "", "Pear label.pdf"},
        {"Pear label.PDF", kPdf, 0, "", "Pear label.PDF"},
        {"a.b.pdf", kPdf, 0, "", "a.b.pdf"},
        {"notes.txt", kPdf, 0, "", "notes.txt"},
        {"Mrs. Smith's pie", kPdf, 0, "", "Mrs. Smith's pie.pdf"},
        {"Milk 1.5", kPdf, 0, "", "Milk 1.5.pdf"},
        {"Pear label", webOrPdf, 0, "", "Pear label.htm"},
        {"Pear label", webOrPdf, 1, "", "Pear label.pdf"},
        {"Pear label", QStringLiteral("All Files (*)"), 0, "", "Pear label"},
        {"Lunch", GlobalX::QtFileDialogFilter(QStringLiteral("Cibolux Database (*.cxb)|*.cxb")), 0, "CXB", "Lunch.CXB"},
        {"Lunch", QStringLiteral("All Files (*)"), 0, "CXB", "Lunch.CXB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.filter.toStdString());
        QStringList seen;
        EXPECT_EQ(Saved(folder.path(), c.filter, c.filterIndex, QLatin1String(c.typed), true, {}, seen, "", c.defaultSuffix),
                  folder.filePath(QLatin1String(c.saved)));
        EXPECT_EQ(seen, QStringList{QStringLiteral("dialog")}) << "a new file is asked nothing";
    }
}

TEST(ANameSavedWithoutAnExtension, IsAskedAboutAsTheFileItWillBe)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Pear label.pdf"));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the first print");
    }
    const QString question = QDir::toNativeSeparators(pdf) + QStringLiteral(" already exists. Do you want to replace it?");

    QStringList seen;
    EXPECT_EQ(Saved(folder.path(), kPdf, 0, QStringLiteral("Pear label"), true, {GlobalX::Msg::ResultNo}, seen, "cancel"),
              QString());
    EXPECT_EQ(seen, (QStringList{"dialog", question, "dialog"})) << "No goes back to the dialog";
    seen.clear();
    EXPECT_EQ(Saved(folder.path(), kPdf, 0, QStringLiteral("Pear label"), true,
                    {GlobalX::Msg::ResultNo, GlobalX::Msg::ResultYes}, seen, "type"),
              pdf);
    EXPECT_EQ(seen, (QStringList{"dialog", question, "dialog", question}));
    seen.clear();
    EXPECT_EQ(Saved(folder.path(), kPdf, 0, QStringLiteral("Pear label"), false, {}, seen), pdf)
        << "a caller that decides about existing files is asked nothing";
    EXPECT_EQ(seen, QStringList{QStringLiteral("dialog")});

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the first print")) << "the dialog itself writes nothing";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Pear label"))));
}

} // namespace
