// The editor's text panes on a form with the document host control: bound by
// name, they load the document's property, count in its dirty state and store
// their text back, line breaks as carriage return and line feed.
#include "document/widgets/DocumentControl.h"

#include "document/DocumentClass.h"
#include "ui/controls/CxTextBox.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace TextBoxPaneTest {
namespace {

// Builds a form with one document control and three text boxes, two naming that control as their
// source and one naming another. The test sets a property, opens, types into a box and has the
// panes store their text, comparing the boxes with the document at each stage. The form owns all
// the controls, so the raw pointers are valid as long as it is.
class EditorForm {
public:
    EditorForm()
    {
        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("Doc"));
        notes = placeBox(QStringLiteral("NotesBox"), QStringLiteral("doc"), 1);
        method = placeBox(QStringLiteral("MethodBox"), QStringLiteral("DOC"), 2);
        unbound = placeBox(QStringLiteral("Elsewhere"), QStringLiteral("OtherDoc"), 1);
    }
    CxTextBox *placeBox(const QString &name, const QString &dataSource, int32_t dataProperty)
    {
        auto *box = new CxTextBox(&form);
        box->setObjectName(name);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), dataSource, QString());
        bag.WriteProperty(QStringLiteral("DataProperty"), dataProperty, int32_t(1));
        box->LoadProperties(bag);
        return box;
    }
    void storePanes()
    {
        // The flag goes out by reference and is read right after the emit, so the panes must
        // answer within the call. The ASSERT leaves only this method; the test goes on.
        bool updated = false;
        emit doc->Doc()->RequestUpdate(*doc->Doc(), updated);
        ASSERT_TRUE(updated);
    }

    QWidget form;
    DocumentControl *doc = nullptr;
    CxTextBox *notes = nullptr;
    CxTextBox *method = nullptr;
    CxTextBox *unbound = nullptr;
};

} // namespace

TEST(TextBoxPane, BoundBoxesLoadTheirPropertiesAndStoreTypedLinesBack)
{
    EditorForm f;
    // Set before the open, which is when the boxes load. The name is written "notes" here and read
    // as "Notes" below, so case must not matter.
    f.doc->setDataProperty(QStringLiteral("notes"), Variant(QStringLiteral("Keeps\r\n\r\nfor a week")));
    // This text must survive the open, which shows that a box with another source is left alone.
    f.unbound->setText(QStringLiteral("mine"));
    f.doc->xxOpenFile(QString(), false);
    EXPECT_EQ(f.notes->Text(), QStringLiteral("Keeps\r\n\r\nfor a week"));
    EXPECT_EQ(f.method->Text(), QString()) << "no method stored";
    EXPECT_EQ(f.unbound->Text(), QStringLiteral("mine"));
    EXPECT_FALSE(f.doc->Dirty());

    QTest::keyClicks(f.method->Editor(), QStringLiteral("Mix"));
    // Return makes a new line in the editor, which must come back as "\r\n" between Mix and Bake.
    QTest::keyClick(f.method->Editor(), Qt::Key_Return);
    QTest::keyClicks(f.method->Editor(), QStringLiteral("Bake"));
    EXPECT_TRUE(f.doc->Dirty());
    EXPECT_TRUE(f.doc->Dirty2());

    f.storePanes();
    EXPECT_FALSE(f.doc->Dirty());
    EXPECT_EQ(f.doc->DataProperty(QStringLiteral("Method")), Variant(QStringLiteral("Mix\r\nBake")));
    // Nobody typed in this box, yet it is stored as well; its blank line must come through
    // unchanged.
    EXPECT_EQ(f.doc->DataProperty(QStringLiteral("Notes")), Variant(QStringLiteral("Keeps\r\n\r\nfor a week")));
}

} // namespace TextBoxPaneTest
