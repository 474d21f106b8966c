// The publisher's path through a package: a template holding "<DOCNAME>" and
// "<SERVEWT>" placeholders is copied, switched to a document, stamped with its
// properties and title, its values written and a reference to one added, and
// saved where the user chose; the file reads back as the word processor will
// open it, the template untouched.
#include "docx/DocxPackage.h"
#include "PackageReader.h"
#include "WordFixture.h"

#include "tests/common/PrintQString.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Docx;

namespace a_template_is_published_as_a_new_document_test {
namespace {

QString Placeholder(const QString &name, int id)
{
    return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/><w:id w:val=\"%2\"/><w:text/></w:sdtPr><w:sdtContent>"
                          "<w:r><w:t>&lt;%1&gt;</w:t></w:r></w:sdtContent></w:sdt>")
        .arg(name)
        .arg(id);
}

TEST(ATemplate, IsPublishedAsANewDocument)
{
    QTemporaryDir folder;
    const QString templatePath = folder.filePath(QStringLiteral("Recipe card.dotx"));
    const QByteArray templateBytes = WordFixture::Package(
        QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">Recipe: </w:t></w:r>") +
            Placeholder(QStringLiteral("DOCNAME"), 11) + QStringLiteral("</w:p><w:p><w:r><w:t xml:space=\"preserve\">"
                                                                         "Serve: </w:t></w:r>") +
            Placeholder(QStringLiteral("SERVEWT"), 12) + QStringLiteral("</w:p><w:p/>"),
        {.isTemplate = true});
    {
        QFile file(templatePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(templateBytes);
    }

    DocxPackage package;
    QString failure;
    ASSERT_TRUE(package.ReadFile(templatePath, &failure)) << failure.toStdString();
    ASSERT_TRUE(package.IsTemplate());
    package.SetTemplate(false);
    package.SetCustomProperty(QStringLiteral("DOCID"), QStringLiteral("42"));
    package.SetCustomProperty(QStringLiteral("DOCNAME"), QStringLiteral("Pumpkin soup"));
    package.SetCustomProperty(QStringLiteral("ISDIET"), QStringLiteral("False"));
    package.SetCustomProperty(QStringLiteral("ISUPDATED"), QStringLiteral("True"));
    package.SetTitle(QStringLiteral("Pumpkin soup"));
    std::vector<std::pair<int64_t, QString>> values;
    for (const ContentControl &c : package.Body().Controls())
        values.emplace_back(c.id, c.tag == QStringLiteral("DOCNAME") ? QStringLiteral("Pumpkin soup")
                                                                     : QStringLiteral("250 g"));
    EXPECT_EQ(package.Body().SetControlTexts(values), 2);
    const int64_t ref = package.Body().InsertControl({2, 0}, QStringLiteral("REF DOCNAME"), QStringLiteral("Pumpkin soup"));
    ASSERT_GE(ref, 0);
    const QString documentPath = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
    ASSERT_FALSE(IsOpenInAnotherProgram(documentPath));
    ASSERT_TRUE(package.Save(documentPath, &failure)) << failure.toStdString();

    const auto entries = PackageReader::EntriesOfFile(documentPath);
    for (const auto &[name, bytes] : entries) {
        if (name.endsWith(QStringLiteral(".png")))
            continue;
        EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
    }
    const auto body = PackageReader::ReadWordBody(entries.at(QStringLiteral("word/document.xml")));
    QStringList texts;
    for (const auto &paragraph : body.paragraphs) {
        QString text;
        for (const auto &run : paragraph)
            text += run.text;
        texts << text;
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Recipe: Pumpkin soup"), QStringLiteral("Serve: 250 g"),
                                  QStringLiteral("Pumpkin soup")}));
    DocxPackage published;
    ASSERT_TRUE(published.ReadFile(documentPath, &failure)) << failure.toStdString();
    EXPECT_FALSE(published.IsTemplate());
    EXPECT_EQ(published.Title(), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(published.CustomPropertyNames(), (QStringList{QStringLiteral("DOCID"), QStringLiteral("DOCNAME"),
                                                            QStringLiteral("ISDIET"), QStringLiteral("ISUPDATED")}));
    EXPECT_EQ(published.Body().Control(11)->text, QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(published.Body().Control(12)->text, QStringLiteral("250 g"));
    EXPECT_EQ(published.Body().Control(ref)->tag, QStringLiteral("REF DOCNAME"));
    EXPECT_EQ(entries.at(QStringLiteral("word/media/image1.png")), WordFixture::ImageBytes());

    // The template is as it was.
    QFile file(templatePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), templateBytes);
}

} // namespace
} // namespace a_template_is_published_as_a_new_document_test
