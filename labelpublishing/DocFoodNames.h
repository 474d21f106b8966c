// Bringing the food names stored in every document's food-item rows up to date
// before the XML documentor reads them: a row that refers to a document of the
// database takes that document's name, and a row of a data-source food the
// food's name in its installed data source.
#pragma once

#include <cstdint>
#include <functional>

class DBClass;

namespace DocFoodNames {

// What the refresh tells its progress bar: the number of data-source rows, then
// one step a row.
struct Progress {
    std::function<void(int32_t maximum)> setMax;
    std::function<void()> increment;
};

// A name that differs only in letter case is kept, and so is a row without a
// stored name; a food whose data source is not installed keeps its name rather
// than the placeholder the server gives for it.
void RefreshDocFoodNames(DBClass &session, const Progress &progress);

} // namespace DocFoodNames
