// The recipes most publishing tests share: "Bread" per 100 g with a
// daily-intake column, a value under its threshold with a long unit, a Trace
// and an unknown line; "Apple juice" per 100 mL without that column; "Crumble"
// in the marked "_x" folder and "Draft" in an unmarked one.
#pragma once

#include "PublishingFixture.h"

namespace PublishTest {

constexpr int32_t kBread = 1001;
constexpr int32_t kJuice = 1002;
constexpr int32_t kDraft = 1003;
constexpr int32_t kCrumble = 1004;

inline void AddSharedRecipes(PublishingDatabase &db)
{
    // Protein's unit makes its "less than" text 33 characters long.
    db.Labels().Def(Id::Protein).Units = QStringLiteral("gramsgramsgramsgrams");
    db.AddRecipe(kBread, QStringLiteral("Bread"), Folder::Marked,
                 {{Id::Energy, 1000.125f}, {Id::Protein, 0.0625f}, {Id::Fat, NutVal(-4)}, {Id::Sodium, -32}},
                 {QStringLiteral("R1"), QString(), QStringLiteral("Bread label"), QStringLiteral("Keep cool"), false,
                  true});
    db.Execute(QStringLiteral("INSERT INTO DocNutLabelDefs (DocID, NutID) VALUES (?, ?)"), {kBread, Id::Fat});
    db.Execute(QStringLiteral("INSERT INTO DocNutLabelDefs (DocID, NutID) VALUES (?, ?)"), {kBread, Id::Sodium});
    db.AddRecipe(kJuice, QStringLiteral("Apple juice"), Folder::Marked, {{Id::Energy, 200}, {Id::Protein, 0.5f}},
                 {QStringLiteral("R2"), QStringLiteral("X"), QString(), QString(), true, false});
    db.AddRecipe(kDraft, QStringLiteral("Draft"), Folder::Unmarked, {{Id::Energy, 300}});
    db.AddRecipe(kCrumble, QStringLiteral("Crumble"), Folder::Underscore, {{Id::Energy, 400}, {Id::Protein, 4}});
}

} // namespace PublishTest
