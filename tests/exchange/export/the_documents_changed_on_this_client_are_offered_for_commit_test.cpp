// The commit selection without its window, on a web database's local copy
// made by code: only client-changed documents with a folder are offered, by
// name and folder, and a new choice replaces every earlier request.
#include "exchange/export/WebCommitSelection.h"

#include "WebLocalCopy.h"

#include <algorithm>

namespace WebCommitTest {
namespace {

using Offer = std::pair<int32_t, QString>;

std::vector<Offer> Offered(DBClass &db)
{
    std::vector<Offer> out;
    for (const CommitCandidate &c : ClientModifiedDocuments(db))
        out.emplace_back(c.DocId, c.Text);
    // The query has no order of its own.
    std::sort(out.begin(), out.end());
    return out;
}

class CommitChoice : public WebLocalCopy {};

TEST_F(CommitChoice, OnlyClientChangedDocumentsWithAFolderAreOfferedByNameAndFolder)
{
    Add({{9001, "Pumpkin soup", kSoups, 1},
         {9002, "Sponge", kCakes, 1},
         {9003, "Scones", kCakes, 0},
         {9004, "Lost tart", kGoneFolder, 1},
         {9005, "Plain biscuits", kCakes, -1}});
    Open();
    EXPECT_EQ(Offered(session_), (std::vector<Offer>{{9001, QStringLiteral("Pumpkin soup - Soups")},
                                                     {9002, QStringLiteral("Sponge - Cakes")}}));
}

TEST_F(CommitChoice, ADocumentWithoutANameIsStillOffered)
{
    Add({{9001, nullptr, kSoups, 1}, {9002, "Sponge", kCakes, 1}});
    Open();
    EXPECT_EQ(Offered(session_), (std::vector<Offer>{{9001, QStringLiteral(" - Soups")},
                                                     {9002, QStringLiteral("Sponge - Cakes")}}));
}

TEST_F(CommitChoice, NoChangedDocumentOffersNothing)
{
    Add({{9001, "Pumpkin soup", kSoups, 0}});
    Open();
    EXPECT_TRUE(Offered(session_).empty());
}

TEST_F(CommitChoice, ANewChoiceReplacesEveryEarlierRequest)
{
    const struct {
        const char *what;
        QVector<int32_t> ticked;
        QMap<int32_t, int> after;
    } cases[] = {
        {"nothing ticked", {}, {{9001, 0}, {9002, 0}, {9003, 0}}},
        {"one ticked", {9002}, {{9001, 0}, {9002, 1}, {9003, 0}}},
        {"two ticked", {9001, 9002}, {{9001, 1}, {9002, 1}, {9003, 0}}},
    };
    // Every document, the unchanged one too, was requested before.
    Add({{9001, "Pumpkin soup", kSoups, 1}, {9002, "Sponge", kCakes, 1}, {9003, "Scones", kCakes, 0}});
    Open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        session_.ExecuteSQL(QStringLiteral("UPDATE DocumentsEx SET IsRequestCommit=1"));
        MarkForCommit(session_, c.ticked);
        EXPECT_EQ(Requests(), c.after);
        EXPECT_EQ(TemplateRequests(), 0) << "the template's documents are no longer requested";
    }
}

} // namespace
} // namespace WebCommitTest
