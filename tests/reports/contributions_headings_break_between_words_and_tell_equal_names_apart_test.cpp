// The headings of the contributions tables as they print: a heading breaks
// between its words only, a word too long for its 1200-twip column is set
// smaller so that it stands whole, and two columns whose short names are the
// same (energy in kJ and in kcal) each add their unit. Read back from the PDF
// with pdftotext, as a reader copies it.
#include "FoodTablesFixture.h"

#include "reports/ReportFoodTables.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ReportTest {
namespace {

class ContributionsHeadings : public FoodTablesTest {
protected:
    // Nutrients 1 to n with the short names and units given, in that order.
    std::vector<int32_t> Nutrients(const std::vector<std::pair<QString, QString>> &shortNamesAndUnits)
    {
        NutrientDictionary dictionary = NewNutrientDictionary();
        std::vector<int32_t> list{0};
        int32_t id = 0;
        for (const auto &[shortName, units] : shortNamesAndUnits) {
            NutrientRef n = MakeDefinition(++id, shortName);
            n->ShortName = shortName;
            n->Units = units;
            n->IsEnabledForView = n->IsEnabledForDB = true;
            n->DecimalPlaces = 1;
            dictionary.Add(NutrientKey(id), n);
            list.push_back(id);
        }
        auto nutrients = std::make_shared<::Nutrients>();
        nutrients->LoadFrom(dictionary, {});
        editor_.nutrients = nutrients;
        return list;
    }
    // The page's text as pdftotext gives it.
    QString PrintedText()
    {
        surface().EndDoc();
        const QString pdf = folder_.filePath(QStringLiteral("report.pdf"));
        {
            QPdfWriter writer(pdf);
            EXPECT_TRUE(surface().PrintDoc(writer));
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir folder_;
};

TEST_F(ContributionsHeadings, BreakBetweenWordsAndAddTheUnitWhereTwoWouldReadTheSame)
{
    WriteRows({{.day = QStringLiteral("Day 1")},
               {.food = QStringLiteral("Milk"), .amount = QStringLiteral("1 cup")},
               {.day = QStringLiteral("Day 2")},
               {.food = QStringLiteral("Egg"), .amount = QStringLiteral("1")}});
    GiveComposition(2, 5);
    GiveComposition(4, 5);
    const std::vector<int32_t> list =
        Nutrients({{QStringLiteral("EnergyNoDF"), QStringLiteral("kJ")},
                   {QStringLiteral("Phosphorus"), QStringLiteral("mg")},
                   {QStringLiteral("Manganese"), QStringLiteral("mg")},
                   {QStringLiteral("EnergyNoDF"), QStringLiteral("kcal")},
                   {QStringLiteral("Vitamin B12"), QStringLiteral("ug")}});
    int16_t last = -1;
    PrintContributionsTable(core_, surface(), 0, last, list);
    ASSERT_EQ(last, 4);
    const QString text = PrintedText();
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    for (const char *word : {"Phosphorus", "Manganese", "Vitamin", "B12", "(kJ)", "(kcal)"})
        EXPECT_TRUE(words.contains(QLatin1String(word))) << word << " in:\n" << text.toStdString();
    EXPECT_EQ(words.count(QStringLiteral("EnergyNoDF")), 2) << "each whole, once a column:\n" << text.toStdString();
    for (const char *piece : {"Phosphoru", "Manganes", "EnergyNoD"})
        EXPECT_FALSE(words.contains(QLatin1String(piece))) << "a word cut: " << piece;
}

} // namespace
} // namespace ReportTest
