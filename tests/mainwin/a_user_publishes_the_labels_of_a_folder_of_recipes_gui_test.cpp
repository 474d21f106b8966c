// A user's way through label publishing on a fresh copy of the standard
// template with the shipped sample foods: two recipes of sample foods saved in
// the Recipes folder; Tools > Publish Labelling Information with that folder
// ticked and Next to the finished step with the default destination, which
// then opens as a SQLite file holding one label row a recipe in name order and
// their panel lines numbered from 1; the program database holds the same rows;
// and Show Changes Since Last Published lists both recipes as unchanged.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"
#include "TextFitCheck.h"

#include "common/ShellServices.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "labelpublishing/widgets/LabelPublishingPages.h"
#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"
#include "ui/support/widgets/Wizard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace a_user_publishes_the_labels_of_a_folder_of_recipes_gui_test {
namespace {

using namespace MainWinDocumentTest;

// Each record becomes one string, its values joined with "|" in the order of `fields`: DocID 7 and
// SeqNo 2 come back as "7|2". An empty recordset gives an empty list. The numbering check below
// splits on the same character.
QStringList rows(MyDatabase &db, const QString &sql, const QStringList &fields)
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, 4);
    while (!rs->EOF_()) {
        QStringList parts;
        for (const QString &f : fields)
            parts << rs->Fields()->Item(Variant(f))->value().ToString();
        out << parts.join(QLatin1Char('|'));
        rs->MoveNext();
    }
    rs->CloseRS();
    return out;
}

// The desktop launcher and the wizard pages are set outside the window, so they are put in place
// before the base SetUp and taken back after the base TearDown, once the window's own teardown has
// run.
class PublishingLabels : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        InstallLabelPublishingPages();
        Win32API::DesktopLauncher launcher;
        // Records the path instead of opening anything on the desktop, and returns true as a
        // launch that worked. It captures the fixture, so it must not stay installed after the
        // test; TearDown puts the former launcher back.
        launcher.openUrl = [this](const QUrl &url) {
            opened_ << url.toLocalFile();
            return true;
        };
        previousDesktop_ = Win32API::SetDesktopLauncher(launcher);
        ShippedSampleWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        Win32API::SetDesktopLauncher(previousDesktop_);
        Wizard::RegisterPage(QStringLiteral("PublishLabellingInfoWizard"), {});
        Wizard::RegisterPage(QStringLiteral("PublishXMLDocumentsWizard"), {});
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // Leaves one saved recipe with a single food in row 1. The name is typed into the document and
    // also given as the answer for the save.
    void SaveRecipe(const QString &name, const QString &typed, const QString &food, const QString &grams)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        // Selecting everything first makes the typed name replace what the box holds rather than
        // add to it.
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddSampleFood(Grid(), 1, typed, food, grams);
        // The answer has to be in place before Save is called, since nobody is there to give one
        // during the call.
        saveAs_.cancel = false;
        saveAs_.name = name;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
    }
    // Runs the command; the page is driven once the wizard shows.
    void WithWizard(const std::function<void(Wizard &, PublishLabellingInfoWizard &)> &drive)
    {
        // The command does not return while the modal wizard is open, so the timer has to be
        // started before the trigger. Its ticks then run inside the wizard's own event loop and
        // drive it from there.
        bool driven = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *frame = qobject_cast<Wizard *>(QApplication::activeModalWidget());
            // Until a Wizard is the active modal widget the cast gives null and the next tick, 20
            // ms later, looks again. The flag keeps the drive from running twice.
            if (!frame || driven)
                return;
            driven = true;
            watch.stop();
            auto *page = qobject_cast<PublishLabellingInfoWizard *>(frame->Page());
            if (page)
                drive(*frame, *page);
            // Reached also when the page is of another type, so that the wizard is closed and the
            // trigger can return. A drive that has closed the wizard itself leaves it hidden, and
            // Cancel is not pressed.
            if (frame->isVisible())
                QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("CancelCmd")), Qt::LeftButton);
        });
        watch.start();
        QAction *command = Command(QStringLiteral("PublishLabelInfoCmd"));
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        EXPECT_TRUE(driven);
    }

    QStringList opened_;
    Win32API::DesktopLauncher previousDesktop_;
};

TEST_F(PublishingLabels, TheRecipesOfTheTickedFolderArePublishedAndThenReportedUnchanged)
{
    // Saved in the opposite of name order, so that the order checked at the end cannot come from
    // the order of saving.
    SaveRecipe(QStringLiteral("Milk drink"), QStringLiteral("milk"),
               QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"), QStringLiteral("250"));
    SaveRecipe(QStringLiteral("Buttered toast topping"), QStringLiteral("butter"), QStringLiteral("Butter,salted"),
               QStringLiteral("20"));

    QString finished, destination;
    std::vector<TextFit::Finding> cut;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    WithWizard([&](Wizard &frame, PublishLabellingInfoWizard &page) {
        // The folder is found by its text, so the test does not depend on where the list places
        // it.
        cxObjectsSelListBox *folders = page.FoldersToPublish();
        for (int16_t row = 0; row < folders->ListCount(); ++row)
            if (folders->List(row) == QStringLiteral("Recipes"))
                folders->setSelected(row, true);
        destination = page.DestFileName()->text();
        auto *next = frame.findChild<QPushButton *>(QStringLiteral("NextCmd"));
        // Every step's texts fit their places as the user sees them.
        for (int i = 0; i < 4; ++i) {
            const std::vector<TextFit::Finding> found = TextFit::CaptionsThatDoNotFit(&frame, QStringLiteral("Wizard"));
            cut.insert(cut.end(), found.begin(), found.end());
            QTest::mouseClick(next, Qt::LeftButton);
        }
        const std::vector<TextFit::Finding> found = TextFit::CaptionsThatDoNotFit(&frame, QStringLiteral("Wizard"));
        cut.insert(cut.end(), found.begin(), found.end());
        finished = page.FinishedText()->text();
        QTest::mouseClick(next, Qt::LeftButton); // "&Close"
    });
    EXPECT_EQ(finished, "Finished publishing data.");
    EXPECT_TRUE(cut.empty()) << TextFit::Describe(cut).toStdString();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(destination, QFileInfo(path_).absolutePath() + QStringLiteral("/Default labels.MDB"));
    // The name ends in ".MDB", so the kind is taken from the file itself. This is an ASSERT
    // because the queries below need a file that opens.
    ASSERT_EQ(DAODBEngine::KindOfFile(destination), DAODBEngine::FileKind::Sqlite);

    auto published = DAODBEngine::OpenDatabase(destination, false, true);
    const QStringList names = rows(*published, QStringLiteral("SELECT LabelName FROM cx_labels"), {QStringLiteral("LabelName")});
    EXPECT_EQ(names.size(), 2);
    const QStringList lines = rows(*published, QStringLiteral("SELECT DocID, SeqNo FROM cx_labelnutrients ORDER BY DocID, SeqNo"),
                                   {QStringLiteral("DocID"), QStringLiteral("SeqNo")});
    ASSERT_FALSE(lines.isEmpty());
    // Each recipe's panel lines are numbered 1, 2, ... in order.
    QMap<QString, int> last;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // A document not met before has the value 0, so its first line must be 1, the next 2.
        // Numbers 1, 3 would fail, as 3 is compared with 2. This relies on the query's sorting by
        // DocID and SeqNo.
        EXPECT_EQ(parts[1].toInt(), last.value(parts[0]) + 1) << line.toStdString();
        last[parts[0]] = parts[1].toInt();
    }
    // Two keys mean that both recipes have at least one panel line.
    EXPECT_EQ(last.size(), 2);
    auto program = window_->DB()->DBClass()->DB();
    EXPECT_EQ(rows(*program, QStringLiteral("SELECT LabelName FROM cx_labels"), {QStringLiteral("LabelName")}), names);
    EXPECT_EQ(rows(*program, QStringLiteral("SELECT DocID, SeqNo FROM cx_labelnutrients ORDER BY DocID, SeqNo"),
                   {QStringLiteral("DocID"), QStringLiteral("SeqNo")}),
              lines);
    // One row a recipe, in name order.
    const QStringList order = rows(*published, QStringLiteral("SELECT DocID FROM cx_labels"), {QStringLiteral("DocID")});
    published->CloseDB();
    QStringList byName;
    for (const QString &id : order)
        byName << window_->DB()->DBClass()->DocName(id.toInt());
    // The DocID query has no ORDER BY, so this checks the order in which the published file itself
    // returns its rows.
    EXPECT_EQ(byName, (QStringList{"Buttered toast topping", "Milk drink"}));

    QString reportPath;
    // No step is taken this time: the report is asked for on the page as it opens, and WithWizard
    // cancels the wizard afterwards. The path is copied out while the page still exists.
    WithWizard([&](Wizard &, PublishLabellingInfoWizard &page) {
        QTest::mouseClick(page.CommandShowChanges(), Qt::LeftButton);
        reportPath = page.ChangesReportPath();
    });
    EXPECT_EQ(opened_, QStringList{reportPath});
    QFile report(reportPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    const qsizetype unchanged = text.indexOf(QStringLiteral("UNCHANGED DOCUMENTS"));
    // A missing heading gives -1, and mid(-1) would search the whole report, so the test stops
    // here. From the heading on, a recipe listed only in an earlier section does not count.
    ASSERT_GE(unchanged, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(unchanged).contains(QStringLiteral("Milk drink (Recipes):"))) << text.toStdString();
    EXPECT_TRUE(text.mid(unchanged).contains(QStringLiteral("Buttered toast topping (Recipes):"))) << text.toStdString();
}

} // namespace
} // namespace a_user_publishes_the_labels_of_a_folder_of_recipes_gui_test
