// The document's analysis: the host's live total when it offers one, else one
// calculation of the saved rows by a calculator made for it, kept until the
// document is opened again; serve weight and density from the stored values.
#include "document/DocumentClass.h"

#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "TestSupport.h"
#include "tests/common/CommonTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One calculator per NewDocCalc: it counts its own calculations, remembers what
// it was asked and answers with a chosen weight and error code.
class FakeCalculator : public DocumentCalculator {
public:
    FakeCalculator(float weight, int32_t code) : weight_(weight), code_(code) {}
    // A document's analysis is expected to come from CalcAmt alone; a result taken from here would
    // show up as unknown.
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return NV::Unknown; }
    void CalcAmt(Composition &c, const QString &, const QString &foodKey, const QString &Amount,
                 const QString &measure, float, const QString &, QString &, QString &, float &, int32_t &,
                 int32_t &errorcode, const std::shared_ptr<CxObject> &, bool IsBackground) override
    {
        ++calculations;
        // The arguments are joined into one text so that a single comparison covers them. A
        // background calculation would add a fourth part and fail the comparison with "0|100|%%".
        asked = foodKey + QLatin1Char('|') + Amount + QLatin1Char('|') + measure +
                (IsBackground ? QStringLiteral("|background") : QString());
        // The weight and nutrient 208 are filled in even when an error code is returned. Only so
        // can a test see that the document throws the values away instead of finding none.
        c.SetNutrient(0, weight_);
        c.SetNutrient(208, 1234);
        errorcode = code_;
    }
    int calculations = 0;
    QString asked;

private:
    float weight_;
    int32_t code_;
};

class FakeCalculation : public DocumentCalculation {
public:
    FakeCalculation(float weight, int32_t code) : weight_(weight), code_(code) {}
    std::shared_ptr<CxObject> NewDocCalc(DBClass &session) override
    {
        sessions << &session;
        // The calculators are kept here after the document has let go of them, so that their
        // counts can be read and no two of them can share an address.
        made.push_back(std::make_shared<FakeCalculator>(weight_, code_));
        return made.back();
    }
    std::vector<std::shared_ptr<FakeCalculator>> made;
    QList<DBClass *> sessions;

private:
    float weight_;
    int32_t code_;
};

// Stands where the document host control stands: offers a live total and
// stores pending edits when asked, as told.
struct Host {
    // Both connections capture this and have no receiver object that would end them, so a Host
    // must stay where it was built and the document must not emit once it is gone.
    explicit Host(DocumentClass &doc)
    {
        // The slots run directly inside the emit and write through references, so the document has
        // its answer as soon as the signal returns.
        QObject::connect(&doc, &DocumentClass::RequestAnalysis,
                         [this](DocumentClass &, std::shared_ptr<Composition> &analysis) {
                             ++analysisRequests;
                             // Without a live total the pointer is left untouched, which tells the
                             // document that the host offers none.
                             if (live)
                                 analysis = live;
                         });
        QObject::connect(&doc, &DocumentClass::RequestUpdate, [this](DocumentClass &, bool &updated) {
            ++updateRequests;
            if (storesEdits)
                updated = true;
        });
    }
    std::shared_ptr<Composition> live;
    bool storesEdits = false;
    int analysisRequests = 0;
    int updateRequests = 0;
};

class DocumentAnalysis : public ::testing::Test {
protected:
    void SetUp() override { MakeCurrentNutrients(CatalogueNutrients()); }
    // The calculation and the current nutrients are global, so both are cleared for the next test.
    void TearDown() override
    {
        SetDocumentCalculation(nullptr);
        MakeCurrentNutrients(nullptr);
    }
    std::shared_ptr<DBClass> session_ = std::make_shared<DBClass>();
};

// One document and what its analysis must hold. The serve and volume fields go into the store; the
// expected fields are read back from the composition.
struct StoreCase {
    const char *name;
    int32_t code; // what the calculator answers; -1: no calculator installed
    const char *serveType;
    float serveValue;
    float volumeG;
    float volumeML;
    int16_t expectedCode;
    float expectedServeWt;
    float expectedDensity;
    // Tells whether weight and nutrient 208 are the calculator's or unknown. Serve weight and
    // density are expected separately, because they can be known without them.
    bool valuesKnown;
};

// With a weight of 600 and 4 serves, the serve weight is 600 / 4 = 150, and 103 g in 100 ml give a
// density of 1.03. In weight mode the stored 250 is the serve weight itself. Density needs both
// volumes above zero; with either at 0 it is unknown.
TEST_F(DocumentAnalysis, ACalculationOfTheSavedRowsIsKeptWithServeWeightAndDensity)
{
    // After error code 30 the serve of 250 and the density remain, since they rest on stored
    // values alone. A serve weight by count needs the calculated weight and becomes unknown with
    // it.
    const StoreCase cases[] = {
        {"600 g in 4 serves", 0, "NumServes", 4, 103, 100, 0, 150, 1.03f, true},
        {"serve type in any case", 0, "numserves", 4, 0, 0, 0, 150, NV::Unknown, true},
        {"weight mode keeps the stored serve", 0, "Weight", 250, 103, 0, 0, 250, NV::Unknown, true},
        {"no serve count", 0, "NumServes", NV::Unknown, 100, 100, 0, NV::Unknown, 1, true},
        {"an error code leaves every value unknown", 30, "Weight", 250, 103, 100, 30, 250, 1.03f, false},
        {"unknown weight gives an unknown serve", 30, "NumServes", 4, 103, 100, 30, NV::Unknown, 1.03f, false},
        {"no calculator: unknown and code 1", -1, "NumServes", 4, 0, 0, 1, NV::Unknown, NV::Unknown, false},
    };
    for (const StoreCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto calculation = std::make_shared<FakeCalculation>(600, c.code);
        // A code below zero is not an answer of the calculator: it leaves the calculation
        // uninstalled, and the document then reports code 1 itself.
        SetDocumentCalculation(c.code < 0 ? nullptr : calculation);
        DocumentClass doc;
        doc.SetDB2(session_);
        // The values go straight into the store and not through setDataProperty, the call by which
        // the host test below makes a document modified.
        doc.Store().Set(QStringLiteral("ServeType"), Variant(QString::fromLatin1(c.serveType)));
        doc.Store().Set(QStringLiteral("ServeValue"), Variant(c.serveValue));
        doc.Store().Set(QStringLiteral("VolumeG"), Variant(c.volumeG));
        doc.Store().Set(QStringLiteral("VolumeML"), Variant(c.volumeML));

        // No case expects 77, so the variable shows whether Recalc wrote a code or left it alone.
        int16_t code = 77;
        doc.Recalc(code);
        EXPECT_EQ(code, c.expectedCode);
        EXPECT_EQ(doc.LastCalcError(), c.expectedCode);
        std::shared_ptr<Composition> first = doc.Analysis();
        ASSERT_TRUE(first);
        EXPECT_FLOAT_EQ(first->ServeWt(), c.expectedServeWt);
        EXPECT_FLOAT_EQ(first->Density(), c.expectedDensity);
        EXPECT_FLOAT_EQ(first->Weight(), c.valuesKnown ? 600 : NV::Unknown);
        EXPECT_FLOAT_EQ(first->Nutrient(208), c.valuesKnown ? 1234 : NV::Unknown);
        EXPECT_EQ(doc.IList(), first->IList());

        // Without a host nothing replaces the analysis: it is kept, and the
        // caller's code is left alone.
        code = 77;
        doc.Recalc(code);
        EXPECT_EQ(code, 77);
        EXPECT_EQ(doc.Analysis(), first);
        if (c.code >= 0) {
            ASSERT_EQ(calculation->made.size(), 1u);
            // Two Recalc calls and several Analysis calls have been made by now, yet one
            // calculation has served them all.
            EXPECT_EQ(calculation->made[0]->calculations, 1);
            EXPECT_EQ(calculation->made[0]->asked, QStringLiteral("0|100|%%"));
            EXPECT_EQ(calculation->sessions, QList<DBClass *>{session_.get()});
        }
    }
}

TEST_F(DocumentAnalysis, EveryCalculationTakesACalculatorOfItsOwn)
{
    auto calculation = std::make_shared<FakeCalculation>(600, 0);
    SetDocumentCalculation(calculation);
    DocumentClass first;
    DocumentClass second;
    first.SetDB2(session_);
    second.SetDB2(session_);
    first.Analysis();
    second.Analysis();
    // The results of both documents would look the same with one shared calculator, so the
    // calculators themselves are counted and compared.
    ASSERT_EQ(calculation->made.size(), 2u);
    EXPECT_NE(calculation->made[0], calculation->made[1]);
    EXPECT_EQ(calculation->made[0]->calculations, 1);
    EXPECT_EQ(calculation->made[1]->calculations, 1);
}

TEST_F(DocumentAnalysis, UnboundDocumentHasNoCalculatorToAsk)
{
    auto calculation = std::make_shared<FakeCalculation>(600, 0);
    SetDocumentCalculation(calculation);
    // No session is set, so the installed calculation is not asked for a calculator. The outcome
    // is the same as with none installed: code 1 and unknown values.
    DocumentClass doc;
    int16_t code = 0;
    doc.Recalc(code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(calculation->made.empty());
    EXPECT_FLOAT_EQ(doc.Analysis()->Weight(), NV::Unknown);
}

// A live total ends the matter before any update is requested, even with unsaved edits. Otherwise
// the host is asked once to store the edits and the saved rows are calculated. Edits still unsaved
// after that raise a report, but the calculation goes on and gives code 0.
TEST_F(DocumentAnalysis, HostAnswersDecideWhetherTheSavedRowsAreCalculated)
{
    struct Case {
        const char *name;
        bool live;
        bool modified;
        bool storesEdits;
        int updateRequests;
        int calculations;
        bool asserts;
    } cases[] = {
        {"a live total is taken as it is", true, true, false, 0, 0, false},
        {"an unmodified document is calculated", false, false, false, 1, 1, false},
        {"a host that stored the edits lets it calculate", false, true, true, 1, 1, false},
        {"unsaved edits nobody stored are an internal error", false, true, false, 1, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto calculation = std::make_shared<FakeCalculation>(600, 0);
        SetDocumentCalculation(calculation);
        DocumentClass doc;
        doc.SetDB2(session_);
        Host host(doc);
        host.storesEdits = c.storesEdits;
        if (c.live)
            host.live = MakeComposition({{0, 321}});
        if (c.modified)
            doc.setDataProperty(QStringLiteral("Notes"), Variant(QStringLiteral("edited")));

        // Made anew for each case, so a report raised in one case cannot count for another.
        CommonTest::ExpectReports reports;
        int16_t code = 77;
        doc.Recalc(code);
        EXPECT_EQ(reports.Has(QStringLiteral("A-DocumentClass.Recalc")), c.asserts) << reports.Signatures().join(' ').toStdString();
        EXPECT_EQ(host.analysisRequests, 1);
        EXPECT_EQ(host.updateRequests, c.updateRequests);
        EXPECT_EQ(int(calculation->made.size()), c.calculations);
        if (c.live) {
            EXPECT_EQ(code, 77);
            // Analysis asks the host again instead of only returning what Recalc stored, which is
            // why the replaced total below is seen at once.
            EXPECT_EQ(doc.Analysis(), host.live);
            // A newer live total replaces the one held.
            host.live = MakeComposition({{0, 5}});
            EXPECT_EQ(doc.Analysis(), host.live);
            EXPECT_EQ(host.updateRequests, 0);
        } else {
            EXPECT_EQ(code, 0);
        }
    }
}

} // namespace
