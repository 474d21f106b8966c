// The README and the layout document name files, folders and menu paths that a
// reader will look for: every path in backquotes exists in the source tree or the
// build, and every menu path ("File > New > Recipe") is an item the user can
// reach in the live menus of the main window, as they show once opened. A name
// that is renamed in the code and not in the documents fails here.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReadmeSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>

namespace the_readme_names_only_files_and_menus_that_exist {
namespace {

using ReadmeSteps::Reach;
using ReadmeSteps::WithoutDots;

// Paths the documents name that lie outside the tree and the build: in the
// user's home, in an installed copy, or inside a file.
const QStringList kOutsidePaths = {
    QStringLiteral("share/cibolux"),
    QStringLiteral("Database Files/brands.cxp"),
    QStringLiteral("Data/"),
};

struct Mention {
    QString document;
    int line = 0;
    QString text;
    // The area whose entry of the layout's folder list the text stands in: a
    // subfolder there is named from its area ("widgets/" under "common/").
    QString area;
};

QString Where(const Mention &m) { return QStringLiteral("%1:%2: `%3`").arg(m.document).arg(m.line).arg(m.text); }

// Every text in backquotes in the two documents, with its line.
std::vector<Mention> QuotedTexts()
{
    std::vector<Mention> mentions;
    static const QRegularExpression quoted(QStringLiteral("`([^`\\n]+)`"));
    static const QRegularExpression areaEntry(QStringLiteral("^- `([a-z]+)/`"));
    for (const char *name : {"README.md", "LAYOUT.md"}) {
        QFile file(TestSupport::SourceDir() + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QString area;
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (const QRegularExpressionMatch entry = areaEntry.match(line); entry.hasMatch())
                area = entry.captured(1);
            else if (!line.startsWith(QLatin1Char(' ')))
                area.clear();
            auto matches = quoted.globalMatch(line);
            while (matches.hasNext())
                mentions.push_back({QLatin1String(name), i + 1, matches.next().captured(1).trimmed(), area});
        }
    }
    return mentions;
}

bool IsMenuPath(const QString &text) { return text.contains(QStringLiteral(" > ")); }

// A text that names a file or folder of the tree or the build: it holds a slash
// and is not a command line, a pattern or a path in the user's home.
bool IsTreePath(const QString &text)
{
    if (!text.contains(QLatin1Char('/')) || IsMenuPath(text))
        return false;
    static const QRegularExpression notAPath(QStringLiteral("^[~$/-]|[<>*…|=]|^bash |\\s-|://"));
    return !notAPath.match(text).hasMatch() && !kOutsidePaths.contains(text);
}

bool Exists(const QString &path)
{
    if (path.startsWith(QLatin1String("build/")))
        return QFileInfo::exists(TestSupport::BinaryDir() + path.mid(5));
    return QFileInfo::exists(TestSupport::SourceDir() + QLatin1Char('/') + path);
}

// The program's window with the build folder as its own, so that what it offers
// beside the program (the export, the help) is offered, and a recipe open, as
// the walk-throughs have one.
class TheReadme : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        bool cancel = false;
        window_->CreateNew(MainWinDocumentTest::kRecipe, cancel);
        ASSERT_FALSE(cancel);
    }
};

TEST_F(TheReadme, EveryPathItNamesExistsInTheTreeOrTheBuild)
{
    int checked = 0;
    for (const Mention &m : QuotedTexts()) {
        if (!IsTreePath(m.text))
            continue;
        ++checked;
        EXPECT_TRUE(Exists(m.text) || (!m.area.isEmpty() && Exists(m.area + QLatin1Char('/') + m.text)))
            << Where(m).toStdString();
    }
    EXPECT_GT(checked, 50) << "the documents name the tree's folders";
}

TEST_F(TheReadme, EveryMenuPathItGivesIsAnItemOfTheLiveMenus)
{
    QMenuBar *bar = window_->menuBar();
    ASSERT_NE(bar, nullptr);
    int checked = 0;
    for (const Mention &m : QuotedTexts()) {
        if (!IsMenuPath(m.text))
            continue;
        ++checked;
        QStringList steps;
        for (const QString &step : m.text.split(QStringLiteral(" > ")))
            steps << WithoutDots(step);
        EXPECT_NE(Reach(bar, steps), nullptr) << Where(m).toStdString();
    }
    EXPECT_GE(checked, 5) << "the first steps give their menu paths";
    for (QMenu *menu : window_->findChildren<QMenu *>())
        menu->hide();
}

TEST_F(TheReadme, AHiddenOrMissingItemIsNotReached)
{
    // The check itself: the command table holds "Create Word Template", which the
    // menus keep hidden, and no menu holds a made-up item.
    QMenuBar *bar = window_->menuBar();
    EXPECT_NE(Reach(bar, {QStringLiteral("File"), QStringLiteral("Print Preview")}), nullptr);
    EXPECT_EQ(Reach(bar, {QStringLiteral("Tools"), QStringLiteral("Publish to Microsoft Word"),
                          QStringLiteral("Create Word Template")}),
              nullptr);
    EXPECT_EQ(Reach(bar, {QStringLiteral("File"), QStringLiteral("Print Everything")}), nullptr);
    EXPECT_TRUE(IsTreePath(QStringLiteral("tools/run.sh")));
    EXPECT_FALSE(Exists(QStringLiteral("tools/walk.sh")));
    EXPECT_FALSE(IsTreePath(QStringLiteral("~/.local/share/x")));
}

} // namespace
} // namespace the_readme_names_only_files_and_menus_that_exist
