// The compact cell store of query results. Chunks of cells that a result no longer
// needs are kept for the next one (up to a few megabytes), so that reading the same
// large query again does not pay for fresh memory pages each time.
#include "data/access/CellStore.h"

namespace {

// Stores query result cells in fixed-size chunks, each with a text arena and a list of boxed
// values, and recycles the large buffers through a pool. Cells are written by encode or PushUtf8
// and rebuilt as a Variant by Get, which relies on the kind recorded in the cell. Chunks draw
// buffers from the pool in addChunk and hand them back in release. The limit of 50,331,648 bytes
// covers cell buffers and arenas together.
constexpr size_t kPoolLimitBytes = 48u << 20;

template <class Cells>
struct ChunkPool {
    std::vector<Cells> cells;
    std::vector<std::string> arenas;
    // Sum of the capacities held in both lists. The same capacity is added on return and
    // subtracted on reuse, so this unsigned total cannot wrap.
    size_t bytes = 0;
};

} // namespace

CellStore::~CellStore()
{
    release();
}

CellStore &CellStore::operator=(CellStore &&other) noexcept
{
    // Without this test, self-assignment would release the very chunks it is about to take.
    if (this != &other) {
        release();
        chunks_ = std::move(other.chunks_);
        size_ = other.size_;
        other.chunks_.clear();
        other.size_ = 0;
    }
    return *this;
}

namespace {
template <class Cells>
ChunkPool<Cells> &pool()
{
    // One pool per thread, so no lock is needed; buffers go to the pool of the thread that runs
    // release.
    static thread_local ChunkPool<Cells> p;
    return p;
}
} // namespace

void CellStore::addChunk()
{
    auto &p = pool<std::vector<Cell>>();
    Chunk c;
    if (!p.cells.empty()) {
        c.cells = std::move(p.cells.back());
        p.cells.pop_back();
        p.bytes -= c.cells.capacity() * sizeof(Cell);
    } else {
        c.cells.reserve(kChunk);
    }
    if (!p.arenas.empty()) {
        c.arena = std::move(p.arenas.back());
        p.arenas.pop_back();
        p.bytes -= c.arena.capacity();
    }
    chunks_.push_back(std::move(c));
}

void CellStore::release()
{
    auto &p = pool<std::vector<Cell>>();
    for (Chunk &c : chunks_) {
        const size_t cellBytes = c.cells.capacity() * sizeof(Cell);
        // Only buffers of exactly kChunk capacity are kept, since addChunk hands them out without
        // checking their size.
        if (c.cells.capacity() == kChunk && p.bytes + cellBytes <= kPoolLimitBytes) {
            // clear() destroys the contents but keeps the capacity, which is what makes the buffer
            // worth pooling.
            c.cells.clear();
            p.bytes += cellBytes;
            p.cells.push_back(std::move(c.cells));
        }
        if (c.arena.capacity() > 0 && p.bytes + c.arena.capacity() <= kPoolLimitBytes) {
            c.arena.clear();
            p.bytes += c.arena.capacity();
            p.arenas.push_back(std::move(c.arena));
        }
    }
    chunks_.clear();
    size_ = 0;
}

Variant CellStore::Get(size_t i) const
{
    const Chunk &chunk = chunks_[i >> kChunkBits];
    // The high bits of the index pick the chunk and the low kChunkBits bits the cell within it.
    const Cell &c = chunk.cells[i & (kChunk - 1)];
    switch (c.kind) {
    case Null:
        return Variant::Null();
    case Bool:
        return Variant(c.i != 0);
    case Byte:
        return Variant(static_cast<uint8_t>(c.i));
    case Int16:
        return Variant(static_cast<int16_t>(c.i));
    case Int32:
        return Variant(static_cast<int32_t>(c.i));
    case Single:
        return Variant(static_cast<float>(c.d));
    case Currency:
        // The global qualifier is needed because the cell kind Currency hides the type of that
        // name here.
        return Variant(::Currency{c.i});
    case Double:
        return Variant(c.d);
    case Date:
        return Variant(DateValue{c.d});
    case Utf8:
        return Variant(QString::fromUtf8(chunk.arena.data() + c.offset, static_cast<qsizetype>(c.length)));
    case Boxed:
        return chunk.boxed[static_cast<size_t>(c.i)];
    }
    return Variant();
}

void CellStore::encode(Chunk &chunk, Cell &c, const Variant &v)
{
    c.length = 0;
    switch (v.Type()) {
    case VarType::Null:
        c.kind = Null;
        c.i = 0;
        return;
    case VarType::Boolean:
        c.kind = Bool;
        c.i = v.ToBool() ? 1 : 0;
        return;
    case VarType::Byte:
        c.kind = Byte;
        c.i = v.ToByte();
        return;
    case VarType::Integer:
        c.kind = Int16;
        c.i = v.ToInt16();
        return;
    case VarType::Long:
        c.kind = Int32;
        c.i = v.ToInt32();
        return;
    case VarType::Single:
        c.kind = Single;
        c.d = v.ToSingle();
        return;
    case VarType::Currency:
        c.kind = Currency;
        c.i = v.ToCurrency().scaled;
        return;
    case VarType::Double:
        c.kind = Double;
        c.d = v.ToDouble();
        return;
    case VarType::Date:
        c.kind = Date;
        c.d = v.ToDate().serial;
        return;
    default:
        // Everything else keeps its exact type in a box of the chunk.
        c.kind = Boxed;
        // The index is taken before the append: with three boxes present, the new one gets index
        // 3.
        c.i = static_cast<int64_t>(chunk.boxed.size());
        chunk.boxed.push_back(v);
        return;
    }
}

// Overwriting leaves the old cell's arena bytes or box in the chunk until release. The cell at i
// must already exist.
void CellStore::Set(size_t i, const Variant &v)
{
    Chunk &chunk = chunks_[i >> kChunkBits];
    encode(chunk, chunk.cells[i & (kChunk - 1)], v);
}

void CellStore::push_back(const Variant &v)
{
    Cell &c = slot(Null);
    encode(chunks_.back(), c, v);
}

void CellStore::PushUtf8(const char *text, int bytes)
{
    Cell &c = slot(Utf8);
    Chunk &chunk = chunks_.back();
    // An offset stays valid when the arena reallocates, unlike a pointer. With 10 bytes present,
    // adding "abc" records offset 10 and length 3.
    c.offset = static_cast<uint64_t>(chunk.arena.size());
    c.length = static_cast<uint32_t>(bytes);
    chunk.arena.append(text, bytes);
}
