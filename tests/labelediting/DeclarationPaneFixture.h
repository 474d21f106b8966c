// The real document editor offscreen with the declaration pane installed, over
// a database made by code: a recipe template whose food-items page shows and a
// food template whose page is hidden, and the pane's controls by name.
#pragma once

#include "tests/editor/widgets/EditorFixture.h"

#include "common/TextConversions.h"
#include "labelediting/widgets/LabelIngredientsCtl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace DeclarationTest {

constexpr int32_t kFoodTemplate = 9003;

class DeclarationPane : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        InstallIngredientDeclarations();
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddDocument(kFoodTemplate, {});
        File(kFoodTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Food"));
        const QStringList captions{QStringLiteral("General"), QStringLiteral("Ingredients"), QStringLiteral("Method"),
                                   QStringLiteral("Overrides"), QStringLiteral("Measures"), QStringLiteral("Goals"),
                                   QStringLiteral("Description"), QStringLiteral("Notes"), QStringLiteral("Advanced")};
        for (int16_t i = 0; i < captions.size(); ++i)
            database.Execute(QStringLiteral("INSERT INTO DocTabs (Id, SeqNo, Caption, TabID, isvisible) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {kFoodTemplate, i, captions[i], i, i != 1});
        Reread();
        form.show();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        SetEditorPanes(nullptr);
    }

    // A recipe with an ingredient row, declared by the columns given.
    void AddRecipe(int32_t id, QHash<QString, Variant> declaration = {})
    {
        AddStored(id, {{CalcTest::Flour, QStringLiteral("100 g")}}, 1, std::move(declaration));
    }
    // A food without ingredient rows: its food-items page is hidden.
    void AddFood(int32_t id, QHash<QString, Variant> declaration = {})
    {
        declaration.insert(QStringLiteral("BasedOnTemplateID"), kFoodTemplate);
        AddDocument(id, {}, declaration);
        File(id, ProgramDatabase::MyDocumentsFolderId);
    }

    LabelEditing::LabelIngredientsCtl *pane() const
    {
        return qobject_cast<LabelEditing::LabelIngredientsCtl *>(editor->IListPane());
    }
    template <class T> T *child(const char *name) const
    {
        T *w = pane()->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QComboBox *types() const { return child<QComboBox>("IngredientTypeLB"); }
    QComboBox *lt5Type() const { return child<QComboBox>("LT5Type"); }
    QLineEdit *nameBox() const { return child<QLineEdit>("IlistNameBox"); }
    QLineEdit *rateBox() const { return child<QLineEdit>("ReconstitutionRatio"); }
    QPlainTextEdit *statementBox() const { return child<QPlainTextEdit>("IngredientStatementBox"); }
    QPlainTextEdit *lt5Box() const { return child<QPlainTextEdit>("IngredientStatementLT5Box"); }
    QComboBox *groupBox() const { return child<QComboBox>("DeclarationGroup"); }

    QStringList offered() const
    {
        QStringList captions;
        for (int i = 0; i < types()->count(); ++i)
            captions << types()->itemText(i);
        return captions;
    }
    // Picks the entry as a user does: the list opened and the entry clicked.
    void choose(QComboBox *box, const QString &caption)
    {
        const int index = box->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        box->setFocus();
        box->setCurrentIndex(index);
        QTest::qWait(1);
    }
    // Selects a text box's text and types over it.
    void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    Variant stored(const char *name) const { return doc()->DataProperty(QLatin1String(name)); }
    QString storedText(const char *name) const { return GlobalX::NullToText(stored(name)); }
    void saveAndReopen(int32_t id)
    {
        bool success = false;
        ASSERT_TRUE(doc()->Save(success));
        ASSERT_TRUE(success);
        Reread();
        Open(id);
    }
};

} // namespace DeclarationTest
