// The fast transpose of a sparse matrix kept as triples (algorithm 5.2):
// num[col] counts the triples of each column of M, cpot[col] is where the
// first of them goes in T; each triple of M goes straight to its place.
// M is shown with each triple as it is moved (p on it, where it goes said),
// then T.
//   input: mu nu tu, then tu lines i j e in row-major order, e.g.
//   3 4 4  1 2 12  1 4 9  2 1 -3  3 3 14
#include <dsview/show.h>

#include <stdio.h>
#include <string>

#define MAXSIZE 100
#define OK 1
typedef int Status;
typedef int ElemType;

typedef struct {
    int i, j;
    ElemType e;
} Triple;
typedef struct {
    Triple data[MAXSIZE + 1];
    int mu, nu, tu;
} TSMatrix;

Status FastTransposeSMatrix(TSMatrix M, TSMatrix &T) {
    int num[MAXSIZE + 1], cpot[MAXSIZE + 1];
    T.mu = M.nu;
    T.nu = M.mu;
    T.tu = M.tu;
    if (T.tu) {
        for (int col = 1; col <= M.nu; ++col) num[col] = 0;
        for (int t = 1; t <= M.tu; ++t) ++num[M.data[t].j];
        cpot[1] = 1;
        for (int col = 2; col <= M.nu; ++col) cpot[col] = cpot[col - 1] + num[col - 1];
        for (int p = 1; p <= M.tu; ++p) {
            int col = M.data[p].j;
            int q = cpot[col];
            T.data[q].i = M.data[p].j;
            T.data[q].j = M.data[p].i;
            T.data[q].e = M.data[p].e;
            ++cpot[col];
            dsview::caption("M.data[" + std::to_string(p) + "] = (" + std::to_string(M.data[p].i) + ", " +
                            std::to_string(col) + ", " + std::to_string(M.data[p].e) + ") goes to T.data[" +
                            std::to_string(q) + "] = cpot[" + std::to_string(col) + "]");
            dsview::pointIndex("p", p);
            dsview::highlightIndex(p);
            dsview::show(M);
        }
    }
    return OK;
}

int main() {
    static TSMatrix M, T;
    if (scanf("%d %d %d", &M.mu, &M.nu, &M.tu) != 3 || M.tu > MAXSIZE) return 1;
    for (int t = 1; t <= M.tu; ++t)
        if (scanf("%d %d %d", &M.data[t].i, &M.data[t].j, &M.data[t].e) != 3) return 1;
    dsview::caption("M, its triples in row-major order");
    dsview::show(M);
    FastTransposeSMatrix(M, T);
    dsview::caption("T, the transpose of M");
    dsview::show(T);
    return 0;
}
