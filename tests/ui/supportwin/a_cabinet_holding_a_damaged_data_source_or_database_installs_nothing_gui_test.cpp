// A sound cabinet that carries a damaged component installs nothing of it: every
// data source is read whole and every database checked before anything is put
// in place, and the first damaged one is named with its cause, before the
// question and the save dialog. An empty data source, one cut inside its foods
// (whose header and indexes still read), a database with a page zeroed and a
// file that is no database are each refused beside a sound data source and a
// sound database, and the common data folder and the documents folder stay as
// they were.
#include "CabinetInstallerFixture.h"

#include "datasources/cxsdrv.h"

namespace a_cabinet_holding_a_damaged_data_source_or_database_installs_nothing {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultYes;

class DamagedComponent : public CabinetMachine {
protected:
    // A data source of many foods, each with measures, so that its records
    // stand well past what its header and indexes promise.
    static std::string LargeDataSource(int32_t id, const QString &name)
    {
        DataSourceTest::Builder builder(id, name);
        for (int i = 1; i <= 40; ++i) {
            builder.Add(QStringLiteral("Food number %1 with a name of some length").arg(i), i)
                .Value(0, 100.0f + float(i))
                .Value(3, 2.5f)
                .Measure(QStringLiteral("cup, chopped or diced"), 150.0f)
                .Measure(QStringLiteral("tablespoon, level"), 9.0f);
        }
        return builder.Bytes().toStdString();
    }
};

TEST_F(DamagedComponent, IsNamedWithItsCauseAndNothingOfTheCabinetIsInstalled)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const std::string menus = Database(QStringLiteral("Menus"));
    const std::string large = LargeDataSource(2005, QStringLiteral("Garden"));
    const std::string cutFoods = large.substr(0, large.size() - large.size() / 8);
    {
        // Aimed inside the foods: the header and the indexes still read, as
        // the data-source list reads them at start.
        const QString probe = Path(QStringLiteral("elsewhere/Garden.CXS"));
        ASSERT_TRUE(Write(probe, cutFoods));
        cxsdrv reader;
        EXPECT_NO_THROW(reader.Init(probe, false, false));
        EXPECT_EQ(reader.count(), 40);
    }

    struct Case {
        const char *what;
        CabinetMaker::Entry damaged;
        QString cause;
    };
    const Case cases[] = {
        {"an empty data source", {"Data\\Empty.CXS", "", 0}, QStringLiteral("Cannot read Empty: file is empty.")},
        {"a data source cut inside its foods", {"Data\\Garden.CXS", cutFoods, 0},
         QStringLiteral("Cannot read Garden: file has an invalid size.")},
        {"a database with a page zeroed", {"Databases\\Stock.CXB", Database(QStringLiteral("Stock"), true), 0},
         QStringLiteral("Cannot open database 'Stock.CXB'. It may not be a database that your application recognizes, "
                        "or the file may be corrupt.")},
        {"a file that is no database", {"Databases\\Stock.CXB", "a note, not a database", 0},
         QStringLiteral("Unrecognized database format 'Stock.CXB'.")},
    };
    ASSERT_TRUE(Write(Documents(QStringLiteral("Taken.CXB")), "the user's own database"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString cabinet = Cabinet(QStringLiteral("Parcel.cxc"), {{"Data\\a.CXS", alpha, 0},
                                                                        c.damaged,
                                                                        {"Databases\\Menus.CXB", menus, 0}});
        const QStringList everythingBefore = Tree(Path(QString()));
        Forget();
        boxAnswers = {ResultYes};
        saveAnswers = {Documents(QStringLiteral("Parcel.CXB"))};

        EXPECT_FALSE(CXCFileInstaller::InstallCabinetFile(cabinet, true));
        const QStringList texts = BoxTexts();
        ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('|')).toStdString();
        const QString name = QString::fromStdString(c.damaged.name).section(QLatin1Char('\\'), 1);
        EXPECT_EQ(texts[0], name + QStringLiteral(" in the cabinet ") + cabinet +
                                QStringLiteral(" is damaged. Nothing was installed. ") + c.cause);
        EXPECT_EQ(boxes[0].Icon(), GlobalX::Msg::Critical);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Install Cibolux Component"));
        EXPECT_EQ(texts[1], QStringLiteral("Components not installed")) << "and nothing installed to name";
        EXPECT_TRUE(saveRequests.empty()) << "no database is offered to save";
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(Tree(Path(QString())), everythingBefore) << "nothing installed, nothing left behind";
        EXPECT_EQ(Bytes(Documents(QStringLiteral("Taken.CXB"))), "the user's own database");
    }
}

} // namespace
} // namespace a_cabinet_holding_a_damaged_data_source_or_database_installs_nothing
