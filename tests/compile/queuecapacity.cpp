// A circular queue whose cells come from malloc, with no member for its
// capacity: dsview::show(Q) cannot know MAXQSIZE.
#include <dsview/show.h>

#define MAXQSIZE 100
typedef int QElemType;
typedef struct {
    QElemType *base;
    int front;
    int rear;
} SqQueue;

int main() {
    static SqQueue Q;
    dsview::show(Q);
}
