// A circular queue as a course writes it: MAXQSIZE cells from malloc,
// front and rear indices, one cell left empty to tell a full queue from an
// empty one. Commands from standard input, each step shown with what it
// did; r in the picture shows the cells as a ring. Run with
// DSVIEW_FILM=queue.html DSVIEW_NOWAIT=1 to keep every step as one page.
//   input: e x (EnQueue x), d (DeQueue), up to q, e.g. e 1 e 2 e 3 d e 4 q
#include <dsview/show.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

#define MAXQSIZE 6
#define OK 1
#define ERROR 0
#define OVERFLOW -2
typedef int Status;
typedef int QElemType;

typedef struct {
    QElemType *base;
    int front;
    int rear;
} SqQueue;

Status InitQueue(SqQueue &Q) {
    Q.base = (QElemType *)malloc(MAXQSIZE * sizeof(QElemType));
    if (!Q.base) exit(OVERFLOW);
    Q.front = Q.rear = 0;
    return OK;
}

int QueueLength(SqQueue Q) {
    return (Q.rear - Q.front + MAXQSIZE) % MAXQSIZE;
}

Status EnQueue(SqQueue &Q, QElemType e) {
    if ((Q.rear + 1) % MAXQSIZE == Q.front) return ERROR;
    Q.base[Q.rear] = e;
    Q.rear = (Q.rear + 1) % MAXQSIZE;
    return OK;
}

Status DeQueue(SqQueue &Q, QElemType &e) {
    if (Q.front == Q.rear) return ERROR;
    e = Q.base[Q.front];
    Q.front = (Q.front + 1) % MAXQSIZE;
    return OK;
}

int main() {
    SqQueue Q;
    InitQueue(Q);
    dsview::caption("InitQueue: front = rear = 0");
    dsview::show(Q, MAXQSIZE);
    char c;
    while (scanf(" %c", &c) == 1 && c != 'q') {
        QElemType e;
        std::string what;
        if (c == 'e') {
            if (scanf("%d", &e) != 1) break;
            const int at = Q.rear;
            if (EnQueue(Q, e) == OK) {
                what = "EnQueue " + std::to_string(e) + " into cell " + std::to_string(at) + "; rear moves on";
                dsview::highlightIndex(at);
            } else {
                what = "EnQueue " + std::to_string(e) + ": full, (rear + 1) % MAXQSIZE == front";
            }
        } else if (c == 'd') {
            const int at = Q.front;
            if (DeQueue(Q, e) == OK) {
                what = "DeQueue gives " + std::to_string(e) + " from cell " + std::to_string(at) + "; front moves on";
                dsview::highlightIndex(at, 10);
            } else {
                what = "DeQueue: empty, front == rear";
            }
        } else {
            continue;
        }
        dsview::caption(what + " (length " + std::to_string(QueueLength(Q)) + ")");
        dsview::show(Q, MAXQSIZE);
    }
    free(Q.base);
    return 0;
}
