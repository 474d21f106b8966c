// The serve size, servings per package and net weight lines: a serve by weight
// shows its grams as held, a serve of a number of serves whole grams, a liquid's
// serve whole millilitres; the net weight turns to kilograms from 1000 g; an
// unknown figure shows "?", still followed by the serve's description.
#include "LabelDatabase.h"

#include <functional>

using namespace LabelTest;

namespace {

TEST(ServeFigures, TheServeSizeOfEachKindOfServe)
{
    LabelDatabase db;
    const struct {
        const char *what;
        std::function<void(Recipe &)> arrange;
        QString serveSize;
    } cases[] = {
        {"by weight, as held", [](Recipe &r) { r.SetServeWeight(33.333f); }, QStringLiteral("33.333g")},
        {"by a number of serves, whole grams", [](Recipe &r) { r.Set(Id::Weight, 100).SetNumberOfServes(3); },
         QStringLiteral("33g")},
        {"unknown", [](Recipe &r) { r.SetServeWeight(-32); }, QStringLiteral("?")},
        {"unknown with a description",
         [](Recipe &r) {
             r.SetServeWeight(-32);
             r->setServingSizeDescription(QStringLiteral("1 slice"));
         },
         QStringLiteral("?  (1 slice)")},
        {"with a description, as stored",
         [](Recipe &r) {
             r.SetServeWeight(30);
             r->setServingSizeDescription(QStringLiteral("1 slice ."));
         },
         QStringLiteral("30g  (1 slice .)")},
        {"a liquid in whole millilitres",
         [](Recipe &r) {
             r.SetServeWeight(250).SetDensity(103, 100);
             r->setIsShowPer100mlInNIP(true);
         },
         QStringLiteral("243mL")},
        {"a liquid of unknown density",
         [](Recipe &r) {
             r.SetServeWeight(250);
             r->setIsShowPer100mlInNIP(true);
         },
         QStringLiteral("?")},
    };
    for (const auto &c : cases) {
        Recipe recipe(db);
        c.arrange(recipe);
        LabelSpec label;
        label.setDoc(recipe.Doc());
        EXPECT_EQ(label.ServeSize(), c.serveSize) << c.what;
    }
}

TEST(ServeFigures, ServingsPerPackageAndTheNetWeight)
{
    LabelDatabase db;
    const struct {
        float serveWeight;
        float servesPerPack;
        QString serves;
        QString netWeight;
    } cases[] = {
        {250, 4, QStringLiteral("4"), QStringLiteral("1kg")},
        {99.96f, 10, QStringLiteral("10"), QStringLiteral("1000g")},
        {500, 5, QStringLiteral("5"), QStringLiteral("2.5kg")},
        {30, 2.5f, QStringLiteral("2.5"), QStringLiteral("75g")},
        {30, -32, QStringLiteral("?"), QStringLiteral("?")},
        {-32, 4, QStringLiteral("4"), QStringLiteral("?")},
    };
    for (const auto &c : cases) {
        Recipe recipe(db);
        recipe.SetServeWeight(c.serveWeight).SetServesPerPack(c.servesPerPack);
        LabelSpec label;
        label.setDoc(recipe.Doc());
        EXPECT_EQ(label.ServesPerPack(), c.serves) << c.serveWeight << " x " << c.servesPerPack;
        EXPECT_EQ(label.NetWeight(), c.netWeight) << c.serveWeight << " x " << c.servesPerPack;
    }
}

} // namespace
