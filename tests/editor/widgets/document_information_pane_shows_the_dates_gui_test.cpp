// The document information pane bound to a document control on a form: what a
// load shows for new, once-saved and later-modified documents, that storing
// changes nothing, interview mode hiding it, and its boxes taking the width.
#include "editor/widgets/DocInfo.h"

#include "common/StartupFlags.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace DocumentInformationPaneTest {
namespace {

DateValue At(int y, int m, int d, int h, int min)
{
    return DateValue::FromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// A form with a document control and a pane bound to it. A test sets the document's data with
// Stored, calls Load so that the pane reads it, and then looks at the boxes; without Load the pane
// keeps its earlier texts.
class EditorForm {
public:
    EditorForm()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form.resize(500, 200);
        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("Doc"));
        info = new DocInfo(&form);
        info->setObjectName(QStringLiteral("DocInfo"));
        PropertyBag bag;
        // The control is named "Doc" but bound as "doc": the binding must ignore case and yet keep
        // the spelling it was given, which the last test reads back.
        bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("doc"), QString());
        info->LoadProperties(bag);
        info->setGeometry(10, 10, 400, 60);
        // Qt reports a child as visible only when its window is shown, so the visibility checks
        // need this.
        form.show();
    }
    ~EditorForm()
    {
        QLocale::setDefault(QLocale::system());
        // The flag is global. Clearing it here keeps interview mode out of later tests even when a
        // failed assertion ends a test early.
        MainModule::InterviewMode = false;
    }
    void Stored(DateValue created, DateValue modified, const QString &user)
    {
        // A new document shows empty boxes whatever its dates are, so the flag has to go for the
        // dates to appear.
        doc->setisnew(false);
        doc->setDataProperty(QStringLiteral("DateCreated"), Variant(created));
        doc->setDataProperty(QStringLiteral("DateLastModified"), Variant(modified));
        doc->setDataProperty(QStringLiteral("UserName"), Variant(user));
    }
    // The document control's load broadcast, as after an open.
    void Load() { doc->xxOpenFile(QString(), false); }
    QString Created() const { return Box("DateCreated")->text(); }
    QString Modified() const { return Box("DateLastModified")->text(); }
    QLineEdit *Box(const char *name) const { return info->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLabel *Label(const char *name) const { return info->findChild<QLabel *>(QString::fromLatin1(name)); }

    QWidget form;
    DocumentControl *doc = nullptr;
    DocInfo *info = nullptr;
};

} // namespace

TEST(DocumentInformationPane, LoadShowsCreationAndLaterModificationWithItsUser)
{
    const DateValue created = At(2024, 3, 5, 9, 30);
    const DateValue later = At(2024, 4, 1, 17, 45);
    // Equal dates mean saved once, and the modification stays empty although a user is known. A
    // date value of 0 counts as no creation date: that box is empty, but the later modification
    // still shows with its user.
    struct Case {
        const char *name;
        DateValue created;
        DateValue modified;
        QString user;
        QString createdText;
        QString modifiedText;
    } cases[] = {
        {"saved once", created, created, "ann", "Tuesday, March 5, 2024, 09:30 AM", ""},
        {"modified later by a user", created, later, "ann", "Tuesday, March 5, 2024, 09:30 AM",
         "Monday, April 1, 2024, 05:45 PM by ann"},
        {"modified later, no user", created, later, "", "Tuesday, March 5, 2024, 09:30 AM",
         "Monday, April 1, 2024, 05:45 PM"},
        {"no creation date", DateValue{0}, later, "bob", "", "Monday, April 1, 2024, 05:45 PM by bob"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorForm f;
        f.Stored(c.created, c.modified, c.user);
        f.Load();
        EXPECT_EQ(f.Created(), c.createdText);
        EXPECT_EQ(f.Modified(), c.modifiedText);
        EXPECT_EQ(f.Label("CreatedLabel")->text(), "Created:");
        EXPECT_EQ(f.Label("ModifiedLabel")->text(), "Modified:");
        EXPECT_TRUE(f.Box("DateCreated")->isVisible());
    }
}

TEST(DocumentInformationPane, ANewDocumentShowsTwoEmptyBoxes)
{
    EditorForm f;
    f.Stored(At(2024, 3, 5, 9, 30), At(2024, 4, 1, 17, 45), "ann");
    f.Load();
    // The boxes must be filled first; otherwise their being empty below would prove nothing. The
    // dates stay in the document, so only the new flag can empty them.
    ASSERT_FALSE(f.Modified().isEmpty());
    f.doc->setisnew(true);
    f.Load();
    EXPECT_EQ(f.Created(), "");
    EXPECT_EQ(f.Modified(), "");
}

TEST(DocumentInformationPane, StoringChangesNothingAndThePaneIsNeverDirty)
{
    EditorForm f;
    f.Stored(At(2024, 3, 5, 9, 30), At(2024, 4, 1, 17, 45), "ann");
    f.Load();
    const QString created = f.Created();
    const QString modified = f.Modified();
    // The document's data now differs from what the pane shows, with no load in between. A pane
    // that refreshed itself would show 2025, and one that wrote back would turn "bob" into "ann".
    f.Stored(At(2025, 1, 1, 8, 0), At(2025, 2, 2, 8, 0), "bob");
    // Passed by reference: whoever handles the request sets it to true, which proves that the
    // storing really ran.
    bool updated = false;
    emit f.doc->Doc()->RequestUpdate(*f.doc->Doc(), updated);
    ASSERT_TRUE(updated) << "the document control stored its panes";
    EXPECT_EQ(f.Created(), created);
    EXPECT_EQ(f.Modified(), modified);
    EXPECT_EQ(f.doc->DataProperty(QStringLiteral("UserName")), Variant(QStringLiteral("bob")));

    // The pane takes the write but goes on answering false, so it can't make the document count as
    // modified.
    f.info->setProperty("Dirty", true);
    EXPECT_FALSE(f.info->property("Dirty").toBool());
    EXPECT_FALSE(f.info->property("Dirty2").toBool());
    EXPECT_FALSE(f.doc->Dirty());
}

TEST(DocumentInformationPane, InterviewModeHidesLabelsAndBoxes)
{
    EditorForm f;
    f.Stored(At(2024, 3, 5, 9, 30), At(2024, 4, 1, 17, 45), "ann");
    // The pane looks at the flag when it loads, so each change of mode is followed by a Load
    // before the visibility is checked.
    MainModule::InterviewMode = true;
    f.Load();
    for (const char *name : {"CreatedLabel", "ModifiedLabel", "DateCreated", "DateLastModified"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(f.info->findChild<QWidget *>(QString::fromLatin1(name))->isVisible());
    }
    MainModule::InterviewMode = false;
    f.Load();
    EXPECT_TRUE(f.Label("ModifiedLabel")->isVisible());
}

TEST(DocumentInformationPane, BoxesReachTheRightEdgeAndKeepTheBinding)
{
    EditorForm f;
    QLineEdit *box = f.Box("DateCreated");
    f.info->resize(300, 60);
    EXPECT_EQ(box->x() + box->width(), 300);
    EXPECT_EQ(f.Box("DateLastModified")->width(), box->width());
    // The pane is now 10 pixels narrower than the box's left edge. The remaining width would be
    // -10, and it must stop at 0.
    f.info->resize(box->x() - 10, 60);
    EXPECT_EQ(box->width(), 0);
    EXPECT_EQ(f.info->SaveProperties().ReadProperty(QStringLiteral("DataSource")).ToString(), "doc");
}

} // namespace DocumentInformationPaneTest
