// How long the library takes to sort the name index of a data-source file at its
// largest: 32,767 food names (the most one call orders), and the id index beside it.
#include "calclib/cxcalc20.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Times QSortIdxStr and QSortIdxLong on arrays of the same length, one of string pointers and one
// of 32-bit ids. Each benchmark builds its keys and an int16_t index before the timed loop, wraps
// both with Describe, and passes the addresses of pointers to those descriptors. The descriptors
// only borrow the vectors' storage, so the vectors must stay alive and unresized while the loop
// runs. The length is also the largest value an int16_t can hold.
constexpr int kFoods = 32767;

// Food names as a food table holds them, in Windows-1252 ("\xE9" is "é").
std::vector<std::string> FoodNames()
{
    // A literal is split after a hex escape when the next letter is itself a hex digit: \xEE
    // followed directly by c would be read as one longer escape.
    const char *foods[] = {"Apple", "Banana", "Beef", "Bread", "Butter", "Cheese", "Chicken", "Cr\xE8me fra\xEE" "che",
                           "Egg", "Fish", "Lamb", "Milk", "Oats", "Pasta", "Pork", "Potato", "Rice", "Yoghurt",
                           "Pur\xE9" "e", "Tomato"};
    const char *forms[] = {"raw", "boiled", "baked", "fried", "grilled", "canned", "dried", "frozen", "saut\xE9" "ed",
                           "roasted"};
    const char *details[] = {"with skin", "no added salt", "lean", "full fat", "reduced fat", "sweetened",
                             "unsweetened", "homemade", "commercial", "organic"};
    // The fixed seed gives the same names on every run, so timings can be compared.
    std::mt19937 random(20240601);
    std::vector<std::string> names;
    names.reserve(kFoods);
    for (int i = 0; i < kFoods; ++i) {
        std::string name = foods[random() % std::size(foods)];
        name += ", ";
        name += forms[random() % std::size(forms)];
        name += ", ";
        name += details[random() % std::size(details)];
        name += " #" + std::to_string(random() % 100000);
        names.push_back(std::move(name));
    }
    return names;
}

CxArrayDesc Describe(void *data, std::size_t count, uint32_t elementSize)
{
    // Value-initialised, so the fields not set below are zero.
    CxArrayDesc desc{};
    desc.cDims = 1;
    desc.cbElements = elementSize;
    desc.pvData = data;
    desc.rgsabound[0].cElements = static_cast<uint32_t>(count);
    return desc;
}

void BM_QSortIdxStr_FoodNames(benchmark::State &state)
{
    const std::vector<std::string> names = FoodNames();
    // These point into the strings of names, which must not change while the keys are in use.
    std::vector<const char *> keys;
    for (const std::string &n : names)
        keys.push_back(n.c_str());
    std::vector<int16_t> index(kFoods);
    CxArrayDesc indexDesc = Describe(index.data(), index.size(), sizeof(int16_t));
    CxArrayDesc keyDesc = Describe(keys.data(), keys.size(), sizeof(const char *));
    CxArrayDesc *indexRef = &indexDesc;
    CxArrayDesc *keyRef = &keyDesc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QSortIdxStr(&indexRef, &keyRef, kFoods));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFoods);
}
BENCHMARK(BM_QSortIdxStr_FoodNames)->Unit(benchmark::kMillisecond);

void BM_QSortIdxLong_FoodIds(benchmark::State &state)
{
    std::mt19937 random(7);
    std::vector<int32_t> ids(kFoods);
    // Outputs above the int32_t maximum turn negative, e.g. 4294967295 becomes -1, so the ids have
    // both signs.
    for (int32_t &id : ids)
        id = static_cast<int32_t>(random());
    std::vector<int16_t> index(kFoods);
    CxArrayDesc indexDesc = Describe(index.data(), index.size(), sizeof(int16_t));
    CxArrayDesc keyDesc = Describe(ids.data(), ids.size(), sizeof(int32_t));
    CxArrayDesc *indexRef = &indexDesc;
    CxArrayDesc *keyRef = &keyDesc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QSortIdxLong(&indexRef, &keyRef, kFoods));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFoods);
}
BENCHMARK(BM_QSortIdxLong_FoodIds)->Unit(benchmark::kMillisecond);

} // namespace
