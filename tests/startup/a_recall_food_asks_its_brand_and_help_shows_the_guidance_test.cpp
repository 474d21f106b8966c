// A recall interview's food probes and guidance as an interviewer meets them:
// the study database selects, beside the shipped sample foods, a data source
// whose white bread asks for its brand. In the detail pass the interviewer
// picks that bread in the Food column and presses Enter, and the Find Brand
// dialog asks which brand it was; its answer goes into the row's note. Help >
// Interview Guidance opens the guidance folder's first page.
#include "RecallInterviewSupport.h"

#include "tests/datasources/DataSourceTestSupport.h"
#include "ui/controls/Web.h"

#include <QAction>
#include <QPlainTextEdit>

namespace a_recall_food_asks_its_brand {
namespace {

using namespace StartupTest;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kInterviewFoods = 1101;
constexpr int32_t kBrandQuestion = 512;
const QString kBread = QStringLiteral("Bread,white,sliced");

class RecallProbesAndGuidance : public RecallInterviewSandbox {
protected:
    void SetUp() override
    {
        RecallInterviewSandbox::SetUp();
        if (HasFatalFailure())
            return;
        // The study's own data source: white bread, whose brand is asked.
        DataSourceTest::Builder foods(kInterviewFoods, QStringLiteral("Interview foods"));
        foods.Revision(1);
        foods.Add(kBread, 1).Value(0, 100.0f).questions = kBrandQuestion;
        ASSERT_FALSE(foods.WriteTo(HomeFolder(), QStringLiteral("Interview foods.CXS"))
                         .isEmpty());
        auto session = std::make_shared<DBClass>();
        session->OpenDB2(RecallPath());
        ASSERT_FALSE(session->iserror());
        session->ExecuteSQL(QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) "
                                           "VALUES (%1, 'Interview foods', True)")
                                .arg(kInterviewFoods));
        session->CloseDB();
        // The guidance pages where an installation keeps them, beside the program.
        const QString guidance = ProgramFolder() + QStringLiteral("/ze2007");
        QDir().mkpath(guidance);
        QFile page(guidance + QStringLiteral("/default.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h2>Recall guidance</h2><p>Ask each question as it is written.</p></body></html>");
    }
};

TEST_F(RecallProbesAndGuidance, TheBreadsBrandIsAskedAndTheGuidanceOpensOnItsFirstPage)
{
    WalkToTheDetailPassFood(QStringLiteral("bread"));
    if (HasFatalFailure())
        return;
    // "bread,white," offers the one kind there is.
    NarrowTheSearchTo(QStringLiteral("bread,white,"), QStringLiteral("sliced"), kBread, QStringLiteral("1101:1"));
    if (HasFatalFailure())
        return;

    // Enter on the food asks its brand first; the brand not being one the
    // brands file knows, the verbatim question follows under the brand's tag.
    QStringList asked;
    QString brandPrompt;
    QString verbatimPrompt;
    ModalAnswers answers([&](QWidget *w) {
        asked << w->windowTitle();
        if (w->objectName() == QLatin1String("FindBrandsDlg2")) {
            brandPrompt = w->findChild<QLabel *>(QStringLiteral("Prompt"))->text();
            w->findChild<QLineEdit *>(QStringLiteral("Filter"))->setText(QStringLiteral("Tip Top"));
            w->findChild<QPushButton *>(QStringLiteral("OKCmd"))->click();
        } else if (w->objectName() == QLatin1String("VerbatimResponseFrm")) {
            verbatimPrompt = w->findChild<QLabel *>(QStringLiteral("Prompt"))->text();
            w->findChild<QPlainTextEdit *>(QStringLiteral("VerbatimResponse"))->setPlainText(QStringLiteral("toasted"));
            w->findChild<QPushButton *>(QStringLiteral("OKCmd"))->click();
        } else {
            w->close();
        }
    });
    Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Core().FoodName(2) == kBread; }, 3000)) << Trace("after the brand");
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Find Brand"), QStringLiteral("Verbatim Reponse")}));
    EXPECT_EQ(brandPrompt, QStringLiteral("Which brand is it?"));
    EXPECT_EQ(verbatimPrompt, QStringLiteral("Is there anything else you can tell me about the bread?"));
    EXPECT_EQ(Core().FoodNote(2), QStringLiteral("BRAND:Tip Top; toasted;"));

    // The interview toolbar's Tools button drops the Help menu; its Interview
    // Guidance opens the folder's first page.
    MainWin *main = LoadedMainWin();
    QAction *guidance = nullptr;
    for (QAction *a : main->findChildren<QAction *>())
        if (a->objectName() == QLatin1String("InterviewGuidanceCmd"))
            guidance = a;
    ASSERT_NE(guidance, nullptr);
    main->RefreshCommandState();
    ASSERT_TRUE(guidance->isVisible());
    guidance->trigger();
    QWidget *help = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("QuickCodeWizard2") && w->isVisible())
                    help = w;
            return help != nullptr;
        },
        3000));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    Web *page = help->findChild<Web *>(QStringLiteral("Web"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->IsFetching(); }, 20000));
    EXPECT_EQ(page->ShownText(), QStringLiteral("Recall guidance\nAsk each question as it is written."));
}

// A study of its own: one recall interview a program run.
class RecallUnknownBrand : public RecallProbesAndGuidance {};

TEST_F(RecallUnknownBrand, ABrandLeftEmptyIsFiledAsNotKnown)
{
    WalkToTheDetailPassFood(QStringLiteral("bread"));
    if (HasFatalFailure())
        return;
    NarrowTheSearchTo(QStringLiteral("bread,white,"), QStringLiteral("sliced"), kBread, QStringLiteral("1101:1"));
    if (HasFatalFailure())
        return;

    // The interviewee does not know the brand: OK on the empty box.
    QStringList asked;
    bool okEnabled = false;
    ModalAnswers answers([&](QWidget *w) {
        asked << w->windowTitle();
        if (w->objectName() == QLatin1String("FindBrandsDlg2")) {
            auto *ok = w->findChild<QPushButton *>(QStringLiteral("OKCmd"));
            okEnabled = ok->isEnabled();
            if (okEnabled)
                ok->click();
            else
                w->close(); // no answer can be given: the question is left
        } else if (w->objectName() == QLatin1String("VerbatimResponseFrm")) {
            w->findChild<QPushButton *>(QStringLiteral("OKCmd"))->click();
        } else {
            w->close();
        }
    });
    Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Core().FoodName(2) == kBread; }, 3000)) << Trace("after the brand");
    EXPECT_TRUE(okEnabled);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), QStringLiteral("Find Brand"));
    EXPECT_TRUE(Core().FoodNote(2).startsWith(QStringLiteral("BRAND:DK;"))) << Core().FoodNote(2).toStdString();
}

} // namespace
} // namespace a_recall_food_asks_its_brand
