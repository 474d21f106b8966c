// The document Open and Save As dialog's rules without a window: the texts of
// each mode, when OK may be pressed, which stored last folders are taken, and
// how the controls follow a larger window.
#include "ui/support/OpenSaveAsRules.h"

#include <gtest/gtest.h>

namespace UiSupportTest {
namespace {

using OpenSaveAs::Mode;

TEST(DocumentDialogRules, EachModeHasItsCaptions)
{
    // The ampersand in the last two captions marks the access key and moves with the mode: O or S
    // on the OK button, T on the templates box.
    const OpenSaveAs::Captions open = OpenSaveAs::CaptionsOf(Mode::Open);
    EXPECT_EQ(open.window, QStringLiteral("Open"));
    EXPECT_EQ(open.folderCaption, QStringLiteral("Look In:"));
    EXPECT_EQ(open.okCaption, QStringLiteral("&Open"));
    EXPECT_EQ(open.templatesCaption, QStringLiteral("Show &Templates"));
    const OpenSaveAs::Captions saveAs = OpenSaveAs::CaptionsOf(Mode::SaveAs);
    EXPECT_EQ(saveAs.window, QStringLiteral("Save As"));
    EXPECT_EQ(saveAs.folderCaption, QStringLiteral("Save In:"));
    EXPECT_EQ(saveAs.okCaption, QStringLiteral("&Save"));
    EXPECT_EQ(saveAs.templatesCaption, QStringLiteral("Save As &Template"));
    EXPECT_EQ(OpenSaveAs::DocLabelText(QStringLiteral("My Documents")), QStringLiteral("Contents of My Documents:"));
}

TEST(DocumentDialogRules, OpenNeedsADocumentAndSaveAsANameOfMoreThanBlanks)
{
    // Each mode looks at one of the two inputs. Open goes by the selection and accepts an empty
    // name; Save As goes by the name, so a selected document with the name "  " still leaves OK
    // disabled.
    struct Case {
        Mode mode;
        bool selected;
        const char *name;
        bool enabled;
    };
    const Case cases[] = {
        {Mode::Open, false, "Pumpkin soup", false}, {Mode::Open, true, "", true},
        {Mode::SaveAs, false, "", false},           {Mode::SaveAs, false, "   ", false},
        {Mode::SaveAs, true, "  ", false},          {Mode::SaveAs, false, " a ", true},
        {Mode::SaveAs, false, "\t", true}, // only blanks are trimmed
    };
    for (const Case &c : cases)
        EXPECT_EQ(OpenSaveAs::IsOkEnabled(c.mode, c.selected, QString::fromLatin1(c.name)), c.enabled)
            << (c.mode == Mode::Open ? "Open " : "Save As ") << c.selected << " '" << c.name << "'";
}

TEST(DocumentDialogRules, OnlyANumberInRangeIsTakenAsTheLastFolder)
{
    // An empty optional means that the setting holds no usable folder, which keeps that case apart
    // from -1, a number that is accepted.
    struct Case {
        const char *stored;
        std::optional<int32_t> folder;
    };
    // The whole text has to be a number, so "12abc" fails, while blanks around it are allowed.
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 2147483647 is the largest
    // int32_t, so one more is refused rather than wrapped.
    const Case cases[] = {
        {"", std::nullopt},           {"abc", std::nullopt},         {"12abc", std::nullopt},
        {"17", 17},                   {" 17 ", 17},                  {"-1", -1},
        {"2.5", 2},                   {"3.5", 4},                    {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"1e20", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OpenSaveAs::LastFolderIdFromSetting(QString::fromLatin1(c.stored)), c.folder) << c.stored;
}

TEST(DocumentDialogRules, ALargerWindowGrowsTheListsAndKeepsTheButtonsAtTheCorner)
{
    auto placeOf = [](const QVector<OpenSaveAs::ControlPlace> &places, const QString &name) {
        for (const OpenSaveAs::ControlPlace &p : places)
            if (p.name == name)
                return p.twips;
        // A name missing from the layout is recorded as a failure without ending the test. The
        // null rectangle alone would not do: two missing names would compare equal.
        ADD_FAILURE() << name.toStdString();
        return QRect();
    };
    const auto design = OpenSaveAs::ControlPlaces(OpenSaveAs::kDesignWidth, OpenSaveAs::kDesignHeight);
    EXPECT_EQ(placeOf(design, QStringLiteral("Folders")), QRect(135, 405, 2460, 2760));
    EXPECT_EQ(placeOf(design, QStringLiteral("DocList")), QRect(2655, 405, 4860, 2760));
    EXPECT_EQ(placeOf(design, QStringLiteral("NameBox")), QRect(855, 3225, 5295, 330));
    EXPECT_EQ(placeOf(design, QStringLiteral("CancelCmd")), QRect(6285, 3585, 1230, 315));
    EXPECT_EQ(design, OpenSaveAs::ControlPlaces(100, 100)) << "never laid out smaller than designed";

    // The lists take the extra height, 2760 + 600 = 3360, and the document list also the extra
    // width, 4860 + 1500 = 6360. The name box widens by 1500 and moves down by 600. OK keeps its
    // size, and its right edge, 7785 + 1230 = 9015, stays in line with that of the document list,
    // 2655 + 6360.
    const auto larger = OpenSaveAs::ControlPlaces(OpenSaveAs::kDesignWidth + 1500, OpenSaveAs::kDesignHeight + 600);
    EXPECT_EQ(placeOf(larger, QStringLiteral("Folders")), QRect(135, 405, 2460, 3360));
    EXPECT_EQ(placeOf(larger, QStringLiteral("DocList")), QRect(2655, 405, 6360, 3360));
    EXPECT_EQ(placeOf(larger, QStringLiteral("NameBox")), QRect(855, 3825, 6795, 330));
    EXPECT_EQ(placeOf(larger, QStringLiteral("OKCmd")), QRect(7785, 3825, 1230, 315));
    EXPECT_EQ(placeOf(larger, QStringLiteral("AsTemplate")), QRect(855, 4230, 3795, 255));
    EXPECT_EQ(placeOf(larger, QStringLiteral("FolderCaption")), placeOf(design, QStringLiteral("FolderCaption")));
}

} // namespace
} // namespace UiSupportTest
