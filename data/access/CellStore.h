// The compact store of query-result cells that every engine driver fills and the
// recordsets read back. It sits in its own header so that code which only handles
// cells need not see the engine interface.
#pragma once

#include "common/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The cells of a result, held compactly: 16 bytes a cell, numbers and dates in
// place, text as UTF-8 in an arena of its chunk (turned into a QString when read),
// anything else boxed. Rows are appended in chunks of a fixed size, so cells
// already read never move. A large result costs little more memory than the file
// pages it came from, which keeps reading large results close to the engine's speed.
class CellStore {
public:
    static constexpr size_t kChunkBits = 12;
    static constexpr size_t kChunk = size_t(1) << kChunkBits;

    CellStore() = default;
    CellStore(CellStore &&) noexcept = default;
    CellStore &operator=(CellStore &&other) noexcept;
    CellStore(const CellStore &) = default;
    CellStore &operator=(const CellStore &) = default;
    ~CellStore();

    size_t size() const { return size_; }
    Variant Get(size_t i) const;
    void Set(size_t i, const Variant &v);
    void push_back(const Variant &v);
    void PushNull() { slot(Null); }
    void PushInt32(int32_t v) { slot(Int32).i = v; }
    void PushDouble(double v) { slot(Double).d = v; }
    void PushDate(double serial) { slot(Date).d = serial; }
    void PushBool(bool v) { slot(Bool).i = v ? 1 : 0; }
    void PushUtf8(const char *text, int bytes);

private:
    enum Kind : uint8_t { Null, Bool, Byte, Int16, Int32, Single, Double, Currency, Date, Utf8, Boxed };
    struct Cell {
        Kind kind;
        uint32_t length;
        union {
            int64_t i;
            double d;
            uint64_t offset;
        };
    };
    struct Chunk {
        std::vector<Cell> cells;
        std::string arena;
        std::vector<Variant> boxed;
    };
    void addChunk();
    void release();
    Cell &slot(Kind kind)
    {
        if (size_ == chunks_.size() * kChunk)
            addChunk();
        ++size_;
        Cell &c = chunks_.back().cells.emplace_back();
        c.kind = kind;
        c.length = 0;
        c.i = 0;
        return c;
    }
    static void encode(Chunk &chunk, Cell &cell, const Variant &v);

    std::vector<Chunk> chunks_;
    size_t size_ = 0;
};
