// A record dsview::show cannot place: a sequential list whose count is
// called size, not length.
#include <dsview/show.h>

#define MAXSIZE 100
typedef int ElemType;
typedef struct {
    ElemType data[MAXSIZE];
    int size;
} SqList;

int main() {
    static SqList L;
    dsview::show(L);
}
