// A document whose template was deleted (its BasedOnTemplateID names no
// document) opens as one without a template does: the user is told "Unable to
// open document: invalid template", the open reports no success, the document's
// own row stands in for the template's, and the program goes on.
#include "DocumentDatabase.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"

using namespace DocumentTest;

namespace template_gone {

constexpr int32_t kPie = 202;

class TemplateGone : public OnBothEngines {};

TEST_P(TemplateGone, ADocumentWhoseTemplateIsGoneOpensLikeOneWithoutTemplate)
{
    const struct {
        const char *name;
        Variant templateId;
    } cases[] = {
        {"no template", Variant::Null()},
        {"a template that is gone", int32_t(999)},
    };
    QStringList reports;
    WER::SetReportHook([&reports](const WER::SubmittedReport &r) { reports << r.Signature; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database.Execute({QStringLiteral("DELETE FROM DocFoods"), QStringLiteral("DELETE FROM Documents")});
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, Icon, "
                                        "TemplateDescription, Description) VALUES (?, 'Apple pie', ?, ?, 3, 7, 'own', 'pie')"),
                         {kPie, ProgramDatabase::MyDocumentsFolderId, c.templateId});
        database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 1, 'Apple', '4 g')"),
                         {kPie});
        database.Open();
        database.Boxes().shown.clear();

        auto doc = database.NewDocument();
        bool opened = true;
        doc->OpenDoc(kPie, false, true, opened);

        EXPECT_FALSE(opened);
        EXPECT_EQ(database.Boxes().All(), QStringLiteral("Unable to open document: invalid template"));
        EXPECT_EQ(doc->DataProperty(QStringLiteral("BasedOnTemplateID")).ToInt32(), kPie);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("DocType")).ToInt32(), 3);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("Icon")).ToInt32(), 7);
        EXPECT_EQ(GlobalX::NullToText(doc->DataProperty(QStringLiteral("TemplateDescription"))), QStringLiteral("own"));
        EXPECT_EQ(doc->Description(), QStringLiteral("pie"));
        EXPECT_EQ(doc->DataProperty(QStringLiteral("Foods")).Array().UBound(), 2);
        doc.reset();
        database.Session()->CloseDB();
    }
    WER::SetReportHook({});
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, TemplateGone, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName);

} // namespace template_gone
