/*
 * Turns the values read from a sequential list, stack, queue or char array into named index
 * pointers, faults and notes on an ArrayModel. The finish functions judge a record against cells
 * already in the model: the pointer stack and the queue take their cell count from m.size(), so
 * the cells must be added first. Faults go out through wrongField or say, ordinary states such as
 * empty and full into m.notes. readText stands apart: it builds a whole model from a buffer.
 */
#include "dsview/array/seqreader.h"

namespace dsview {
namespace arrayread {

namespace {

// Zero is caught first because count - 1 would wrap round on an unsigned count. A count of 3 gives
// "3 cells, 0 to 2".
std::string cellsRange(std::size_t count) {
    if (count == 0) return "no cells";
    if (count == 1) return "one cell, 0";
    return std::to_string(count) + " cells, 0 to " + std::to_string(count - 1);
}

void addPointer(ArrayModel& m, const char* name, long long index, bool wrong, std::string text = "") {
    m.pointers.push_back(ArrayModel::Pointer{name, index, wrong, std::move(text)});
}

}  // namespace

// A negative capacity switches the upper check off. A length equal to the capacity is a full list
// and passes: with capacity 10, a length of 10 is accepted and 11 is wrong. The "length" pointer
// is added for a wrong length only.
void finishSeqList(ArrayModel& m, const char* cellsName, long long length, long long capacity,
                   const char* capacityName, bool cellsNull) {
    if (cellsNull) {
        if (length > 0) wrongField(m, "length", std::string(cellsName) + " is NULL but length is " + std::to_string(length));
        return;
    }
    if (length < 0) {
        wrongField(m, "length", "length is " + std::to_string(length) + ": a length is never negative");
        addPointer(m, "length", length, true);
    } else if (capacity >= 0 && length > capacity) {
        const std::string cap = capacityName != nullptr ? std::string(capacityName) + " is " + std::to_string(capacity)
                                                        : std::string(cellsName) + " holds " + std::to_string(capacity) +
                                                              " cells";
        wrongField(m, "length",
                   "length is " + std::to_string(length) + " but " + cap +
                       ": the list runs past its cells; only those are read");
        addPointer(m, "length", length, true);
    }
}

// height is top - base in cells, so top stands one past the last element. Without a capacityName
// the capacity counts as unknown, and a height above the cell count is then no fault.
void finishPointerStack(ArrayModel& m, long long height, bool baseNull, const char* capacityName) {
    if (baseNull) {
        m.say("base is NULL: the stack has no cells (InitStack not called?)");
        return;
    }
    const long long count = static_cast<long long>(m.size());
    const std::string at = height >= 0 ? "top = base + " + std::to_string(height)
                                       : "top = base - " + std::to_string(-height);
    const bool below = height < 0;
    const bool beyond = capacityName != nullptr && height > count;
    addPointer(m, "base", 0, false);
    addPointer(m, "top", height, below || beyond, at);
    if (below) {
        wrongField(m, "top", "top is " + std::to_string(-height) + " cells below base: a stack's top is never below its base");
    } else if (beyond) {
        wrongField(m, "top", "top is " + std::to_string(height) + " cells above base but " + capacityName + " is " +
                                 std::to_string(count) + ": the stack runs past its cells");
    }
    // With 5 cells and a capacityName, height 0 is empty, 5 is full and 3 gives the length.
    // Without the name a height of 5 gets the length note instead, and a wrong height gets none.
    if (height == 0)
        m.notes.push_back("empty: top == base");
    else if (capacityName != nullptr && height == count)
        m.notes.push_back(std::string("full: top - base == ") + capacityName);
    else if (!below && !beyond)
        m.notes.push_back("length: top - base = " + std::to_string(height));
}

// Here top is the index of the last element itself, not one past it, so -1 to capacity - 1 are the
// good values.
void finishIndexStack(ArrayModel& m, long long top, long long capacity) {
    const bool wrong = top < -1 || top >= capacity;
    addPointer(m, "top", top, wrong);
    // The capacity is raised to 0 before the cast, since a negative one would become a huge
    // unsigned count in the text.
    if (wrong)
        wrongField(m, "top", "top is " + std::to_string(top) + " but the stack has " +
                                 cellsRange(static_cast<std::size_t>(std::max(capacity, 0LL))) +
                                 " (top is -1 when it is empty)");
    // Empty is tested first: with capacity 0, -1 is also capacity - 1.
    if (top == -1)
        m.notes.push_back("empty: top == -1");
    else if (top == capacity - 1)
        m.notes.push_back("full: top == MAXSIZE - 1");
}

// The cell count doubles as the modulus of the ring. front and rear are judged separately, so both
// can be reported in one call.
void finishQueue(ArrayModel& m, long long front, long long rear, const char* capacityName) {
    const long long count = static_cast<long long>(m.size());
    if (count == 0) {
        m.say("the queue has no cells: its base is NULL or its capacity is 0");
        return;
    }
    const auto out = [&](long long i) { return i < 0 || i >= count; };
    addPointer(m, "front", front, out(front));
    addPointer(m, "rear", rear, out(rear));
    for (const auto& p : {std::make_pair("front", front), std::make_pair("rear", rear)})
        if (out(p.second))
            wrongField(m, p.first,
                       std::string(p.first) + " is " + std::to_string(p.second) + " but the queue has " +
                           cellsRange(static_cast<std::size_t>(count)) + " (" + capacityName + " " +
                           std::to_string(count) + ")");
    // The remainders below mean something only for indices inside the ring, so a wrong front or
    // rear gets no note.
    if (out(front) || out(rear)) return;
    const std::string cap = capacityName;
    // One cell stays free to tell full from empty. With 6 cells, front 4 and rear 3 are full, as
    // (3 + 1) % 6 is 4. Front 4 and rear 1 give (1 - 4 + 6) % 6 = 3 elements; the added count
    // keeps the dividend from going negative.
    if (front == rear)
        m.notes.push_back("empty: front == rear");
    else if ((rear + 1) % count == front)
        m.notes.push_back("full: (rear + 1) % " + cap + " == front");
    else
        m.notes.push_back("length: (rear - front + " + cap + ") % " + cap + " = " +
                          std::to_string((rear - front + count) % count));
}

}  // namespace arrayread

// n is the size of the whole buffer, not of the text, and no cell beyond it is read.
ArrayModel readText(const char* s, std::size_t n) {
    ArrayModel m;
    m.kind = "string";
    std::size_t used = 0;
    while (used < n && s[used] != '\0') ++used;
    m.states.assign(n, ArrayModel::State::Unused);
    // The NUL's own cell counts as used: "ab" in 5 cells marks 0 to 2 used and leaves 3 and 4
    // unused. The i < n test matters when there is no NUL, as used then equals n.
    for (std::size_t i = 0; i < n && i <= used; ++i)
        m.states[i] = ArrayModel::State::Used;
    ArrayModel::Column& c = m.addColumn("s");
    c.labels.reserve(n);
    // Unused cells get an empty label rather than none, so that labels and cells keep the same
    // numbering.
    for (std::size_t i = 0; i < n; ++i)
        c.labels.addText(m.states[i] == ArrayModel::State::Used ? arrayread::charLabel(static_cast<unsigned char>(s[i]))
                                                                 : std::string());
    m.address = s;
    m.stride = 1;
    if (used == n) m.say("the char array holds no NUL: the text runs past its " + std::to_string(n) + " cells");
    return m;
}

}  // namespace dsview
