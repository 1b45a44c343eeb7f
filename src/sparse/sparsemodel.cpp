/*
 * Checks the triples of a sparse matrix and finds the one stored for a given place. check must run
 * first: it fills placed with the indices of the used triples inside the matrix, sorted by row and
 * column, and at searches that list while checkRpos counts from it. Slips are marked on the
 * triples or on rpos and put into words with say.
 */
#include "dsview/sparse/sparsemodel.h"

#include <algorithm>
#include <string>

namespace dsview {

namespace {

std::string place(long long r, long long c) {
    return "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
}

}  // namespace

// A binary search in placed, giving the index of the triple or -1. Of several triples for one
// place it finds the first in data order. repeated may be null, and is left untouched when nothing
// is found.
long long SparseModel::at(long long r, long long c, bool* repeated) const {
    const auto it = std::lower_bound(placed.begin(), placed.end(), std::make_pair(r, c),
                                     [&](std::size_t k, const std::pair<long long, long long>& p) {
                                         return std::make_pair(row[k], col[k]) < p;
                                     });
    if (it == placed.end() || row[*it] != r || col[*it] != c) return -1;
    if (repeated != nullptr) *repeated = it + 1 != placed.end() && row[*(it + 1)] == r && col[*(it + 1)] == c;
    return static_cast<long long>(*it);
}

// Expects placed to be empty, as it only appends to it. The loop sorts the triples into outside
// and placed and notes breaks in order; repeats can be found only after the sort.
void SparseModel::check() {
    ArrayModel& t = triples;
    const std::size_t n = t.size();
    // Each slip said for the first few triples, then counted.
    std::vector<std::size_t> outside, repeated;
    std::vector<std::pair<std::size_t, std::size_t>> order;  // (triple, the one before it)
    long long lastRow = 0, lastCol = 0;
    std::size_t lastK = 0;
    bool any = false;
    for (std::size_t k = 0; k < n; ++k) {
        if (t.states[k] != ArrayModel::State::Used) continue;
        if (!inMatrix(row[k], col[k])) {
            outside.push_back(k);
            t.markWrong(k, 0);
            t.markWrong(k, 1);
            continue;
        }
        placed.push_back(k);
        // Compared with the last triple inside the matrix, not simply with k - 1. Only the step
        // down is flagged: in rows 1, 3, 2, 2 with growing columns, just the third triple. An
        // equal place is no break in order but a repeat, found below.
        if (any && std::make_pair(row[k], col[k]) < std::make_pair(lastRow, lastCol)) {
            order.emplace_back(k, lastK);
            t.markWrong(k, 0);
            t.markWrong(k, 1);
        }
        any = true;
        lastRow = row[k];
        lastCol = col[k];
        lastK = k;
    }
    // Stable, so that triples for one place keep their data order and at returns the earliest.
    std::stable_sort(placed.begin(), placed.end(), [&](std::size_t a, std::size_t b) {
        return std::make_pair(row[a], col[a]) < std::make_pair(row[b], col[b]);
    });
    // Equal places are now neighbours. Of three alike the second and third are marked, and the
    // first is not.
    for (std::size_t i = 1; i < placed.size(); ++i)
        if (row[placed[i]] == row[placed[i - 1]] && col[placed[i]] == col[placed[i - 1]]) {
            repeated.push_back(placed[i]);
            t.markWrong(placed[i], 0);
            t.markWrong(placed[i], 1);
        }
    const std::string range = "rows " + std::to_string(first) + " to " + std::to_string(first + rows - 1) +
                              ", columns " + std::to_string(first) + " to " + std::to_string(first + cols - 1);
    // One line each kind of slip: the first few triples, then how many more.
    const auto listed = [](const std::vector<std::string>& items) {
        std::string out;
        // Up to four items are listed in full. Five become three and "2 more", so the count left
        // over is never 1.
        const std::size_t shown = items.size() > 4 ? 3 : items.size();
        for (std::size_t i = 0; i < shown; ++i)
            out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
        if (shown < items.size()) out += " and " + std::to_string(items.size() - shown) + " more";
        return out;
    };
    const auto cell = [&](std::size_t k) { return "data[" + std::to_string(k) + "] " + place(row[k], col[k]); };
    if (!outside.empty()) {
        std::vector<std::string> items;
        // A 0 as row or column among the outside triples adds the hint about counting from 1.
        bool zero = false;
        for (std::size_t k : outside) {
            items.push_back(cell(k));
            zero = zero || row[k] == 0 || col[k] == 0;
        }
        t.say(std::string(outside.size() == 1 ? "a triple lies" : std::to_string(outside.size()) + " triples lie") +
              " outside the " + std::to_string(rows) + " x " + std::to_string(cols) + " matrix (" + range +
              "): " + listed(items) + (zero ? "; data[1..tu] counts rows and columns from 1" : ""));
    }
    if (!order.empty()) {
        std::vector<std::string> items;
        for (const auto& o : order)
            items.push_back(cell(o.first) + " after " + cell(o.second));
        t.say("the triples are not in row-major order: " + listed(items));
    }
    if (!repeated.empty()) {
        std::vector<std::string> items;
        // at can be used here because placed is already sorted; it names the first triple given
        // for the place.
        for (std::size_t k : repeated)
            items.push_back(cell(k) + " (as data[" + std::to_string(static_cast<std::size_t>(at(row[k], col[k]))) +
                            "])");
        t.say(std::string(repeated.size() == 1 ? "a place is given twice: " : "places are given twice: ") +
              listed(items));
    }
}

void SparseModel::checkRpos() {
    if (rpos.size() == 0) return;
    // Row r's triples start after those of the rows above it, in data[1..].
    std::vector<long long> before(static_cast<std::size_t>(std::max(rows, 0LL)) + 1, 0);
    // Row r's count goes one entry further on, so before[r - first] holds the count of the row
    // above r and entry 0 stays 0. The index is in range because placed holds only triples inside
    // the matrix.
    for (std::size_t k : placed)
        ++before[static_cast<std::size_t>(row[k] - first) + 1];
    long long start = 1;
    // The loop also stops at the end of a short rpos. With first 1 and triples in rows 1, 1 and 3,
    // the starts are 1, 3 and 3: an empty row has the same start as the next. Each start comes
    // from the counts and not from the stated values, so one wrong entry does not make later ones
    // look wrong.
    for (long long r = first; r < first + rows && static_cast<std::size_t>(r) < rpos.size(); ++r) {
        start += before[static_cast<std::size_t>(r - first)];
        const long long stated = rpos.links[static_cast<std::size_t>(r)];
        if (stated != start) {
            rpos.markWrong(static_cast<std::size_t>(r), 0);
            triples.say("rpos[" + std::to_string(r) + "] is " + std::to_string(stated) + " but row " +
                        std::to_string(r) + "'s triples start at data[" + std::to_string(start) + "]");
        }
    }
}

}  // namespace dsview
