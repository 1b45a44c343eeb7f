// What a reader found in a sparse matrix kept as a cross list (CrossList):
// its row heads and column heads, the nodes reached from them (each once,
// numbered in the order first met) with their fields, where each node's
// right and down links lead, and what was wrong: a node on the chain of a
// row or column it is not in, chains out of order or that loop, a node on
// one of its two chains only, a count tu that is not the nodes'. Rows and
// columns count from 1, as rhead[1..mu] and chead[1..nu] do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dsview/array/arraymodel.h"

namespace dsview {

struct CrossModel {
    struct Link {
        int node = -1;      // the node it leads to; -1 for null
        bool wrong = false;  // red: out of order, into another row or column, back into its chain
    };
    struct Node {
        long long i = 0;
        long long j = 0;
        std::string e;
        Link right;
        Link down;
        bool iWrong = false;  // not the row whose chain holds it, or outside the matrix
        bool jWrong = false;
        bool oneSided = false;  // on its row's chain or its column's, not both
        int row = -1;  // the row chain it was reached on (-1: none)
        int col = -1;  // the column chain
    };

    std::string kind = "sparse matrix (cross list)";
    long long rows = 0;
    long long cols = 0;
    std::vector<ArrayModel::Field> fields;
    // The first node of row r (index r - 1) and of column c; -1 for null.
    std::vector<Link> rowHeads;
    std::vector<Link> colHeads;
    bool rowHeadsNull = false;
    bool colHeadsNull = false;
    std::vector<Node> nodes;
    std::vector<const void*> addresses;  // of the nodes, for the marks
    std::vector<std::string> problems;

    void say(const std::string& text) { problems.push_back("dsview: " + text); }
    // After the chains are read: the checks, each slip said once.
    void check(long long tu);
};

void reportProblems(const CrossModel& model);
inline const std::string& kindOf(const CrossModel& model) {
    return model.kind;
}

}  // namespace dsview
