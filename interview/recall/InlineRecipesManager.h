// Recipes recorded inline in recall records made into recipe documents. In a
// record a mixed dish is often one row for the dish (the head row, a food of a
// data source whose probe categories ask for its ingredients) followed by its
// ingredients as "- " rows of the same day and meal. The conversion makes a
// recipe from the template "Recipe" in the folder "Recipes" for each head row,
// points the head row at it and moves the ingredient rows into it. It works on
// the DocFoods rows of the open database through the session, not through the
// grid; the database utilities window runs it, and the fried-foods check.
#pragma once

#include "interview/recall/StepProgress.h"

#include <QString>
#include <cstdint>
#include <memory>

class DBClass;
class DocumentClass;

class InlineRecipesManager {
public:
    virtual ~InlineRecipesManager() = default;

    // Keeps the session for the other members.
    void Init(DBClass &session);

    // Converts every inline recipe whose head row's food has a probe category
    // of the mask. The whole run is one transaction: an error, a template that
    // cannot be opened or a recipe that cannot be saved leaves the database as
    // it was. Without the template "Recipe" nothing is changed and the user is
    // told why. With a progress bar the maximum is twice the DocFoods rows and
    // each pass moves it on by one for every row it visits.
    void ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask, StepProgress *progress = nullptr);

    // A new document bound to the session, opened as a new document from the
    // template; null when the open fails.
    virtual std::unique_ptr<DocumentClass> CreateDoc(int32_t templateId, DBClass &session);

    // Looks at the fried foods of the records (added fat asked, no ingredients
    // asked) and at the first ingredient under each; it keeps no result and
    // changes nothing. The progress bar's maximum is the row count.
    void FriedFoodsCheck(StepProgress *progress = nullptr);

private:
    // True when the trimmed text begins with "- ".
    static bool IsIngredientText(const QString &text);
    // The part of a food name before its first comma.
    static QString FirstNamePart(const QString &name);

    DBClass *mSession = nullptr;
};
