// The ingredient groups the declaration pane offers: every group the
// database's documents use, once, in text order ignoring case, after an empty
// entry that takes a document out of every group.
#include "DatabaseWithDocuments.h"

#include "labelediting/DeclarationRules.h"

namespace the_group_list_offers_each_ingredient_group_once_test {
namespace {

class GroupList : public SessionTest::DatabaseWithDocuments {
protected:
    void grouped(int32_t id, const Variant &group)
    {
        addDocument(id, QStringLiteral("Document %1").arg(id), ProgramDatabase::MyDocumentsFolderId, Variant::Null());
        execute(QStringLiteral("UPDATE Documents SET DeclarationGroup = ? WHERE ID = ?"), {group, Variant(id)});
    }
};

TEST_F(GroupList, EachGroupOnceAfterTheEmptyEntry)
{
    grouped(101, QStringLiteral("Nuts"));
    grouped(102, QStringLiteral("Nuts"));
    grouped(103, QStringLiteral("Dairy"));
    grouped(104, Variant::Null());
    open();
    EXPECT_EQ(DeclarationRules::DeclarationGroups(session_), QStringList({"", "Dairy", "Nuts"}));
}

TEST_F(GroupList, LetterCaseNeitherSplitsAGroupNorDecidesItsPlace)
{
    grouped(101, QStringLiteral("nuts"));
    grouped(102, QStringLiteral("NUTS"));
    grouped(103, QStringLiteral("Dairy"));
    grouped(104, QStringLiteral("cereals"));
    open();
    const QStringList groups = DeclarationRules::DeclarationGroups(session_);
    ASSERT_EQ(groups.size(), 4) << groups.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(groups[1], QStringLiteral("cereals"));
    EXPECT_EQ(groups[2], QStringLiteral("Dairy"));
    EXPECT_EQ(groups[3].toLower(), QStringLiteral("nuts"));
}

TEST_F(GroupList, ADatabaseWithoutGroupsOffersTheEmptyEntryAlone)
{
    grouped(101, Variant::Null());
    open();
    EXPECT_EQ(DeclarationRules::DeclarationGroups(session_), QStringList({""}));
}

} // namespace
} // namespace the_group_list_offers_each_ingredient_group_once_test
