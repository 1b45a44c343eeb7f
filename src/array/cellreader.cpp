/*
 * Helpers for turning a container into an ArrayModel: they settle how many cells to show, add the
 * field that holds the cells, flag wrong fields and write characters as labels. What is cut off or
 * wrong is also told through the model's say.
 */
#include "dsview/array/cellreader.h"

#include <algorithm>

#include "dsview/printable.h"

namespace dsview {
namespace arrayread {

std::size_t cellCount(ArrayModel& m, long long capacity, long long used, const char* capacityName) {
    // A negative capacity stands for none given, and the used count, at least 0, takes its place.
    // A capacity of 0 is kept and gives no cells.
    long long count = capacity < 0 ? std::max(used, 0LL) : capacity;
    if (count > kMostCells) {
        m.say(std::string(capacityName != nullptr ? capacityName : "the capacity") + " is " +
              std::to_string(count) + ": only the first " + std::to_string(kMostCells) + " cells are shown");
        count = kMostCells;
    }
    return static_cast<std::size_t>(std::max(count, 0LL));
}

void addCellsField(ArrayModel& m, const char* name, bool fixed, long long extent, bool null) {
    if (fixed)
        m.addField(std::string(name) + "[" + std::to_string(extent) + "]", "", ArrayModel::Field::Kind::Array);
    else
        m.addField(name, "", null ? ArrayModel::Field::Kind::Null : ArrayModel::Field::Kind::Pointer);
}

// Flags every field of that name; the reason is told once, even when no field matches.
void wrongField(ArrayModel& m, const char* field, const std::string& why) {
    for (ArrayModel::Field& f : m.fields)
        if (f.name == field) f.wrong = true;
    m.say(why);
}

std::string charLabel(long long c) {
    if (c == 0) return "\\0";
    // A byte that is no character of its own (a control, part of a UTF-8
    // sequence) as its escape.
    if (c > 0 && c < 256) return printable(std::string(1, static_cast<char>(c)));
    // Values outside a byte appear as numbers, so -1 gives "-1" and 300 gives "300".
    return std::to_string(c);
}

}  // namespace arrayread
}  // namespace dsview
