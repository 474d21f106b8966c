// The rules the properties dialog saves by: the first missing setting stops the
// save on its page, the reference source only where its page shows, the size
// and date texts follow the user's locale, and the Properties record is
// written whole inside one transaction or not at all.
#include "SessionTestSupport.h"

#include "dbdialogs/PropertiesSettings.h"

using namespace SessionTest;

namespace {

// One row of the validation table. `tab` is the page a failure should name; it is compared only
// when a failure comes back, so the 0 in the passing rows is never looked at.
struct ValidationCase {
    const char *what;
    PropertiesValidationInput input;
    bool referencePageShown;
    const char *message; // "" when the settings pass
    int32_t tab;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValidationCase. With it a failing case is reported by its `what` text instead of a dump of the
// struct's bytes.
void PrintTo(const ValidationCase &c, std::ostream *os)
{
    *os << c.what;
}

// Settings that pass with every page shown; each case spoils a copy of them. The values are given
// by position, so swapping two text members of the struct would still compile but change which
// setting each text fills.
PropertiesValidationInput complete()
{
    return {QStringLiteral("Default"), QStringLiteral("RDI"), true, QStringLiteral("Local"), QStringLiteral("Recipe")};
}

// Starts from a fresh complete() on each call, so no case sees another's change. The parameter is
// a plain function pointer: the lambdas passed in must not capture anything.
PropertiesValidationInput with(void (*change)(PropertiesValidationInput &))
{
    PropertiesValidationInput input = complete();
    change(input);
    return input;
}

class TheValidation : public ::testing::TestWithParam<ValidationCase> {};

} // namespace

TEST_P(TheValidation, StopsAtTheFirstMissingSettingOnItsPage)
{
    const ValidationCase &c = GetParam();
    const auto failure = ValidateSettings(c.input, c.referencePageShown);
    // A pass gives a null QString, which Qt compares equal to the empty text made from "". One
    // comparison therefore covers both outcomes, and a case that should pass fails here with the
    // unexpected message shown.
    EXPECT_EQ(failure ? failure->message : QString(), QString::fromUtf8(c.message));
    if (failure) {
        EXPECT_EQ(failure->tab, c.tab);
    }
}

// Cases that break one setting show that it is checked; the one that clears both the template and
// the reference source shows the order, since only the message of page 1 may come back, not that
// of page 6. Cleared texts and texts of blanks both appear, as both count as missing.
INSTANTIATE_TEST_SUITE_P(
    Settings, TheValidation,
    ::testing::Values(
        ValidationCase{"everything chosen", complete(), true, "", 0},
        ValidationCase{"no start-up template", with([](auto &i) { i.startUpTemplateText.clear(); }), true,
                       "Startup template required.", 1},
        ValidationCase{"the start-up template wins over the reference source",
                       with([](auto &i) { i.startUpTemplateText.clear(), i.referenceSourceText.clear(); }), true,
                       "Startup template required.", 1},
        ValidationCase{"no reference source with its page shown", with([](auto &i) { i.referenceSourceText.clear(); }),
                       true, "Reference source required.", 6},
        ValidationCase{"no reference source and no page to choose one",
                       with([](auto &i) { i.referenceSourceText.clear(); }), false, "", 0},
        ValidationCase{"automatic copies off never checks folder or template",
                       with([](auto &i) { i.createLocalCopies = false, i.localFolderText.clear(),
                                          i.localTemplateText.clear(); }),
                       true, "", 0},
        ValidationCase{"a folder of blanks is no folder", with([](auto &i) { i.localFolderText = QStringLiteral("  "); }),
                       true, "Default local document folder required.", 4},
        ValidationCase{"no template for the copies", with([](auto &i) { i.localTemplateText = QStringLiteral(" "); }),
                       true, "Default local document template required.", 4}));

TEST(TheGeneralPageTexts, SizeInWholeKilobytesWithTheLocalesSeparator)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // A kilobyte is 1000 bytes here: 1234567 / 1000 = 1234.567, rounded to 1,235. Dividing by 1024
    // would give 1,206.
    EXPECT_EQ(FileSizeText(1234567, english), QStringLiteral("1,235 Kb"));
    EXPECT_EQ(FileSizeText(1234567, german), QStringLiteral("1.235 Kb"));
    // 499 bytes round to zero, and a zero is shown as no digit at all, leaving the blank and the
    // unit. 500 bytes are exactly half and round up to 1.
    EXPECT_EQ(FileSizeText(499, english), QStringLiteral(" Kb"));
    EXPECT_EQ(FileSizeText(500, english), QStringLiteral("1 Kb"));
    const QDateTime when(QDate(2026, 3, 4), QTime(13, 5, 6));
    // The expected text is built from the same locale rather than spelled out, because the long
    // formats come from Qt's locale data.
    EXPECT_EQ(LastModifiedText(when, english), english.toString(when.date(), QLocale::LongFormat) +
                                                   QStringLiteral(" ") +
                                                   english.toString(when.time(), QLocale::LongFormat));
    // An invalid date gives an empty text, without the blank that otherwise joins date and time.
    EXPECT_TRUE(LastModifiedText(QDateTime(), english).isEmpty());
}

TEST(TheTypeList, OffersEveryEditionAndAnUnknownCodeOnlyWhenTheDatabaseHasOne)
{
    auto codes = [](int32_t code) {
        std::vector<int32_t> out;
        for (const EditionItem &item : EditionItems(code))
            out.push_back(item.code);
        return out;
    };
    EXPECT_EQ(codes(4), (std::vector<int32_t>{1, 2, 3, 4}));
    // 0 is not among the four editions, so it is added after them; 4 above is, and is not listed
    // twice.
    EXPECT_EQ(codes(0), (std::vector<int32_t>{1, 2, 3, 4, 0}));
    EXPECT_EQ(EditionItems(3)[2].text, QStringLiteral("VRT"));
}

TEST(ThePropertiesRecord, IsWrittenTrimmedAndKeptWholeWhenTheSaveFails)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Props.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    {
        PropertiesSaveScope scope(*db);
        // The trailing blanks are dropped on the way in. The 7 stored here is also what the failed
        // save at the end must leave behind.
        WritePropertiesFields(*db, {{QStringLiteral("Description"), QStringLiteral("Kitchen   ")},
                                    {QStringLiteral("StartUpTemplateID"), 7}});
        scope.Commit();
    }
    EXPECT_EQ(Column(*db, QStringLiteral("SELECT Description FROM Properties"), QStringLiteral("Description")),
              QStringList{QStringLiteral("Kitchen")});
    {
        PropertiesSaveScope scope(*db);
        // A text of blanks only is stored as null, not as an empty text. StartUpTemplateID is not
        // named, so it keeps its 7.
        WritePropertiesFields(*db, {{QStringLiteral("Description"), QStringLiteral("   ")}});
        scope.Commit();
    }
    EXPECT_EQ(Column(*db, QStringLiteral("SELECT Description FROM Properties"), QStringLiteral("Description")),
              QStringList{QStringLiteral("<null>")});
    // A failure after the record was written takes the record back with it.
    try {
        // The scope lives inside the try block, so the exception destroys it before the handler
        // runs. Having missed Commit, it must undo the write by itself; nothing else here rolls
        // back.
        PropertiesSaveScope scope(*db);
        WritePropertiesFields(*db, {{QStringLiteral("Description"), QStringLiteral("Lost")},
                                    {QStringLiteral("StartUpTemplateID"), 9}});
        db->Execute(QStringLiteral("INSERT INTO NoSuchTable (X) VALUES (1)"));
        scope.Commit();
        ADD_FAILURE() << "the engine took a statement on a missing table";
    } catch (const CxError &) {
    }
    EXPECT_EQ(Column(*db, QStringLiteral("SELECT StartUpTemplateID FROM Properties"), QStringLiteral("StartUpTemplateID")),
              QStringList{QStringLiteral("7")});
    // Zero shows that the abandoned scope also ended its transaction, rather than leaving it open
    // on the connection.
    EXPECT_EQ(db->TransactionDepth(), 0);
    db->CloseDB();
}
