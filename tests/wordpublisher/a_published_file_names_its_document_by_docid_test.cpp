// How a published file names its program document: the DOCID text read back
// as an id (-1 for none), the identifying variables a build writes, and the
// variables a conversion keeps.
#include "tests/wordpublisher/FieldValueFakes.h"

#include <gtest/gtest.h>

namespace a_published_file_names_its_document_by_docid_test {
namespace {

using namespace FieldValueFakes;

// DocumentID must take the whole text as one number or give -1: blanks round it and leading zeros
// are allowed, trailing letters are not. Negative values and values past the 32-bit range also
// give -1, so 99999999999 is no document while 2147483647, the largest int32_t, still is. A half
// goes to the even neighbour: 12.5 gives 12, 13.5 gives 14.
TEST(DocId, TheTextOfDocIdGivesTheDocumentOrNone)
{
    struct Case {
        QString text;
        int32_t id;
    } cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"042", 42},
        {" ", -1},
        {"", -1},
        {"abc", -1},
        {"42abc", -1},
        {"inf", -1},
        {"nan", -1},
        {"-5", -1},
        {"99999999999", -1},
        {"2147483647", 2147483647},
        {"12.5", 12},
        {"13.5", 14},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DocumentID(c.text), c.id) << '"' << c.text.toStdString() << '"';
}

// The kept names come back in their given order and spelling, so "isdiet" stays in lower case. A
// list with nothing to keep, or an empty one, gives an empty list.
TEST(DocId, AConversionKeepsOnlyTheFourIdentifyingVariablesInAnyCase)
{
    struct Case {
        QStringList names, kept;
    } cases[] = {
        {{"DOCID", "X", "Y", "Z", "isdiet"}, {"DOCID", "isdiet"}},
        {{"$NOTES", "$$NOTES", "FLH", "DocName", "ISUPDATED"}, {"DocName", "ISUPDATED"}},
        {{"A", "B", "C", "D", "E", "F", "G", "H"}, {}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PruneDocumentVariables(c.names), c.kept) << c.names.join(',').toStdString();
}

TEST(DocId, ABuildWritesTheFourIdentifyingVariables)
{
    struct Case {
        int32_t style;
        QString name;
        QString isDiet, docName;
    } cases[] = {
        {1, "Pumpkin soup", "False", "Pumpkin soup"},
        {2, "Monday record", "True", "Monday record"},
        {1, "", "False", " "},
    };
    for (const Case &c : cases) {
        FakeSource source;
        MakeRecipe(source);
        // Set after MakeRecipe so that the case's style and name are the ones the build reads; the
        // id 42 is not set here and comes from the fakes.
        source.style = c.style;
        source.name = c.name;
        DocumentVariableMap document;
        // A freshly stamped file, as the publisher leaves it before the first update.
        document.SetDocVariable(IsUpdatedVariable, QStringLiteral("False"));
        document.SetDocVariable(DocIdVariable, QString());
        FieldValueTable table;
        BuildFieldValues(source, document, table);
        // Looked up in lower case on purpose: the lookup must not depend on case.
        EXPECT_EQ(document.GetVariable(QStringLiteral("docid")), QStringLiteral("42"));
        EXPECT_EQ(document.GetVariable(DocNameVariable), c.docName);
        EXPECT_EQ(document.GetVariable(IsDietVariable), c.isDiet);
        EXPECT_EQ(document.GetVariable(IsUpdatedVariable), QStringLiteral("True"));
        // Two of the four were set before the build, so a count of 4 shows they were overwritten,
        // not added a second time.
        EXPECT_EQ(document.Count(), 4);
        EXPECT_EQ(DocumentID(document.GetVariable(DocIdVariable)), 42);
    }
}

TEST(DocId, AFreshlyStampedFileNamesNoDocument)
{
    DocumentVariableMap document;
    document.SetDocVariable(DocIdVariable, QString());
    // An empty value is held as a single blank, which DocumentID must read as no document, the
    // same as a variable that was never set.
    EXPECT_EQ(document.GetVariable(DocIdVariable), QStringLiteral(" "));
    EXPECT_EQ(DocumentID(document.GetVariable(DocIdVariable)), -1);
    EXPECT_EQ(DocumentID(document.GetVariable(QStringLiteral("MISSING"))), -1);
}

} // namespace
} // namespace a_published_file_names_its_document_by_docid_test
