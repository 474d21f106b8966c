// What the export tests share: a nutrient collection made by code and a
// writable copy of the built export template in the test's folder.
#pragma once

#include "exchange/export/ExportSchema.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

#include "../../session/SessionTestSupport.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace ExportTest {

// Builds the two things an export test starts from: a nutrient collection made out of short
// definitions, and a private copy of the built template that may be written to. Neither helper
// needs an open program database.
struct NutrientDef {
    int32_t id;
    QString name;
    QString units;
    bool enabledForView = true;
    bool enabledForDB = true;
};

inline NutrientsRef Collection(const QList<NutrientDef> &defs)
{
    NutrientDictionary d = NewNutrientDictionary();
    for (const NutrientDef &def : defs) {
        auto n = std::make_shared<Nutrient>();
        n->id = def.id;
        n->Name = def.name;
        n->Units = def.units;
        n->CategoryName = QStringLiteral("Main");
        n->ParentNutID = -1;
        n->LabelParentNutID = -1;
        n->BaseNutrientID = -1;
        n->USDANutrientNumber = -1;
        n->DataType = 1;
        n->CanBeEnabled = true;
        // One flag of the definition sets both the database and the edit state; the view state is
        // separate.
        n->IsEnabledForDB = def.enabledForDB;
        n->IsEnabledForEdit = def.enabledForDB;
        n->IsEnabledForView = def.enabledForView;
        d.Add(NutrientKey(def.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(d, {});
    return nutrients;
}

inline QString CopyOfTemplate(SessionTest::Folder &folder, const QString &name = QStringLiteral("Export.MDB"))
{
    const QString built = TestSupport::BinaryDir() + QLatin1Char('/') + ExportSchema::TemplateFileName();
    const QString path = folder.Path(name);
    // QFile::copy never overwrites, so a second copy in the same folder needs another name. A
    // failure is recorded without ending the test, and the path is returned all the same.
    if (!QFile::copy(built, path))
        ADD_FAILURE() << "the export template cannot be copied from " << built.toStdString();
    // The copy inherits the permissions of the built file, which may be read-only.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace ExportTest
